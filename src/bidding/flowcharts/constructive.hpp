#pragma once
// What the flowcharts of the constructive auction share once both partners have bid (the two
// parts of "bidding when partner has bid", the two parts of responder's rebid, and the answer
// to partner's forcing bid): their working values, the trump suit they aim for, the meaning
// of every call made in their situation and the ranges each meaning shows.

#include <array>
#include <cstdint>

#include "bidding/flowcharts/helpers.hpp"
#include "bidding/state.hpp"
#include "model/auction.hpp"
#include "model/inference.hpp"

namespace vexor::constructive {

// Working values, kept in the slots of the flowchart whose prepare filled them.
enum Slot : std::size_t {
  kRhoCallSlot,
  kPartnerCallSlot,
  kOwnCallSlot,                                  // the seat's call four back; pass before it
  kShownCombinedSlot,                            // four slots, clubs first
  kActualCombinedSlot = kShownCombinedSlot + 4,  // four slots, clubs first
  kTrumpSlot = kActualCombinedSlot + 4,
  kPartnerFirstSuitSlot,
  kPartnerSecondSuitSlot,
  kPickedSuitSlot,       // the suit a test chose for the call after it
  kSideGameForcingSlot,  // some call of the side forces to game (the forced answer)
};

inline constexpr int kNoTrumpSuit = 4;  // no trump suit chosen
inline constexpr int kNoSuit = 5;       // no suit named or picked

// One entry per call code, pass to seven notrump.
inline constexpr int kCallCodes = 117;
using CallMeaningTable = std::array<std::uint8_t, kCallCodes>;

// --- facts every node reads ---

inline int TP(const BiddingState& s) { return s.evaluation.totalPoints; }
inline int HCP(const BiddingState& s) { return s.evaluation.hcpTotal; }
inline int PT(const BiddingState& s) { return s.evaluation.playingTricksTotal; }
inline int QT(const BiddingState& s) { return s.evaluation.quickTricksTotal; }
// Partner's shown minimum total points and high-card points, and shown maximum total points.
inline int PM(const BiddingState& s) { return s.context.partnerMinPoints; }
inline int PH(const BiddingState& s) { return s.context.partnerMinHcp; }
inline const InferredHand& PartnerShown(const BiddingState& s) {
  return s.inference.hands[PartnerOf(s.seatToAct())];
}
inline const InferredHand& OwnShown(const BiddingState& s) {
  return s.inference.hands[s.seatToAct()];
}
inline int PX(const BiddingState& s) { return PartnerShown(s).tpMax; }
// Partner's points as the game tries count them: the middle of the shown range when it has an
// upper end, else the minimum.
inline int PartnerMiddle(const BiddingState& s) {
  return PX(s) < kShownNoMaximum ? (PM(s) + PX(s)) / 2 : PM(s);
}
inline int PartnerMin(const BiddingState& s, Suit suit) { return PartnerShown(s).suitMin[suit]; }
inline int OwnMin(const BiddingState& s, Suit suit) { return OwnShown(s).suitMin[suit]; }
// The side made the last bid: the contract so far is ours.
inline bool Ours(const BiddingState& s) {
  return s.context.declarerSoFar != kNoSeat && ArePartners(s.seatToAct(), s.context.declarerSoFar);
}
inline bool Unbid(const BiddingState& s, Suit suit) { return s.context.suitUnbid[suit] != 0; }
inline bool TheirSuit(const BiddingState& s, Suit suit) {
  return s.context.opponentSuits[suit] != 0;
}
inline int Lowest(const BiddingState& s) { return s.context.lowestLegalBid; }
inline int Cheapest(const BiddingState& s, Strain strain) { return CheapestBid(s.context, strain); }
// A real bid that the auction still allows.
inline bool Legal(const BiddingState& s, int bid) {
  return bid >= BidCode(1, kClubs) && bid <= BidCode(7, kNotrump) && bid >= Lowest(s);
}
// An opponent has shown four or more cards in the suit.
bool TheyHaveFour(const BiddingState& s, Suit suit);
// Every suit the seat has shown holds two or more: its shape is known to be balanced, and only
// a new major is still worth showing.
bool ShownBalanced(const BiddingState& s);
// The lowest strain a bid at `level` can still be made in; kNoSuit when none.
int LowestStrainAt(const BiddingState& s, int level);
// The strain of the first one-level suit bid of the seat's side; kNoSuit when none.
int SideFirstOneLevelSuit(const BiddingState& s);
// Suits unbid or bid by the opponents: the suits notrump must stop.
int SuitsToStop(const BiddingState& s);
// Partner has bid notrump naturally (not the forcing one notrump or the unusual notrump).
bool PartnerBidNotrump(const BiddingState& s);
// The single unbid suit when the opponents have named none and no call has shown the fourth
// suit yet; kNoSuit otherwise.
int FourthSuit(const BiddingState& s);
// Some call of the auction has the meaning.
bool SomeCallMeans(const BiddingState& s, CallMeaning meaning);
// How many calls of `seat` named the suit.
int CallsNaming(const BiddingState& s, Seat seat, Suit suit);

// --- working values ---

inline int Len(const FlowchartWork& w, Suit suit) { return w.hand.count[suit]; }
inline int Mask(const FlowchartWork& w, Suit suit) { return w.hand.mask[suit]; }
inline int Trump(const FlowchartWork& w) { return w.value[kTrumpSlot]; }
inline void SetTrump(FlowchartWork& w, int suit) { w.value[kTrumpSlot] = suit; }
inline int Picked(const FlowchartWork& w) { return w.value[kPickedSuitSlot]; }
inline void Pick(FlowchartWork& w, int suit) { w.value[kPickedSuitSlot] = suit; }
inline int ShownCombined(const FlowchartWork& w, Suit suit) {
  return w.value[kShownCombinedSlot + static_cast<std::size_t>(suit)];
}
inline int ActualCombined(const FlowchartWork& w, Suit suit) {
  return w.value[kActualCombinedSlot + static_cast<std::size_t>(suit)];
}
inline int PartnerFirstSuit(const FlowchartWork& w) { return w.value[kPartnerFirstSuitSlot]; }
inline int PartnerSecondSuit(const FlowchartWork& w) { return w.value[kPartnerSecondSuitSlot]; }
inline Call RhoCall(const FlowchartWork& w) { return Call{w.value[kRhoCallSlot]}; }
inline Call PartnerCall(const FlowchartWork& w) { return Call{w.value[kPartnerCallSlot]}; }
inline Call OwnCall(const FlowchartWork& w) { return Call{w.value[kOwnCallSlot]}; }
inline bool SideGameForcing(const FlowchartWork& w) { return w.value[kSideGameForcingSlot] != 0; }

// How the trump suit is chosen: the general charts also take a long strong suit of the seat's
// own; the answer to a force does not.
enum class TrumpRule { kWithOwnLongSuit, kFitsOnly };

// Fills `w` for the seat to act: hand, the last calls, combined lengths, partner's first two
// suits, the trump suit.
void PrepareConstructive(BiddingState& s, FlowchartWork& w, TrumpRule rule);
int ChooseTrump(const BiddingState& s, const FlowchartWork& w, TrumpRule rule);

// The meaning of every call the seat could make now (31 where none is assigned).
CallMeaningTable BuildCallMeaningTable(const BiddingState& s);

// Who makes the call being read: the general charts bid freely; the answer to a force may be
// made on nothing.
enum class Caller { kFree, kForced };

// Reads `call` as the constructive charts do: its meaning from the table, and the ranges and
// flags of that meaning.
void ReadConstructiveCall(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info,
                          Caller caller);

// Whether the general chart governs: partner has bid, and no chart of a convention partner
// started (Stayman, ace asks, transfers, Cappelletti) answers the call instead. Flannery and
// Drury answers belong to the convention chart unless the right-hand opponent has come in.
bool PartOneApplies(const BiddingState& s);

// --- decisions the charts share ---

// A major (hearts first) the seat can support late: three cards opposite partner's four.
// Remembered in the picked-suit slot.
bool DelayedSupport(const BiddingState& s, FlowchartWork& w);
int DelayedSupportCall(const BiddingState& s, const FlowchartWork& w);
// Notrump is safe: the suits to stop are stopped well enough.
bool StoppersForNotrump(const BiddingState& s, int notrumpBid);
// The notrump bid the combined high cards reach; pass when it is no longer legal.
int NotrumpLevelCall(const BiddingState& s, const FlowchartWork& w);

}  // namespace vexor::constructive
