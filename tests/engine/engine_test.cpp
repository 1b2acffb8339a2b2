/*
 * Tests the engine's deal setup: how game events pick the deal number and clear old state, how
 * options are clamped, how hands are rotated, filtered or entered, and how stored deal records are
 * loaded. Tests build their own EngineState, often through FreshEngine, which resets it, deals a
 * numbered deal and clears the auction. The record tests start from a valid PplDeal made by
 * RecordOf, change some fields and pass it to LoadDealRecord. Refusals are checked against a
 * target already holding a different deal, so a partly applied record would show.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine_fixture.hpp"

namespace vexor {
namespace {

using testing::FreshEngine;

// The event decides which number the next MakeRandomDeal uses: the same-deal event repeats it, the
// next-deal event moves on from number + 1. The sum is made in 64 bits so that it cannot overflow
// a narrower deal number.
TEST(GameEvents, SameDealAgainRedealsTheSameHandsNextDealSteps) {
  EngineState e;
  ResetEngineState(e);
  StartEngine(e, 777);
  const auto options = DefaultEngineOptions();
  ApplyGameEvent(e, kEventFirstSingleDeal, options);
  MakeRandomDeal(e, kDealRandom);
  const Hands first = e.dealt;
  const auto number = e.dealNumber;
  ApplyGameEvent(e, kEventSameSingleDeal, options);
  MakeRandomDeal(e, kDealRandom);
  EXPECT_EQ(e.dealt, first);
  EXPECT_EQ(e.dealNumber, number);
  ApplyGameEvent(e, kEventNextSingleDeal, options);
  MakeRandomDeal(e, kDealRandom);
  EXPECT_EQ(e.dealNumber, NextDealNumber(static_cast<std::int64_t>(number) + 1));
  EXPECT_EQ(e.dealer, DealerForDealNumber(e.dealNumber, 0));
}

TEST(GameEvents, ReplayFlagLivesOnlyForTheOtherTableReplay) {
  EngineState e = FreshEngine();
  const auto options = DefaultEngineOptions();
  ApplyGameEvent(e, kEventNewDuplicate, options);
  const auto number = e.dealNumber;
  ApplyGameEvent(e, kEventOtherTableReplay, options);
  EXPECT_TRUE(IsReplayInProgress(e));
  EXPECT_EQ(e.dealNumber, number);
  for (GameEvent kind :
       {kEventNextBoard, kEventNewDuplicate, kEventSameBoard, kEventFirstSingleDeal,
        kEventNextSingleDeal, kEventNewRubber, kEventNewChicago}) {
    // The flag is raised again before each kind; otherwise the first kind would clear it and the
    // remaining ones would pass without being tested.
    ApplyGameEvent(e, kEventOtherTableReplay, options);
    ApplyGameEvent(e, kind, options);
    EXPECT_FALSE(IsReplayInProgress(e)) << kind;
  }
  // Unknown kinds change nothing.
  ApplyGameEvent(e, kEventOtherTableReplay, options);
  ApplyGameEvent(e, kEventStoredContract, options);
  ApplyGameEvent(e, static_cast<GameEvent>(99), options);
  EXPECT_TRUE(IsReplayInProgress(e));
}

// The four calls end the auction first, so there is something to clear, and the event alone must
// clear it: ResetAuction is not called here.
TEST(GameEvents, EventResetsContractAndPlay) {
  EngineState e = FreshEngine();
  testing::MakeCalls(e, "1H P P P");
  ApplyGameEvent(e, kEventNextSingleDeal, DefaultEngineOptions());
  EXPECT_EQ(GetCallCount(e), 0);
  EXPECT_EQ(GetContractLevel(e), 0);
  EXPECT_EQ(GetDummy(e), kNoSeat);
  EXPECT_EQ(GetTrickNumber(e), 0);
}

// Out-of-range values move to the nearest limit: dealer option 9 becomes 4, aggressiveness -9 and
// 9 become -2 and 2. Player types are tested as zero or not, so both 5 and -1 make a human seat.
TEST(Options, ClampedWhenApplied) {
  EngineOptions o = DefaultEngineOptions();
  o.dealerOption = 9;
  o.bestHandOption = -4;
  o.playerType = {5, 0, -1, 0};
  o.playingLevel = 40;
  o.conventions[0].ntLimit = 99;
  o.aggressiveness = {-9, 9};
  EngineState e;
  ApplyOptions(e, o);
  EXPECT_EQ(e.dealerOption, 4);
  EXPECT_EQ(e.bestHandOption, 0);
  EXPECT_EQ(e.playingLevel, kMaxPlayingLevel);
  EXPECT_EQ(e.options.conventions[0].ntLimit, 16);
  EXPECT_EQ(e.options.aggressiveness[0], -2);
  EXPECT_EQ(e.options.aggressiveness[1], 2);
  EXPECT_TRUE(IsHumanSeat(e, kNorth));
  EXPECT_TRUE(IsHumanSeat(e, kSouth));
  EXPECT_EQ(GetHumanCount(e), 2);
  EXPECT_EQ(GetFirstHumanSeat(e), kNorth);
}

TEST(Options, FirstHumanSeat) {
  EngineState e;
  EngineOptions o = DefaultEngineOptions();
  o.playerType = {0, 0, 0, 0};
  ApplyOptions(e, o);
  // With no human at the table the result is 4, one past West, so it must not be used as a seat
  // index unchecked.
  EXPECT_EQ(GetFirstHumanSeat(e), 4);
  o.playerType = {0, 0, 0, 1};
  ApplyOptions(e, o);
  EXPECT_EQ(GetFirstHumanSeat(e), kWest);
}

// A match deal overrides the dealer and best-hand options. A human North stays and South is not
// human; without a human North, South becomes the one human. The second call reuses the state, so
// the count of 1 also shows that North is not carried over.
TEST(Players, MatchDealKeepsNorthOrAddsSouth) {
  EngineState e;
  EngineOptions o = DefaultEngineOptions();
  o.playerType = {1, 1, 0, 1};
  o.bestHandOption = 3;
  o.dealerOption = 2;
  StartMatchDeal(e, kEventMatchTableStart, o);
  EXPECT_EQ(e.dealerOption, kDealerRotates);
  EXPECT_TRUE(IsHumanSeat(e, kNorth));
  EXPECT_FALSE(IsHumanSeat(e, kSouth));
  EXPECT_FALSE(IsHumanSeat(e, kEast));
  EXPECT_EQ(e.bestHandOption, 0);
  o.playerType = {0, 1, 0, 0};
  StartMatchDeal(e, kEventMatchNextDeal, o);
  EXPECT_TRUE(IsHumanSeat(e, kSouth));
  EXPECT_EQ(GetHumanCount(e), 1);
}

// A shift of n gives each seat the hand held n seats further on, modulo 4. The shift of 6 acts as
// 2 and so undoes the 2 before it. Negative shifts need care because % in C++ keeps the sign.
TEST(RotateHands, AnyShiftIncludingNegative) {
  EngineState e = FreshEngine(3);
  const Hands dealt = e.dealt;
  RotateHands(e, 1);
  EXPECT_EQ(e.dealt[kNorth], dealt[kEast]);
  EXPECT_EQ(e.remaining, e.dealt);
  RotateHands(e, -1);
  EXPECT_EQ(e.dealt, dealt);
  RotateHands(e, 2);
  EXPECT_EQ(e.dealt[kNorth], dealt[kSouth]);
  EXPECT_EQ(e.dealt[kEast], dealt[kWest]);
  RotateHands(e, 6);
  EXPECT_EQ(e.dealt, dealt);
}

TEST(RandomDeal, SlamFilterAndBestHandOnlyInOrdinaryPlay) {
  EngineState e = FreshEngine();
  MakeRandomDeal(e, kDealSlam);
  EXPECT_GE(HandStrength(e.dealt[kNorth]) + HandStrength(e.dealt[kSouth]), 33);
  EXPECT_EQ(e.remaining, e.dealt);
  SetPlayMode(e, kModeChallenge);
  const auto n = e.dealNumber;
  MakeRandomDeal(e, kDealSlam);
  EXPECT_EQ(e.dealNumber, n);  // no filter outside ordinary play
}

TEST(UserDeal, RefusesIncompleteOrRepeatedCards) {
  EngineState e = FreshEngine(9);
  Hands hands = e.dealt;
  EXPECT_TRUE(SetUserDeal(e, hands));
  EXPECT_EQ(e.dealKind, kDealUserEntered);
  // Taking the two of clubs away leaves 51 cards. This relies on deal 9 giving North that card, so
  // check it before changing the deal number.
  hands[kNorth].remove(MakeCard(kClubs, 0));
  EXPECT_FALSE(SetUserDeal(e, hands));
}

// Builds a valid record from complete hands, with East as dealer. Calls, contract and part scores
// keep their PplDeal defaults, and the tests below fill in what they need.
PplDeal RecordOf(const Hands& hands) {
  PplDeal r;
  for (Seat s = 0; s < 4; ++s) {
    for (Suit suit = 0; suit < 4; ++suit) {
      r.hands[s].mask[suit] = static_cast<std::uint16_t>(hands[s].mask[suit]);
      r.hands[s].count[suit] = static_cast<std::uint8_t>(hands[s].count[suit]);
    }
  }
  r.dealer = kEast;
  r.vulnerability = kVulBoth;
  return r;
}

TEST(LoadDealRecord, ContractWithoutAuction) {
  EngineState e = FreshEngine(11);
  PplDeal r = RecordOf(e.dealt);
  r.level = 4;
  r.strain = kSpades;
  r.declarer = kWest;
  r.doubled = 1;
  EngineState loaded;
  EXPECT_EQ(LoadDealRecord(loaded, kEventStoredContract, DefaultEngineOptions(), r).result,
            LoadResult::kContractLoaded);
  EXPECT_EQ(loaded.dealt, e.dealt);
  EXPECT_EQ(GetDealer(loaded), kEast);
  EXPECT_EQ(GetContractLevel(loaded), 4);
  EXPECT_EQ(GetDeclarer(loaded), kWest);
  EXPECT_EQ(GetDoubling(loaded), 1);
  // A contract loads directly only while the record has no calls. With one call, 16 (level 1 times
  // 16 plus strain 0), the result changes and the contract level goes back to 0.
  r.callCount = 1;
  r.calls[0] = 16;
  EXPECT_EQ(LoadDealRecord(loaded, kEventStoredContract, DefaultEngineOptions(), r).result,
            LoadResult::kAuctionNeeded);
  EXPECT_EQ(GetContractLevel(loaded), 0);
}

TEST(LoadDealRecord, AuctionKindRunsTheUpdateAndMakesSouthTheOnlyHuman) {
  EngineState e = FreshEngine(12);
  PplDeal r = RecordOf(e.dealt);
  // A bid is level times 16 plus strain, so 0x24 is 2 * 16 + 4. RecordOf made East the dealer, so
  // after three calls North is to act. North's own partner doubled, so North can neither double
  // nor redouble, and the lowest bid above 2NT is three clubs.
  const std::array<std::uint8_t, 3> calls = {0x24 /* 2NT */, 1, 0};  // East 2NT, South X, West P
  std::copy(calls.begin(), calls.end(), r.calls.begin());
  r.callCount = 3;
  EngineOptions o = DefaultEngineOptions();
  o.playerType = {1, 1, 0, 1};
  EngineState loaded;
  EXPECT_EQ(LoadDealRecord(loaded, kEventStoredAuction, o, r).result, LoadResult::kAuctionLoaded);
  EXPECT_EQ(GetHumanCount(loaded), 1);
  EXPECT_TRUE(IsHumanSeat(loaded, kSouth));
  EXPECT_EQ(loaded.dealKind, kDealStored);
  EXPECT_EQ(GetCallCount(loaded), 3);
  EXPECT_EQ(GetPlayerToAct(loaded), kNorth);
  EXPECT_FALSE(IsRedoubleLegal(loaded));
  EXPECT_FALSE(IsDoubleLegal(loaded));
  EXPECT_EQ(GetLowestLegalBid(loaded), Call::Bid(3, kClubs).value);
}

