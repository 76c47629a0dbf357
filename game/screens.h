// Every screen in one table: how its frame runs, its buttons, what the mouse and a click do
// on it, and what entering and leaving it set going. SetScreen is the one change of screen.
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

}  // namespace qlm
