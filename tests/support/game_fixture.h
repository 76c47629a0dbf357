// A whole game for a test: a world, the headless platform on the built data files, the
// display with its surfaces filled, and the sound layer, bound together as Services.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/build_tree.h"

namespace qlm::testing {

inline std::string BuiltDataDir() {
  if (const char* dir = std::getenv("QLM_DATA_DIR")) return dir;
  return BuildDir() + "/data";
}

// A fresh, empty folder for the files a test's game writes.
inline std::string MakeTempDir() {
  std::string dir = ::testing::TempDir() + "quillomar-XXXXXX";
  if (!mkdtemp(dir.data())) ADD_FAILURE() << "cannot make a temporary folder";
  return dir;
}

// The form after FormCreate and Show, as the program has it before its first frame.
struct GameFixture {
  explicit GameFixture(HeadlessOptions options = DefaultOptions())
      : platform(std::move(options)), form(platform) {
    form.Create();
    form.Show();
  }

  static HeadlessOptions DefaultOptions() {
    HeadlessOptions options;
    options.data_dir = BuiltDataDir();
    options.work_dir = MakeTempDir();
    return options;
  }

  World& world() { return form.world(); }
  Services& services() { return form.services(); }

  HeadlessPlatform platform;
  Game form;
};

}  // namespace qlm::testing
