// The fastest repetition of a benchmark, a statistic beside the mean and the median: on a
// shared machine it moves least from one run to the next. Reported with repetitions, as
// NAME_fastest.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace qlm::bench {

inline double Fastest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// For ->Apply(...) on a benchmark's registration.
inline void WithFastest(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("fastest", Fastest);
}
inline void InMilliseconds(benchmark::internal::Benchmark* b) {
  WithFastest(b->Unit(benchmark::kMillisecond));
}
inline void InMicroseconds(benchmark::internal::Benchmark* b) {
  WithFastest(b->Unit(benchmark::kMicrosecond));
}

}  // namespace qlm::bench
