// libFuzzer entry for a recorded game: the input is the recording's text as ReadRecordingFile
// reads it. What parses must write back to lines that parse to the same records; then it is
// replayed, up to kMostFrames frames, to a small game that reads the machine as the real one
// does (the player's files and a data file at its start, the clock in every frame and with
// every mouse movement, the high scores with every click), which must end parted, at
// the end or still going, and never past the recording. Built with -DQLM_FUZZ=ON and clang;
// see tests/fuzz/README.md.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/headless/headless_platform.h"
#include "platform/recording.h"
#include "platform/replayer.h"

namespace {

constexpr int kMostFrames = 1000;

class SmallGame : public qlm::InputSink, public qlm::RecordedGame {
 public:
  explicit SmallGame(qlm::Platform& platform) : platform_(platform) {}

  void Start() {
    for (const char* name : {"config.ini", "hiscore.dat", "pic.dxg"})
      Take(platform_.ReadFile(name).bytes.size());
    Take(platform_.RandomizeSeed());
  }
  void Tick() override { Take(platform_.Ticks()); }
  void KeyDown(int key) override { Take(key); }
  void KeyUp(int key) override { Take(~key); }
  void TextInput(std::string_view text) override { Take(text.size()); }
  void MouseMove(int x, int y) override { Take(platform_.Ticks() ^ (x << 9) ^ y); }
  void MouseDown() override { Take(platform_.ReadFile("hiscore.dat").bytes.size()); }
  void PadButtonDown(qlm::PadButton button) override { Take(static_cast<int>(button)); }
  void PadButtonUp(qlm::PadButton button) override { Take(~static_cast<int>(button)); }
  void PadStick(int x, int y) override { Take(platform_.Ticks() ^ (x << 16) ^ y); }
  void PadGone() override { Take(1); }
  void CloseRequested() override { platform_.Quit(); }

  uint64_t StateChecksum() const override { return state_; }
  std::string TakeClaim() override {
    return state_ % 7 == 0 ? "mission " + std::to_string(state_) : "";
  }

 private:
  void Take(uint64_t value) { state_ = state_ * 31 + value; }
  qlm::Platform& platform_;
  uint64_t state_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  qlm::Recording recording;
  std::string error;
  if (!qlm::ParseRecording(text, recording, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::string written = qlm::RecordingHead(recording.version);
  for (const qlm::Record& record : recording.records) written += qlm::RecordLine(record) + "\n";
  qlm::Recording again;
  if (!qlm::ParseRecording(written, again, error) || again.records != recording.records ||
      again.version != recording.version)
    std::abort();

  qlm::HeadlessOptions options;
  options.data_dir = options.work_dir = "/nonexistent";
  qlm::HeadlessPlatform machine(options);
  qlm::Replayer replayer(recording, machine, "1.0");
  SmallGame game(replayer);
  replayer.Attach(game, game);
  game.Start();
  for (int frame = 0; frame < kMostFrames && !replayer.finished(); ++frame) replayer.Tick();
  if (replayer.reached_end() && !replayer.parting().empty()) std::abort();
  if (replayer.frame() > recording.records.back().frame) std::abort();
  return 0;
}
