/*
 * Reads an index file, offers its entry names through the caller's ListChooser and returns a copy
 * of the picked entry.
 */
#include "modes/index_choice.hpp"

namespace vexor {

std::vector<std::string> EntryNames(const IndexFile& index) {
  std::vector<std::string> names;
  names.reserve(index.entries.size());
  for (const IndexEntry& e : index.entries) names.push_back(e.name);
  return names;
}

std::optional<IndexEntry> ChooseFromIndex(const std::filesystem::path& path, int groupLines,
                                          std::string_view title, std::string_view prompt,
                                          ListChooser& chooser) {
  const IndexFile index = ReadIndexFile(path, groupLines);
  if (!index.ok()) {
    chooser.tell(index.error);
    return std::nullopt;
  }
  const auto pick = chooser.choose(title, prompt, EntryNames(index));
  // The answer can index the entries directly because EntryNames keeps their order; one out of
  // range is treated like Cancel.
  if (!pick || *pick < 0 || *pick >= static_cast<int>(index.entries.size())) return std::nullopt;
  return index.entries[static_cast<std::size_t>(*pick)];
}

}  // namespace vexor
