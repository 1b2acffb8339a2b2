#pragma once
// Runs the vexor tool in-process and captures what it prints.

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.hpp"

namespace vexor::cli {

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

inline CliResult RunCli(const std::vector<std::string>& words) {
  std::ostringstream out, err;
  const int status = RunVexor(words, {out, err});
  return {status, out.str(), err.str()};
}

}  // namespace vexor::cli
