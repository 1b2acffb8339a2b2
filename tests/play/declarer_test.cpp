#include <gtest/gtest.h>

#include <string>

#include "engine/engine.hpp"
#include "model/deal.hpp"
#include "play/card_play.hpp"
#include "play/declarer.hpp"
#include "play/play_out.hpp"
#include "play/relative.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

using testing::MakePosition;

int Holding(const std::string& ranks) {
  int mask = 0;
  for (char c : ranks) {
    if (const auto r = ParseRankLetter(c)) mask |= RankBit(*r);
  }
  return mask;
}

// South to play in notrump with `mine` in hearts and dummy's `visible` on view; every other
// heart is out, nothing known of the defenders.
PlayView HeartsView(const std::string& mine, const std::string& visible) {
  PlayView v;
  v.current = v.declarer = kSouth;
  v.partner = v.dummy = kNorth;
  v.left = kWest;
  v.right = kEast;
  v.trump = kNotrump;
  v.level = 3;
  const int m = Holding(mine), vis = Holding(visible);
  v.mine[kHearts] = m;
  v.mineCount[kHearts] = CountHolding(m);
  v.visible[kHearts] = vis;
  v.visibleCount[kHearts] = CountHolding(vis);
  v.unseen[kHearts] = kFullSuit & ~m & ~vis;
  v.unseenCount[kHearts] = CountHolding(v.unseen[kHearts]);
  return v;
}

SuitAnalysis AnalyseHearts(const PlayView& v, const LayoutOdds& odds = {}) {
  DeclarerPlan plan;
  AnalyseSuit(v, PlayKnowledge{}, odds, plan, kHearts);
  return plan.suits[kHearts];
}

TEST(HonourTrickTable, CountsTheTopCardsAndWhatHonoursMayAdd) {
  EXPECT_EQ(HonourTricksOf(0x1E00).sure, 8);   // A K Q J
  EXPECT_EQ(HonourTricksOf(0x1F00).sure, 10);  // A K Q J T
  EXPECT_EQ(HonourTricksOf(0x1400).sure, 2);   // A Q
  EXPECT_EQ(HonourTricksOf(0x1400).extra, 1);
  EXPECT_EQ(HonourTricksOf(0xF00).extra, 6);  // K Q J T
  EXPECT_EQ(HonourTricksOf(0x0).sure + HonourTricksOf(0x0).extra, 0);
}

struct SuitCase {
  const char* mine;
  const char* visible;
  int sureTricks;
  int honourLosers;
  int stopperValue;
  int losers;
};

class SuitAnalysisTable : public ::testing::TestWithParam<SuitCase> {};

TEST_P(SuitAnalysisTable, CountsInHalfTricks) {
  const SuitCase& c = GetParam();
  const SuitAnalysis a = AnalyseHearts(HeartsView(c.mine, c.visible));
  EXPECT_EQ(a.sureTricks, c.sureTricks) << c.mine << " / " << c.visible;
  EXPECT_EQ(a.honourLosers, c.honourLosers) << c.mine << " / " << c.visible;
  EXPECT_EQ(a.stopperValue, c.stopperValue) << c.mine << " / " << c.visible;
  EXPECT_EQ(a.losers, c.losers) << c.mine << " / " << c.visible;
}

// Sure tricks, honour losers, stopper value and losers, all in half-tricks.
INSTANTIATE_TEST_SUITE_P(Holdings, SuitAnalysisTable,
                         ::testing::Values(SuitCase{"AKQJ", "", 8, 0, 8, 0},  // four sure tricks
                                           SuitCase{"", "AKQJ", 8, 0, 8, 0},
                                           SuitCase{"K", "Q", 0, 4, 0, 2},  // the honours crash
                                           SuitCase{"A32", "K54", 4, 0, 6, 2},
                                           SuitCase{"K32", "54", 0, 4, 1, 6},
                                           SuitCase{"A5432", "", 2, 0, 4, 6}));

