// The menus' hover blip and button click.
#pragma once

#include "tools/sfx/signal.h"

namespace qlm::sfx {

Mono Select();
Mono Click();

}  // namespace qlm::sfx
