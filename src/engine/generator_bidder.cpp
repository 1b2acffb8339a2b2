/*
 * Bids the first calls of numbered deals with the game's own bidding, on copies of an engine
 * state. The factory keeps one snapshot of the settings, and a bidder copies it, makes the deal,
 * clears the auction and then chooses and makes calls in turn.
 */
#include "engine/generator_bidder.hpp"

namespace vexor {

namespace {

class EngineBidder final : public OpeningBidder {
 public:
  explicit EngineBidder(const EngineState& settings) : engine_(settings) {}

  Seat DealerOf(std::int32_t n) override { return DealerForDealNumber(n, engine_.dealerOption); }

  std::vector<Call> FirstCalls(std::int32_t n, int limit) override {
    MakeNumberedDeal(engine_, n);
    ResetAuction(engine_);
    std::vector<Call> calls;
    while (static_cast<int>(calls.size()) < limit && !IsAuctionComplete(engine_)) {
      const Call call = ChooseComputerCall(engine_);
      // A refused call ends the list early, so it holds only calls the auction accepted.
      if (!MakeCall(engine_, call)) break;
      calls.push_back(call);
    }
    return calls;
  }

 private:
  EngineState engine_;
};

}  // namespace

BidderFactory EngineBidders(const EngineState& settings) {
  auto shared = std::make_shared<const EngineState>(settings);
  return [shared]() -> std::unique_ptr<OpeningBidder> {
    return std::make_unique<EngineBidder>(*shared);
  };
}

}  // namespace vexor
