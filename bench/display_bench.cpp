// The display's operations one by one, a frame's worth of them together, and the hand-over
// of the finished frame. Every malloc, cairo's included, is counted while an operation runs:
// "allocs" is the number per operation once everything is warmed up.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>

#include "bench/allocation_count.h"
#include "bench/fastest.h"
#include "display/canvas.h"
#include "display/draw.h"
#include "display/surface.h"
#include "platform/headless/headless_platform.h"

namespace qlm {
namespace {

// Fills a sheet with a fixed pattern, so every run draws the same pixels. One pixel in five along
// a row is 0, and the others hold 1 + x + 97 * y. Even the 640x480 sheet stays within 16 bits,
// with at most 47103, so no other pixel wraps round to 0.
Surface Sheet(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.row(y)[x] = (x * 7 + y * 3) % 5 ? uint16_t(1 + x + 97 * y) : 0;
  return s;
}

// Runs the body once to warm up, then times it with allocations counted.
template <class Body>
void Measure(benchmark::State& state, Body body) {
  // This first call is neither timed nor counted, so what the body allocates only once stays out
  // of the figures. It also advances the body's own counter, so timing starts from the second
  // position.
  body();
  bench::new_calls = bench::malloc_calls = 0;
  bench::counting = true;
  for (auto _ : state) body();
  bench::counting = false;
  // kAvgIterations divides the sum by the number of iterations, so one allocation in every call
  // shows as 1.
  state.counters["allocs"] = benchmark::Counter(double(bench::new_calls + bench::malloc_calls),
                                                benchmark::Counter::kAvgIterations);
}

void BM_BlitFast8x8Keyed(benchmark::State& state) {
  Surface back(640, 480);
  const Surface stars = Sheet(48, 32);
  int i = 0;
  Measure(state, [&] {
    // 632 and 472 are the surface's size less 8, so the square always lies wholly inside. The
    // multipliers scatter the targets: i = 20 lands at 108, 116.
    BlitFast(back, (i * 37) % 632, (i * 53) % 472, stars, XYWH(8 * (i % 6), 0, 8, 8), Copy::kKeyed);
    ++i;
  });
}
BENCHMARK(BM_BlitFast8x8Keyed)->Apply(bench::WithFastest);

void BM_DrawImage64x64Keyed(benchmark::State& state) {
  Surface back(640, 480);
  const Surface aliens = Sheet(320, 320);
  int i = 0;
  Measure(state, [&] {
    // x runs from -20 to 579 and y from -20 to 419, so a 64-pixel sprite can hang over any of the
    // four edges, and clipping is part of what is measured.
    DrawImage(back, (i * 37) % 600 - 20, (i * 53) % 440 - 20, true, aliens,
              XYWH(64 * (i % 5), 0, 64, 64));
    ++i;
  });
}
BENCHMARK(BM_DrawImage64x64Keyed)->Apply(bench::WithFastest);

void BM_DrawStretchedSpark(benchmark::State& state) {
  Surface back(640, 480);
  const Surface funky = Sheet(352, 32);
  int i = 0;
  Measure(state, [&] {
    // Sizes go from 4 to 15, so the 32x32 source is always shrunk.
    const int size = 4 + i % 12;
    DrawStretched(back, XYWH((i * 37) % 600, (i * 53) % 440, size, size), funky,
                  XYWH(32 * (i % 3), 0, 32, 32));
    ++i;
  });
}
BENCHMARK(BM_DrawStretchedSpark)->Apply(bench::WithFastest);

void BM_DrawRotated(benchmark::State& state) {
  const int size = int(state.range(0));
  Surface back(640, 480);
  const Surface sheet = Sheet(64, 384);
  int angle = 0;
  Measure(state, [&] {
    DrawRotated(back, 320, 240, size, size, XYWH(0, 0, size, size), sheet, 0.5, 0.5, true, angle);
    // The angle wraps at 256. As 7 is odd, all 256 values come up before one repeats.
    angle = (angle + 7) & 255;
  });
}
BENCHMARK(BM_DrawRotated)->Arg(16)->Arg(64)->Apply(bench::WithFastest);

void BM_FillBackBuffer(benchmark::State& state) {
  Surface back(640, 480);
  Measure(state, [&] { FillSurface(back, 0); });
}
BENCHMARK(BM_FillBackBuffer)->Apply(bench::WithFastest);

void BM_CanvasTextOut(benchmark::State& state) {
  Surface back(640, 480);
  Measure(state, [&] {
    // Taking and releasing the canvas belongs to the timed body, so the figure covers the whole
    // round and not the text alone.
    Canvas& canvas = SurfaceCanvas(back);
    canvas.SetFontColour({255, 255, 0});
    canvas.SetFontSize(8);
    canvas.TextOut(10, 440, "Shield 100% - Score 0012345");
    ReleaseCanvas(canvas);
  });
}
BENCHMARK(BM_CanvasTextOut)->Apply(bench::WithFastest);

void BM_CanvasPolyline(benchmark::State& state) {
  Surface back(640, 480);
  TPoint bolt[15];
  // A zigzag of 15 points from x = 200 to 340, with y alternating between 191 and 209. It is built
  // outside the timed body.
  for (int k = 0; k < 15; ++k) bolt[k] = {200 + 10 * k, 200 + (k % 2 ? 9 : -9)};
  Measure(state, [&] {
    Canvas& canvas = SurfaceCanvas(back);
    canvas.SetPenColour({0, 255, 255});
    canvas.Polyline(bolt);
    ReleaseCanvas(canvas);
  });
}
BENCHMARK(BM_CanvasPolyline)->Apply(bench::WithFastest);

// The drawing of a busy in-flight frame: ~60 stars, 110 sprites, 50 shot heads, the ship,
// ~500 glows, 700 small sparks, and the canvas pass (five bolts, two rings, the ticker and
// the cockpit texts).
void BM_FrameOfDrawing(benchmark::State& state) {
  // The surfaces are made once, before Measure, so their creation is neither timed nor counted.
  Surface back(640, 480);
  const Surface stars = Sheet(48, 32);
  const Surface sprites = Sheet(320, 320);
  const Surface rakete = Sheet(64, 16);
  const Surface ship = Sheet(64, 384);
  const Surface glow = Sheet(160, 64);
  const Surface funky = Sheet(352, 32);
  TPoint bolt[15];
  int frame = 0;
  Measure(state, [&] {
    FillSurface(back, 0);
    // The frame number shifts the stars sideways and, further down, turns the shots and the ship,
    // so successive frames differ.
    for (int i = 0; i < 60; ++i)
      BlitFast(back, (i * 37 + frame) % 632, (i * 53) % 472, stars, XYWH(8 * (i % 6), 0, 8, 8),
               Copy::kKeyed);
    // Positions start at -20, so some sprites are cut off at the edges, while the stars, glows and
    // sparks stay inside.
    for (int i = 0; i < 110; ++i)
      DrawImage(back, (i * 41) % 660 - 20, (i * 29) % 500 - 20, true, sprites,
                XYWH(32 * (i % 10), 0, 32, 32));
    for (int i = 0; i < 50; ++i)
      DrawRotated(back, (i * 47) % 640, (i * 31) % 480, 16, 16, XYWH(16 * (i % 4), 0, 16, 16),
                  rakete, 0.5, 0.5, true, i * 5 + frame);
    DrawRotated(back, 320, 240, 64, 64, XYWH(0, 64, 64, 64), ship, 0.5, 0.5, true, frame);
    for (int i = 0; i < 500; ++i)
      BlitFast(back, (i * 13) % 624, (i * 17) % 464, glow, XYWH(16 * (i % 10), 0, 16, 16),
               Copy::kKeyed);
    // Sparks are 2 to 7 pixels wide; the farthest, at 629, ends by 636.
    for (int i = 0; i < 700; ++i) {
      const int size = 2 + i % 6;
      DrawStretched(back, XYWH((i * 19) % 630, (i * 23) % 470, size, size), funky,
                    XYWH(32 * (i % 3), 0, 32, 32));
    }
    // One canvas serves all lines, rings and texts, and it is taken only after the last sprite has
    // been drawn.
    Canvas& canvas = SurfaceCanvas(back);
    canvas.SetPenColour({0, 255, 255});
    for (int b = 0; b < 5; ++b) {
      // The bolts lie 20 pixels apart: for b = 2 the middle is y = 190 and the points alternate
      // between 185 and 195.
      for (int k = 0; k < 15; ++k) bolt[k] = {250 + 8 * k, 150 + 20 * b + (k % 2 ? 5 : -5)};
      canvas.Polyline(bolt);
    }
    canvas.SetPenColour({0, 255, 0});
    canvas.SetPenWidth(2);
    canvas.Ellipse(300, 220, 340, 260);
    canvas.SetPenColour({255, 150, 50});
    canvas.Ellipse(310, 230, 330, 250);
    // The bolts set no width of their own, so the rings' width of 2 is taken back before the
    // canvas is released.
    canvas.SetPenWidth(1);
    canvas.SetFontSize(10);
    canvas.SetFontColour({255, 255, 255});
    canvas.TextOut(20, 20, "Alien destroyed!");
    canvas.TextOut(20, 36, "Laser level 3");
    canvas.SetFontSize(8);
    canvas.TextOut(540, 110, "87%");
    canvas.SetPenColour({50, 50, 50});
    ReleaseCanvas(canvas);
    ++frame;
  });
}
BENCHMARK(BM_FrameOfDrawing)->Apply(bench::WithFastest);

// The SDL backend copies the frame into its texture; the headless one copies it as well.
void BM_Present(benchmark::State& state) {
  HeadlessPlatform platform;
  // The frame is drawn once beforehand, so only the hand-over is timed.
  const Surface back = Sheet(640, 480);
  Measure(state, [&] { platform.Present(back.data(), back.stride()); });
}
BENCHMARK(BM_Present)->Apply(bench::WithFastest);

}  // namespace
}  // namespace qlm
