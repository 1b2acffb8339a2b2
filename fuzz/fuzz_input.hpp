#pragma once
// The fuzzers' view of libFuzzer's input: the bytes as text.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexor::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace vexor::fuzz
