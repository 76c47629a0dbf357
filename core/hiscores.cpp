#include "core/hiscores.h"

namespace qlm {

void LoadHiscores(World&, Platform&) {}
void InsertHiscore(World&, Platform&, int32_t, std::string_view) {}

}  // namespace qlm
