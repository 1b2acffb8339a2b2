// The import of any hand-record file: format detection, then the reader it picks.
#include "formats/import.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = vexor::fuzz::AsText(data, size);
  for (const char* name : {"fuzz.pbn", "fuzz.lin", "fuzz.dat", "fuzz.txt"}) {
    (void)vexor::ImportDealBytes(bytes, name);
  }
  return 0;
}
