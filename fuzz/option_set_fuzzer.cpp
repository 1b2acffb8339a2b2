// Saved option sets (".opt").
#include "fuzz_input.hpp"
#include "settings/option_set.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)vexor::settings::ParseOptionSet(vexor::fuzz::AsText(data, size),
                                        vexor::settings::Settings{});
  // Zero whether or not the text parses, so libFuzzer may keep the input in its corpus.
  return 0;
}
