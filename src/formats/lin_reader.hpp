#pragma once
// Reads LIN hand records, the files online play and its viewers save: items "key|value|" one
// after another, a board starting at "qx" or at its deal "md". Of the items it reads the deal
// (md), the vulnerability (sv), the calls (mb), the cards (pc), a claim (mc, the declarer's
// total, which ends the play), the board's title (ah), the players (pn) and the event (vg);
// annotations of calls (an) and everything else are passed over.

#include <string>
#include <string_view>
#include <vector>

#include "formats/imported_game.hpp"

namespace vexor {

struct LinRead {
  std::vector<ImportedGame> games;
  std::string error;  // the whole file refused
};

LinRead ReadLinText(std::string_view text);

// Whether the text reads as LIN: it opens with an item "xx|" and holds a deal item.
bool LooksLikeLin(std::string_view text);

}  // namespace vexor
