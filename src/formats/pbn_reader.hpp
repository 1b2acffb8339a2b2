#pragma once
// Reads Portable Bridge Notation files the way the PBN 2.1 standard writes them: games end at a
// semi-empty line outside {} comments; tag pairs are tokens with any spacing, several on a line
// or one spread over lines; "%" lines, ";" rests of lines and {} comments are skipped; lines may
// be of any length; "#" and "##" values are taken from the previous games. The file is read
// once, every game kept with its tags and the data of its Auction and Play sections.

#include <string>
#include <string_view>
#include <vector>

#include "formats/imported_game.hpp"
#include "model/ppl_deal.hpp"

namespace vexor {

struct PbnTagPair {
  std::string name;
  std::string value;
  std::vector<std::string> section;  // the tokens after the tag (auction, play, tables)
};

struct PbnTagGame {
  int firstLine = 0;  // 1-based line of the game's first tag
  std::vector<PbnTagPair> tags;

  // The first tag of that name (a repeated tag is ignored, as the standard asks); null if none.
  const PbnTagPair* find(std::string_view name) const;
  std::string value(std::string_view name) const;  // "" when the tag is absent
};

struct PbnTagFile {
  std::vector<PbnTagGame> games;
  std::string error;  // the whole file refused: a tag the reader cannot make sense of
  bool ok() const { return error.empty(); }
};

// Splits UTF-8 text into its games. A tag that is not closed, or a tag value without its
// closing quote, refuses the file with the line it is on.
PbnTagFile ReadPbnTagGames(std::string_view text);

// The game as the rest of the program sees it: deal, dealer, vulnerability, contract, auction,
// play and texts, checked against the rules. `number` is its 1-based place in the file.
ImportedGame PbnGameToImportedGame(const PbnTagGame& game, int number);

// All games of a PBN text, or the reason the file is refused.
struct PbnRead {
  std::vector<ImportedGame> games;
  std::string error;
};
PbnRead ReadPbnText(std::string_view text);

// The date shown for a game: the value when it is shaped year.month.day ("1998.07.16"),
// otherwise "3000.01.01".
std::string PbnListDate(std::string_view value);

// The library record of a PBN game: the checked game with the board number as its name, the
// site as its description and the tags in its commentary.
PplDeal PbnGameToPplDeal(const ImportedGame& game);

}  // namespace vexor
