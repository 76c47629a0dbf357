/*
 * Compares whole surfaces, pixel by pixel, with what plain copies, fills and stretches have to
 * leave. Expected builds the reference picture from the surface before the copy, the source and
 * the rectangle that should change, so it does no clipping of its own. The table of copy cases
 * gives that rectangle twice, because BlitFast drops a copy that sticks out anywhere while
 * DrawImage draws the part that fits. Later tests cover overlapping copies within one surface,
 * clipped fills, nearest-pixel stretching with and without a kept stretch, and the row spacing of
 * a surface.
 */
#include "display/draw.h"

#include <gtest/gtest.h>

#include <climits>

#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::NumberedSurface;
using testing::Pixels;

using testing::kBackground;

// What a copy of src_rect to (x, y) must leave: the background outside `drawn`, the source
// pixel under the unclipped mapping inside it, except keyed black.
Surface Expected(const Surface& dst_before, int x, int y, const Surface& src, const TRect& rect,
                 const TRect& drawn, bool keyed) {
  Surface e = FilledSurface(dst_before.width(), dst_before.height(), 0);
  for (int dy = 0; dy < e.height(); ++dy)
    for (int dx = 0; dx < e.width(); ++dx) {
      uint16_t v = dst_before.at(dx, dy);
      // The source is read only inside `drawn`, so a table entry must keep `drawn` within both
      // surfaces. An empty `drawn` also keeps the subtractions below from running for the far-off
      // position, where they would overflow.
      if (dx >= drawn.Left && dx < drawn.Right && dy >= drawn.Top && dy < drawn.Bottom) {
        // The offset comes from the requested position, not from the clipped corner. With x = -4
        // and rect.Left = 0, destination column 0 takes source column 4; with x = 10 and rect.Left
        // = -4, column 14 takes source column 0.
        const uint16_t s = src.at(dx - x + rect.Left, dy - y + rect.Top);
        if (!keyed || s != 0) v = s;
      }
      e.row(dy)[dx] = v;
    }
  return e;
}

// Plain braces give a TRect as left, top, right, bottom, unlike XYWH. A 16 x 16 copy to (56, 10)
// would reach column 72, so on the 64 wide destination its clipped part is {56, 10, 64, 26}.
struct CopyCase {
  const char* what;
  int x, y;
  TRect rect;
  TRect blit_drawn;   // on the destination; empty when BlitFast drops the copy
  TRect image_drawn;  // the clipped part DrawImage draws
};

// Destination 64 x 48, source 32 x 32.
const CopyCase kCopyCases[] = {
    {"inside", 10, 10, XYWH(4, 4, 16, 16), XYWH(10, 10, 16, 16), XYWH(10, 10, 16, 16)},
    {"flush with the far corner", 48, 32, XYWH(16, 16, 16, 16), XYWH(48, 32, 16, 16),
     XYWH(48, 32, 16, 16)},
    {"out on the right", 56, 10, XYWH(0, 0, 16, 16), {}, {56, 10, 64, 26}},
    {"out on the left", -4, 10, XYWH(0, 0, 16, 16), {}, {0, 10, 12, 26}},
    {"out at the top", 10, -3, XYWH(0, 0, 16, 16), {}, {10, 0, 26, 13}},
    {"out at the bottom", 10, 40, XYWH(0, 0, 16, 16), {}, {10, 40, 26, 48}},
    {"a cell drawn whole before, out at the bottom", 20, 38, XYWH(4, 4, 16, 16), {},
     {20, 38, 36, 48}},
    {"source rectangle past the source's bottom", 0, 0, XYWH(0, 24, 16, 16), {}, {0, 0, 16, 8}},
    {"source rectangle past the source's right", 0, 0, XYWH(24, 0, 16, 16), {}, {0, 0, 8, 16}},
    {"source rectangle before the source's left", 10, 10, XYWH(-4, 0, 8, 8), {}, {14, 10, 18, 18}},
    {"source rectangle wholly outside", 0, 0, XYWH(40, 40, 8, 8), {}, {}},
    {"wholly off the destination", 100, 100, XYWH(0, 0, 8, 8), {}, {}},
    {"empty rectangle", 5, 5, XYWH(0, 0, 0, 5), {}, {}},
    {"negative rectangle", 5, 5, {6, 6, 2, 2}, {}, {}},
    {"far-off position", INT_MAX - 4, INT_MIN + 2, XYWH(0, 0, 8, 8), {}, {}},
};

