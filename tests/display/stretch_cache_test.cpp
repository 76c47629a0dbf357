// DrawStretched keeps small stretches: a kept copy draws exactly what the stretch itself
// draws, keyed, and a source changed since shows its new picture.
#include "display/stretch_cache.h"

#include <gtest/gtest.h>

#include "display/draw.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::NumberedSurface;
using testing::Pixels;

using testing::kBackground;

TEST(StretchCache, AKeptStretchDrawsWhatTheStretchDraws) {
  struct Case {
    TRect from;
    int w, h;
  };
  const Surface src = NumberedSurface(64, 64, true);  // with keyed holes
  for (const Case& c : {Case{XYWH(0, 0, 32, 32), 38, 38}, Case{XYWH(32, 0, 32, 32), 2, 2},
                        Case{XYWH(5, 7, 9, 13), 13, 9}, Case{XYWH(0, 0, 64, 64), 64, 64}}) {
    SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
    Surface expected = FilledSurface(80, 80, kBackground);
    StretchRect(expected, XYWH(3, 4, c.w, c.h), src, c.from, Copy::kKeyed);
    for (int time = 0; time < 3; ++time) {  // the first stretch, then the kept copy
      Surface drawn = FilledSurface(80, 80, kBackground);
      DrawStretched(drawn, XYWH(3, 4, c.w, c.h), src, c.from);
      ASSERT_EQ(Pixels(drawn), Pixels(expected)) << "time " << time;
    }
    // Found once and drawn as often as a sprite needs.
    const OpaqueRuns* kept = KeptStretch(src, c.from, c.w, c.h);
    ASSERT_NE(kept, nullptr);
    Surface drawn = FilledSurface(80, 80, kBackground);
    DrawKeptStretch(drawn, 3, 4, *kept);
    EXPECT_EQ(Pixels(drawn), Pixels(expected));
  }
}

TEST(StretchCache, ASourceChangedSinceShowsItsNewPicture) {
  Surface src = NumberedSurface(32, 32);
  Surface first = FilledSurface(40, 40, kBackground);
  DrawStretched(first, XYWH(0, 0, 20, 20), src, XYWH(0, 0, 32, 32));
  FillRect(src, XYWH(0, 0, 32, 32), 0x1234);
  Surface second = FilledSurface(40, 40, kBackground);
  DrawStretched(second, XYWH(0, 0, 20, 20), src, XYWH(0, 0, 32, 32));
  EXPECT_EQ(second.at(10, 10), 0x1234);
  EXPECT_NE(first.at(10, 10), 0x1234);
}

TEST(StretchCache, LargeStretchesAreNotKept) {
  const Surface src = NumberedSurface(160, 160);
  EXPECT_EQ(src.stretched().Find(src, XYWH(0, 0, 160, 160), 320, 240), nullptr);
  EXPECT_NE(src.stretched().Find(src, XYWH(0, 0, 160, 160), 184, 136), nullptr);
}

}  // namespace
}  // namespace qlm
