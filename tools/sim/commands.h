// The commands of a simulator script, one line each, run against a form on the headless
// platform. docs/sim.md describes them.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "platform/headless/headless_platform.h"

namespace qlm {

// A line the simulator cannot run; the run stops with exit code 2.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The form closed: the run ends here.
struct FormClosed {};

class ScriptCommands {
 public:
  ScriptCommands(Game& form, HeadlessPlatform& platform, std::ostream& out)
      : form_(form), platform_(platform), out_(out) {}

  // Runs one command, its comment already cut off. Throws ScriptError for a bad line and
  // FormClosed once the form has closed.
  void Run(std::string_view line);
  // Prints the closing event.
  void Closed();

 private:
  void Dump(std::string_view names);

  Game& form_;
  HeadlessPlatform& platform_;
  std::ostream& out_;
  std::vector<std::string> played_;
};

}  // namespace qlm
