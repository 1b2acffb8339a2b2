#pragma once
// Point-count and trick-count evaluation of the hand about to call.

#include <array>
#include <cstdint>
#include <string>

#include "model/auction.hpp"
#include "model/cards.hpp"
#include "model/inference.hpp"

namespace vexor {

struct BiddingState;

// Every figure fits a signed byte; tricks are counted in half tricks (3 = one and a half).
struct HandEvaluation {
  std::array<int, 4> hcp{};
  int hcpTotal = 0;  // includes the side's aggressiveness, so it may differ from the suits' sum
  std::array<int, 4> distribution{};
  int distributionTotal = 0;
  std::array<int, 4> biddingPoints{};
  int biddingPointsTotal = 0;
  int totalPoints = 0;
  std::array<int, 4> quickTricks{};
  int quickTricksTotal = 0;
  std::array<int, 4> playingTricks{};
  int playingTricksTotal = 0;
  std::array<int, 4> stopper{};  // 0 none .. 3 sure stopper
  Suit longestSuit = kSpades;
  int longestLength = 0;
  Suit shortestSuit = kSpades;
  int shortestLength = 0;
  Suit longerMajor = kSpades;
  int longerMajorLength = 0;
  // Points a balancing seat has added to hcpTotal for the strength partner is assumed to hold;
  // a fresh evaluation has none, so the raise happens once however often a walk runs.
  int balancingRaise = 0;
  friend constexpr bool operator==(const HandEvaluation&, const HandEvaluation&) = default;
};

// The 26 figures the evaluation dialog shows, in its order: hcp[4], hcpTotal, distribution[4],
// distributionTotal, biddingPoints[4], biddingPointsTotal, quickTricks[4], quickTricksTotal,
// playingTricks[4], playingTricksTotal, totalPoints.
struct HandEvaluationReport {
  std::array<std::int8_t, 26> values{};
};

// What the evaluation reads beyond the hand: who calls, the auction so far, what the auction
// has shown, and the caller's side's aggressiveness.
struct EvaluationFacts {
  Seat seat = kSouth;
  const Auction* auction = nullptr;             // none: no call made yet
  const AuctionInference* inference = nullptr;  // none: nothing shown yet
  int aggressiveness = 0;
};

// Half tricks the holding `mask` of `length` cards is worth, from the playing-trick table.
int PlayingTricksInSuit(int mask, int length);
int QuickTricksInSuit(int mask, int length);
int DistributionPointsInSuit(int mask, int length);
int StopperInSuit(int mask, int length);
int HighCardPointsInSuit(int mask);

// The evaluation from the given facts; replays nothing.
HandEvaluation EvaluateHandWith(const CardSet& hand, const EvaluationFacts& facts);

// The evaluation of a hand on its own: no auction, no aggressiveness. The deal filters and
// Best Hand use it, so a side's bidding style never changes which deals are dealt.
HandEvaluation EvaluateStandaloneHand(const CardSet& hand);

// Strength for the deal filters: max(T, 3P/2 - 4), T total points, P playing tricks in halves.
int DealStrength(const HandEvaluation& evaluation);
int DealStrength(const CardSet& hand);

// The bidding engine's evaluation: replays the auction interpretation into `state`, then
// evaluates `hand` as the hand of the seat to act and keeps the figures in state.evaluation.
void EvaluateHand(BiddingState& state, const CardSet& hand);

// Evaluates the seat to act's own hand and copies the dialog's figures.
HandEvaluationReport GetHandEvaluationReport(BiddingState& state);
HandEvaluationReport MakeHandEvaluationReport(const HandEvaluation& evaluation);

// A half-trick count as the dialog shows it: "1/2", "2", "1 1/2".
std::string HalfTrickText(int halves);

}  // namespace vexor
