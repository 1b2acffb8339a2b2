// LIN hand records.
#include "formats/lin_reader.hpp"
#include "fuzz_input.hpp"

// Hands the same text to the format check and the reader, which runs whatever the check answers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = vexor::fuzz::AsText(data, size);
  (void)vexor::LooksLikeLin(text);
  (void)vexor::ReadLinText(text);
  return 0;
}
