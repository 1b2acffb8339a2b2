#include "play/sampling_search.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "play/card_play.hpp"
#include "play/layout_model.hpp"
#include "play/play_out.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

constexpr const char* kDeal =
    "N:AQ7.A76.KQ54.532 843..AT962.AK874 KJT95.JT98532..6 62.KQ4.J873.QJT9";

// A clock that moves one millisecond every time it is read: a search under it always sees the
// same times, so it always solves the same layouts.
PlayClock SteppingClock() {
  // The counter lives on the heap because a PlayClock can be copied: all copies then advance the
  // same count instead of each restarting at 5000.
  auto now = std::make_shared<std::uint32_t>(5000);
  return [now] { return (*now)++; };
}

// A clock whose every reading after the first is far past any budget.
PlayClock ExpiredClock() {
  auto reads = std::make_shared<int>(0);
  // The first reading is an ordinary time that a budget can start from; the next is 1,000,000 ms
  // later, against the 200 ms allowed by PositionBefore.
  return [reads]() -> std::uint32_t { return (*reads)++ == 0 ? 5000u : 5000u + 1000000u; };
}

// The position before card `cards` of the deal as the rules play it at level 1.
PlayPosition PositionBefore(int cards, int level, PlayClock clock) {
  PlayOutInput input;
  const PbnDealParse parsed = ParsePbnDeal(kDeal);
  input.hands = parsed.hands;
  input.dealer = kSouth;
  input.contract = testing::ContractFrom("4S", kSouth);
  const PlayOutResult full = PlayOutDeal(input);
  EXPECT_TRUE(full.ok) << full.error;
  // Cutting one finished play-out means that positions for different card counts belong to the
  // same line of play. Level and clock are set only afterwards, so neither affects which cards
  // were played, and the play-out uses up no clock readings.
  PlayPosition whole = PositionForTurn(input, Hands{}, full.play, 0);
  PlayPosition p = PositionAfter(whole, cards);
  p.playingLevel = level;
  p.fullAnalysis = level != 1;
  p.clock = std::move(clock);
  p.thinkMs = 200;
  return p;
}

TEST(LayoutIterator, EveryEnumeratedLayoutIsDrawnExactlyOnce) {
  int enumerating = 0;
  for (int cards : {24, 28, 32, 36, 40, 44}) {
    const PlayPosition p = PositionBefore(cards, 4, SteppingClock());
    const Decision d = MakeDecision(p);
    const LayoutModel m = BuildLayoutModel(d, d.v.left, d.v.right, false);
    LayoutIterator it(m, 100);
    // Positions with too many layouts for the limit of 100 are skipped; the count checked at the
    // end keeps the test from passing without having enumerated anything.
    if (!it.enumerating()) continue;
    ++enumerating;
    std::set<int> seen;
    for (int n = 0; n < it.enumerated(); ++n) {
      const std::optional<Layout> layout = it.draw();
      ASSERT_TRUE(layout.has_value()) << cards;
      // insert reports false for an index already seen. Together with the empty draw after
      // enumerated() draws, this shows that the order is a permutation without repeats.
      EXPECT_TRUE(seen.insert(layout->index).second) << "layout drawn twice, card " << cards;
    }
    EXPECT_FALSE(it.draw().has_value()) << cards;
    EXPECT_TRUE(it.exhausted());
    // The same seed draws the same order again.
    std::vector<int> first, second;
    it.reset();
    while (auto l = it.draw()) first.push_back(l->index);
    it.reset();
    while (auto l = it.draw()) second.push_back(l->index);
    EXPECT_EQ(first, second);
  }
  EXPECT_GT(enumerating, 0);
}

TEST(LayoutIterator, SampledLayoutsGiveTheFirstHandItsCards) {
  const PlayPosition p = PositionBefore(20, 4, SteppingClock());
  const Decision d = MakeDecision(p);
  const LayoutModel m = BuildLayoutModel(d, d.v.left, d.v.right, false);
  LayoutIterator it(m, 0);  // a limit of none: every draw is sampled
  ASSERT_FALSE(it.enumerating());
  for (int n = 0; n < 50; ++n) {
    const std::optional<Layout> layout = it.draw();
    ASSERT_TRUE(layout.has_value());
    int cards = 0;
    for (Suit s = 0; s < 4; ++s) {
      // A layout names one record per suit, and a record's length is the first hand's share of
      // that suit. After 20 cards each hand has 8 left, so lengths such as 3, 2, 1 and 2 must add
      // up to 8.
      cards += m.suits[s].records[static_cast<std::size_t>(layout->record[s])].length;
    }
    EXPECT_EQ(cards, m.firstCards);
    EXPECT_GT(layout->weight, 0.0);
  }
}

