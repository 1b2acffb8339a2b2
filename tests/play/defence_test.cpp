#include <gtest/gtest.h>

#include "play/card_play.hpp"
#include "play/decision.hpp"
#include "play/relative.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

using testing::MakePosition;
using testing::PositionSpec;

// South plays 4S; East is void in hearts; West leads.
constexpr const char* kDeal =
    "N:AQ7.A76.KQ54.532 843..AT962.AK874 KJT95.JT98532..6 62.KQ4.J873.QJT9";

// West leads three small hearts against 4S by South; East has Q-J-10-7 over dummy's A-K-2.
constexpr const char* kHeartsDeal =
    "N:AKJ3.AK2.KQJ2.53 987.QJT7.T986.QT T654.953.54.A876 Q2.864.A73.KJ942";
// Dummy leads the heart ten through East's J-9-4 (or J-5-4) in 3N by South.
constexpr const char* kSplitDeal =
    "N:A32.T32.AKQ2.432 987.J94.876.8765 654.AKQ5.543.AKQ KQJT.876.JT9.JT9";
constexpr const char* kNoSplitDeal =
    "N:A32.T32.AKQ2.432 987.J54.876.8765 654.AKQ9.543.AKQ KQJT.876.JT9.JT9";

struct DefenceCase {
  const char* what;
  const char* deal;
  const char* contract;
  const char* played;
  const char* card;
};

class Defence : public ::testing::TestWithParam<DefenceCase> {};

TEST_P(Defence, PlaysTheExpectedCard) {
  const auto& c = GetParam();
  const PlayPosition p = MakePosition({c.deal, c.contract, kSouth, c.played});
  const CardChoice choice = ChooseCard(p);
  ASSERT_EQ(choice.status, ChoiceStatus::kChosen) << c.what;
  EXPECT_EQ(CardText(choice.card), c.card) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Defence,
    ::testing::Values(DefenceCase{"second hand king-queen-small covers the jack with the queen",
                                  kDeal, "4S", "CQ C2 CA C6 D2 S5 D3 D4 HJ", "HQ"},
                      DefenceCase{"second hand plays low from ace-small-small", kHeartsDeal, "4S",
                                  "H6 H2 H7 H9 D4", "D3"},
                      DefenceCase{"third hand plays the cheaper of touching honours", kHeartsDeal,
                                  "4S", "H6 H2", "HT"},
                      DefenceCase{"third hand unblocks the king under partner's queen in notrump",
                                  kDeal, "3N", "CQ C2", "CK"},
                      DefenceCase{"fourth hand void ruffs dummy's winner with the lowest trump",
                                  kDeal, "4S", "CQ C2 CA C6 D2 S5 D3 D4 HJ HQ HA", "S3"},
                      DefenceCase{"three trumps follow with the middle one below the ten", kDeal,
                                  "4S", "CQ C2 CA C6 D2 S5 D3 D4 SK S2 S7", "S4"},
                      DefenceCase{"the first discard in notrump signals with a high spot", kDeal,
                                  "3N", "CQ C2 CK C6 S3 S5 S6 SQ HA", "D6"},
                      DefenceCase{"a later discard is the lowest card", kDeal, "3N",
                                  "CQ C2 CK C6 S3 S5 S6 SQ HA D6 H2 H4 H6", "D2"},
                      DefenceCase{"jack-nine splits against the ten", kSplitDeal, "3N",
                                  "SK SA S7 S4 HT", "HJ"},
                      DefenceCase{"jack-small does not split against the ten", kNoSplitDeal, "3N",
                                  "SK SA S7 S4 HT", "H4"},
                      DefenceCase{"a singleton of the suit led is played at once", kDeal, "4S",
                                  "CQ C2 CA C6 D2 S5 D3 D4 SK S6 S7 S3 ST", "S2"}));

