#pragma once
// Choosing an entry from one of the prepared-deal index files (the tournaments, a tournament's
// sessions, a session's types, the challenge sets). The windows and the tests answer the same
// questions, so the reading, the checks and the telling live here once.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/tournament_files.hpp"

namespace vexor {

class ListChooser {
 public:
  virtual ~ListChooser() = default;
  // An entry of the list, or none for Cancel.
  virtual std::optional<int> choose(std::string_view title, std::string_view prompt,
                                    const std::vector<std::string>& names) = 0;
  virtual void tell(std::string_view message) = 0;
};

std::vector<std::string> EntryNames(const IndexFile& index);

// The entry picked from the index at `path`; none when the file cannot be read (the reason is
// told), the user cancels, or the answer is not an entry of the list.
std::optional<IndexEntry> ChooseFromIndex(const std::filesystem::path& path, int groupLines,
                                          std::string_view title, std::string_view prompt,
                                          ListChooser& chooser);

}  // namespace vexor
