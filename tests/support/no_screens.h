// Services for tests that run updates on a bare world: a change of screen only sets
// GameState, with nothing entered or left.
#pragma once

#include "core/services.h"
#include "core/world.h"

namespace qlm::testing {

class NoScreens final : public ScreenSwitch {
 public:
  void SetScreen(World& world, Services&, Screen to) override { world.GameState = to; }
};

}  // namespace qlm::testing
