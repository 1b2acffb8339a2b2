// vexor analyse FILE [--json]: every played game of a PBN or LIN hand record measured against
// double-dummy play, card by card: what each card cost its side, a line a game, and the tricks
// each side gave away per board over the file.

#include <iomanip>
#include <optional>
#include <ostream>

#include "cli/args.hpp"
#include "cli/commands.hpp"
#include "cli/deal_input.hpp"
#include "formats/import.hpp"
#include "play/play_review.hpp"

namespace vexor::cli {

namespace {

struct AnalysedGame {
  const ImportedGame* game;
  PlayAnalysis analysis;
  std::optional<int> result;  // declarer's tricks, when the file or a complete play gives them
};

// Why a game cannot be analysed ("" when it can).
std::string SkipReason(const ImportedGame& g) {
  if (!g.playable) return g.reason;
  if (g.passedOut || !g.contract) return "no contract";
  if (g.cards.empty()) return "no play";
  return "";
}

std::optional<int> ResultOf(const ImportedGame& g, const PlayAnalysis& a) {
  if (g.tricks) return g.tricks;
  if (a.cards.size() == 52) return a.cards.back().declarerTricks;
  return std::nullopt;
}

std::string OptionalNumber(const std::optional<int>& n) { return n ? std::to_string(*n) : "null"; }

void PrintJson(const AnalysedGame& a, std::ostream& out) {
  const ImportedGame& g = *a.game;
  out << "{\"game\": " << g.number << ", \"contract\": \"" << ImportContractText(*g.contract)
      << "\", \"declarer\": \"" << SeatLetter(g.contract->declarer)
      << "\", \"dd_start\": " << a.analysis.doubleDummyTricks
      << ", \"result\": " << OptionalNumber(a.result)
      << ", \"declarer_lost\": " << a.analysis.declarerLost
      << ", \"defence_lost\": " << a.analysis.defenceLost << ", \"cards\": [";
  for (std::size_t i = 0; i < a.analysis.cards.size(); ++i) {
    const CardReview& c = a.analysis.cards[i];
    out << (i ? ", " : "") << "{\"card\": \"" << CardText(c.card) << "\", \"seat\": \""
        << SeatLetter(c.seat) << "\", \"cost\": " << c.cost << "}";
  }
  out << "]}\n";
}

// A line for the game, then a line a trick: each card with its seat and what it cost its side.
void PrintText(const AnalysedGame& a, std::ostream& out) {
  const ImportedGame& g = *a.game;
  out << "game " << g.number;
  if (!g.board.empty()) out << ", board " << g.board;
  out << ": " << ImportContractText(*g.contract) << " by " << SeatLetter(g.contract->declarer)
      << ", double dummy " << a.analysis.doubleDummyTricks << ", result "
      << (a.result ? std::to_string(*a.result) : "unknown") << ", declarer lost "
      << a.analysis.declarerLost << ", defence lost " << a.analysis.defenceLost << "\n";
  const auto& cards = a.analysis.cards;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i % 4 == 0) out << "  trick " << i / 4 + 1 << ":";
    out << (i % 4 ? ", " : " ") << SeatLetter(cards[i].seat) << " " << CardText(cards[i].card)
        << " " << cards[i].cost;
    if (i % 4 == 3 || i + 1 == cards.size()) out << "\n";
  }
}

void PrintTotals(int games, int declarerLost, int defenceLost, std::ostream& out) {
  const auto perBoard = [games](int lost) { return games ? double(lost) / games : 0.0; };
  out << "games " << games << ", declarer tricks lost per board " << std::fixed
      << std::setprecision(2) << perBoard(declarerLost) << ", defence tricks lost per board "
      << perBoard(defenceLost) << "\n";
}

}  // namespace

int RunAnalyse(const std::vector<std::string>& words, Io io) {
  Args args(words, {});
  const std::optional<ImportResult> imported = ImportFileFromArgs(args, "vexor analyse", io.err);
  if (!imported) return kExitUsage;
  const bool json = args.has("json");
  int games = 0, declarerLost = 0, defenceLost = 0;
  for (const ImportedGame& g : imported->games) {
    std::string skip = SkipReason(g);
    AnalysedGame a{&g, {}, std::nullopt};
    if (skip.empty()) {
      a.analysis = AnalysePlay(g.hands, *g.contract, g.cards, false);
      skip = a.analysis.error;
    }
    if (!skip.empty()) {
      io.err << "vexor analyse: game " << g.number << " skipped: " << skip << "\n";
      continue;
    }
    a.result = ResultOf(g, a.analysis);
    ++games;
    declarerLost += a.analysis.declarerLost;
    defenceLost += a.analysis.defenceLost;
    if (json) {
      PrintJson(a, io.out);
    } else {
      PrintText(a, io.out);
    }
  }
  if (!json) PrintTotals(games, declarerLost, defenceLost, io.out);
  return kExitOk;
}

}  // namespace vexor::cli
