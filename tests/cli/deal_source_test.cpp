/*
 * Checks that --source makes the deal command skip ahead to deals whose combined North-South
 * strength fits the kind asked for. ReadDeals turns the printed PBN back into numbers and hands,
 * which are then measured with the engine's own strength functions and compared with deals
 * generated directly from their numbers.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "bidding/evaluation.hpp"
#include "model/deal.hpp"
#include "run_cli.hpp"

namespace vexor::cli {
namespace {

// The number is the one the program accepted, which may be higher than the one asked for.
struct SourcedDeal {
  long number;
  Hands hands;
};

// Reads the "{Deal n}" comments and [Deal] tags that --source --pbn prints.
std::vector<SourcedDeal> ReadDeals(const std::string& out) {
  std::vector<SourcedDeal> deals;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("{Deal ", 0) == 0) {
      // Opens a new entry with empty hands, filled in by the [Deal] tag that follows. The number
      // starts after six characters, and stol stops at the closing brace.
      deals.push_back({std::stol(line.substr(6)), {}});
    } else if (line.rfind("[Deal \"", 0) == 0 && !deals.empty()) {
      // Nine characters are not hands: seven open the tag and two, the quote and bracket, close
      // it.
      const PbnDealParse parse = ParsePbnDeal(line.substr(7, line.size() - 9));
      EXPECT_TRUE(parse.ok()) << parse.error;
      deals.back().hands = parse.hands;
    }
  }
  return deals;
}

int NorthSouthStrength(const Hands& hands) {
  return DealStrength(hands[kNorth]) + DealStrength(hands[kSouth]);
}

TEST(DealSource, ThousandSlamDealsInARowAllFit) {
  const CliResult r = RunCli({"deal", "1", "--source", "slam", "--count", "1000", "--pbn"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<SourcedDeal> deals = ReadDeals(r.out);
  ASSERT_EQ(deals.size(), 1000u);
  // Starting from 0 and requiring a strict rise shows that no deal is repeated and none is out of
  // order.
  long previous = 0;
  for (const SourcedDeal& d : deals) {
    const int ns = NorthSouthStrength(d.hands);
    EXPECT_GE(ns, 33) << d.number;
    EXPECT_LT(ns, 1000) << d.number;
    EXPECT_GT(d.number, previous);
    previous = d.number;
  }
}

TEST(DealSource, FirstAcceptedDealFromTheNumberOn) {
  for (const auto& [source, kind] :
       std::vector<std::pair<std::string, int>>{{"part", kDealPartScore}, {"game", kDealGame}}) {
    const CliResult r = RunCli({"deal", "100", "--source", source, "--pbn"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<SourcedDeal> deals = ReadDeals(r.out);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_TRUE(StrengthFitsKind(NorthSouthStrength(deals[0].hands), kind));
    // Every number skipped on the way failed the filter.
    RandomState random;
    // Shows that the accepted deal is the first that fits. If 103 were printed, deals 100, 101 and
    // 102 would have to fail; if 100 itself fits, the loop does not run.
    for (long n = 100; n < deals[0].number; ++n) {
      const Hands skipped = DealFromNumber(random, static_cast<std::int32_t>(n));
      EXPECT_FALSE(StrengthFitsKind(NorthSouthStrength(skipped), kind)) << n;
    }
    // The deal printed is the numbered deal itself.
    EXPECT_EQ(deals[0].hands, DealFromNumber(random, static_cast<std::int32_t>(deals[0].number)));
  }
}

TEST(DealSource, TextFormNamesTheAcceptedNumber) {
  const CliResult pbn = RunCli({"deal", "1", "--source", "slam", "--pbn"});
  // The PBN form supplies the number expected in the text form, so no accepted number is fixed in
  // the test.
  const std::vector<SourcedDeal> deals = ReadDeals(pbn.out);
  ASSERT_EQ(deals.size(), 1u);
  const CliResult r = RunCli({"deal", "1", "--source", "slam"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Deal " + std::to_string(deals[0].number) + "   Dealer: ", 0), 0u) << r.out;
  // An unknown kind and a missing value are both errors, not a silent return to unfiltered deals.
  EXPECT_EQ(RunCli({"deal", "1", "--source", "grand"}).status, 2);
  EXPECT_EQ(RunCli({"deal", "1", "--source"}).status, 2);
}

}  // namespace
}  // namespace vexor::cli
