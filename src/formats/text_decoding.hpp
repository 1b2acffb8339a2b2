#pragma once
// Hand-record files come in every encoding their writers used: UTF-8 with or without a
// byte-order mark, or an 8-bit code page (Latin-1 in practice). The readers work on UTF-8.

#include <string>
#include <string_view>

namespace vexor {

// The bytes as UTF-8: a byte-order mark is dropped and the rest taken as UTF-8; without one,
// bytes that are valid UTF-8 are taken as such, anything else is read as Latin-1.
std::string DecodeHandRecordText(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

}  // namespace vexor
