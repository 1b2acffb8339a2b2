#pragma once
// The bidding engine's inputs and its working records for one decision. The engine builds a
// BiddingInput from its state; everything else is rebuilt from it at every decision.

#include <array>
#include <cstdint>

#include "bidding/conventions.hpp"
#include "bidding/evaluation.hpp"
#include "model/auction.hpp"
#include "model/cards.hpp"
#include "model/deal.hpp"
#include "model/inference.hpp"

namespace vexor {

inline constexpr int kFlowchartCount = 21;

// What the engine hands the bidding engine. The seat to act is auction.seatToAct.
struct BiddingInput {
  CardSet hand{};  // the seat to act's hand as dealt
  Auction auction{};
  Vulnerability vulnerability = kVulNone;
  BiddingSettings settings{};
  // For the game limit of rubber and Chicago: the play mode and game type as the engine
  // numbers them, and each side's points below the line in the current game.
  int playMode = 1;
  int gameType = 0;
  std::array<int, 2> partScore{};
};

// Facts about the auction every flowchart reads, from the seat to act's point of view.
struct BiddingContext {
  Seat seat = kNoSeat;
  Seat partner = kNoSeat;
  Seat lho = kNoSeat;
  Seat rho = kNoSeat;
  int side = 0;
  std::uint8_t weVulnerable = 0;
  std::uint8_t theyVulnerable = 0;
  int openingBid = 0;  // first call that is not a pass; 0 when none
  Seat openerSeat = kNoSeat;
  std::array<std::uint8_t, 4> suitUnbid{1, 1, 1, 1};
  std::array<std::uint8_t, 4> partnerSuits{};
  std::array<std::uint8_t, 4> opponentSuits{};
  std::uint8_t partnerMinPoints = 0;
  std::uint8_t partnerMinHcp = 0;
  int lastBid = 0;  // 0 when no bid yet
  int lastLevel = 0;
  Strain lastStrain = kClubs;
  std::uint8_t doubled = 0;
  std::uint8_t redoubled = 0;
  Seat declarerSoFar = kNoSeat;
  int lowestLegalBid = 16;
  std::array<int, 5> cheapestBid{16, 17, 18, 19, 20};  // 0 when above seven notrump
  std::uint8_t doubleLegal = 0;
  std::uint8_t redoubleLegal = 0;
};

// One flowchart's working values, written by its prepare and its tests. Each flowchart names
// the slots of `value` it uses in its own source file.
struct FlowchartWork {
  CardSet hand{};
  std::array<int, 32> value{};
};

struct BiddingState {
  BiddingInput input{};
  HandEvaluation evaluation{};
  AuctionInference inference{};
  BiddingContext context{};
  std::array<FlowchartWork, kFlowchartCount> work{};

  Seat seatToAct() const { return input.auction.seatToAct; }
  const SideBidding& ownSettings() const { return input.settings.of(seatToAct()); }
};

// A fresh state for a decision; the auction's derived facts are recomputed so a hand-built
// auction reads the same as the engine's.
BiddingState MakeBiddingState(const BiddingInput& input);

}  // namespace vexor
