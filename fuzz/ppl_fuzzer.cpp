// Personal play library records: decoded, checked, and, when sound, their leaders rebuilt, as the
// library reader does for each record of a file.
#include <string>

#include "formats/ppl_file.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vexor::PplDeal deal = vexor::DecodePplRecord(vexor::fuzz::AsText(data, size));
  if (vexor::CheckPplDeal(deal).empty()) vexor::RebuildPplLeaders(deal);
  return 0;
}
