// The recorder and the replayer around a toy game that reads the machine as the real one
// does: what is recorded replays the same, and every way a replay can differ parts from the
// recording at its frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/word_hash.h"
#include "platform/headless/headless_platform.h"
#include "platform/recorder.h"
#include "platform/replayer.h"
#include "tests/support/game_fixture.h"

namespace qlm {
namespace {

namespace fs = std::filesystem;
using Kind = Record::Kind;

// Reads "config.ini", "pic.dxg" and a seed when it starts, the clock in every tick and with
// every mouse movement; everything it is handed goes into its state. Key 'C' completes a
// mission, key 'W' writes "hiscore.dat", a click reads it, and a close request closes it.
class ToyGame : public InputSink, public RecordedGame {
 public:
  explicit ToyGame(Platform& platform, int clock_reads_per_tick = 1)
      : platform_(platform), clock_reads_per_tick_(clock_reads_per_tick) {}

  void Start() {
    for (const char* name : {"config.ini", "pic.dxg"}) {
      const FileRead file = platform_.ReadFile(name);
      state_.Add(static_cast<uint64_t>(file.status));
      state_.AddBytes(file.bytes);
      seen.push_back(std::string(name) + " " + std::string(file.bytes.begin(), file.bytes.end()));
    }
    state_.Add(platform_.RandomizeSeed());
  }

  void Tick() override {
    for (int i = 0; i < clock_reads_per_tick_; ++i) state_.Add(platform_.Ticks());
    seen.push_back("tick");
  }
  void KeyDown(int key) override {
    state_.Add(key);
    seen.push_back("key " + std::to_string(key));
    if (key == 'C') claim_ = "mission 1, score " + std::to_string(seen.size());
    if (key == 'W') {
      std::string error;
      const uint8_t bytes[] = {1, 2, 3};
      platform_.WriteFile("hiscore.dat", bytes, error);
    }
  }
  void KeyUp(int key) override { seen.push_back("up " + std::to_string(key)); }
  void TextInput(std::string_view text) override {
    state_.AddBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    seen.push_back("text " + std::string(text));
  }
  void MouseMove(int x, int y) override {
    state_.Add(platform_.Ticks() + x * 1000 + y);
    seen.push_back("move");
  }
  void MouseDown() override {
    state_.Add(platform_.ReadFile("hiscore.dat").bytes.size());
    seen.push_back("click");
  }
  void PadButtonDown(PadButton button) override { Pad("pad down", static_cast<int>(button)); }
  void PadButtonUp(PadButton button) override { Pad("pad up", static_cast<int>(button)); }
  void PadStick(int x, int y) override { Pad("pad stick", x * 65536 + y); }
  void PadGone() override { Pad("pad gone", 0); }
  void CloseRequested() override {
    seen.push_back("close");
    platform_.Quit();
  }

  uint64_t StateChecksum() const override { return state_.value(); }
  std::string TakeClaim() override { return std::exchange(claim_, {}); }

  std::vector<std::string> seen;  // what reached the game, in order

 private:
  void Pad(const std::string& what, int value) {
    state_.Add(static_cast<uint64_t>(value));
    seen.push_back(what + " " + std::to_string(value));
  }

