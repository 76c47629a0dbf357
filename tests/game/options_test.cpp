/*
 * Checks how option text becomes Options, how one option is changed inside that text, and when the
 * file is written back. The first tests work on strings alone, through ParseOptions and
 * WithOption. The later ones give an OptionsFile a platform working in a temporary folder: Read
 * loads the text and keeps it, and KeepWindowMode compares the window mode with what is kept and
 * writes only on a difference. Read therefore comes before KeepWindowMode, and its outcome decides
 * whether a write may happen at all.
 */
#include "game/options_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/headless/headless_platform.h"
#include "tests/support/files.h"
#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

using Keys = std::array<uint8_t, kKeysPerAction>;

// Key bindings are stored by action number, so the action is cast to serve as a subscript.
constexpr int Index(FlightAction action) { return static_cast<int>(action); }

struct Parsed {
  Options options;
  std::string warnings;
};

// Warnings go to a string stream instead of standard error, so a test can compare their exact text
// and count them.
Parsed Parse(std::string_view text) {
  std::ostringstream warnings;
  Options options = ParseOptions(text, warnings);
  return {options, warnings.str()};
}

TEST(OptionsFile, ReadsEveryOptionInAnyCaseAroundCommentsAndBlanks) {
  // The text mixes both line endings, both comment signs, upper and lower case, and keys parted by
  // commas, by spaces or by both.
  const Parsed parsed = Parse(
      "# my options\r\n"
      "\n"
      "  ; the screen\n"
      "Window = Yes\r\n"
      "scaling=INTEGER\n"
      "thrust = i, Up\n"
      "brake = k\n"
      "turn_left = J Left\n"
      "turn_right = l,right\n"
      "fire = space ctrl enter 0\n");
  EXPECT_EQ(parsed.warnings, "");
  EXPECT_TRUE(parsed.options.screen.window);
  EXPECT_EQ(parsed.options.screen.scaling, Scaling::kInteger);
  const KeyBindings& keys = parsed.options.keys;
  // A list shorter than the array is filled up with zeros, so each comparison also checks that the
  // unused key slots are zero.
  EXPECT_EQ(keys[Index(FlightAction::kThrust)], (Keys{'I', vk::kUp}));
  EXPECT_EQ(keys[Index(FlightAction::kBrake)], (Keys{'K'}));
  EXPECT_EQ(keys[Index(FlightAction::kTurnLeft)], (Keys{'J', vk::kLeft}));
  EXPECT_EQ(keys[Index(FlightAction::kTurnRight)], (Keys{'L', vk::kRight}));
  EXPECT_EQ(keys[Index(FlightAction::kFire)], (Keys{vk::kSpace, vk::kControl, vk::kReturn, '0'}));
}

TEST(OptionsFile, WithoutAFileOrItsLinesEveryOptionIsItsDefault) {
  const Parsed parsed = Parse("");
  EXPECT_EQ(parsed.options, Options{});
  // The defaults are also spelled out, because comparing with Options{} alone would still pass if
  // a default changed.
  EXPECT_FALSE(parsed.options.screen.window);
  EXPECT_EQ(parsed.options.screen.scaling, Scaling::kFit);
  EXPECT_EQ(parsed.options.keys, kDefaultKeys);
}

