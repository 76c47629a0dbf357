#include "frontend/name_entry.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/cp1252.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "platform/platform.h"

namespace qlm {
namespace {

constexpr TRect kBox = XYWH(130, 100, 380, 35);
constexpr int kFontPoints = 24;
constexpr Rgb kTextColour{102, 102, 255};
constexpr Rgb kSelectionColour{0, 0, 128};
constexpr Rgb kSelectedTextColour{255, 255, 255};
constexpr int kCaretWidth = 2;
constexpr int kBlinkFrames = 16;  // about half a second on, half off

// The caret is never past the end, whatever was stored.
int CaretOf(const TNameBox& box) { return std::min<int>(box.Caret, box.Text.view().size()); }

// Runs `measure` with the canvas set to the font the box's text is drawn in, at the size
// that fits it into the box; the canvas's settings are left as they were.
template <class Measure>
void InBoxFont(Display& display, std::string_view text, Measure measure) {
  Canvas& canvas = SurfaceCanvas(display.BackBuffer);
  const CanvasSettings saved = canvas.settings();
  canvas.SetFontSize(kFontPoints);
  canvas.SetFontBold(true);
  canvas.SetFontSize(canvas.FittingSize(kBox.Right - kBox.Left, text));
  measure(canvas);
  canvas.settings() = saved;
  ReleaseCanvas(canvas);
}

// After every change: where the caret and the end of the text lie, in pixels.
void Measure(TNameBox& box, Display& display) {
  const std::string_view text = box.Text.view();
  InBoxFont(display, text, [&](Canvas& canvas) {
    box.CaretX = static_cast<int16_t>(canvas.TextWidth(text.substr(0, CaretOf(box))));
    box.TextWidth = static_cast<int16_t>(canvas.TextWidth(text));
  });
}

// The place between two characters nearest to the screen column x.
int CaretNearest(const TNameBox& box, Display& display, int x) {
  const std::string_view text = box.Text.view();
  int nearest = 0;
  InBoxFont(display, text, [&](Canvas& canvas) {
    int distance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i <= text.size(); ++i) {
      const int from_x = std::abs(kBox.Left + canvas.TextWidth(text.substr(0, i)) - x);
      if (from_x < distance) distance = from_x, nearest = static_cast<int>(i);
    }
  });
  return nearest;
}

void SetText(TNameBox& box, std::string_view text, int caret) {
  box.Text = text;
  box.Caret = static_cast<uint8_t>(caret);
  box.Selected = 0;
}

// Backspace and Delete: the whole text while it is selected, else the character at `at`.
void Erase(TNameBox& box, int at) {
  if (box.Selected) return SetText(box, {}, 0);
  std::string text(box.Text.view());
  if (at < 0 || at >= static_cast<int>(text.size())) return;
  const int caret = CaretOf(box);
  text.erase(static_cast<std::size_t>(at), 1);
  SetText(box, text, at < caret ? caret - 1 : caret);
}

void MoveCaret(TNameBox& box, int to) {
  box.Caret = static_cast<uint8_t>(std::clamp(to, 0, static_cast<int>(box.Text.view().size())));
  box.Selected = 0;
}

void HideNameBox(World& world, Platform& platform) {
  world.NameBox.Visible = 0;
  platform.StopTextInput();
  platform.ReleaseCursor();
}

bool Typeable(uint8_t byte) { return byte >= 0x20 && byte != 0x7F; }

}  // namespace

void OpenNameBox(World& world, Services& services, Display& display) {
  TNameBox& box = world.NameBox;
  if (box.Visible) {
    // A click on the open box keeps what was typed: it only moves the caret to the mouse.
    MoveCaret(box, CaretNearest(box, display, world.MousePos.x));
    Measure(box, display);
    return;
  }
  box.Visible = 1;
  SetText(box, world.PlayerName.view(), world.PlayerName.view().size());
  box.Selected = 1;
  Measure(box, display);
  services.platform.StartTextInput();
  services.platform.ConfineCursor(kBox.Left, kBox.Top, kBox.Right, kBox.Bottom);
}

void DrawNameBox(const World& world, Display& display) {
  const TNameBox& box = world.NameBox;
  if (!box.Visible) return;
  Surface& back = display.BackBuffer;
  FillRect(back, kBox, 0);
  const int text_width = std::clamp<int>(box.TextWidth, 0, kBox.Right - kBox.Left);
  if (box.Selected)
    FillRect(back, {kBox.Left, kBox.Top, kBox.Left + text_width, kBox.Bottom},
             ToRgb565(kSelectionColour));

  Canvas& canvas = SurfaceCanvas(back);
  const CanvasSettings saved = canvas.settings();  // the next screen finds the canvas as it was
  canvas.SetBrushSolid(false);
  canvas.SetFontSize(kFontPoints);
  canvas.SetFontBold(true);
  canvas.SetFontColour(box.Selected ? kSelectedTextColour : kTextColour);
  canvas.TextOutWithin(kBox.Left, kBox.Top, kBox.Right, box.Text.view());
  canvas.settings() = saved;
  ReleaseCanvas(canvas);

  if ((world.FrameCount / kBlinkFrames) % 2 == 0) {
    const int x = kBox.Left + std::clamp<int>(box.CaretX, 0, kBox.Right - kBox.Left - kCaretWidth);
    FillRect(back, {x, kBox.Top + 2, x + kCaretWidth, kBox.Bottom - 2}, ToRgb565(kTextColour));
  }
}

void NameBoxKey(World& world, Services& services, Display& display, int virtual_key) {
  TNameBox& box = world.NameBox;
  if (!box.Visible) return;
  services.platform.ReleaseCursor();  // any key at all frees the mouse
  const int caret = CaretOf(box);
  const int end = static_cast<int>(box.Text.view().size());
  switch (virtual_key) {
    case vk::kReturn:
      if (box.Text.empty()) return;  // an empty box stays open and the old name stays
      world.PlayerName = box.Text.view();
      HideNameBox(world, services.platform);
      return;
    case vk::kEscape: return HideNameBox(world, services.platform);  // the old name stays
    case vk::kBackspace: Erase(box, caret - 1); break;
    case vk::kDelete: Erase(box, caret); break;
    case vk::kLeft: MoveCaret(box, box.Selected ? 0 : caret - 1); break;
    case vk::kRight: MoveCaret(box, box.Selected ? end : caret + 1); break;
    case vk::kHome: MoveCaret(box, 0); break;
    case vk::kEnd: MoveCaret(box, end); break;
    default: return;
  }
  Measure(box, display);
}

void NameBoxText(World& world, Display& display, std::string_view utf8) {
  TNameBox& box = world.NameBox;
  if (!box.Visible) return;
  std::string text(box.Text.view());
  int caret = CaretOf(box);
  bool changed = false;
  for (const char c : Utf8ToCp1252(utf8)) {
    if (!Typeable(static_cast<uint8_t>(c))) continue;
    if (box.Selected) {  // the first character after opening replaces the old name
      text.clear();
      caret = 0;
      box.Selected = 0;
    }
    changed = true;
    if (text.size() >= ShortString<12>::capacity()) continue;  // only what goes past is lost
    text.insert(text.begin() + caret, c);
    ++caret;
  }
  if (!changed) return;
  SetText(box, text, caret);
  Measure(box, display);
}

}  // namespace qlm
