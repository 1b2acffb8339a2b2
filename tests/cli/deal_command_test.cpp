/*
 * Checks the deal command's two output forms, PBN tags and a diagram, for numbered deals, and its
 * refusal of bad numbers and options. Dealer and vulnerability follow from the deal number, so
 * fixed numbers have fixed answers.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "run_cli.hpp"

namespace vexor::cli {
namespace {

TEST(DealCommand, PbnFormHasDealDealerAndVulnerability) {
  const CliResult one = RunCli({"deal", "1", "--pbn"});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out.rfind("[Deal \"N:", 0), 0u);
  EXPECT_NE(one.out.find("[Dealer \"N\"]\n[Vulnerable \"None\"]\n"), std::string::npos);
  const CliResult sixteen = RunCli({"deal", "16", "--pbn"});
  // The dealer moves round with the number, so 16, a multiple of four, is West's, as deal 4 is
  // below.
  EXPECT_NE(sixteen.out.find("[Dealer \"W\"]\n[Vulnerable \"EW\"]\n"), std::string::npos);
  const CliResult three = RunCli({"deal", "1", "--pbn", "--count", "3"});
  // A run must begin with exactly the text of the single deal, so --count only appends deals.
  EXPECT_EQ(three.out.rfind(one.out, 0), 0u);
  EXPECT_NE(three.out.find("[Dealer \"S\"]\n[Vulnerable \"EW\"]"), std::string::npos);
}

TEST(DealCommand, DiagramNamesDealerAndVulnerability) {
  const CliResult r = RunCli({"deal", "4"});
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Dealer: West   Vulnerable: Both"), std::string::npos);
  EXPECT_NE(r.out.find("North"), std::string::npos);
}

TEST(DealCommand, BadNumbersFailCleanly) {
  // 2147483648 is one more than a signed 32-bit integer can hold, so it must be refused and not
  // wrap to a negative number.
  for (const auto& bad : std::vector<std::vector<std::string>>{{"deal", "abc"},
                                                               {"deal", "0"},
                                                               {"deal", "-5"},
                                                               {"deal", "2147483648"},
                                                               {"deal"},
                                                               {"deal", "1", "--count", "x"},
                                                               {"deal", "1", "--bogus"}}) {
    const CliResult r = RunCli(bad);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace vexor::cli
