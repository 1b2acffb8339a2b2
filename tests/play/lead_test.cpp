#include <gtest/gtest.h>

#include "play/card_play.hpp"
#include "play/decision.hpp"
#include "play/relative.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

using testing::MakePosition;
using testing::PositionSpec;

// A deal in which `seat` holds `hand` ("S.H.D.C"); the other cards go round the other seats.
std::string DealAround(Seat seat, const std::string& hand) {
  const PbnDealParse parsed = ParsePbnHand(hand);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  Hands hands{};
  hands[seat] = parsed.hands[0];
  if (hands[seat].length() != 13) {
    ADD_FAILURE() << hand << " is not a hand of 13 cards";
    return "";
  }
  Seat next = NextSeat(seat);
  for (Suit s = 3; s >= 0; --s) {
    for (int r = 12; r >= 0; --r) {
      const Card c = MakeCard(s, r);
      if (hands[seat].holds(c)) continue;
      while (hands[next].length() >= 13)
        next = next == PreviousSeat(seat) ? NextSeat(seat) : NextSeat(next);
      hands[next].add(c);
      next = next == PreviousSeat(seat) ? NextSeat(seat) : NextSeat(next);
    }
  }
  return PbnDealText(hands);
}

std::string Chosen(const PlayPosition& p) {
  const CardChoice choice = ChooseCard(p);
  EXPECT_EQ(choice.status, ChoiceStatus::kChosen);
  return CardText(choice.card);
}

struct OpeningLeadCase {
  const char* hand;  // West's hand, South declares
  const char* contract;
  const char* card;
};

class OpeningLead : public ::testing::TestWithParam<OpeningLeadCase> {};

TEST_P(OpeningLead, LeadsTheExpectedCard) {
  const auto& c = GetParam();
  const PlayPosition p = MakePosition({DealAround(kWest, c.hand), c.contract, kSouth, ""});
  EXPECT_EQ(Chosen(p), c.card) << c.hand << " against " << c.contract;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpeningLead,
    ::testing::Values(
        // Ace-king doubleton leads the ace in a suit contract; ace-king-small the king.
        OpeningLeadCase{"76.AK.87654.9876", "4S", "HA"},
        OpeningLeadCase{"76.AK3.876.98765", "4S", "HK"},
        // King-queen-small-small leads the fourth highest in notrump, the king in a suit.
        OpeningLeadCase{"865.KQ73.942.J85", "3N", "H3"},
        OpeningLeadCase{"865.KQT3.942.J85", "4S", "HK"},
        // Three small cards lead the second highest.
        OpeningLeadCase{"Q2.864.A73.KJ942", "4S", "H6"},
        // A sequence leads its top card; queen-jack-small in a suit the queen.
        OpeningLeadCase{"52.QJT4.8643.972", "3N", "HQ"},
        OpeningLeadCase{"5432.QJ4.863.972", "4S", "HQ"},
        // A singleton with two small trumps to ruff with comes before king-queen-fourth; with one
        // trump it does not.
        OpeningLeadCase{"76.KQ73.8.J98654", "4S", "D8"},
        OpeningLeadCase{"7.KQ73.8.J986542", "4S", "HK"},
        // Against a suit contract a lone king is not led away from; against notrump it is.
        OpeningLeadCase{"8642.K753.98.T93", "4S", "CT"},
        OpeningLeadCase{"8642.K7.Q53.J932", "4S", "C2"},
        OpeningLeadCase{"8642.K753.98.T93", "3N", "H3"}));

TEST(OpeningLead, ASingletonTrumpIsNeverLed) {
  const PlayPosition p = MakePosition({DealAround(kWest, "8.QJ43.K9643.972"), "4S", kSouth, ""});
  Decision d = PrepareDefenderDecision(p);
  const auto scores = LeadSuitScores(d);
  EXPECT_EQ(scores[kSpades], -255);
  EXPECT_NE(Chosen(p)[0], 'S');
}

TEST(OpeningLead, AHandOfOnlyBadSuitsStillLeadsASuitItHolds) {
  // Nothing but a singleton trump scored: the choice starts from the first suit held, so even
  // an all-negative field gives a card of the hand.
  const PlayPosition p = MakePosition({DealAround(kWest, "8.QJ43.K9643.972"), "4S", kSouth, ""});
  Decision d = PrepareDefenderDecision(p);
  for (Suit s = 0; s < 3; ++s) {
    d.v.mine[s] = 0;
    d.v.mineCount[s] = 0;
  }
  ChooseDefenderLead(d);
  EXPECT_EQ(d.v.chosenSuit, kSpades);
  EXPECT_EQ(d.v.bestScore, -255);
  EXPECT_NE(d.v.chosenCard, 0);
}

