#pragma once
// Bidding measured against par: the contract an auction reached, scored with the deal's
// double-dummy tricks, beside the par of the deal, and the tally of many boards.

#include <cstdint>
#include <string>

#include "model/auction.hpp"
#include "model/deal.hpp"
#include "play/solver/solver.hpp"

namespace vexor::cli {

// Game and slam by the contract bid: a game is three notrump, four of a major or five of a
// minor up to the five level; a slam is any six- or seven-level contract.
bool IsGameContract(const Contract& contract);
bool IsSlamContract(const Contract& contract);

struct ParBoard {
  Contract contract{};  // level 0 when passed out
  int tricks = 0;       // declarer's double-dummy tricks
  int score = 0;        // North-South's score of the contract with those tricks
  ParResult par{};
  int imps = 0;                // score minus par in IMPs, North-South's view
  bool forcingPassed = false;  // the last bid is one the auction's reading calls forcing
};

ParBoard ScoreAgainstPar(const Contract& contract, const DoubleDummyTable& table, Seat dealer,
                         Vulnerability vulnerability, bool lastBidForcing);

class ParTally {
 public:
  void add(const ParBoard& board);
  // "boards K, IMPs from par per board X.XX, at par P.P%, games bid G, slams bid S, forcing
  // calls passed F"
  std::string line() const;

 private:
  std::int64_t boards_ = 0;
  std::int64_t imps_ = 0;  // the sum of the distances, each counted positive
  std::int64_t atPar_ = 0;
  std::int64_t games_ = 0;
  std::int64_t slams_ = 0;
  std::int64_t forcingPassed_ = 0;
};

}  // namespace vexor::cli
