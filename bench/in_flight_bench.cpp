// A busy in-flight frame, simulation and software drawing, without the hand-over to the
// screen, beside one memcpy of a whole frame as the yardstick. Allocations inside the frame
// are counted per frame: "new" (the game's own) and "malloc" (the C libraries underneath
// too) must both be 0.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/fastest.h"
#include "game/game.h"
#include "frontend/in_game_menu.h"
#include "game/in_flight_frame.h"
#include "platform/headless/headless_platform.h"
#include "scenery/ticker.h"
#include "tests/support/launch.h"

namespace qlm {
namespace {

// The headless platform logs every sound request into growing lists; the real one keeps none.
class QuietPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void NoteWavePlayed(std::string_view) override {}
  void NoteStreamCall(std::string_view, std::string_view, int) override {}
};

HeadlessOptions BenchOptions() {
  HeadlessOptions options;
  if (const char* dir = std::getenv("QLM_DATA_DIR")) {
    options.data_dir = dir;
  } else {
    options.data_dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
  }
  options.work_dir = std::filesystem::temp_directory_path();
  return options;
}

struct SceneSize {
  int aliens_on_screen;  // the rest drift far off, spread over the arena
  int exploding;         // of those on screen, at every stage of their explosion
  int shots;
};

// 70 aliens, 40 asteroids, shots in flight, a station near enough for lightning, and a ship
// flying, turning and firing with sound on.
void BuildScene(World& w, SceneSize size) {
  testing::LaunchShip(w);
  w.MissionMode = 2;
  w.SfxOn = 1;
  w.ShipHeading = 40.0;
  w.ShipSpeed = 200;
  w.ThrustKey = w.FireKey = 1;
  w.TurnKey = 1;
  w.TurnRate = 4;
  w.FireInterval = 2;
  w.LaserLevel = 3;
  w.FrameCount = 1000 * 2 + 2;  // a fire tick, an even frame: the bolts are drawn
  w.InvulnerableFrames = 0;
  for (int i = 0; i < kAlienSlots; ++i) {
    TAlien& a = w.Aliens[i];
    a.Kind = static_cast<uint8_t>(i % 5);
    const bool on_screen = i < size.aliens_on_screen;
    a.X = static_cast<int16_t>(on_screen ? 4700 + (i % 10) * 70 : (i * 1237) % 4000);
    a.Y = static_cast<int16_t>(on_screen ? 4740 + (i / 10) * 70 : 6000 + (i * 571) % 4000);
    a.VX = static_cast<int8_t>(i % 7 - 3);
    a.VY = static_cast<int8_t>(i % 5 - 2);
    a.HitPoints = static_cast<int8_t>(a.Kind * 3 + 12);
    a.Dying = i < size.exploding ? static_cast<uint8_t>(1 + i % 19) : 0;
    for (int s = 0; s < kSparksPerAlien; ++s) {
      TSpark& spark = w.Sparks[i * kSparksPerAlien + s];
      spark.Heading = (i * 37 + s * 51) % 256;
      spark.Speed = 110 + (i * 13 + s * 7) % 128;
      spark.Pos = spark.Prev = {a.X + 32, a.Y + 32};
    }
  }
  for (int i = 0; i < kAsteroidSlots; ++i) {
    TAsteroid& a = w.Asteroids[i];
    a.X = static_cast<int16_t>(500 + (i % 8) * 1200);
    a.Y = static_cast<int16_t>(500 + (i / 8) * 1900);
    a.VX = static_cast<int16_t>(i % 9 - 4);
    a.VY = static_cast<int16_t>(i % 7 - 3);
  }
  for (int i = 0; i < size.shots; ++i) {
    TShot& shot = w.Shots[i];
    shot = {.X = static_cast<int16_t>(4800 + i * 8), .Y = static_cast<int16_t>(4700 + i * 4),
            .Level = static_cast<uint8_t>(1 + i % 4), .Heading = static_cast<uint8_t>(i * 5),
            .Age = static_cast<uint8_t>(10 + i % 15), .Speed = 70};
  }
  w.Beamers[0] = {5100, 4950};  // within 220 units, outside 40
}

struct Scenery {
  int pickups_on_screen;  // and as many again spread over the radar
  int ticker_lines;
  bool turbo;  // with the icon tooltip beside the rings
  bool confirm_box;  // the in-game menu's confirmation box open, fully grown
};

// Pick-ups near the ship but out of its reach, texts in the ticker, turbo rings.
void AddScenery(World& w, Scenery scenery) {
  for (int i = 0; i < 2 * scenery.pickups_on_screen; ++i) {
    const bool on_screen = i < scenery.pickups_on_screen;
    w.Pickups.push_front({.Kind = static_cast<uint8_t>(i % 4),
                          .X = static_cast<int16_t>(on_screen ? 4750 + 90 * i : 800 + 700 * i),
                          .Y = static_cast<int16_t>(on_screen ? 4880 : 1200 + 450 * i)});
  }
  const char* texts[] = {"weapon upgrade collected", "first aid kit collected", "turbo mode",
                         "you\xB4re invulnerable", "SFX enabled", "music disabled"};
  for (int i = 0; i < scenery.ticker_lines; ++i) PostMessage(w, texts[i]);
  if (scenery.turbo) {
    w.TurboFrames = 150;
    w.HoverItem = 13;
  }
  if (scenery.confirm_box) {
    OpenConfirmBox(w, kReturnToMenu);
    w.ConfirmBox.Step = 16;
    w.ConfirmBox.CurRect = ConfirmBoxEndRect;
  }
}

void RunFrames(benchmark::State& state, SceneSize size, Scenery scenery) {
  QuietPlatform platform(BenchOptions());
  Game form(platform);
  form.Create();
  form.Show();
  World& world = form.world();
  BuildScene(world, size);
  AddScenery(world, scenery);
  const World scene = world;
  // The first two frames make the back buffer's canvas, its fonts and its recurring shapes.
  for (int warm = 0; warm < 2; ++warm) {
    Frame frame = form.NewFrame();
    InFlightFrame(frame);
    world = scene;
  }

  bench::new_calls = bench::malloc_calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world = scene;  // every frame sees the same busy scene
    state.ResumeTiming();
    Frame frame = form.NewFrame();
    bench::counting = true;
    InFlightFrame(frame);
    bench::counting = false;
    benchmark::DoNotOptimize(world.Score);
  }
  const auto per_frame = benchmark::Counter::kAvgIterations;
  state.counters["new"] = benchmark::Counter(double(bench::new_calls), per_frame);
  state.counters["malloc"] = benchmark::Counter(double(bench::malloc_calls), per_frame);
  if (bench::new_calls != 0) state.SkipWithError("the in-flight frame allocated with operator new");
}

