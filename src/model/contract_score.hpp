#pragma once
// The score of one contract: the arithmetic every scorer (duplicate, rubber, Chicago, matches)
// and the card play (its search and the par of a double-dummy table) rest on.

#include "model/cards.hpp"

namespace vexor {

// The eight parts of a contract's score, in the order the records and dialogs use. The
// undertrick penalty is held as a positive number.
struct ContractScore {
  int trickScore = 0;
  int overtrickScore = 0;
  int undertrickPenalty = 0;
  int partScoreBonus = 0;
  int gameBonus = 0;
  int slamBonus = 0;
  int doubledBonus = 0;
  int redoubledBonus = 0;

  // Positive for the declaring side when the contract made, negative when it failed.
  constexpr int total() const {
    return bonuses() + trickScore + overtrickScore - undertrickPenalty;
  }
  // Part-score, game, slam, doubled and redoubled bonuses together.
  constexpr int bonuses() const {
    return partScoreBonus + gameBonus + slamBonus + doubledBonus + redoubledBonus;
  }
  friend constexpr bool operator==(const ContractScore&, const ContractScore&) = default;
};

// A level and strain that name a contract (not passed out, nothing malformed).
constexpr bool IsContractShape(int level, Strain strain) {
  return level >= 1 && level <= 7 && strain >= kClubs && strain <= kNotrump;
}

// Tricks over (>= 0) or under (< 0) the contract.
constexpr int OverUnder(int level, int declarerTricks) { return declarerTricks - (level + 6); }

// 2 redoubled, 1 doubled, 0 neither. The redoubled mark alone (an imported contract may carry
// it without the doubled mark) still means redoubled, so every scorer agrees on such a record.
constexpr int DoublingOf(bool doubled, bool redoubled) { return redoubled ? 2 : doubled ? 1 : 0; }

// The score of a contract for the declaring side. Level 0 (passed out), or a level or strain
// that names no contract, scores nothing. `overUnder` is held within what 13 tricks allow.
ContractScore ScoreContract(int level, Strain strain, bool doubled, bool redoubled, int overUnder,
                            bool vulnerable);

// The same as one number, for the declaring side, when declarer takes `declarerTricks`
// (doubling as DoublingOf gives it).
int ContractScoreTotal(int level, Strain strain, int doubling, int declarerTricks, bool vulnerable);

// The penalty for `undertricks` down (positive), doubling as DoublingOf gives it.
int UndertrickPenalty(int undertricks, int doubling, bool vulnerable);

}  // namespace vexor
