#include "engine/computer_bid.hpp"

#include "bidding/driver.hpp"
#include "bidding/interpretation.hpp"

namespace vexor {

// The driver reads the mode and game type as plain numbers; they must be the engine's.
static_assert(kBiddingOrdinaryPlay == kModeOrdinary);
static_assert(kBiddingTournamentPlay == kModeTournament);
static_assert(kBiddingRubberGame == kGameRubber);
static_assert(kBiddingChicagoGame == kGameChicago);

namespace {

int PointsBelowLine(const EngineState& e, int side) {
  const auto s = static_cast<std::size_t>(side & 1);
  if (e.gameType == kGameRubber) return e.rubber.sides[s].belowLine;
  if (e.gameType == kGameChicago) return e.chicago.sides[s].partScore;
  return 0;
}

}  // namespace

BiddingInput MakeBiddingInput(const EngineState& e) {
  BiddingInput input;
  input.hand = e.dealt[e.auction.seatToAct & 3];
  input.auction = e.auction;
  input.vulnerability = e.vulnerability;
  input.settings = e.bidding;
  input.playMode = e.playMode;
  input.gameType = e.gameType;
  input.partScore = {PointsBelowLine(e, 0), PointsBelowLine(e, 1)};
  return input;
}

AuctionInference InterpretEngineAuction(const EngineState& e) {
  BiddingState state = MakeBiddingState(MakeBiddingInput(e));
  InterpretAuction(state);
  return state.inference;
}

HandEvaluationReport GetEngineHandEvaluationReport(const EngineState& e) {
  BiddingInput input = MakeBiddingInput(e);
  const bool inPlay = GetContractLevel(e) > 0 && (IsAuctionComplete(e) || GetCallCount(e) == 0);
  const Seat seat = GetPlayerToAct(e);
  if (inPlay && IsSeat(seat)) {
    input.hand = e.remaining[seat];
    input.auction.seatToAct = seat;
  }
  BiddingState state = MakeBiddingState(input);
  return GetHandEvaluationReport(state);
}

// The answer is kept until the auction changes (MakeCall, TakeBackCall and ResetAuction forget
// it), so a hint and the computer's own call are always the same call. The driver works on a
// copy of the auction: asking never disturbs the calls stored for Forward.
Call ChooseComputerCall(EngineState& e) {
  if (!e.cachedCall) e.cachedCall = ChooseCall(MakeBiddingInput(e));
  return *e.cachedCall;
}

void ComputerBidsToTheEnd(EngineState& e) {
  while (!IsAuctionComplete(e) && GetCallCount(e) < kMaxCalls) MakeCall(e, ChooseComputerCall(e));
}

}  // namespace vexor
