#pragma once
// Library deals written as Portable Bridge Notation, for other bridge programs.

#include <filesystem>
#include <string>
#include <vector>

#include "formats/pbn_writer.hpp"
#include "model/ppl_deal.hpp"

namespace vexor {

// A checked record (CheckPplDeal) as a PBN game: its hands, dealer, vulnerability, auction,
// contract and play; `board` numbers it, the deal's name is the event.
PbnGame PbnGameFromPplDeal(const PplDeal& deal, int board);

struct PplExport {
  int written = 0;
  std::vector<std::string> skipped;  // one line for each damaged deal left out
  std::string error;                 // the library could not be read or the file written
  bool ok() const { return error.empty(); }
};

// Every sound deal of the library `from`, in order, written whole to `to`. A library without a
// sound deal writes nothing.
PplExport ExportPplLibrary(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace vexor
