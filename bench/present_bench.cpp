// The frame's hand-over to a window in the game's own code (platform/frame_scaler.h): the
// conversion of the 640 x 480 RGB565 frame to the window's 32-bit pixels, scaled into the
// letterbox with the bars, beside a memcpy of that window's whole frame, for four sizes of
// full-screen window. docs/performance.md gives the ratios.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/allocation_count.h"
#include "platform/frame_scaler.h"

namespace qlm {
namespace {

constexpr Extent kWindows[] = {{640, 480}, {1280, 720}, {1920, 1080}, {2560, 1440}};

void WindowSizes(benchmark::internal::Benchmark* bench) {
  for (const Extent size : kWindows) bench->Args({size.width, size.height});
}

// A frame with every colour in it, so no table entry stays cold.
std::vector<uint16_t> Frame() {
  std::vector<uint16_t> frame(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  for (std::size_t i = 0; i < frame.size(); ++i)
    frame[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  return frame;
}

void BM_ScaleFrame(benchmark::State& state) {
  const Extent size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const std::vector<uint16_t> frame = Frame();
  std::vector<uint32_t> window(static_cast<std::size_t>(size.width) * size.height);
  FrameScaler scaler;
  scaler.Fit(size, PixelLayout{});
  scaler.Scale(frame.data(), kScreenWidth, window.data(), size.width * 4);
  bench::new_calls = bench::malloc_calls = 0;
  bench::counting = true;
  for (auto _ : state) {
    scaler.Fit(size, PixelLayout{});  // as every presented frame does
    scaler.Scale(frame.data(), kScreenWidth, window.data(), size.width * 4);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
  bench::counting = false;
  const long allocations = bench::new_calls + bench::malloc_calls;
  state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
  if (allocations != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(BM_ScaleFrame)->Apply(WindowSizes);

void BM_MemcpyWindowFrame(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * state.range(1) * 4;
  std::vector<uint8_t> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyWindowFrame)->Apply(WindowSizes);

}  // namespace
}  // namespace qlm
