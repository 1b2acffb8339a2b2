/*
 * Checks the dd command, which gives double-dummy tricks and par for a full deal, or the tricks
 * left for a position in mid-play. The full-deal tests use a deal whose results can be worked out
 * by hand, and a numbered deal that is solved again from its printed hands and with various thread
 * counts. The position tests use endings of two cards a hand, small enough to check by eye.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "run_cli.hpp"

namespace vexor::cli {
namespace {

// North all spades, East all hearts, South all diamonds, West all clubs: the holder of the
// trumps takes all thirteen tricks, and at notrump the opening leader does.
constexpr const char* kOneSuitEach =
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

// Partners have equal rows, since either may declare with the other's long suit as trumps: North
// makes 13 tricks in diamonds with South's cards. Par is 7S, vulnerable: 210 for the tricks, 500
// for game and 1500 for the grand slam make 2210. East-West could outbid it only with 7NT, where
// the opening leader takes everything.
TEST(DdCommand, TableRowsNorthSouthEastWestAndPar) {
  const CliResult r = RunCli({"dd", "--pbn", kOneSuitEach, "--dealer", "E", "--vul", "All"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Dealer: East   Vulnerable: Both\n\n"
            "      N   S   H   D   C\n"
            " N    0  13   0  13   0\n"
            " S    0  13   0  13   0\n"
            " E    0   0  13   0  13\n"
            " W    0   0  13   0  13\n"
            "\nPar: NS +2210: 7S-N 7S-S\n");
}

// Neither dealer nor vulnerability is given, and par is the not vulnerable score: 210 + 300 + 1000
// = 1510. Seats run N, E, S, W here, unlike the rows of the text table.
TEST(DdCommand, JsonGivesTricksBySeatAndStrainAndThePar) {
  const CliResult r = RunCli({"dd", "--pbn", kOneSuitEach, "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "{\"tricks\": {\"N\": {\"C\": 0, \"D\": 13, \"H\": 0, \"S\": 13, \"NT\": 0}, "
            "\"E\": {\"C\": 13, \"D\": 0, \"H\": 13, \"S\": 0, \"NT\": 0}, "
            "\"S\": {\"C\": 0, \"D\": 13, \"H\": 0, \"S\": 13, \"NT\": 0}, "
            "\"W\": {\"C\": 13, \"D\": 0, \"H\": 13, \"S\": 0, \"NT\": 0}}, "
            "\"par\": {\"score\": 1510, \"contracts\": [\"7S-N\", \"7S-S\"]}}\n");
}

TEST(DdCommand, NumberedDealNamesItsDealerAndVulnerability) {
  const CliResult r = RunCli({"dd", "6"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Deal 6   Dealer: East   Vulnerable: E/W\n", 0), 0u);
  EXPECT_NE(r.out.find("\nPar: "), std::string::npos);
  // Same deal given by its hands: same table.
  const CliResult deal = RunCli({"deal", "6", "--pbn"});
  // Skips the seven characters of the tag's opening, so that the hands run from there to the
  // closing quote.
  const auto start = deal.out.find("[Deal \"") + 7;
  const std::string hands = deal.out.substr(start, deal.out.find('"', start) - start);
  // Dealer and vulnerability must be repeated by hand, because the deal string does not carry them
  // and par depends on them.
  const CliResult byHands = RunCli({"dd", "--pbn", hands, "--dealer", "E", "--vul", "EW"});
  ASSERT_EQ(byHands.status, 0) << byHands.err;
  // The first lines differ, as only one names a deal number, so the comparison starts at the first
  // blank line.
  EXPECT_EQ(byHands.out.substr(byHands.out.find("\n\n")), r.out.substr(r.out.find("\n\n")));
}

// Threads may change only the time taken. The counts cover one thread, an uneven split and more
// threads than there are seats.
TEST(DdCommand, EveryThreadCountGivesTheSameTable) {
  const CliResult all = RunCli({"dd", "6"});
  ASSERT_EQ(all.status, 0) << all.err;
  for (const char* threads : {"1", "2", "3", "16"}) {
    const CliResult r = RunCli({"dd", "6", "--threads", threads});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, all.out) << threads << " threads";
  }
}

TEST(DdCommand, PositionInTheMiddleOfATrick) {
  // South led the three of spades and West played the four: North's queen takes the finesse.
  const CliResult r = RunCli({"dd", "--position", "--pbn", "N:AQ... .32.. 2... K...", "--trump",
                              "NT", "--to-play", "N", "--trick", "S3 S4"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "North-South take 2 of the remaining tricks, North to play\n");
  // The king now sits behind the ace and queen, with East playing after North, so the finesse
  // loses and only one trick is left. The lower-case trump letter must be accepted too.
  const CliResult json = RunCli({"dd", "--position", "--pbn", "N:AQ... K4... 32... .32..",
                                 "--trump", "s", "--to-play", "S", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out, "{\"tricks\": 1, \"toPlay\": \"S\", \"side\": \"NS\"}\n");
}

TEST(DdCommand, BadInputFailsWithOneLine) {
  // Besides malformed values, the rows cover words that are fine alone but clash: a number
  // together with --pbn, --trump without --position, and --vul or --threads with it. Others break
  // the position itself, such as hands of unequal length with no trick begun, or a trick
  // containing the ace that North still holds.
  const std::vector<std::vector<std::string>> cases = {
      {"dd"},
      {"dd", "0"},
      {"dd", "x"},
      {"dd", "1", "--pbn", kOneSuitEach},
      {"dd", "--pbn", "N:AQ... .32.. 32... K4..."},
      {"dd", "--pbn", kOneSuitEach, "--vul", "sometimes"},
      {"dd", "--pbn", kOneSuitEach, "--dealer", "X"},
      {"dd", "1", "--trump", "S"},
      {"dd", "1", "--bogus"},
      {"dd", "1", "--threads", "0"},
      {"dd", "1", "--threads", "many"},
      {"dd", "1", "--threads"},
      {"dd", "--position", "--pbn", "N:AQ... .32.. 32... K4...", "--trump", "S"},
      {"dd", "--position", "--pbn", "N:AQ... .32.. 32... K4...", "--trump", "Q", "--to-play", "S"},
      {"dd", "--position", "--pbn", "N:AQ... .32.. 32... K4...", "--trump", "S", "--to-play", "Z"},
      {"dd", "--position", "--pbn", "N:AQ... .32.. 32... K...", "--trump", "S", "--to-play", "S"},
      {"dd", "--position", "--pbn", "N:AQ... .32.. 2... K...", "--trump", "N", "--to-play", "N",
       "--trick", "S3 XX"},
      {"dd", "--position", "--pbn", "N:AQ... .32.. 2... K...", "--trump", "N", "--to-play", "N",
       "--trick", "SA S4"},
      {"dd", "--position", "1", "--pbn", "N:AQ... .32.. 32... K4...", "--trump", "N", "--to-play",
       "S"},
      {"dd", "--position", "--pbn", "N:AQ... .32.. 32... K4...", "--trump", "N", "--to-play", "S",
       "--vul", "All"},
      {"dd", "--position", "--pbn", "N:AQ... .32.. 32... K4...", "--trump", "N", "--to-play", "S",
       "--threads", "2"},
  };
  for (const auto& words : cases) {
    const CliResult r = RunCli(words);
    // The last word of the command serves to identify the row that failed.
    EXPECT_EQ(r.status, 2) << words.back();
    EXPECT_TRUE(r.out.empty()) << words.back();
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace vexor::cli
