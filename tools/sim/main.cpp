// quillomar-sim: the game run headless from a script, with a fixed seed and a simulated
// clock, so a session of play repeats exactly; or a recorded game replayed and checked.
// docs/sim.md describes the script language and the replay.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "base/error.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "tools/sim/replay.h"
#include "tools/sim/script.h"

namespace {

constexpr const char* kUsage =
    "usage: quillomar-sim [--seed N] [--data DIR] [--workdir DIR] [SCRIPT]\n"
    "       quillomar-sim --replay FILE [--verify] [--shots DIR] [--data DIR]\n";

// Bad arguments give exit code 2 together with the usage text; a game that fails to start gives 1,
// without it.
int Refused(std::string_view why) {
  std::cerr << "quillomar-sim: " << why << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  qlm::HeadlessOptions options;
  options.data_dir = QLM_DEFAULT_DATA_DIR;
  std::string script_file;
  qlm::ReplayRun replay;
  // Remembers that either option was given, since the values in options alone can't show it: a
  // seed could equal the default.
  bool seed_or_workdir = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that is last on the line has no value, matches none of the branches that need one
    // and ends up refused as an unknown argument.
    const bool has_value = i + 1 < argc;
    if (arg == "--seed" && has_value) {
      try {
        // Taking the value also steps i past it, so it isn't read as an argument of its own.
        // stoull throws both for text without a leading number and for one too large.
        options.seed = std::stoull(argv[++i]);
      } catch (const std::exception&) {
        return Refused("--seed wants a whole number");
      }
      seed_or_workdir = true;
    } else if (arg == "--data" && has_value) {
      options.data_dir = argv[++i];
    } else if (arg == "--workdir" && has_value) {
      options.work_dir = argv[++i];
      seed_or_workdir = true;
    } else if (arg == "--replay" && has_value) {
      replay.recording_file = argv[++i];
    } else if (arg == "--shots" && has_value) {
      replay.shots_dir = argv[++i];
    } else if (arg == "--verify") {
      replay.verify = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (!arg.starts_with("--") && script_file.empty()) {
      // Only one script name is taken; a second positional argument falls through to the refusal
      // below.
      script_file = arg;
    } else {
      return Refused("unknown argument " + std::string(arg));
    }
  }

  // Combinations are checked after the loop, so the order of the arguments doesn't matter.
  if (!replay.recording_file.empty()) {
    // The recording holds the seeds, the clock and the player's files.
    if (!script_file.empty()) return Refused("--replay runs no script");
    if (seed_or_workdir) return Refused("--replay takes its seeds and files from the recording");
    return qlm::RunReplay(replay, options, std::cout, std::cerr);
  }
  if (replay.verify || !replay.shots_dir.empty())
    return Refused("--verify and --shots go with --replay");

  // Declared outside the branch because the script reference below may refer to it until the run
  // ends.
  std::ifstream file;
  if (!script_file.empty()) {
    file.open(script_file);
    if (!file) {
      std::cerr << "quillomar-sim: cannot open " << script_file << "\n";
      return 2;
    }
  }
  std::istream& script = script_file.empty() ? std::cin : file;

  // The form is built on the platform, so the platform comes first and, destroyed in reverse
  // order, goes last.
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
