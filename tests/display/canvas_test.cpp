#include "display/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/draw.h"
#include "pictures.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::Pixels;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOrange{255, 150, 50};

// The box around every pixel that is not black, or an empty box.
TRect Ink(const Surface& s) {
  TRect box{s.width(), s.height(), 0, 0};
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.at(x, y)) {
        box.Left = std::min(box.Left, x), box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1), box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box.Left < box.Right ? box : TRect{};
}

template <class Draw>
Surface Drawn(int w, int h, Draw draw) {
  Surface s = FilledSurface(w, h, 0);
  Canvas& canvas = SurfaceCanvas(s);
  draw(canvas);
  ReleaseCanvas(canvas);
  return s;
}

TEST(Canvas, FirstUseHasAOnePixelBlackPenAndAClearBrush) {
  Surface s(8, 8);
  const CanvasSettings& settings = SurfaceCanvas(s).settings();
  EXPECT_EQ(settings.pen_width, 1);
  EXPECT_EQ(settings.pen_colour, (Rgb{0, 0, 0}));
  EXPECT_FALSE(settings.brush_solid);
}

TEST(Canvas, KeepsItsSettingsFromOneUseToTheNext) {
  Surface s(8, 8);
  Canvas& first = SurfaceCanvas(s);
  first.SetPenColour(kOrange);
  first.SetPenWidth(3);
  first.SetFontSize(14);
  first.SetBrushSolid(true);
  const CanvasSettings set = first.settings();
  ReleaseCanvas(first);
  s.Resize(16, 4);
  EXPECT_EQ(SurfaceCanvas(s).settings(), set);
}

// One-pixel outlines cover the columns x1 and x2 - 1 and the rows y1 and y2 - 1.
TEST(Canvas, RectangleOutlineCoversTheBoxLessItsRightAndBottom) {
  for (const int pen : {1, 0}) {
    SCOPED_TRACE(pen);
    const Surface s = Drawn(40, 30, [pen](Canvas& c) {
      c.SetPenColour(kOrange);
      c.SetPenWidth(pen);
      c.Rectangle(10, 10, 20, 15);
    });
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool in_box = x >= 10 && x < 20 && y >= 10 && y < 15;
        const bool edge = in_box && (x == 10 || x == 19 || y == 10 || y == 14);
        EXPECT_EQ(s.at(x, y), edge ? ToRgb565(kOrange) : 0) << x << "," << y;
      }
  }
}

TEST(Canvas, WidePensAndSolidBrushes) {
  const Surface wide = Drawn(40, 30, [](Canvas& c) {
    c.SetPenColour(kWhite);
    c.SetPenWidth(3);
    c.Rectangle(10, 10, 30, 20);
  });
  // Three pixels thick, centred on the one-pixel outline.
  for (const int x : {9, 10, 11}) EXPECT_EQ(wide.at(x, 15), 0xFFFF) << x;
  EXPECT_EQ(wide.at(8, 15), 0);
  EXPECT_EQ(wide.at(12, 15), 0);
  EXPECT_EQ(wide.at(20, 15), 0);

  const Surface filled = Drawn(40, 30, [](Canvas& c) {
    c.SetPenColour(kWhite);
    c.SetBrushColour(kOrange);
    c.SetBrushSolid(true);
    c.Rectangle(10, 10, 30, 20);
  });
  EXPECT_EQ(filled.at(10, 10), 0xFFFF);
  EXPECT_EQ(filled.at(20, 15), ToRgb565(kOrange));
  EXPECT_EQ(Ink(filled), (TRect{10, 10, 30, 20}));
}

TEST(Canvas, EllipseTouchesEverySideOfItsBoxAndStaysInside) {
  const struct {
    TRect box;
    int pen;
  } cases[] = {
      {{10, 12, 30, 26}, 1}, {{4, 4, 68, 68}, 1}, {{20, 20, 25, 25}, 1}, {{8, 8, 40, 30}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.box.Left << "," << c.box.Top << " pen " << c.pen);
    const Surface s = Drawn(80, 80, [&](Canvas& canvas) {
      canvas.SetPenColour(kWhite);
      canvas.SetPenWidth(c.pen);
      canvas.Ellipse(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);
    });
    const int grow = c.pen / 2;  // even pens straddle the box's edge
    EXPECT_EQ(Ink(s), (TRect{c.box.Left - grow, c.box.Top - grow, c.box.Right + grow,
                             c.box.Bottom + grow}));
    EXPECT_EQ(s.at((c.box.Left + c.box.Right) / 2, (c.box.Top + c.box.Bottom) / 2), 0);
  }
  const Surface filled = Drawn(40, 40, [](Canvas& c) {
    c.SetBrushSolid(true);
    c.SetBrushColour(kOrange);
    c.Ellipse(5, 5, 35, 35);
  });
  EXPECT_EQ(filled.at(20, 20), ToRgb565(kOrange));
  EXPECT_EQ(filled.at(6, 6), 0);
}

