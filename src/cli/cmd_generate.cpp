// vexor generate [--count K] [--from N] [--hcp SEAT=MIN-MAX] [--total SEAT=MIN-MAX]
// [--length SEAT:SUIT=MIN-MAX] [--calls "ROUND/ROUND..."] [--dealer S] [bidding settings]
// [--threads N] [--out FILE.dgf]: searches the numbered deals for those that meet the
// conditions, as the Deal Generator window does; prints the deal numbers found one a line and
// a summary line.

#include <chrono>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "cli/args.hpp"
#include "cli/bidding_options.hpp"
#include "cli/commands.hpp"
#include "engine/generator_bidder.hpp"
#include "formats/generated_deals.hpp"
#include "model/shown_text.hpp"
#include "modes/deal_generator.hpp"
#include "play/solver/parallel_solver.hpp"

namespace vexor::cli {

namespace {

// These limits also keep the casts to int in RunGenerate from overflowing, so raising one means
// checking its cast.
constexpr std::int64_t kMaxCount = 1000000;
constexpr std::int64_t kMaxThreads = 1024;
constexpr int kMaxSuitLength = 13;
constexpr std::string_view kEmptyCell = "-";
constexpr std::string_view kEmptySpec = "The deal specifications are empty! Try again!";

// The suit is set only for the "SEAT:SUIT" form; ReadRanges tells the two forms apart by it.
struct ParsedRange {
  Seat seat = kNorth;
  std::optional<Suit> suit;
  Bounds bounds;
};

std::optional<Suit> ParseSuitLetter(char c) {
  switch (c) {
    case 'S':
    case 's':
      return kSpades;
    case 'H':
    case 'h':
      return kHearts;
    case 'D':
    case 'd':
      return kDiamonds;
    case 'C':
    case 'c':
      return kClubs;
    default:
      return std::nullopt;
  }
}

// "MIN-MAX" with both ends from 0 to `top` and MIN no more than MAX.
std::optional<Bounds> ParseBounds(const std::string& text, int top) {
  // The text is split at the first dash, so "15-17" gives 15 and 17. One exact value has to be
  // written as "15-15", since text without a dash is refused.
  const auto dash = text.find('-');
  if (dash == std::string::npos) return std::nullopt;
  const auto lo = ParseInteger(text.substr(0, dash), 0, top);
  const auto hi = ParseInteger(text.substr(dash + 1), 0, top);
  if (!lo || !hi || *lo > *hi) return std::nullopt;
  return Bounds{static_cast<int>(*lo), static_cast<int>(*hi)};
}

// "SEAT=MIN-MAX", or with `withSuit` "SEAT:SUIT=MIN-MAX".
std::optional<ParsedRange> ParseRange(const std::string& text, bool withSuit, int top) {
  // The position of "=" is fixed by the form: 1 in "N=15-17", 3 in "N:S=5-7".
  const std::size_t equals = withSuit ? 3 : 1;
  // The length test comes first because it covers the indexed reads here and below, up to
  // text[equals], and makes sure at least one character follows the "=".
  if (text.size() <= equals + 1 || text[equals] != '=') return std::nullopt;
  ParsedRange range;
  const auto seat = ParseSeatLetter(text[0]);
  if (!seat) return std::nullopt;
  range.seat = *seat;
  if (withSuit) {
    range.suit = ParseSuitLetter(text[2]);
    if (text[1] != ':' || !range.suit) return std::nullopt;
  }
  const auto bounds = ParseBounds(text.substr(equals + 1), top);
  if (!bounds) return std::nullopt;
  range.bounds = *bounds;
  return range;
}

// std::getline yields no part after a final separator, so "P/1N/" gives two parts, while "P//1N"
// gives three with an empty one in the middle. Empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// The bidding grid: rounds split by "/", each up to four calls from the dealer split by
// blanks, "-" for a player whose call is free.
std::string ReadCallGrid(const std::string& text, DealSpecFields& fields) {
  const std::vector<std::string> rounds = Split(text, '/');
  // The number of rounds is checked before the loop because r indexes fields.grid directly.
  if (rounds.size() > static_cast<std::size_t>(kAuctionRounds))
    return "--calls takes at most " + std::to_string(kAuctionRounds) + " rounds split by /";
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    // Reading with >> skips runs of blanks, so extra spaces do not shift the columns. An empty
    // round sets no cell.
    std::istringstream in(rounds[r]);
    std::string cell;
    std::size_t column = 0;
    while (in >> cell) {
      if (column >= 4) return "--calls takes at most four calls a round";
      // kNoCallConstraint from ReadCallField marks text that could not be read as a call, so "-"
      // has to be let through before that test.
      if (cell != kEmptyCell && ReadCallField(cell) == kNoCallConstraint)
        return "--calls: " + QuotedText(cell) + " is not a call (P, D, R, or a bid such as 1N)";
      // A "-" leaves its cell untouched but still uses up a column: "- 1N" puts 1N in column 1,
      // the player after the dealer.
      if (cell != kEmptyCell) fields.grid[r][column] = cell;
      ++column;
    }
  }
  return {};
}

// One row for each option that sets a range; supporting another such option means a new row here
// and its name in the valued set of RunGenerate.
struct RangeOption {
  std::string_view name;
  int range;  // the HandRange, or -1 for a suit length named in the value
  bool withSuit;
  int top;
};
constexpr std::array kRangeOptions = {
    RangeOption{"hcp", kRangeHighCardPoints, false, kMaxBoundValue},
    RangeOption{"total", kRangeTotalPoints, false, kMaxBoundValue},
    RangeOption{"length", -1, true, kMaxSuitLength},
};

std::string ReadRanges(const Args& args, DealSpecFields& fields) {
  // Options that match no row are passed over, since RunGenerate reads those itself. An empty
  // result means every range was read.
  for (const auto& [name, value] : args.options()) {
    for (const RangeOption& option : kRangeOptions) {
      if (name != option.name) continue;
      // An option given without a value is treated like a malformed one and gets the same message.
      const auto range = value ? ParseRange(*value, option.withSuit, option.top) : std::nullopt;
      if (!range) {
        return "--" + name + " takes " + (option.withSuit ? "SEAT:SUIT" : "SEAT") +
               "=MIN-MAX, seat N E S or W" + (option.withSuit ? ", suit S H D or C" : "") +
               ", each end from 0 to " + std::to_string(option.top);
      }
      // The -1 of the "length" row never becomes an index: that row has withSuit set, and
      // ParseRange then succeeds only with a suit.
      const int index = range->suit ? SuitLengthRange(*range->suit) : option.range;
      auto& texts = fields.bounds[range->seat][static_cast<std::size_t>(index)];
      // The checked numbers are turned back into text because DealSpecFields holds its bounds as
      // text. The assignment replaces whatever was there for the same seat and range.
      texts = {std::to_string(range->bounds.min), std::to_string(range->bounds.max)};
    }
  }
  return {};
}

std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

}  // namespace

