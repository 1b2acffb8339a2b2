// The whole-file writer: the old file survives every failure, nothing but regular files are
// replaced, links and permissions are kept, and no temporary file is ever left or shared.

#include "formats/whole_file.hpp"

#include "file_size_limit.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace vexor {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, just like an empty one, so tests compare
// the result with text that is not empty.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteRaw(const fs::path& path, const std::string& text) {
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the caller goes on.
  std::ofstream(path, std::ios::binary) << text;
}

mode_t Permissions(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  // The mask drops the file type bits of st_mode and keeps the permission bits with the set-id and
  // sticky bits.
  return status.st_mode & 07777;
}

// Gives each test a folder of its own, named after the process and the test, so that runs side by
// side do not meet and Names() lists only what the test made.
class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vexor_whole_file_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    // In a parameterised test the name holds a slash, as in "…/folder", so the path can be two
    // levels deep and both must be created.
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting lets tests compare the whole list, where a
    // stray temporary file under any name would show up.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(WholeFile, ANewFileIsWrittenAndNoTemporaryIsLeft) {
  std::string error;
  ASSERT_TRUE(WriteFileWhole(dir_ / "deals.pbn", "new", error)) << error;
  EXPECT_EQ(ReadAll(dir_ / "deals.pbn"), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"deals.pbn"});
}

TEST_F(WholeFile, TheOldFileIsReplacedAndItsPermissionsKept) {
  WriteRaw(dir_ / "deals.pbn", "old");
  ::chmod((dir_ / "deals.pbn").c_str(), 0600);
  std::string error;
  ASSERT_TRUE(WriteFileWhole(dir_ / "deals.pbn", "new", error)) << error;
  EXPECT_EQ(ReadAll(dir_ / "deals.pbn"), "new");
  // Mode 0600 is tighter than the usual default for a new file, so a replacement that did not take
  // over the old mode would normally fail here.
  EXPECT_EQ(Permissions(dir_ / "deals.pbn"), 0600u);
}

TEST_F(WholeFile, AUsersOwnTmpFileBesideItIsLeftAlone) {
  // The most obvious temporary name is already taken, so the writer must pick another one instead
  // of overwriting this file.
  WriteRaw(dir_ / "deals.pbn.tmp", "mine");
  std::string error;
  ASSERT_TRUE(WriteFileWhole(dir_ / "deals.pbn", "new", error)) << error;
  EXPECT_EQ(ReadAll(dir_ / "deals.pbn.tmp"), "mine");
  EXPECT_EQ(Names(), (std::vector<std::string>{"deals.pbn", "deals.pbn.tmp"}));
}

TEST_F(WholeFile, ALinkIsFollowedAndKept) {
  WriteRaw(dir_ / "real.pbn", "old");
  fs::create_directory(dir_ / "links");
  // A relative target is resolved from the folder of the link, so ../real.pbn means the file in
  // dir_ whatever the working directory is.
  fs::create_symlink("../real.pbn", dir_ / "links" / "deals.pbn");
  std::string error;
  ASSERT_TRUE(WriteFileWhole(dir_ / "links" / "deals.pbn", "new", error)) << error;
  // symlink_status looks at the link itself; a writer that renamed its new file over the link
  // would leave a regular file here.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "links" / "deals.pbn")));
  EXPECT_EQ(ReadAll(dir_ / "real.pbn"), "new");
}

// One path the writer must refuse: make sets it up, why is a piece of the expected message, and
// name becomes the end of the test's name.
struct Refusal {
  const char* name;
  void (*make)(const fs::path& path);
  const char* why;
};

