// vexor eval HAND [--aggressiveness A] [--json]: the point-count and trick-count evaluation of
// one hand (spades.hearts.diamonds.clubs), laid out as the evaluation dialog shows it.

#include <array>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "bidding/evaluation.hpp"
#include "cli/args.hpp"
#include "cli/commands.hpp"
#include "model/deal.hpp"
#include "model/options.hpp"

namespace vexor::cli {

namespace {

// Evaluates one hand given on the command line and prints the result as an aligned table or as a
// single JSON object. RunEval checks the words, parses the hand, insists on thirteen cards and
// reads the optional aggressiveness before it calls EvaluateHandWith. The record that comes back
// feeds either PrintTable or PrintJson, which only format it. A usage error returns before
// anything reaches the output stream, so a caller never gets half a table.
constexpr int kLabelWidth = 20;
constexpr int kColumnWidth = 10;

// A fresh stream for each cell starts with the default right alignment and no leftover width. The
// width is a minimum: a text longer than ten characters is printed whole and pushes the rest of
// the row to the right.
std::string Cell(const std::string& text) {
  std::ostringstream cell;
  cell << std::setw(kColumnWidth) << text;
  return cell.str();
}

// std::left stays in force on the stream, unlike setw, so it is switched back to right after the
// label. A full row is 20 + 5 * 10 = 70 characters wide.
void PrintRow(std::ostream& out, std::string_view label, const std::array<std::string, 5>& cells) {
  out << std::left << std::setw(kLabelWidth) << label << std::right;
  for (const auto& c : cells) out << Cell(c);
  out << "\n";
}

// The cells follow the suit index, 0 to 3, so the order must stay that of the headings in
// PrintTable: clubs, diamonds, hearts, spades, then the total.
std::array<std::string, 5> Points(const std::array<int, 4>& perSuit, int total) {
  return {std::to_string(perSuit[0]), std::to_string(perSuit[1]), std::to_string(perSuit[2]),
          std::to_string(perSuit[3]), std::to_string(total)};
}

std::array<std::string, 5> Tricks(const std::array<int, 4>& perSuit, int total) {
  return {HalfTrickText(perSuit[0]), HalfTrickText(perSuit[1]), HalfTrickText(perSuit[2]),
          HalfTrickText(perSuit[3]), HalfTrickText(total)};
}

void PrintTable(std::ostream& out, const HandEvaluation& ev) {
  PrintRow(out, "", {"Clubs", "Diamonds", "Hearts", "Spades", "Total"});
  PrintRow(out, "High Card Points", Points(ev.hcp, ev.hcpTotal));
  PrintRow(out, "Distribution Points", Points(ev.distribution, ev.distributionTotal));
  PrintRow(out, "Bidding Points", Points(ev.biddingPoints, ev.biddingPointsTotal));
  std::array<int, 4> total{};
  // The record has no total for each suit, so it is added up here: a suit with 6 high card, 1
  // distribution and 0 bidding points shows 7. The last column adds the three category totals,
  // while PrintJson prints the record's own totalPoints.
  for (Suit s = 0; s < 4; ++s) total[s] = ev.hcp[s] + ev.distribution[s] + ev.biddingPoints[s];
  PrintRow(out, "Total Points",
           Points(total, ev.hcpTotal + ev.distributionTotal + ev.biddingPointsTotal));
  PrintRow(out, "Quick Tricks", Tricks(ev.quickTricks, ev.quickTricksTotal));
  PrintRow(out, "Playing Tricks", Tricks(ev.playingTricks, ev.playingTricksTotal));
}

std::string JsonArray(const std::array<int, 4>& v) {
  return "[" + std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) +
         "," + std::to_string(v[3]) + "]";
}

// Keys are the record's field names; suits in arrays run clubs first, tricks in half tricks.
void PrintJson(std::ostream& out, const std::string& hand, const HandEvaluation& ev) {
  // The hand goes between the quotes without escaping, so the caller must pass text free of quotes
  // and backslashes, as RunEval does with the output of PbnHandText.
  out << "{\"hand\":\"" << hand << "\",\"hcp\":" << JsonArray(ev.hcp)
      << ",\"hcpTotal\":" << ev.hcpTotal << ",\"distribution\":" << JsonArray(ev.distribution)
      << ",\"distributionTotal\":" << ev.distributionTotal
      << ",\"biddingPoints\":" << JsonArray(ev.biddingPoints)
      << ",\"biddingPointsTotal\":" << ev.biddingPointsTotal
      << ",\"totalPoints\":" << ev.totalPoints << ",\"quickTricks\":" << JsonArray(ev.quickTricks)
      << ",\"quickTricksTotal\":" << ev.quickTricksTotal
      << ",\"playingTricks\":" << JsonArray(ev.playingTricks)
      << ",\"playingTricksTotal\":" << ev.playingTricksTotal
      << ",\"stopper\":" << JsonArray(ev.stopper) << ",\"longestSuit\":" << ev.longestSuit
      << ",\"longestLength\":" << ev.longestLength << ",\"shortestSuit\":" << ev.shortestSuit
      << ",\"shortestLength\":" << ev.shortestLength << ",\"longerMajor\":" << ev.longerMajor
      << ",\"longerMajorLength\":" << ev.longerMajorLength << "}\n";
}

}  // namespace

int RunEval(const std::vector<std::string>& words, Io io) {
  Args args(words, {"aggressiveness"});
  if (!args.checkKnown({"json", "aggressiveness"})) {
    io.err << "vexor eval: " << args.error() << "\n";
    return kExitUsage;
  }
  if (args.positional().size() != 1) {
    io.err << "vexor eval: give one hand as spades.hearts.diamonds.clubs, e.g. AKQ2.KJ3.Q54.876\n";
    return kExitUsage;
  }
  const PbnDealParse parse = ParsePbnHand(args.positional()[0]);
  if (!parse.ok()) {
    io.err << "vexor eval: " << parse.error << "\n";
    return kExitUsage;
  }
  constexpr int kCardsInHand = 13;
  // A hand can parse and still have the wrong number of cards, so the length is tested separately
  // and the message gives the number found.
  if (const int cards = parse.hands[0].length(); cards != kCardsInHand) {
    io.err << "vexor eval: the hand has " << cards << " cards; a hand has " << kCardsInHand << "\n";
    return kExitUsage;
  }
  int aggressiveness = 0;
  if (auto text = args.value("aggressiveness")) {
    // The limits come from the constants but the message below spells out -2 and 2, so the two
    // must be changed together. Without the option the value stays 0.
    const auto parsed = ParseInteger(*text, kMinAggressiveness, kMaxAggressiveness);
    if (!parsed) {
      io.err << "vexor eval: --aggressiveness takes a number from -2 to 2\n";
      return kExitUsage;
    }
    aggressiveness = static_cast<int>(*parsed);
  }
  const CardSet& hand = parse.hands[0];
  const HandEvaluation ev = EvaluateHandWith(hand, {kSouth, nullptr, nullptr, aggressiveness});
  if (args.has("json")) {
    PrintJson(io.out, PbnHandText(hand), ev);
  } else {
    io.out << "Hand Evaluation: " << PbnHandText(hand) << "\n\n";
    PrintTable(io.out, ev);
  }
  return kExitOk;
}

}  // namespace vexor::cli
