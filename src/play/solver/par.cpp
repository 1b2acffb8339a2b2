// Par as a game: the seats call in turn from the dealer, each bidding any higher contract (as
// its declarer) or passing, until three passes follow a bid or four open the auction. The final
// contract scores as the table says, undoubled when it makes and doubled when it fails; North-
// South maximise that score and East-West minimise it. Backward induction over the states
// (last bid and its bidder, seat to call, passes since) gives the par score, and the final
// contracts of every best line give the par contracts.

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "model/contract_score.hpp"
#include "play/solver/solver.hpp"

namespace vexor {

namespace {

constexpr int kBids = 35;      // 1C .. 7NT, level * 5 + strain from 1C = 0
constexpr int kNoBid = kBids;  // before the first bid

constexpr int LevelOfBid(int bid) { return bid / 5 + 1; }
constexpr Strain StrainOfBid(int bid) { return bid % 5; }

class ParGame {
 public:
  ParGame(const DoubleDummyTable& table, Vulnerability vulnerability)
      : table_(table), vulnerability_(vulnerability) {
    for (auto& v : value_) v = kUnknown;
  }

  // North-South's score with best calls from here.
  int value(int bid, Seat bidder, Seat toCall, int passes) {
    int& memo = value_[index(bid, bidder, toCall, passes)];
    if (memo != kUnknown) return memo;
    const bool northSouth = SideOf(toCall) == 0;
    int best = passValue(bid, bidder, toCall, passes);
    for (int higher = bid == kNoBid ? 0 : bid + 1; higher < kBids; ++higher) {
      const int v = value(higher, toCall, NextSeat(toCall), 0);
      best = northSouth ? std::max(best, v) : std::min(best, v);
    }
    memo = best;
    return best;
  }

  // Follows every best call from the given state and records the final contracts reached.
  void collectFinals(int bid, Seat bidder, Seat toCall, int passes,
                     std::set<std::tuple<int, Seat>>& finals) {
    const int target = value(bid, bidder, toCall, passes);
    if (!visited_.insert(index(bid, bidder, toCall, passes)).second) return;
    if (passValue(bid, bidder, toCall, passes) == target) {
      if (bid != kNoBid && passes == 2) {
        finals.emplace(bid, bidder);
      } else if (!(bid == kNoBid && passes == 3)) {
        collectFinals(bid, bidder, NextSeat(toCall), passes + 1, finals);
      }
    }
    for (int higher = bid == kNoBid ? 0 : bid + 1; higher < kBids; ++higher) {
      if (value(higher, toCall, NextSeat(toCall), 0) == target) {
        collectFinals(higher, toCall, NextSeat(toCall), 0, finals);
      }
    }
  }

  // No opponent of `declarer` scores better than `par` for its side by bidding any higher
  // contract itself.
  bool isStable(int bid, Seat declarer, int par) const {
    const Seat opponents[2] = {NextSeat(declarer), PreviousSeat(declarer)};
    for (int higher = bid + 1; higher < kBids; ++higher) {
      for (const Seat o : opponents) {
        const int v = finalScore(higher, o);
        if (SideOf(o) == 0 ? v > par : v < par) return false;
      }
    }
    return true;
  }

  // North-South's score when `bid` by `declarer` is the final contract.
  int finalScore(int bid, Seat declarer) const {
    const int level = LevelOfBid(bid);
    const Strain strain = StrainOfBid(bid);
    const int tricks = table_.tricks[declarer][strain];
    const bool makes = tricks >= level + 6;
    const int score = ContractScoreTotal(level, strain, makes ? 0 : 1, tricks,
                                         IsSeatVulnerable(vulnerability_, declarer));
    return SideOf(declarer) == 0 ? score : -score;
  }

 private:
  static constexpr int kUnknown = 1 << 30;
  static constexpr std::size_t index(int bid, Seat bidder, Seat toCall, int passes) {
    return ((static_cast<std::size_t>(bid) * 4 + bidder) * 4 + toCall) * 4 + passes;
  }

  int passValue(int bid, Seat bidder, Seat toCall, int passes) {
    if (bid == kNoBid) return passes == 3 ? 0 : value(bid, bidder, NextSeat(toCall), passes + 1);
    if (passes == 2) return finalScore(bid, bidder);
    return value(bid, bidder, NextSeat(toCall), passes + 1);
  }

  const DoubleDummyTable& table_;
  Vulnerability vulnerability_;
  std::array<int, (kBids + 1) * 4 * 4 * 4> value_{};
  std::set<std::size_t> visited_;
};

std::string ContractText(int bid, Seat declarer, int tricks) {
  const int level = LevelOfBid(bid);
  const Strain strain = StrainOfBid(bid);
  const int overUnder = tricks - (level + 6);
  std::string text = std::to_string(level) + std::string(StrainShort(strain));
  if (overUnder < 0) text += "X";
  text += "-";
  text += SeatLetter(declarer);
  if (overUnder > 0) text += "+" + std::to_string(overUnder);
  if (overUnder < 0) text += std::to_string(overUnder);
  return text;
}

}  // namespace

ParResult CalcPar(const DoubleDummyTable& table, Seat dealer, Vulnerability vulnerability) {
  ParResult result;
  if (!IsSeat(dealer)) return result;
  ParGame game(table, vulnerability & 3);
  result.score = game.value(kNoBid, dealer, dealer, 0);
  std::set<std::tuple<int, Seat>> finals;
  game.collectFinals(kNoBid, dealer, dealer, 0, finals);
  // A contract reached at several levels with the same score is shown at the lowest level the
  // opponents cannot improve on by one more bid, whether it makes or is a sacrifice.
  std::array<std::array<int, 4>, 5> lowest{};
  for (auto& row : lowest) row.fill(kBids);
  for (const auto& [bid, declarer] : finals) {
    if (!game.isStable(bid, declarer, result.score)) continue;
    int& low = lowest[StrainOfBid(bid)][declarer];
    low = std::min(low, bid);
  }
  for (Strain strain = kNotrump; strain >= kClubs; --strain) {
    for (Seat seat = 0; seat < 4; ++seat) {
      const int bid = lowest[strain][seat];
      if (bid == kBids) continue;
      result.contracts.push_back(ContractText(bid, seat, table.tricks[seat][strain]));
    }
  }
  return result;
}

}  // namespace vexor
