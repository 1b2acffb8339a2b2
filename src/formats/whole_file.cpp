#include "formats/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <system_error>

namespace vexor {

namespace {

namespace fs = std::filesystem;

// Deep enough for any real chain of links; a loop stops here instead of spinning.
constexpr int kMostLinksFollowed = 40;
constexpr int kMostNameTries = 100;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask, as any new file is
constexpr mode_t kAnyWriteBit = 0222;
constexpr mode_t kPermissionBits = 07777;

std::string Why(int code) { return std::generic_category().message(code); }

// The file a save really replaces: `path` itself, or the end of its chain of links.
std::optional<fs::path> FollowLinks(const fs::path& path, std::string& why) {
  fs::path at = path;
  for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
    std::error_code code;
    if (!fs::is_symlink(fs::symlink_status(at, code))) return at;
    const fs::path target = fs::read_symlink(at, code);
    if (code) {
      why = code.message();
      return std::nullopt;
    }
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  why = Why(ELOOP);
  return std::nullopt;
}

// Refuses what a save must not replace; otherwise the old file's status, if there is one.
std::optional<std::string> Unreplaceable(const fs::path& target, struct stat& old, bool& exists) {
  exists = false;
  if (::stat(target.c_str(), &old) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return Why(errno);
  }
  exists = true;
  if (S_ISDIR(old.st_mode)) return "it is a folder, not a file";
  if (!S_ISREG(old.st_mode)) return "it is not a regular file";
  if ((old.st_mode & kAnyWriteBit) == 0 || ::access(target.c_str(), W_OK) != 0)
    return "the file is read-only";
  return std::nullopt;
}

fs::path TemporaryBeside(const fs::path& target, unsigned long long salt) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  return folder / ("." + target.filename().string() + "." + std::to_string(salt) + ".part");
}

// Creates a temporary file no one else has: the name is random and O_EXCL refuses one that
// is already there, so neither a second save nor a user's own file can be caught up in it.
int CreateTemporary(const fs::path& target, fs::path& temporary) {
  std::random_device seed;
  std::mt19937_64 random(((static_cast<unsigned long long>(seed()) << 32) ^ seed()) ^
                         static_cast<unsigned long long>(::getpid()));
  for (int attempt = 0; attempt < kMostNameTries; ++attempt) {
    temporary = TemporaryBeside(target, random());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Keeps the old file's permissions and, where allowed, its owner.
bool KeepAttributes(int fd, const struct stat& old) {
  if (::fchmod(fd, old.st_mode & kPermissionBits) != 0) return false;
  [[maybe_unused]] const int owner_kept = ::fchown(fd, old.st_uid, old.st_gid);
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced costs nothing else.
void SyncFolder(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

FileRead Unread(std::string why, bool missing = false) {
  FileRead read;
  read.why = std::move(why);
  read.missing = missing;
  return read;
}

bool Refuse(const fs::path& path, const std::string& why, std::string& error) {
  error = "cannot save " + path.string() + ": " + why;
  return false;
}

}  // namespace

bool WriteFileWhole(const std::filesystem::path& path, std::string_view contents,
                    std::string& error) {
  std::string why;
  const std::optional<fs::path> target = FollowLinks(path, why);
  if (!target) return Refuse(path, why, error);
  struct stat old {};
  bool exists = false;
  if (const auto refused = Unreplaceable(*target, old, exists))
    return Refuse(path, *refused, error);

  fs::path temporary;
  const int fd = CreateTemporary(*target, temporary);
  if (fd < 0) return Refuse(path, Why(errno), error);
  bool written = WriteAll(fd, contents) && (!exists || KeepAttributes(fd, old)) && ::fsync(fd) == 0;
  int failure = written ? 0 : errno;
  if (::close(fd) != 0 && written) {
    written = false;
    failure = errno;
  }
  if (written && ::rename(temporary.c_str(), target->c_str()) != 0) {
    written = false;
    failure = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return Refuse(path, Why(failure), error);
  }
  SyncFolder(*target);
  return true;
}

FileRead ReadFileWhole(const std::filesystem::path& path, std::size_t limit) {
  // Opened without blocking, so a pipe with no writer cannot hold the program; the type is
  // then checked on the open file itself, so it cannot change between the check and the read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Unread(Why(errno), errno == ENOENT);
  struct stat status {};
  FileRead read;
  if (::fstat(fd, &status) != 0) {
    read.why = Why(errno);
  } else if (S_ISDIR(status.st_mode)) {
    read.why = "it is a folder, not a file";
  } else if (!S_ISREG(status.st_mode)) {
    read.why = "it is not a regular file";
  } else if (static_cast<std::uintmax_t>(status.st_size) > limit) {
    read.why = "the file is too large (more than " + std::to_string(limit) + " bytes)";
  } else {
    read.bytes.resize(limit + 1);  // one byte more shows a file that grew past the limit
    std::size_t got = 0;
    while (got < read.bytes.size()) {
      const ssize_t n = ::read(fd, read.bytes.data() + got, read.bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        read.why = Why(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    read.bytes.resize(got);
    if (read.ok() && got > limit)
      read.why = "the file is too large (more than " + std::to_string(limit) + " bytes)";
  }
  ::close(fd);
  if (!read.ok()) read.bytes.clear();
  return read;
}

}  // namespace vexor
