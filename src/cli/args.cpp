/*
 * Sorts command-line words into positional words and options in one pass, then answers lookups
 * from those lists. Problems are not thrown: the first one is kept in error_, and checkKnown
 * returns false for it as well as for unknown names, so commands call that before using values.
 */
#include "cli/args.hpp"

#include <charconv>

namespace vexor::cli {

Args::Args(const std::vector<std::string>& words, const std::set<std::string>& valued) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // A bare "--" and single-dash words such as "-5" count as positional.
    if (w.size() > 2 && w.rfind("--", 0) == 0) {
      std::string name = w.substr(2);
      std::optional<std::string> val;
      if (auto eq = name.find('='); eq != std::string::npos) {
        val = name.substr(eq + 1);
        name = name.substr(0, eq);
        // A switch is on by being there; "--vul=no" must not read as vulnerable.
        if (!valued.count(name) && error_.empty()) error_ = "option --" + name + " takes no value";
      } else if (valued.count(name)) {
        if (i + 1 >= words.size()) {
          if (error_.empty()) error_ = "option --" + name + " needs a value";
        } else {
          // Takes the next word whatever it looks like, so a value may itself begin with dashes.
          val = words[++i];
        }
      }
      options_.emplace_back(name, val);
    } else {
      positional_.push_back(w);
    }
  }
}

bool Args::has(const std::string& name) const {
  for (const auto& [n, v] : options_) {
    if (n == name) return true;
  }
  return false;
}

std::optional<std::string> Args::value(const std::string& name) const {
  // Searches from the back so the last of several repeats wins. A switch gives nullopt here, just
  // as an absent option does; has() tells them apart.
  for (auto it = options_.rbegin(); it != options_.rend(); ++it) {
    if (it->first == name) return it->second;
  }
  return std::nullopt;
}

bool Args::checkKnown(const std::set<std::string>& known) {
  for (const auto& [n, v] : options_) {
    if (!known.count(n)) {
      if (error_.empty()) error_ = "unknown option --" + n;
      return false;
    }
  }
  return error_.empty();
}

std::optional<std::int64_t> ParseInteger(const std::string& text, std::int64_t lo,
                                         std::int64_t hi) {
  std::int64_t v = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // One sign at most: "+-500" is no number.
  if (!text.empty() && text[0] == '+') {
    // from_chars accepts a minus but no plus, so the plus is stepped over by hand.
    ++first;
    if (first == last || *first < '0' || *first > '9') return std::nullopt;
  }
  auto [ptr, ec] = std::from_chars(first, last, v);
  // Comparing ptr with last refuses trailing text such as "12x"; ec catches overflow.
  if (text.empty() || ec != std::errc{} || ptr != last || v < lo || v > hi) return std::nullopt;
  return v;
}

}  // namespace vexor::cli
