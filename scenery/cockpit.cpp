#include "scenery/cockpit.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/arena.h"
#include "core/ships.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "scenery/pulse.h"
#include "scenery/readouts.h"

namespace qlm {
namespace {

constexpr Rgb kLime{0, 255, 0};

// Shield × scale div the ship's rating, truncated toward zero: the gauge's column (scale 7)
// and the percentage (100). A rating of 0 counts as an empty gauge.
int64_t ShieldShare(const World& world, int scale) {
  const int32_t rating = CurrentShip(world).ShieldRating;
  return rating == 0 ? 0 : int64_t{world.Shield} * scale / rating;
}

void ShieldGauge(const World& world, Display& display) {
  // A column off the sheet (a shield below 0 or above the rating) draws no gauge.
  const int column = static_cast<int>(ShieldShare(world, 7));
  BlitFast(display.BackBuffer, 540, 36, display.ShieldSurface,
           XYWH(64 * column, 64 * CurrentShipRow(world), 64, 64), Copy::kKeyed);
}

// Grows up from y 100 on the dial's grid, 12 pixels per speed rating of speed. A bar too
// tall for the sheet is not drawn.
void SpeedBar(const World& world, Display& display) {
  const int32_t rating = CurrentShip(world).SpeedRating;
  if (world.ShipSpeed <= 0 || rating <= 0) return;
  const int h = static_cast<int>(std::min<int64_t>(int64_t{world.ShipSpeed} * 12 / rating, 65));
  if (h > 0)
    BlitFast(display.BackBuffer, 461, 100 - h, display.SpeedoSurface, {65, 64 - h, 128, 64},
             Copy::kKeyed);
}

void Radar(const World& world, Display& display) {
  Surface& back = display.BackBuffer;
  BlitFast(back, 421, 261, display.RadarSurface, XYWH(0, 0, 216, 216), Copy::kKeyed);
  const TPoint ship = RadarDot(world.ShipPoint);
  BlitFast(back, ship.x, ship.y, display.BeamerSurface, {30, 25, 33, 28}, Copy::kOpaque);
}

// One frame on, one off.
void PickupBlips(const World& world, Display& display) {
  if (world.FrameCount % 2 != 0) return;
  for (const TPickup& pickup : world.Pickups) {
    const TPoint at = RadarDot({pickup.X, pickup.Y});
    BlitFast(display.BackBuffer, at.x, at.y, display.BeamerSurface, {310, 25, 312, 27},
             Copy::kKeyed);
  }
}

void Tooltip(const World& world, Canvas& canvas) {
  // By icon, from kSoundIcon to kTerminateIcon.
  static constexpr std::string_view kTips[] = {"sound on/off", "music on/off", "surrender",
                                               "terminate (no scoring)"};
  if (world.HoverItem < kSoundIcon || world.HoverItem > kTerminateIcon) return;
  canvas.SetFontSize(14);  // in the ticker's colour, bold
  canvas.TextOut(4, 68, kTips[world.HoverItem - kSoundIcon]);
}

void ShieldPercentage(const World& world, Canvas& canvas) {
  constexpr std::string_view kLabel = "Shield :", kUnit = " %";
  char text[40];
  char* end = std::copy(kLabel.begin(), kLabel.end(), text);
  end = std::to_chars(end, text + sizeof text, ShieldShare(world, 100)).ptr;
  end = std::copy(kUnit.begin(), kUnit.end(), end);
  canvas.SetFontColour(kLime);
  canvas.SetFontSize(8);
  canvas.TextOut(540, 110, std::string_view(text, end - text));
}

// Out and in every 15 frames, brightest when smallest.
void RadarRings(const World& world, Canvas& canvas) {
  const int f = Pulse(world.FrameCount, 15);
  const auto level = static_cast<uint8_t>(255 - 16 * f);
  canvas.SetPenColour({0, level, level});
  canvas.SetPenWidth(1);
  for (const Point16 beamer : world.Beamers) {
    const TPoint at = RadarDot({beamer.x, beamer.y});
    canvas.Ellipse(at.x - f, at.y - f, at.x + f, at.y + f);
  }
}

}  // namespace

void DrawCockpit(const World& world, Display& display) {
  Surface& back = display.BackBuffer;
  ShieldGauge(world, display);
  BlitFast(back, 460, 36, display.SpeedoSurface, XYWH(0, 0, 64, 64), Copy::kKeyed);
  SpeedBar(world, display);
  Radar(world, display);
  BlitFast(back, 0, 395, display.TableSurface, XYWH(0, 0, 424, 80), Copy::kKeyed);
  DrawReadouts(world, display);
  PickupBlips(world, display);
}

// The lime ring shrinks from radius 32 to 2 while the orange one grows from 0 to 30, over
// and over every 16 frames.
void DrawTurboRings(const World& world, Canvas& canvas) {
  if (world.TurboFrames > 0) {
    const int k = world.TurboFrames % 16 + 1;
    canvas.SetPenColour(kLime);
    canvas.SetPenWidth(2);
    canvas.Ellipse(320 - 2 * k, 240 - 2 * k, 320 + 2 * k, 240 + 2 * k);
    canvas.SetPenColour({255, 150, 50});
    canvas.Ellipse(288 + 2 * k, 208 + 2 * k, 352 - 2 * k, 272 - 2 * k);
    canvas.SetPenWidth(1);
  }
  canvas.SetBrushSolid(false);  // outlines only, and text without a background
}

void DrawCockpitTexts(const World& world, Canvas& canvas) {
  Tooltip(world, canvas);
  ShieldPercentage(world, canvas);
  RadarRings(world, canvas);
}

}  // namespace qlm
