/*
 * Checks the choice of a card, first through ChooseCard on positions built from a deal and the
 * cards played so far, then through the steps around it on hand-made views. A view holds one bit
 * mask per suit, in the order clubs, diamonds, hearts, spades, where a higher bit is a higher
 * card: 0x1 is the two and 0x1000 the ace. A choice made in such relative cards may be swapped for
 * an equal one and must finally be mapped to a card the real hand may legally play. The last part
 * tests when declarer may claim the rest.
 */
#include <gtest/gtest.h>

#include "play/card_play.hpp"
#include "play/decision.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

using testing::MakePosition;

// South plays 4S; East is void in hearts; West leads.
constexpr const char* kDeal =
    "N:AQ7.A76.KQ54.532 843..AT962.AK874 KJT95.JT98532..6 62.KQ4.J873.QJT9";

TEST(ChooseCard, TheSamePositionAlwaysGivesTheSameCard) {
  // The strings stop with a defender on turn: West on lead, East third to the club queen, West
  // second to South's heart jack, and West after South has ruffed a diamond.
  for (const char* played : {"", "CQ C2", "CQ C2 CA C6 D2 S5 D3 D4 HJ", "CQ C2 CA C6 D2 S5"}) {
    const PlayPosition p = MakePosition({kDeal, "4S", kSouth, played, 3});
    if (IsDeclarerSideToPlay(p)) continue;
    const CardChoice first = ChooseCard(p);
    const CardChoice second = ChooseCard(p);
    ASSERT_EQ(first.status, ChoiceStatus::kChosen) << played;
    EXPECT_EQ(first.card, second.card) << played;
    EXPECT_TRUE(IsLegalPlay(p.play, p.remaining[p.play.seatToPlay], first.card)) << played;
  }
}

TEST(ChooseCard, DummysTurnIsAnsweredByTheDeclarerRules) {
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, "CQ"});
  // West has led, so dummy is on turn. The card must come from North's hand, although South
  // decides it.
  ASSERT_EQ(p.play.seatToPlay, kNorth);
  const CardChoice choice = ChooseCard(p);
  EXPECT_EQ(choice.status, ChoiceStatus::kChosen);
  EXPECT_TRUE(IsLegalPlay(p.play, p.remaining[kNorth], choice.card));
}

TEST(ChooseCard, NoCardWithoutAContractOrAPlayer) {
  PlayPosition p = MakePosition({kDeal, "4S", kSouth, ""});
  // Level 0 means no contract. The rest of the position stays intact, so this alone must be enough
  // to get no card; the empty seat below is tried on a fresh position for the same reason.
  p.contract.level = 0;
  EXPECT_EQ(ChooseCard(p).status, ChoiceStatus::kNoCardToPlay);
  p = MakePosition({kDeal, "4S", kSouth, ""});
  p.play.seatToPlay = kNoSeat;
  EXPECT_EQ(ChooseCard(p).status, ChoiceStatus::kNoCardToPlay);
}

TEST(ChooseCard, ASingletonOfTheSuitLedIsPlayedWithOrWithoutAnalysis) {
  // East's only... West holds one spade fewer: West follows a spade lead from 6-2; after the
  // six is gone the two is the only spade.
  for (int level : {1, 4}) {
    // South ruffs the diamond and leads SK, on which West plays S6. South wins and leads ST, so
    // West's S2 is the only legal card, and analysis at the higher level must not change that.
    const PlayPosition p =
        MakePosition({kDeal, "4S", kSouth, "CQ C2 CA C6 D2 S5 D3 D4 SK S6 S7 S3 ST", level});
    ASSERT_EQ(p.play.seatToPlay, kWest);
    EXPECT_EQ(CardText(ChooseCard(p).card), "S2") << "level " << level;
  }
}

TEST(ChooseCard, LevelsAboveTheTablesPlayAsTheHighest) {
  for (const char* played : {"", "CQ C2", "CQ C2 CA C6 D2 S5 D3 D4 HJ"}) {
    const PlayPosition four = MakePosition({kDeal, "4S", kSouth, played, 4});
    // Level 7 is past the highest level with entries of its own, so it must act as level 4 and not
    // read beyond the tables.
    const PlayPosition seven = MakePosition({kDeal, "4S", kSouth, played, 7});
    EXPECT_EQ(ChooseCard(four).card, ChooseCard(seven).card) << played;
  }
}

TEST(ChooseCard, TheOpeningLeadLeavesThePositionAsItWas) {
  const PlayPosition p = MakePosition({kDeal, "4S", kSouth, ""});
  const PlayPosition copy = p;
  // The result is dropped on purpose. Only side effects matter here: dummy is not yet known at the
  // opening lead, and choosing the lead must not leave one set.
  ChooseCard(p);
  EXPECT_EQ(p.play.dummy, kNoSeat);
  EXPECT_EQ(p.remaining, copy.remaining);
  EXPECT_EQ(p.play.seatToPlay, copy.play.seatToPlay);
}

