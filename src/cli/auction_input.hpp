#pragma once
// The calls of an auction as typed on a command line ("1S P 2H X"), checked by the auction
// rules from the dealer on, so every command refuses a faulty auction in the same words.

#include <string>
#include <string_view>
#include <vector>

#include "model/auction.hpp"

namespace vexor::cli {

struct CallsRead {
  std::vector<Call> calls;  // every call up to the first fault
  std::string error;        // "call 3 (South): ...", empty when every call keeps the rules
};

// The words of `text` read as calls of an auction that `dealer` starts.
CallsRead ReadCalls(std::string_view text, Seat dealer);

// The words of `text` parted by white space.
std::vector<std::string> Words(std::string_view text);

}  // namespace vexor::cli