TEST(OpeningLead, PartnersShownSuitIsLed) {
  // Against 4S West leads the club sequence; once East has shown five diamonds in the auction,
  // West leads a diamond instead.
  const std::string deal = "N:AQ7.A76.KQ54.532 843..AT962.AK874 KJT95.JT98532..6 62.KQ4.J873.QJT9";
  PlayPosition p = MakePosition({deal, "4S", kSouth, ""});
  EXPECT_EQ(Chosen(p), "CQ");
  p.shown[kEast].suitMin[kDiamonds] = 5;
  EXPECT_EQ(Chosen(p), "D3");
  // A suit declarer's side showed long is led less willingly.
  PlayPosition longClubs = MakePosition({deal, "4S", kSouth, ""});
  longClubs.shown[kNorth].suitMin[kClubs] = 5;
  const PlayPosition plainPosition = MakePosition({deal, "4S", kSouth, ""});
  Decision plain = PrepareDefenderDecision(plainPosition);
  Decision shown = PrepareDefenderDecision(longClubs);
  EXPECT_LT(LeadSuitScores(shown)[kClubs], LeadSuitScores(plain)[kClubs]);
}

struct ShownLengthCase {
  const char* hand;  // West's hand, South declares
  const char* contract;
  Seat shower;  // the seat that showed `shown` cards of `suit` in the auction, or none
  const char* card;
  Suit suit = kHearts;
  int shown = 3;
};

class OpeningLeadAfterTheAuction : public ::testing::TestWithParam<ShownLengthCase> {};

TEST_P(OpeningLeadAfterTheAuction, LeadsTheExpectedCard) {
  const auto& c = GetParam();
  PlayPosition p = MakePosition({DealAround(kWest, c.hand), c.contract, kSouth, ""});
  if (IsSeat(c.shower)) p.shown[c.shower].suitMin[c.suit] = c.shown;
  EXPECT_EQ(Chosen(p), c.card) << c.hand << " against " << c.contract;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpeningLeadAfterTheAuction,
    ::testing::Values(
        // Away from a lone king only while neither declarer nor dummy showed the suit.
        ShownLengthCase{"9.K752.J843.T976", "3N", kNoSeat, "H2"},
        ShownLengthCase{"9.K752.J843.T976", "3N", kNorth, "D3"},
        ShownLengthCase{"9.K752.J843.T976", "3N", kSouth, "D3"},
        // Partner's length in the suit, or a sequence, still leads it.
        ShownLengthCase{"9.K752.J843.T976", "3N", kEast, "H2"},
        ShownLengthCase{"9.K752.J843.T976", "4S", kEast, "H2"},
        ShownLengthCase{"9.KQ52.J843.T976", "3N", kNorth, "H2"},
        // Against a suit contract partner's four-card suit comes before king-queen-fourth.
        ShownLengthCase{"8642.KQ73.985.T9", "4S", kNoSeat, "HK"},
        ShownLengthCase{"8642.KQ73.985.T9", "4S", kEast, "D8", kDiamonds, 4}));

// West leads the six from 8-6-4 of hearts, later wins a diamond and leads hearts again.
constexpr const char* kThreeSmallDeal =
    "N:AKJ3.AK2.KQJ2.53 987.QJT7.T986.QT T654.953.54.A876 Q2.864.A73.KJ942";

TEST(LaterLead, ThreeSmallCardsContinueWithTheHighest) {
  const PlayPosition p = MakePosition({kThreeSmallDeal, "4S", kSouth, "H6 H2 H7 H9 D4 DA D2 D6"});
  ASSERT_EQ(p.play.seatToPlay, kWest);
  Decision d = PrepareDefenderDecision(p);
  EXPECT_EQ(d.v.planFlags[kHearts], 4);
  d.v.chosenSuit = kHearts;
  d.v.chosenCard = ChooseCardInSuit(d, kHearts);
  EXPECT_EQ(CardText(MapToRealCard(d.v, p.remaining[kWest], p.play)), "H8");
}

TEST(LaterLead, AKingBehindDummysAceQueenStaysWhereItIs) {
  // South's heart king-two sits behind dummy's ace-queen-jack-ten: led, it falls to the tenace
  // playing last; kept, it takes a trick. South leads a club instead.
  PlayPosition p =
      MakePosition({"N:T6.98654.A8652.T 3.AQJT.QJ.AJ7532 Q875.K2.K743.K64 "
                    "AKJ942.73.T9.Q98",
                    "3S", kWest, "DA DJ D7 D9 D2 DQ DK DT"});
  p.shown[kWest].suitMin[kSpades] = 6;
  p.shown[kEast].suitMin[kHearts] = 4;
  p.shown[kEast].suitMin[kClubs] = 5;
  EXPECT_EQ(Chosen(p), "C4");
}

