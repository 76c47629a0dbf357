#include "platform/folder_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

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
    EXPECT_FALSE(files.Exists(name)) << name;
    EXPECT_FALSE(files.Write(name, std::vector<uint8_t>{1}, error)) << name;
  }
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
  struct stat info {};
  ASSERT_EQ(::stat((work + "/hiscore.dat").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

}  // namespace
}  // namespace qlm