  Platform& platform_;
  int clock_reads_per_tick_;
  WordHash state_;
  std::string claim_;
};

// A machine with its own data and working folders.
struct Machine {
  explicit Machine(const std::string& config) {
    std::ofstream(data + "/pic.dxg") << "pictures";
    std::ofstream(work + "/config.ini") << config;
  }
  HeadlessOptions Options() const {
    HeadlessOptions options;
    options.data_dir = data;
    options.work_dir = work;
    return options;
  }
  const std::string data = testing::MakeTempDir();
  const std::string work = testing::MakeTempDir();
};

// 25 frames of play: typing, the mouse, a completed mission, the pad, and a close request at
// the end.
void Play(InputSink& events, HeadlessPlatform& machine) {
  for (int frame = 1; frame <= 25; ++frame) {
    if (frame == 3) events.KeyDown('Z');
    if (frame == 3) events.TextInput("Zoë");
    if (frame == 4) events.KeyUp('Z');
    if (frame == 5) events.MouseMove(320, 240);
    if (frame == 5) events.MouseDown();
    if (frame == 12) events.KeyDown('C');
    if (frame == 14) events.KeyDown('W');
    if (frame == 16) events.PadStick(-32768, 1200);
    if (frame == 16) events.PadButtonDown(PadButton::kStart);
    if (frame == 17) events.PadButtonUp(PadButton::kStart);
    if (frame == 18) events.PadGone();
    machine.AdvanceFrame();
    events.Tick();
  }
  events.CloseRequested();
}

struct Recorded {
  Recording recording;
  std::vector<std::string> seen;
};

// The toy started behind a recorder, ready for Play.
struct ToyRecorder {
  explicit ToyRecorder(const Machine& place)
      : machine(place.Options()), recorder(machine, out, "1.0"), game(recorder) {
    recorder.Attach(game, game);
    game.Start();
  }
  HeadlessPlatform machine;
  std::ostringstream out;
  Recorder recorder;
  ToyGame game;
};

Recorded RecordToy(const Machine& place) {
  ToyRecorder toy(place);
  Play(toy.recorder, toy.machine);
  std::string error;
  EXPECT_TRUE(toy.recorder.Finish(error)) << error;
  Recorded recorded{{}, toy.game.seen};
  EXPECT_TRUE(ParseRecording(toy.out.str(), recorded.recording, error)) << error;
  return recorded;
}

struct Replayed {
  bool reached_end = false;
  std::string parting;
  std::vector<std::string> seen;
  std::vector<ReachedClaim> claims;
  std::vector<std::string> notes;
  bool quit_asked = false;
};

Replayed Replay(const Recording& recording, const Machine& place, int clock_reads_per_tick = 1,
                std::string_view version = "1.0") {
  HeadlessPlatform machine(place.Options());
  Replayer replayer(recording, machine, version);
  ToyGame game(replayer, clock_reads_per_tick);
  replayer.Attach(game, game);
  game.Start();
  for (int ticks = 0; !replayer.finished() && ticks < 1000; ++ticks) replayer.Tick();
  return {replayer.reached_end(), replayer.parting(), game.seen, replayer.claims(),
          replayer.TakeNotes(), machine.quit_requested()};
}

TEST(RecordReplay, AReplayHandsTheGameWhatTheRecordedGameWasHanded) {
  const Machine recorded_on("recorded settings");
  const Recorded recorded = RecordToy(recorded_on);
  // Another machine, whose player has settings of their own, and no high scores.
  const Machine replayed_on("the viewer's settings");
  const Replayed replayed = Replay(recorded.recording, replayed_on);
  EXPECT_TRUE(replayed.reached_end);
  EXPECT_EQ(replayed.parting, "");
  EXPECT_EQ(replayed.seen, recorded.seen);
  EXPECT_EQ(replayed.seen.front(), "config.ini recorded settings");
  ASSERT_EQ(replayed.claims.size(), 1u);
  EXPECT_EQ(replayed.claims[0].frame, 12u);
  EXPECT_EQ(replayed.claims[0].text, "mission 1, score 19");
  EXPECT_TRUE(replayed.notes.empty());
  EXPECT_TRUE(replayed.quit_asked) << "at the end the machine is asked to quit";
  // The replayed game's save went nowhere; the recorded one's reached its folder.
  EXPECT_FALSE(fs::exists(replayed_on.work + "/hiscore.dat"));
  EXPECT_TRUE(fs::exists(recorded_on.work + "/hiscore.dat"));
}

// What a recording holds: each event before the tick of its frame, each read in the frame it
// was made in, the state every ten frames, and the end after the close request.
TEST(RecordReplay, TheRecordingHoldsEachEventAndReadWithItsFrame) {
  const Recorded recorded = RecordToy(Machine("x"));
  std::vector<std::string> lines;
  for (const Record& record : recorded.recording.records) lines.push_back(RecordLine(record));
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], "1 file config.ini 1 78");
  EXPECT_TRUE(lines[1].starts_with("1 data pic.dxg ")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("1 seed ")) << lines[2];
  EXPECT_EQ(lines[3], "1 clock 1000033");
  EXPECT_EQ(lines[5], "3 key down 90");
  EXPECT_EQ(lines[6], "3 text \"Zo\\xc3\\xab\"");
  EXPECT_EQ(lines[7], "3 clock 1000099");
  EXPECT_EQ(lines[8], "4 key up 90");
  EXPECT_EQ(lines[10], "5 mouse move 320 240");
  EXPECT_EQ(lines[11], "5 clock 1000132");
  EXPECT_EQ(lines[12], "5 mouse down");
  EXPECT_EQ(lines[13], "5 file hiscore.dat missing");
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("12 claim mission 1, score 19"));
  EXPECT_TRUE(has("16 pad stick -32768 1200"));
  EXPECT_TRUE(has("16 pad down start"));
  EXPECT_TRUE(has("17 pad up start"));
  EXPECT_TRUE(has("18 pad gone"));
  EXPECT_TRUE(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                return line.find(" state ") != std::string::npos;
              }) == 2)
      << "frames 10 and 20";
  EXPECT_EQ(lines[lines.size() - 2], "26 close");
  EXPECT_TRUE(lines.back().starts_with("26 end ")) << lines.back();
}