TEST(Defence, DoubleDummyHoldsUpTheAceOverDummysLongSuit) {
  // Dummy's K-Q-J-10-3 of hearts and nothing else; East with A-5-4 sees that declarer still
  // has two hearts to lead towards dummy, and ducks only when it can see the hands.
  const char* deal = "N:5432.KQJT3.54.32 987.A54.9876.987 AKQJ.76.AKQ.AKQJ T6.982.JT32.T654";
  PositionSpec given{deal, "3N", kSouth, "H8 HT"};
  EXPECT_EQ(CardText(ChooseCard(MakePosition(given)).card), "HA");
  given.doubleDummy = true;
  EXPECT_EQ(CardText(ChooseCard(MakePosition(given)).card), "H4");
}

TEST(Defence, InferenceCollectsEveryCardTheRulesConsider) {
  // Second hand low from ace-seven-three; with the ace, card reading also counts the ace.
  const PlayPosition p = MakePosition({kHeartsDeal, "4S", kSouth, "H6 H2 H7 H9 D4"});
  Decision d = PrepareDefenderDecision(p);
  d.v.inference = true;
  ChooseDefenderFollow(d);
  const int ace = HighestBit(d.v.mine[kDiamonds]);
  const int low = LowestBit(d.v.mine[kDiamonds]);
  EXPECT_EQ(d.v.chosenCard, low);
  EXPECT_NE(d.v.alternatives & low, 0);
  EXPECT_NE(d.v.alternatives & ace, 0);
  // Without the inference flag only the card itself.
  Decision plain = PrepareDefenderDecision(p);
  ChooseDefenderFollow(plain);
  EXPECT_EQ(plain.v.alternatives, low);
}

TEST(Defence, CardReadingAsksWhatTheRulesWouldHavePlayed) {
  // East's jack-nine against the ten: the jack is right, the four is not.
  const PlayPosition splitPosition = MakePosition({kSplitDeal, "3N", kSouth, "SK SA S7 S4 HT"});
  Decision split = PrepareDefenderDecision(splitPosition);
  const int hearts = split.v.mine[kHearts];
  EXPECT_TRUE(DefenderRulesWouldPlay(split, kHearts, HighestBit(hearts)));
  EXPECT_FALSE(DefenderRulesWouldPlay(split, kHearts, LowestBit(hearts)));
  // West's opening lead from 8-6-4: the six, not the eight; asking leaves the plan flags alone.
  const PlayPosition leadPosition = MakePosition({kHeartsDeal, "4S", kSouth, ""});
  Decision lead = PrepareDefenderDecision(leadPosition);
  const int small = lead.v.mine[kHearts];
  EXPECT_TRUE(DefenderRulesWouldPlay(lead, kHearts, RankFromTop(small, 2)));
  EXPECT_FALSE(DefenderRulesWouldPlay(lead, kHearts, HighestBit(small)));
  EXPECT_EQ(lead.v.planFlags[kHearts], 0);
  // East void in hearts in 3N: the first discard is the diamond six, not the two.
  const PlayPosition discardPosition =
      MakePosition({kDeal, "3N", kSouth, "CQ C2 CK C6 S3 S5 S6 SQ HA"});
  Decision discard = PrepareDefenderDecision(discardPosition);
  const int diamonds = discard.v.mine[kDiamonds];
  EXPECT_TRUE(DefenderRulesWouldPlay(discard, kDiamonds, RankFromTop(diamonds, 4)));
  EXPECT_FALSE(DefenderRulesWouldPlay(discard, kDiamonds, LowestBit(diamonds)));
  // A card the holding lacks is never right.
  EXPECT_FALSE(DefenderRulesWouldPlay(discard, kHearts, 0x1000));
}

TEST(Defence, TheNotrumpLeadToReturnIsTheDefendersWonSuit) {
  // The defence won the first trick with no ace in it: the club lead is to be returned.
  const PlayPosition p = MakePosition({kDeal, "3N", kSouth, "CQ C2 CK C6"});
  const Decision d = PrepareDefenderDecision(p);
  EXPECT_EQ(d.v.current, kEast);
  EXPECT_EQ(d.v.notrumpLeadToReturn, kClubs);
  // In a suit contract there is none.
  const PlayPosition suit = MakePosition({kDeal, "4S", kSouth, "CQ C2 CK C6"});
  EXPECT_EQ(PrepareDefenderDecision(suit).v.notrumpLeadToReturn, kNoSuit);
}

}  // namespace
}  // namespace vexor
