// A command run by the shell, for the tests of the programs: its exit status and what it
// printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace qlm::testing {

struct Ran {
  int status;
  std::string output;  // standard output, and standard error unless the command sends it away
};

// Runs `command` with its standard error on its output.
inline Ran Shell(const std::string& command) {
  Ran run{-1, {}};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace qlm::testing
