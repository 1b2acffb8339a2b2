// Player statistics through the engine: every scored deal reaches the collected player's
// record with the estimate of its dealt cards, but not the duplicate replay at the other
// table, the bridge challenges or a deal with two human seats.

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/par_contract.hpp"

namespace vexor {
namespace {

// The deal number is fixed, so a replay started through here gets the same cards as the first
// table. As the event comes first, the deal is made under the new game type.
void Start(EngineState& e, GameEvent event, EngineOptions block = DefaultEngineOptions()) {
  ApplyGameEvent(e, event, block);
  MakeNumberedDeal(e, 5);
}

// Turns declarer's tricks into the two sides' tricks. For 4S by East with 10, North-South get 13 -
// 10 = 3 and East-West 10.
void Finish(EngineState& e, const char* bid, Seat declarer, int declarerTricks) {
  const auto call = ParseCall(bid);
  ASSERT_TRUE(call && SetContractWithoutAuction(e, call->value)) << bid;
  SetDeclarer(e, declarer);
  const int ns = SideOf(declarer) == 0 ? declarerTricks : 13 - declarerTricks;
  e.play.nsTricks = ns;
  e.play.ewTricks = 13 - ns;
}

// The player is added after StartEngine, because starting the engine empties the list. The value
// AddPlayerStats yields then marks whose record the scored deals go to.
EngineState WithPlayer() {
  EngineState e;
  ResetEngineState(e);
  StartEngine(e, 1);
  e.stats.player = *AddPlayerStats(e.stats, "Ann");
  e.stats.on = true;
  return e;
}

// WithPlayer puts one player into an empty list, so Ann is record 0. The reference points into the
// state passed in and is good only as long as that state lives.
const PlayerStats& Ann(const EngineState& e) { return e.stats.records[0]; }

TEST(StatsEvents, StartingTheEngineEmptiesTheList) {
  EngineState e = WithPlayer();
  StartEngine(e, 2);
  EXPECT_EQ(e.stats, PlayerStatsBook{});
}

TEST(StatsEvents, EveryGameTypeRecordsTheScoredDeal) {
  for (GameEvent event : {kEventSameSingleDeal, kEventNewRubber, kEventNewDuplicate}) {
    EngineState e = WithPlayer();
    Start(e, event);
    Finish(e, "3N", kSouth, 9);
    ScoreDeal(e);
    EXPECT_EQ(Ann(e).declared[kGameClass], 1) << event;
    EXPECT_EQ(Ann(e).made[kGameClass], 1) << event;
    EXPECT_EQ(Ann(e).recentCount, 1) << event;
    // The expected category is worked out from the same dealt cards, so the test does not depend
    // on what the estimate for this deal happens to be.
    const auto category = CompareWithPar(3, kNotrump, 0, EstimateParContract(e.dealt));
    EXPECT_EQ(Ann(e).byPar[static_cast<std::size_t>(category)], 1) << event;
  }
}

TEST(StatsEvents, TheDuplicateReplayAtTheOtherTableIsNoOnesRecord) {
  EngineState e = WithPlayer();
  Start(e, kEventNewDuplicate);
  Finish(e, "4S", kEast, 10);
  ScoreDeal(e);
  ASSERT_EQ(Ann(e).defended[kGameClass], 1);
  Start(e, kEventOtherTableReplay);
  ASSERT_TRUE(IsReplayInProgress(e));
  // The contract fails this time, so a replay counted by mistake would show up as a defeat as well
  // as a second defended game.
  Finish(e, "4S", kEast, 9);
  ScoreDeal(e);
  EXPECT_EQ(Ann(e).defended[kGameClass], 1);
  EXPECT_EQ(Ann(e).defeated[kGameClass], 0);
  EXPECT_EQ(Ann(e).recentCount, 1);
}

TEST(StatsEvents, ChallengesTwoHumansAndPassedOutDealsChangeNothing) {
  struct Case {
    const char* what;
    void (*setUp)(EngineState&);
  };
  // Each case names one reason for a deal not to count and changes the state to bring it about.
  // The functions run after Finish, since the last one has to remove the contract that Finish set.
  const Case cases[] = {
      {"a bridge challenge", [](EngineState& e) { SetPlayMode(e, kModeChallenge); }},
      {"two human seats",
       [](EngineState& e) {
         EngineOptions block = DefaultEngineOptions();
         block.playerType[kNorth] = 1;
         ApplyOptions(e, block);
       }},
      {"passed out", [](EngineState& e) { ResetAuction(e); }},
  };
  for (const Case& c : cases) {
    EngineState e = WithPlayer();
    Start(e, kEventSameSingleDeal);
    Finish(e, "2H", kSouth, 8);
    c.setUp(e);
    // The copy is taken after the case's own change, so a difference can only come from ScoreDeal.
    const PlayerStatsBook before = e.stats;
    ScoreDeal(e);
    EXPECT_EQ(e.stats, before) << c.what;
  }
}

}  // namespace
}  // namespace vexor