TEST(LoadDealRecord, RefusesDamagedRecordsAndChangesNothing) {
  EngineState e = FreshEngine(13);
  const PplDeal good = RecordOf(e.dealt);
  // Every copy gets one kind of damage, so a refusal points to a single check.
  std::vector<PplDeal> bad(7, good);
  bad[0].hands[0].mask[0] |= 0x8000;                  // bit above the ace
  bad[1].hands[1].mask[0] = bad[1].hands[0].mask[0];  // a card twice
  bad[2].dealer = 4;                                  // no such seat
  bad[3].vulnerability = 9;
  bad[4].callCount = 40;                      // more calls than stored
  bad[5].callCount = 1, bad[5].calls[0] = 7;  // not a call
  bad[6].level = 8;                           // no such contract
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EngineState target = FreshEngine(20);
    const Hands before = target.dealt;
    const auto outcome =
        LoadDealRecord(target, kEventStoredAuction, DefaultEngineOptions(), bad[i]);
    EXPECT_EQ(outcome.result, LoadResult::kRefused) << i;
    EXPECT_EQ(outcome.error, kErrorBadRecord);
    EXPECT_EQ(target.dealt, before) << i;
  }
}

// One row of the table below. The hands are always valid, so the refusal must come from the calls,
// the contract or the part scores. The calls start with the dealer.
struct ImpossibleRecord {
  const char* what;
  Seat dealer;
  std::vector<std::uint8_t> calls;
  int level = 0;  // 0: no contract named
  Strain strain = kClubs;
  Seat declarer = kSouth;
  std::array<std::uint8_t, 2> partScores{};
};

