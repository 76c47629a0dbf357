#include "frontend/ranking.h"

#include <span>

#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "display/image_archive.h"
#include "scenery/digits.h"
#include "scenery/pulse.h"

namespace qlm {
namespace {

constexpr int kPlaces = 10;       // entry 10 of a table is never shown
constexpr int kValuesLeft = 430;  // the values, right of the names

constexpr std::span<const Button> kTabs(kRankingButtons, 3);
constexpr const Button& kBack = kRankingButtons[3];

// The tab of mission 1..3; none for any other number.
const Button* TabOf(int32_t mission) {
  return mission >= 1 && mission <= 3 ? &kTabs[mission - 1] : nullptr;
}

void DrawTable(const World& world, Display& display, int mission) {
  const THiscoreTable& table = world.Hiscores[mission - 1];
  const int w = ColourPulse(world.FrameCount);
  Canvas& canvas = SurfaceCanvas(display.BackBuffer);
  for (int r = 0; r < kPlaces; ++r)
    WriteText(canvas, {170, 132 + 25 * r, 12, kValuesLeft},
              {0, uint8_t(255 - 15 * w), uint8_t(15 * w)}, table[r].Name.view());
  canvas.SetPenColour({0, uint8_t(22 * w), uint8_t(22 * w)});
  canvas.SetPenWidth(2);
  canvas.SetBrushSolid(false);
  canvas.Rectangle(100, 125, 530, 390);
  ReleaseCanvas(canvas);
  for (int r = 0; r < kPlaces; ++r) {
    // A score with leading zeros, or a time (mission 3).
    const int32_t value = table[r].Value;
    DrawGlyphs(display.BackBuffer, kValuesLeft, 136 + 25 * r, display.DigiSurface,
               mission == 3 ? TimeGlyphs(value) : ValueGlyphs(value));
  }
}

}  // namespace

void DrawRanking(const World& world, Display& display, const ImageArchive& pictures) {
  DrawButtons(display, display.ButtonsSurface, kTabs);
  // A mission number from outside 1..3 has no table to show.
  const Button* shown = TabOf(world.MissionMode);
  if (shown) FrameButton(display, *shown, kSelectionFrame);
  if (const Button* lit = TabOf(world.HoverItem)) FrameButton(display, *lit, kHoverFrame);
  LoadImageInto(display.BackBuffer, 110, 130, pictures.Find("ranking"));
  if (shown) DrawTable(world, display, world.MissionMode);
  DrawButtons(display, display.ButtonsSurface, {&kBack, 1});
  if (world.HoverItem == kBack.item) FrameButton(display, kBack, kHoverFrame);
}

ClickResult ClickRanking(World& world, Services& services, Display&) {
  if (world.HoverItem < 1 || world.HoverItem > 4) return ClickResult::kNone;
  PlayClick(world, services);
  if (world.HoverItem == kBack.item) {
    SetScreen(world, services, kTitle);
  } else {
    world.MissionMode = world.HoverItem;  // the table shown
  }
  return ClickResult::kNone;
}

}  // namespace qlm