// ---------------------------------------------------------------------------------------------
// Mapping the relative choice back to a real card

struct MappingCase {
  const char* what;
  Suit suit;
  // One bit within the suit, counted among the cards still in play, so it need not be the same bit
  // as in the real hand.
  int relativeCard;
  bool following;  // a heart has been led
  const char* expected;
};

class MapToReal : public ::testing::TestWithParam<MappingCase> {};

TEST_P(MapToReal, EndsOnALegalCard) {
  const auto& c = GetParam();
  const PbnDealParse hand = ParsePbnHand("K84.QT5..J9632");  // no diamonds
  PlayView v;
  PlayRecord play;
  play.start(kSouth);
  // Fakes a heart lead by setting only the count and the suit led. The hand holds hearts, so any
  // other suit would be a revoke.
  if (c.following) {
    play.cardsInTrick = 1;
    play.suitLed = kHearts;
  }
  // While nothing is played, relative and real cards are the same bits. 0x800 is therefore the
  // king, which the hand holds, and 0x1000 the ace, which it lacks.
  for (Suit s = 0; s < 4; ++s) v.mine[s] = hand.hands[0].mask[s];  // nothing played yet
  v.chosenSuit = c.suit;
  v.chosenCard = c.relativeCard;
  EXPECT_EQ(CardText(MapToRealCard(v, hand.hands[0], play)), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapToReal,
    ::testing::Values(
        MappingCase{"a held card maps to itself", kSpades, 0x800, false, "SK"},
        MappingCase{"a card the hand lacks: lowest of that suit", kSpades, 0x1000, false, "S4"},
        MappingCase{"a suit the hand lacks: lowest of the hand", kDiamonds, 0x10, false, "C2"},
        MappingCase{"no suit at all: lowest of the hand", kNoSuit, 0, false, "C2"},
        MappingCase{"another suit while holding the suit led: lowest of it", kSpades, 0x800, true,
                    "H5"}));

// ---------------------------------------------------------------------------------------------
// Choosing among equal cards (declarer's side)

PlayView DeclarerView(const std::array<int, 4>& mine) {
  PlayView v;
  v.playingLevel = 3;
  v.trump = kSpades;
  v.mine = mine;
  // The counts are kept apart from the masks, so they must be worked out here to agree with them.
  for (Suit s = 0; s < 4; ++s) v.mineCount[s] = CountHolding(mine[s]);
  return v;
}

TEST(ChooseAmongEquals, StaysInsideTheRunAndRepeats) {
  // Diamonds are ace, king, queen and four. The chosen king may become any of the top three, but
  // the four is outside the run and would be a different play.
  PlayView v = DeclarerView({0x3, 0x1C00 | 0x4, 0x10, 0x100});
  v.chosenSuit = kDiamonds;
  v.chosenCard = 0x800;
  // Copied before the first call, because ChooseAmongEquals changes the view it is given.
  PlayView again = v;
  ChooseAmongEquals(v);
  ChooseAmongEquals(again);
  EXPECT_EQ(v.chosenCard, again.chosenCard);
  EXPECT_NE(v.chosenCard & 0x1C00, 0);
  // The choice must still be one card and not the mask of the whole run.
  EXPECT_EQ(CountHolding(v.chosenCard), 1);
}

TEST(ChooseAmongEquals, NeverUnderRuffs) {
  // Hearts led, a defender's trump winning at relative 0x4; mine over-ruffs with 0x8 and holds
  // the lower 0x2 too. Whatever the other suits make of the variation, the over-ruff stays.
  for (int clubs = 1; clubs < 0x20; ++clubs) {
    // The club holding changes from pass to pass, to drive the variation through different values
    // while the trump position stays the same.
    PlayView v = DeclarerView({clubs, 0x1000, 0, 0x8 | 0x2});
    v.cardsInTrick = 2;
    v.suitLed = kHearts;
    v.winningSuit = kSpades;
    v.winningCard = 0x4;
    v.chosenSuit = kSpades;
    v.chosenCard = 0x8;
    ChooseAmongEquals(v);
    EXPECT_EQ(v.chosenCard, 0x8) << "clubs " << clubs;
  }
}

TEST(ChooseAmongEquals, NeverDropsAWinningCard) {
  for (int clubs = 1; clubs < 0x20; ++clubs) {
    // Hearts are 0x10, 0x4 and 0x1 against a winning 0x8. No other heart of this hand beats 0x8,
    // so a swap away from 0x10 would give up the trick.
    PlayView v = DeclarerView({clubs, 0x1000, 0x10 | 0x4 | 0x1, 0x800});
    v.cardsInTrick = 1;
    v.suitLed = kHearts;
    v.winningSuit = kHearts;
    v.winningCard = 0x8;
    v.chosenSuit = kHearts;
    v.chosenCard = 0x10;  // wins over 0x8
    ChooseAmongEquals(v);
    EXPECT_EQ(v.chosenCard, 0x10) << "clubs " << clubs;
    v.chosenCard = 0x4;  // a losing card may become the other losing one, never the winner
    ChooseAmongEquals(v);
    EXPECT_TRUE(v.chosenCard == 0x4 || v.chosenCard == 0x1) << "clubs " << clubs;
  }
}

TEST(UnblockFromShortHand, PlaysTheHigherOfTwoEquivalentCards) {
  // Two cards opposite four, third to play: the higher of the touching pair.
  PlayView v = DeclarerView({0, 0, 0x200 | 0x100, 0});
  v.visible[kHearts] = 0x1000 | 0x800 | 0x4 | 0x2;
  v.visibleCount[kHearts] = 4;
  v.unseen[kHearts] = 0x400 | 0x80 | 0x40;
  v.cardsInTrick = 2;
  v.suitLed = kHearts;
  v.winningSuit = kHearts;
  v.winningCard = 0x20;
  v.chosenSuit = kHearts;
  v.chosenCard = 0x100;
  UnblockFromShortHand(v);
  EXPECT_EQ(v.chosenCard, 0x200);
}

// ---------------------------------------------------------------------------------------------
// The quick claim test

struct ClaimEnding {
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  const char* onTable;  // East's lead to trick 11, or "" at the start of the trick
};

PlayPosition Ending(const ClaimEnding& e) {
  PlayPosition p;
  p.contract = Contract{4, kSpades, false, false, kSouth};
  const char* texts[4] = {e.north, e.east, e.south, e.west};
  for (Seat s = 0; s < 4; ++s) p.remaining[s] = ParsePbnHand(texts[s]).hands[0];
  // Must come first: it sets up the whole record, and the lines after it move that record on to
  // the ending.
  p.play.start(kSouth);
  // Tricks count from 0, so trick 10 leaves three to play, and each hand in the table has three
  // cards. The leader and the seat on turn must agree.
  p.play.trick = 10;
  p.play.leaders[10] = kEast;
  p.play.seatToPlay = kEast;
  p.play.dummy = kNorth;
  if (*e.onTable != '\0') {
    const Card led = *ParseCard(e.onTable);
    // Takes the card out of East's hand and passes the turn on, so the card on the table has to be
    // one that East holds.
    RecordCard(p.play, p.remaining[kEast], led, kSpades, kSouth, false);
  }
  return p;
}

struct ClaimCase {
  const char* what;
  ClaimEnding ending;
  bool claim;
};

class QuickClaim : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(QuickClaim, CountsTheTrickOnTheTable) {
  const auto& c = GetParam();
  EXPECT_EQ(CanClaimAllTricks(Ending(c.ending), false, {}), c.claim) << c.what;
}

// The two cases with HA led differ only in South's hand. With QJ and a small heart South must
// follow and loses the trick; with QJT and no heart South can ruff. The last case refuses even
// though the defender's trump is just the two.
INSTANTIATE_TEST_SUITE_P(
    Table, QuickClaim,
    ::testing::Values(ClaimCase{"all the trumps, as many as tricks",
                                {"AK.2..", "..A2.2", "QJT...", "..K3.3", ""},
                                true},
                      ClaimCase{"a defender's ace on the table that nobody can beat or ruff",
                                {"AK.2..", ".A.2.2", "QJ.3..", "..3.43", "HA"},
                                false},
                      ClaimCase{"a defender's ace on the table, ruffed by declarer",
                                {"AK.2..", ".A.2.2", "QJT...", "..3.43", "HA"},
                                true},
                      ClaimCase{"a defender keeps a trump",
                                {"AK.2..", "2..A2.", "QJT...", "..K3.3", ""},
                                false}));

TEST(QuickClaim, NotrumpAndHumanDeclarersNeverClaim) {
  PlayPosition p = Ending({"AK.2..", "..A2.2", "QJT...", "..K3.3", ""});
  std::array<bool, 4> human{};
  // A human South matters only when the second argument is true. With false the same human
  // declarer does not stop the claim.
  human[kSouth] = true;
  EXPECT_TRUE(CanClaimAllTricks(p, true, {}));
  EXPECT_FALSE(CanClaimAllTricks(p, true, human));
  EXPECT_TRUE(CanClaimAllTricks(p, false, human));
  // The cards are unchanged, but without trumps the count that allowed the claim no longer
  // applies.
  p.contract.strain = kNotrump;
  EXPECT_FALSE(CanClaimAllTricks(p, false, {}));
}

}  // namespace
}  // namespace vexor
