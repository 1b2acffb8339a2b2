/*
 * Runs whole commands through RunCli and checks that the bidding options change the call, the
 * auction or the error text that comes back. CallFor turns a hand and a list of options into one
 * call, and the tables drive it with hands on which a single setting flips the answer. The same
 * settings are then read from option files in the temporary folder, and at the end bid and play
 * must produce the same auction from them. The constant hands are all that the tests share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "run_cli.hpp"
#include "settings/option_set.hpp"

namespace vexor::cli {
namespace {

// Six good hearts and 8 HCP: a weak two, or a pass for a side whose two-bids are strong.
const std::string kWeakTwoHand = "2.KQJ987.432.432";
// Ten tricks in spades: two clubs for a side with weak twos, two spades otherwise.
const std::string kStrongTwoHand = "AKQJ98.AKQ.A2.32";
// A balanced 15 HCP: one notrump only when the side's range starts at 15.
const std::string kBalanced15 = "KQ2.AJ3.KJ42.J32";
// 11 HCP: opened only by an aggressive side.
const std::string kEleven = "KQ32.AJ32.J32.32";

// Appends the options after the hand and gives the call without the newline that ends the output.
// A failed run is reported by a non-fatal check, so the caller still gets a string to compare;
// empty output gives an empty string.
std::string CallFor(const std::string& hand, std::vector<std::string> options) {
  std::vector<std::string> words = {"call", "--hand", hand};
  words.insert(words.end(), options.begin(), options.end());
  const CliResult r = RunCli(words);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out.empty() ? "" : r.out.substr(0, r.out.size() - 1);
}

// One row: the options are added after the hand, and `call` is the whole expected answer, P for a
// pass.
struct CallCase {
  std::string hand;
  std::vector<std::string> options;
  std::string call;
};

// Each hand is first bid with no options, which fixes the factory answer, and then with options
// that may change it. The side options show whose settings count: without --dealer the hand
// belongs to North-South, so --ns-conventions WeakTwo gives 2H and --ew-conventions WeakTwo leaves
// P. With --dealer E the two swap.
TEST(BiddingSettingsOptions, ChangeTheCallsTheyShould) {
  // A later option replaces a side's whole set of conventions and adds nothing to it: "all"
  // followed by --ns-conventions Michaels gives P, because WeakTwo is gone for North-South. In the
  // same way --1nt 15 followed by --ns-1nt 16 leaves 15 HCP below the range and gives 1D.
  const CallCase cases[] = {
      {kWeakTwoHand, {}, "P"},
      {kWeakTwoHand, {"--conventions", "WeakTwo"}, "2H"},
      {kWeakTwoHand, {"--conventions", "weaktwo,michaels"}, "2H"},
      {kWeakTwoHand, {"--conventions", "all"}, "2H"},
      {kWeakTwoHand, {"--ns-conventions", "WeakTwo"}, "2H"},
      {kWeakTwoHand, {"--ew-conventions", "WeakTwo"}, "P"},
      {kWeakTwoHand, {"--dealer", "E", "--ew-conventions", "WeakTwo"}, "2H"},
      {kWeakTwoHand, {"--dealer", "E", "--ns-conventions", "WeakTwo"}, "P"},
      // Later options override earlier ones, for both sides or for one.
      {kWeakTwoHand, {"--conventions", "WeakTwo", "--conventions", "none"}, "P"},
      {kWeakTwoHand, {"--conventions", "all", "--ns-conventions", "Michaels"}, "P"},
      {kWeakTwoHand, {"--ns-conventions", "none", "--conventions", "WeakTwo"}, "2H"},
      {kStrongTwoHand, {}, "2S"},
      {kStrongTwoHand, {"--conventions", "WeakTwo"}, "2C"},
      {kBalanced15, {}, "1D"},
      {kBalanced15, {"--1nt", "15"}, "1N"},
      {kBalanced15, {"--ns-1nt", "15"}, "1N"},
      {kBalanced15, {"--ew-1nt", "15"}, "1D"},
      {kBalanced15, {"--1nt", "15", "--ns-1nt", "16"}, "1D"},
      {kEleven, {}, "P"},
      {kEleven, {"--aggressive", "1"}, "1D"},
      {kEleven, {"--ns-aggressive", "2"}, "1D"},
      {kEleven, {"--ew-aggressive", "2"}, "P"},
      {kEleven, {"--aggressive", "2", "--aggressive", "-2"}, "P"},
  };
  for (const CallCase& c : cases) {
    std::string options;
    // Each word gets a leading space, so a failure shows the hand followed by its options as they
    // would be typed.
    for (const auto& word : c.options) options += " " + word;
    EXPECT_EQ(CallFor(c.hand, c.options), c.call) << c.hand << options;
  }
}

TEST(BiddingSettingsOptions, SystemsByNumberOrNameInAnyCase) {
  // Acol opens one notrump on 12 to 14, so a balanced 14 opens one diamond in standard.
  const std::string balanced14 = "KQ2.AJ3.KJ42.932";
  // The lower end 12 goes with each spelling and puts 14 points inside the range, so every
  // spelling must give the same 1N.
  for (const std::string acol : {"2", "acol", "ACOL", "Acol"})
    EXPECT_EQ(CallFor(balanced14, {"--system", acol, "--1nt", "12"}), "1N") << acol;
  // These numbers and names must be accepted too, and with no --1nt option each leaves the hand at
  // 1D.
  for (const std::string other : {"0", "std", "2/1", "Moscito", "precision", "4"})
    EXPECT_EQ(CallFor(balanced14, {"--system", other}), "1D") << other;
}

// Every row is tried with four commands, which must refuse it alike: status 2, nothing on standard
// output, and an error holding both the command's name and the row's text. The text is searched
// for as a part, so a row may give just the beginning of a message.
TEST(BiddingSettingsOptions, BadValuesAreRefusedNamingThem) {
  struct Case {
    std::vector<std::string> options;
    std::string message;
  };
  // The numbers lie just outside their ranges: 5 for systems 0 to 4, 11 and 17 for a notrump range
  // starting at 12 to 16, and 3 for -2 to 2.
  const Case cases[] = {
      {{"--conventions", "WeakTwo,Bogus"}, "unknown convention \"Bogus\" in --conventions"},
      {{"--ew-conventions", "Stayman"}, "unknown convention \"Stayman\" in --ew-conventions"},
      {{"--conventions", ","}, "--conventions takes convention names"},
      {{"--system", "5"}, "--system takes 0 to 4"},
      {{"--ns-system", "sayc"}, "--ns-system takes 0 to 4 or std, 2/1, acol"},
      {{"--1nt", "11"}, "--1nt takes the lower end of the 1NT range, 12 to 16"},
      {{"--ew-1nt", "17"}, "--ew-1nt takes"},
      {{"--aggressive", "3"}, "--aggressive takes -2 to 2"},
      {{"--ns-aggressive", "x"}, "--ns-aggressive takes -2 to 2"},
      {{"--nw-system", "std"}, "unknown option --nw-system"},
      {{"--options"}, "--options needs a value"},
  };
  for (const std::string command : {"bid", "call", "play", "card"}) {
    for (const Case& c : cases) {
      std::vector<std::string> words = {command};
      // Each command first gets valid words of its own, so that the option is the one thing left
      // to refuse: a hand for call, a deal with a finished auction for card, a deal number for bid
      // and play.
      if (command == "call") {
        words.insert(words.end(), {"--hand", kWeakTwoHand});
      } else if (command == "card") {
        words.insert(words.end(), {"1", "--calls", "1C P P P"});
      } else {
        words.push_back("1");
      }
      // The row's options must come last: the row that ends in --options tests a missing value,
      // and a word after it could be taken for that value.
      words.insert(words.end(), c.options.begin(), c.options.end());
      const CliResult r = RunCli(words);
      EXPECT_EQ(r.status, 2) << command << " " << c.message;
      EXPECT_TRUE(r.out.empty()) << command << " " << c.message;
      EXPECT_NE(r.err.find("vexor " + command + ": "), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
  }
}

// Puts the name of the running test into every file name, so two tests can use the same short name
// without touching each other's files. The fixture removes nothing; a test deletes what it wrote.
class OptionSetFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Path(const std::string& name) const {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(::testing::TempDir()) /
           (std::string("vexor_cli_") + test->name() + "_" + name);
  }
  // Binary mode keeps the \r\n of the texts as they are. The temporary stream closes at the end of
  // its statement, so the file is complete before a command reads it.
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    const auto path = Path(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(OptionSetFileTest, AFileAsTheWindowWritesItSetsTheBidding) {
  settings::Settings s;
  // Index 0 is North-South and index 1 East-West, so one file gives different answers by seat. The
  // weak two is opened 2H by North-South and passed by East, while East's range from 15 turns the
  // balanced 15 into 1N.
  s.conventions[0][settings::kWeakTwo] = 1;
  s.ntLimit[1] = 15;
  const auto path = Write("weak.opt", settings::OptionSetText(s));
  const std::string file = path.string();
  EXPECT_EQ(CallFor(kWeakTwoHand, {"--options", file}), "2H");
  EXPECT_EQ(CallFor(kWeakTwoHand, {"--dealer", "E", "--options", file}), "P");
  EXPECT_EQ(CallFor(kBalanced15, {"--dealer", "E", "--options", file}), "1N");
  // Options after the file override it; the file overrides the options before it.
  EXPECT_EQ(CallFor(kWeakTwoHand, {"--options", file, "--conventions", "none"}), "P");
  EXPECT_EQ(CallFor(kWeakTwoHand, {"--conventions", "none", "--options", file}), "2H");
  std::filesystem::remove(path);
}

TEST_F(OptionSetFileTest, ABadOrMissingFileIsRefusedWithTheWindowsMessage) {
  const auto damaged = Write("damaged.opt", "1010\r\n1\r\n2\r\n");
  const auto foreign = Write("foreign.opt", "not an option set\n");
  // Just a path: nothing is written there, so there is nothing to remove at the end either.
  const auto missing = Path("missing.opt");
  for (const auto& path : {damaged, foreign, missing}) {
    for (const std::string command : {"bid", "call"}) {
      const CliResult r =
          RunCli(command == "bid" ? std::vector<std::string>{"bid", "1", "--options", path.string()}
                                  : std::vector<std::string>{"call", "--hand", kWeakTwoHand,
                                                             "--options", path.string()});
      EXPECT_EQ(r.status, 2) << path;
      EXPECT_TRUE(r.out.empty());
      // The whole error is compared with the text the settings code builds for this path, so the
      // command may add its own prefix and nothing else.
      EXPECT_EQ(r.err, "vexor " + command + ": " + settings::InvalidOptionSetMessage(path) + "\n");
    }
  }
  std::filesystem::remove(damaged);
  std::filesystem::remove(foreign);
}

// The computer bids all four seats with the settings: deal 1's auctions differ between no
// conventions and all of them somewhere in a run, and play bids the same auction as bid.
TEST(BiddingSettingsOptions, BidAndPlayBidWithTheSettings) {
  // Forty deals are compared as one text, since a single deal may well be bid alike under both
  // settings.
  const CliResult plain = RunCli({"bid", "1", "--count", "40", "--json"});
  const CliResult all = RunCli({"bid", "1", "--count", "40", "--json", "--conventions", "all"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(all.status, 0) << all.err;
  EXPECT_NE(plain.out, all.out);
  const CliResult again = RunCli({"bid", "1", "--count", "40", "--json", "--conventions", "none"});
  EXPECT_EQ(again.out, plain.out) << "none is the factory setting";

  // Deal by deal, play's auction with the settings is bid's.
  for (const std::string n : {"1", "5"}) {
    const CliResult bid = RunCli({"bid", n, "--conventions", "all", "--1nt", "15"});
    const CliResult play = RunCli({"play", n, "--conventions", "all", "--1nt", "15"});
    ASSERT_EQ(play.status, 0) << play.err;
    // Cuts the auction table out of bid's output, from the seat heading to the line break before
    // the contract, and looks for it unchanged in play's output. Without a contract line the piece
    // would run to the end of the text, because substr clips its count.
    const auto table = bid.out.find("West ");
    const auto contract = bid.out.find("\nContract: ");
    ASSERT_NE(table, std::string::npos);
    EXPECT_NE(play.out.find(bid.out.substr(table, contract - table)), std::string::npos)
        << bid.out << play.out;
  }
}

}  // namespace
}  // namespace vexor::cli
