/*
 * Runs the bid and call commands as a user would and checks their exit status, output and error
 * text. The JSON from bid is taken apart by small text helpers and replayed on the model's own
 * Auction, which judges legality, completeness and the contract independently of the printed
 * fields. The same auctions are then fed call by call to the call command, tying the two commands
 * together. Deals come from their numbers, so the tests can rebuild the hands, dealer and
 * vulnerability that the command used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "model/auction.hpp"
#include "model/deal.hpp"
#include "run_cli.hpp"

namespace vexor::cli {
namespace {

// The text of a JSON field holding a string or null, or the inside of an array.
std::string Field(const std::string& json, const std::string& name) {
  // The colon is part of the key and the value must follow it at once, so this reads compact JSON
  // only, without a blank after the colon.
  const std::string key = "\"" + name + "\":";
  const auto at = json.find(key);
  // A marker instead of an empty string, so that a failed comparison shows the field was absent.
  if (at == std::string::npos) return "<missing>";
  auto start = at + key.size();
  if (json[start] == '[') {
    // The array ends at the first closing bracket, so nested arrays cannot be read this way.
    const auto end = json.find(']', start);
    return json.substr(start + 1, end - start - 1);
  }
  if (json.compare(start, 4, "null") == 0) return "null";
  // The value starts at its opening quote, so the search begins one character later. For
  // "dealer":"N" the result is N; a string with an escaped quote would be cut short.
  const auto end = json.find('"', start + 1);
  return json.substr(start + 1, end - start - 1);
}

// Turns the list "1H","P" into the words 1H and P: commas become blanks, the stream splits at
// blanks, and substr drops the quote at each end. An empty array gives an empty vector.
std::vector<std::string> Calls(const std::string& json) {
  std::vector<std::string> calls;
  std::string list = Field(json, "calls");
  std::replace(list.begin(), list.end(), ',', ' ');
  std::istringstream in(list);
  for (std::string w; in >> w;) calls.push_back(w.substr(1, w.size() - 2));
  return calls;
}

// Joins the first count words with single blanks; count must not exceed the number of words, and
// zero gives an empty string.
std::string Joined(const std::vector<std::string>& words, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += (i ? " " : "") + words[i];
  return out;
}

TEST(BidCommand, JsonGivesALegalCompleteAuctionAndItsContract) {
  const CliResult r = RunCli({"bid", "1", "--count", "8", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  int deal = 0;
  for (std::string line; std::getline(lines, line);) {
    ++deal;
    // Output starts at deal 1 with one line a deal, so the line counter is also the deal number,
    // from which dealer and vulnerability are worked out anew.
    EXPECT_EQ(Field(line, "dealer"), std::string(1, SeatLetter(DealerForDealNumber(deal, 0))));
    EXPECT_EQ(Field(line, "vul"), PbnVulnerabilityName(VulnerabilityForDealNumber(deal)));
    Auction auction;
    auction.reset(DealerForDealNumber(deal, 0));
    for (const std::string& text : Calls(line)) {
      const auto call = ParseCall(text);
      ASSERT_TRUE(call) << line;
      // Legality is checked before the call is appended, since it depends on the calls made so
      // far.
      ASSERT_TRUE(auction.isLegal(*call)) << line;
      auction.append(*call);
    }
    ASSERT_TRUE(auction.isComplete()) << line;
    // Called before the contract is read. A true result means four passes, for which the command
    // prints "Pass" as the contract and null as the declarer.
    const bool passedOut = auction.finish();
    EXPECT_EQ(Field(line, "contract"), passedOut ? "Pass" : ContractText(auction.contract));
    EXPECT_EQ(Field(line, "declarer"),
              passedOut ? "null" : std::string(1, SeatLetter(auction.contract.declarer)));
  }
  // Without this, output with too few lines would pass, because the loop checks only the lines it
  // gets.
  EXPECT_EQ(deal, 8);
}

// The call command, given only one seat's hand, makes every call the bid command made.
TEST(BidCommand, EachCallIsTheCallCommandsAnswerForThatHand) {
  for (std::int32_t n : {1, 2, 5, 11}) {
    const CliResult bid = RunCli({"bid", std::to_string(n), "--json"});
    ASSERT_EQ(bid.status, 0) << bid.err;
    const auto calls = Calls(bid.out);
    RandomState random;
    // Rebuilds the hands the bid command dealt, so that each seat's own cards can be handed over
    // alone.
    const Hands hands = DealFromNumber(random, n);
    const Seat dealer = DealerForDealNumber(n, 0);
    for (std::size_t i = 0; i < calls.size(); ++i) {
      // Seats run from 0 to 3 and the mask wraps them round: with dealer 3, the third call (i = 2)
      // gives 5 & 3 = 1.
      const Seat seat = (dealer + static_cast<int>(i)) & 3;
      const CliResult call =
          RunCli({"call", "--hand", PbnHandText(hands[seat]), "--seat",
                  std::string(1, SeatLetter(seat)), "--dealer", std::string(1, SeatLetter(dealer)),
                  "--vul", std::string(PbnVulnerabilityName(VulnerabilityForDealNumber(n))),
                  "--auction", Joined(calls, i)});
      ASSERT_EQ(call.status, 0) << call.err;
      // The call command got only the i calls before this one, so its answer must equal call i;
      // for i = 0 the auction passed is empty.
      EXPECT_EQ(call.out, calls[i] + "\n") << "deal " << n << " call " << i + 1;
    }
  }
}

// The columns start with West whoever deals. South deals here, so the first row must leave three
// columns of seven characters blank before South's call.
TEST(BidCommand, TextShowsTheAuctionFromWestAndTheContract) {
  const CliResult r = RunCli({"bid", "3"});  // South deals
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Deal 3   Dealer: South   Vulnerable: E/W\n\nWest   North  East   South\n"
                       "                     "),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\nContract: "), std::string::npos);
  EXPECT_EQ(r.out.find(" \n"), std::string::npos) << "no trailing blanks";
}

TEST(BidCommand, ExplainListsEveryCallWithItsMeaning) {
  const CliResult json = RunCli({"bid", "2", "--json"});
  // The JSON run of the same deal supplies the number of calls the explanation has to list.
  const std::size_t calls = Calls(json.out).size();
  const CliResult r = RunCli({"bid", "2", "--explain"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto at = r.out.find("\nCalls:\n");
  ASSERT_NE(at, std::string::npos) << r.out;
  // Searching from the heading onwards keeps text printed before the list from counting as a
  // match.
  for (std::size_t i = 1; i <= calls; ++i)
    EXPECT_NE(r.out.find(std::to_string(i) + ". ", at), std::string::npos) << i;
  EXPECT_NE(r.out.find("\nShown:\n"), std::string::npos);
  const CliResult explained = RunCli({"bid", "2", "--explain", "--json"});
  EXPECT_NE(explained.out.find("\"explain\":[{\"seat\":"), std::string::npos) << explained.out;
}

TEST(BidCommand, PbnHandsWithDealerAndVulnerability) {
  RandomState random;
  // The number 9 only supplies hands; dealer and vulnerability come from the options.
  const std::string deal = PbnDealText(DealFromNumber(random, 9));
  const CliResult r = RunCli({"bid", "--pbn", deal, "--dealer", "E", "--vul", "All", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Field(r.out, "dealer"), "E");
  EXPECT_EQ(Field(r.out, "vul"), "All");
  EXPECT_EQ(r.out.find("\"deal\""), std::string::npos) << "a given deal has no number";
}

// Failure means status 2, nothing on standard output and exactly one line of error. The rows
// include a missing deal, a count of zero, an unknown option and a PBN deal with only one hand.
TEST(BidCommand, BadInputFailsWithOneLine) {
  for (const auto& bad :
       std::vector<std::vector<std::string>>{{"bid"},
                                             {"bid", "x"},
                                             {"bid", "1", "--count", "0"},
                                             {"bid", "1", "--bogus"},
                                             {"bid", "1", "--dealer", "Q"},
                                             {"bid", "--pbn", "N:AKQ2.KJ3.Q54.876", "--count", "2"},
                                             {"bid", "--pbn", "N:AKQ2.KJ3.Q54.876"}}) {
    const CliResult r = RunCli(bad);
    EXPECT_EQ(r.status, 2) << bad.back();
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST(CallCommand, AnswersWithOneCall) {
  const CliResult pass = RunCli({"call", "--hand", "5432.432.432.432"});
  ASSERT_EQ(pass.status, 0) << pass.err;
  EXPECT_EQ(pass.out, "P\n");
  const CliResult json =
      RunCli({"call", "--hand", "5432.432.432.432", "--dealer", "W", "--auction", "P", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  // rfind with position 0 can match only at the start, so this is a prefix test. West dealt and
  // passed, which makes North the seat to answer.
  EXPECT_EQ(json.out.rfind("{\"seat\":\"N\",\"call\":\"P\",\"source\":", 0), 0u) << json.out;
}

TEST(CallCommand, RefusesBadInputNamingTheFault) {
  struct Case {
    std::vector<std::string> words;
    std::string message;
  };
  // A valid hand of 4, 3, 3 and 3 cards, so the rows using it fail for the option or auction they
  // name.
  const std::string hand = "AKQ2.KJ3.Q54.876";
  // Each message is a fragment to be found within the error line. Calls are numbered from 1 and
  // North deals when no dealer is given, so in "1H 1Z" the bad call is number 2, by East.
  const Case cases[] = {
      {{"call"}, "--hand"},
      {{"call", "--hand", "AKQ2.KJ3.Q54"}, "four suits"},
      {{"call", "--hand", "AKQ2.KJ3.Q54.87"}, "13 cards"},
      {{"call", "--hand", hand, "--auction", "1H 1Z"}, "call 2 (East): \"1Z\" is not a call"},
      {{"call", "--hand", hand, "--auction", "1H P 1C"}, "call 3 (South): 1C is not legal"},
      {{"call", "--hand", hand, "--auction", "1H P XX"}, "a redouble is not allowed"},
      {{"call", "--hand", hand, "--auction", "1H X X"}, "a double is not allowed"},
      {{"call", "--hand", hand, "--auction", "P P P P 1C"}, "after the end of the auction"},
      {{"call", "--hand", hand, "--auction", "1H P P P"}, "already over"},
      {{"call", "--hand", hand, "--auction", "1H P", "--seat", "N"}, "South calls"},
      {{"call", "--hand", hand, "--dealer", "X"}, "--dealer"},
      {{"call", "--hand", hand, "--vul", "some"}, "--vul"},
      {{"call", "--hand", hand, "--seat", "north"}, "--seat"},
      {{"call", "--hand", hand, "extra"}, "unexpected"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.words);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_TRUE(r.out.empty()) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace vexor::cli