// Every way a replay can differ from its recording parts from it at the frame it differs in,
// and the replay goes no further.
TEST(RecordReplay, EveryDifferencePartsAtItsFrame) {
  const Machine place("x");
  const Recorded recorded = RecordToy(place);
  const auto find = [&](Recording& recording, const std::string& line) -> Record& {
    for (Record& record : recording.records)
      if (RecordLine(record).starts_with(line)) return record;
    ADD_FAILURE() << "no record " << line;
    return recording.records.front();
  };
  const auto erase = [&](Recording& recording, const std::string& line) {
    const Record& record = find(recording, line);
    recording.records.erase(recording.records.begin() + (&record - recording.records.data()));
  };
  const struct {
    const char* what;
    std::function<void(Recording&)> damage;
    int clock_reads_per_tick;
    std::string parting;
  } cases[] = {
      {"a clock value changed", [&](Recording& r) { find(r, "7 clock").value += 1; }, 1,
       "frame 10: the game's states are not the ones recorded"},
      {"a key changed", [&](Recording& r) { find(r, "3 key down").key = 'Y'; }, 1,
       "frame 10: the game's states are not the ones recorded"},
      {"the pad's stick moved elsewhere", [&](Recording& r) { find(r, "16 pad stick").y = 0; },
       1, "frame 20: the game's states are not the ones recorded"},
      {"a clock value lost", [&](Recording& r) { erase(r, "8 clock"); }, 1,
       "frame 8: the game read the clock, which the recorded game did not in this frame"},
      {"a read the game does not make",
       [&](Recording& r) {
         r.records.insert(r.records.begin() + (&find(r, "8 clock") - r.records.data()),
                          Record{.frame = 8, .kind = Kind::kSeed});
       },
       1, "frame 8: the game read the clock, where the recorded game took a seed"},
      {"another build that reads the clock twice", [](Recording&) {}, 2,
       "frame 1: the game read the clock, which the recorded game did not in this frame"},
      {"another build that reads the clock less", [](Recording&) {}, 0,
       "frame 1: the game ended the frame, where the recorded game then read the clock"},
      {"the player's file of another name",
       [&](Recording& r) { find(r, "1 file config.ini").name = "hiscore.dat"; }, 1,
       "frame 1: the game read config.ini, where the recorded game read hiscore.dat"},
      {"a claim made larger",
       [&](Recording& r) { find(r, "12 claim").text = "mission 1, score 99999"; }, 1,
       "frame 12: the replay reaches mission 1, score 19, where the recording claims mission "
       "1, score 99999"},
      {"a claim taken out", [&](Recording& r) { erase(r, "12 claim"); }, 1,
       "frame 12: the game completed a mission (mission 1, score 19), where the recorded game "
       "read the clock"},
      {"a state changed", [&](Recording& r) { find(r, "20 state").value ^= 1; }, 1,
       "frame 20: the game's states are not the ones recorded"},
      {"the end's state changed", [&](Recording& r) { r.records.back().value ^= 1; }, 1,
       "frame 26: at the end the game's states are not the ones recorded"},
      {"the recording went on after the close",
       [&](Recording& r) { r.records.back().frame = 27; }, 1,
       "frame 26: the game closed, where the recorded game went on"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Recording damaged = recorded.recording;
    c.damage(damaged);
    const Replayed replayed = Replay(damaged, place, c.clock_reads_per_tick);
    EXPECT_FALSE(replayed.reached_end);
    EXPECT_EQ(replayed.parting, c.parting);
    EXPECT_TRUE(replayed.quit_asked);
  }
}

// Another version or other data files are told, and the checks decide: here the game does
// not read them into its state, so the replay is the same.
TEST(RecordReplay, AnotherVersionOrOtherDataIsToldAndTheChecksDecide) {
  const Machine place("x");
  const Recorded recorded = RecordToy(place);
  Replayed replayed = Replay(recorded.recording, place, 1, "1.1");
  EXPECT_EQ(replayed.notes, (std::vector<std::string>{
                                "recorded by version 1.0, replayed by version 1.1: the checks "
                                "tell whether it still plays the same"}));
  EXPECT_TRUE(replayed.reached_end);

  std::ofstream(place.data + "/pic.dxg") << "repainted";
  replayed = Replay(recorded.recording, place);
  EXPECT_EQ(replayed.notes,
            (std::vector<std::string>{"pic.dxg is not the one the game was recorded with"}));
  // The toy keeps what it reads in its state: the first check finds it.
  EXPECT_EQ(replayed.parting, "frame 10: the game's states are not the ones recorded");
}

// The viewer's own keys, mouse and pad do not reach the game; Escape or closing the window stops
// the replay where it is, neither parted nor at the end.
TEST(RecordReplay, TheViewerStopsTheReplayWithEscapeOrByClosing) {
  const Machine place("x");
  const Recorded recorded = RecordToy(place);
  for (const bool escape : {true, false}) {
    HeadlessPlatform machine(place.Options());
    Replayer replayer(recorded.recording, machine, "1.0");
    ToyGame game(replayer);
    replayer.Attach(game, game);
    game.Start();
    replayer.Tick();
    replayer.KeyDown('C');
    replayer.TextInput("x");
    replayer.MouseMove(1, 1);
    replayer.MouseDown();
    replayer.PadButtonDown(PadButton::kSouth);
    replayer.PadStick(1, 1);
    replayer.PadGone();
    replayer.Tick();
    EXPECT_FALSE(replayer.finished());
    if (escape) {
      replayer.KeyDown(vk::kEscape);
    } else {
      replayer.CloseRequested();
    }
    EXPECT_TRUE(replayer.finished());
    EXPECT_FALSE(replayer.reached_end());
    EXPECT_EQ(replayer.parting(), "");
    EXPECT_TRUE(machine.quit_requested());
    EXPECT_EQ(game.seen, (std::vector<std::string>{"config.ini x", "pic.dxg pictures", "tick",
                                                   "tick"}));
  }
}

// A recording ends before it grows past what a replay reads, and the game goes on; one made
// larger than that by a single read says so when it is finished.
TEST(RecordReplay, ARecordingEndsBeforeItGrowsPastWhatAReplayReads) {
  for (const bool over : {false, true}) {
    SCOPED_TRACE(over);
    // Each byte of the player's file takes two in the recording.
    const Machine place(std::string(kMostRecordingBytes / 2 + (over ? 1000 : -15000), 'x'));
    ToyRecorder toy(place);
    ::testing::internal::CaptureStderr();
    Play(toy.recorder, toy.machine);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quillomar: the recording is full at frame 1; it ends there, and the game goes on "
              "unrecorded\n");
    EXPECT_EQ(toy.game.seen.size(), 39u) << "the game went on";
    std::string error;
    EXPECT_EQ(toy.recorder.Finish(error), !over);
    if (over) {
      EXPECT_TRUE(error.ends_with(" bytes, more than the 16777216 a replay reads")) << error;
      continue;
    }
    Recording recording;
    ASSERT_TRUE(ParseRecording(toy.out.str(), recording, error)) << error;
    EXPECT_EQ(recording.records.back().frame, 1u);
    EXPECT_TRUE(Replay(recording, place).reached_end);
  }
}

}  // namespace
}  // namespace qlm
