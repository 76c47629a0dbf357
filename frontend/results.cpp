#include "frontend/results.h"

#include "display/display.h"
#include "display/draw.h"

namespace qlm {

void DrawResults(World&, Services& services) { FillSurface(services.display.BackBuffer, 0); }
void DrawRanking(World&, Services& services) { FillSurface(services.display.BackBuffer, 0); }

}  // namespace qlm
