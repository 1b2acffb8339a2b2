// PBN hand records: the tag reader and the game reader.
#include "formats/pbn_reader.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = vexor::fuzz::AsText(data, size);
  (void)vexor::ReadPbnTagGames(text);
  (void)vexor::ReadPbnText(text);
  return 0;
}
