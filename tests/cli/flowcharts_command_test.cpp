/*
 * Checks both forms of the flowcharts command: the plain list of the registry, and the node
 * listing of one flowchart chosen with --nodes. An unknown name or wrong arguments exit 2, while a
 * known flowchart whose table is not built exits 1, and the node test accepts that as a valid
 * outcome.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "run_cli.hpp"

namespace vexor::cli {
namespace {

TEST(FlowchartsCommand, ListsTheRegistryOneFlowchartALine) {
  const CliResult r = RunCli({"flowcharts"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // The lines are numbered 0 to 20, so the position in this vector is the flowchart's index;
  // asserting the size first keeps the fixed indexes below in range.
  ASSERT_EQ(all.size(), 21u);
  EXPECT_EQ(all[0].rfind(" 0  OPENING.FCD   Deciding on an Opening Bid ", 0), 0u) << all[0];
  EXPECT_NE(all[3].find("RESPSUIT.FCD"), std::string::npos);
  EXPECT_NE(all[3].find(" 106  "), std::string::npos);
  EXPECT_NE(all[16].find("Stayman 2C"), std::string::npos) << all[16];
  EXPECT_EQ(all[20].rfind("20  FREAK.FCD", 0), 0u);
  for (const auto& line : all)
    EXPECT_TRUE(line.ends_with("  built") || line.ends_with("  not built")) << line;
}

TEST(FlowchartsCommand, NodesNeedAKnownName) {
  const CliResult unknown = RunCli({"flowcharts", "--nodes", "NOPE"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(unknown.out.empty());
  EXPECT_EQ(RunCli({"flowcharts", "--nodes"}).status, 2);
  EXPECT_EQ(RunCli({"flowcharts", "OPENING"}).status, 2);
}

TEST(FlowchartsCommand, NodesOfEveryBuiltTableOneALine) {
  // The lower-case name and the one with an extension must resolve as well, since an unknown name
  // would exit 2 and fail the assertion below.
  for (const char* name : {"OPENING", "RESPSUIT", "freak", "Stayman.fcd"}) {
    const CliResult r = RunCli({"flowcharts", "--nodes", name});
    if (r.status == 1) {  // the table is not built yet: said so, nothing printed
      EXPECT_TRUE(r.out.empty());
      EXPECT_NE(r.err.find("not built"), std::string::npos);
      continue;
    }
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    int expected = 0;
    for (std::string line; std::getline(lines, line); ++expected) {
      std::istringstream fields(line);
      int index = -1;
      std::string kind, yes, no;
      fields >> index >> kind >> yes >> no;
      EXPECT_EQ(index, expected) << line;
      EXPECT_TRUE(kind == "T" || kind == "C" || kind == "F" || kind == "J") << line;
      // Fields are read in order, so a line with fewer than four leaves this one empty.
      EXPECT_FALSE(no.empty()) << line;
    }
  }
}

}  // namespace
}  // namespace vexor::cli
