#pragma once
// Making a tournament session from real published results: a PBN file whose games carry a
// ScoreTable of the field becomes the session's deals (library records, in board order) and its
// results file (each table's North-South score under the North-South pair's number).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/tournament_files.hpp"
#include "model/ppl_deal.hpp"

namespace vexor {

struct AuthoredSession {
  std::string event;              // the first game's Event tag
  std::vector<int> sourceBoards;  // the file's board number of each session board
  std::vector<PplDeal> deals;
  SessionResults results;
  std::vector<std::string> skipped;  // games or rows left out, each with its reason
  std::string error;                 // nothing could be made, with the reason
  bool ok() const { return error.empty(); }
};

// The games whose board number lies in [firstBoard, lastBoard], renumbered from 1 in file
// order. A game without a playable deal or a ScoreTable with pair and score columns is left
// out; more North-South pairs than a results file can number refuses the session.
AuthoredSession AuthorSessionFromPbn(std::string_view text, int firstBoard, int lastBoard);

// Adds the entry to an index file, or replaces the entry of the same name; a damaged index is
// refused unchanged. A missing one is made.
bool MergeIndexEntry(const std::filesystem::path& path, int groupLines, const IndexEntry& entry,
                     std::string& error);

}  // namespace vexor

namespace vexor {

// A challenge set from our own PBN source: each game with its deal, auction (notes become the
// footnotes), contract and the play the challenge asks for, and the tags Title, Description,
// Commentary (at most 540 characters) and CriticalTrick (1 to 13).
struct AuthoredChallenges {
  std::vector<PplDeal> deals;
  std::string error;
  bool ok() const { return error.empty(); }
};
AuthoredChallenges AuthorChallengesFromPbn(std::string_view text);

}  // namespace vexor
