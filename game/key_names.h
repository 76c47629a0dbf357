// The names the player gives keys in "quillomar.ini", whatever their case: the letters and
// digits, the arrows and the keys around them.
#pragma once

#include <string_view>

namespace qlm {

// The key's virtual-key code; 0 for a name of no key the flight can take (Escape and the
// function keys have their own work).
int KeyNamed(std::string_view name);

}  // namespace qlm
