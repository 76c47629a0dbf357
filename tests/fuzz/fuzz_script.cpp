// libFuzzer entry for the simulator's scripts: RunScript on one headless game that has run
// its intro and stands at the title screen, set back there before every input (the world
// and the clock), and made anew after an input that closed it. The intro takes no input, so
// there is nothing in it for a script to find. Built with -DQLM_FUZZ=ON and clang; see
// tests/fuzz/README.md.
//
// Refused inputs (-1), which would cost much or reach outside the game:
// - more than kMaxFrames frames, so that one input cannot run for minutes;
// - `shot` and `include`, which write and read files anywhere on the machine;
// - `quit`: a closed game is made anew for the next input, which takes a third of a second;
// - an event or a frame after a `set`: a variable written by hand can hold what the game
//   itself never does. Setting and dumping alone still go through every path.
#include <stdlib.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "base/error.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "tools/sim/script.h"
#include "tools/sim/script_words.h"

namespace {

constexpr long long kMaxFrames = 100;

// Reads each line's first word as the script reader would, and a little more eagerly: a word
// that only begins like a command counts as that command.
bool Acceptable(std::string_view script) {
  long long frames = 0;
  bool set_seen = false;
  while (!script.empty()) {
    const std::size_t end = script.find('\n');
    std::string_view rest = script.substr(0, end);
    script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
    const std::string_view command = qlm::NextWord(rest);
    if (command.starts_with("shot") || command.starts_with("include") ||
        command.starts_with("quit"))
      return false;
    if (command.starts_with("set")) set_seen = true;
    const bool event = command.starts_with("frames") || command.starts_with("key") ||
                       command.starts_with("type") || command.starts_with("mouse") ||
                       command.starts_with("clock");
    if (set_seen && event) return false;
    if (command.starts_with("frames")) {
      const std::string_view count = qlm::NextWord(rest);
      long long n = 0;
      const auto [ptr, error] = std::from_chars(count.data(), count.data() + count.size(), n);
      if (error == std::errc::result_out_of_range) return false;
      if (n > 0) frames += n;
      if (frames > kMaxFrames) return false;
    }
  }
  return true;
}

// Every re-seed gives the same number, so a run does not depend on the inputs before it.
class FuzzPlatform : public qlm::HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  uint64_t RandomizeSeed() override { return 0x5eed; }
};

class Session {
 public:
  Session() : platform_(Options()) {}
  ~Session() {
    form_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(work_dir_, ignored);
  }

  // The game at the title screen, as the intro leaves it.
  qlm::Game& Fresh() {
    if (!form_ || form_->closed()) {
      form_ = std::make_unique<qlm::Game>(platform_);
      form_->Create();
      form_->Show();
      platform_.SetTicks(qlm::HeadlessPlatform::kStartTicks);
      while (form_->world().GameState != qlm::kTitle) {
        platform_.AdvanceFrame();
        form_->Tick();
      }
      start_ = form_->world();
      start_ticks_ = platform_.Ticks();
    }
    // The surfaces are left as they are: after the intro, frames draw only into the back
    // buffer and into work areas that they fill before they read them.
    form_->world() = start_;
    platform_.SetTicks(start_ticks_);
    platform_.TakePlayedWaves();
    platform_.TakeStreamCalls();
    return *form_;
  }
  FuzzPlatform& platform() { return platform_; }

 private:
  qlm::HeadlessOptions Options() {
    qlm::HeadlessOptions options;
    const char* data = std::getenv("QLM_DATA_DIR");
    options.data_dir = data ? data : QLM_DEFAULT_DATA_DIR;
    // "config.ini" and "hiscore.dat" go to a folder of the run's own.
    std::string work = (std::filesystem::temp_directory_path() / "quillomar-fuzz-XXXXXX").string();
    if (!mkdtemp(work.data())) throw qlm::GameError("cannot make a working folder");
    options.work_dir = work_dir_ = work;
    options.audio_device = false;  // nothing would take the sound the mixer makes
    return options;
  }

  std::string work_dir_;
  FuzzPlatform platform_;
  std::unique_ptr<qlm::Game> form_;
  qlm::World start_;
  uint32_t start_ticks_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Failed frames and start-up warnings are reported on every input.
  std::cerr.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  if (!Acceptable(script)) return -1;
  static Session session;
  qlm::Game& form = session.Fresh();
  const int failed_before = form.failed_frames();
  std::istringstream in(script);
  std::ostream discard(nullptr);
  const int exit_code = qlm::RunScript(in, {}, form, session.platform(), discard, discard);
  // Before any `set` the world is one the game made itself: a frame or a handler that fails
  // there, or an error that escapes the game (exit code 1), is a fault of the program.
  // quillomar-sim runs the input and says what failed.
  if (exit_code == 1 || form.failed_frames() != failed_before) std::abort();
  return 0;
}
