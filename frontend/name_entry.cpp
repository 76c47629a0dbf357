#include "frontend/name_entry.h"

namespace qlm {

void DrawNameBox(const World&, Display&) {}
void NameBoxKey(World&, Services&, int) {}
void NameBoxText(World&, Services&, std::string_view) {}

}  // namespace qlm