TEST(SuitAnalysis, TheModelMovesTheAceQueenFinesse) {
  const PlayView v = HeartsView("AQ43", "652");
  LayoutOdds odds;
  odds.built = true;
  odds.leftHolds[kHearts][static_cast<std::size_t>(RankIndexOf(kKing))] = 0.8;
  EXPECT_EQ(AnalyseHearts(v).extra, 1);
  EXPECT_EQ(AnalyseHearts(v, odds).extra, 0);  // the king is over the tenace
}

TEST(SuitAnalysis, HonourLossRuleByTheLongestDefender) {
  EXPECT_EQ(HonourLoss(0x1800, 4), 0);  // A K, the suit splits
  EXPECT_EQ(HonourLoss(0x1800, 8), 4);  // A K against four cards
  EXPECT_EQ(HonourLoss(0x1E00, 12), 0);
  EXPECT_EQ(HonourLoss(0x0, 6), 6);  // nothing: every round is lost
}

// 7NT with thirteen top tricks once the club ace has won the first trick.
constexpr const char* kTopTricks =
    "N:5432..5432.65432 9876.5432.9876.7 AKQJ.AKQJ.AKQJ.A T.T9876.T.KQJT98";

TEST(DeclarerLead, EveryTrickCountedCashesFromTheTop) {
  const PlayPosition p = MakePosition({kTopTricks, "7N", kSouth, "CK C2 C7 CA"});
  Decision d = MakeDecision(p);
  DeclarerContext c(d);
  const int code = ChooseDeclarerLead(c);
  EXPECT_TRUE(c.plan.flags[kMineWord] & kFlagAllCounted);
  EXPECT_TRUE(c.plan.flags[kVisibleWord] & kFlagAllCounted);
  EXPECT_EQ(code, kPlanCash);
  EXPECT_EQ(d.v.chosenCard, HighestCard(d.v.mine[d.v.chosenSuit]));
}

// South plays in notrump or spades; West's lead, then the tricks given.
constexpr const char* kNotrumpDeal =
    "N:K52.2.K3.9876543 9876.KJT98.QJT2. AQ43.A54.987.KQJ JT.Q763.A654.AT2";
constexpr const char* kRuffDeal =
    "N:765.A8765.432.K2 983.KQJ43.JT.A43 AKQJ2..AKQ98.765 T4.T92.765.QJT98";

// West is void in hearts from the start; East leads them after winning the first trick.
constexpr const char* kOverruffDeal =
    "N:765.8765432.32.K 83.AKQJT9.JT.A54 AKQJ2..AKQ98.876 T94..7654.QJT932";
// The same, with declarer's trumps below the defenders' ace and king.
constexpr const char* kLowTrumpsDeal =
    "N:87.8765432.32.K2 T43.AKQJT9.JT.A5 QJ652..AKQ98.876 AK9..7654.QJT943";

// 1NT by South; dummy's diamond king is guarded once, West holds the ace and East the length.
constexpr const char* kGuardDeal =
    "N:98753.976.KJ5.74 6.J842.QT763.852 AQJT.AT5.42.AQT3 K42.KQ3.A98.KJ96";

// 1H by South: dummy runs a heart toward A-K-9 and West shows out.
constexpr const char* kOvertakeDeal =
    "S:94.AK9763.J965.6 KJ7.T4.K873.T983 62.Q852.AT.AQ742 AQT853.J.Q42.KJ5";

// 2NT by South: dummy leads its last spade toward A-J-x-x with the queen and ten out.
constexpr const char* kFinesseDeal =
    "E:Q842.7.AQJ72.972 AJ753.Q5.T94.864 T9.KT9643.865.T5 K6.AJ82.K3.AKQJ3";

// 4H by South: after the club ace, South leads its last club, the eight, toward dummy's K-9-6.
constexpr const char* kUnbackedLeadDeal =
    "N:9743..T8653.K962 62.A653.QJ97.QJT AQ.KJ9874.A42.A8 KJT85.QT2.K.7543";

struct FollowCase {
  const char* what;
  const char* deal;
  const char* contract;
  const char* played;
  int trickPlan;
  const char* card;
};

