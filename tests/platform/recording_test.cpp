/*
 * Checks the text form of a recording: records written out and parsed again come back equal,
 * faulty or cut-off text is refused with a message saying what is wrong and often where, and a
 * recording on disk goes through the same parse. The round trip builds its input with
 * RecordingHead and RecordLine, so it covers writer and parser together. The refusals start from a
 * short recording spelled out by hand, so their line numbers stay fixed whatever the writer does.
 * ParseRecording answers with a bool and an error string, and the refusal tests check both.
 */
#include "platform/recording.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

using Kind = Record::Kind;

std::string Text(std::string_view version, const std::vector<Record>& records) {
  // The head must end its own last line, since nothing is added after it; RecordLine leaves the
  // line end off, so each record gets one here. Records must be listed by rising frame, because
  // the parser refuses a frame lower than the one before.
  std::string text = RecordingHead(version);
  for (const Record& record : records) text += RecordLine(record) + "\n";
  return text;
}

// A short recording: a start-up, a frame with its events, a claim, a state and the end.
std::string Valid(const std::string& before_end = "") {
  return "quillomar recording 1\nversion 1.0\n"
         "1 data pic.dxg 00000000000000aa\n"
         "1 file hiscore.dat missing\n"
         "1 clock 5\n"
         "2 key down 38\n"
         "2 clock 38\n" +
         before_end + "3 end 0123456789abcdef\n";
}

// Every kind of record, with the values that are hardest to write, reads back as it was.
TEST(Recording, EveryRecordReadsBackAsItWasWritten) {
  // Frame 4000000000 is past the signed 32-bit range but fits an unsigned one. The "\0\1Zed" text
  // needs its length of 5, or the string would stop at the leading zero byte. An empty hiscore.dat
  // and an unreadable one must stay distinct.
  const std::vector<Record> records = {
      {.frame = 1, .kind = Kind::kData, .value = 0xFEDCBA9876543210, .name = "pic.dxg"},
      {.frame = 1, .kind = Kind::kData, .status = FileRead::Status::kMissing, .name = "sfx.dat"},
      {.frame = 1, .kind = Kind::kFile, .name = "config.ini", .text = std::string("\0\1Zed", 5)},
      {.frame = 1, .kind = Kind::kFile, .name = "hiscore.dat", .text = ""},
      {.frame = 1, .kind = Kind::kFile, .status = FileRead::Status::kUnreadable,
       .name = "hiscore.dat"},
      {.frame = 1, .kind = Kind::kSeed, .value = 0},
      {.frame = 1, .kind = Kind::kClock, .value = UINT32_MAX},
      {.frame = 7, .kind = Kind::kKeyDown, .key = 255},
      {.frame = 7, .kind = Kind::kKeyUp, .key = 1},
      {.frame = 7, .kind = Kind::kText, .text = "Zo\xc3\xab \"\\\n\x7f"},
      {.frame = 8, .kind = Kind::kMouseMove, .x = 639, .y = 479},
      {.frame = 8, .kind = Kind::kMouseDown},
      {.frame = 8, .kind = Kind::kPadDown, .key = static_cast<int32_t>(PadButton::kSouth)},
      {.frame = 8, .kind = Kind::kPadUp, .key = static_cast<int32_t>(PadButton::kRight)},
      {.frame = 8, .kind = Kind::kPadStick, .x = -32768, .y = 32767},
      {.frame = 8, .kind = Kind::kPadGone},
      {.frame = 9, .kind = Kind::kClaim, .text = "mission 3, name \"Zo\\xeb\""},
      {.frame = 10, .kind = Kind::kState, .value = 42},
      {.frame = 4000000000, .kind = Kind::kClose},
      {.frame = 4000000000, .kind = Kind::kEnd, .value = 7},
  };
  Recording recording;
  std::string error;
  ASSERT_TRUE(ParseRecording(Text("1.0 (test)", records), recording, error)) << error;
  EXPECT_EQ(recording.version, "1.0 (test)");
  EXPECT_EQ(recording.records, records);

  // A file that went through Windows, with comments and blank lines, reads the same.
  std::string crlf;
  // The line feed inside the text record must already be written as an escape, otherwise a
  // carriage return would slip into it and the comparison below would fail.
  for (const char c : Text("1.0 (test)", records)) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  // The first "1 data" opens the first record, so a blank line and a # line land between the head
  // and the records.
  crlf.insert(crlf.find("1 data"), "\r\n# between\r\n");
  // Parsing into the same Recording again must replace its contents: were the 20 records appended
  // to the earlier ones, the comparison would fail.
  ASSERT_TRUE(ParseRecording(crlf, recording, error)) << error;
  EXPECT_EQ(recording.records, records);
}

