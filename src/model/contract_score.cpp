/*
 * Computes a contract's score part by part for the declaring side. ScoreContract limits the result
 * to what is possible, then takes one of two paths: a failed contract yields only the penalty from
 * UndertrickPenalty, a made one gets its trick score, overtricks and bonuses. ContractScoreTotal
 * starts from tricks taken and returns the sum of the parts.
 */
#include "model/contract_score.hpp"

#include <algorithm>

namespace vexor {

namespace {

constexpr int kGameThreshold = 100;

constexpr int TrickValue(Strain strain) { return strain <= kDiamonds ? 20 : 30; }

}  // namespace

int UndertrickPenalty(int undertricks, int doubling, bool vulnerable) {
  const int u = undertricks;
  if (u <= 0) return 0;
  if (doubling == 0) return (vulnerable ? 100 : 50) * u;
  // Not vulnerable, the doubled totals run 100, 300, 500, then rise by 300 a trick: four down is
  // 300 * 4 - 400 = 800.
  const int doubled = vulnerable ? 300 * u - 100 : (u <= 3 ? 200 * u - 100 : 300 * u - 400);
  return doubling >= 2 ? 2 * doubled : doubled;
}

ContractScore ScoreContract(int level, Strain strain, bool doubled, bool redoubled, int overUnder,
                            bool vulnerable) {
  ContractScore s;
  if (!IsContractShape(level, strain)) return s;
  const int doubling = DoublingOf(doubled, redoubled);
  const int result = std::clamp(overUnder, -(level + 6), 7 - level);
  if (result < 0) {
    s.undertrickPenalty = UndertrickPenalty(-result, doubling, vulnerable);
    return s;
  }
  const int undoubled = TrickValue(strain) * level + (strain == kNotrump ? 10 : 0);
  s.trickScore = undoubled << doubling;  // doubled twice, redoubled four times the value
  if (doubling == 0) {
    s.overtrickScore = TrickValue(strain) * result;
  } else {
    s.overtrickScore = (vulnerable ? 200 : 100) * doubling * result;
  }
  if (doubling == 1) s.doubledBonus = 50;
  if (doubling == 2) s.redoubledBonus = 100;
  // Game is judged after doubling: 2H doubled counts 60 << 1 = 120 and earns it, while 2H
  // undoubled gets the part-score bonus.
  if (s.trickScore >= kGameThreshold) {
    s.gameBonus = vulnerable ? 500 : 300;
    if (level == 6) s.slamBonus = vulnerable ? 750 : 500;
    if (level == 7) s.slamBonus = vulnerable ? 1500 : 1000;
  } else {
    s.partScoreBonus = 50;
  }
  return s;
}

int ContractScoreTotal(int level, Strain strain, int doubling, int declarerTricks,
                       bool vulnerable) {
  return ScoreContract(level, strain, doubling >= 1, doubling >= 2,
                       OverUnder(level, declarerTricks), vulnerable)
      .total();
}

}  // namespace vexor
