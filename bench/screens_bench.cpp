// One frame of every screen outside flight, drawn in software without the hand-over to the
// screen, beside the copy of one whole frame (BM_MemcpyFrame) that they are measured against.
// Allocations inside a frame are counted: "new" (the game's own) must be 0; "malloc" shows
// what the C libraries underneath (cairo) take.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/fastest.h"
#include "display/display.h"
#include "game/game.h"
#include "game/screens.h"
#include "platform/headless/headless_platform.h"

namespace qlm {
namespace {

// The built data beside the program, unless QLM_DATA_DIR names other data; the screens write
// no files. A steady menu frame plays no sound, so the headless platform's logs stay empty.
HeadlessOptions ScreenOptions() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  const char* data = std::getenv("QLM_DATA_DIR");
  HeadlessOptions options;
  options.data_dir = data ? std::string(data) : (program.parent_path() / "data").string();
  options.work_dir = std::filesystem::temp_directory_path().string();
  return options;
}

void BM_MemcpyFrame(benchmark::State& state) {
  const std::size_t bytes = std::size_t{kScreenWidth} * kScreenHeight * sizeof(uint16_t);
  std::vector<uint16_t> from(bytes / 2, 0x1234), to(bytes / 2);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyFrame)->Apply(bench::InMicroseconds);

// A screen as the player sees it: its pictures, a button under the mouse, a finished mission
// and full tables.
void SetScene(World& w, Screen screen, uint8_t hover) {
  w.GameState = screen;
  w.HoverItem = hover;
  w.FrameCount = 1000;
  w.PlayerName.Assign("Moxquibelton");
  w.MissionMode = 3;
  w.MissionCompleted = 1;
  w.Score = 23400;
  w.Kills = 30;
  w.MissionStartTicks = 1000;
  w.NowTicks = 1000 + 125070;
  w.ShipIndex = 3;
  for (THiscoreTable& table : w.Hiscores)
    for (int j = 0; j < kHiscoreEntries; ++j) {
      table[j].Name.Assign("Moxquibelton");
      table[j].Value = 1200000 + 60000 * j;
    }
}

// The screen's own steps of a frame, without the common tail.
void DrawScreen(Game& form) {
  Frame frame = form.NewFrame();
  EntryOf(form.world().GameState).frame(frame);
}

// The intro's frames before `frame` played, so its emblems have shrunk as far as the player
// sees them then.
void PlayIntroUpTo(Game& form, int32_t frame) {
  World& world = form.world();
  for (world.FrameCount = 1; world.FrameCount < frame; ++world.FrameCount) DrawScreen(form);
}

void RunScreen(benchmark::State& state, Screen screen, uint8_t hover, int32_t frame = 1000) {
  HeadlessPlatform platform(ScreenOptions());
  Game form(platform);
  form.Create();
  form.Show();
  World& world = form.world();
  if (screen != kIntro) form.display().MakeMenuAtlas(form.pictures());
  SetScene(world, screen, hover);
  world.FrameCount = frame;
  if (screen == kIntro) PlayIntroUpTo(form, frame);
  const World scene = world;
  // The first two frames make the canvas, its fonts and its recurring shapes.
  for (int warm = 0; warm < 2; ++warm) {
    DrawScreen(form);
    world = scene;
  }

  bench::new_calls = bench::malloc_calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world = scene;  // every frame draws the same moment
    state.ResumeTiming();
    bench::counting = true;
    DrawScreen(form);
    bench::counting = false;
    benchmark::DoNotOptimize(world.DriftPoint);
  }
  const auto per_frame = benchmark::Counter::kAvgIterations;
  state.counters["new"] = benchmark::Counter(double(bench::new_calls), per_frame);
  state.counters["malloc"] = benchmark::Counter(double(bench::malloc_calls), per_frame);
  if (bench::new_calls != 0) state.SkipWithError("the frame allocated with operator new");
}

// The emblems shrinking, and the flash over the finished emblems, the grey frame and
// "surround".
void BM_IntroMorph(benchmark::State& state) { RunScreen(state, kIntro, 0, 80); }
void BM_IntroFlash(benchmark::State& state) { RunScreen(state, kIntro, 0, 140); }
void BM_TitleScreen(benchmark::State& state) { RunScreen(state, kTitle, 1); }
// With a mission's description under the buttons.
void BM_MissionChoice(benchmark::State& state) { RunScreen(state, kMissionChoice, 2); }
void BM_ShipChoice(benchmark::State& state) { RunScreen(state, kShipChoice, 5); }
void BM_Credits(benchmark::State& state) { RunScreen(state, kCredits, 1); }
void BM_Results(benchmark::State& state) { RunScreen(state, kResults, 2); }
// Mission 3's table: ten names and ten times.
void BM_Ranking(benchmark::State& state) { RunScreen(state, kRanking, 4); }

// The whole shrinking of the emblems, frames 60 to 109 in turn: their shapes are new in
// every frame, so this is the intro's dearest stretch. The time is per frame.
void BM_IntroMorphEveryFrame(benchmark::State& state) {
  HeadlessPlatform platform(ScreenOptions());
  Game form(platform);
  form.Create();
  form.Show();
  World& world = form.world();
  SetScene(world, kIntro, 0);
  world.FrameCount = 59;
  const World scene = world;
  constexpr int kMorphFrames = 50;
  for (auto _ : state) {
    state.PauseTiming();
    world = scene;
    state.ResumeTiming();
    for (int f = 0; f < kMorphFrames; ++f) {
      ++world.FrameCount;
      DrawScreen(form);
    }
    benchmark::DoNotOptimize(world.EmblemPoints);
  }
  state.counters["per_frame"] = benchmark::Counter(
      double(state.iterations()) * kMorphFrames, benchmark::Counter::kIsRate |
                                                     benchmark::Counter::kInvert);
}

BENCHMARK(BM_IntroMorph)->Apply(bench::InMicroseconds);
BENCHMARK(BM_IntroMorphEveryFrame)->Apply(bench::InMicroseconds);
BENCHMARK(BM_IntroFlash)->Apply(bench::InMicroseconds);
BENCHMARK(BM_TitleScreen)->Apply(bench::InMicroseconds);
BENCHMARK(BM_MissionChoice)->Apply(bench::InMicroseconds);
BENCHMARK(BM_ShipChoice)->Apply(bench::InMicroseconds);
BENCHMARK(BM_Credits)->Apply(bench::InMicroseconds);
BENCHMARK(BM_Results)->Apply(bench::InMicroseconds);
BENCHMARK(BM_Ranking)->Apply(bench::InMicroseconds);

}  // namespace
}  // namespace qlm
