#include "frontend/mouse.h"

namespace qlm {

void HandleMouseMove(World& world, Services&, int x, int y) { world.MousePos = {x, y}; }
ClickResult HandleMouseDown(World&, Services&) { return ClickResult::kNone; }

}  // namespace qlm
