/*
 * Brings text of unknown encoding to UTF-8. A byte-order mark settles the matter without a check;
 * otherwise the validator decides, and bytes it refuses are converted one by one as Latin-1, which
 * cannot fail because each byte is a character there.
 */
#include "formats/text_decoding.hpp"

namespace vexor {

namespace {
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The number of bytes of the sequence a lead byte starts; 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would pass
  // U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int n = SequenceLength(lead);
    // A sequence cut off by the end of the text is refused before its bytes are read.
    if (n == 0 || i + static_cast<std::size_t>(n) > bytes.size()) return false;
    for (int k = 1; k < n; ++k) {
      if (!IsContinuation(static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]))) {
        return false;
      }
    }
    if (n >= 3) {
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
      if (lead == 0xE0 && second < 0xA0) return false;
      if (lead == 0xED && second > 0x9F) return false;
      if (lead == 0xF0 && second < 0x90) return false;
      if (lead == 0xF4 && second > 0x8F) return false;
    }
    i += static_cast<std::size_t>(n);
  }
  return true;
}

std::string DecodeHandRecordText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8ByteOrderMark)) return std::string(bytes.substr(3));
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      text += ch;
    } else {
      // The top two bits go into the lead byte and the other six follow: 0xF1 becomes 0xC3 0xB1.
      text += static_cast<char>(0xC0 | (b >> 6));
      text += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return text;
}

}  // namespace vexor