// Keyed copies from a source with its opaque runs kept draw the same as from one without.
TEST(Draw, BlitFastDropsAndDrawImageClipsEveryCase) {
  // Both sources hold the same pixels, so one expected picture serves for either and a difference
  // can only come from the kept runs.
  const Surface plain = NumberedSurface(32, 32, /*holes=*/true);
  const Surface with_runs = NumberedSurface(32, 32, /*holes=*/true);
  with_runs.KeepOpaqueRuns(0);
  for (const CopyCase& c : kCopyCases) {
    for (const auto& [keyed, src] :
         {std::pair{false, &plain}, std::pair{true, &plain}, std::pair{true, &with_runs}}) {
      SCOPED_TRACE(std::string(c.what) + (keyed ? ", keyed" : ", opaque") +
                   (src == &with_runs ? ", from runs" : ""));
      const Surface before = FilledSurface(64, 48, kBackground);

      Surface blit = FilledSurface(64, 48, kBackground);
      BlitFast(blit, c.x, c.y, *src, c.rect, keyed ? Copy::kKeyed : Copy::kOpaque);
      EXPECT_EQ(Pixels(blit),
                Pixels(Expected(before, c.x, c.y, *src, c.rect, c.blit_drawn, keyed)));

      // A fresh surface, so that pixels left by BlitFast cannot stand in for ones DrawImage failed
      // to draw.
      Surface image = FilledSurface(64, 48, kBackground);
      DrawImage(image, c.x, c.y, keyed, *src, c.rect);
      EXPECT_EQ(Pixels(image),
                Pixels(Expected(before, c.x, c.y, *src, c.rect, c.image_drawn, keyed)));
    }
  }
}

TEST(Draw, SpriteAtTheBackBuffersRightEdge) {
  const Surface sprite = NumberedSurface(16, 16);
  Surface back = FilledSurface(640, 480, 0);
  // Columns 630 to 645 are asked for and the surface ends at 639, so the whole copy is dropped.
  // The surface is still all zero afterwards and can be used again for DrawImage.
  BlitFast(back, 630, 100, sprite, XYWH(0, 0, 16, 16), Copy::kKeyed);
  EXPECT_EQ(Pixels(back), Pixels(FilledSurface(640, 480, 0)));

  DrawImage(back, 630, 100, true, sprite, XYWH(0, 0, 16, 16));
  // One row above and one below the sprite are looked at too, and ten columns to its left. Only
  // the sprite's first ten columns fit.
  for (int y = 99; y <= 116; ++y)
    for (int x = 620; x < 640; ++x) {
      const bool inside = x >= 630 && y >= 100 && y < 116;
      EXPECT_EQ(back.at(x, y), inside ? testing::Numbered(x - 630, y - 100) : 0) << x << "," << y;
    }
}

TEST(Draw, KeyedCopiesLeaveOutTheSourcesTransparentColour) {
  Surface src = NumberedSurface(8, 8);
  src.row(2)[3] = 0x1234;
  // The key is the source's own colour here rather than black; the neighbour at (4, 2) shows that
  // other pixels are still copied.
  src.transparent_colour = 0x1234;
  Surface dst = FilledSurface(8, 8, kBackground);
  BlitFast(dst, 0, 0, src, XYWH(0, 0, 8, 8), Copy::kKeyed);
  EXPECT_EQ(dst.at(3, 2), kBackground);
  EXPECT_EQ(dst.at(4, 2), src.at(4, 2));
}