TEST(LaterLead, ABareTrumpAceCashesAfterTheFirstTrick) {
  const PlayPosition p = MakePosition({DealAround(kWest, "A.QJ43.K9643.972"), "4S", kSouth, ""});
  // West leads the heart queen; then, with the deal going on, a bare trump ace scores 112.
  PlayPosition later = p;
  const std::string played = "HQ";
  later = MakePosition({DealAround(kWest, "A.QJ43.K9643.972"), "4S", kSouth, played});
  // Let everybody follow low until West is on lead again is not needed: score the suits as
  // the lead rules would after the first trick.
  later.play.trick = 1;
  later.play.cardsInTrick = 0;
  later.play.seatToPlay = kWest;
  later.play.leaders[1] = kWest;
  Decision d = PrepareDefenderDecision(later);
  EXPECT_EQ(LeadSuitScores(d)[kSpades], 112);
}

struct ConventionCase {
  const char* holding;  // real ranks, "AKx" style with digits for the small cards
  const char* card;
  bool notrump;
  int expected;
};

int HoldingMask(const std::string& text) {
  int mask = 0;
  for (char c : text) mask |= RankBit(*ParseRankLetter(c));
  return mask;
}

class LeadPatterns : public ::testing::TestWithParam<ConventionCase> {};

TEST_P(LeadPatterns, RightLeadsAreAccepted) {
  const auto& c = GetParam();
  const int card = RankBit(*ParseRankLetter(c.card[0]));
  EXPECT_EQ(LeadConventionCheck(HoldingMask(c.holding), card, c.notrump), c.expected)
      << c.holding << " leading " << c.card << (c.notrump ? " in notrump" : " in a suit");
}

// Every row of both tables: a holding of that pattern and its right card; where the row names
// one card, a wrong card too.
INSTANTIATE_TEST_SUITE_P(
    SuitRows, LeadPatterns,
    ::testing::Values(ConventionCase{"K5", "K", false, 1}, ConventionCase{"K53", "3", false, 1},
                      ConventionCase{"K543", "3", false, 1}, ConventionCase{"K6543", "4", false, 1},
                      ConventionCase{"AK5", "K", false, 1}, ConventionCase{"KQ5", "K", false, 1},
                      ConventionCase{"QJ5", "Q", false, 1}, ConventionCase{"JT5", "J", false, 1},
                      ConventionCase{"T95", "T", false, 1}, ConventionCase{"KJT5", "J", false, 1},
                      ConventionCase{"KT95", "5", false, 1}, ConventionCase{"QT95", "5", false, 1},
                      ConventionCase{"75", "7", false, 1}, ConventionCase{"753", "5", false, 1},
                      ConventionCase{"7532", "5", false, 1}, ConventionCase{"75432", "3", false, 1},
                      ConventionCase{"K53", "K", false, 0}, ConventionCase{"KQ5", "Q", false, 0},
                      ConventionCase{"753", "7", false, 0},
                      ConventionCase{"AQ5", "A", false, 0x1001}));

INSTANTIATE_TEST_SUITE_P(
    NotrumpRows, LeadPatterns,
    ::testing::Values(ConventionCase{"Q5", "Q", true, 1}, ConventionCase{"Q53", "3", true, 1},
                      ConventionCase{"Q543", "3", true, 1}, ConventionCase{"Q6543", "4", true, 1},
                      ConventionCase{"AKJ5", "K", true, 1}, ConventionCase{"AQJ5", "Q", true, 1},
                      ConventionCase{"AJT9", "9", true, 1}, ConventionCase{"AT98", "8", true, 1},
                      ConventionCase{"KQJ5", "K", true, 1}, ConventionCase{"KQT9", "K", true, 1},
                      ConventionCase{"KJT9", "J", true, 1}, ConventionCase{"KT98", "8", true, 1},
                      ConventionCase{"QJT5", "Q", true, 1}, ConventionCase{"QT98", "8", true, 1},
                      ConventionCase{"JT95", "J", true, 1}, ConventionCase{"T985", "T", true, 1},
                      ConventionCase{"AK5", "K", true, 1}, ConventionCase{"KQ5", "K", true, 1},
                      ConventionCase{"QJ5", "Q", true, 1}, ConventionCase{"JT5", "J", true, 1},
                      ConventionCase{"AK53", "3", true, 1}, ConventionCase{"KQ53", "3", true, 1},
                      ConventionCase{"QJ53", "Q", true, 1}, ConventionCase{"JT53", "3", true, 1},
                      ConventionCase{"AK653", "K", true, 1}, ConventionCase{"KQ653", "5", true, 1},
                      ConventionCase{"QJ653", "5", true, 1}, ConventionCase{"JT653", "J", true, 1},
                      ConventionCase{"75", "7", true, 1}, ConventionCase{"753", "5", true, 1},
                      ConventionCase{"7532", "5", true, 1}, ConventionCase{"75432", "3", true, 1},
                      ConventionCase{"KQ53", "Q", true, 0}, ConventionCase{"AK53", "A", true, 0}));

}  // namespace
}  // namespace vexor
