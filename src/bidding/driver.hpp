#pragma once
// The bidding driver: the one call the computer makes for the seat to act. It reads the
// auction, evaluates the hand, walks the flowchart that governs the situation and, when that
// passes, competes on a trump fit or doubles for penalty; last it keeps to the game the side
// needs in rubber and Chicago and to the rules of the auction.

#include <optional>

#include "bidding/interpretation.hpp"
#include "bidding/state.hpp"
#include "model/auction.hpp"
#include "model/cards.hpp"

namespace vexor {

// Play modes and game types as the engine numbers them (BiddingInput carries them as ints).
inline constexpr int kBiddingOrdinaryPlay = 1;
inline constexpr int kBiddingTournamentPlay = 5;
inline constexpr int kBiddingRubberGame = 1;
inline constexpr int kBiddingChicagoGame = 3;

// Where a decision's call came from.
enum class CallSource {
  kNothing,        // no rule produced a call: pass
  kSlam,           // continuing after the seat's own ace ask
  kFreak,          // a hand of eleven playing tricks or more
  kFlowchart,      // the governing flowchart
  kCompete,        // the fallback bid on the best trump fit
  kEscape,         // the fallback bid out of a contract doubled for penalty
  kPenaltyDouble,  // the driver's own penalty double
};

struct CallDecision {
  Call call{};       // legal at this point of the auction
  Call candidate{};  // before the strain guard, game limit and legality
  CallSource source = CallSource::kNothing;
  const Flowchart* governing = nullptr;  // the first flowchart that applied; none may
};

// The call for input.hand as the seat to act (input.auction.seatToAct).
Call ChooseCall(const BiddingInput& input);
// The whole decision on a state the caller keeps; afterwards the state holds the
// interpretation, the evaluation and the context the decision read.
CallDecision DecideCall(BiddingState& state);
CallDecision DecideCall(BiddingState& state, const FlowchartSet& flowcharts);

// The gate before a penalty double: false when the double would only hurt the side's own
// contract or an ace ask, true when the trump holding says the contract can be beaten.
bool ConsiderPenaltyDouble(const BiddingState& state);

// The steps of the decision, each on a state whose interpretation, evaluation and context are
// current. Kept public so each rule can be checked on its own.
struct TrumpFit {
  Suit suit = kClubs;
  int combined = 0;  // own length + partner's shown minimum, at most 13
};
// The longest combined holding of at least eight cards, skipping `excluded` (a strain; give
// kNotrump to consider all four suits); on a tie a major wins over a minor.
std::optional<TrumpFit> FindBestFit(const BiddingState& state, Strain excluded);
// The fallback bid on the best fit, or nullopt: the total-tricks level, bid only as cheaply as
// the auction allows and only when `governing` reads it as a natural bid.
std::optional<Call> TryFallbackBid(const BiddingState& state, const Flowchart* governing,
                                   Strain excluded);
// The strength test of the penalty double by the level of the contract (before the gate).
bool PenaltyDoubleByStrength(const BiddingState& state);
Call GuardContractStrain(const BiddingState& state, Call candidate);
Call LimitToGame(const BiddingState& state, Call candidate);
Call LegalOrPass(const BiddingState& state, Call candidate);

// Bids every seat with the computer from `table.auction` on (usually empty), the hands taken
// from `hands` by seat; table.hand is not read. Ends with a complete auction.
Auction BidAllSeats(const Hands& hands, const BiddingInput& table);

}  // namespace vexor
