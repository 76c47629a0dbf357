/*
 * Moves and draws the credits screen and answers its clicks. PlaceCreditSprites gives
 * CreditSprites the places and velocities that MoveCreditSprites then updates, and DrawCredits
 * reads them without changing the world. Drawing runs from back to front: the gauges, then the
 * frame and texts through the canvas, then the button once the canvas is released.
 */
#include "frontend/credits.h"

#include <array>
#include <string_view>

#include "core/random.h"
#include "display/canvas.h"
#include "display/display.h"
#include "scenery/pulse.h"

namespace qlm {
namespace {

constexpr std::string_view kGameTitle = "Quillomar";
// DrawCredits places each line by its index, so a line added here needs a WriteText call of its
// own.
constexpr std::array<std::string_view, 2> kCreditLines = {
    "by the Quillomar team",
    "written in C++ with SDL2 and cairo",
};

constexpr TRect kCreditsFrame{80, 60, 560, 420};
constexpr int kCreditsPen = 3;
// The gauges stay within x 0..576 and y 0..416, a gauge's size inside the screen.
constexpr TPoint kSpriteRoom{576, 416};

}  // namespace

void PlaceCreditSprites(World& world) {
  for (TCreditSprite& sprite : world.CreditSprites) {
    sprite.Pos.y = Random(world, kSpriteRoom.y);
    sprite.Pos.x = Random(world, kSpriteRoom.x);
    sprite.Vel.y = Random(world, 9) - 4;
    sprite.Vel.x = Random(world, 9) - 4;
  }
}

// The position is not pulled back at an edge, only the velocity changes: from x = 2 at velocity -4
// a gauge goes to -2 and is then sent right. A velocity of 0 on one axis stays 0, as the gauge
// never crosses an edge there.
void MoveCreditSprites(World& world) {
  for (TCreditSprite& sprite : world.CreditSprites) {
    sprite.Pos.x += sprite.Vel.x;
    sprite.Pos.y += sprite.Vel.y;
    if (sprite.Pos.x < 0) sprite.Vel.x = Random(world, 4) + 1;
    if (sprite.Pos.y < 0) sprite.Vel.y = Random(world, 4) + 1;
    if (sprite.Pos.x > kSpriteRoom.x) sprite.Vel.x = Random(world, 4) - 4;
    if (sprite.Pos.y > kSpriteRoom.y) sprite.Vel.y = Random(world, 4) - 4;
  }
}

void DrawCredits(const World& world, Display& display) {
  // Every gauge runs through its eight frames forwards and back in 28 frames, all in step.
  const int gauge_frame = Pulse(world.FrameCount / 2, 14);
  for (int k = 0; k < int(world.CreditSprites.size()); ++k) {
    const TCreditSprite& sprite = world.CreditSprites[k];
    DrawImage(display.BackBuffer, sprite.Pos.x, sprite.Pos.y, true, display.ShieldSurface,
              XYWH(64 * gauge_frame, 64 * k, 64, 64));
  }

  // With w = 5, 22 * w is 110 and 255 - 22 * w is 145; a w above 11 would not fit the byte.
  const int w = ColourPulse(world.FrameCount);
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

  DrawButtons(display, display.ButtonsSurface, kCreditsButtons);
  // The back button is 47 rows high here, and so is its hover frame.
  if (const Button* back = FindButton(kCreditsButtons, world.HoverItem))
    FrameButton(display, *back, XYWH(0, 384, 250, 47));
}

ClickResult ClickCredits(World& world, Services& services, Display&) {
  // Even the back button returns kNone, as SetScreen makes the change and the game stays open.
  if (world.HoverItem != 1) return ClickResult::kNone;
  PlayClick(world, services);
  SetScreen(world, services, kTitle);
  return ClickResult::kNone;
}

}  // namespace qlm
