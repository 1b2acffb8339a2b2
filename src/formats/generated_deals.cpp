/*
 * Turns a list of deal numbers into text and back. Reading goes from the file's bytes through
 * lines and trimming to one whole number a line, and stops at the first line that fails, so a
 * caller gets the full list or an error, never part of a list. Writing builds the whole text first
 * and hands it to WriteFileWhole.
 */
#include "formats/generated_deals.hpp"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>

#include "formats/whole_file.hpp"
#include "model/deal.hpp"

namespace vexor {

namespace {

std::string_view Trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A whole line as one decimal number, or nothing.
std::optional<std::int64_t> LineNumber(std::string_view line) {
  std::int64_t value = 0;
  const char* end = line.data() + line.size();
  // The number must take up the whole line, so "12x" fails, as does a value too large for 64 bits.
  // A minus sign is accepted and left to the caller's range check.
  const auto [at, ec] = std::from_chars(line.data(), end, value);
  if (ec != std::errc{} || at != end) return std::nullopt;
  return value;
}

std::vector<std::string_view> Lines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would join the first line and the count would not parse as a number.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The message must not be empty, since ok() takes an empty error for success.
GeneratedDealsRead Refused(std::string message) {
  GeneratedDealsRead read;
  read.error = std::move(message);
  return read;
}

}  // namespace

GeneratedDealsRead ParseGeneratedDeals(std::string_view text) {
  GeneratedDealsRead read;
  bool countSeen = false;
  int lineNumber = 0;
  for (std::string_view raw : Lines(text)) {
    // Counts blank lines too, so the number in a message matches the file.
    ++lineNumber;
    const std::string_view line = Trimmed(raw);
    if (line.empty()) continue;
    const auto value = LineNumber(line);
    if (!countSeen) {
      if (!value || *value < 0) return Refused("the first line is not a count of deals");
      countSeen = true;
      continue;
    }
    if (!value || *value < 1 || *value > kMaxDealNumber) {
      return Refused("line " + std::to_string(lineNumber) + " is not a deal number between 1 and " +
                     std::to_string(kMaxDealNumber));
    }
    read.numbers.push_back(static_cast<std::int32_t>(*value));
  }
  if (read.numbers.empty()) return Refused("the file holds no deal numbers");
  return read;
}

GeneratedDealsRead LoadGeneratedDeals(const std::filesystem::path& path) {
  const FileRead file = ReadFileWhole(path, kMaxGeneratedDealsFileBytes);
  if (!file.ok()) return Refused("cannot read " + path.string() + ": " + file.why);
  return ParseGeneratedDeals(file.bytes);
}

std::string GeneratedDealsText(const std::vector<std::int32_t>& numbers) {
  // The numbers 5 and 12 give three lines: 2, 5 and 12. An empty list gives only the count 0,
  // which ParseGeneratedDeals refuses.
  std::string text = std::to_string(numbers.size()) + "\r\n";
  for (const std::int32_t n : numbers) text += std::to_string(n) + "\r\n";
  return text;
}

bool SaveGeneratedDeals(const std::filesystem::path& path, const std::vector<std::int32_t>& numbers,
                        std::string& error) {
  return WriteFileWhole(path, GeneratedDealsText(numbers), error);
}

}  // namespace vexor