class DeclarerFollow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(DeclarerFollow, PlaysTheExpectedCard) {
  const FollowCase& c = GetParam();
  PlayPosition p = MakePosition({c.deal, c.contract, kSouth, c.played});
  p.trickPlan = c.trickPlan;
  const CardChoice choice = ChooseDeclarerSideCard(p);
  ASSERT_EQ(choice.status, ChoiceStatus::kChosen) << c.what;
  EXPECT_EQ(CardText(choice.card), c.card) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeclarerFollow,
    ::testing::Values(
        FollowCase{"notrump first trick: the ace of A-x-x-x holds up", kNotrumpDeal, "3N",
                   "HQ H2 H8", 0, "H4"},
        FollowCase{"no hold-up when the contract leaves no trick to spare", kNotrumpDeal, "7N",
                   "HQ H2 H8", 0, "HA"},
        FollowCase{"second hand plays the king from king doubleton", kNotrumpDeal, "3N", "D4", 0,
                   "DK"},
        FollowCase{"third hand with plan code 1 plays low under partner's master", kNotrumpDeal,
                   "3N", "SJ S2 S6 SQ SA ST", 0, "S5"},
        FollowCase{"plan code 5 with a void ruffs with the lowest trump", kRuffDeal, "4S",
                   "CQ CK C3 C5 H5 HK", kPlanRuff, "S2"},
        FollowCase{"fourth hand ruffs a defender's winner", kRuffDeal, "4S", "CQ CK CA", 0, "C5"},
        FollowCase{"second hand ruffs low while left may still follow", kOverruffDeal, "4S",
                   "CQ CK CA C6 HA", 0, "S2"},
        FollowCase{"with left known void the ruff goes above every trump out", kOverruffDeal, "4S",
                   "CQ CK CA C6 HA D8 C2 H2 HK", 0, "SJ"},
        FollowCase{"no trump beats the defenders' best: the lowest trump", kLowTrumpsDeal, "4S",
                   "CQ CK CA C6 HA D8 D4 H2 HK", 0, "S2"},
        FollowCase{"a discard keeps the stopper guarded, a spare small card goes", kGuardDeal, "1N",
                   "H3 H6 HJ H5 H2 HT HQ H7 HK H9 H4 HA D2 D8 DJ DQ H8 C3 C9", 0, "S3"},
        FollowCase{"third hand overtakes when the second hand shows out", kOvertakeDeal, "1H",
                   "D3 DT DQ D5 D2 D6 D7 DA HQ HJ H3 H4 H8 S8", kPlanHonourLead, "HK"},
        FollowCase{"third hand finesses the jack with a card out between", kFinesseDeal, "2N",
                   "H6 H2 H7 HQ S3 S9 SK S8 S6 S2", 0, "SJ"},
        FollowCase{"a bare eight led toward K-9-6 with queen-jack out is not left to run",
                   kUnbackedLeadDeal, "4H", "DK D3 D9 DA CA C5 C2 CT C8 C3", kPlanHonourLead, "CK"},
        FollowCase{"second hand takes East's led trump jack with the master queen from Q-T-9",
                   "W:75.J763.954.T975 832.KT94.T3.QJ63 AJ.AQ52.K872.K82 KQT964.8.AQJ6.A4", "3S",
                   "H3 H4 HQ H8 HA S4 H6 H9 CA C9 C3 C2 DA D4 D3 D8 C4 C5 CQ CK DK D6 D9 DT C8 S6 "
                   "C7 C6 DQ D5 HT D2 SK S5 S2 SA SJ",
                   0, "SQ"},
        FollowCase{"second hand takes East's last trump, the jack, with the master queen",
                   "S:QT8762.92.Q8.AQ2 K93.KT8765.96.93 54.QJ43.AJT74.K4 AJ.A.K532.JT8765", "2S",
                   "H7 HJ HA H2 CJ C2 C9 CK C4 C5 CA C3 CQ S9 H3 C6 HK H4 D5 H9 D9 D4 DK DQ CT D8 "
                   "SK D7 S3 S4 SA S2 SJ",
                   0, "SQ"},
        FollowCase{"dummy overtakes declarer's last club, the ten, to run A-Q-7-6-4-3",
                   "N:32.QJ3.K.AQ76432 J65.T54.AQ9732.J AKQ97.AK8.T86.KT T84.9762.J54.985", "3N",
                   "H7 HJ H4 H8 C2 CJ CK C5 CT C8", kPlanCash, "CQ"}));

