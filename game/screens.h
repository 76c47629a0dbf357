// Every screen in one table: how its frame runs, its buttons, what the mouse, a click, Escape
// and the pad do on it, and what entering and leaving it set going. SetScreen is the one
// change of screen.
#pragma once

#include <cstdint>
#include <span>

#include "core/services.h"
#include "core/world.h"
#include "display/display.h"
#include "display/image_archive.h"
#include "frontend/buttons.h"
#include "game/frame.h"

namespace qlm {

struct ScreenEntry {
  // Its updates and draws, in order; null for a number that is no screen, which draws
  // nothing of its own.
  void (*frame)(Frame&) = nullptr;
  std::span<const Button> buttons = {};
  // The button under the mouse; null where HoverItem stays as it is (the intro).
  uint8_t (*item_at)(const World&, std::span<const Button>, TPoint) = nullptr;
  // What else a mouse movement does.
  void (*point)(World&, Services&, TPoint) = nullptr;
  ClickResult (*click)(World&, Services&, Display&) = nullptr;
  void (*enter)(World&, Services&, Display&, const ImageArchive&) = nullptr;
  void (*leave)(World&, Services&, Display&, const ImageArchive&) = nullptr;
  // What Escape does, and the pad's Start; null for nothing.
  void (*escape)(World&, Services&) = nullptr;
  void (*pad_start)(World&, Services&) = nullptr;
  // Whether the pad flies the ship; null where it moves the cursor and its south button
  // clicks.
  bool (*pad_flies)(const World&) = nullptr;
};

const ScreenEntry& EntryOf(Screen screen);

class ScreenTable final : public ScreenSwitch {
 public:
  ScreenTable(Display& display, const ImageArchive& pictures)
      : display_(display), pictures_(pictures) {}
  // Leaves the screen GameState names, sets GameState, enters the new one.
  void SetScreen(World& world, Services& services, Screen to) override;

 private:
  Display& display_;
  const ImageArchive& pictures_;
};

// A mouse movement on the screen GameState names: MousePos, the screen's own part, the
// button under the mouse and "select" when it is a new one.
void PointAt(World& world, Services& services, TPoint mouse);
// After every change of GameState: the button under the mouse on the new screen, so that a
// click acts on what it is on, not on a number left from the screen before. Plays nothing,
// since nothing new was pointed at.
void TakeHoverItemAnew(World& world);
ClickResult Click(World& world, Services& services, Display& display);
// Escape on the screen GameState names (the name box, when open, takes it first).
void Escape(World& world, Services& services);

// The pad on the screen GameState names: the flight keys it presses follow it, and its south
// button fires or clicks, its Start does the screen's.
ClickResult PressPadButton(World& world, Services& services, Display& display, PadButton button);
void ReleasePadButton(World& world, PadButton button);
void MovePadStick(World& world, int x, int y);
// At the start of every frame, as a mouse movement comes before it: the flight keys follow
// the pad onto the new screen, and where the pad does not fly it moves the cursor.
void StepPad(World& world, Services& services);

}  // namespace qlm