// Each line the game cannot take is one warning naming its line, and leaves its option as
// it was; the lines around it still count.
TEST(OptionsFile, EachLineItCannotTakeIsOneWarningAndItsOptionKeepsItsDefault) {
  // Each warning here is only the beginning of the expected text, so the key rows can stop before
  // the rest of the message. Five names are one too many, and Escape and F11 are refused like a
  // name that does not exist.
  const struct {
    const char* line;
    std::string warning;
  } cases[] = {
      {"colour = red",
       "no option \"colour\" (the options are window, scaling, thrust, brake, turn_left, "
       "turn_right, fire); the line is left out"},
      {"window", "not `key = value`; the line is left out"},
      {"window = maybe", "window takes yes or no, not \"maybe\"; it keeps its default"},
      {"scaling = blurry", "scaling takes fit or integer, not \"blurry\"; it keeps its default"},
      {"thrust = Up Banana", "thrust takes one to four key names"},
      {"fire =", "fire takes one to four key names"},
      {"fire = A B C D E", "fire takes one to four key names"},
      {"brake = Escape", "brake takes one to four key names"},
      {"brake = F11", "brake takes one to four key names"},
      {"= Up", "no option \"\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The tested line stands second, between two good ones. The first shows that earlier values
    // survive, the last that reading goes on after a refusal.
    const Parsed parsed = Parse(std::string("fire = Enter\n") + c.line + "\nwindow = yes\n");
    const std::string head = "quillomar: quillomar.ini, line 2: ";
    EXPECT_TRUE(parsed.warnings.starts_with(head + c.warning)) << parsed.warnings;
    EXPECT_EQ(std::count(parsed.warnings.begin(), parsed.warnings.end(), '\n'), 1);
    EXPECT_TRUE(parsed.options.screen.window);
    EXPECT_EQ(parsed.options.screen.scaling, Scaling::kFit);
    EXPECT_EQ(parsed.options.keys[Index(FlightAction::kFire)], (Keys{vk::kReturn}));
    EXPECT_EQ(parsed.options.keys[Index(FlightAction::kThrust)],
              kDefaultKeys[Index(FlightAction::kThrust)]);
  }
}

TEST(OptionsFile, AnOptionChangedInTheGameChangesItsLineAndNothingElse) {
  // A matching line is rewritten in one plain form, so WINDOW=no with a carriage return becomes
  // "window = yes" with a bare newline. Without a match the option is appended, after a newline if
  // the text lacks a final one. A commented line or the longer name "windows" is no match, and
  // empty text also gets the heading.
  const struct {
    const char* text;
    const char* with;
  } cases[] = {
      {"# mine\nWINDOW=no\r\nfire = L\n", "# mine\nwindow = yes\nfire = L\n"},
      {"fire = L", "fire = L\nwindow = yes\n"},
      {"# window = no\nwindows = no\n", "# window = no\nwindows = no\nwindow = yes\n"},
      {"", "# Quillomar's options: man quillomar names them all\nwindow = yes\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WithOption(c.text, "window", "yes"), c.with);
    // The changed text must also read back as the new value, even when other lines in it cause
    // warnings.
    EXPECT_TRUE(Parse(c.with).options.screen.window);
  }
}

struct OptionsFolder : ::testing::Test {
  HeadlessOptions Machine() const {
    HeadlessOptions options;
    options.work_dir = work;
    return options;
  }
  // This must be declared before the path below, whose initialiser uses it; members are
  // initialised in order of declaration. Each test gets a new fixture object and so its own
  // folder.
  const std::string work = testing::MakeTempDir();
  const std::filesystem::path file = std::filesystem::path(work) / kOptionsFile;
};

// Read once; written only when the window mode the player switched to differs from the file's.
TEST_F(OptionsFolder, TheFileIsWrittenOnlyWhenTheWindowModeChanges) {
  HeadlessPlatform platform(Machine());
  OptionsFile options;
  EXPECT_FALSE(options.Read(platform).screen.window);
  options.KeepWindowMode(false, platform);
  EXPECT_FALSE(std::filesystem::exists(file)) << "full screen is what it says already";
  options.KeepWindowMode(true, platform);
  // With no file the kept text is empty, so the write also adds the heading.
  EXPECT_EQ(ReadText(file), "# Quillomar's options: man quillomar names them all\nwindow = yes\n");
  // This changes the file behind the back of the OptionsFile, which is not told to read again.
  WriteText(file, "fire = L\nwindow = yes\n");
  options.KeepWindowMode(false, platform);
  // What it read is what it keeps: a line written meanwhile is not the game's to know.
  EXPECT_EQ(ReadText(file), "# Quillomar's options: man quillomar names them all\nwindow = no\n");
}

TEST_F(OptionsFolder, AFileThatCannotBeReadIsToldAndNeverWritten) {
  std::filesystem::create_directory(file);  // not a regular file
  HeadlessPlatform platform(Machine());
  OptionsFile options;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(options.Read(platform), Options{});
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("quillomar.ini: not a regular file; using the default options, and "
                      "leaving the file as it is\n"),
            std::string::npos)
      << told;
  // After a good read this change of mode would be written; after a failed one it must leave what
  // is there alone.
  options.KeepWindowMode(true, platform);
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(OptionsFolder, AFailedWriteIsToldOnceForEachChange) {
  HeadlessOptions machine = Machine();
  // A folder that does not exist makes the file missing, not unreadable, so saving stays allowed
  // and it is the write that fails.
  machine.work_dir = work + "/missing-folder";
  HeadlessPlatform platform(machine);
  OptionsFile options;
  // Reading happens before the capture starts, so the text counted below comes from the two saves
  // alone.
  options.Read(platform);
  ::testing::internal::CaptureStderr();
  options.KeepWindowMode(true, platform);
  // The same mode again is no new change, even though the first attempt failed, so it must add no
  // second message.
  options.KeepWindowMode(true, platform);
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(told.starts_with("quillomar: the options were not saved: ")) << told;
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
}

// The game plays with the keys the file binds, read through the platform at its start.
TEST_F(OptionsFolder, TheGameFliesWithTheKeysTheFileBinds) {
  WriteText(file, "thrust = I\nfire = Enter\n");
  // Only the working folder differs from the fixture's usual options, so the game finds its data
  // as in other tests but reads this options file.
  HeadlessOptions machine = testing::GameFixture::DefaultOptions();
  machine.work_dir = work;
  testing::GameFixture game(machine);
  World& world = game.world();
  game.form.KeyDown('I');
  game.form.KeyDown(vk::kReturn);
  EXPECT_EQ(world.ThrustKey, 1);
  EXPECT_EQ(world.FireKey, 1);
  game.form.KeyUp('I');
  // A list in the file replaces the default keys of its action rather than adding to them, so Up
  // must not thrust here.
  game.form.KeyDown(vk::kUp);
  game.form.KeyDown(vk::kControl);
  EXPECT_EQ(world.ThrustKey, 0);
  game.form.KeyDown('A');  // the second set's turn is still bound
  EXPECT_EQ(world.TurnKey, 1);
}

}  // namespace
}  // namespace qlm