TEST(ScoreTable, EachEntryIsTheContractScoreOfThatManyMoreTricks) {
  // Declarer has taken some tricks after five; the table runs over what is left.
  const PlayPosition p = PositionBefore(20, 4, SteppingClock());
  Decision d = MakeDecision(p);
  const std::array<int, 14> table = BuildScoreTable(d.v, p);
  const int sign = d.v.onDeclarerSide ? 1 : -1;
  // For the defenders the table counts down from the most tricks declarer can still reach, and the
  // sign is turned so that higher is better for the side to play. With 3 declarer tricks, k = 7
  // gives 10 tricks and 420. With 2 defence tricks the base is 11, so k = 2 leaves declarer 9 and
  // the entry is +50.
  const int base = d.v.onDeclarerSide ? d.v.declarerTricks : 13 - d.v.defenceTricks;
  for (int k = 0; k <= 8; ++k) {
    const int declarerTricks = d.v.onDeclarerSide ? base + k : base - k;
    // 4S not vulnerable: 420 made, 450 with one over, 50 a trick down.
    const int expected =
        declarerTricks >= 10 ? 420 + 30 * (declarerTricks - 10) : -50 * (10 - declarerTricks);
    EXPECT_EQ(table[static_cast<std::size_t>(k)], sign * expected) << k;
  }
}

TEST(SearchBestCard, WithTheSameClockTheSearchIsRepeatable) {
  int settled = 0;
  // 20 to 23 cover all four places in the sixth trick; 26 is third to play in the seventh and 29
  // second in the eighth.
  for (int cards : {20, 21, 22, 23, 26, 29}) {
    const PlayPosition p1 = PositionBefore(cards, 4, SteppingClock());
    const PlayPosition p2 = PositionBefore(cards, 4, SteppingClock());
    const CardChoice a = ChooseCard(p1);
    const CardChoice b = ChooseCard(p2);
    ASSERT_EQ(a.status, ChoiceStatus::kChosen);
    EXPECT_EQ(a.card, b.card) << cards;
    EXPECT_TRUE(IsLegalPlay(p1.play, p1.remaining[p1.play.seatToPlay], a.card));

    Decision d1 = MakeDecision(p1), d2 = MakeDecision(p2);
    const bool declarerSide = d1.v.onDeclarerSide;
    const LayoutModel m1 =
        BuildLayoutModel(d1, declarerSide ? d1.v.left : d1.v.partner,
                         declarerSide ? d1.v.right : d1.v.declarer, !declarerSide);
    const LayoutModel m2 =
        BuildLayoutModel(d2, declarerSide ? d2.v.left : d2.v.partner,
                         declarerSide ? d2.v.right : d2.v.declarer, !declarerSide);
    // ChooseCard may have moved the clocks of p1 and p2, so the direct searches get new positions
    // whose clocks start at 5000 again.
    const PlayPosition q1 = PositionBefore(cards, 4, SteppingClock());
    const PlayPosition q2 = PositionBefore(cards, 4, SteppingClock());
    Decision e1 = MakeDecision(q1), e2 = MakeDecision(q2);
    const SearchOutcome o1 = SearchBestCard(e1, m1);
    const SearchOutcome o2 = SearchBestCard(e2, m2);
    EXPECT_EQ(o1.settled, o2.settled) << cards;
    if (o1.settled) ++settled;
    // Equal cards alone could come from searches of different depth, so the number of layouts
    // solved must match as well.
    EXPECT_EQ(o1.layoutsSolved, o2.layoutsSolved) << cards;
    EXPECT_EQ(e1.v.chosenSuit, e2.v.chosenSuit) << cards;
    EXPECT_EQ(e1.v.chosenCard, e2.v.chosenCard) << cards;
  }
  EXPECT_GT(settled, 0);
}

