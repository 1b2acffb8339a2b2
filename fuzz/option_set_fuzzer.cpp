// Saved option sets (".opt").
#include "fuzz_input.hpp"
#include "shell/option_set.hpp"

// Parses the input against freshly built settings, so each run starts from the same ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)vexor::shell::ParseOptionSet(vexor::fuzz::AsText(data, size), vexor::shell::Settings{});
  return 0;
}
