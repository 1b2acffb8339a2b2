// ACBL-notation hand records: the whole file and one deal of it.
#include "formats/acbl_reader.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = vexor::fuzz::AsText(data, size);
  (void)vexor::LooksLikeAcbl(text);
  (void)vexor::ReadAcblText(text, "fuzz.dat");
  vexor::PplDeal deal;
  (void)vexor::ReadAcblDeal(text, 1, deal);
  return 0;
}