TEST(SearchBestCard, AMissedDeadlineKeepsTheRuleBasedCard) {
  for (int cards : {20, 22, 24}) {
    const PlayPosition p = PositionBefore(cards, 4, ExpiredClock());
    Decision d = MakeDecision(p);
    const LayoutModel m = BuildLayoutModel(d, d.v.left, d.v.right, !d.v.onDeclarerSide);
    d.v.chosenSuit = kNoSuit;
    // Sets a card for the search to leave alone: the lowest of the first suit held, or of the suit
    // led when following. If the seat is void in that suit, kNoSuit stays, which the
    // before-and-after comparison handles equally well.
    for (Suit s = 0; s < 4 && d.v.chosenSuit == kNoSuit; ++s) {
      if (d.v.mineCount[s] > 0 && (d.v.cardsInTrick == 0 || s == d.v.suitLed)) {
        d.v.chosenSuit = s;
        d.v.chosenCard = LowestBit(d.v.mine[s]);
      }
    }
    const Suit suit = d.v.chosenSuit;
    const int card = d.v.chosenCard;
    const SearchOutcome outcome = SearchBestCard(d, m);
    EXPECT_FALSE(outcome.settled) << cards;
    EXPECT_EQ(outcome.layoutsSolved, 0) << cards;
    EXPECT_EQ(d.v.chosenSuit, suit);
    EXPECT_EQ(d.v.chosenCard, card);
  }
}

TEST(SearchBestCard, NeverRunsAtTheLowestLevelNorBeforeTheLevelsFirstTrick) {
  struct Case {
    int cards;
    int level;
  };
  for (const Case c : {Case{30, 1}, Case{32, 2}, Case{12, 3}, Case{26, 3}}) {
    const PlayPosition p = PositionBefore(c.cards, c.level, SteppingClock());
    Decision d = MakeDecision(p);
    const LayoutModel m = BuildLayoutModel(d, d.v.left, d.v.right, !d.v.onDeclarerSide);
    EXPECT_FALSE(SearchBestCard(d, m).settled) << c.cards << " level " << c.level;
    EXPECT_EQ(SearchBudgetMs(p), c.level == 1 ? 0u : 200u);
  }
}

TEST(SearchBestCard, TheHighestLevelSearchesFromTheFirstTrick) {
  // Declarer's and a defender's cards to the second trick.
  for (int cards : {5, 6}) {
    PlayPosition p = PositionBefore(cards, 4, SteppingClock());
    p.thinkMs = 2000;  // solves of almost a whole deal read the clock often
    Decision d = MakeDecision(p);
    const bool declarerSide = d.v.onDeclarerSide;
    const LayoutModel m = BuildLayoutModel(d, declarerSide ? d.v.left : d.v.partner,
                                           declarerSide ? d.v.right : d.v.declarer, !declarerSide);
    const SearchOutcome outcome = SearchBestCard(d, m);
    EXPECT_TRUE(outcome.settled) << cards << ": " << outcome.layoutsSolved << " layouts";
  }
}

TEST(SearchBestCard, SampledLayoutsGoOnPastThePlannedNumberUntilTheDeadline) {
  // Early in the deal there are too many layouts to enumerate: they are drawn, and drawing
  // does not stop at the ten the time is spread over.
  PlayPosition p = PositionBefore(8, 4, SteppingClock());
  p.thinkMs = 5000;
  Decision d = MakeDecision(p);
  const LayoutModel m = BuildLayoutModel(d, d.v.left, d.v.right, !d.v.onDeclarerSide);
  ASSERT_FALSE(LayoutIterator(m, 100).enumerating());
  const SearchOutcome outcome = SearchBestCard(d, m);
  EXPECT_TRUE(outcome.settled);
  EXPECT_GT(outcome.layoutsSolved, 10);
  EXPECT_LE(outcome.layoutsSolved, 1000);
  // Under a clock already past the budget the same search solves nothing.
  PlayPosition late = PositionBefore(8, 4, ExpiredClock());
  Decision e = MakeDecision(late);
  EXPECT_EQ(SearchBestCard(e, m).layoutsSolved, 0);
}

TEST(SearchBestCard, TheSolvesEndSoonEnoughForTheDecisionToEndWithinItsBudget) {
  // Drawn layouts go on until the time is up; the last tenth of the budget (at most 100 ms) is
  // kept for the threads to finish and for the choice.
  auto now = std::make_shared<std::uint32_t>(5000);
  PlayPosition p = PositionBefore(8, 4, [now] { return (*now)++; });
  p.thinkMs = 5000;
  Decision d = MakeDecision(p);
  const LayoutModel m = BuildLayoutModel(d, d.v.left, d.v.right, !d.v.onDeclarerSide);
  ASSERT_FALSE(LayoutIterator(m, 100).enumerating());
  d.startedAt = p.clock();
  const std::uint32_t start = *d.startedAt;
  EXPECT_TRUE(SearchBestCard(d, m).settled);
  EXPECT_GE(*now - start, 4800u);
  EXPECT_LT(*now - start, 5000u);
}

