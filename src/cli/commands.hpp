#pragma once
// The vexor tool's subcommands. Each lives in its own cmd_<name>.cpp and is listed once in
// the table of commands.cpp.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexor::cli {

struct Io {
  std::ostream& out;
  std::ostream& err;
};

using CommandFn = int (*)(const std::vector<std::string>& args, Io io);

struct Command {
  std::string_view name;
  CommandFn run;
  std::string_view summary;  // one line for "vexor help"
};

std::span<const Command> Commands();

// Runs "vexor <words...>": the first word names the subcommand.
int RunVexor(const std::vector<std::string>& words, Io io);

// The subcommands.
int RunDeal(const std::vector<std::string>& args, Io io);
int RunEval(const std::vector<std::string>& args, Io io);
int RunFlowcharts(const std::vector<std::string>& args, Io io);
int RunReplay(const std::vector<std::string>& args, Io io);
int RunScore(const std::vector<std::string>& args, Io io);
int RunImps(const std::vector<std::string>& args, Io io);
int RunCard(const std::vector<std::string>& args, Io io);
int RunBid(const std::vector<std::string>& args, Io io);
int RunCall(const std::vector<std::string>& args, Io io);
int RunPlay(const std::vector<std::string>& args, Io io);
int RunDd(const std::vector<std::string>& args, Io io);
int RunExport(const std::vector<std::string>& args, Io io);
int RunGenerate(const std::vector<std::string>& args, Io io);
int RunImport(const std::vector<std::string>& args, Io io);
int RunAnalyse(const std::vector<std::string>& args, Io io);
int RunAuthorSession(const std::vector<std::string>& args, Io io);
int RunAuthorChallenges(const std::vector<std::string>& args, Io io);

}  // namespace vexor::cli
