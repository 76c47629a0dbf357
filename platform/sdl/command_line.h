// The program's command line: its options, the usage they make, and what each asks for.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/letterbox.h"

namespace qlm {

// What the command line asks of the program.
struct CommandLine {
  // Set when the program ends at once, with this exit code: after --help or --version (0),
  // or an argument it does not know or that lacks its value (2).
  std::optional<int> exit_code;
  std::optional<std::string> record_file;  // --record FILE: the game is written there
  std::optional<std::string> play_file;    // --play FILE: the game recorded there is shown
  // --window, --fullscreen and --scaling MODE, over what "quillomar.ini" says.
  std::optional<bool> window;
  std::optional<Scaling> scaling;
};

// Reads the arguments after the program's name, in order: --help and --version answer on
// `out`; an argument it does not know is one line and the usage on `err`.
CommandLine ReadCommandLine(std::span<const std::string_view> args, std::ostream& out,
                            std::ostream& err);

}  // namespace qlm
