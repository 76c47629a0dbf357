#include "scenery/cockpit.h"

#include "display/canvas.h"

namespace qlm {

void DrawCockpit(const World&, Display&) {}
void DrawTurboRings(const World&, Canvas& canvas) { canvas.SetBrushSolid(false); }
void DrawCockpitTexts(const World&, Canvas&) {}

}  // namespace qlm
