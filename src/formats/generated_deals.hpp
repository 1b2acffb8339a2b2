#pragma once
// Generated-deals files (".dgf"): plain text, a count on the first line, then one deal number a
// line. Every deal the generator finds is an ordinary numbered deal, so the numbers are the
// whole record.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexor {

inline constexpr std::string_view kGeneratedDealsExtension = "dgf";

struct GeneratedDealsRead {
  std::vector<std::int32_t> numbers;
  std::string error;  // empty when the file was read
  bool ok() const { return error.empty(); }
};

// Reads the text of a ".dgf" file. The count line must be a number, but it is not trusted for
// the length: every number line that follows is read, however many there are. Each number must
// be a deal number (1 to kMaxDealNumber); a line that is not one refuses the whole file, as
// does a file without any deal number. LF and CRLF line ends and a UTF-8 byte-order mark are
// accepted, blank lines skipped.
GeneratedDealsRead ParseGeneratedDeals(std::string_view text);
// Far above any list of deals a search finds, small enough to read at once.
inline constexpr std::size_t kMaxGeneratedDealsFileBytes = 16u * 1024u * 1024u;

GeneratedDealsRead LoadGeneratedDeals(const std::filesystem::path& path);

// The file text for a list of numbers: the count, then one number a line, CRLF line ends.
std::string GeneratedDealsText(const std::vector<std::int32_t>& numbers);
// Writes the list whole (a temporary file beside `path`, then renamed over it); on failure
// `error` says why and any file already at `path` is left as it was.
bool SaveGeneratedDeals(const std::filesystem::path& path, const std::vector<std::int32_t>& numbers,
                        std::string& error);

}  // namespace vexor
