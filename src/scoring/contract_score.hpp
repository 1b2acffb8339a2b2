#pragma once
// A contract's score as the sheets use it: its parts by name, the score of a recorded contract,
// and the honours that only the rubber-style sheets count. The arithmetic itself sits in the
// model, so that the card play scores contracts with the same function.

#include <array>
#include <string_view>

#include "model/auction.hpp"
#include "model/cards.hpp"
#include "model/contract_score.hpp"
#include "model/deal.hpp"

namespace vexor {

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

// The score of a played contract for the declaring side (nothing when passed out).
ContractScore ScoreContract(const Contract& contract, int declarerTricks, bool vulnerable);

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
