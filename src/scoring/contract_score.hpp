#pragma once
// The score of one contract: the arithmetic every scorer (duplicate, rubber, Chicago, matches,
// the play search) rests on, and the honours that only the rubber-style sheets count.

#include <array>
#include <string_view>

#include "model/auction.hpp"
#include "model/cards.hpp"
#include "model/deal.hpp"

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

struct ContractScorePart {
  std::string_view name;
  int ContractScore::*field;
};

// The parts by name, in record order, for printing.
inline constexpr std::array<ContractScorePart, 8> kContractScoreParts = {{
    {"trick score", &ContractScore::trickScore},
    {"overtrick score", &ContractScore::overtrickScore},
    {"undertrick penalty", &ContractScore::undertrickPenalty},
    {"part-score bonus", &ContractScore::partScoreBonus},
    {"game bonus", &ContractScore::gameBonus},
    {"slam bonus", &ContractScore::slamBonus},
    {"doubled bonus", &ContractScore::doubledBonus},
    {"redoubled bonus", &ContractScore::redoubledBonus},
}};

// Tricks over (>= 0) or under (< 0) the contract.
constexpr int OverUnder(int level, int declarerTricks) { return declarerTricks - (level + 6); }

// 2 redoubled, 1 doubled, 0 neither. The redoubled mark alone (an imported contract may carry
// it without the doubled mark) still means redoubled, so every scorer agrees on such a record.
constexpr int DoublingOf(bool doubled, bool redoubled) { return redoubled ? 2 : doubled ? 1 : 0; }

// The score of a contract for the declaring side. Level 0 (passed out), or a level or strain
// that names no contract, scores nothing. `overUnder` is held within what 13 tricks allow.
ContractScore ScoreContract(int level, Strain strain, bool doubled, bool redoubled, int overUnder,
                            bool vulnerable);
ContractScore ScoreContract(const Contract& contract, int declarerTricks, bool vulnerable);

// The penalty for `undertricks` down (positive), doubling as DoublingOf gives it.
int UndertrickPenalty(int undertricks, int doubling, bool vulnerable);

// Honours for the rubber and Chicago sheets: 150 for four aces in one hand at notrump; in a
// suit 150 for all five trump honours in one hand, 100 for four. Positive when that hand is on
// the declaring side, negative when a defender holds them, 0 when nobody does.
int HonoursBonus(const Hands& hands, Strain strain, int declaringSide);

// A finished deal as every scorer reads it.
struct DealResult {
  Contract contract{};     // level 0 when passed out
  int declarerTricks = 0;  // tricks won by the declaring side
  Vulnerability vulnerability = kVulNone;
  Hands hands{};  // as dealt, for the honours
};

// The code the sheets and board records keep for a contract: level * 16 + strain.
constexpr int ContractCode(const Contract& c) { return c.level * 16 + c.strain; }

// True when the result names a contract that was played (not passed out, nothing malformed).
bool IsPlayedContract(const Contract& contract);

}  // namespace vexor
