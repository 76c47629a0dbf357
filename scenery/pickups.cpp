#include "scenery/pickups.h"

namespace qlm {

void SpawnPickup(World&) {}
void UpdatePickups(World&, Display&, TPoint) {}

}  // namespace qlm
