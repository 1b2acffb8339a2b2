// The player statistics file, "stats.dat".
#include "formats/stats_file.hpp"
#include "fuzz_input.hpp"

// Decodes into a book made for this call alone, so one input's statistics never reach the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = vexor::fuzz::AsText(data, size);
  vexor::PlayerStatsBook book;
  (void)vexor::DecodeStatsFile(bytes, book);
  return 0;
}
