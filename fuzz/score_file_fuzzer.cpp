// Saved rubber (".rbr") and duplicate (".dup") scores.
#include "formats/score_file.hpp"
#include "fuzz_input.hpp"

// Tries the same bytes as both kinds of score, each into its own new object; the second decoder
// runs whatever the first returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = vexor::fuzz::AsText(data, size);
  vexor::RubberSheet sheet;
  (void)vexor::DecodeRubberScore(bytes, sheet);
  vexor::DuplicateBoard board;
  (void)vexor::DecodeDuplicateScore(bytes, board);
  return 0;
}
