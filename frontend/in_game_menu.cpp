#include "frontend/in_game_menu.h"

namespace qlm {

void StepConfirmBox(World&) {}
void DrawConfirmBox(const World&, Canvas&) {}
void DrawConfirmButtons(const World&, Display&) {}
void DrawIconStrip(World&, Display&) {}

}  // namespace qlm
