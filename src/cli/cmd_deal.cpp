// vexor deal N [--pbn] [--count K] [--source part|game|slam]: deals by number, as the program
// does; with a source, from N on until a deal of that kind comes up.

#include <optional>
#include <ostream>

#include "cli/args.hpp"
#include "cli/commands.hpp"
#include "cli/diagram.hpp"
#include "engine/engine.hpp"
#include "model/shown_text.hpp"

namespace vexor::cli {

namespace {
constexpr std::int64_t kMaxCount = 1000000;

// The deal kinds the filters choose; none given means every deal number as it comes.
std::optional<int> ParseSource(const std::string& text) {
  if (text == "part") return kDealPartScore;
  if (text == "game") return kDealGame;
  if (text == "slam") return kDealSlam;
  return std::nullopt;
}
}  // namespace

int RunDeal(const std::vector<std::string>& words, Io io) {
  Args args(words, {"count", "source"});
  if (!args.checkKnown({"pbn", "count", "source"})) {
    io.err << "vexor deal: " << args.error() << "\n";
    return kExitUsage;
  }
  if (args.positional().size() != 1) {
    io.err << "vexor deal: give one deal number (1 to " << kMaxDealNumber << ")\n";
    return kExitUsage;
  }
  const auto number = ParseInteger(args.positional()[0], 1, kMaxDealNumber);
  if (!number) {
    io.err << "vexor deal: " << QuotedText(args.positional()[0]) << " is not a deal number (1 to "
           << kMaxDealNumber << ")\n";
    return kExitUsage;
  }
  std::int64_t count = 1;
  if (auto text = args.value("count")) {
    const auto parsed = ParseInteger(*text, 1, kMaxCount);
    if (!parsed) {
      io.err << "vexor deal: --count takes a number from 1 to " << kMaxCount << "\n";
      return kExitUsage;
    }
    count = *parsed;
  }
  std::optional<int> source;
  if (auto text = args.value("source")) {
    source = ParseSource(*text);
    if (!source) {
      io.err << "vexor deal: --source takes part, game or slam\n";
      return kExitUsage;
    }
  }
  EngineState engine;
  engine.dealNumber = static_cast<std::int32_t>(*number);
  for (std::int64_t i = 0; i < count; ++i) {
    if (!source && *number + i > kMaxDealNumber) {
      io.err << "vexor deal: stopped at deal " << kMaxDealNumber << ", the largest deal number\n";
      return kExitFailure;
    }
    if (source) {
      // Each search starts at the number after the deal last accepted.
      if (i > 0) engine.dealNumber = NextDealNumber(std::int64_t{engine.dealNumber} + 1);
      MakeRandomDeal(engine, *source);
    } else {
      MakeNumberedDeal(engine, *number + i);
    }
    if (args.has("pbn")) {
      if (source) io.out << "{Deal " << engine.dealNumber << "}\n";
      io.out << PbnDealTags(engine.dealt, engine.dealer, engine.vulnerability);
    } else {
      if (i > 0) io.out << "\n";
      io.out << "Deal " << engine.dealNumber << "   Dealer: " << SeatName(engine.dealer)
             << "   Vulnerable: " << VulnerabilityName(engine.vulnerability) << "\n\n";
      io.out << HandDiagram(engine.dealt);
    }
  }
  return kExitOk;
}

}  // namespace vexor::cli