// A line that is not a record is refused with its line and the frame the recording reached;
// nothing of it is replayed.
TEST(Recording, ALineThatIsNotARecordIsRefusedWithItsLineAndFrame) {
  // A line whose frame number is refused is reported under the last frame accepted, any other
  // under its own: "0 close" gives frame 2, "3 jump" gives frame 3. Numbers are tried just outside
  // their range, such as keys 0 and 256.
  const struct {
    // One carriage return before the line feed belongs to the line end, so "score 1\r\r\n" still
    // leaves one in the claim, which is refused.
    std::string text;
    std::string error;
  } cases[] = {
      {"", "empty"},
      {"quillomar recording 2\n", "line 1 (frame 1): not a recording of the game"},
      {"quillomar recording 1\n", "cut off after its first line"},
      {"quillomar recording 1\nversio 1.0\n", "line 2 (frame 1): expected the version"},
      {"quillomar recording 1\nversion \n", "line 2 (frame 1): expected the version"},
      {Valid("0 close\n"), "line 8 (frame 2): expected a frame number, got \"0\""},
      {Valid("1 close\n"), "line 8 (frame 2): frame 1 comes after frame 2"},
      {Valid("+3 close\n"), "line 8 (frame 2): expected a frame number"},
      {Valid("3\n"), "line 8 (frame 3): a frame without a record"},
      {Valid("3 jump\n"), "line 8 (frame 3): no record \"jump\""},
      {Valid("3 keys down 38\n"), "line 8 (frame 3): no record \"keys\""},
      {Valid("3 key down 0\n"), "line 8 (frame 3): expected a virtual-key number, got \"0\""},
      {Valid("3 key up 256\n"), "expected a virtual-key number, got \"256\""},
      {Valid("3 key down\n"), "expected a virtual-key number, got \"\""},
      {Valid("3 mouse move 640 0\n"), "expected an x coordinate, got \"640\""},
      {Valid("3 mouse move 0 -1\n"), "expected a y coordinate, got \"-1\""},
      {Valid("3 mouse down 1\n"), "line 8 (frame 3): more than the record holds"},
      {Valid("3 pad down A\n"), "no pad button \"A\""},
      {Valid("3 pad up\n"), "no pad button \"\""},
      {Valid("3 pad stick 0 32768\n"), "expected a stick's y, got \"32768\""},
      {Valid("3 pad stick -32769 0\n"), "expected a stick's x, got \"-32769\""},
      {Valid("3 pad stick +1 0\n"), "expected a stick's x, got \"+1\""},
      {Valid("3 pad gone 1\n"), "more than the record holds"},
      {Valid("3 close now\n"), "more than the record holds"},
      {Valid("3 clock 4294967296\n"), "expected milliseconds, got \"4294967296\""},
      {Valid("3 seed 123\n"), "expected 16 hex digits, got \"123\""},
      {Valid("3 state 0123456789ABCDEF\n"), "expected 16 hex digits"},
      {Valid("3 text Zed\n"), "expected a quoted text"},
      {Valid("3 text \"Zed\" \n"), "expected a quoted text"},
      {Valid("3 text \"a\\q\"\n"), "expected a quoted text"},
      {Valid("3 text\n"), "a text is missing"},
      {Valid("3 claim  \n"), "a claim wants its text"},
      {Valid("3 claim score 1\r\r\n"), "a claim of more than printable ASCII"},
      {Valid("3 claim name \"Zo\xeb\"\n"), "a claim of more than printable ASCII"},
      {Valid("3 file ../hiscore.dat missing\n"), "not a bare file name: \"../hiscore.dat\""},
      {Valid("3 file pic.dxg missing\n"), "\"pic.dxg\" is a data file"},
      {Valid("3 data hiscore.dat missing\n"), "\"hiscore.dat\" is not a data file"},
      {Valid("3 file config.ini 2 0a\n"), "expected 2 bytes in hex"},
      {Valid("3 file config.ini 1 0A\n"), "expected 1 bytes in hex"},
      {Valid("3 file config.ini -1\n"), "expected a byte count"},
      {Valid("3 end 0123456789abcdef\n"), "line 9 (frame 3): a record after the end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Recording recording;
    std::string error;
    EXPECT_FALSE(ParseRecording(c.text, recording, error));
    // A part of the message is enough, so a case may leave out the line and frame.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// A recording cut off anywhere before its end line (a game killed while it recorded, a
// download that stopped) is refused, naming the last frame it holds.
TEST(Recording, ARecordingCutOffIsRefusedWithTheFrameItReached) {
  const std::string whole = Valid();
  for (const auto& [cut, error] : std::vector<std::pair<std::size_t, std::string>>{
           {whole.find("2 key"), "cut off after frame 1 (line 5): it has no end line"},
           {whole.find("3 end"), "cut off after frame 2 (line 7): it has no end line"},
           {whole.size() - 5,
            "line 8 (frame 3): expected 16 hex digits, got \"0123456789ab\""}}) {
    Recording recording;
    std::string message;
    EXPECT_FALSE(ParseRecording(whole.substr(0, cut), recording, message));
    EXPECT_EQ(message, error);
  }
  // The uncut text must parse, which shows that the refusals above come from the cuts alone.
  Recording recording;
  std::string message;
  EXPECT_TRUE(ParseRecording(whole, recording, message)) << message;
}

TEST(Recording, TheFileIsReadOnlyWhenItIsARegularFileOfASaneSize) {
  const std::string dir = testing::MakeTempDir();
  Recording recording;
  std::string error;
  EXPECT_FALSE(ReadRecordingFile(dir + "/none.rec", recording, error));
  EXPECT_EQ(error, dir + "/none.rec: file not found");
  EXPECT_FALSE(ReadRecordingFile(dir, recording, error));
  EXPECT_EQ(error, dir + ": not a regular file");

  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // read back.
  std::ofstream(dir + "/cut.rec") << "quillomar recording 1\nversion 1.0\n1 clock 5\n";
  EXPECT_FALSE(ReadRecordingFile(dir + "/cut.rec", recording, error));
  // A parse error follows the path after a comma, while trouble with the file itself follows a
  // colon.
  EXPECT_EQ(error, dir + "/cut.rec, cut off after frame 1 (line 3): it has no end line");

  std::ofstream(dir + "/whole.rec") << Valid();
  EXPECT_TRUE(ReadRecordingFile(dir + "/whole.rec", recording, error)) << error;
  // Three records in frame 1, two in frame 2 and the end; the two head lines are not counted.
  EXPECT_EQ(recording.records.size(), 6u);
}

}  // namespace
}  // namespace qlm
