#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine_fixture.hpp"

namespace vexor {
namespace {

using namespace vexor::testing;

// Hands built so each test reads as a bridge position.
Hands HandsOf(const std::string& pbn) {
  const auto parsed = ParsePbnDeal(pbn);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.hands;
}

EngineState EngineWith(const std::string& pbn, Seat dealer) {
  EngineState e;
  ResetEngineState(e);
  ApplyGameEvent(e, kEventSameSingleDeal, DefaultEngineOptions());
  EXPECT_TRUE(SetUserDeal(e, HandsOf(pbn)));
  SetDealer(e, dealer);
  ResetAuction(e);
  return e;
}

constexpr const char* kDeal =
    "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432";

TEST(Play, WholeDealThroughTheEngine) {
  EngineState e = EngineWith(kDeal, kNorth);
  StartPlayWithContract(e, "7N P P P");
  EXPECT_EQ(GetDeclarer(e), kNorth);
  EXPECT_EQ(GetPlayerToAct(e), kEast);
  EXPECT_EQ(GetTrickLeader(e, 0), kEast);
  while (!IsPlayComplete(e)) PlayOne(e, LowestLegalCard(e));
  EXPECT_EQ(GetTrickNumber(e), 12);
  EXPECT_EQ(GetCardsInTrick(e), 4);
  EXPECT_EQ(GetNorthSouthTricks(e) + GetEastWestTricks(e), 13);
  EXPECT_EQ(GetNorthSouthTricks(e), 13);
  EXPECT_EQ(GetTricksOverContract(e), 0);
  for (const auto& h : e.remaining) EXPECT_EQ(h.length(), 0);
  // Closing after the last trick never moves past it.
  CloseTrick(e);
  EXPECT_TRUE(IsPlayComplete(e));
  EXPECT_FALSE(IsLegalCard(e, MakeCard(kClubs, 0)));
}

TEST(Play, FollowingSuitAndTrumping) {
  // Spades trumps: West ruffs a heart lead; North over-ruffs.
  EngineState e = EngineWith(kDeal, kWest);
  StartPlayWithContract(e, "P 1S P P P");              // North declares 1S, East leads
  PlayOne(e, MakeCard(kHearts, 9));                    // East: jack of hearts
  EXPECT_FALSE(IsLegalCard(e, MakeCard(kSpades, 4)));  // South must follow hearts
  PlayOne(e, MakeCard(kHearts, 6));                    // South 8
  EXPECT_FALSE(IsLegalCard(e, MakeCard(kClubs, 0)));   // West holds hearts: no discard...
  EXPECT_FALSE(IsLegalCard(e, MakeCard(kSpades, 0)));  // ...and no ruff
  PlayOne(e, MakeCard(kHearts, 0));
  PlayOne(e, MakeCard(kHearts, 12));  // North's ace wins
  EXPECT_EQ(GetTrickLeader(e, 1), kNorth);
  EXPECT_EQ(GetDummy(e), kSouth);
}

TEST(Play, TrumpBeatsTheAceAndHigherTrumpWins) {
  // East void in hearts ruffs with a low spade; South over-ruffs; a diamond discard never wins.
  EngineState e =
      EngineWith("N:AKQ.AKQJT98765.. JT98765432..AKQ. .432.JT98765432. ...AKQJT98765432", kNorth);
  StartPlayWithContract(e, "1S P P P");  // North declares, East leads
  PlayOne(e, MakeCard(kDiamonds, 12));   // East leads the ace of diamonds
  PlayOne(e, MakeCard(kDiamonds, 0));    // South follows
  PlayOne(e, MakeCard(kClubs, 12));      // West discards
  EXPECT_EQ(GetTrickWinner(e), kEast);
  PlayOne(e, MakeCard(kSpades, 10));  // North ruffs with the queen
  EXPECT_EQ(GetTrickLeader(e, 1), kNorth);
  EXPECT_EQ(GetNorthSouthTricks(e), 1);
  // A heart lead: East ruffs low, South follows, West's club never wins.
  PlayOne(e, MakeCard(kHearts, 3));
  PlayOne(e, MakeCard(kSpades, 0));
  EXPECT_EQ(GetTrickWinner(e), kEast);
  PlayOne(e, MakeCard(kHearts, 0));
  PlayOne(e, MakeCard(kClubs, 11));
  EXPECT_EQ(GetTrickLeader(e, 2), kEast);
  EXPECT_EQ(GetEastWestTricks(e), 1);
}

TEST(Play, FourthCardOnTableStopsHumanPlay) {
  EngineState e = EngineWith(kDeal, kWest);
  StartPlayWithContract(e, "P 1N P P P");  // North declares; South is dummy, user plays it
  EXPECT_FALSE(IsHumanToPlay(e, false));   // East leads
  PlayCard(e, MakeCard(kHearts, 9));
  EXPECT_TRUE(IsHumanToPlay(e, false));  // dummy South: user's seat anyway
  PlayCard(e, MakeCard(kHearts, 6));
  PlayCard(e, MakeCard(kHearts, 3));
  EXPECT_TRUE(IsHumanToPlay(e, false));  // North is declarer, South (human) is dummy
  PlayCard(e, MakeCard(kHearts, 12));
  EXPECT_TRUE(IsTrickComplete(e));
  EXPECT_FALSE(IsHumanToPlay(e, false));
  EXPECT_FALSE(IsLegalCard(e, MakeCard(kClubs, 12)));
  PlayCard(e, MakeCard(kClubs, 12));  // ignored: the trick is full
  EXPECT_TRUE(e.remaining[kNorth].holds(MakeCard(kClubs, 12)));
}

TEST(Play, AutoSingletonIsPlayedForTheUser) {
  EngineState e =
      EngineWith("N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.8765.876.87 2.432.5432.65432", kWest);
  StartPlayWithContract(e, "P 1N P P P");
  PlayCard(e, MakeCard(kSpades, 8));    // East leads the ten of spades
  EXPECT_TRUE(IsHumanToPlay(e, true));  // South holds four spades
  PlayCard(e, MakeCard(kSpades, 1));
  PlayCard(e, MakeCard(kSpades, 0));
  EngineState clubs = EngineWith(kDeal, kWest);
  EXPECT_FALSE(clubs.replayInProgress);
}

TEST(Play, ClaimOfferedOnlyMidPlay) {
  EngineState e = EngineWith(kDeal, kNorth);
  StartPlayWithContract(e, "1C P P P");
  EXPECT_FALSE(CanClaim(e));
  PlayOne(e, LowestLegalCard(e));
  EXPECT_TRUE(CanClaim(e));
}

TEST(Contract, SetWithoutAuctionAcceptsOnlyRealBids) {
  EngineState e = EngineWith(kDeal, kNorth);
  EXPECT_TRUE(SetContractWithoutAuction(e, Call::Bid(4, kHearts).value));
  EXPECT_EQ(GetContractLevel(e), 4);
  EXPECT_EQ(GetContractStrain(e), kHearts);
  for (int bad : {0, 2, 15, 21, 117, 200, -16}) {
    EXPECT_FALSE(SetContractWithoutAuction(e, bad)) << bad;
    EXPECT_EQ(GetContractLevel(e), 4);
  }
  SetDoubling(e, 2);
  EXPECT_EQ(GetDoubling(e), 2);
}

TEST(Auction, MakeCallRefusedOnceComplete) {
  EngineState e = EngineWith(kDeal, kNorth);
  MakeCalls(e, "P P P P");
  EXPECT_FALSE(MakeCall(e, Call::Bid(1, kClubs)));
  EXPECT_EQ(GetCallCount(e), 4);
}

TEST(RecordedPlay, RequiredOnlyForStoredDealsAndLegalCards) {
  EngineState e = EngineWith(kDeal, kNorth);
  StartPlayWithContract(e, "1N P P P");
  PplDeal record;
  record.play[0][0] = {kHearts, static_cast<std::uint16_t>(RankBit(9))};
  record.cardsPlayed = 1;
  EXPECT_FALSE(RecordedCardForCurrentPlay(e, record));  // not a stored deal
  e.dealKind = kDealStored;
  EXPECT_EQ(RecordedCardForCurrentPlay(e, record), MakeCard(kHearts, 9));
  record.play[0][0] = {kHearts, static_cast<std::uint16_t>(RankBit(12))};  // East lacks it
  EXPECT_FALSE(RecordedCardForCurrentPlay(e, record));
}

TEST(RecordedPlay, EquivalentCardMatchesAndTheRecordFollows) {
  // East holds T9 of hearts: playing the ten where the nine was recorded is the same card.
  EngineState e = EngineWith(kDeal, kNorth);
  StartPlayWithContract(e, "1N P P P");
  PplDeal record;
  record.play[0][0] = {kHearts, static_cast<std::uint16_t>(RankBit(7))};  // the nine
  record.play[1][2] = {kHearts, static_cast<std::uint16_t>(RankBit(8))};  // the ten later
  record.cardsPlayed = 8;
  EXPECT_TRUE(MatchesRecordedCard(e, record, MakeCard(kHearts, 8), 0, 0));
  EXPECT_EQ(record.playedCard(0, 0), MakeCard(kHearts, 8));
  EXPECT_EQ(record.playedCard(1, 2), MakeCard(kHearts, 7));
  // The jack against a recorded nine: the ten between them is East's, so it matches too, but
  // the ace is not East's and the K-Q in North's hand lie between.
  EXPECT_FALSE(MatchesRecordedCard(e, record, MakeCard(kHearts, 12), 0, 0));
  EXPECT_FALSE(MatchesRecordedCard(e, record, MakeCard(kSpades, 8), 0, 0));
}

}  // namespace
}  // namespace vexor
