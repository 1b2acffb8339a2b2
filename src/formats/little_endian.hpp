#pragma once
// Reading and writing the fixed fields of binary records: one byte, or a 16-bit word stored
// low byte first. The caller checks that the field lies inside the record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexor::little_endian {

inline std::uint8_t Byte(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}
inline std::uint16_t Word(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(Byte(bytes, at) | (Byte(bytes, at + 1) << 8));
}
inline void PutByte(std::string& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<char>(static_cast<std::uint8_t>(value));
}
inline void PutWord(std::string& bytes, std::size_t at, int value) {
  PutByte(bytes, at, value & 0xFF);
  PutByte(bytes, at + 1, (value >> 8) & 0xFF);
}

}  // namespace vexor::little_endian
