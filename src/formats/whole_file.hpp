#pragma once
// Every file the program writes is written whole: to a temporary file of its own beside it,
// flushed to the disk, then renamed over the old one, so a failed save, a crash or a second
// save to the same file at the same moment never leaves a mixed or half-written file.

#include <cstddef>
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

// A file read whole: its bytes, or why it could not be read. Only a regular file is read, and
// only up to a size limit, so a folder, a pipe, a device or a huge file is refused at once and
// never blocks or fills the memory.
struct FileRead {
  std::string bytes;
  std::string why;       // empty when read: "No such file or directory", "it is a folder", ...
  bool missing = false;  // nothing at the path
  bool ok() const { return why.empty(); }
};

FileRead ReadFileWhole(const std::filesystem::path& path, std::size_t limit);

}  // namespace vexor
