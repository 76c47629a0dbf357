#include "platform/sdl/command_line.h"

#include <algorithm>
#include <string>

#include "base/quoted.h"

namespace qlm {
namespace {

struct Option {
  std::string_view name;
  std::string_view short_name;  // empty when there is none
  std::string_view value;       // the name of the value it takes, empty when it takes none
  std::string_view help;
  void (*act)(CommandLine& line, std::ostream& out, std::string_view value);
};

void PrintUsage(std::ostream& out);

constexpr Option kOptions[] = {
    {"--help", "-h", "", "show this help and end",
     [](CommandLine& line, std::ostream& out, std::string_view) {
       PrintUsage(out);
       line.exit_code = 0;
     }},
    {"--version", "", "", "show the version and end",
     [](CommandLine& line, std::ostream& out, std::string_view) {
       out << "quillomar " << QLM_VERSION << "\n";
       line.exit_code = 0;
     }},
    {"--record", "", "FILE", "play, and record the game in FILE",
     [](CommandLine& line, std::ostream&, std::string_view file) { line.record_file = file; }},
    {"--play", "", "FILE", "show the game recorded in FILE; Escape ends it",
     [](CommandLine& line, std::ostream&, std::string_view file) { line.play_file = file; }},
};

void PrintUsage(std::ostream& out) {
  out << "usage: quillomar [OPTION]...\n"
         "Quillomar, a single-player arcade space shooter. Without options the game starts,\n"
         "full screen; Alt+Enter switches to a window and back.\n\n";
  for (const Option& option : kOptions) {
    std::string names = option.short_name.empty() ? "    " : std::string(option.short_name) + ", ";
    names += option.name;
    if (!option.value.empty()) names += " " + std::string(option.value);
    names.resize(std::max<std::size_t>(names.size() + 2, 20), ' ');
    out << "  " << names << option.help << "\n";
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
      if (++i == args.size()) {
        line.exit_code = Refuse(err, std::string(option->name) + " wants a " +
                                         std::string(option->value));
        return line;
      }
      value = args[i];
    }
    option->act(line, out, value);
    if (line.exit_code) return line;
  }
  // A replay is shown as it was played: it takes no input to record.
  if (line.record_file && line.play_file)
    line.exit_code = Refuse(err, "--record and --play do not go together");
  return line;
}

}  // namespace qlm
