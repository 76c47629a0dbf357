/*
 * Reads the arguments from left to right against the table kOptions, where each entry's act writes
 * its choice into the CommandLine. The same table prints the help, so a new entry is both
 * understood and listed. A refused argument stops the reading, prints the reason and the usage to
 * err and leaves 2 in exit_code; help and version leave 0. Whether --record and --play meet is
 * checked after the loop, as they may come in either order.
 */
#include "platform/sdl/command_line.h"

#include <algorithm>
#include <string>

#include "base/quoted.h"
#include "platform/screen_options.h"

namespace qlm {
namespace {

struct Option {
  std::string_view name;
  std::string_view short_name;  // empty when there is none
  std::string_view value;       // the name of the value it takes, empty when it takes none
  std::string_view help;
  // Takes the option; false for a value it does not take.
  bool (*act)(CommandLine& line, std::ostream& out, std::string_view value);
};

// Declared ahead because the table's --help entry calls it, while its body reads the table.
void PrintUsage(std::ostream& out);

constexpr Option kOptions[] = {
    {"--help", "-h", "", "show this help and end",
     [](CommandLine& line, std::ostream& out, std::string_view) {
       PrintUsage(out);
       line.exit_code = 0;
       return true;
     }},
    {"--version", "", "", "show the version and end",
     [](CommandLine& line, std::ostream& out, std::string_view) {
       out << "quillomar " << QLM_VERSION << "\n";
       line.exit_code = 0;
       return true;
     }},
    {"--window", "", "", "start in a window",
     [](CommandLine& line, std::ostream&, std::string_view) {
       // The later of --window and --fullscreen wins, as both set the same field.
       line.window = true;
       return true;
     }},
    {"--fullscreen", "", "", "start full screen",
     [](CommandLine& line, std::ostream&, std::string_view) {
       line.window = false;
       return true;
     }},
    {"--scaling", "", "MODE",
     "fit: the picture as large as it fits; integer: as large as whole\n"
     "factors make it, sharp square pixels with black bars around",
     [](CommandLine& line, std::ostream&, std::string_view mode) {
       line.scaling = ScalingNamed(mode);
       // An unknown mode leaves the scaling empty, and the false makes ReadCommandLine refuse it.
       return line.scaling.has_value();
     }},
    {"--record", "", "FILE", "play, and record the game in FILE",
     [](CommandLine& line, std::ostream&, std::string_view file) {
       line.record_file = file;
       return true;
     }},
    {"--play", "", "FILE", "show the game recorded in FILE; Escape ends it",
     [](CommandLine& line, std::ostream&, std::string_view file) {
       line.play_file = file;
       return true;
     }},
};

void PrintUsage(std::ostream& out) {
  out << "usage: quillomar [OPTION]...\n"
         "Quillomar, a single-player arcade space shooter. Without options the game starts\n"
         "as quillomar.ini in its folder says, full screen without it; Alt+Enter or F11\n"
         "switches to a window and back.\n\n";
  for (const Option& option : kOptions) {
    std::string names = option.short_name.empty() ? "    " : std::string(option.short_name) + ", ";
    names += option.name;
    if (!option.value.empty()) names += " " + std::string(option.value);
    // Leaves at least two spaces before the help and fills up to 20 columns: "    --scaling MODE"
    // is 18 long and gets two.
    names.resize(std::max<std::size_t>(names.size() + 2, 20), ' ');
    // A help of more lines goes on under its first.
    std::string help(option.help);
    // Indents by the names' column and the two spaces printed before it, 22 for --scaling. The
    // search goes on after the line end just handled, which the insertion does not move.
    for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
      help.insert(at + 1, names.size() + 2, ' ');
    out << "  " << names << help << "\n";
  }
}

int Refuse(std::ostream& err, const std::string& why) {
  err << "quillomar: " << why << "\n";
  PrintUsage(err);
  return 2;
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> args, std::ostream& out,
                            std::ostream& err) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Only a whole argument matches, so "--scaling=fit" is unknown: the value has to be the next
    // argument.
    const auto option =
        std::find_if(std::begin(kOptions), std::end(kOptions), [&](const Option& o) {
          return arg == o.name || (!o.short_name.empty() && arg == o.short_name);
        });
    if (option == std::end(kOptions)) {
      line.exit_code = Refuse(err, "unknown option " + Quoted(arg));
      return line;
    }
    std::string_view value;
    if (!option->value.empty()) {
      // Steps onto the value, so the loop does not read it as an option. It is taken as it stands,
      // even when it begins with dashes.
      if (++i == args.size()) {
        line.exit_code = Refuse(err, std::string(option->name) + " wants a " +
                                         std::string(option->value));
        return line;
      }
      value = args[i];
    }
    if (!option->act(line, out, value)) {
      line.exit_code =
          Refuse(err, std::string(option->name) + " does not take " + Quoted(value));
      return line;
    }
    if (line.exit_code) return line;
  }
  // A replay is shown as it was played: it takes no input to record.
  if (line.record_file && line.play_file)
    line.exit_code = Refuse(err, "--record and --play do not go together");
  return line;
}

}  // namespace qlm
