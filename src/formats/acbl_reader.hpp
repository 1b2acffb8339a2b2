#pragma once
// Reads hand records in ACBL notation (".dat"): a header line, then for each deal 24 lines: a
// separator, the deal number (1, 2, ... in order), the dealer, the vulnerability, and for North,
// East, South and West a heading line followed by the clubs, diamonds, hearts and spades.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/imported_game.hpp"
#include "model/ppl_deal.hpp"

namespace vexor {

inline constexpr int kAcblLinesPerDeal = 24;

// Reads deals 1 to `k` from the start, checking each, and leaves deal k's hands, dealer and
// vulnerability in `deal`. Returns 0, or the 1-based line (the header is line 1) where a deal
// breaks the layout: a number out of order, an unknown dealer or vulnerability, a character
// that is not a card, a card given twice, or a hand without thirteen cards.
int ReadAcblDeal(std::string_view text, int k, PplDeal& deal);

// The same for a file: a file that cannot be read fails at line 1.
int ReadAcblDealFile(const std::filesystem::path& path, int k, PplDeal& deal);

// "There's an error at line: 30 in the file: C:\deals\club.dat"
std::string AcblErrorMessage(int line, std::string_view path);

// Every deal of the file. Reading stops at the end of the file or at a number line that is not
// the next deal's; a deal that breaks the layout is listed, unplayable, with the message, and
// ends the reading, since the deals after it cannot be found. A file without a single deal is
// refused with the message.
struct AcblRead {
  std::vector<ImportedGame> games;
  std::string error;
};
AcblRead ReadAcblText(std::string_view text, std::string_view path);

// Whether the text is laid out as ACBL notation: deal number 1 on the third line, a dealer on
// the fourth.
bool LooksLikeAcbl(std::string_view text);

// The "Deal Number" dialog's running deal counter: each opening shows the next deal, and a new
// file starts again at deal 1.
class AcblDealCounter {
 public:
  int open(const std::filesystem::path& file) {
    if (file != file_) {
      file_ = file;
      last_ = 0;
    }
    return ++last_;
  }
  void set(int shown) { last_ = shown; }

 private:
  std::filesystem::path file_;
  int last_ = 0;
};

}  // namespace vexor
