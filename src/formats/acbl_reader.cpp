/*
 * Reads hand records laid out in fixed blocks of lines, so a deal is found by arithmetic on its
 * number and not by searching. ReadAcblDeal and ReadAcblText share one path: the text is split
 * into lines, DealStart gives a block's first line, and ReadOneDeal checks and fills one deal. The
 * first goes through deals 1 to k and gives a library record or a line number; the second gathers
 * games until the numbering stops. The lines are views into the text, which must outlive them.
 */
#include "formats/acbl_reader.hpp"

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

#include "formats/import.hpp"
#include "formats/text_decoding.hpp"
#include "formats/whole_file.hpp"

namespace vexor {

namespace {

// The file's lines, without their line ends.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Without a newline find gives npos, so min takes the end of the text and the last line needs
    // no line end.
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    pos = end + 1;
  }
  return lines;
}

// A line as it is examined: lower case, without leading blanks or control characters.
std::string Examined(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
  std::string out;
  for (char ch : line.substr(i))
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// The decimal value of the line's leading digits; nullopt without any.
std::optional<int> LeadingNumber(std::string_view text) {
  int value = 0;
  std::size_t i = 0;
  // Nine digits at most keep the value within int. What follows the digits is ignored, so "12 x"
  // gives 12.
  for (; i < text.size() && i < 9 && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
  }
  if (i == 0) return std::nullopt;
  return value;
}

std::optional<Vulnerability> AcblVulnerability(std::string_view v) {
  // These words are tested before the first letter, since an "n" otherwise means North-South.
  if (v.starts_with("neither") || v.starts_with("none")) return kVulNone;
  if (v.empty()) return std::nullopt;
  switch (v.front()) {
    case 'b':
      return kVulBoth;
    case 'n':
    case 's':
      return kVulNS;
    case 'e':
    case 'w':
      return kVulEW;
    default:
      return std::nullopt;
  }
}

// The rank of a card character (the "1" of a ten stands for it; the character after it is
// skipped by the caller); nullopt for a character that is not a card.
std::optional<int> AcblRank(char ch) {
  switch (ch) {
    case 'a':
      return 12;
    case 'k':
      return 11;
    case 'q':
      return 10;
    case 'j':
      return 9;
    case 't':
    case '1':
      return 8;
    default:
      break;
  }
  if (ch >= '2' && ch <= '9') return ch - '2';
  return std::nullopt;
}

struct AcblDeal {
  Hands hands{};
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
};

// kNotThere means the number line is absent or holds another number, which after deal 1 is the
// normal end of a file; kBroken means the right number was found but the lines under it fail.
enum class DealOutcome { kRead, kNotThere, kBroken };

struct DealStep {
  DealOutcome outcome = DealOutcome::kRead;
  // 1-based, for messages; 0 when the deal was read.
  int errorLine = 0;
};

// Reads deal `w` starting at line index `at` (0-based; the separator line).
DealStep ReadOneDeal(const std::vector<std::string_view>& lines, std::size_t at, int w,
                     AcblDeal& deal) {
  const auto lineNo = [&](std::size_t index) { return static_cast<int>(index) + 1; };
  const std::size_t numberLine = at + 1;
  if (numberLine >= lines.size()) return {DealOutcome::kNotThere, lineNo(numberLine)};
  const auto number = LeadingNumber(Examined(lines[numberLine]));
  if (!number || *number != w) return {DealOutcome::kNotThere, lineNo(numberLine)};
  const auto examined = [&](std::size_t index) {
    return index < lines.size() ? Examined(lines[index]) : std::string();
  };
  const std::string dealerText = examined(at + 2);
  const auto dealer = dealerText.empty() ? std::nullopt : ParseSeatLetter(dealerText[0]);
  if (!dealer || at + 2 >= lines.size()) return {DealOutcome::kBroken, lineNo(at + 2)};
  const auto vul = at + 3 < lines.size() ? AcblVulnerability(examined(at + 3)) : std::nullopt;
  if (!vul) return {DealOutcome::kBroken, lineNo(at + 3)};
  // Empties the hands as well: ReadAcblDeal passes the same object for each deal, and cards left
  // from the deal before would count as given twice.
  deal = AcblDeal{{}, *dealer, *vul};
  std::size_t index = at + 4;
  for (Seat seat = kNorth; seat <= kWest; ++seat) {
    ++index;  // the seat's heading
    for (Suit suit = kClubs; suit <= kSpades; ++suit, ++index) {
      if (index >= lines.size()) return {DealOutcome::kBroken, lineNo(index)};
      const std::string line = examined(index);
      for (std::size_t k = 0; k < line.size(); ++k) {
        const char ch = line[k];
        if (ch == ' ' || ch == '\t' || ch == '-') continue;
        const auto rank = AcblRank(ch);
        if (!rank) return {DealOutcome::kBroken, lineNo(index)};
        // A ten is written "10": the "1" has given rank 8, and this steps over the "0".
        if (ch == '1') ++k;
        const Card card = MakeCard(suit, *rank);
        // Looks in all four hands, so with thirteen cards in each, a deal that is read uses every
        // card once.
        for (const auto& h : deal.hands) {
          if (h.holds(card)) return {DealOutcome::kBroken, lineNo(index)};
        }
        deal.hands[seat].add(card);
      }
    }
    if (deal.hands[seat].length() != 13) return {DealOutcome::kBroken, lineNo(index - 1)};
  }
  return {};
}

// 0-based index of the separator line of deal w, with w counted from 1: deal 2 starts at index 25,
// after the header and 24 lines.
std::size_t DealStart(int w) {
  return 1 + static_cast<std::size_t>(w - 1) * static_cast<std::size_t>(kAcblLinesPerDeal);
}

void FillRecord(const AcblDeal& d, PplDeal& r) {
  r = PplDeal{};
  for (Seat s = 0; s < 4; ++s) {
    for (Suit suit = 0; suit < 4; ++suit) {
      r.hands[s].mask[suit] = static_cast<std::uint16_t>(d.hands[s].mask[suit]);
      r.hands[s].count[suit] = static_cast<std::uint8_t>(d.hands[s].count[suit]);
    }
  }
  r.dealer = static_cast<std::uint8_t>(d.dealer);
  r.vulnerability = static_cast<std::uint8_t>(d.vulnerability);
}

}  // namespace

