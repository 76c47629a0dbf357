#include "frontend/menu_screens.h"

#include "display/display.h"
#include "display/draw.h"

namespace qlm {

void DrawTitleScreen(World&, Services& services) { FillSurface(services.display.BackBuffer, 0); }
void DrawMissionChoice(World&, Services& services) { FillSurface(services.display.BackBuffer, 0); }
void DrawShipChoice(World&, Services& services) { FillSurface(services.display.BackBuffer, 0); }
void DrawCredits(World&, Services& services) { FillSurface(services.display.BackBuffer, 0); }

}  // namespace qlm
