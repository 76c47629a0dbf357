#include "frontend/cursor.h"

namespace qlm {

void DrawCursor(World&, Services&) {}

}  // namespace qlm
