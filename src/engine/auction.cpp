// The engine's auction verbs: the record and its rules live in the model; here they meet the
// forward counter and the cached computer call.

#include "engine/engine.hpp"

namespace vexor {

void ResetAuction(EngineState& e) {
  e.auction.reset(e.dealer);
  e.forwardCounter = 0;
  e.cachedCall.reset();
}

bool MakeCall(EngineState& e, Call call) {
  Auction& a = e.auction;
  // A full or finished auction is refused before anything changes, so the forward calls and the
  // cached answer survive.
  if (a.count >= kMaxCalls || a.isComplete()) return false;
  if (e.forwardCounter > 0) {
    // The stored call at position count is compared before append runs. With three calls waiting,
    // repeating the first leaves two for Forward, while another call leaves none.
    --e.forwardCounter;
    // A different call abandons the continuation a take back left in place.
    if (a.calls[a.count] != call) e.forwardCounter = 0;
  }
  // The cached answer was chosen for the auction as it stood before this call, so it must not
  // outlive it.
  e.cachedCall.reset();
  return a.append(call);
}

bool IsAuctionComplete(const EngineState& e) { return e.auction.isComplete(); }
bool FinishAuction(EngineState& e) { return e.auction.finish(); }
int GetLowestLegalBid(const EngineState& e) { return e.auction.lowestLegalBid; }
bool IsDoubleLegal(const EngineState& e) { return e.auction.doubleLegal; }
bool IsRedoubleLegal(const EngineState& e) { return e.auction.redoubleLegal; }
bool IsLegalCall(const EngineState& e, Call call) { return e.auction.isLegal(call); }
int GetCallCount(const EngineState& e) { return e.auction.count; }
Call GetCall(const EngineState& e, int position) {
  // A position out of range reads as a pass; compare with GetCallCount to tell it from a real one.
  if (position < 0 || position >= e.auction.count) return Call::Pass();
  return e.auction.calls[position];
}

bool SetContractWithoutAuction(EngineState& e, int bid) {
  // A bid is level times 16 plus strain: 52 is level 3, strain 4. Values below 16 hold no level
  // and are refused.
  if (!IsValidCallValue(bid) || bid < 16) return false;
  // The reset comes before the contract is written, and leaves a contract with no calls, the state
  // CaptureDeal recognises as set without an auction. Declarer and doubling have their own
  // setters.
  ResetAuction(e);
  e.auction.contract.level = bid >> 4;
  e.auction.contract.strain = bid & 15;
  return true;
}

int GetContractLevel(const EngineState& e) { return e.auction.contract.level; }
Strain GetContractStrain(const EngineState& e) { return e.auction.contract.strain; }
Seat GetDeclarer(const EngineState& e) { return e.auction.contract.declarer; }
void SetDeclarer(EngineState& e, Seat seat) {
  if (IsSeat(seat)) e.auction.contract.declarer = seat;
}
int GetDoubling(const EngineState& e) { return e.auction.contract.doubling(); }
void SetDoubling(EngineState& e, int d) { e.auction.contract.setDoubling(d); }
const Contract& GetContract(const EngineState& e) { return e.auction.contract; }

std::optional<Call> RecordedNextCall(const EngineState& e, const PplDeal& record) {
  const Auction& a = e.auction;
  if (record.dealer != a.dealer || a.count >= record.callCount || a.count >= kPplMaxCalls) {
    return std::nullopt;
  }
  // One earlier call that differs from the record ends the match, even if later calls agree again,
  // since the recorded next call answered another auction.
  for (int i = 0; i < a.count; ++i) {
    if (a.calls[i].value != record.calls[i]) return std::nullopt;
  }
  const Call next{record.calls[a.count]};
  if (!IsValidCallValue(next.value)) return std::nullopt;
  return next;
}

}  // namespace vexor
