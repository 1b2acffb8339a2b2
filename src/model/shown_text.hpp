#pragma once
// Text typed or read from outside, made safe to put in a message.

#include <string>
#include <string_view>

namespace vexor {

// The text as a message may show it: a line break or other control character is written as an
// escape ("\n", "\x07"), so it cannot break the message's line or reach the terminal.
std::string ShownText(std::string_view text);

// The text shown between double quotes, as messages name what they refuse.
inline std::string QuotedText(std::string_view text) { return "\"" + ShownText(text) + "\""; }

}  // namespace vexor