// Rings of every radius the cockpit draws are closed, fill their box and are no thicker than
// their pen: every row and column they span holds lit pixels left of and above the centre.
TEST(Canvas, RingsAreClosedAndNoThickerThanTheirPen) {
  for (const int pen : {1, 2})
    for (int r = 1; r <= 33; ++r) {
      SCOPED_TRACE(::testing::Message() << "pen " << pen << " radius " << r);
      const Surface s = Drawn(80, 80, [&](Canvas& c) {
        c.SetPenColour(kWhite);
        c.SetPenWidth(pen);
        c.Ellipse(40 - r, 40 - r, 40 + r, 40 + r);
      });
      const TRect ink = Ink(s);
      const int grow = pen / 2;
      ASSERT_EQ(ink, (TRect{40 - r - grow, 40 - r - grow, 40 + r + grow, 40 + r + grow}));
      for (int i = ink.Top; i < ink.Bottom; ++i) {
        int row = 0, column = 0;
        for (int j = ink.Left; j < 40; ++j) row += s.at(j, i) != 0, column += s.at(i, j) != 0;
        EXPECT_GE(row, 1) << "row " << i;
        EXPECT_GE(column, 1) << "column " << i;
        EXPECT_LE(row, pen + r / 2) << "row " << i;  // the band, not a filled disc
      }
    }
}

TEST(Canvas, PolylineRunsFromTheFirstPointToTheLast) {
  const TPoint bolt[] = {{2, 3}, {12, 3}, {12, 9}, {5, 16}};
  const Surface s = Drawn(20, 20, [&](Canvas& c) {
    c.SetPenColour({0, 255, 255});
    c.Polyline(bolt);
  });
  for (const TPoint p : bolt) EXPECT_EQ(s.at(p.x, p.y), ToRgb565({0, 255, 255})) << p.x;
  EXPECT_EQ(Ink(s), (TRect{2, 3, 13, 17}));
  for (int x = 2; x <= 12; ++x) EXPECT_NE(s.at(x, 3), 0) << x;
  EXPECT_EQ(s.at(1, 3), 0);
  EXPECT_EQ(s.at(2, 4), 0);  // one pixel thin
  // A polygon closes the figure and fills it with a solid brush.
  const TPoint box[] = {{2, 2}, {14, 2}, {14, 10}, {2, 10}};
  const Surface polygon = Drawn(20, 20, [&](Canvas& c) {
    c.SetPenColour(kWhite);
    c.SetBrushSolid(true);
    c.SetBrushColour(kOrange);
    c.Polygon(box);
  });
  EXPECT_EQ(polygon.at(2, 6), 0xFFFF);  // the closing side
  EXPECT_EQ(polygon.at(8, 6), ToRgb565(kOrange));
  EXPECT_EQ(Ink(polygon), (TRect{2, 2, 15, 11}));
  // Fewer than two points draw nothing.
  EXPECT_EQ(Ink(Drawn(8, 8, [&](Canvas& c) { c.Polyline(std::span(bolt, 1)); })), TRect{});
}

// One-pixel lines in every direction, steep and shallow, end on their points and leave no
// gap; lines off the surface are cut, not wrapped.
TEST(Canvas, OnePixelLinesRunUnbrokenInEveryDirection) {
  const TPoint centre{20, 20};
  const TPoint ends[] = {{39, 20}, {39, 27}, {33, 39}, {20, 39}, {7, 39}, {1, 26},
                         {0, 20},  {2, 5},   {12, 0},  {20, 0},  {31, 1}, {39, 11}};
  for (const TPoint end : ends) {
    const TPoint line[] = {centre, end};
    const Surface s = Drawn(40, 40, [&](Canvas& c) {
      c.SetPenWidth(0);
      c.SetPenColour(kWhite);
      c.Polyline(line);
    });
    EXPECT_NE(s.at(end.x, end.y), 0) << end.x << "," << end.y;
    // Every step of the line moves to one of the eight neighbours.
    const int steps = std::max(std::abs(end.x - centre.x), std::abs(end.y - centre.y));
    int lit = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) lit += s.at(x, y) != 0;
    EXPECT_EQ(lit, steps + 1) << end.x << "," << end.y;
  }
  const TPoint off[] = {{-50, 5}, {60, 5}};
  const Surface cut = Drawn(40, 40, [&](Canvas& c) {
    c.SetPenColour(kWhite);
    c.Polyline(off);
  });
  EXPECT_EQ(Ink(cut), (TRect{0, 5, 40, 6}));
}

