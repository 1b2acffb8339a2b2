// The vexor tool's command lines: one word a line, the first byte picking the command.
//
// Commands that write files (--out), read named files, or search for seconds (the card play,
// double-dummy and generator commands) are left out: their readers have fuzzers of their own, and
// a fuzzer must neither touch the disk nor wait.
#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.hpp"
#include "fuzz_input.hpp"

namespace {

constexpr std::array<std::string_view, 9> kQuickCommands = {
    "deal", "eval", "flowcharts", "replay", "score", "imps", "call", "help", "nosuchcommand"};

constexpr std::array<std::string_view, 4> kSlowOptions = {"--out", "--count", "--threads",
                                                          "--double-dummy"};

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  while (!text.empty()) {
    const auto end = text.find('\n');
    words.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return words;
}

bool AsksForSlowWork(const std::vector<std::string>& words) {
  for (const auto& w : words) {
    for (const auto option : kSlowOptions) {
      if (w.starts_with(option)) return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> words{std::string(kQuickCommands[data[0] % kQuickCommands.size()])};
  for (auto& w : Words(vexor::fuzz::AsText(data + 1, size - 1))) words.push_back(std::move(w));
  if (AsksForSlowWork(words)) return 0;
  std::ostringstream out;
  std::ostringstream err;
  (void)vexor::cli::RunVexor(words, {out, err});
  return 0;
}
