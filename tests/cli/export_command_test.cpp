/*
 * Builds small deal libraries on disk, runs the export command on them and checks the PBN text it
 * writes. Record makes a deal with hands only and PlayedRecord adds an auction, a contract and 52
 * cards; the tests append these with AppendPplDeal, export the library and read the result back. A
 * deal with an illegal auction is left out with a message while the others are still written, and
 * a file that is no library is an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "formats/ppl_file.hpp"
#include "model/deal.hpp"
#include "play/play_out.hpp"
#include "run_cli.hpp"

namespace vexor::cli {
namespace {

namespace fs = std::filesystem;

// North's hand comes first, then East, South and West. East has no clubs, which is why the second
// hand ends in a dot.
constexpr const char* kHands =
    "N:K52.2.K3.9876543 9876.KJT98.QJT2. AQ43.A54.987.KQJ JT.Q763.A654.AT2";

// Leaves the auction, play and contract unset, so a test can add just the parts it needs; used as
// it is, the deal exports with the contract shown as a question mark.
PplDeal Record(const Hands& hands) {
  PplDeal d;
  for (Seat s = kNorth; s <= kWest; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit)
      d.hands[s].mask[suit] = static_cast<std::uint16_t>(hands[s].mask[suit]);
  }
  d.dealer = kSouth;
  d.vulnerability = kVulEW;
  return d;
}

// 3NT by South, bid 1NT P 3NT P P P and played out by the computer.
PplDeal PlayedRecord() {
  const Hands hands = ParsePbnDeal(kHands).hands;
  PplDeal d = Record(hands);
  // The inner double quotes are deliberate: PBN tag values are delimited by double quotes, and the
  // export is expected to turn these into single ones.
  SetPplName(d, "Game \"one\"");
  int n = 0;
  for (const char* w : {"1N", "P", "3N", "P", "P", "P"})
    d.calls[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(ParseCall(w)->value);
  d.callCount = static_cast<std::uint8_t>(n);
  d.level = 3;
  d.strain = kNotrump;
  d.declarer = kSouth;
  PlayOutInput in;
  in.hands = hands;
  in.contract = Contract{3, kNotrump, false, false, kSouth};
  const PlayOutResult out = PlayOutDeal(in);
  // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
  // function that returns a record.
  EXPECT_TRUE(out.ok);
  for (int t = 0; t < 13; ++t) {
    for (int p = 0; p < 4; ++p) {
      const Card c = out.play.played[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)];
      d.play[static_cast<std::size_t>(t)][static_cast<std::size_t>(p)] = {
          static_cast<std::uint8_t>(c.suit), static_cast<std::uint16_t>(c.bit)};
    }
  }
  // Thirteen tricks of four cards; the count must agree with the entries filled in above.
  d.cardsPlayed = 52;
  return d;
}

// A file that cannot be opened reads as an empty string, so a missing export shows up as failed
// searches in the caller.
std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ExportCommand : public ::testing::Test {
 protected:
  // One folder a test and a process: ctest runs tests side by side, and other checkouts too.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vexor_export_" + std::to_string(::getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a killed run with the same process number may have left; otherwise AppendPplDeal
    // would add to an old library and shift the deal numbers.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ExportCommand, WritesEverySoundDealWithAuctionAndPlay) {
  const fs::path library = dir_ / "lib.ppl";
  const fs::path pbn = dir_ / "lib.pbn";
  ASSERT_TRUE(AppendPplDeal(library, PlayedRecord()).ok());
  // A contract with no calls behind it is still exported, here redoubled and written as 4HXX.
  PplDeal setContract = Record(ParsePbnDeal(kHands).hands);
  setContract.level = 4;
  setContract.strain = kHearts;
  setContract.declarer = kEast;
  setContract.doubled = setContract.redoubled = 1;
  ASSERT_TRUE(AppendPplDeal(library, setContract).ok());
  PplDeal damaged = PlayedRecord();
  // This replaces the 3NT in third place, so the auction becomes 1NT, Pass, 1C. The message counts
  // calls from one and names it call 3.
  damaged.calls[2] = 0x10;  // 1C over 1NT
  ASSERT_TRUE(AppendPplDeal(library, damaged).ok());
  ASSERT_TRUE(AppendPplDeal(library, Record(ParsePbnDeal(kHands).hands)).ok());  // no contract

  const CliResult r = RunCli({"export", library.string(), "--out", pbn.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  // Three of the four deals are written and the status stays 0: a damaged deal is reported on
  // standard error without failing the run.
  EXPECT_EQ(r.out, "3 deals written to " + pbn.string() + "\n");
  EXPECT_NE(r.err.find("deal 3 left out: call 3 (1C) is not allowed there"), std::string::npos)
      << r.err;
  const std::string text = Read(pbn);
  // Board numbers follow the place in the library, so the deal after the skipped one is 4, not 3.
  // The hands are listed from the dealer, South, although they were parsed from North, and calls
  // are broken four to a line.
  for (const char* part :
       {"[Event \"Game 'one'\"]", "[Board \"1\"]", "[Dealer \"S\"]", "[Vulnerable \"EW\"]",
        "[Deal \"S:AQ43.A54.987.KQJ JT.Q763.A654.AT2 K52.2.K3.9876543 9876.KJT98.QJT2.\"]",
        "[Contract \"3NT\"]", "[Declarer \"S\"]", "[Auction \"S\"]\n1NT Pass 3NT Pass\nPass Pass\n",
        "[Play \"W\"]", "[Board \"2\"]", "[Contract \"4HXX\"]", "[Declarer \"E\"]", "[Board \"4\"]",
        "[Contract \"?\"]"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(text.find("[Board \"3\"]"), std::string::npos);
}

TEST_F(ExportCommand, RefusesWhatIsNotALibraryAndBadArguments) {
  const fs::path notLibrary = dir_ / "notes.ppl";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // command runs.
  std::ofstream(notLibrary) << "some notes";
  struct Case {
    std::vector<std::string> words;
    int status;
    const char* message;
  };
  // A file that cannot be used exits 1 and an incomplete command line exits 2. Leaving out either
  // the library or --out gives the same message.
  const Case cases[] = {
      {{"export", notLibrary.string(), "--out", (dir_ / "x.pbn").string()},
       1,
       "notes.ppl is not a personal play library"},
      {{"export", (dir_ / "missing.ppl").string(), "--out", (dir_ / "x.pbn").string()},
       1,
       "cannot open"},
      {{"export", notLibrary.string()}, 2, "give a library"},
      {{"export", "--out", "x.pbn"}, 2, "give a library"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.words);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // A refused library must not leave an output file behind.
  EXPECT_FALSE(fs::exists(dir_ / "x.pbn"));
}

}  // namespace
}  // namespace vexor::cli
