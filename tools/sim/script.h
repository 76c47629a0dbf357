// Runs a simulator script, one command a line, against a form on the headless platform.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

#include "game/game.h"
#include "platform/headless/headless_platform.h"

namespace qlm {

// `script_file` names the script (empty for standard input): includes are found beside it.
// Returns the program's exit code: 0 at the end of the script or when the form closes,
// 2 for a bad line (with "line N: ..." on `errors`), 1 when the game failed outside a frame.
// Frames or handlers that failed on bad data are counted on `errors` at the end.
int RunScript(std::istream& script, const std::filesystem::path& script_file, Game& form,
              HeadlessPlatform& platform, std::ostream& out, std::ostream& errors);

}  // namespace qlm
