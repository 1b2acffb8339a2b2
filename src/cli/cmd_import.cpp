// vexor import FILE [--json]: the games of a PBN, LIN or ACBL-notation hand record, one line a
// game, each with whether it can be played and, if not, why.

#include <ostream>

#include "cli/args.hpp"
#include "cli/commands.hpp"
#include "cli/deal_input.hpp"
#include "cli/json.hpp"
#include "formats/import.hpp"

namespace vexor::cli {

namespace {

// The deal from North, "-" for a hand the file does not give.
std::string DealFromNorth(const ImportedGame& g) {
  // All four places are filled in the order North, East, South, West. With only North and South
  // known the text is "N:", North's hand, " - ", South's hand, " -", so a reader can still tell
  // the hands apart by position.
  std::string text = "N:";
  for (Seat s = kNorth; s <= kWest; ++s) {
    if (s != kNorth) text += ' ';
    text += g.handKnown[s] ? PbnHandText(g.hands[s]) : "-";
  }
  return text;
}

std::vector<std::string> CallTexts(const ImportedGame& g) {
  std::vector<std::string> out;
  for (Call c : g.calls) out.push_back(ImportCallText(c));
  return out;
}

std::vector<std::string> CardTexts(const ImportedGame& g) {
  std::vector<std::string> out;
  for (Card c : g.cards) out.push_back(CardText(c));
  return out;
}

// Each game is a complete object on its own line with no array around them, so the output is read
// line by line. JsonString adds its own quotes, which lets a missing contract, declarer or trick
// count go out as a bare null; the seat letter and vulnerability get theirs here.
void PrintJson(const ImportedGame& g, std::ostream& out) {
  out << "{\"game\": " << g.number << ", \"deal\": " << JsonString(DealFromNorth(g))
      << ", \"dealer\": \"" << SeatLetter(g.dealer) << "\", \"vul\": \""
      << PbnVulnerabilityName(g.vulnerability)
      << "\", \"contract\": " << (g.contract ? JsonString(ImportContractText(*g.contract)) : "null")
      << ", \"declarer\": "
      << (g.contract ? JsonString(std::string(1, SeatLetter(g.contract->declarer))) : "null")
      << ", \"tricks\": " << (g.tricks ? std::to_string(*g.tricks) : "null")
      << ", \"calls\": " << JsonStrings(CallTexts(g), ", ")
      << ", \"cards\": " << JsonStrings(CardTexts(g), ", ")
      << ", \"playable\": " << (g.playable ? "true" : "false")
      << ", \"reason\": " << (g.playable ? "null" : JsonString(g.reason)) << "}\n";
}

// A passed-out game is tested first, so it is not reported as "no contract". The tricks are shown
// only along with a contract.
std::string ContractSummary(const ImportedGame& g) {
  if (g.passedOut) return "passed out";
  if (!g.contract) return "no contract";
  std::string text =
      ImportContractText(*g.contract) + " by " + std::string(1, SeatLetter(g.contract->declarer));
  if (g.tricks) text += ", " + std::to_string(*g.tricks) + " tricks";
  return text;
}

void PrintLine(const ImportedGame& g, std::ostream& out) {
  out << "game " << g.number;
  // The colon follows the game number whether or not there is a board: "game 3: board 7, dealer N"
  // or "game 3: dealer N".
  if (!g.board.empty()) out << ": board " << g.board;
  out << (g.board.empty() ? ": " : ", ") << "dealer " << SeatLetter(g.dealer) << ", vul "
      << PbnVulnerabilityName(g.vulnerability) << ", " << ContractSummary(g) << ", "
      << g.calls.size() << " calls, " << g.cards.size() << " cards, "
      << (g.playable ? std::string("playable") : "not playable: " + g.reason) << "\n";
}

}  // namespace

int RunImport(const std::vector<std::string>& words, Io io) {
  // No option takes a value here, so the word after --json is not swallowed as its value.
  Args args(words, {});
  const std::optional<ImportResult> result = ImportFileFromArgs(args, "vexor import", io.err);
  // ImportFileFromArgs is given the command name and io.err for its messages, so only the exit
  // code is left to set.
  if (!result) return kExitUsage;
  const bool json = args.has("json");
  for (const ImportedGame& g : result->games) {
    if (json) {
      PrintJson(g, io.out);
    } else {
      PrintLine(g, io.out);
    }
  }
  // A game that cannot be played is reported in its line and does not change the exit code.
  return kExitOk;
}

}  // namespace vexor::cli
