#pragma once
// Reading the deal a command works on: a deal number, or hands in PBN form with an optional
// dealer and vulnerability, or a hand record file. Shared by every command that takes a deal.

#include <optional>
#include <ostream>
#include <string>

#include "cli/args.hpp"
#include "engine/engine.hpp"
#include "formats/import.hpp"
#include "settings/settings.hpp"

namespace vexor::cli {

// The options a deal takes: a positional number or --pbn, then --dealer and --vul.
inline const std::set<std::string> kDealOptions = {"pbn", "dealer", "vul"};

// Sets up `engine` with the deal the arguments name (positional number, or --pbn hands with
// --dealer and --vul); on bad input writes one line to `err` (prefixed by `command`) and
// returns false. With a number, --dealer and --vul override the deal number's.
bool LoadDealFromArgs(const Args& args, EngineState& engine, const std::string& command,
                      std::ostream& err);

// For the commands that bid and play a deal: reads the bidding options into `settings`, sets up
// `engine` afresh with the deal the arguments name and gives it those settings; on bad input
// writes one line to `err` (prefixed by `command`) and returns false.
bool LoadDealWithBiddingOptions(const Args& args, settings::Settings& settings, EngineState& engine,
                                const std::string& command, std::ostream& err);

std::optional<Vulnerability> ParseVulnerability(const std::string& text);

// Sets the contract of --contract (4S, 3NX, 6HXX) played by --declarer, skipping the auction;
// a message when the options do not name one.
std::string SetContractFromArgs(EngineState& engine, const Args& args);

// The hand record named by the one FILE argument of a command whose only option is --json,
// imported; on wrong arguments or a file that does not import writes one line to `err`
// (prefixed by `command`) and returns nothing.
std::optional<ImportResult> ImportFileFromArgs(Args& args, const std::string& command,
                                               std::ostream& err);

}  // namespace vexor::cli
