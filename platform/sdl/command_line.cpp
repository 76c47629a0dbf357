#include "platform/sdl/command_line.h"

#include <algorithm>
#include <string>

#include "base/quoted.h"

namespace qlm {
namespace {

struct Option {
  std::string_view name;
  std::string_view short_name;  // empty when there is none
  std::string_view help;
  void (*act)(CommandLine& line, std::ostream& out);
};

void PrintUsage(std::ostream& out);

constexpr Option kOptions[] = {
    {"--help", "-h", "show this help and end",
     [](CommandLine& line, std::ostream& out) {
       PrintUsage(out);
       line.exit_code = 0;
     }},
    {"--version", "", "show the version and end",
     [](CommandLine& line, std::ostream& out) {
       out << "quillomar " << QLM_VERSION << "\n";
       line.exit_code = 0;
     }},
};

void PrintUsage(std::ostream& out) {
  out << "usage: quillomar [OPTION]...\n"
         "Quillomar, a single-player arcade space shooter. Without options the game starts,\n"
         "full screen; Alt+Enter switches to a window and back.\n\n";
  for (const Option& option : kOptions) {
    std::string names = option.short_name.empty() ? "    " : std::string(option.short_name) + ", ";
    names += option.name;
    names.resize(std::max<std::size_t>(names.size() + 2, 16), ' ');
    out << "  " << names << option.help << "\n";
  }
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> args, std::ostream& out,
                            std::ostream& err) {
  CommandLine line;
  for (const std::string_view arg : args) {
    const auto option =
        std::find_if(std::begin(kOptions), std::end(kOptions), [&](const Option& o) {
          return arg == o.name || (!o.short_name.empty() && arg == o.short_name);
        });
    if (option == std::end(kOptions)) {
      err << "quillomar: unknown option " << Quoted(arg) << "\n";
      PrintUsage(err);
      line.exit_code = 2;
      return line;
    }
    option->act(line, out);
    if (line.exit_code) return line;
  }
  return line;
}

}  // namespace qlm
