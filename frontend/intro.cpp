#include "frontend/intro.h"

#include "display/display.h"
#include "display/draw.h"

namespace qlm {

void SetEmblemPoints(World&) {}
void DrawIntro(World&, Services& services) { FillSurface(services.display.BackBuffer, 0); }

}  // namespace qlm
