// A surface filled and then drawn on by its canvas knows where it may differ from its fill;
// the next fill and a keyed copy of it take only that part. Whatever was drawn, and however,
// the copy and the fill must come out as if they had gone over every pixel.
#include <gtest/gtest.h>

#include <functional>

#include "display/canvas.h"
#include "display/draw.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::kBackground;
using testing::Pixels;

// Each pixel of the source that is not the key, over the background.
Surface KeyedByHand(const Surface& src) {
  Surface out = FilledSurface(src.width(), src.height(), kBackground);
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      if (src.at(x, y) != src.transparent_colour) out.row(y)[x] = src.at(x, y);
  return out;
}

struct Drawing {
  const char* what;
  std::function<void(Surface&)> draw;  // after the surface was filled with its key
};

TEST(DrawnBox, KeyedCopiesAndFillsGoOverEverythingDrawn) {
  const TPoint emblem[] = {{30, 20}, {90, 25}, {80, 70}, {25, 60}};
  const TPoint bolt[] = {{5, 75}, {40, 50}, {118, 79}};
  const auto canvas = [](auto paint) {
    return [paint](Surface& s) {
      Canvas& c = SurfaceCanvas(s);
      c.SetPenColour({255, 255, 255});
      c.SetBrushColour({200, 10, 10});
      paint(c);
      ReleaseCanvas(c);
    };
  };
  const Drawing drawings[] = {
      {"nothing", [](Surface&) {}},
      {"a filled polygon", canvas([&](Canvas& c) {
         c.SetBrushSolid(true);
         c.Polygon(emblem);
       })},
      {"a wide ring cut by the edges", canvas([](Canvas& c) {
         c.SetPenWidth(6);
         c.Ellipse(-20, 50, 60, 130);
       })},
      {"a one-pixel line and a filled rectangle", canvas([&](Canvas& c) {
         c.SetPenWidth(1);
         c.Polyline(bolt);
         c.SetBrushSolid(true);
         c.Rectangle(100, 2, 126, 12);
       })},
      {"shapes wholly off the surface", canvas([](Canvas& c) {
         c.SetPenWidth(2);
         c.Ellipse(-50, -50, -10, -10);
         c.Rectangle(200, 10, 240, 40);
       })},
      {"a polygon, then a pixel written straight", [&](Surface& s) {
         canvas([&](Canvas& c) { c.Polygon(emblem); })(s);
         s.row(78)[126] = 0x1234;
       }},
      {"a pixel written straight, then a polygon", [&](Surface& s) {
         s.row(1)[1] = 0x1234;
         canvas([&](Canvas& c) { c.Polygon(emblem); })(s);
       }},
      {"a text", canvas([](Canvas& c) {
         c.SetFontColour({0, 255, 0});
         c.TextOut(4, 40, "Shield : 100 %");
       })},
  };
  for (const Drawing& d : drawings) {
    SCOPED_TRACE(d.what);
    Surface src(128, 80);
    FillSurface(src, 0x0F0F);  // another colour first: the next fill has to cover it all
    FillSurface(src, src.transparent_colour);
    d.draw(src);
    for (const TRect part : {XYWH(0, 0, 128, 80), XYWH(20, 15, 60, 40)}) {
      Surface copied = FilledSurface(128, 80, kBackground);
      BlitFast(copied, part.Left, part.Top, src, part, Copy::kKeyed);
      Surface by_hand = FilledSurface(128, 80, kBackground);
      const Surface whole_src = KeyedByHand(src);
      for (int y = part.Top; y < part.Bottom; ++y)
        for (int x = part.Left; x < part.Right; ++x) by_hand.row(y)[x] = whole_src.at(x, y);
      EXPECT_EQ(Pixels(copied), Pixels(by_hand));
    }
    d.draw(src);  // the same again, then a fill in the key and one in another colour
    for (const uint16_t colour : {src.transparent_colour, uint16_t{0x4321}}) {
      FillSurface(src, colour);
      EXPECT_EQ(Pixels(src), Pixels(FilledSurface(128, 80, colour)));
    }
  }
}

// A surface filled in another colour than its key has no part a keyed copy may pass over.
TEST(DrawnBox, AFillThatIsNotTheKeyIsCopied) {
  Surface src(16, 8);
  FillSurface(src, 0x0842);
  Surface copied = FilledSurface(16, 8, kBackground);
  BlitFast(copied, 0, 0, src, XYWH(0, 0, 16, 8), Copy::kKeyed);
  EXPECT_EQ(Pixels(copied), Pixels(FilledSurface(16, 8, 0x0842)));
}

}  // namespace
}  // namespace qlm
