#pragma once
// A played deal written as a Portable Bridge Notation game: the mandatory tags, the auction
// and the play sections, readable by other bridge programs.

#include <filesystem>
#include <string>
#include <vector>

#include "model/auction.hpp"
#include "model/cards.hpp"
#include "model/deal.hpp"
#include "model/play.hpp"

namespace vexor {

struct PbnGame {
  std::string event = "?";
  std::string board = "?";  // the deal number, when there is one
  Hands hands{};            // as dealt
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
  Auction auction{};    // the calls from the dealer on; none when the contract was set
  Contract contract{};  // level 0: passed out
  PlayRecord play{};    // the cards played (none, some or all thirteen tricks)
  // False when the auction was never finished: the contract is written as unknown.
  bool contractKnown = true;
};

// A call as PBN writes it: "Pass", "X", "XX", "1C" ... "7NT".
std::string PbnCallText(Call call);
// "4S", "3NTX", "6HXX"; "Pass" for a passed-out deal.
std::string PbnContractText(const Contract& contract);

// The whole game as text, lines ending in "\n", starting with the mandatory tags.
std::string PbnGameText(const PbnGame& game);

// Writes the game to `path` whole: a temporary file beside it, then renamed over it. On
// failure `error` says why and any file already at `path` is left as it was.
bool WritePbnGameFile(const std::filesystem::path& path, const PbnGame& game, std::string& error);
// Several games in one file, an empty line between them, written whole the same way.
bool WritePbnGamesFile(const std::filesystem::path& path, const std::vector<PbnGame>& games,
                       std::string& error);

}  // namespace vexor