constexpr std::uint8_t kP = 0, kX = 1, kXX = 2;
// The narrowing is lossless: the highest bid, 7NT, is 7 * 16 + 4 = 116.
constexpr std::uint8_t Bid(int level, Strain strain) {
  return static_cast<std::uint8_t>(Call::Bid(level, strain).value);
}

// Calls are judged in turn from the dealer: in the double of partner, North bids, East passes and
// South doubles. A named contract must also fit the calls, even unfinished ones: after three
// spades the contract cannot be two hearts.
const ImpossibleRecord kImpossible[] = {
    {"a bid below the last", kNorth, {Bid(1, kSpades), Bid(1, kClubs)}},
    {"a double as the first call", kNorth, {kX}},
    {"a redouble of no double", kNorth, {Bid(1, kSpades), kXX}},
    {"a double of partner", kNorth, {Bid(1, kSpades), kP, kX}},
    {"the same bid again", kNorth, {Bid(7, kNotrump), kP, Bid(7, kNotrump)}},
    {"a call after the end", kNorth, {kP, kP, kP, kP, Bid(1, kSpades)}},
    {"a contract the calls contradict", kNorth, {Bid(1, kSpades), kP, kP, kP}, 7, kNotrump, kWest},
    {"a contract below the last bid", kNorth, {Bid(3, kSpades)}, 2, kHearts, kNorth},
    {"a part score of 250", kNorth, {}, 0, kClubs, kSouth, {250, 0}},
    {"a part score of 255", kNorth, {}, 0, kClubs, kSouth, {0, 255}},
};

