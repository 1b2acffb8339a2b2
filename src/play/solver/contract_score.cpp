/*
 * Works out a contract's score by arithmetic alone: a failed contract returns its penalty at once,
 * a made one adds up trick score, bonuses and overtricks.
 */
#include "play/solver/contract_score.hpp"

namespace vexor {

namespace {

int TrickValue(Strain strain, int trickNumber) {
  if (strain == kNotrump) return trickNumber == 1 ? 40 : 30;
  return strain >= kHearts ? 30 : 20;
}

int Penalty(int down, int doubling, bool vulnerable) {
  if (doubling == 0) return down * (vulnerable ? 100 : 50);
  int penalty = 0;
  for (int k = 1; k <= down; ++k) {
    if (vulnerable) {
      penalty += k == 1 ? 200 : 300;
    } else {
      // Three down doubled costs 100 + 200 + 200 = 500; redoubled, the sum is doubled to 1000.
      penalty += k == 1 ? 100 : (k <= 3 ? 200 : 300);
    }
  }
  return doubling == 2 ? 2 * penalty : penalty;
}

}  // namespace

int DuplicateContractScore(int level, Strain strain, int doubling, int tricks, bool vulnerable) {
  if (level < 1 || level > 7 || strain < kClubs || strain > kNotrump) return 0;
  const int multiplier = doubling == 2 ? 4 : (doubling == 1 ? 2 : 1);
  const int overUnder = tricks - (level + 6);
  if (overUnder < 0) return -Penalty(-overUnder, doubling, vulnerable);
  int trickScore = 0;
  for (int k = 1; k <= level; ++k) trickScore += TrickValue(strain, k) * multiplier;
  int score = trickScore;
  // The trick score already includes the multiplier, so two spades doubled (2 * 30 * 2 = 120)
  // earns the game bonus, while undoubled it stays at 60 and gets 50.
  score += trickScore >= 100 ? (vulnerable ? 500 : 300) : 50;
  if (level == 6) score += vulnerable ? 750 : 500;
  if (level == 7) score += vulnerable ? 1500 : 1000;
  if (doubling == 1) score += 50;
  if (doubling == 2) score += 100;
  // Asking for trick 2 gives undoubled notrump overtricks 30 each, not the first trick's 40.
  const int overtrickValue =
      doubling == 0 ? TrickValue(strain, 2) : (vulnerable ? 100 : 50) * multiplier;
  score += overUnder * overtrickValue;
  return score;
}

}  // namespace vexor