const Refusal kRefusals[] = {
    {"folder", [](const fs::path& p) { fs::create_directory(p); }, "folder"},
    {"pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "not a regular file"},
    {"read_only",
     [](const fs::path& p) {
       // The contents go in before the mode becomes 0444, since the file could not normally be
       // opened for writing afterwards.
       WriteRaw(p, "old");
       ::chmod(p.c_str(), 0444);
     },
     "read-only"},
    {"link_to_a_pipe",
     [](const fs::path& p) {
       ::mkfifo((p.string() + ".fifo").c_str(), 0644);
       // The link holds only a file name, which resolves to the pipe beside it.
       fs::create_symlink(p.filename().string() + ".fifo", p);
     },
     "not a regular file"},
    {"missing_folder", [](const fs::path&) {}, "No such file or directory"},
};

class WholeFileRefuses : public WholeFile, public ::testing::WithParamInterface<Refusal> {};

TEST_P(WholeFileRefuses, WhatIsNoFileItMayReplaceAndSaysWhy) {
  const bool in_missing = std::string(GetParam().name) == "missing_folder";
  // For missing_folder the parent "gone" is never created, which is why its make does nothing.
  const fs::path path = in_missing ? dir_ / "gone" / "deals.pbn" : dir_ / "deals.pbn";
  GetParam().make(path);
  // Taken after make, so the listing includes the obstacle itself; an equal listing later shows
  // that nothing was added or removed.
  const auto before = Names();
  std::string error;
  EXPECT_FALSE(WriteFileWhole(path, "new", error));
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
  EXPECT_EQ(Names(), before);
  // Only the read_only case gets in here. A link is not followed by symlink_status, so the test
  // never opens a pipe, which would block without a writer.
  if (fs::is_regular_file(fs::symlink_status(path))) {
    EXPECT_EQ(ReadAll(path), "old");
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, WholeFileRefuses, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& case_info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, and they must be unique within the suite.
                           return std::string(case_info.param.name);
                         });

TEST_F(WholeFile, AFailedWriteKeepsTheOldFileAndNamesTheUsersFile) {
  const fs::path path = dir_ / "deals.pbn";
  WriteRaw(path, "old");
  std::string error;
  {
    // 4096 bytes cannot fit under a limit of 16, so the write itself fails. The inner block ends
    // the limit before the checks run.
    const FileSizeLimit limit(16);
    EXPECT_FALSE(WriteFileWhole(path, std::string(4096, 'x'), error));
  }
  EXPECT_EQ(ReadAll(path), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"deals.pbn"});
  // rfind from position 0 can match only at the start, so the message must open with the user's
  // path and not with that of a temporary file.
  EXPECT_EQ(error.rfind("cannot save " + path.string() + ": ", 0), 0u) << error;
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST_F(WholeFile, TwoSavesAtOnceNeverMixTheirFiles) {
  const fs::path path = dir_ / "deals.pbn";
  // The texts differ in letter and in length, so a mix shows: 32K of b written over 64K of a would
  // leave a tail of a.
  const std::string first(64 * 1024, 'a');
  const std::string second(32 * 1024, 'b');
  // The path is captured by reference, which holds because both threads are joined before it goes
  // out of scope; each thread gets its own copy of the text.
  auto saver = [&path](const std::string& text) {
    for (int round = 0; round < 40; ++round) {
      std::string error;
      EXPECT_TRUE(WriteFileWhole(path, text, error)) << error;
    }
  };
  std::thread one(saver, first);
  std::thread two(saver, second);
  one.join();
  two.join();
  const std::string result = ReadAll(path);
  // Which save ends last is left open, so either text is right as long as it is complete.
  EXPECT_TRUE(result == first || result == second);
  EXPECT_EQ(Names(), std::vector<std::string>{"deals.pbn"});
}

}  // namespace
}  // namespace vexor

namespace vexor {
namespace {

// The reading counterpart of Refusal, with why matched against the reason in FileRead.
struct Unreadable {
  const char* name;
  void (*make)(const fs::path& path);
  const char* why;
};

// In too_large the comma expression first creates the file, because resize_file needs an existing
// one, and then yields the path. Its 1025 bytes are one more than the limit of 1024 used below.
const Unreadable kUnreadables[] = {
    {"folder", [](const fs::path& p) { fs::create_directory(p); }, "folder"},
    // With no writer, a pipe opened for reading would wait for ever.
    {"pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "not a regular file"},
    {"too_large", [](const fs::path& p) { fs::resize_file((WriteRaw(p, ""), p), 1025); },
     "too large"},
    {"missing", [](const fs::path&) {}, "No such file or directory"},
};

class ReadWholeRefuses : public WholeFile, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(ReadWholeRefuses, WhatIsNoRegularFileOfItsSize) {
  const fs::path path = dir_ / "deals.pbn";
  GetParam().make(path);
  const FileRead read = ReadFileWhole(path, 1024);
  EXPECT_FALSE(read.ok());
  EXPECT_NE(read.why.find(GetParam().why), std::string::npos) << read.why;
  EXPECT_TRUE(read.bytes.empty());
  // The missing flag is set for an absent file alone, so a caller can tell "not there" from "there
  // but unreadable".
  EXPECT_EQ(read.missing, std::string(GetParam().name) == "missing");
}

INSTANTIATE_TEST_SUITE_P(Paths, ReadWholeRefuses, ::testing::ValuesIn(kUnreadables),
                         [](const ::testing::TestParamInfo<Unreadable>& case_info) {
                           return std::string(case_info.param.name);
                         });

TEST_F(WholeFile, AFileUpToTheLimitIsReadWhole) {
  // Exactly 1024 bytes must pass; with the 1025 of too_large this pins the limit as inclusive.
  WriteRaw(dir_ / "deals.pbn", std::string(1024, 'x'));
  const FileRead read = ReadFileWhole(dir_ / "deals.pbn", 1024);
  ASSERT_TRUE(read.ok()) << read.why;
  EXPECT_EQ(read.bytes, std::string(1024, 'x'));
}

}  // namespace
}  // namespace vexor
