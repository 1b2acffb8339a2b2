#pragma once
// Every file the program writes is written whole: to a temporary file beside it, then renamed
// over the old one, so a failed save never destroys what was there.

#include <filesystem>
#include <string>
#include <string_view>

namespace vexor {

// False with a message in `error` when the file could not be written; the old file, if any,
// is then unchanged and no temporary file is left behind.
bool WriteFileWhole(const std::filesystem::path& path, std::string_view contents,
                    std::string& error);

}  // namespace vexor
