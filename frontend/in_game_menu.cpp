#include "frontend/in_game_menu.h"

#include <algorithm>

#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"

namespace qlm {
namespace {

constexpr uint8_t kFullyOpen = 16;
constexpr int kStripStep = 4;
constexpr int kYesColumn = 256;  // the yes button's picture
constexpr int kOffMarkColumn = 320;

// The highlighted picture of an icon lies one row below the normal one.
int IconRow(bool lit) { return lit ? kIconSize : 0; }

}  // namespace

bool InsideWithEdges(const TRect& rect, TPoint point) {
  return point.x >= rect.Left && point.x <= rect.Right && point.y >= rect.Top &&
         point.y <= rect.Bottom;
}

void OpenConfirmBox(World& world, ConfirmAction action) {
  TConfirmBox& box = world.ConfirmBox;
  const bool surrender = action == kReturnToMenu;
  const int icon_left = ((surrender ? kSurrenderIcon : kTerminateIcon) - kSoundIcon) * kIconSize;
  box.Action = action;
  box.CurRect = {icon_left, 0, icon_left + kIconSize, kIconSize};
  box.Step = 0;
  box.Prompt.Assign(surrender ? "return to menu?" : "really quit?");
  box.TextX = surrender ? 208 : 240;
  box.Visible = 1;
}

void StepConfirmBox(World& world) {
  TConfirmBox& box = world.ConfirmBox;
  if (!box.Visible) return;
  const TRect& end = ConfirmBoxEndRect;
  if (box.Step >= kFullyOpen) {
    box.CurRect = end;
    return;
  }
  // Each step covers an equal share of what is left, so the last one lands on the end.
  const int32_t steps_left = kFullyOpen - box.Step;
  box.CurRect.Left += (end.Left - box.CurRect.Left) / steps_left;
  box.CurRect.Top += (end.Top - box.CurRect.Top) / steps_left;
  box.CurRect.Right += (end.Right - box.CurRect.Right) / steps_left;
  box.CurRect.Bottom += (end.Bottom - box.CurRect.Bottom) / steps_left;
  ++box.Step;
}

void DrawConfirmBox(const World& world, Canvas& canvas) {
  const TConfirmBox& box = world.ConfirmBox;
  if (!box.Visible) return;
  canvas.SetPenWidth(box.Step >> 1);
  canvas.SetPenColour(InsideWithEdges(box.CurRect, world.MousePos) ? Rgb{255, 150, 0}
                                                                   : Rgb{0, 255, 0});
  canvas.Rectangle(box.CurRect.Left, box.CurRect.Top, box.CurRect.Right, box.CurRect.Bottom);
  if (box.Step == kFullyOpen) {
    canvas.SetFontSize(24);
    canvas.SetFontColour({102, 102, 255});
    // Inside the box's wide line.
    canvas.TextOutWithin(box.TextX, 160, box.CurRect.Right - canvas.settings().pen_width,
                         box.Prompt.view());
  }
}

void DrawConfirmButtons(const World& world, Display& display) {
  const TConfirmBox& box = world.ConfirmBox;
  if (!box.Visible || box.Step != kFullyOpen) return;
  const bool on_yes = InsideWithEdges(ConfirmYesRect, world.MousePos);
  const bool on_no = InsideWithEdges(ConfirmNoRect, world.MousePos);
  BlitFast(display.BackBuffer, ConfirmYesRect.Left, ConfirmYesRect.Top, display.IconsSurface,
           XYWH(kYesColumn, IconRow(on_yes), kIconSize, kIconSize), Copy::kKeyed);
  // The no button is the terminate icon's picture.
  BlitFast(display.BackBuffer, ConfirmNoRect.Left, ConfirmNoRect.Top, display.IconsSurface,
           XYWH((kTerminateIcon - kSoundIcon) * kIconSize, IconRow(on_no), kIconSize, kIconSize),
           Copy::kKeyed);
}

void StepIconStrip(World& world) {
  // Held to 0..64 even from a height that is not a multiple of the step.
  if (world.StripOpen && world.StripHeight < kIconSize)
    world.StripHeight = static_cast<uint8_t>(std::min(world.StripHeight + kStripStep, kIconSize));
  if (!world.StripOpen && world.StripHeight > 0)
    world.StripHeight = static_cast<uint8_t>(std::max(world.StripHeight - kStripStep, 0));
}

void DrawIconStrip(const World& world, Display& display) {
  const int h = world.StripHeight;
  if (h == 0) return;
  Surface& back = display.BackBuffer;
  const Surface& icons = display.IconsSurface;
  // The lower h rows of each picture: the strip slides down from the top edge.
  BlitFast(back, 0, 0, icons, XYWH(0, kIconSize - h, 4 * kIconSize, h), Copy::kKeyed);
  if (world.HoverItem >= kSoundIcon && world.HoverItem <= kTerminateIcon) {
    const int x = (world.HoverItem - kSoundIcon) * kIconSize;
    BlitFast(back, x, 0, icons, XYWH(x, 2 * kIconSize - h, kIconSize, h), Copy::kKeyed);
  }
  const TRect off_mark = XYWH(kOffMarkColumn, kIconSize - h, kIconSize, h);
  if (!world.SfxOn) BlitFast(back, 0, 0, icons, off_mark, Copy::kKeyed);
  if (!world.MusicOn) BlitFast(back, kIconSize, 0, icons, off_mark, Copy::kKeyed);
}

void CloseIconStrip(World& world) { world.StripOpen = 0; }

}  // namespace qlm
