#pragma once
// Calls, the auction record and its rules, and the contract that follows from it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/cards.hpp"

namespace vexor {

// 0 pass, 1 double, 2 redouble, a bid is level * 16 + strain (16 = 1C ... 116 = 7NT).
struct Call {
  int value = 0;

  static constexpr Call Pass() { return Call{0}; }
  static constexpr Call Double() { return Call{1}; }
  static constexpr Call Redouble() { return Call{2}; }
  // A bid from a level and a strain; a level outside 1..7 or a strain outside 0..4 is a pass,
  // so arithmetic on levels can never turn into a double or redouble code.
  static constexpr Call Bid(int level, Strain strain) {
    if (level < 1 || level > 7 || strain < 0 || strain > 4) return Pass();
    return Call{level * 16 + strain};
  }

  constexpr bool isPass() const { return value == 0; }
  constexpr bool isDouble() const { return value == 1; }
  constexpr bool isRedouble() const { return value == 2; }
  constexpr bool isBid() const { return value >= 16; }
  constexpr int level() const { return value >> 4; }
  constexpr Strain strain() const { return value & 15; }
  friend constexpr bool operator==(const Call&, const Call&) = default;
  friend constexpr auto operator<=>(const Call&, const Call&) = default;
};

// A value a record or file may hold as a call: pass, double, redouble or a real bid.
constexpr bool IsValidCallValue(int v) {
  return v == 0 || v == 1 || v == 2 || (v >= 16 && v <= 116 && (v & 15) <= 4);
}

inline constexpr int kNoBidPossible = 128;
inline constexpr int kMaxCalls = 319;  // the longest auction the laws allow

struct Contract {
  int level = 0;  // 0: no contract (no bid yet, or passed out)
  Strain strain = kClubs;
  bool doubled = false;
  bool redoubled = false;  // a redoubled contract carries both marks
  Seat declarer = kSouth;

  // 2 redoubled, 1 doubled, 0 neither. A redoubled mark alone (from an imported file) still
  // means redoubled.
  constexpr int doubling() const { return redoubled ? 2 : doubled ? 1 : 0; }
  constexpr void setDoubling(int d) {
    doubled = d >= 1;
    redoubled = d >= 2;
  }
  friend constexpr bool operator==(const Contract&, const Contract&) = default;
};

// The auction record with the facts derived from it after every change.
struct Auction {
  Seat dealer = kNorth;
  std::array<Call, kMaxCalls> calls{};
  int count = 0;
  Seat seatToAct = kNorth;
  Call highestBid{};
  int lowestLegalBid = 16;
  std::array<int, 5> lowestLegalPerStrain{16, 17, 18, 19, 20};
  bool doubleLegal = false;
  bool redoubleLegal = false;
  Contract contract{};  // the contract so far (level 0 with no bid)

  // Empties the record for a new auction by `dealer`.
  void reset(Seat dealerSeat);
  // Appends a call; the caller checks legality. Refused (false) once the auction is complete
  // or full.
  bool append(Call call);
  // Recomputes the contract so far, the highest and lowest legal bids and the double flags.
  void update();
  bool isComplete() const;
  // Fixes the contract of a complete auction; true when passed out.
  bool finish();
  bool isLegal(Call call) const;
  Seat seatOfPosition(int position) const { return (dealer + position) & 3; }
  // The call k places before the last one (0 = the last call), or nullopt before the first.
  std::optional<Call> callBack(int k) const;
};

// Why the rules refuse `call` here, for a message ("a double is not allowed here"); the highest
// bid is named by `highestBidText`, so each reader keeps its own spelling of calls.
std::string IllegalCallReason(const Auction& auction, Call call, std::string_view highestBidText);

// Declarer of the side that made the last bid: the first of that side to name its strain.
Seat FindDeclarer(const Auction& auction, int lastBidPosition);

// Text forms: "P", "X", "XX", "1C" ... "7N" (input also takes "Pass", "Dbl", "Rdbl", "NT").
std::string CallText(Call call);
std::optional<Call> ParseCall(std::string_view text);
// "4H", "3NX", "7SXX"; "Pass" for a passed-out deal.
std::string ContractText(const Contract& contract);

}  // namespace vexor
