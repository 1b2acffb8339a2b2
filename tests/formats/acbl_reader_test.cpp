// The ACBL-notation reader: the fixed 24-line layout of each deal, the line number of every fault.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/acbl_reader.hpp"
#include "formats/import.hpp"

namespace vexor {
namespace {

// The suit lines of a hand as a tournament file writes them, clubs first: "A K 10 9".
std::vector<std::string> SuitLines(const CardSet& hand) {
  std::vector<std::string> lines;
  for (Suit s = kClubs; s <= kSpades; ++s) {
    std::string line;
    for (int r = 12; r >= 0; --r) {
      if ((hand.mask[s] & RankBit(r)) == 0) continue;
      if (!line.empty()) line += ' ';
      line += RankName(r);
    }
    // A void still takes a line, so each hand keeps its four suit lines and later offsets stay
    // right.
    lines.push_back(line.empty() ? "-" : line);
  }
  return lines;
}

// Dealer and vulnerability are raw text, so a test can put in any wording the reader has to
// handle.
struct AcblDealText {
  Hands hands;
  std::string dealer = "North";
  std::string vul = "None";
};

// Line 1 the header; each deal's separator, number, dealer, vulnerability, then the hands.
std::vector<std::string> FileLines(const std::vector<AcblDealText>& deals) {
  std::vector<std::string> lines = {"Club pairs, Tuesday"};
  constexpr const char* kHeadings[] = {"North", "East", "South", "West"};
  for (std::size_t k = 0; k < deals.size(); ++k) {
    // Each deal adds 4 lines here and 5 for each of the four seats, 24 in all; LineOf relies on
    // that.
    lines.push_back("----------");
    lines.push_back(std::to_string(k + 1));
    lines.push_back(deals[k].dealer);
    lines.push_back(deals[k].vul);
    for (Seat s = kNorth; s <= kWest; ++s) {
      lines.push_back(kHeadings[s]);
      for (const auto& l : SuitLines(deals[k].hands[s])) lines.push_back(l);
    }
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

Hands SampleHands(int n) {
  RandomState r;
  return DealFromNumber(r, n);
}

// Deal k is dealt by seat k - 1, which the first test uses as the expected dealer.
std::vector<AcblDealText> ThreeDeals() {
  return {{SampleHands(1), "North", "None"},
          {SampleHands(2), "East", "N-S"},
          {SampleHands(3), "South", "E-W"}};
}

// 1-based line of deal k's line `offset` (0 separator, 1 number, 2 dealer, 3 vulnerability,
// 4 North's heading, 5 to 8 North's clubs to spades, ...).
int LineOf(int k, int offset) { return 1 + (k - 1) * kAcblLinesPerDeal + offset + 1; }

TEST(AcblReader, ReadsEachDealsHandsDealerAndVulnerability) {
  const auto deals = ThreeDeals();
  const std::string text = Join(FileLines(deals));
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    PplDeal d;
    // The reader returns 0 for success, otherwise the 1-based number of the line at fault.
    ASSERT_EQ(ReadAcblDeal(text, k, d), 0);
    for (Seat s = 0; s < 4; ++s) {
      for (Suit suit = 0; suit < 4; ++suit) {
        EXPECT_EQ(d.hands[s].mask[suit], deals[k - 1].hands[s].mask[suit]);
        EXPECT_EQ(d.hands[s].count[suit], deals[k - 1].hands[s].count[suit]);
      }
    }
    EXPECT_EQ(d.dealer, k - 1);
  }
  PplDeal beyond;
  EXPECT_EQ(ReadAcblDeal(text, 4, beyond), LineOf(4, 1));
}

struct VulCase {
  const char* line;
  Vulnerability vul;
};

// "None", "Neither" and "N-S" share their first letter, so that letter alone cannot settle the
// answer. The table also covers leading blanks and lower case.
TEST(AcblReader, VulnerabilityLines) {
  const VulCase cases[] = {{"None", kVulNone},    {"Neither", kVulNone}, {"E-W", kVulEW},
                           {"Both", kVulBoth},    {"N-S", kVulNS},       {"  ns", kVulNS},
                           {"West-East", kVulEW}, {"Sides", kVulNS}};  // read by its first letter
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto deals = ThreeDeals();
    deals[0].vul = c.line;
    PplDeal d;
    ASSERT_EQ(ReadAcblDeal(Join(FileLines(deals)), 1, d), 0);
    EXPECT_EQ(d.vulnerability, c.vul);
  }
}

// North holds the ace, king, ten and nine of spades.
Hands FixedHands() {
  // PBN gives spades first while the file gives clubs first, so AKT9 ends up on the last of
  // North's suit lines, offset 8.
  return ParsePbnDeal("N:AKT9.AKQ.AKQ.AKQ QJ87.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432")
      .hands;
}

TEST(AcblReader, TenWrittenAsTwoCharactersIsOneCard) {
  auto lines = FileLines({{FixedHands(), "North", "None"}});
  ASSERT_EQ(lines[LineOf(1, 8) - 1], "A K 10 9");
  PplDeal d;
  ASSERT_EQ(ReadAcblDeal(Join(lines), 1, d), 0);
  // Bits 12, 11, 8 and 7 are ace, king, ten and nine; "10" must set one bit and add one to the
  // count.
  EXPECT_EQ(d.hands[kNorth].mask[kSpades], RankBit(12) | RankBit(11) | RankBit(8) | RankBit(7));
  EXPECT_EQ(d.hands[kNorth].count[kSpades], 4);
  // Blanks and dashes are passed over; a dash alone is a void.
  lines[LineOf(1, 8) - 1] = "AK-10  9";
  ASSERT_EQ(ReadAcblDeal(Join(lines), 1, d), 0);
  EXPECT_EQ(d.hands[kNorth].count[kSpades], 4);
}

struct FaultCase {
  const char* what;
  int deal;    // which deal is damaged
  int offset;  // which of its lines
  const char* line;
  int errorOffset;  // the line reported, as an offset in that deal
};

TEST(AcblReader, EachFaultIsReportedWithItsLine) {
  const FaultCase cases[] = {
      {"deal number out of order", 1, 1, "2", 1},
      {"unknown dealer", 1, 2, "Q", 2},
      {"unknown vulnerability", 2, 3, "Unknown", 3},
      {"a letter that is not a card", 1, 5, "A K X", 5},
      // The fault in deal 2 stops deal 3 from being reached.
      {"deal 3 needs deal 2 well formed", 2, 2, "?", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = FileLines(ThreeDeals());
    lines[LineOf(c.deal, c.offset) - 1] = c.line;
    PplDeal d;
    EXPECT_EQ(ReadAcblDeal(Join(lines), 3, d), LineOf(c.deal, c.errorOffset));
  }
}

// Spades are the last suit of a hand, so only at that line can the reader tell that the hand has
// fewer than thirteen cards.
TEST(AcblReader, AShortHandFailsAtItsSpadeLine) {
  auto lines = FileLines({{FixedHands(), "North", "None"}});
  lines[LineOf(1, 8) - 1] = "A K 10";  // twelve cards
  PplDeal d;
  EXPECT_EQ(ReadAcblDeal(Join(lines), 1, d), LineOf(1, 8));
}

TEST(AcblReader, ACardGivenTwiceFailsAtTheLineThatRepeatsIt) {
  auto lines = FileLines({{FixedHands(), "North", "None"}});
  ASSERT_EQ(lines[LineOf(1, 5) - 1], "A K Q");
  lines[LineOf(1, 10) - 1] = "A K Q";  // East's clubs repeat North's
  PplDeal d;
  EXPECT_EQ(ReadAcblDeal(Join(lines), 1, d), LineOf(1, 10));
}

TEST(AcblReader, ImportListsTheDealsAndStopsAtABrokenOne) {
  const auto deals = ThreeDeals();
  const ImportResult whole = ImportDealBytes(Join(FileLines(deals)), "club.dat");
  ASSERT_TRUE(whole.ok()) << whole.error;
  EXPECT_EQ(whole.format, ImportFormat::kAcbl);
  ASSERT_EQ(whole.games.size(), 3u);
  EXPECT_TRUE(whole.games[2].playable);
  EXPECT_EQ(whole.games[1].dealer, kEast);
  EXPECT_EQ(whole.games[1].vulnerability, kVulNS);

  auto lines = FileLines(deals);
  lines[LineOf(2, 2) - 1] = "?";
  const ImportResult broken = ImportDealBytes(Join(lines), "club.dat");
  ASSERT_TRUE(broken.ok()) << broken.error;
  // Deal 1 stays playable, deal 2 is listed with its reason, and deal 3 behind it is not listed at
  // all.
  ASSERT_EQ(broken.games.size(), 2u);
  EXPECT_TRUE(broken.games[0].playable);
  EXPECT_FALSE(broken.games[1].playable);
  EXPECT_EQ(broken.games[1].reason,
            "There's an error at line: " + std::to_string(LineOf(2, 2)) + " in the file: club.dat");

  // With the first deal broken too, there is nothing to list and the whole file is refused with an
  // error of its own.
  lines[LineOf(1, 3) - 1] = "Unknown";
  const ImportResult refused = ImportDealBytes(Join(lines), "club.dat");
  EXPECT_EQ(refused.error,
            "There's an error at line: " + std::to_string(LineOf(1, 3)) + " in the file: club.dat");
}

TEST(AcblReader, ReadsADealFromAFile) {
  // The process id keeps test runs at the same time from sharing the file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("vexor_acbl_reader_test_" + std::to_string(::getpid()) + ".dat");
  // Binary mode writes the CR LF pairs as they are. The temporary stream closes at the end of the
  // statement, so the data is in the file before it is read.
  std::ofstream(path, std::ios::binary) << Join(FileLines(ThreeDeals()));
  PplDeal d;
  EXPECT_EQ(ReadAcblDealFile(path, 2, d), 0);
  EXPECT_EQ(d.dealer, kEast);
  std::filesystem::remove(path);
  EXPECT_EQ(ReadAcblDealFile(path, 1, d), 1);
}

TEST(AcblReader, TheDealCounterStartsAgainForANewFile) {
  AcblDealCounter counter;
  EXPECT_EQ(counter.open("a.dat"), 1);
  EXPECT_EQ(counter.open("a.dat"), 2);
  // The value set is the last deal taken, so the next open gives 8. Only the latest name is
  // remembered: going back to a.dat after b.dat starts at 1 again.
  counter.set(7);
  EXPECT_EQ(counter.open("a.dat"), 8);
  EXPECT_EQ(counter.open("b.dat"), 1);
  EXPECT_EQ(counter.open("a.dat"), 1);
}

}  // namespace
}  // namespace vexor
