// vexor dd N | --pbn HANDS [--dealer S] [--vul V] [--threads T] [--json]: the double-dummy
// table of a deal and its par; vexor dd --position --pbn HANDS --trump T --to-play S [--trick "HA
// H2"]
// [--json]: the tricks the side to play takes from a position in the middle of play.

#include <iomanip>
#include <ostream>
#include <sstream>

#include "cli/args.hpp"
#include "cli/commands.hpp"
#include "cli/deal_input.hpp"
#include "engine/engine.hpp"
#include "model/shown_text.hpp"
#include "play/solver/parallel_solver.hpp"
#include "play/solver/solver.hpp"

namespace vexor::cli {

namespace {

// The table as bridge players read it: notrump first, then the suits from the top.
constexpr std::array<Strain, 5> kColumnOrder = {kNotrump, kSpades, kHearts, kDiamonds, kClubs};
// Partners stand in neighbouring rows, North above South and East above West, so the two hands of
// a side are easy to compare.
constexpr std::array<Seat, 4> kRowOrder = {kNorth, kSouth, kEast, kWest};

// The score is given from North-South's side, with a plus added by hand: 420 with contracts A and
// B reads "NS +420: A B". An empty contract list means that passing out is par.
std::string ParScoreText(const ParResult& par) {
  if (par.contracts.empty()) return "0: passed out";
  std::string text = "NS ";
  if (par.score > 0) text += "+";
  text += std::to_string(par.score) + ":";
  for (const auto& c : par.contracts) text += " " + c;
  return text;
}

// std::setw covers only the next item, so it is repeated for each cell. The three leading spaces
// of the heading match the space, seat letter and space that open each row.
void PrintTable(std::ostream& out, const DoubleDummyTable& table, const ParResult& par) {
  out << "   ";
  for (const Strain s : kColumnOrder) out << std::setw(4) << StrainLetter(s);
  out << "\n";
  for (const Seat seat : kRowOrder) {
    out << ' ' << SeatLetter(seat) << ' ';
    for (const Strain s : kColumnOrder) out << std::setw(4) << table.tricks[seat][s];
    out << "\n";
  }
  out << "\nPar: " << ParScoreText(par) << "\n";
}

// The order differs from the printed table: seats go clockwise from North and strains upward from
// clubs. Readers should go by the keys.
void PrintTableJson(std::ostream& out, const DoubleDummyTable& table, const ParResult& par) {
  out << "{\"tricks\": {";
  constexpr std::array<Seat, 4> kJsonSeats = {kNorth, kEast, kSouth, kWest};
  for (std::size_t i = 0; i < kJsonSeats.size(); ++i) {
    const Seat seat = kJsonSeats[i];
    out << (i ? ", " : "") << '"' << SeatLetter(seat) << "\": {";
    // The strain itself decides on the comma, which relies on kClubs being 0, the first value of
    // the loop.
    for (Strain s = kClubs; s <= kNotrump; ++s) {
      out << (s ? ", " : "") << '"' << StrainShort(s) << "\": " << table.tricks[seat][s];
    }
    out << "}";
  }
  out << "}, \"par\": {\"score\": " << par.score << ", \"contracts\": [";
  for (std::size_t i = 0; i < par.contracts.size(); ++i) {
    out << (i ? ", " : "") << '"' << par.contracts[i] << '"';
  }
  out << "]}}\n";
}

// Case does not matter, so "nt" becomes "NT". A lone N means notrump here, and any other single
// letter is left to ParseSuitLetter; longer words are refused.
std::optional<Strain> ParseStrainWord(const std::string& text) {
  std::string t;
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold for non-ASCII input.
  for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (t == "N" || t == "NT") return kNotrump;
  if (t.size() == 1) return ParseSuitLetter(t[0]);
  return std::nullopt;
}

// More threads than any machine runs would only cost memory (each holds its own table).
constexpr std::int64_t kMaxThreads = 1024;

// Solves the full table for the hands, then works out par from it. Dealer and vulnerability enter
// only at the par step; the table depends on the hands alone.
int RunTable(const Args& args, Io io) {
  int threads = MachineThreads();
  if (const auto text = args.value("threads")) {
    const auto parsed = ParseInteger(*text, 1, kMaxThreads);
    if (!parsed) {
      io.err << "vexor dd: --threads takes a number from 1 to " << kMaxThreads << "\n";
      return kExitUsage;
    }
    threads = static_cast<int>(*parsed);
  }
  EngineState engine;
  // The deal is loaded before the solver is built, so bad input ends the command without starting
  // any threads.
  if (!LoadDealFromArgs(args, engine, "vexor dd", io.err)) return kExitUsage;
  ParallelSolver solver(threads);
  const DoubleDummyTable table = solver.table(engine.dealt);
  const ParResult par = CalcPar(table, engine.dealer, engine.vulnerability);
  if (args.has("json")) {
    PrintTableJson(io.out, table, par);
    return kExitOk;
  }
  // Without a positional deal number the hands came from --pbn, so the heading names no deal.
  if (args.positional().empty()) {
    io.out << "Dealer: " << SeatName(engine.dealer)
           << "   Vulnerable: " << VulnerabilityName(engine.vulnerability) << "\n\n";
  } else {
    io.out << "Deal " << engine.dealNumber << "   Dealer: " << SeatName(engine.dealer)
           << "   Vulnerable: " << VulnerabilityName(engine.vulnerability) << "\n\n";
  }
  PrintTable(io.out, table, par);
  return kExitOk;
}

// Builds a DoubleDummyPosition from the options and solves it once. Nothing is solved until every
// option has been read and the position as a whole has passed its check.
int RunPosition(const Args& args, Io io) {
  // Prints the message and hands back the usage code, so each check below can report and leave in
  // one statement.
  auto fail = [&](const std::string& message) {
    io.err << "vexor dd: " << message << "\n";
    return kExitUsage;
  };
  if (!args.positional().empty()) return fail("a position takes its hands from --pbn, no number");
  // These options would have no effect on a position, so they are refused and not silently
  // ignored.
  if (args.has("dealer") || args.has("vul") || args.has("threads")) {
    return fail("--dealer, --vul and --threads belong to a whole deal, not a position");
  }
  const auto pbn = args.value("pbn");
  const auto trump = args.value("trump");
  const auto toPlay = args.value("to-play");
  if (!pbn || !trump || !toPlay) return fail("a position needs --pbn, --trump and --to-play");
  const PbnDealParse parsed = ParsePbnDeal(*pbn);
  if (!parsed.ok()) return fail(parsed.error);
  DoubleDummyPosition position;
  position.hands = parsed.hands;
  const auto strain = ParseStrainWord(*trump);
  if (!strain) return fail("--trump takes C, D, H, S or NT");
  position.trump = *strain;
  // The length test comes first, so an empty value never has its first character read.
  const auto seat = toPlay->size() == 1 ? ParseSeatLetter((*toPlay)[0]) : std::nullopt;
  if (!seat) return fail("--to-play takes N, E, S or W");
  position.toPlay = *seat;
  // A missing --trick is read as empty text, which leaves the count at 0: the seat to play is then
  // leading to a new trick.
  std::istringstream words(args.value("trick").value_or(""));
  for (std::string w; words >> w;) {
    const auto card = ParseCard(w);
    if (!card) return fail(QuotedText(w) + " in --trick is not a card");
    // The limit is tested before the card is stored. Three cards on the table still leave one to
    // play, and a fourth would complete the trick.
    if (position.trickCount == 3) return fail("--trick holds at most three cards");
    position.trick[static_cast<std::size_t>(position.trickCount++)] = *card;
  }
  // Each card and hand has parsed by now, but they may not fit together, so the whole position is
  // checked before the solver sees it.
  if (const std::string problem = CheckDoubleDummyPosition(position); !problem.empty()) {
    return fail(problem);
  }
  const DoubleDummyResult result = SolveDoubleDummy(position);
  // Side 0 is North-South. The tricks belong to the side to play, so with East to play the result
  // is reported for East-West.
  const int side = SideOf(position.toPlay);
  if (args.has("json")) {
    io.out << "{\"tricks\": " << result.tricks << ", \"toPlay\": \"" << SeatLetter(position.toPlay)
           << "\", \"side\": \"" << (side == 0 ? "NS" : "EW") << "\"}\n";
  } else {
    io.out << (side == 0 ? "North-South" : "East-West") << " take " << result.tricks
           << " of the remaining tricks, " << SeatName(position.toPlay) << " to play\n";
  }
  return kExitOk;
}

}  // namespace

// The first list names the options that take a value, the second every option allowed. "json" and
// "position" are in the second only, which makes them flags.
int RunDd(const std::vector<std::string>& words, Io io) {
  Args args(words, {"pbn", "dealer", "vul", "trump", "to-play", "trick", "threads"});
  if (!args.checkKnown(
          {"pbn", "dealer", "vul", "json", "position", "trump", "to-play", "trick", "threads"})) {
    io.err << "vexor dd: " << args.error() << "\n";
    return kExitUsage;
  }
  if (args.has("position")) return RunPosition(args, io);
  // Reached only without --position. Options that describe a position are refused here, as
  // RunTable would solve the whole deal without looking at them.
  if (args.has("trump") || args.has("to-play") || args.has("trick")) {
    io.err << "vexor dd: --trump, --to-play and --trick describe a --position\n";
    return kExitUsage;
  }
  return RunTable(args, io);
}

}  // namespace vexor::cli