// The plan written at declarer's lead is the engine's until the trick closes, so a hint and
// the card then played for dummy or declarer read the same plan.
TEST(DeclarerPlan, TheEngineKeepsTheLeadsPlanForTheTrick) {
  EngineState e;
  ResetEngineState(e);
  ASSERT_TRUE(SetUserDeal(e, ParsePbnDeal(kRuffDeal).hands));
  e.human = {false, false, false, false};
  SetContractWithoutAuction(e, 4 * 16 + kSpades);
  SetDeclarer(e, kSouth);
  StartPlay(e);
  for (const char* text : {"CQ", "CK", "C3", "C5"}) PlayCard(e, *ParseCard(text));
  CountTrick(e);
  CloseTrick(e);
  ASSERT_EQ(e.play.seatToPlay, kNorth);
  const CardChoice expected = ChooseCard(MakePlayPosition(e));
  const Card lead = *ChooseComputerCard(e);
  EXPECT_EQ(lead, expected.card);
  EXPECT_EQ(e.trickPlan, expected.trickPlan);
  PlayCard(e, lead);
  EXPECT_EQ(e.trickPlan, expected.trickPlan);  // the card led was the one proposed
  PlayCard(e, *ChooseComputerCard(e));         // East
  EXPECT_EQ(e.trickPlan, expected.trickPlan);  // a defender passes it on untouched
  PlayCard(e, *ChooseComputerCard(e));         // South reads it
  PlayCard(e, *ChooseComputerCard(e));
  CountTrick(e);
  CloseTrick(e);
  EXPECT_EQ(e.trickPlan, 0);
}

TEST(DeclarerFollow, APlanCodeFiveRuffIsKeptForTheTrick) {
  PlayPosition p = MakePosition({kRuffDeal, "4S", kSouth, "CQ CK C3 C5 H5 HK"});
  p.trickPlan = kPlanRuff;
  EXPECT_EQ(ChooseDeclarerSideCard(p).trickPlan, kPlanRuff);
}

TEST(DeclarerCard, TheSamePositionAlwaysGivesTheSameCard) {
  const PlayPosition p = MakePosition({kNotrumpDeal, "3N", kSouth, "SJ S2 S6 SQ"});
  const CardChoice first = ChooseDeclarerSideCard(p);
  ASSERT_EQ(first.status, ChoiceStatus::kChosen);
  EXPECT_TRUE(IsLegalPlay(p.play, p.remaining[p.play.seatToPlay], first.card));
  for (int i = 0; i < 3; ++i) {
    const CardChoice again = ChooseDeclarerSideCard(p);
    EXPECT_EQ(again.card, first.card);
    EXPECT_EQ(again.trickPlan, first.trickPlan);
  }
}

// Deals by number, played in a contract chosen from the deal number so that every strain and
// every declarer occurs.
PlayOutInput SoakInput(std::int32_t n) {
  RandomState r{};
  PlayOutInput in;
  in.hands = DealFromNumber(r, n);
  in.contract.level = 1 + n % 7;
  in.contract.strain = (n / 7) % 5;
  in.contract.declarer = (n / 35) % 4;
  return in;
}

void PlayManyDeals(int count) {
  for (int n = 1; n <= count; ++n) {
    const PlayOutInput in = SoakInput(n);
    const PlayOutResult first = PlayOutDeal(in);
    ASSERT_TRUE(first.ok) << "deal " << n << ": " << first.error;
    ASSERT_EQ(first.play.nsTricks + first.play.ewTricks, 13) << "deal " << n;
    if (n % 10 == 0) {
      const PlayOutResult again = PlayOutDeal(in);
      ASSERT_EQ(again.play.played, first.play.played) << "deal " << n << " repeats";
    }
  }
}

TEST(DeclarerSoak, DealsPlayOutWithLegalCardsAndRepeat) { PlayManyDeals(200); }

// The long run: --gtest_also_run_disabled_tests --gtest_filter=*HundredThousand*
TEST(DeclarerSoak, DISABLED_HundredThousandDeals) { PlayManyDeals(100000); }

}  // namespace
}  // namespace vexor
