// Generated-deal lists (".dgf").
#include "formats/generated_deals.hpp"
#include "fuzz_input.hpp"

// Parses the whole input as one list and drops the result, whatever it is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)vexor::ParseGeneratedDeals(vexor::fuzz::AsText(data, size));
  return 0;
}
