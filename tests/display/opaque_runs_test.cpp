// Keyed copies from kept runs: exactly the pixel-by-pixel copy for every part of a wide sheet
// however a rectangle cuts its runs, and only while the runs still describe the pixels.
#include "display/opaque_runs.h"

#include <gtest/gtest.h>

#include "display/draw.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::Pixels;

using testing::kBackground;

// Runs of every length from 1 to 40 and gaps of 1 to 6 across a sheet wider than several of
// the runs' column blocks, different in every row.
Surface Sheet(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    int x = 0;
    for (int run = 1 + y % 7; x < w; run = run % 40 + 1) {
      for (int i = 0; i < run && x < w; ++i, ++x)
        s.row(y)[x] = static_cast<uint16_t>(1 + x + 97 * y);
      x += 1 + (run + y) % 6;
    }
  }
  return s;
}

// The copy pixel by pixel, keyed by black.
Surface Reference(const Surface& src, const TRect& rect, int x, int y) {
  Surface want = FilledSurface(120, 40, kBackground);
  for (int r = rect.Top; r < rect.Bottom; ++r)
    for (int c = rect.Left; c < rect.Right; ++c) {
      const int dx = x + c - rect.Left, dy = y + r - rect.Top;
      if (src.at(c, r) != 0 && dx >= 0 && dy >= 0 && dx < 120 && dy < 40)
        want.row(dy)[dx] = src.at(c, r);
    }
  return want;
}

TEST(OpaqueRuns, ACopyFromRunsDrawsWhatThePixelCopyDraws) {
  const Surface src = Sheet(150, 24);
  src.KeepOpaqueRuns(0);
  ASSERT_NE(src.opaque_runs(0), nullptr);
  for (int left = 0; left < 150; left += 13)
    for (const int width : {1, 2, 5, 16, 17, 33, 150 - left}) {
      const TRect rect = {left, 3, std::min(150, left + width), 21};
      SCOPED_TRACE(::testing::Message() << "columns " << rect.Left << " to " << rect.Right);
      for (const int x : {0, 7, -9}) {  // on the destination, and cut by its left edge
        Surface drawn = FilledSurface(120, 40, kBackground);
        DrawImage(drawn, x, 5, true, src, rect);
        ASSERT_EQ(Pixels(drawn), Pixels(Reference(src, rect, x, 5)));
      }
    }
  // Whole rows, the copy that walks the runs straight through.
  Surface whole = FilledSurface(120, 40, kBackground);
  DrawImage(whole, -20, 2, true, src, {0, 0, 150, 24});
  EXPECT_EQ(Pixels(whole), Pixels(Reference(src, {0, 0, 150, 24}, -20, 2)));
}

TEST(OpaqueRuns, RunsDescribeThePixelsUntilTheyChange) {
  Surface src = Sheet(40, 8);
  src.KeepOpaqueRuns(0);
  EXPECT_NE(src.opaque_runs(0), nullptr);
  EXPECT_EQ(src.opaque_runs(0x1234), nullptr);  // made for another key

  src.row(2)[1] = 0x4321;  // where a run had a gap or another colour
  EXPECT_EQ(src.opaque_runs(0), nullptr);
  Surface drawn = FilledSurface(120, 40, kBackground);
  BlitFast(drawn, 0, 0, src, {0, 0, 40, 8}, Copy::kKeyed);
  EXPECT_EQ(drawn.at(1, 2), 0x4321);
  EXPECT_EQ(Pixels(drawn), Pixels(Reference(src, {0, 0, 40, 8}, 0, 0)));
}

// A picture keyed by another colour than black keeps its black pixels.
TEST(OpaqueRuns, RunsKeepEveryPixelButTheKey) {
  Surface src = Sheet(40, 8);
  src.row(0)[0] = 0x00FF;
  src.transparent_colour = 0x00FF;
  src.KeepOpaqueRuns(0x00FF);
  Surface drawn = FilledSurface(120, 40, kBackground);
  BlitFast(drawn, 0, 0, src, {0, 0, 40, 8}, Copy::kKeyed);
  EXPECT_EQ(drawn.at(0, 0), kBackground);
  for (int y = 0; y < 8; ++y)
    for (int x = 1; x < 40; ++x) ASSERT_EQ(drawn.at(x, y), src.at(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace qlm
