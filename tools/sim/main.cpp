// quillomar-sim: the game run headless from a script, with a fixed seed and a simulated
// clock, so a session of play repeats exactly. docs/sim.md describes the script language.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "base/error.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "tools/sim/script.h"

namespace {

constexpr const char* kUsage =
    "usage: quillomar-sim [--seed N] [--data DIR] [--workdir DIR] [SCRIPT]\n";

}  // namespace

int main(int argc, char** argv) {
  qlm::HeadlessOptions options;
  options.data_dir = QLM_DEFAULT_DATA_DIR;
  std::string script_file;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--seed" && has_value) {
      try {
        options.seed = std::stoull(argv[++i]);
      } catch (const std::exception&) {
        std::cerr << "quillomar-sim: --seed wants a whole number\n" << kUsage;
        return 2;
      }
    } else if (arg == "--data" && has_value) {
      options.data_dir = argv[++i];
    } else if (arg == "--workdir" && has_value) {
      options.work_dir = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (!arg.starts_with("--") && script_file.empty()) {
      script_file = arg;
    } else {
      std::cerr << "quillomar-sim: unknown argument " << arg << "\n" << kUsage;
      return 2;
    }
  }

  std::ifstream file;
  if (!script_file.empty()) {
    file.open(script_file);
    if (!file) {
      std::cerr << "quillomar-sim: cannot open " << script_file << "\n";
      return 2;
    }
  }
  std::istream& script = script_file.empty() ? std::cin : file;

  qlm::HeadlessPlatform platform(options);
  qlm::Game form(platform);
  try {
    form.Create();
    form.Show();
  } catch (const qlm::GameError& error) {
    std::cerr << "quillomar-sim: " << error.what() << "\n";
    return 1;
  }
  return qlm::RunScript(script, script_file, form, platform, std::cout, std::cerr);
}