Surface Text(std::string_view text, int points = 24, int x = 10, int y = 20) {
  return Drawn(400, 100, [&](Canvas& c) {
    c.SetFontColour(kWhite);
    c.SetFontSize(points);
    c.TextOut(x, y, text);
  });
}

TEST(Canvas, TextSitsInItsCellBelowAndRightOfThePoint) {
  const TRect ink = Ink(Text("Hdg"));
  EXPECT_GE(ink.Left, 10);
  EXPECT_LE(ink.Left, 14);
  EXPECT_GE(ink.Top, 20);
  // 24 points are 32 pixels: capitals about 23 high, the cell about 32 to 37.
  const TRect capital = Ink(Text("H"));
  EXPECT_NEAR(capital.Bottom - capital.Top, 23, 2);
  EXPECT_NEAR(ink.Bottom - ink.Top, 30, 3);
  EXPECT_LE(ink.Bottom, 20 + 38);
  // Smaller sizes are smaller in proportion.
  const TRect small = Ink(Text("H", 12));
  EXPECT_NEAR(small.Bottom - small.Top, 12, 1);
}

TEST(Canvas, TextIsAntiAliasedAndHasNoBackground) {
  const Surface s = Text("Quill", 14);
  bool grey = false;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) grey |= s.at(x, y) != 0 && s.at(x, y) != 0xFFFF;
  EXPECT_TRUE(grey);
  EXPECT_EQ(s.at(10, 20), 0);  // the cell's corner stays as it was
}

TEST(Canvas, TextIsWindows1252BytesWithALength) {
  // Control and undefined bytes draw as '?'; 0xB4 is the acute accent, 0xE9 an e with one.
  EXPECT_EQ(Pixels(Text("a\x01z")), Pixels(Text("a?z")));
  EXPECT_EQ(Pixels(Text("a\x81z")), Pixels(Text("a?z")));
  EXPECT_NE(Ink(Text("\xB4")), TRect{});
  EXPECT_NE(Pixels(Text("\xE9")), Pixels(Text("e")));
  // No terminating zero is needed or read: a cut view draws only its own bytes.
  const char bytes[] = {'A', 'B', 'C'};
  EXPECT_EQ(Pixels(Text(std::string_view(bytes, 2))), Pixels(Text("AB")));
  EXPECT_EQ(Pixels(Text(std::string_view("A\0B", 3))), Pixels(Text("A?B")));
}

Surface TextWithin(std::string_view text, int right, int points = 24, int x = 10) {
  return Drawn(400, 100, [&](Canvas& c) {
    c.SetFontColour(kWhite);
    c.SetFontSize(points);
    c.TextOutWithin(x, 20, right, text);
  });
}

// A text that ends within its room is drawn as TextOut draws it, to the pixel; its ink may
// end on the room's last column.
TEST(Canvas, TextThatFitsItsRoomIsDrawnAsItIs) {
  for (const std::string_view text : {"mission failed", "W", "Tavrin"}) {
    SCOPED_TRACE(std::string(text));
    const Surface plain = Text(text);
    const int ink_right = Ink(plain).Right;
    EXPECT_EQ(Pixels(TextWithin(text, ink_right)), Pixels(plain));
    EXPECT_EQ(Pixels(TextWithin(text, 400)), Pixels(plain));
    EXPECT_NE(Pixels(TextWithin(text, ink_right - 1)), Pixels(plain));
  }
  EXPECT_EQ(Ink(TextWithin("", 10)), TRect{});
}

