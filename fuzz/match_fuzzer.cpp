// Saved team matches (".mtc").
#include "fuzz_input.hpp"
#include "modes/match_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A fresh match for each input, so nothing in it carries over between runs.
  vexor::Match match;
  (void)vexor::DecodeMatch(vexor::fuzz::AsText(data, size), match);
  return 0;
}