// Copies inside one surface read every source pixel before it is overwritten.
TEST(Draw, CopiesWithinOneSurfaceOverlapSafely) {
  // The shifts go in each direction, because the order that is right for one spoils another. With
  // {3, 0}, going left to right one pixel at a time would write column 7 first and then read it,
  // already changed, for column 10.
  const struct {
    int dx, dy;
  } shifts[] = {{5, 1}, {-3, -1}, {3, 0}, {-3, 0}, {0, 2}, {0, -2}, {1, -1}, {-1, 1}};
  for (const auto [dx, dy] : shifts) {
    for (const bool keyed : {false, true}) {
      SCOPED_TRACE(::testing::Message() << dx << "," << dy << (keyed ? " keyed" : " opaque"));
      // Far enough from the edges for every shift to stay inside the 40 x 12 surface; otherwise
      // BlitFast would drop the copy and the overlap would go untested.
      const TRect rect = XYWH(4, 3, 20, 6);
      const Surface original = NumberedSurface(40, 12, /*holes=*/true);
      const TRect drawn = XYWH(4 + dx, 3 + dy, 20, 6);
      // The reference reads from `original`, which nothing writes to, while the copies below use
      // one surface as source and destination.
      const Surface expected = Expected(original, 4 + dx, 3 + dy, original, rect, drawn, keyed);

      Surface blit = NumberedSurface(40, 12, true);
      BlitFast(blit, 4 + dx, 3 + dy, blit, rect, keyed ? Copy::kKeyed : Copy::kOpaque);
      EXPECT_EQ(Pixels(blit), Pixels(expected));

      Surface image = NumberedSurface(40, 12, true);
      DrawImage(image, 4 + dx, 3 + dy, keyed, image, rect);
      EXPECT_EQ(Pixels(image), Pixels(expected));
    }
  }
}

TEST(Draw, FillRectIsClippedAndFillSurfaceCoversAll) {
  Surface s = FilledSurface(10, 6, kBackground);
  FillRect(s, {-5, 4, 3, 100}, 7);
  FillRect(s, {8, -1, 20, 1}, 9);
  FillRect(s, {5, 5, 2, 2}, 1);  // negative: nothing
  // Right minus left does not fit in an int here, so the edges have to be clipped before a width
  // is taken. The fill covers rows 0 and 1 entirely, the two pixels set to 9 included, which is
  // why no 9 is expected below.
  FillRect(s, {INT_MIN, INT_MIN, INT_MAX, 2}, 3);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      uint16_t want = kBackground;
      if (y < 2) want = 3;
      if (x < 3 && y >= 4) want = 7;
      EXPECT_EQ(s.at(x, y), want) << x << "," << y;
    }
  FillSurface(s, 0);
  EXPECT_EQ(Pixels(s), Pixels(FilledSurface(10, 6, 0)));
}

