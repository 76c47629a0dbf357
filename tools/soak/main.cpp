// quillomar-soak: a long seeded run of random play on the headless platform, through the
// menus, the name entry, the flight and the in-game menu. It fails when a frame or a handler
// failed, when the game closed, when no mission was ever launched, or when the resident
// memory at the end is more than a tenth above what it was after the first launch, beyond
// the pick-up records added meanwhile. Built with the sanitizers (scripts/soak.sh), a crash,
// a finding or a leak fails it too.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "base/error.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "tools/soak/random_player.h"

namespace {

constexpr const char* kUsage = "usage: quillomar-soak [--seed N] [--frames N] [--data DIR]\n";

// What the sound card takes in one 33 ms tick.
constexpr int kAudioFramesPerTick = qlm::kAudioRate * 33 / 1000;
// A pick-up record as the list holds it: the record, its link, the allocator's header and,
// under AddressSanitizer, its red zones; generously rounded up.
constexpr int64_t kPickupRecordBytes = 64;
constexpr double kAllowedGrowth = 0.10;

int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t size_pages = 0, resident_pages = 0;
  statm >> size_pages >> resident_pages;
  return resident_pages * sysconf(_SC_PAGESIZE);
}

int64_t PickupCount(const qlm::World& world) {
  return std::distance(world.Pickups.begin(), world.Pickups.end());
}

// The headless platform, without its log of plays and stream calls: the soak reads none of
// it, and it would grow for as long as the run goes.
class SoakPlatform : public qlm::HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void NoteWavePlayed(std::string_view) override {}
  void NoteStreamCall(std::string_view, std::string_view, int) override {}
};

struct Options {
  uint64_t seed = 1;
  int64_t frames = 100000;
  std::string data_dir = QLM_DEFAULT_DATA_DIR;
};

// Returns false, with the reason on standard error, for arguments it does not know.
bool ParseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    try {
      if (arg == "--seed" && has_value) {
        options.seed = std::stoull(argv[++i]);
      } else if (arg == "--frames" && has_value) {
        options.frames = std::stoll(argv[++i]);
      } else if (arg == "--data" && has_value) {
        options.data_dir = argv[++i];
      } else {
        std::cerr << "quillomar-soak: unknown argument " << arg << "\n" << kUsage;
        return false;
      }
    } catch (const std::exception&) {
      std::cerr << "quillomar-soak: " << arg << " wants a whole number\n" << kUsage;
      return false;
    }
  }
  return true;
}

// Where the game writes "config.ini" and "hiscore.dat" during the run; removed at the end.
class WorkFolder {
 public:
  WorkFolder() : path_(std::filesystem::temp_directory_path() / "quillomar-soak-XXXXXX") {
    std::string name = path_.string();
    if (!mkdtemp(name.data())) throw qlm::GameError("cannot make a working folder");
    path_ = name;
  }
  ~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string string() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

struct Figures {
  std::array<int64_t, 256> frames_by_screen{};
  int64_t name_entry_frames = 0;
  int64_t confirm_box_frames = 0;
  int64_t launches = 0;
  int64_t resident_at_launch = 0;
  int64_t pickups_at_launch = 0;
};

void Report(const Options& options, const Figures& figures, const qlm::soak::PlayerCounts& counts,
            const qlm::Game& form, int64_t resident_at_end, int64_t pickups_at_end,
            double seconds) {
  std::cout << "frames " << options.frames << ", seed " << options.seed << ", "
            << seconds * 1000.0 / static_cast<double>(options.frames) << " ms a frame\n";
  std::cout << "frames by screen:";
  for (int state = 0; state < 256; ++state) {
    const int64_t frames = figures.frames_by_screen[state];
    if (frames) std::cout << " " << state << ": " << frames;
  }
  std::cout << "\nname entry open " << figures.name_entry_frames << " frames, confirmation box "
            << figures.confirm_box_frames << " frames, launches " << figures.launches << "\n";
  std::cout << "key events " << counts.key_events << ", typed " << counts.typed << ", moves "
            << counts.moves << ", clicks " << counts.clicks << ", quit clicks skipped "
            << counts.quit_clicks_skipped << "\n";
  std::cout << "failed frames " << form.failed_frames() << "\n";
  std::cout << "resident after the first launch " << figures.resident_at_launch / 1024
            << " KiB with " << figures.pickups_at_launch << " pick-ups, at the end "
            << resident_at_end / 1024 << " KiB with " << pickups_at_end << " pick-ups\n";
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArguments(argc, argv, options)) return 2;

  WorkFolder work;
  qlm::HeadlessOptions platform_options;
  platform_options.seed = options.seed;
  platform_options.data_dir = options.data_dir;
  platform_options.work_dir = work.string();
  SoakPlatform platform(platform_options);
  qlm::Game form(platform);
  try {
    form.Create();
    form.Show();
  } catch (const qlm::GameError& error) {
    std::cerr << "quillomar-soak: " << error.what() << "\n";
    return 1;
  }

  qlm::soak::RandomPlayer player(options.seed);
  Figures figures;
  std::array<int16_t, 2 * kAudioFramesPerTick> audio{};
  const auto start = std::chrono::steady_clock::now();
  for (int64_t frame = 0; frame < options.frames; ++frame) {
    const uint8_t screen_before = form.world().GameState;
    player.Act(form);
    if (form.closed()) {
      std::cerr << "quillomar-soak: the game closed before frame " << frame << "\n";
      return 1;
    }
    platform.AdvanceFrame();
    form.Tick();
    platform.PullAudio(audio.data(), kAudioFramesPerTick);

    const qlm::World& world = form.world();
    ++figures.frames_by_screen[world.GameState];
    figures.name_entry_frames += platform.text_input();
    figures.confirm_box_frames += world.ConfirmBox.Visible != 0;
    if (world.GameState == qlm::kInFlight && screen_before != qlm::kInFlight &&
        figures.launches++ == 0) {
      figures.resident_at_launch = ResidentBytes();
      figures.pickups_at_launch = PickupCount(world);
    }
    // Ten readings along the way show a growth that the two ends alone would hide.
    if ((frame + 1) % std::max<int64_t>(1, options.frames / 10) == 0)
      std::cout << "frame " << frame + 1 << ": resident " << ResidentBytes() / 1024
                << " KiB, pick-ups " << PickupCount(world) << std::endl;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int64_t resident_at_end = ResidentBytes();
  const int64_t pickups_at_end = PickupCount(form.world());
  Report(options, figures, player.counts(), form, resident_at_end, pickups_at_end, seconds);

  bool passed = true;
  if (form.failed_frames() > 0) {
    std::cerr << "quillomar-soak: frames or handlers that failed: " << form.failed_frames() << "\n";
    passed = false;
  }
  if (figures.launches == 0) {
    std::cerr << "quillomar-soak: no mission was launched\n";
    passed = false;
  } else {
    const int64_t new_records = std::max<int64_t>(0, pickups_at_end - figures.pickups_at_launch);
    const double allowed = static_cast<double>(figures.resident_at_launch) * (1 + kAllowedGrowth) +
                           static_cast<double>(new_records * kPickupRecordBytes);
    if (static_cast<double>(resident_at_end) > allowed) {
      std::cerr << "quillomar-soak: the resident memory grew by more than a tenth\n";
      passed = false;
    }
  }
  form.Close();
  return passed ? 0 : 1;
}
