// vexor call over the opening and response flowcharts, with the engine's default settings
// (Standard American without conventions, one notrump 16-18).

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "run_cli.hpp"

namespace vexor::cli {
namespace {

// One row of the chart: the hand and what came before it, with the call expected. The pointers
// refer to string literals, so copying a row is cheap and nothing needs freeing.
struct CallCase {
  const char* why;
  const char* hand;
  const char* auction;  // from North, the default dealer
  const char* vul;
  const char* call;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CallCase. Without it a failing row would be shown as raw bytes instead of its description.
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.why; }

// The auction decides whose hand it is: an empty one makes it North's, "P P P" makes it West's in
// fourth seat. Several rows come in pairs around a limit. Changing the jack of diamonds to a small
// card takes the first hand from 16 points to 15, and 1N becomes 1C; the seven-spade hand opens 4S
// at equal vulnerability but 3S when only North-South are vulnerable.
const CallCase kCallCases[] = {
    {"16 balanced opens one notrump", "AQ32.KJ3.QJ4.K76", "", "None", "1N"},
    {"15 balanced is below the range: one club", "AQ32.KJ3.Q54.K76", "", "None", "1C"},
    {"five hearts", "AQ32.KQJ32.32.32", "", "None", "1H"},
    {"strong two in spades", "AKQJ32.AK3.A2.32", "", "None", "2S"},
    {"22 balanced: two notrump", "AKQ2.KQ2.AJ2.K32", "", "None", "2N"},
    {"27 with a singleton ace: three notrump", "AKQ2.AKJ2.KQJ2.A", "", "None", "3N"},
    {"seven spades, equal vulnerability: four", "KQJ9876.K2.32.32", "", "None", "4S"},
    {"seven spades, only North-South vulnerable: three", "KQJ9876.K2.32.32", "", "NS", "3S"},
    {"solid diamonds: five", "2.32.AKQ5432.432", "P", "None", "5D"},
    {"fourth seat, eleven hearts", "2.QJT98765432.2.", "P P P", "None", "4H"},
    {"fourth seat, five hearts and four spades, 11: pass", "KJ32.KJ432.Q3.J2", "P P P", "None",
     "P"},
    {"fourth seat, 11 with five spades opens", "AQ432.K32.Q32.32", "P P P", "None", "1S"},
    {"third seat opens light", "32.AQJ32.K32.432", "P P", "None", "1H"},
    {"nothing: pass", "K32.Q32.J432.432", "", "None", "P"},
    {"simple raise", "432.K32.Q432.K32", "1H P", "None", "2H"},
    {"four spades over one heart", "QJ32.Q32.K432.32", "1H P", "None", "1S"},
    {"game-forcing raise", "K432.A432.KQ32.2", "1S P", "None", "3S"},
    {"one notrump response", "32.K432.Q432.K32", "1S P", "None", "1N"},
    {"two-level new suit", "32.KQJ32.A32.432", "1S P", "None", "2H"},
    {"positive answer to a strong two", "A32.K2.K5432.432", "2H P", "None", "3D"},
    {"negative answer to a strong two", "432.32.5432.5432", "2H P", "None", "2N"},
    {"redouble after a take-out double", "A32.32.KQ32.K432", "1H X", "None", "XX"},
    {"penalty double of one notrump", "KJ32.432.AQ2.Q32", "1H 1N", "None", "X"},
    {"strong jump shift", "AKQJ2.AK32.2.A32", "1D P", "None", "2S"},
};

class CallCommandOverCharts : public testing::TestWithParam<CallCase> {};

TEST_P(CallCommandOverCharts, GivesTheFlowchartsCall) {
  const CallCase& c = GetParam();
  // An empty auction is still passed as a word of its own, so the option has a value in every row.
  const CliResult r = RunCli({"call", "--hand", c.hand, "--auction", c.auction, "--vul", c.vul});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::string(c.call) + "\n") << c.hand << " after \"" << c.auction << "\"";
}

// Makes a separate test of each row, so one wrong call does not hide the others.
INSTANTIATE_TEST_SUITE_P(Charts, CallCommandOverCharts, testing::ValuesIn(kCallCases));

// Over a run of deals every seat opens and every seat answers partner's suit opening.
TEST(BidCommandOverCharts, EverySeatOpensAndResponds) {
  const CliResult r = RunCli({"bid", "1", "--count", "64", "--explain"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::set<std::string> openers, responders;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string number, seat, call;
    // Keeps only lines that begin with a number and a full stop, then a seat and a call; headings
    // and other text fail one of these checks and are skipped.
    if (!(words >> number >> seat >> call) || number.empty() || number.back() != '.') continue;
    // The explanation text tells which rule made the call, so seats are collected by rule and not
    // by the call itself.
    if (line.find("natural opening (OPENING)") != std::string::npos) openers.insert(seat);
    if (line.find("(RESPSUIT)") != std::string::npos) responders.insert(seat);
  }
  const std::set<std::string> seats{"North", "East", "South", "West"};
  // Comparing whole sets makes a seat that never opened appear in the failure message.
  EXPECT_EQ(openers, seats);
  EXPECT_EQ(responders, seats);
}

}  // namespace
}  // namespace vexor::cli
