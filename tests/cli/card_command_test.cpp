/*
 * Runs the card command on one fixed deal and checks the card it answers, the JSON form and the
 * refusals. A position is built from words alone: the deal, then a contract with its declarer or
 * the calls of a finished auction, then the cards played so far in order. The command works out
 * from these whose turn it is, so each test gives its position in full.
 */
#include <gtest/gtest.h>

#include "run_cli.hpp"

namespace vexor::cli {
namespace {

// South plays 4S; East is void in hearts; West leads.
const std::string kDeal = "N:AQ7.A76.KQ54.532 843..AT962.AK874 KJT95.JT98532..6 62.KQ4.J873.QJT9";

// The nine cards are two tricks and a lead. East's CA wins the first, South ruffs the D2 with S5
// and then leads HJ, so West is on turn with K Q 4 of hearts and covers with HQ.
TEST(CardCommand, GivesTheDefendersCard) {
  const auto r = RunCli({"card", "--pbn", kDeal, "--contract", "4S", "--declarer", "S", "--played",
                         "CQ C2 CA C6 D2 S5 D3 D4 HJ"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "HQ\n");
}

// The calls, with South as dealer, give the same 4S by South as --contract does. Two cards further
// on, North has played HA over HQ, and East, void in hearts, ruffs with the lowest of the 8 4 3 of
// spades.
TEST(CardCommand, JsonNamesTheSeatAndTheCard) {
  const auto r = RunCli({"card", "--pbn", kDeal, "--dealer", "S", "--calls", "1S P 4S P P P",
                         "--played", "CQ C2 CA C6 D2 S5 D3 D4 HJ HQ HA", "--json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\"seat\": \"E\", \"card\": \"S3\"}\n");
}

TEST(CardCommand, TheSamePositionGivesTheSameCard) {
  // The search would read the real clock: without its time the rules alone answer.
  const std::vector<std::string> words = {"card", "--pbn",      kDeal, "--contract",
                                          "4S",   "--declarer", "S",   "--level",
                                          "7",    "--think-ms", "0"};
  const auto first = RunCli(words);
  // Checked so that two runs failing with the same empty output do not pass for the same card.
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(RunCli(words).out, first.out);
}

// After West's CQ the turn is North's, the dummy; after two more cards it is South's, the
// declarer.
TEST(CardCommand, AnswersForDummyAndDeclarerToo) {
  const std::pair<const char*, const char*> turns[] = {{"CQ", "{\"seat\": \"N\""},
                                                       {"CQ C2 CA", "{\"seat\": \"S\""}};
  for (const auto& [played, seat] : turns) {
    const auto r = RunCli({"card", "--pbn", kDeal, "--contract", "4S", "--declarer", "S",
                           "--played", played, "--json"});
    EXPECT_EQ(r.status, 0) << played << ": " << r.err;
    // Searching backwards from position 0 can match at the start alone, so the output must open
    // with this seat. Which card follows is left open.
    EXPECT_EQ(r.out.rfind(seat, 0), 0u) << r.out;
  }
}

// `words` follow the command's name, and `message` is a part of the expected error, not all of it.
struct BadInput {
  std::vector<std::string> words;
  const char* message;
};

class CardCommandBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(CardCommandBadInput, IsRefusedWithOneLine) {
  std::vector<std::string> words = {"card"};
  words.insert(words.end(), GetParam().words.begin(), GetParam().words.end());
  const auto r = RunCli(words);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
  // The first line break must also be the last character. Empty text would pass this too, as npos
  // equals size() - 1 for size 0, but the message check before it rules that out.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

// Without --dealer the auction starts with North, which is why call 2 is East's, call 3 South's
// and call 5 North's again. C4 is refused for North because that card lies in East's hand.
INSTANTIATE_TEST_SUITE_P(
    Table, CardCommandBadInput,
    ::testing::Values(
        BadInput{{"--pbn", kDeal}, "give the auction"},
        BadInput{{"--pbn", kDeal, "--contract", "4S"}, "--declarer"},
        BadInput{{"--pbn", kDeal, "--contract", "9S", "--declarer", "S"}, "--contract takes"},
        BadInput{{"--pbn", kDeal, "--calls", "1S P P"}, "not finished"},
        BadInput{{"--pbn", kDeal, "--calls", "P P P P"}, "passed out"},
        BadInput{{"--pbn", kDeal, "--calls", "1S 1C P P P"},
                 "call 2 (East): 1C is not legal, it is not higher than 1S (in --calls)"},
        BadInput{{"--pbn", kDeal, "--calls", "1S P Q P"},
                 "call 3 (South): \"Q\" is not a call (in --calls)"},
        BadInput{{"--pbn", kDeal, "--calls", "1S P P P 2S"},
                 "call 5 (North): 2S comes after the end of the auction (in --calls)"},
        BadInput{{"--pbn", kDeal, "--contract", "4S", "--declarer", "S", "--played", "CQ C4"},
                 "C4 is not legal for North"},
        BadInput{{"--pbn", kDeal, "--contract", "4S", "--declarer", "S", "--played", "C1"},
                 "is not a card"},
        BadInput{{"--pbn", kDeal, "--contract", "4S", "--declarer", "S", "--level", "8"},
                 "--level"},
        BadInput{{"--pbn", kDeal, "--contract", "4S", "--declarer", "S", "--think-ms", "600001"},
                 "--think-ms"},
        BadInput{{"--pbn", "N:AKQ", "--contract", "4S", "--declarer", "S"}, "vexor card"},
        BadInput{{"--pbn", kDeal, "--contract", "4S", "--declarer", "S", "--bogus"}, "bogus"}));

}  // namespace
}  // namespace vexor::cli
