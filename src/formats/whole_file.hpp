#pragma once
// Every file the program writes is written whole: to a temporary file of its own beside it,
// flushed to the disk, then renamed over the old one, so a failed save, a crash or a second
// save to the same file at the same moment never leaves a mixed or half-written file.

#include <filesystem>
#include <string>
#include <string_view>

namespace vexor {

// False with a message in `error` when the file could not be written; the old file, if any,
// is then unchanged and no temporary file is left behind. The message names `path` and says
// why. A path that exists but is no regular file (a folder, a device, a pipe) or a read-only
// file is refused; a symbolic link is followed and the file it points to replaced, so the link
// stays. The old file's permissions are kept.
bool WriteFileWhole(const std::filesystem::path& path, std::string_view contents,
                    std::string& error);

}  // namespace vexor
