/*
 * Copies text byte by byte, replacing control characters with visible escapes.
 */
#include "model/shown_text.hpp"

namespace vexor {

std::string ShownText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : text) {
    // A signed char could be negative and pass the test below 0x20; unsigned, bytes from 0x80 up
    // are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace vexor
