/*
 * Estimates the contract each side's cards are worth. Each pair of hands is reduced to points,
 * fits and stoppers, the points become one level for suits and one for notrump, and the strain
 * with the highest trick value wins. The two sides' results are then compared by contract code,
 * which is a different measure from the trick value used within a side.
 */
#include "engine/par_contract.hpp"

#include <algorithm>

#include "bidding/evaluation.hpp"
#include "model/auction.hpp"

namespace vexor {

namespace {

// The points of both hands that reach each level: high-card plus distribution points for a
// suit contract, high-card points alone for notrump.
constexpr std::array<int, 7> kSuitLevelPoints{19, 21, 23, 25, 29, 33, 37};
constexpr std::array<int, 7> kNotrumpLevelPoints{20, 22, 25, 28, 30, 33, 37};
constexpr int kFitLength = 8;
// Notrump worth four or five stops at the game; six and seven stay slams.
constexpr int kNotrumpGameLevel = 3;
constexpr int kSlamLevel = 6;
// What a level of each strain is worth, tricks over the book: the scoring's trick values.
constexpr int kMinorTrickValue = 20;
constexpr int kMajorTrickValue = 30;
constexpr int kNotrumpFirstTrickBonus = 10;

// Thresholds ascend, so the number reached is the level: 26 points in a suit reach 19, 21, 23 and
// 25, which is level 4, and 18 points give 0.
int LevelFor(const std::array<int, 7>& thresholds, int points) {
  return static_cast<int>(
      std::count_if(thresholds.begin(), thresholds.end(), [points](int t) { return t <= points; }));
}

int TrickValue(const ParEstimate& e) {
  if (e.strain == kNotrump) return e.level * kMajorTrickValue + kNotrumpFirstTrickBonus;
  return e.level * (e.strain >= kHearts ? kMajorTrickValue : kMinorTrickValue);
}

int ContractCodeOf(const ParEstimate& e) { return Call::Bid(e.level, e.strain).value; }

}  // namespace

std::optional<ParEstimate> EstimateSideParContract(const Hands& hands, int side) {
  const CardSet& a = hands[static_cast<std::size_t>(side)];
  const CardSet& b = hands[static_cast<std::size_t>(PartnerOf(side))];
  const HandEvaluation ea = EvaluateStandaloneHand(a);
  const HandEvaluation eb = EvaluateStandaloneHand(b);
  const int hcp = ea.hcpTotal + eb.hcpTotal;
  const int suitLevel =
      LevelFor(kSuitLevelPoints, hcp + ea.distributionTotal + eb.distributionTotal);
  const int notrumpLevel = LevelFor(kNotrumpLevelPoints, hcp);
  const auto fits = [&](Suit s) { return a.count[s] + b.count[s] >= kFitLength; };
  const auto stopped = [&](Suit s) { return ea.stopper[s] > 0 || eb.stopper[s] > 0; };

  std::optional<ParEstimate> best;
  // Only a strictly higher value replaces the best, so the order of the calls below settles ties:
  // 3 notrump and 5 clubs are both worth 100, and notrump stays because it is considered first.
  const auto consider = [&](int level, Strain strain) {
    const ParEstimate candidate{level, strain, side};
    if (!best || TrickValue(candidate) > TrickValue(*best)) best = candidate;
  };
  if (fits(kSpades)) consider(suitLevel, kSpades);
  if (fits(kHearts)) consider(suitLevel, kHearts);
  // Notrump needs a stopper in each major, in either hand; the minors are not tested.
  if (stopped(kHearts) && stopped(kSpades)) consider(notrumpLevel, kNotrump);
  if (fits(kDiamonds)) consider(suitLevel, kDiamonds);
  if (fits(kClubs)) consider(suitLevel, kClubs);

  if (!best || best->level == 0) return std::nullopt;
  // The cut follows the comparison: with 28 high-card points, no distribution points and a spade
  // fit, 4 notrump (130) beats 4 spades (120) and then becomes 3 notrump.
  if (best->strain == kNotrump && best->level > kNotrumpGameLevel && best->level < kSlamLevel)
    best->level = kNotrumpGameLevel;
  return best;
}

std::optional<ParEstimate> EstimateParContract(const Hands& hands) {
  const auto northSouth = EstimateSideParContract(hands, 0);
  const auto eastWest = EstimateSideParContract(hands, 1);
  if (!eastWest) return northSouth;
  if (!northSouth) return eastWest;
  return ContractCodeOf(*eastWest) > ContractCodeOf(*northSouth) ? eastWest : northSouth;
}

}  // namespace vexor