// A text too long for its room is set in the largest size whose ink ends before the room's
// end, from the same start and on the same baseline (none of them reaches below it).
TEST(Canvas, TextTooLongForItsRoomIsSetSmallerOnTheSameBaseline) {
  const struct {
    std::string_view text;
    int points;
    int room;
  } cases[] = {{"WWWWWWWWWWWW", 24, 260}, {"mission completed", 24, 280},
               {"Hiscore", 14, 40},       {"exterminate 30 aliens", 12, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    Surface s(1, 1);
    Canvas& canvas = SurfaceCanvas(s);
    canvas.SetFontSize(c.points);
    const int size = canvas.FittingSize(c.room, c.text);
    ASSERT_LT(size, c.points);
    const TRect fitted = Ink(TextWithin(c.text, 10 + c.room, c.points));
    EXPECT_LE(fitted.Right, 10 + c.room);
    EXPECT_EQ(fitted.Left, Ink(Text(c.text, size)).Left);
    EXPECT_EQ(fitted.Bottom, Ink(Text(c.text, c.points)).Bottom) << "the baseline";
    // One size larger would not have fitted.
    EXPECT_GT(Ink(Text(c.text, size + 1)).Right, 10 + c.room);
    EXPECT_EQ(canvas.settings().font_size, c.points) << "the canvas keeps its font";
  }
}

// A room of nothing, or less, sets the text in the smallest size rather than failing.
TEST(Canvas, NoRoomAtAllGivesTheSmallestSize) {
  Surface s(1, 1);
  Canvas& canvas = SurfaceCanvas(s);
  canvas.SetFontSize(24);
  EXPECT_EQ(canvas.FittingSize(0, "W"), 1);
  EXPECT_EQ(canvas.FittingSize(-50, "W"), 1);
  EXPECT_EQ(canvas.FittingSize(-50, ""), 24) << "nothing to fit";
}

// Boxes one pixel wide or high are a line of pixels; empty and inverted boxes draw nothing.
TEST(Canvas, ThinAndEmptyBoxes) {
  const struct {
    TRect box;
    TRect ink;
  } cases[] = {
      {{5, 5, 6, 10}, {5, 5, 6, 10}},
      {{5, 5, 12, 6}, {5, 5, 12, 6}},
      {{5, 5, 5, 10}, {}},
      {{8, 8, 4, 12}, {}},
      {{8, 8, 12, 4}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.box.Left << "," << c.box.Top << "," << c.box.Right << "," << c.box.Bottom);
    const TRect b = c.box;
    EXPECT_EQ(Ink(Drawn(20, 20,
                        [&](Canvas& canvas) {
                          canvas.SetPenColour(kWhite);
                          canvas.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
                        })),
              c.ink);
    if (c.ink == TRect{}) {
      EXPECT_EQ(Ink(Drawn(20, 20,
                          [&](Canvas& canvas) {
                            canvas.SetPenColour(kWhite);
                            canvas.Ellipse(b.Left, b.Top, b.Right, b.Bottom);
                          })),
                TRect{});
    }
  }
}

// Sizes out of all reason are brought into range (1 to 400 points) instead of asking for no
// glyphs or enormous ones.
TEST(Canvas, StrayFontSizesAreBroughtIntoRange) {
  EXPECT_EQ(Pixels(Text("W", 0)), Pixels(Text("W", 1)));
  EXPECT_EQ(Pixels(Text("W", -12)), Pixels(Text("W", 1)));
  EXPECT_EQ(Pixels(Text("W", 100000, 0, -300)), Pixels(Text("W", 400, 0, -300)));
  EXPECT_NE(Ink(Text("W", 100000, 0, -300)), TRect{});
}

// Canvas drawing and copies see each other's pixels on both sides of the canvas's use.
TEST(Canvas, BlitsAndTheCanvasShareThePixels) {
  Surface s = FilledSurface(20, 20, 0);
  Canvas& canvas = SurfaceCanvas(s);
  canvas.SetPenColour(kWhite);
  canvas.Rectangle(0, 0, 4, 4);
  ReleaseCanvas(canvas);
  EXPECT_EQ(s.at(0, 0), 0xFFFF);

  FillSurface(s, 0);
  s.row(10)[10] = 0x1234;
  Canvas& again = SurfaceCanvas(s);
  again.Rectangle(15, 15, 17, 17);
  ReleaseCanvas(again);
  EXPECT_EQ(s.at(0, 0), 0);
  EXPECT_EQ(s.at(10, 10), 0x1234);
  EXPECT_EQ(s.at(15, 15), 0xFFFF);
}

TEST(Canvas, FollowsItsSurfaceWhenItIsResizedOrMoved) {
  Surface s(8, 8);
  SurfaceCanvas(s).SetPenColour(kWhite);
  ReleaseCanvas(s.canvas());
  s.Resize(30, 30);
  Canvas& resized = SurfaceCanvas(s);
  resized.Rectangle(20, 20, 30, 30);
  ReleaseCanvas(resized);
  EXPECT_EQ(s.at(29, 29), 0xFFFF);

  Surface moved = std::move(s);
  Canvas& after_move = SurfaceCanvas(moved);
  after_move.Rectangle(0, 0, 2, 2);
  ReleaseCanvas(after_move);
  EXPECT_EQ(moved.at(0, 0), 0xFFFF);
  EXPECT_EQ(moved.at(29, 29), 0xFFFF);

  Surface empty;
  Canvas& nothing = SurfaceCanvas(empty);
  nothing.Rectangle(0, 0, 5, 5);
  nothing.TextOut(0, 0, "x");
  ReleaseCanvas(nothing);
}

}  // namespace
}  // namespace qlm
