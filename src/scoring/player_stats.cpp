/*
 * Collects results for one chosen player in a book of named records. RecordDealStats asks
 * CollectedPlayer for the current record, sorts the contract by class, then updates the counters,
 * the recent list and, for contracts the player's side declared, the comparison with the estimate.
 * The remaining functions find, add, clear and delete records. Records are addressed by position,
 * so deleting one shifts those after it, and an index held by a caller may then point at another
 * player.
 */
#include "scoring/player_stats.hpp"

#include <algorithm>
#include <limits>

namespace vexor {

namespace {

constexpr int kSlamLevel = 6;
constexpr int kMinorGameLevel = 5;
constexpr int kMajorGameLevel = 4;
constexpr int kNotrumpGameLevel = 3;

// A counter stops at its largest value rather than wrapping back to zero.
void CountUp(std::uint16_t& counter) {
  if (counter < std::numeric_limits<std::uint16_t>::max()) ++counter;
}

// UTF-8 continuation bytes have the top bits 10, so skipping them counts characters rather than
// bytes.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The negative test comes first because a negative index cast to size_t would become a huge value.
bool IsValidRecord(const PlayerStatsBook& book, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < book.records.size();
}

void PushRecentDeal(PlayerStats& stats, const RecentDeal& deal) {
  // Shifts each deal one place towards the end, dropping the one in the last slot. Copying from
  // the back keeps the overlapping ranges from overwriting deals not yet moved.
  std::copy_backward(stats.recent.begin(), stats.recent.end() - 1, stats.recent.end());
  stats.recent.front() = deal;
  stats.recentCount = std::min(stats.recentCount + 1, kRecentDealCapacity);
}

}  // namespace

ContractClass ClassOfContract(int level, Strain strain) {
  if (level >= kSlamLevel) return kSlamClass;
  if (level >= kMinorGameLevel) return kGameClass;
  // Strains rank clubs, diamonds, hearts, spades, notrump, so four hearts is a game and four
  // diamonds a part score.
  if (level == kMajorGameLevel && strain >= kHearts) return kGameClass;
  if (level == kNotrumpGameLevel && strain == kNotrump) return kGameClass;
  return kPartScoreClass;
}

ParComparison CompareWithPar(int level, Strain strain, int side,
                             const std::optional<ParEstimate>& par) {
  if (!par || par->side != side) return kParOtherSide;
  if (level == par->level && strain == par->strain) return kParExact;
  // Equal levels were answered above, so anything not lower is higher.
  if (strain == par->strain) return level < par->level ? kParSameStrainLower : kParSameStrainHigher;
  // Other strains are ranked as bids, level first and then strain: against an estimate of four
  // spades, three notrump is lower, four hearts is lower and five clubs is higher.
  if (level < par->level || (level == par->level && strain < par->strain))
    return kParOtherStrainLower;
  return kParOtherStrainHigher;
}

bool RecordDealStats(PlayerStatsBook& book, const StatsDeal& deal) {
  const auto index = CollectedPlayer(book);
  if (!index || deal.challenge || deal.level == 0 || !IsSeat(deal.declarer)) return false;
  // With two or more human seats the result could not be credited to one player, and with none
  // there is nobody to credit.
  if (std::count(deal.human.begin(), deal.human.end(), true) != 1) return false;
  PlayerStats& stats = book.records[static_cast<std::size_t>(*index)];
  const auto c = static_cast<std::size_t>(ClassOfContract(deal.level, deal.strain));
  const auto at = [&deal](Seat s) { return deal.human[static_cast<std::size_t>(s)]; };
  // The player counts as declaring when sitting as declarer or as dummy.
  const bool declared = at(deal.declarer) || at(PartnerOf(deal.declarer));
  const bool made = deal.overUnder >= 0;
  if (declared) {
    CountUp(stats.declared[c]);
    if (made) CountUp(stats.made[c]);
  } else {
    CountUp(stats.defended[c]);
    if (!made) CountUp(stats.defeated[c]);
  }
  // The made flag describes the contract, not the player's success: on a defended deal, false
  // means the player's side defeated it.
  PushRecentDeal(stats, RecentDeal{static_cast<int>(c), declared, made});
  if (declared) {
    const auto category = static_cast<std::size_t>(
        CompareWithPar(deal.level, deal.strain, SideOf(deal.declarer), deal.par));
    CountUp(stats.byPar[category]);
    if (made) CountUp(stats.madeByPar[category]);
  }
  return true;
}

std::string StatsName(std::string_view name) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (IsUtf8Continuation(name[i])) continue;
    // Cuts where the fourteenth character begins, so a multi-byte character is never split.
    if (characters == kStatsNameLength) return std::string(name.substr(0, i));
    ++characters;
  }
  return std::string(name);
}

std::optional<int> FindPlayerStats(const PlayerStatsBook& book, std::string_view name) {
  // Cutting the name first means two longer names that share their first 13 characters find the
  // same record.
  const std::string wanted = StatsName(name);
  for (std::size_t i = 0; i < book.records.size(); ++i) {
    if (book.records[i].name == wanted) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> AddPlayerStats(PlayerStatsBook& book, std::string_view name) {
  // Only the room is checked, not whether the name exists; FindOrAddPlayerStats does that search
  // first.
  if (book.records.size() >= kMaxStatsRecords) return std::nullopt;
  PlayerStats stats;
  stats.name = StatsName(name);
  book.records.push_back(std::move(stats));
  return static_cast<int>(book.records.size() - 1);
}

std::optional<int> FindOrAddPlayerStats(PlayerStatsBook& book, std::string_view name) {
  if (const auto found = FindPlayerStats(book, name)) return found;
  return AddPlayerStats(book, name);
}

void ClearPlayerStats(PlayerStatsBook& book, int index) {
  if (!IsValidRecord(book, index)) return;
  PlayerStats& stats = book.records[static_cast<std::size_t>(index)];
  PlayerStats cleared;
  // The name is moved out before the record is replaced, as the assignment would otherwise lose
  // it.
  cleared.name = std::move(stats.name);
  stats = std::move(cleared);
}

bool DeletePlayerStats(PlayerStatsBook& book, int index) {
  // CollectedPlayer gives nothing while collecting is off, and an empty optional equals no index,
  // so the block applies only during collection.
  if (!IsValidRecord(book, index) || CollectedPlayer(book) == index) return false;
  book.records.erase(book.records.begin() + index);
  // Deleting record 1 while player is 3 moves that player's record to 2, and the index follows.
  if (index < book.player) --book.player;
  return true;
}

std::optional<int> CollectedPlayer(const PlayerStatsBook& book) {
  if (!book.on || !IsValidRecord(book, book.player)) return std::nullopt;
  return book.player;
}

}  // namespace vexor