TEST(SearchBestCard, ADefenderOnLeadLeadsACardItsRulesWouldLeadFromTheSuit) {
  int leads = 0;
  for (int cards = 4; cards < 44; cards += 4) {
    PlayPosition p = PositionBefore(cards, 4, SteppingClock());
    if (IsDeclarerSideToPlay(p)) continue;
    p.thinkMs = 5000;
    Decision d = PrepareDefenderDecision(p);
    const LayoutModel m = BuildLayoutModel(d, d.v.partner, d.v.declarer, true);
    ChooseDefenderCard(d);
    const Suit ruleSuit = d.v.chosenSuit;
    const int ruleCard = d.v.chosenCard;
    if (!SearchBestCard(d, m).settled) continue;
    ++leads;
    Decision asked = d;
    const bool rules = d.v.chosenSuit == ruleSuit && d.v.chosenCard == ruleCard;
    EXPECT_TRUE(rules || d.v.chosenCard == ChooseCardInSuit(asked, d.v.chosenSuit))
        << "card " << cards;
  }
  EXPECT_GT(leads, 0);
}

TEST(SearchOpeningLead, WithTheSameClockTheLeadIsRepeatableAndLegal) {
  const auto leadWith = [](PlayClock clock) {
    PlayPosition p = PositionBefore(0, 4, std::move(clock));
    p.thinkMs = 2000;
    return p;
  };
  const PlayPosition p1 = leadWith(SteppingClock());
  const PlayPosition p2 = leadWith(SteppingClock());
  const CardChoice a = ChooseCard(p1);
  const CardChoice b = ChooseCard(p2);
  ASSERT_EQ(a.status, ChoiceStatus::kChosen);
  EXPECT_EQ(a.card, b.card);
  EXPECT_TRUE(p1.remaining[p1.play.seatToPlay].holds(a.card));

  Decision d = PrepareDefenderDecision(p1);
  d.v.dummy = PartnerOf(d.v.declarer);
  ChooseDefenderCard(d);
  const SearchOutcome outcome = SearchOpeningLead(d);
  EXPECT_TRUE(outcome.settled) << outcome.layoutsSolved << " deals";
  // Below the highest level the lead is the rules' alone.
  const PlayPosition low = PositionBefore(0, 3, SteppingClock());
  Decision e = PrepareDefenderDecision(low);
  EXPECT_FALSE(SearchOpeningLead(e).settled);
}

TEST(SearchOpeningLead, DrawingDealsThatNeverFitStopsAtTheDeadlineAndKeepsTheRulesLead) {
  // An auction no deal can fit (thirteen cards of every suit shown by every other seat): the
  // drawing misses until the budget is spent, and stops there, the rules' lead standing.
  auto now = std::make_shared<std::uint32_t>(5000);
  PlayPosition p = PositionBefore(0, 4, [now] { return (*now)++; });
  p.thinkMs = 20;
  for (Seat seat = 0; seat < 4; ++seat) {
    if (seat != p.play.seatToPlay) p.shown[seat].suitMin = {13, 13, 13, 13};
  }
  Decision d = PrepareDefenderDecision(p);
  d.v.dummy = PartnerOf(d.v.declarer);
  ChooseDefenderCard(d);
  const Suit ruleSuit = d.v.chosenSuit;
  const int ruleCard = d.v.chosenCard;
  d.startedAt = p.clock();
  const std::uint32_t start = *now - 1;
  const SearchOutcome outcome = SearchOpeningLead(d);
  EXPECT_FALSE(outcome.settled);
  EXPECT_EQ(outcome.layoutsSolved, 0);
  EXPECT_EQ(d.v.chosenSuit, ruleSuit);
  EXPECT_EQ(d.v.chosenCard, ruleCard);
  EXPECT_GE(*now - start, 20u) << "gave up before the budget was spent";
  EXPECT_LE(*now - start, 24u) << "went on drawing past the deadline";
}

TEST(RateLeadSuitsBySampling, NoPossibleLayoutRatesEverySuitNothing) {
  const PlayPosition p = PositionBefore(24, 4, SteppingClock());
  const Decision d = MakeDecision(p);
  LayoutModel none;  // no record in any suit: no layout at all
  none.first = d.v.left;
  none.second = d.v.right;
  none.firstCards = 5;
  const std::array<double, 4> ratings = RateLeadSuitsBySampling(d, none);
  // An exact comparison also fails on NaN, so an average taken over zero layouts would be caught.
  for (double r : ratings) EXPECT_EQ(r, 0.0);
}

}  // namespace
}  // namespace vexor
