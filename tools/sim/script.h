// Runs a simulator script, one command a line, against a form on the headless platform.
#pragma once

#include <istream>
#include <ostream>

#include "game/game.h"
#include "platform/headless/headless_platform.h"

namespace qlm {

// Returns the program's exit code: 0 at the end of the script or when the form closes,
// 2 for a bad line (with "line N: ..." on `errors`).
int RunScript(std::istream& script, Game& form, HeadlessPlatform& platform, std::ostream& out,
              std::ostream& errors);

}  // namespace qlm
