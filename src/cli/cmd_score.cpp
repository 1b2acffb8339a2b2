// vexor score CONTRACT TRICKS [--vul]: the duplicate score of one contract and its parts.
// vexor imps DIFF: the IMPs a point difference is worth.

#include <cctype>
#include <limits>
#include <optional>
#include <ostream>

#include "cli/args.hpp"
#include "cli/commands.hpp"
#include "model/shown_text.hpp"
#include "scoring/contract_score.hpp"
#include "scoring/duplicate.hpp"

namespace vexor::cli {

namespace {

// The cast to unsigned char matters where char is signed: std::toupper is undefined for negative
// values other than EOF.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "4HX", "3N", "3NT", "7NXX" (any case): level, strain, then X or XX.
std::optional<Contract> ParseScoredContract(const std::string& word) {
  std::string text = Upper(word);
  int doubling = 0;
  // XX has to be tested first, because it ends with X too.
  if (text.ends_with("XX")) {
    doubling = 2;
  } else if (text.ends_with("X")) {
    doubling = 1;
  }
  // The doubling is also the number of letters to drop, so "7NXX" loses two and becomes "7N". The
  // T of "3NT" goes next, leaving level and strain alone.
  text.resize(text.size() - static_cast<std::size_t>(doubling));
  if (text.ends_with("NT")) text.pop_back();
  // The length test comes first, so that both indexes below are in range; empty text and "10H" are
  // refused here.
  if (text.size() != 2 || text[0] < '1' || text[0] > '7') return std::nullopt;
  const std::string_view strains = "CDHSN";
  // The position in "CDHSN" becomes the Strain value, C as 0 up to N as 4, so the letters must
  // keep the enum's order.
  const auto strain = strains.find(text[1]);
  if (strain == std::string_view::npos) return std::nullopt;
  Contract c;
  c.level = text[0] - '0';
  c.strain = static_cast<Strain>(strain);
  c.setDoubling(doubling);
  // The word names no seat, so North is filled in; the vulnerability is given separately by --vul.
  c.declarer = kNorth;
  return c;
}

}  // namespace

int RunScore(const std::vector<std::string>& words, Io io) {
  // No option is listed as taking a value: here vul is a bare flag, whereas vexor replay reads a
  // value from it.
  Args args(words, {});
  if (!args.checkKnown({"vul"})) {
    io.err << "vexor score: " << args.error() << "\n";
    return kExitUsage;
  }
  if (args.positional().size() != 2) {
    io.err << "vexor score: give a contract and the declarer's tricks, e.g. \"vexor score 4HX 10 "
              "--vul\"\n";
    return kExitUsage;
  }
  const auto contract = ParseScoredContract(args.positional()[0]);
  if (!contract) {
    io.err << "vexor score: " << QuotedText(args.positional()[0])
           << " is not a contract (level 1 to 7, strain C D H S or N, then X or XX)\n";
    return kExitUsage;
  }
  const auto tricks = ParseInteger(args.positional()[1], 0, 13);
  if (!tricks) {
    io.err << "vexor score: " << QuotedText(args.positional()[1])
           << " is not a number of tricks (0 to 13)\n";
    return kExitUsage;
  }
  const ContractScore score = ScoreContract(*contract, static_cast<int>(*tricks), args.has("vul"));
  io.out << score.total() << "\n";
  // Each entry pairs a name with a pointer to a member of ContractScore, so the lines follow the
  // table's order.
  for (const auto& part : kContractScoreParts) {
    io.out << part.name << ": " << score.*part.field << "\n";
  }
  return kExitOk;
}

int RunImps(const std::vector<std::string>& words, Io io) {
  Args args(words, {});
  if (!args.checkKnown({})) {
    io.err << "vexor imps: " << args.error() << "\n";
    return kExitUsage;
  }
  if (args.positional().size() != 1) {
    io.err << "vexor imps: give one point difference, e.g. \"vexor imps 500\"\n";
    return kExitUsage;
  }
  // The bounds span the whole 64-bit range, so any whole number that fits is accepted here,
  // negative ones included.
  const auto difference =
      ParseInteger(args.positional()[0], std::numeric_limits<std::int64_t>::min(),
                   std::numeric_limits<std::int64_t>::max());
  if (!difference) {
    io.err << "vexor imps: " << QuotedText(args.positional()[0])
           << " is not a whole number of points\n";
    return kExitUsage;
  }
  io.out << ImpsForDifference(*difference) << "\n";
  return kExitOk;
}

}  // namespace vexor::cli