int RunGenerate(const std::vector<std::string>& words, Io io) {
  // The same set tells Args which options take a value and checkKnown which are allowed, so a
  // plain flag would need to be kept apart.
  const std::set<std::string> valued = WithBiddingOptions(
      {"count", "from", "hcp", "total", "length", "calls", "dealer", "threads", "out"});
  Args args(words, valued);
  // When checkKnown passes, args.error() is empty and the stray word is the cause, which is how
  // the message below is chosen.
  if (!args.checkKnown(valued) || !args.positional().empty()) {
    io.err << "vexor generate: "
           << (args.error().empty() ? "takes no deal number; use --from N" : args.error()) << "\n";
    return kExitUsage;
  }
  // Prints the message and returns the usage exit code, so that a failed check can be written as
  // "return fail(...)".
  const auto fail = [&](const std::string& message) {
    io.err << "vexor generate: " << message << "\n";
    return kExitUsage;
  };
  settings::Settings settings;
  if (const std::string error = ReadBiddingOptions(args, settings); !error.empty())
    return fail(error);
  DealSpecFields fields;
  // An option that is not given leaves its field at the default from DealSpecFields.
  if (auto text = args.value("count")) {
    const auto parsed = ParseInteger(*text, 1, kMaxCount);
    if (!parsed) return fail("--count takes a number from 1 to " + std::to_string(kMaxCount));
    fields.dealsToFind = static_cast<int>(*parsed);
  }
  if (auto text = args.value("from")) {
    const auto parsed = ParseInteger(*text, 1, kMaxDealNumber);
    if (!parsed)
      return fail("--from takes a deal number from 1 to " + std::to_string(kMaxDealNumber));
    fields.seed = static_cast<std::int32_t>(*parsed);
  }
  int threads = MachineThreads();
  if (auto text = args.value("threads")) {
    const auto parsed = ParseInteger(*text, 1, kMaxThreads);
    if (!parsed) return fail("--threads takes a number from 1 to " + std::to_string(kMaxThreads));
    threads = static_cast<int>(*parsed);
  }
  if (auto text = args.value("dealer")) {
    // The size test comes first, so an empty value is refused before its first character is read.
    if (text->size() != 1 || !ParseSeatLetter((*text)[0]))
      return fail("--dealer takes N, E, S or W");
    fields.dealer = *text;
  }
  if (const std::string error = ReadRanges(args, fields); !error.empty()) return fail(error);
  if (auto text = args.value("calls")) {
    if (const std::string error = ReadCallGrid(*text, fields); !error.empty()) return fail(error);
  }
  const DealSpec conditions = BuildDealSpec(fields);
  // The check is made on the built conditions, after all options are read and before the search
  // starts.
  if (IsDealSpecEmpty(conditions)) return fail(std::string(kEmptySpec));

  EngineState engine;
  // The settings go into the engine before EngineBidders is made from it, so the search bids with
  // the options given on the command line.
  ApplyBiddingSettings(engine, settings);
  // The clock starts after the options are read and the engine is set up, so the time shown is
  // that of the search. A steady clock is not moved by changes to the system time.
  const auto start = std::chrono::steady_clock::now();
  const GeneratorRun run = GenerateDeals(conditions, threads, EngineBidders(engine));
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  for (const std::int32_t n : run.found) io.out << n << "\n";
  io.out << "tested " << run.tested << ", found " << run.found.size() << ", in "
         << SecondsText(elapsed.count()) << " s\n";
  if (auto out = args.value("out")) {
    // An empty result is a failure only with --out, as no file can be delivered; without it the
    // summary line reports "found 0" and the exit code is kExitOk.
    if (run.found.empty()) {
      io.err << "vexor generate: no deal found, " << *out << " not written\n";
      return kExitFailure;
    }
    std::string error;
    if (!SaveGeneratedDeals(std::filesystem::path(*out), run.found, error)) {
      io.err << "vexor generate: " << error << "\n";
      return kExitFailure;
    }
  }
  return kExitOk;
}

}  // namespace vexor::cli