// A fight as it usually looks: a few aliens on screen, one of them exploding, ten shots, a
// pick-up in sight and two texts in the ticker.
void BM_InFlightFrameTypical(benchmark::State& state) {
  RunFrames(state, {6, 1, 10}, {1, 2, false, false});
}
// Every alien on screen, half of them exploding, all 50 shots flying, three pick-ups in
// sight, a full ticker and turbo on.
void BM_InFlightFrameBusy(benchmark::State& state) {
  RunFrames(state, {70, 35, 50}, {3, 6, true, false});
}
// Every alien exploding on screen; and the same with the confirmation box over it.
void BM_InFlightFrameAllExploding(benchmark::State& state) {
  RunFrames(state, {70, 70, 50}, {3, 6, true, false});
}
void BM_InFlightFrameAllExplodingBoxOpen(benchmark::State& state) {
  RunFrames(state, {70, 70, 50}, {3, 6, true, true});
}

// The yardstick: one frame's pixels copied once.
void BM_MemcpyFrame(benchmark::State& state) {
  std::vector<uint16_t> from(kScreenWidth * kScreenHeight, 0x1234), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_MemcpyFrame)->Apply(bench::InMilliseconds);
BENCHMARK(BM_InFlightFrameTypical)->Apply(bench::InMilliseconds);
BENCHMARK(BM_InFlightFrameBusy)->Apply(bench::InMilliseconds);
BENCHMARK(BM_InFlightFrameAllExploding)->Apply(bench::InMilliseconds);
BENCHMARK(BM_InFlightFrameAllExplodingBoxOpen)->Apply(bench::InMilliseconds);

}  // namespace
}  // namespace qlm
