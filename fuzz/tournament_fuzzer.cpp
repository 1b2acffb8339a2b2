// Tournament and challenge data: the index files of both layouts, a session's results and a
// player's progress through a session. The first byte sizes the session the progress is read for.
#include "formats/tournament_files.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto text = vexor::fuzz::AsText(data + 1, size - 1);
  (void)vexor::ParseIndexText(text, vexor::kNameFileGroup);
  (void)vexor::ParseIndexText(text, vexor::kSessionTypeGroup);
  (void)vexor::ParseSessionResults(text);
  const int pairs = data[0] & 0x0F;
  const int boards = data[0] >> 4;
  (void)vexor::ParseSessionProgress(text, pairs, boards * 2);
  return 0;
}
