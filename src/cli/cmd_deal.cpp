// vexor deal N [--pbn] [--count K] [--dealer-option D]: deals by number, as the program does.

#include <ostream>

#include "cli/args.hpp"
#include "cli/commands.hpp"
#include "cli/diagram.hpp"
#include "engine/engine.hpp"

namespace vexor::cli {

namespace {
constexpr std::int64_t kMaxCount = 1000000;
}

int RunDeal(const std::vector<std::string>& words, Io io) {
  Args args(words, {"count"});
  if (!args.checkKnown({"pbn", "count"})) {
    io.err << "vexor deal: " << args.error() << "\n";
    return kExitUsage;
  }
  if (args.positional().size() != 1) {
    io.err << "vexor deal: give one deal number (1 to " << kMaxDealNumber << ")\n";
    return kExitUsage;
  }
  const auto number = ParseInteger(args.positional()[0], 1, kMaxDealNumber);
  if (!number) {
    io.err << "vexor deal: \"" << args.positional()[0] << "\" is not a deal number (1 to "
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
  EngineState engine;
  for (std::int64_t i = 0; i < count; ++i) {
    MakeNumberedDeal(engine, *number + i);
    if (args.has("pbn")) {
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
