#pragma once
// The pieces of JSON the `vexor` commands print with --json.

#include <string>
#include <string_view>
#include <vector>

namespace vexor::cli {

// A JSON string: quotes and backslashes escaped, control characters as \u00XX.
std::string JsonString(std::string_view text);

// A JSON array of strings, its items parted by `separator` ("," or ", ", as each command's
// output has always been laid out).
std::string JsonStrings(const std::vector<std::string>& items, std::string_view separator);

}  // namespace vexor::cli