// One row or column of a source, stretched along it: the nearest source pixel to each
// destination pixel centre.
TEST(Draw, DrawStretchedTakesTheNearestSourcePixel) {
  // A pick is (i + 0.5) * from / to, rounded down. From 3 to 5 this gives 0.3, 0.9, 1.5, 2.1 and
  // 2.7, hence 0, 0, 1, 2, 2. A centre that falls between two source pixels takes the later one,
  // as 8 to 1 gives 4.
  const struct {
    int from, to;
    std::vector<int> picks;
  } cases[] = {
      {4, 8, {0, 0, 1, 1, 2, 2, 3, 3}}, {4, 2, {1, 3}}, {3, 5, {0, 0, 1, 2, 2}},
      {5, 5, {0, 1, 2, 3, 4}},          {8, 1, {4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
    const Surface src = NumberedSurface(8, 8);
    Surface across = FilledSurface(10, 10, kBackground);
    DrawStretched(across, XYWH(1, 2, c.to, 1), src, XYWH(0, 3, c.from, 1));
    Surface down = FilledSurface(10, 10, kBackground);
    DrawStretched(down, XYWH(2, 1, 1, c.to), src, XYWH(3, 0, 1, c.from));
    for (int i = 0; i < c.to; ++i) {
      EXPECT_EQ(across.at(1 + i, 2), src.at(c.picks[i], 3)) << i;
      EXPECT_EQ(down.at(2, 1 + i), src.at(3, c.picks[i])) << i;
    }
    // The pixel just past the end must be untouched. The longest stretch, 8 from position 1, ends
    // before index 9, which the 10 x 10 surface still has.
    EXPECT_EQ(across.at(1 + c.to, 2), kBackground);
    EXPECT_EQ(down.at(2, 1 + c.to), kBackground);
  }
}

TEST(Draw, DrawStretchedIsKeyedAndDroppedWholeWhenAnythingSticksOut) {
  const Surface src = NumberedSurface(8, 8, /*holes=*/true);
  Surface dst = FilledSurface(16, 16, kBackground);
  DrawStretched(dst, XYWH(0, 0, 16, 16), src, XYWH(0, 0, 8, 8));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const uint16_t s = src.at(x / 2, y / 2);
      EXPECT_EQ(dst.at(x, y), s ? s : kBackground);
    }

  const struct {
    const char* what;
    TRect to, from;
  } dropped[] = {
      {"destination out on the right", XYWH(10, 0, 8, 8), XYWH(0, 0, 8, 8)},
      {"destination out at the top", XYWH(0, -1, 8, 8), XYWH(0, 0, 8, 8)},
      {"source out", XYWH(0, 0, 8, 8), XYWH(1, 0, 8, 8)},
      {"source negative", XYWH(0, 0, 8, 8), {4, 4, 2, 6}},
      {"destination empty", XYWH(0, 0, 0, 8), XYWH(0, 0, 8, 8)},
      {"source empty", XYWH(0, 0, 8, 8), XYWH(0, 0, 8, 0)},
  };
  for (const auto& d : dropped) {
    SCOPED_TRACE(d.what);
    Surface untouched = FilledSurface(16, 16, kBackground);
    DrawStretched(untouched, d.to, src, d.from);
    // The same stretch found once and drawn: no kept copy of a source rectangle that is not
    // there, and nothing drawn that sticks out.
    const OpaqueRuns* kept =
        KeptStretch(src, d.from, d.to.Right - d.to.Left, d.to.Bottom - d.to.Top);
    // KeptStretch is told the size of the destination but not its place, so an overhang on the
    // right or at the top can only be noticed when the kept stretch is drawn.
    if (kept) DrawKeptStretch(untouched, d.to.Left, d.to.Top, *kept);
    EXPECT_EQ(Pixels(untouched), Pixels(FilledSurface(16, 16, kBackground)));
  }
}

TEST(Surface, RowsAreAsFarApartAsCairoWants) {
  // The stride counts 16-bit pixels. Cairo wants rows to start at multiples of four bytes, so an
  // odd width is rounded up to the next even one: 33 becomes 34.
  const struct {
    int width, stride;
  } cases[] = {{1, 2}, {2, 2}, {3, 4}, {640, 640}, {250, 250}, {33, 34}};
  for (const auto& c : cases) {
    const Surface s(c.width, 3);
    EXPECT_EQ(s.stride(), c.stride) << c.width;
    // The last pixel of the last row must exist and start out as 0.
    EXPECT_EQ(s.at(c.width - 1, 2), 0);
  }
  // A negative width counts as 0 and leaves the height as given.
  Surface negative(-4, 5);
  EXPECT_EQ(negative.width(), 0);
  EXPECT_EQ(negative.height(), 5);
}

}  // namespace
}  // namespace qlm
