#include "tools/sim/script.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tools/sim/commands.h"
#include "tools/sim/script_words.h"

namespace qlm {
namespace {

namespace fs = std::filesystem;

// The run stopped: the message names the line (and the included files) it stopped at.
struct Stopped {
  std::string message;
  int exit_code;
};

class ScriptReader {
 public:
  ScriptReader(ScriptCommands& commands, const fs::path& script_file) : commands_(commands) {
    if (!script_file.empty()) open_files_.push_back(Identity(script_file));
  }

  // Runs every line; an included file is found relative to `folder`.
  void RunLines(std::istream& script, const fs::path& folder) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
      try {
        RunLine(line, folder);
      } catch (const Stopped& stopped) {
        throw Stopped{At(number) + stopped.message, stopped.exit_code};
      } catch (const ScriptError& error) {
        throw Stopped{At(number) + error.what(), 2};
      } catch (const std::exception& error) {
        throw Stopped{At(number) + "the game failed: " + error.what(), 1};
      }
    }
  }

 private:
  static std::string At(int number) { return "line " + std::to_string(number) + ": "; }

  // One name for a file however the includes spell its path.
  static fs::path Identity(const fs::path& file) {
    std::error_code ignored;
    const fs::path canonical = fs::weakly_canonical(file, ignored);
    return canonical.empty() ? file : canonical;
  }

  void RunLine(std::string_view text, const fs::path& folder) {
    // `type` and `set` take the rest of the line as text, a '#' included.
    const bool takes_text = Trim(text).starts_with("type") || Trim(text).starts_with("set");
    if (const auto hash = text.find('#'); hash != std::string_view::npos && !takes_text)
      text = text.substr(0, hash);
    std::string_view rest = Trim(text);
    if (rest.empty()) return;
    if (NextWord(rest) == "include") {
      Include(rest, folder);
    } else {
      commands_.Run(Trim(text));
    }
  }

  void Include(std::string_view name, const fs::path& folder) {
    if (name.empty()) throw ScriptError("include wants a file name");
    const fs::path file = folder / fs::path(std::string(name));
    std::error_code error;
    // Not a directory or a device: a script is a file with an end.
    if (!fs::is_regular_file(file, error))
      throw ScriptError("include: no script file " + file.string());
    const fs::path identity = Identity(file);
    if (std::find(open_files_.begin(), open_files_.end(), identity) != open_files_.end())
      throw ScriptError("include " + std::string(name) + ": it is already being run (a cycle)");
    std::ifstream in(file);
    if (!in) throw ScriptError("include: cannot open " + file.string());
    open_files_.push_back(identity);
    try {
      RunLines(in, file.parent_path());
    } catch (const Stopped& stopped) {
      throw Stopped{"in " + std::string(name) + ", " + stopped.message, stopped.exit_code};
    }
    open_files_.pop_back();
  }

  ScriptCommands& commands_;
  std::vector<fs::path> open_files_;  // the chain of includes being run, to refuse a cycle
};

}  // namespace

int RunScript(std::istream& script, const fs::path& script_file, Game& form,
              HeadlessPlatform& platform, std::ostream& out, std::ostream& errors) {
  ScriptCommands commands(form, platform, out);
  ScriptReader reader(commands, script_file);
  int exit_code = 0;
  try {
    reader.RunLines(script, script_file.parent_path());
  } catch (const Stopped& stopped) {
    errors << stopped.message << "\n";
    exit_code = stopped.exit_code;
  } catch (const FormClosed&) {
    commands.Closed();
  }
  // The game reports each one as it happens and goes on; the count makes them hard to miss.
  if (form.failed_frames() > 0)
    errors << "quillomar-sim: frames or handlers that failed: " << form.failed_frames() << "\n";
  return exit_code;
}

}  // namespace qlm
