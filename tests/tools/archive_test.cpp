// quillomar-archive as the build and a player use it: round trips, listings and refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/archive_file.h"
#include "tests/support/build_tree.h"
#include "tests/support/files.h"

namespace qlm {
namespace {

namespace fs = std::filesystem;

// Runs the built program through the shell and judges it by its exit status, its two output
// streams and the files it leaves. Each test gets its own folder, fills it with a manifest and
// tiny media files or with an archive, and calls Tool there. Archives that pack would refuse to
// make are written with WriteArchive or as raw bytes, and ReadArchive checks a packed one without
// relying on the tool's own listing. The tool is started after a change of folder, so this path
// must still hold from there.
const std::string kTool = BuildDir() + "/quillomar-archive";
const std::string kBuiltPictures = BuildDir() + "/data/pic.dxg";

struct ToolRun {
  int exit_code;
  std::string out;
  std::string err;
};

// A fresh folder per test, with the tool run inside it.
class ArchiveTool : public testing::Test {
 protected:
  // The folder's name comes from the test's name, so what an interrupted run left behind is
  // cleared first; a stale output file could otherwise satisfy or spoil a check.
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(testing::TempDir()) / (std::string("archive_") + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Runs after a failed assertion as well, so the folder cannot be looked at afterwards; that is
  // why checks put the error text into their messages.
  void TearDown() override { fs::remove_all(dir_); }

  // The arguments go to the shell as they are, so a caller quotes any path that may hold blanks.
  // Each call overwrites out.txt and err.txt, which is why both are read back into the result. A
  // tool killed by a signal shows as -1 or as the shell's 128 plus the signal, never as the 1 that
  // the refusal tests expect.
  ToolRun Tool(const std::string& arguments) {
    const std::string command =
        "cd '" + dir_.string() + "' && '" + kTool + "' " + arguments + " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(dir_ / "out.txt"),
            ReadText(dir_ / "err.txt")};
  }

  // A folder holding a manifest and, for each name, a small file starting like a PNG or WAV.
  void MakeFolder(const std::string& folder, const std::string& manifest) {
    // The manifest is all this writes; a test adds the files it names with MakePng and MakeWav, or
    // leaves one out to provoke a refusal.
    fs::create_directories(dir_ / folder);
    WriteText(dir_ / folder / "manifest.txt", manifest);
  }
  void MakePng(const fs::path& path, uint32_t width, uint32_t height) {
    // Just the signature and the start of the header chunk, 29 bytes with neither checksum nor
    // image data: enough for the tool to pack it and list its size, but not a picture that can be
    // decoded.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG stores its numbers with the high byte first: 384 becomes 00 00 01 80.
    for (uint32_t v : {width, height})
      for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    // Eight bits a channel, RGB, then the standard compression and filter methods and no
    // interlacing.
    png.insert(png.end(), {8, 2, 0, 0, 0});
    WriteBytes(dir_ / path, png);
  }
  void MakeWav(const fs::path& path) {
    // The length 16 is given because the text holds zero bytes, at which a plain C string would
    // end. With the 28 zeros the file is 44 bytes, and its RIFF size field, 0x24 = 36, counts what
    // follows the first eight.
    WriteText(dir_ / path, std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(28, '\0'));
  }

