#include "frontend/menu_screens.h"

#include <array>
#include <string_view>

#include "core/random.h"
#include "core/ships.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "frontend/menu_pictures.h"
#include "platform/platform.h"
#include "scenery/starfield.h"

namespace qlm {
namespace {

// What the mission-choice screen says of each mission while the mouse is over its button.
constexpr std::array<std::string_view, 3> kMissionDescriptions = {
    "earn as much points as possible in 3 minutes!",
    "\"All You Can Kill!\" - play until you die!",
    "exterminate 30 aliens - your time will be recorded!",
};

constexpr std::string_view kGameTitle = "Quillomar";
constexpr std::array<std::string_view, 2> kCreditLines = {
    "by the Quillomar team",
    "written in C++ with SDL2 and cairo",
};

constexpr TRect kCreditsFrame{80, 60, 560, 420};
constexpr int kCreditsPen = 3;

// The ship choice's texts: the ship's name ends before the hangar bay of its picture, the
// player's name within the name row (where the name box lies over it).
constexpr int kHangarLeft = 322;
constexpr int kNameRowRight = 510;

constexpr int kMenuLeft = 185;  // the main-menu and mission buttons' column
constexpr int kMenuTop = 180;
constexpr int kMenuRow = 48;

// The two bands of the title picture at the top of the screen.
void DrawTitlePicture(Display& display) {
  BlitKeyed(display, 80, 0, display.MenuSurface, XYWH(0, 700, 480, 70));
  BlitKeyed(display, 130, 70, display.MenuSurface, XYWH(50, 770, 380, 100));
}

// A column of buttons at (185, 180) with the hover frame over button HoverItem (which far
// below the column, for a number of another screen, leaves the screen and draws nothing).
void DrawButtonColumn(const World& world, Display& display, const TRect& buttons) {
  BlitKeyed(display, kMenuLeft, kMenuTop, display.ButtonsSurface, buttons);
  if (world.HoverItem > 0)
    BlitKeyed(display, kMenuLeft, kMenuTop - kMenuRow + kMenuRow * world.HoverItem,
              display.ButtonsSurface, kHoverFrame);
}

// The ship-choice panel's highlighted rows, by HoverItem; the rating bars (2) have none.
struct PanelHighlight {
  TRect source;  // in the atlas
  TPoint at;
};
constexpr std::array<PanelHighlight, 6> kPanelHighlights = {{
    {},
    {XYWH(0, 300, 400, 55), {120, 90}},   // 1: the player's name
    {},                                   // 2: the rating bars
    {XYWH(0, 422, 98, 61), {120, 212}},   // 3: previous ship
    {XYWH(98, 422, 98, 61), {218, 212}},  // 4: next ship
    {XYWH(0, 545, 400, 55), {120, 335}},  // 5: launch
}};

// A rating 0..100 as a bar 101..176 pixels long, one atlas row of bars per rating.
void DrawRatingBar(Display& display, int32_t rating, int row, int y) {
  const int32_t width = rating * 75 / 100 + 101;
  BlitKeyed(display, 127, y, display.MenuSurface, XYWH(0, 600 + 15 * row, width, 15));
}

}  // namespace

void DrawTitleScreen(World& world, Services& services) {
  Display& display = services.display;
  DrawDriftingBackground(world, display);
  DrawTitlePicture(display);
  DrawButtonColumn(world, display, kMainMenuButtons);
}

void DrawMissionChoice(World& world, Services& services) {
  Display& display = services.display;
  DrawDriftingBackground(world, display);
  DrawTitlePicture(display);
  DrawButtonColumn(world, display, kMissionButtons);
  if (world.HoverItem >= 1 && world.HoverItem <= 3) {
    const int w = Pulse(world.FrameCount);
    Canvas& canvas = SurfaceCanvas(display.BackBuffer);
    WriteText(canvas, {100, 400, 14, kScreenWidth}, {0, uint8_t(255 - 15 * w), uint8_t(15 * w)},
              kMissionDescriptions[world.HoverItem - 1]);
    ReleaseCanvas(canvas);
  }
}

void DrawShipChoice(World& world, Services& services) {
  Display& display = services.display;
  const TShip& ship = CurrentShip(world);
  DrawDriftingBackground(world, display);
  BlitKeyed(display, 120, 90, display.MenuSurface, XYWH(0, 0, 400, 300));
  if (world.HoverItem < kPanelHighlights.size()) {
    const PanelHighlight& lit = kPanelHighlights[world.HoverItem];
    if (lit.source != TRect{})
      BlitKeyed(display, lit.at.x, lit.at.y, display.MenuSurface, lit.source);
  }
  DrawRatingBar(display, ship.SpeedRating, 0, 280);
  DrawRatingBar(display, ship.ShieldRating, 1, 295);
  DrawRatingBar(display, ship.FireRating, 2, 310);
  // Breathing: 184 x 136 at d = 0, 136 x 184 at d = 24.
  const int d = Swing(world.FrameCount, 12) * 4;
  DrawShipPicture(world, display, {328 + d, 172 - d, 512 - d, 308 + d});

  constexpr Rgb kNameColour{102, 102, 255};
  Canvas& canvas = SurfaceCanvas(display.BackBuffer);
  WriteText(canvas, {130, 170, 24, kHangarLeft}, kNameColour, ship.Name.view());
  WriteText(canvas, {130, 100, 24, kNameRowRight}, kNameColour, world.PlayerName.view());
  ReleaseCanvas(canvas);
}

void DrawCredits(World& world, Services& services) {
  Display& display = services.display;
  DrawDriftingBackground(world, display);

  // Every gauge runs through its eight frames forwards and back in 28 frames, all in step.
  const int gauge_frame = Swing(world.FrameCount / 2, 14);
  for (int k = 0; k < int(world.CreditSprites.size()); ++k) {
    TCreditSprite& sprite = world.CreditSprites[k];
    sprite.Pos.x += sprite.Vel.x;
    sprite.Pos.y += sprite.Vel.y;
    if (sprite.Pos.x < 0) sprite.Vel.x = Random(world, 4) + 1;
    if (sprite.Pos.y < 0) sprite.Vel.y = Random(world, 4) + 1;
    if (sprite.Pos.x > 576) sprite.Vel.x = Random(world, 4) - 4;
    if (sprite.Pos.y > 416) sprite.Vel.y = Random(world, 4) - 4;
    DrawImage(display.BackBuffer, sprite.Pos.x, sprite.Pos.y, true, display.ShieldSurface,
              XYWH(64 * gauge_frame, 64 * k, 64, 64));
  }

  const int w = Pulse(world.FrameCount);
  Canvas& canvas = SurfaceCanvas(display.BackBuffer);
  canvas.SetPenColour({0, uint8_t(22 * w), uint8_t(22 * w)});
  canvas.SetPenWidth(kCreditsPen);
  canvas.SetBrushSolid(false);
  canvas.Rectangle(kCreditsFrame.Left, kCreditsFrame.Top, kCreditsFrame.Right, kCreditsFrame.Bottom);
  // The texts keep inside the frame's line.
  const int right = kCreditsFrame.Right - kCreditsPen;
  WriteText(canvas, {128, 110, 24, right}, {0, uint8_t(255 - 22 * w), uint8_t(22 * w)},
            kGameTitle);
  const Rgb line_colour{uint8_t(255 - 22 * w), 0, uint8_t(22 * w)};
  WriteText(canvas, {210, 180, 14, right}, line_colour, kCreditLines[0]);
  WriteText(canvas, {160, 210, 14, right}, line_colour, kCreditLines[1]);
  ReleaseCanvas(canvas);

  BlitKeyed(display, 192, 320, display.ButtonsSurface, kBackButton);
  // The back button is 47 rows high here, and so is its hover frame.
  if (world.HoverItem == 1)
    BlitKeyed(display, 192, 320, display.ButtonsSurface, XYWH(0, 384, 250, 47));
}

}  // namespace qlm
