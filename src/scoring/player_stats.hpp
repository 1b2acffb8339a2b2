#pragma once
// The record of how one named human player fares: contracts declared and made, contracts
// defended and defeated, the last 25 deals, and how the contracts the player's side declared
// compare with the contract the cards were estimated to be worth. The program keeps several
// players' records and collects for at most one of them at a time.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cards.hpp"

namespace vexor {

enum ContractClass : int { kPartScoreClass = 0, kGameClass = 1, kSlamClass = 2 };
inline constexpr int kContractClassCount = 3;

// How a contract the player's side declared compares with the estimate.
enum ParComparison : int {
  kParExact = 0,
  kParSameStrainLower = 1,
  kParSameStrainHigher = 2,
  kParOtherStrainLower = 3,
  kParOtherStrainHigher = 4,
  kParOtherSide = 5,
};
inline constexpr int kParComparisonCount = 6;

inline constexpr int kRecentDealCapacity = 25;
// A name is at most this many characters (the record keeps a terminating zero after it).
inline constexpr std::size_t kStatsNameLength = 13;
// The file counts its records in one byte.
inline constexpr std::size_t kMaxStatsRecords = 255;

using StatsCounts = std::array<std::uint16_t, kContractClassCount>;
using ParCounts = std::array<std::uint16_t, kParComparisonCount>;

struct RecentDeal {
  int contractClass = kPartScoreClass;
  bool declared = false;  // the player's side declared it (else defended)
  bool made = false;
  friend bool operator==(const RecentDeal&, const RecentDeal&) = default;
};

struct PlayerStats {
  std::string name;  // UTF-8, at most kStatsNameLength characters
  StatsCounts made{};
  StatsCounts declared{};
  StatsCounts defeated{};
  StatsCounts defended{};
  std::array<RecentDeal, kRecentDealCapacity> recent{};  // newest first
  int recentCount = 0;
  ParCounts byPar{};
  ParCounts madeByPar{};
  friend bool operator==(const PlayerStats&, const PlayerStats&) = default;
};

// Every player's record, in file order, and whose statistics are being collected.
struct PlayerStatsBook {
  bool on = false;
  int player = 0;  // index of the record collected; ignored unless it names a record
  std::vector<PlayerStats> records;
  friend bool operator==(const PlayerStatsBook&, const PlayerStatsBook&) = default;
};

// The contract the cards are estimated to be worth and the side (0 North-South, 1 East-West)
// it belongs to.
struct ParEstimate {
  int level = 0;
  Strain strain = kClubs;
  int side = 0;
  friend bool operator==(const ParEstimate&, const ParEstimate&) = default;
};

// Slam at 6 and 7; game at 5, at 4 in a major or notrump, and at 3 notrump; else part score.
ContractClass ClassOfContract(int level, Strain strain);

// Where a contract the side `side` declared stands against the estimate; with no estimate at
// all the declaring side was not estimated to hold a contract, as when it is the other side's.
ParComparison CompareWithPar(int level, Strain strain, int side,
                             const std::optional<ParEstimate>& par);

// One scored deal as the statistics see it.
struct StatsDeal {
  Seat declarer = kSouth;
  int level = 0;  // 0 passed out
  Strain strain = kClubs;
  int overUnder = 0;  // tricks over (>= 0, made) or under (< 0) the contract
  std::array<bool, 4> human{};
  bool challenge = false;  // the bridge challenges are no one's record
  std::optional<ParEstimate> par;
};

// Enters the deal into the collected player's record; false when nothing is recorded (off, no
// such record, a challenge, not exactly one human seat, or passed out).
bool RecordDealStats(PlayerStatsBook& book, const StatsDeal& deal);

// The name as a record keeps it: cut to kStatsNameLength characters.
std::string StatsName(std::string_view name);
// The record of that name (compared as a record keeps it), or nothing.
std::optional<int> FindPlayerStats(const PlayerStatsBook& book, std::string_view name);
// Appends a cleared record with the name; nothing when the book already holds the most
// records a file can count.
std::optional<int> AddPlayerStats(PlayerStatsBook& book, std::string_view name);
// The record of the name, added when there is none; nothing when it cannot be added.
std::optional<int> FindOrAddPlayerStats(PlayerStatsBook& book, std::string_view name);
// Zeroes a record's counters and list; the name stays.
void ClearPlayerStats(PlayerStatsBook& book, int index);
// Removes a record; the collected player stays the same person. False for no such record or
// for the record being collected.
bool DeletePlayerStats(PlayerStatsBook& book, int index);
// The record being collected, or nothing.
std::optional<int> CollectedPlayer(const PlayerStatsBook& book);

}  // namespace vexor
