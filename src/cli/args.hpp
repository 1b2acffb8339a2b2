#pragma once
// A small argument reader shared by every subcommand: positional words, "--name value"
// options and "--flag" switches, each option looked up by name.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vexor::cli {

class Args {
 public:
  // `valued` lists the options that take a value; any other "--word" is a switch.
  Args(const std::vector<std::string>& words, const std::set<std::string>& valued);

  const std::vector<std::string>& positional() const { return positional_; }
  bool has(const std::string& name) const;
  std::optional<std::string> value(const std::string& name) const;
  // The first problem met while reading (an option missing its value, an unknown option).
  const std::string& error() const { return error_; }
  // Every "--name" in command-line order with its value, for options whose order matters.
  const std::vector<std::pair<std::string, std::optional<std::string>>>& options() const {
    return options_;
  }
  // Refuses options not in `known` (names without the dashes).
  bool checkKnown(const std::set<std::string>& known);

 private:
  std::vector<std::string> positional_;
  std::vector<std::pair<std::string, std::optional<std::string>>> options_;
  std::string error_;
};

// Parses a whole decimal number within [lo, hi]; nullopt for anything else.
std::optional<std::int64_t> ParseInteger(const std::string& text, std::int64_t lo, std::int64_t hi);

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

}  // namespace vexor::cli
