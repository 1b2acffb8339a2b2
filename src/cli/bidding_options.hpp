#pragma once
// The bidding settings of the commands that bid: an option-set file as the window writes it,
// then the system, the convention switches, the 1NT range and the aggressiveness for both
// sides or for one, read in command-line order so later options override earlier ones.

#include <set>
#include <string>

#include "cli/args.hpp"
#include "engine/engine.hpp"
#include "settings/settings.hpp"

namespace vexor::cli {

// --options FILE.opt, --system S, --conventions LIST, --1nt L, --aggressive A and the
// --ns-... and --ew-... forms of the last four; every one takes a value.
const std::set<std::string>& BiddingOptionNames();
// `names` with the bidding options added, for a command's lists of valued and known options.
std::set<std::string> WithBiddingOptions(std::set<std::string> names);

// Reads the bidding options into `settings` (start from the factory values); "" when every one
// was read, otherwise a message naming the bad value, with `settings` as far as it got.
std::string ReadBiddingOptions(const Args& args, settings::Settings& settings);

// The conventions, systems, 1NT ranges and aggressiveness of `settings` as the engine bids them,
// leaving the rest of the engine's options as they are.
void ApplyBiddingSettings(EngineState& engine, const settings::Settings& settings);
BiddingSettings BiddingSettingsOf(const settings::Settings& settings);

}  // namespace vexor::cli
