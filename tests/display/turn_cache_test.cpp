// DrawRotated's kept turns draw exactly what turning the picture anew draws, at every angle,
// wherever the pivot lands on a wide destination and however the edges cut the picture.
#include "display/turn_cache.h"

#include <gtest/gtest.h>

#include "display/draw.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::Fill;
using testing::FilledSurface;
using testing::NumberedSurface;
using testing::Pixels;
using testing::SamePixels;

using testing::kBackground;

struct Picture {
  const char* what;
  TRect rect;
  int width, height;
  double pivot_x, pivot_y;
};

TEST(TurnCache, AKeptTurnDrawsWhatTheTurnDraws) {
  const Surface sheet = NumberedSurface(128, 64, /*holes=*/true);
  const Picture pictures[] = {
      {"a shot's head", XYWH(16, 0, 16, 16), 16, 16, 0.5, 0.5},
      {"the ship", XYWH(64, 0, 64, 64), 64, 64, 0.5, 0.5},
      {"off-centre pivot", XYWH(0, 0, 16, 16), 16, 16, 0.25, 0.75},
      {"scaled up", XYWH(40, 2, 12, 10), 20, 17, 0.5, 0.5},
  };
  // On the destination, cut by each of its edges, and wholly off it.
  const TPoint places[] = {{40, 30}, {631, 20}, {3, 4}, {320, 62}, {-12, 30}, {700, 30}, {320, 60}};
  Surface turned(640, 120);
  Surface kept(640, 120);
  for (const Picture& p : pictures) {
    for (int angle = 0; angle < 256; ++angle) {
      SCOPED_TRACE(::testing::Message() << p.what << ", angle " << angle);
      for (const TPoint at : places) {
        Fill(turned, kBackground);
        TurnRect(turned, at.x, at.y, p.width, p.height, p.rect, sheet, p.pivot_x, p.pivot_y, true,
                 angle);
        Fill(kept, kBackground);
        DrawRotated(kept, at.x, at.y, p.width, p.height, p.rect, sheet, p.pivot_x, p.pivot_y, true,
                    angle + 256);
        ASSERT_TRUE(SamePixels(kept, turned)) << "at " << at.x << "," << at.y;
      }
    }
  }
}

// Two ships' turns take more than is kept: the one flown before is let go of, and turned
// again when it comes back.
TEST(TurnCache, ATurnLetGoOfIsTurnedAgain) {
  const Surface sheet = NumberedSurface(64, 128, /*holes=*/true);
  for (const int top : {0, 64, 0}) {
    SCOPED_TRACE(::testing::Message() << "the ship at row " << top);
    Surface turned = FilledSurface(160, 120, kBackground);
    TurnRect(turned, 80, 60, 64, 64, XYWH(0, top, 64, 64), sheet, 0.5, 0.5, true, 21);
    Surface kept = FilledSurface(160, 120, kBackground);
    DrawRotated(kept, 80, 60, 64, 64, XYWH(0, top, 64, 64), sheet, 0.5, 0.5, true, 21);
    EXPECT_EQ(Pixels(kept), Pixels(turned));
  }
}

TEST(TurnCache, AChangedPictureIsTurnedAnew) {
  Surface sheet = NumberedSurface(16, 16);
  Surface before = FilledSurface(40, 40, kBackground);
  DrawRotated(before, 20, 20, 16, 16, XYWH(0, 0, 16, 16), sheet, 0.5, 0.5, true, 10);
  FillRect(sheet, XYWH(0, 0, 16, 16), 0x1234);
  Surface after = FilledSurface(40, 40, kBackground);
  DrawRotated(after, 20, 20, 16, 16, XYWH(0, 0, 16, 16), sheet, 0.5, 0.5, true, 10);
  EXPECT_EQ(after.at(20, 20), 0x1234);
  EXPECT_NE(before.at(20, 20), 0x1234);
}

}  // namespace
}  // namespace qlm
