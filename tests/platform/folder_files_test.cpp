#include "platform/folder_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

TEST(FolderFiles, DataFilesComeFromTheDataFolderAndTheRestFromTheWorkingFolder) {
  const std::string data = testing::MakeTempDir(), work = testing::MakeTempDir();
  std::ofstream(data + "/pic.dxg") << "P";
  std::ofstream(work + "/pic.dxg") << "wrong";
  std::ofstream(work + "/hiscore.dat") << "H";
  const FolderFiles files(data, work);
  EXPECT_EQ(files.Read("pic.dxg").bytes, std::vector<uint8_t>{'P'});
  EXPECT_EQ(files.Read("hiscore.dat").bytes, std::vector<uint8_t>{'H'});
  EXPECT_EQ(files.Read("config.ini").status, FileRead::Status::kMissing);
}

TEST(FolderFiles, OnlyBareNamesAreOpened) {
  const std::string work = testing::MakeTempDir();
  const FolderFiles files(work, work);
  std::string error;
  for (const char* name : {"../config.ini", "/etc/passwd", "a/b", "..", ""}) {
    EXPECT_EQ(files.Read(name).status, FileRead::Status::kMissing) << name;
    EXPECT_FALSE(files.Write(name, std::vector<uint8_t>{1}, error)) << name;
  }
}

// A FIFO, a folder or a device in a file's place is refused at once, in one line naming it,
// rather than opened: a FIFO without a writer would hold the game in its loading forever.
TEST(FolderFiles, OnlyRegularFilesAreReadAndAnythingElseIsRefusedAtOnce) {
  const std::string work = testing::MakeTempDir();
  ASSERT_EQ(::mkfifo((work + "/hiscore.dat").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir((work + "/config.ini").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("/dev/zero", (work + "/engine.dat").c_str()), 0);
  const FolderFiles files(work, work);
  for (const char* name : {"hiscore.dat", "config.ini", "engine.dat"}) {
    SCOPED_TRACE(name);
    auto read = std::async(std::launch::async, [&] { return files.Read(name); });
    if (read.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      // Free the reader that waits for a writer, so the test can end.
      ::close(::open((work + "/" + name).c_str(), O_WRONLY | O_NONBLOCK));
      ADD_FAILURE() << "the read blocked";
      continue;
    }
    const FileRead file = read.get();
    EXPECT_EQ(file.status, FileRead::Status::kUnreadable);
    EXPECT_NE(file.error.find(name), std::string::npos) << file.error;
    EXPECT_NE(file.error.find("not a regular file"), std::string::npos) << file.error;
    EXPECT_EQ(file.error.find('\n'), std::string::npos) << file.error;
  }
}

// A data file far larger than any the game makes is refused before it is read, by its size.
TEST(FolderFiles, AFileAbove64MiBIsRefusedByItsSizeBeforeItIsRead) {
  const std::string data = testing::MakeTempDir();
  std::ofstream(data + "/pic.dxg").put('P');
  for (const auto& [size, ok] : {std::pair{64u << 20, true}, std::pair{(64u << 20) + 1, false}}) {
    ASSERT_EQ(::truncate((data + "/pic.dxg").c_str(), size), 0) << std::strerror(errno);
    const FileRead file = FolderFiles(data, data).Read("pic.dxg");
    EXPECT_EQ(file.status, ok ? FileRead::Status::kOk : FileRead::Status::kUnreadable) << size;
    if (ok) continue;
    EXPECT_TRUE(file.bytes.empty());
    EXPECT_NE(file.error.find("pic.dxg"), std::string::npos) << file.error;
    EXPECT_NE(file.error.find("67108865 bytes"), std::string::npos) << file.error;
  }
}

// A folder's name may hold anything: a message quotes it with its control and non-ASCII
// bytes escaped, so it cannot garble the terminal or hide the reason.
TEST(FolderFiles, MessagesQuoteThePathSafely) {
  const std::string work = testing::MakeTempDir() + "/\x1b[2Jdamp\n\xe9t\xe9";
  ASSERT_EQ(::mkdir(work.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((work + "/config.ini").c_str(), 0755), 0);
  const FileRead file = FolderFiles(work, work).Read("config.ini");
  EXPECT_EQ(file.error.find_first_of("\x1b\n\xe9"), std::string::npos) << file.error;
  EXPECT_NE(file.error.find("\\x1b[2Jdamp\\n\\xe9t\\xe9/config.ini\": "), std::string::npos)
      << file.error;
}

// A save killed half way leaves its temporary file; the next start removes those of the
// game's own pattern in its working folder, and nothing else.
TEST(FolderFiles, TheGamesOwnLeftoverTemporaryFilesAreRemovedAtStart) {
  const std::string data = testing::MakeTempDir(), work = testing::MakeTempDir();
  const std::vector<std::string> leftovers = {"hiscore.dat.a1B2c3", "config.ini.XyZ789",
                                              "quillomar.ini.Qq9Zz0"};
  const std::vector<std::string> kept = {"hiscore.dat", "hiscore.dat.bak", "hiscore.dat.a1B2c3d",
                                         "notes.txt.a1B2c3", "config.ini.ab-def"};
  for (const auto& name : leftovers) std::ofstream(work + "/" + name) << "x";
  for (const auto& name : kept) std::ofstream(work + "/" + name) << "x";
  std::ofstream(data + "/hiscore.dat.q1w2e3") << "x";  // not the working folder
  ASSERT_EQ(::mkdir((work + "/config.ini.Folder").c_str(), 0755), 0);  // not a file
  const FolderFiles files(data, work);
  for (const auto& name : leftovers)
    EXPECT_FALSE(std::filesystem::exists(work + "/" + name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(work + "/" + name)) << name;
  EXPECT_TRUE(std::filesystem::exists(data + "/hiscore.dat.q1w2e3"));
  EXPECT_TRUE(std::filesystem::exists(work + "/config.ini.Folder"));
}

TEST(FolderFiles, WriteReplacesTheWholeFileAndLeavesNothingElse) {
  const std::string work = testing::MakeTempDir();
  const FolderFiles files(work, work);
  std::string error;
  ASSERT_TRUE(files.Write("hiscore.dat", std::vector<uint8_t>(660, 7), error)) << error;
  ASSERT_TRUE(files.Write("hiscore.dat", std::vector<uint8_t>{1, 2, 3}, error)) << error;
  EXPECT_EQ(files.Read("hiscore.dat").bytes, (std::vector<uint8_t>{1, 2, 3}));
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(work)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "no temporary file may be left behind";
}

// A new file is made readable by all; a replaced one keeps the mode the player gave it.
TEST(FolderFiles, WriteKeepsTheModeOfTheFileItReplaces) {
  const std::string work = testing::MakeTempDir();
  const FolderFiles files(work, work);
  const std::string path = work + "/config.ini";
  const auto mode = [&] {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
  };
  std::string error;
  ASSERT_TRUE(files.Write("config.ini", std::vector<uint8_t>{1}, error)) << error;
  EXPECT_EQ(mode(), 0644u);
  for (mode_t kept : {0600, 0640, 0664}) {
    ASSERT_EQ(::chmod(path.c_str(), kept), 0);
    ASSERT_TRUE(files.Write("config.ini", std::vector<uint8_t>{2}, error)) << error;
    EXPECT_EQ(mode(), kept);
  }
}

}  // namespace
}  // namespace qlm
