#include "formats/whole_file.hpp"

#include <fstream>

namespace vexor {

namespace {
bool Fail(const std::filesystem::path& temporary, std::string message, std::string& error) {
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  error = std::move(message);
  return false;
}
}  // namespace

bool WriteFileWhole(const std::filesystem::path& path, std::string_view contents,
                    std::string& error) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    if (!out) return Fail(temporary, "cannot write " + temporary.string(), error);
  }
  std::error_code code;
  std::filesystem::rename(temporary, path, code);
  if (code)
    return Fail(temporary, "cannot replace " + path.string() + ": " + code.message(), error);
  return true;
}

}  // namespace vexor