class LoadImpossibleRecord : public ::testing::TestWithParam<ImpossibleRecord> {};

TEST_P(LoadImpossibleRecord, IsRefusedAndChangesNothing) {
  const ImpossibleRecord& c = GetParam();
  PplDeal r = RecordOf(FreshEngine(14).dealt);
  r.dealer = static_cast<std::uint8_t>(c.dealer);
  std::copy(c.calls.begin(), c.calls.end(), r.calls.begin());
  r.callCount = static_cast<std::uint8_t>(c.calls.size());
  // Level 0 leaves the record's contract fields at their defaults, so those rows test the calls or
  // part scores alone.
  if (c.level > 0) {
    r.level = static_cast<std::uint8_t>(c.level);
    r.strain = static_cast<std::uint8_t>(c.strain);
    r.declarer = static_cast<std::uint8_t>(c.declarer);
  }
  r.partScores = c.partScores;
  EngineState target = FreshEngine(20);
  const Hands before = target.dealt;
  EXPECT_EQ(LoadDealRecord(target, kEventStoredAuction, DefaultEngineOptions(), r).result,
            LoadResult::kRefused)
      << c.what;
  EXPECT_EQ(target.dealt, before) << c.what;
}

// Makes one test per row, so a new row in kImpossible is run without further changes.
INSTANTIATE_TEST_SUITE_P(Records, LoadImpossibleRecord, ::testing::ValuesIn(kImpossible));

// The counterpart to the refusals, showing that the checks do not reject a sound record. North
// bids one spade, East doubles, South redoubles and three passes end the auction, which matches
// one spade by North with both doubling flags set. Part scores of 60 and 90 are accepted where 250
// was not.
TEST(LoadDealRecord, AFinishedAuctionWithItsOwnContractLoads) {
  PplDeal r = RecordOf(FreshEngine(15).dealt);
  r.dealer = kNorth;
  const std::array<std::uint8_t, 6> calls = {Bid(1, kSpades), kX, kXX, kP, kP, kP};
  std::copy(calls.begin(), calls.end(), r.calls.begin());
  r.callCount = 6;
  r.level = 1;
  r.strain = kSpades;
  r.declarer = kNorth;
  r.doubled = 1;
  r.redoubled = 1;
  r.partScores = {60, 90};
  EngineState loaded;
  EXPECT_EQ(LoadDealRecord(loaded, kEventStoredAuction, DefaultEngineOptions(), r).result,
            LoadResult::kAuctionLoaded);
}

}  // namespace
}  // namespace vexor
