// Scoring through the engine: the game events that clear, finish and replay the sheets and the
// duplicate board, ScoreDeal by game type, and the vulnerability the sheets give new deals.

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine_fixture.hpp"

namespace vexor {
namespace {

// The two sides by their index into the sheets' arrays. The order matches SideOf, which gives 0
// for a North-South declarer.
constexpr int kNS = 0;
constexpr int kEW = 1;

// The event goes first and the deal second, so the new deal finds the game type and the sheets as
// the event left them. The dealer and vulnerability checks after each Send rest on this order.
void Send(EngineState& e, GameEvent event, std::int64_t dealNumber) {
  ApplyGameEvent(e, event, DefaultEngineOptions());
  MakeNumberedDeal(e, dealNumber);
}

// A contract given without an auction and its result, as if the play had just ended.
void Finish(EngineState& e, const char* bid, Seat declarer, int tricks, int doubling = 0) {
  // A failed ASSERT here leaves only this helper, and the calling test runs on with whatever
  // contract the state had. The streamed bid shows which call was at fault.
  const auto call = ParseCall(bid);
  ASSERT_TRUE(call && SetContractWithoutAuction(e, call->value)) << bid;
  SetDeclarer(e, declarer);
  SetDoubling(e, doubling);
  // The callers count declarer's tricks, while the engine keeps them by side, so this is
  // North-South's share whoever declares. For 2H by East with 7 tricks it is 13 - 7 = 6, which
  // leaves East-West 7.
  const int declaring = SideOf(declarer) == 0 ? tricks : 13 - tricks;
  e.play.nsTricks = declaring;
  e.play.ewTricks = 13 - declaring;
}

// With the auction reset there is no contract left to score, which is how these tests stand for
// four passes.
void FinishPassedOut(EngineState& e) { ResetAuction(e); }

TEST(ScoringEvents, RubberPlayedDealByDealReachesTheRubberBonusAndIsBookedAtTheNextDeal) {
  EngineState e;
  ResetEngineState(e);
  Send(e, kEventNewRubber, 1);
  EXPECT_EQ(e.gameType, kGameRubber);
  EXPECT_EQ(e.vulnerability, kVulNone);
  // 4S made is 4 x 30 = 120 below the line, enough for a game in a single deal. That game is what
  // makes North-South vulnerable from here on.
  Finish(e, "4S", kNorth, 10);
  ScoreDeal(e);
  ASSERT_TRUE(e.rubber.sides[kNS].hasGame);

  // Every deal of the rubber now shows North-South vulnerable, whatever its number says.
  for (std::int64_t n = 2; n <= 17; ++n) {
    // Nothing is scored between these deals, so the sheet stays the same while the number runs
    // through 16 values, a full round of the duplicate vulnerability cycle. A vulnerability taken
    // from the number would show up here.
    Send(e, kEventNextRubberDeal, n);
    EXPECT_EQ(GetVulnerability(e), kVulNS) << n;
  }
  Finish(e, "2H", kEast, 7);  // East-West one down, not vulnerable
  ScoreDeal(e);
  Send(e, kEventNextRubberDeal, 18);
  Finish(e, "3N", kSouth, 9);
  ScoreDeal(e);
  ASSERT_TRUE(e.rubber.rubberComplete);
  // The bonus is the second entry because the 50 for East's undertrick was written first. 700 is
  // the bonus for winning the rubber by two games to none.
  EXPECT_EQ(e.rubber.sides[kNS].above[1], (AboveLineEntry{700, kAboveGameBonus, 0, 0}));
  // 4S made, one undertrick, 3NT made and the rubber bonus: 970 in all.
  EXPECT_EQ(e.rubber.sides[kNS].rubberTotal, 120 + 50 + 100 + 700);

  // A finished rubber stays on the sheet until this event, which adds its 970 to the cumulative
  // total, counts the rubber and starts an empty one with nobody vulnerable.
  Send(e, kEventNextRubberDeal, 19);
  EXPECT_EQ(e.rubber.rubbersCompleted, 1);
  EXPECT_FALSE(e.rubber.rubberComplete);
  EXPECT_EQ(e.rubber.sides[kNS].cumulativeTotal, 970);
  EXPECT_EQ(e.vulnerability, kVulNone);

  // Unlike the next deal of a rubber, a new rubber also drops the cumulative total and the count
  // of rubbers.
  Send(e, kEventNewRubber, 20);
  EXPECT_EQ(e.rubber, RubberSheet{});
}

TEST(ScoringEvents, TwoGamesToOneInARubberEarnFiveHundred) {
  EngineState e;
  ResetEngineState(e);
  Send(e, kEventNewRubber, 5);
  Finish(e, "5D", kWest, 11);
  ScoreDeal(e);
  Send(e, kEventNextRubberDeal, 6);
  EXPECT_EQ(e.vulnerability, kVulEW);
  Finish(e, "4H", kSouth, 10);
  ScoreDeal(e);
  Send(e, kEventNextRubberDeal, 7);
  EXPECT_EQ(e.vulnerability, kVulBoth);
  // A random deal has to take its vulnerability from the sheet as well, not only a numbered one.
  MakeRandomDeal(e, kDealRandom);
  EXPECT_EQ(e.vulnerability, kVulBoth);
  Finish(e, "3N", kNorth, 9);
  ScoreDeal(e);
  EXPECT_TRUE(e.rubber.rubberComplete);
  // All three contracts were made exactly, so no undertricks or overtricks come before the bonus
  // and it is the first entry.
  EXPECT_EQ(e.rubber.sides[kNS].above[0], (AboveLineEntry{500, kAboveGameBonus, 0, 0}));
  // The index stays on the last game once the rubber is won and does not step past the games the
  // sheet has room for.
  EXPECT_EQ(e.rubber.gameIndex, kRubberGames - 1);
}

TEST(ScoringEvents, ChicagoDealsFollowTheFourDealCycleAndPassedOutDealsDoNotCount) {
  EngineState e;
  ResetEngineState(e);
  e.chicago.dealsScored = 3;  // left over from an earlier game
  Send(e, kEventNewChicago, 9);
  EXPECT_EQ(e.gameType, kGameChicago);
  EXPECT_EQ(e.chicago, ChicagoSheet{});
  EXPECT_EQ(GetChicagoPosition(e), 1);
  EXPECT_EQ(e.dealer, kNorth);
  EXPECT_EQ(e.vulnerability, kVulNone);
  // 2S made puts 60 below the line for North-South. It has to last until the other side makes a
  // game, which is checked further down.
  Finish(e, "2S", kNorth, 8);
  ScoreDeal(e);

  Send(e, kEventNextChicagoDeal, 10);
  EXPECT_EQ(GetChicagoPosition(e), 2);
  EXPECT_EQ(e.dealer, kEast);
  EXPECT_EQ(e.vulnerability, kVulNS);
  FinishPassedOut(e);
  ScoreDeal(e);
  EXPECT_EQ(e.chicago.dealsScored, 1);

  // The passed-out deal used up nothing: the next one is still the second of the four.
  Send(e, kEventNextChicagoDeal, 11);
  EXPECT_EQ(GetChicagoPosition(e), 2);
  EXPECT_EQ(e.dealer, kEast);
  EXPECT_EQ(e.vulnerability, kVulNS);
  // East-West are not vulnerable on the second deal, so this gives North-South 50 above the line,
  // their first entry there.
  Finish(e, "1N", kEast, 6);  // one down
  ScoreDeal(e);
  Send(e, kEventNextChicagoDeal, 12);
  EXPECT_EQ(e.dealer, kSouth);
  EXPECT_EQ(e.vulnerability, kVulEW);
  // East-West are vulnerable on the third deal, so their game earns 500.
  Finish(e, "3N", kWest, 9);
  ScoreDeal(e);
  EXPECT_EQ(e.chicago.sides[kEW].above[0], (AboveLineEntry{500, kAboveGameBonus, 0, 0}));
  Send(e, kEventNextChicagoDeal, 13);
  EXPECT_EQ(e.dealer, kWest);
  EXPECT_EQ(e.vulnerability, kVulBoth);
  EXPECT_EQ(GetPointsBelowLine(e, kNS), 0);  // East-West's game wiped the 60
  // 1NT made is worth 40. Had the earlier 60 still counted, the two would make 100 and a game; as
  // it is, this is a part-score on the fourth deal, with its bonus of 100 behind the 50 for East's
  // undertrick.
  Finish(e, "1N", kNorth, 7);
  ScoreDeal(e);
  EXPECT_TRUE(IsChicagoComplete(e.chicago));
  EXPECT_EQ(e.chicago.sides[kNS].above[1], (AboveLineEntry{100, kAboveGameBonus, 0, 0}));

  // A further deal begins the next four.
  Send(e, kEventNextChicagoDeal, 14);
  EXPECT_EQ(e.chicago.dealsScored, 0);
  EXPECT_EQ(e.dealer, kNorth);
  EXPECT_EQ(e.vulnerability, kVulNone);
}

TEST(ScoringEvents, DuplicateBoardIsComparedWhenTheOtherTableReplays) {
  EngineState e;
  ResetEngineState(e);
  Send(e, kEventNewDuplicate, 1);  // deal 1: nobody vulnerable
  // Not vulnerable, 3NT made scores 100 for the tricks and 300 for the game, 400 in all.
  Finish(e, "3N", kSouth, 9);
  ScoreDeal(e);
  EXPECT_EQ(GetTableResult(e.duplicate, kTableOne).northSouthScore, 400);
  EXPECT_TRUE(IsTableUnplayed(e.duplicate, kTableTwo));

  Send(e, kEventOtherTableReplay, 1);
  ASSERT_TRUE(IsReplayInProgress(e));
  EXPECT_EQ(GetDuplicateTable(e), kTableTwo);
  // One down costs 50, so the tables differ by 400 + 50 = 450 points, which the IMP scale turns
  // into 10.
  Finish(e, "3N", kSouth, 8);
  ScoreDeal(e);
  EXPECT_EQ(e.duplicate.boardsCompleted, 1);
  EXPECT_EQ(e.duplicate.winner, 0);
  EXPECT_EQ(e.duplicate.imps, 10);
  EXPECT_EQ(e.duplicate.tables[0].impTotal, 10);

  // The same board again: its comparison is taken back.
  Send(e, kEventSameBoard, 1);
  EXPECT_FALSE(IsReplayInProgress(e));
  EXPECT_EQ(e.duplicate.boardsCompleted, 0);
  EXPECT_EQ(e.duplicate.tables[0].impTotal, 0);
  EXPECT_TRUE(IsTableUnplayed(e.duplicate, kTableOne));

  Finish(e, "4S", kNorth, 10);
  ScoreDeal(e);
  Send(e, kEventOtherTableReplay, 1);
  Finish(e, "4S", kNorth, 9);
  ScoreDeal(e);
  // The next board empties both tables' results and the winner but keeps the IMPs and the count of
  // boards; only a new duplicate game, further down, clears those too.
  Send(e, kEventNextBoard, 2);
  EXPECT_EQ(e.duplicate.boardsCompleted, 1);
  EXPECT_EQ(e.duplicate.tables[0].impTotal, 10);  // 420 against -50
  EXPECT_TRUE(IsTableUnplayed(e.duplicate, kTableOne));
  EXPECT_TRUE(IsTableUnplayed(e.duplicate, kTableTwo));
  EXPECT_EQ(e.duplicate.winner, -1);

  Send(e, kEventNewDuplicate, 3);
  EXPECT_EQ(e.duplicate.boardsCompleted, 0);
  EXPECT_EQ(e.duplicate.tables[0].impTotal, 0);
}

TEST(ScoringEvents, ScoreDealShowsTheWholeDealAndSingleDealsTouchNoSheet) {
  EngineState e = testing::FreshEngine(4);
  testing::StartPlayWithContract(e, "P 1C P P P");
  testing::PlayOne(e, testing::LowestLegalCard(e));
  // One card has been played, so the remaining cards differ from the dealt ones. Without that, the
  // check after ScoreDeal would pass even if it restored nothing.
  ASSERT_NE(e.remaining, e.dealt);
  const EngineState before = e;
  ScoreDeal(e);
  EXPECT_EQ(e.remaining, e.dealt);
  EXPECT_EQ(e.rubber, before.rubber);
  EXPECT_EQ(e.chicago, before.chicago);
  EXPECT_EQ(e.duplicate, before.duplicate);
}

TEST(ScoringEvents, RedoubledMarkAloneScoresAsRedoubledThroughTheEngine) {
  // 2H needs eight tricks, so 7 is one down and 9 is one over: both the undertrick and the
  // overtrick scoring meet the lone mark.
  for (int tricks : {7, 9}) {
    EngineState markOnly, both;
    for (EngineState* e : {&markOnly, &both}) {
      ResetEngineState(*e);
      Send(*e, kEventNewDuplicate, 1);
      Finish(*e, "2H", kSouth, tricks, 2);
    }
    // This has to come after Finish, which sets the doubling anew. Only the redoubled mark is
    // left, and doubling() must still answer 2.
    markOnly.auction.contract.doubled = false;  // as an imported record may carry it
    ScoreDeal(markOnly);
    ScoreDeal(both);
    EXPECT_EQ(markOnly.duplicate, both.duplicate) << tricks;
    EXPECT_EQ(GetDealResult(markOnly).contract.doubling(), 2);
    EXPECT_EQ(GetDealScore(markOnly), GetDealScore(both));
    EXPECT_EQ(NorthSouthScore(GetDealScore(both), kSouth),
              markOnly.duplicate.tables[0].northSouthScore);
  }
}

TEST(ScoringEvents, StoredDealsAndMatchesStartFromClearedScoresWithTheRecordsPartScores) {
  EngineState e;
  ResetEngineState(e);
  // Both kinds of sheet are given a score first, so that the checks for cleared scores have
  // something to find.
  Send(e, kEventNewRubber, 1);
  Finish(e, "4S", kNorth, 10);
  ScoreDeal(e);
  Send(e, kEventNewDuplicate, 2);
  Finish(e, "4S", kNorth, 10);
  ScoreDeal(e);

  PplDeal record;
  // The record takes the cards of the deal on the table, so its hands make up a full and
  // consistent pack. The casts only fit the counts and masks to the record's narrower fields.
  for (Seat s = 0; s < 4; ++s) {
    for (Suit suit = 0; suit < 4; ++suit) {
      record.hands[s].mask[suit] = static_cast<std::uint16_t>(e.dealt[s].mask[suit]);
      record.hands[s].count[suit] = static_cast<std::uint8_t>(e.dealt[s].count[suit]);
    }
  }
  record.partScores = {60, 40};
  ASSERT_EQ(LoadDealRecord(e, kEventStoredContract, DefaultEngineOptions(), record).result,
            LoadResult::kAuctionNeeded);
  EXPECT_EQ(GetPointsBelowLine(e, kNS), 60);
  EXPECT_EQ(GetPointsBelowLine(e, kEW), 40);
  // The record's 60 and 40 are part-scores of a fresh rubber; the game from the 4S above must not
  // live on beside them.
  EXPECT_FALSE(e.rubber.sides[kNS].hasGame);
  EXPECT_TRUE(IsTableUnplayed(e.duplicate, kTableOne));

  // A match start goes further than a stored deal: even the part-scores just loaded are gone.
  StartMatchDeal(e, kEventMatchTableStart, DefaultEngineOptions());
  EXPECT_EQ(e.rubber, RubberSheet{});
  EXPECT_EQ(e.duplicate.boardsCompleted, 0);
  EXPECT_TRUE(IsTableUnplayed(e.duplicate, kTableOne));
  EXPECT_TRUE(IsTableUnplayed(e.duplicate, kTableTwo));
}

TEST(ScoringEvents, TakeBackRestoresTheSheetBeforeTheLastDeal) {
  EngineState e;
  ResetEngineState(e);
  Send(e, kEventNewRubber, 1);
  Finish(e, "2H", kNorth, 8);
  ScoreDeal(e);
  // The copy is taken before the next deal's event, so the take-back must undo whatever both that
  // event and the scoring did to the sheet.
  const RubberSheet afterFirst = e.rubber;
  Send(e, kEventNextRubberDeal, 2);
  Finish(e, "2S", kEast, 8);
  ScoreDeal(e);
  // If the second deal had left the sheet alone, the comparison after the take-back would prove
  // nothing.
  ASSERT_NE(e.rubber, afterFirst);
  RestoreSheetsBeforeLastDeal(e);
  EXPECT_EQ(e.rubber, afterFirst);
}

}  // namespace
}  // namespace vexor