  fs::path dir_;
};

TEST_F(ArchiveTool, UnpackThenPackGivesTheSameImageArchive) {
  // An assertion, not an expectation: the rest of the test reads what this run wrote.
  ASSERT_EQ(Tool("unpack '" + kBuiltPictures + "' art").exit_code, 0);
  const std::string manifest = ReadText(dir_ / "art" / "manifest.txt");
  EXPECT_NE(manifest.find("image ships ships.png 1 000000\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_ / "art" / "shipgr.png"));
  ASSERT_EQ(Tool("pack art again.dxg").exit_code, 0);
  EXPECT_TRUE(ReadBytes(dir_ / "again.dxg") == ReadBytes(kBuiltPictures));
}

// A player's folder holds links to the installed data: packing onto one replaces the link
// with the new archive and leaves the installed file as it was.
TEST_F(ArchiveTool, PackReplacesALinkInsteadOfWritingThroughIt) {
  ASSERT_EQ(Tool("unpack '" + kBuiltPictures + "' art").exit_code, 0);
  WriteText(dir_ / "installed.dxg", "the installed archive");
  fs::create_symlink(dir_ / "installed.dxg", dir_ / "pic.dxg");
  ASSERT_EQ(Tool("pack art pic.dxg").exit_code, 0);
  // is_symlink looks at the link itself and does not follow it, so this tells a new file from one
  // written through the link.
  EXPECT_FALSE(fs::is_symlink(dir_ / "pic.dxg"));
  EXPECT_TRUE(ReadBytes(dir_ / "pic.dxg") == ReadBytes(kBuiltPictures));
  EXPECT_EQ(ReadText(dir_ / "installed.dxg"), "the installed archive");
}

TEST_F(ArchiveTool, PacksListsAndUnpacksWavesWithTheirCopies) {
  // The comment and the empty line take no place among the entries: laser is entry 0 and intro
  // entry 1.
  MakeFolder("sfx", "# two waves\nwave laser laser.wav 4\n\nwave intro intro.wav 1\n");
  MakeWav("sfx/laser.wav");
  MakeWav("sfx/intro.wav");
  ASSERT_EQ(Tool("pack sfx sounds.dxw").exit_code, 0);

  const auto entries = ReadArchive(ReadBytes(dir_ / "sounds.dxw"), kWaveArchiveLayout, "t");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "laser");
  EXPECT_EQ(entries[0].attributes, std::vector<uint8_t>{4});
  EXPECT_EQ(entries[1].name, "intro");

  EXPECT_EQ(Tool("list sounds.dxw").out,
            "0 laser 44 bytes, copies 4\n1 intro 44 bytes, copies 1\n");
  ASSERT_EQ(Tool("unpack sounds.dxw back").exit_code, 0);
  // The manifest is written anew with its own heading, so the comment and the empty line of the
  // packed folder do not come back; the entries and their order do.
  EXPECT_EQ(ReadText(dir_ / "back" / "manifest.txt"),
            "# wave NAME FILE COPIES, in archive order\n"
            "wave laser laser.wav 4\nwave intro intro.wav 1\n");
  EXPECT_EQ(ReadBytes(dir_ / "back" / "laser.wav"), ReadBytes(dir_ / "sfx" / "laser.wav"));
}

TEST_F(ArchiveTool, ListsImagesWithTheirSizeAndKey) {
  // Written on another system: CRLF line ends, a tab, lower-case hex.
  MakeFolder("art", "image ships a.png 1 000000\r\nimage\tglow b.png 0 ff8000\r\n");
  MakePng("art/a.png", 64, 384);
  MakePng("art/b.png", 7, 3);
  ASSERT_EQ(Tool("pack art pic.dxg").exit_code, 0);
  const auto entries = ReadArchive(ReadBytes(dir_ / "pic.dxg"), kImageArchiveLayout, "t");
  ASSERT_EQ(entries.size(), 2u);
  // The first byte is the transparent flag. The key follows as a four-byte number, low byte first:
  // ff8000 is stored as 00 80 FF 00, and the listing turns it back into FF8000.
  EXPECT_EQ(entries[1].attributes, (std::vector<uint8_t>{0, 0x00, 0x80, 0xFF, 0x00}));
  EXPECT_EQ(Tool("list pic.dxg").out,
            "0 ships 64x384, transparent 000000\n1 glow 7x3, opaque FF8000\n");
}

// Every refusal exits 1 with a message naming what is wrong; none of them crashes.
TEST_F(ArchiveTool, RefusesBadManifestsNamingTheFileAndLine) {
  struct Case {
    std::string manifest;
    std::string message;
  };
  const Case cases[] = {
      {"image a ../a.png 1 000000\n", "line 1: \"../a.png\" is not a bare file name"},
      {"\nimage a sub/a.png 1 000000\n", "line 2: \"sub/a.png\" is not a bare file name"},
      {"image ../a a.png 1 000000\n", "line 1: the name \"../a\" cannot be a file name"},
      {"image a a.png 1 000000\nwave b b.wav 2\n", "line 2: images and waves cannot share"},
      {"image a a.png 2 000000\n", "TRANSPARENT must be 0 or 1"},
      {"image a a.png 1 00GG00\n", "six hex digits"},
      {"wave a a.wav 256\n", "COPIES must be a number"},
      {"picture a a.png\n", "unknown entry kind \"picture\""},
      {"# nothing\n", "no entries"},
      {"image a a.png 1 000000\nimage a a.png 1 000000\n",
       "entry #1 \"a\": the name is used twice"},
      {"image a missing.png 1 000000\n", "missing.png: cannot be opened"},
      {"image a a.wav 1 000000\n", "entry #0 \"a\": not a PNG picture"},
      {"wave a a.png 1\n", "entry #0 \"a\": not a RIFF WAVE file"},
  };
  for (const Case& c : cases) {
    // The folder is built anew with a valid picture and wave for each case, so that a refusal
    // comes from the manifest under test and not from what an earlier case left.
    fs::remove_all(dir_ / "in");
    MakeFolder("in", c.manifest);
    MakePng("in/a.png", 1, 1);
    MakeWav("in/a.wav");
    const ToolRun run = Tool("pack in out.dxg");
    EXPECT_EQ(run.exit_code, 1) << c.manifest;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.manifest << run.err;
    // A refused pack must leave no archive behind. The cases share this name, so one written by
    // mistake would fail the later cases too.
    EXPECT_FALSE(fs::exists(dir_ / "out.dxg")) << c.manifest;
  }
  EXPECT_EQ(Tool("pack nowhere out.dxg").exit_code, 1);
}

TEST_F(ArchiveTool, RefusesDamagedArchivesWithoutCrashing) {
  const std::vector<uint8_t> good = ReadBytes(kBuiltPictures);
  // Guards the fixed offsets below: the copies and changes reach up to byte 26, and the half cut
  // off must still hold entries.
  ASSERT_GT(good.size(), 1000u);
  struct Case {
    std::string label;
    std::vector<uint8_t> bytes;
    std::string message;
  };
  // Twelve bytes are the eight of the magic and the four of the entry count, which then claims
  // 4294967295 entries with none following.
  std::vector<uint8_t> huge_count(good.begin(), good.begin() + 12);
  huge_count[8] = huge_count[9] = huge_count[10] = huge_count[11] = 0xFF;
  std::vector<uint8_t> long_payload = good;
  // The offset adds up the magic, the count, the name's length byte, the name's five letters, five
  // attribute bytes and three bytes of the length: byte 26. The length is stored low byte first,
  // so this makes it at least 0xFF000000, far past the end. It holds only while "ships" is the
  // first entry of the built archive.
  long_payload[8 + 4 + 1 + 5 + 5 + 3] = 0xFF;  // first entry "ships": top byte of its data length
  const Case cases[] = {
      {"empty", {}, "neither an image nor a sound archive"},
      {"other magic", {'Q', 'L', 'M', 'R', 'X', 'X', 'X', '1', 0, 0, 0, 0}, "neither"},
      {"cut inside an entry", {good.begin(), good.begin() + good.size() / 2}, "entry #"},
      {"huge entry count", huge_count, "entry count exceeds the file"},
      {"data length past the end", long_payload, "entry #0 \"ships\""},
  };
  for (const Case& c : cases) {
    WriteBytes(dir_ / "bad.dxg", c.bytes);
    // Both commands read the archive, so each must refuse it with the same message.
    for (const std::string command : {"list bad.dxg", "unpack bad.dxg out"}) {
      const ToolRun run = Tool(command);
      EXPECT_EQ(run.exit_code, 1) << c.label << ": " << command;
      EXPECT_NE(run.err.find("bad.dxg"), std::string::npos) << c.label << run.err;
      EXPECT_NE(run.err.find(c.message), std::string::npos) << c.label << run.err;
    }
  }
}

TEST_F(ArchiveTool, UnpackWritesNothingOutsideItsFolder) {
  const std::vector<ArchiveEntry> entries = {
      {"fine", {1, 0, 0, 0, 0}, {}},
      {"../escaped", {1, 0, 0, 0, 0}, {}},
  };
  WriteBytes(dir_ / "evil.dxg", WriteArchive(entries, kImageArchiveLayout));
  const ToolRun run = Tool("unpack evil.dxg out");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("entry #1 \"../escaped\": the name is not a bare file name"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(dir_ / "escaped.png"));
  // The first entry has a good name, yet it must not be written either: the names have to be
  // checked before the first file is made.
  EXPECT_FALSE(fs::exists(dir_ / "out" / "fine.png"));
}

// The manifest is read word by word and line by line: a name with a blank or a line end in it
// could not be packed again as it was.
TEST_F(ArchiveTool, UnpackRefusesNamesTheManifestCannotHold) {
  // Written out as it is, the last name would end its line early and add a second, well-formed
  // image line to the manifest.
  for (const char* name : {"two words", "tab\there", "line\nimage x x.png 1 000000"}) {
    const std::vector<ArchiveEntry> entries = {{name, {1, 0, 0, 0, 0}, {}}};
    WriteBytes(dir_ / "odd.dxg", WriteArchive(entries, kImageArchiveLayout));
    const ToolRun run = Tool("unpack odd.dxg out");
    EXPECT_EQ(run.exit_code, 1) << name;
    EXPECT_NE(run.err.find("the name is not a bare file name"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "manifest.txt")) << name;
  }
}

TEST_F(ArchiveTool, ListOfAnImageThatIsNoPngNamesTheEntry) {
  // Three bytes are fewer than the eight of a PNG signature, so the listing has no size to show
  // and must name the entry instead.
  const std::vector<ArchiveEntry> entries = {{"cursor", {1, 0, 0, 0, 0}, {1, 2, 3}}};
  WriteBytes(dir_ / "odd.dxg", WriteArchive(entries, kImageArchiveLayout));
  const ToolRun run = Tool("list odd.dxg");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("odd.dxg: entry #0 \"cursor\": not a PNG picture"), std::string::npos)
      << run.err;
}

TEST_F(ArchiveTool, WrongArgumentsPrintTheUsage) {
  // No command, an argument too few, one too many, and an unknown command with a fitting number of
  // arguments.
  for (const std::string arguments : {"", "pack onlyone", "list a b", "repack a b"}) {
    const ToolRun run = Tool(arguments);
    EXPECT_EQ(run.exit_code, 1) << arguments;
    EXPECT_NE(run.err.find("usage: quillomar-archive"), std::string::npos) << arguments;
  }
}

}  // namespace
}  // namespace qlm