// Reads every deal up to k, so a fault in an earlier one is returned too. The record is cleared
// first and filled only at the end, so it stays blank on failure.
int ReadAcblDeal(std::string_view text, int k, PplDeal& deal) {
  deal = PplDeal{};
  const auto lines = SplitLines(text);
  if (lines.empty()) return 1;
  if (k < 1) return 2;
  AcblDeal d;
  for (int w = 1; w <= k; ++w) {
    const DealStep step = ReadOneDeal(lines, DealStart(w), w, d);
    if (step.outcome != DealOutcome::kRead) return step.errorLine;
  }
  FillRecord(d, deal);
  return 0;
}

int ReadAcblDealFile(const std::filesystem::path& path, int k, PplDeal& deal) {
  deal = PplDeal{};
  const FileRead file = ReadFileWhole(path, kMaxImportFileBytes);
  if (!file.ok()) return 1;
  return ReadAcblDeal(DecodeHandRecordText(file.bytes), k, deal);
}

std::string AcblErrorMessage(int line, std::string_view path) {
  return "There's an error at line: " + std::to_string(line) + " in the file: " + std::string(path);
}

AcblRead ReadAcblText(std::string_view text, std::string_view path) {
  AcblRead read;
  const auto lines = SplitLines(text);
  for (int w = 1;; ++w) {
    AcblDeal d;
    const DealStep step = ReadOneDeal(lines, DealStart(w), w, d);
    if (step.outcome == DealOutcome::kNotThere && w > 1) break;
    // Deal 1 must be read whole: with any fault in it the file is refused and no game is listed.
    if (step.outcome != DealOutcome::kRead && w == 1) {
      read.error = AcblErrorMessage(step.errorLine, path);
      break;
    }
    ImportedGame g;
    g.number = w;
    g.board = std::to_string(w);
    if (step.outcome == DealOutcome::kBroken) {
      g.problem = AcblErrorMessage(step.errorLine, path);
      CheckImportedGame(g);
      read.games.push_back(std::move(g));
      break;
    }
    g.hands = d.hands;
    g.handKnown = {true, true, true, true};
    g.dealer = d.dealer;
    g.vulnerability = d.vulnerability;
    CheckImportedGame(g);
    read.games.push_back(std::move(g));
  }
  return read;
}

bool LooksLikeAcbl(std::string_view text) {
  const auto lines = SplitLines(text);
  // The number and the dealer of deal 1 are at indexes 2 and 3, so four lines are the least that
  // can be examined.
  if (lines.size() < 4) return false;
  const auto number = LeadingNumber(Examined(lines[2]));
  const std::string dealer = Examined(lines[3]);
  return number && *number == 1 && !dealer.empty() && ParseSeatLetter(dealer[0]).has_value();
}

}  // namespace vexor
