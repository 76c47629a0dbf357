// "quillomar.ini": the player's options of our own, plain `key = value` lines beside
// "config.ini": how the window shows the game, and the flight keys. docs/formats.md names
// them all.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/keyboard.h"
#include "platform/platform.h"
#include "platform/screen_options.h"

namespace qlm {

inline constexpr const char* kOptionsFile = "quillomar.ini";

struct Options {
  ScreenOptions screen;
  KeyBindings keys = kDefaultKeys;
  bool operator==(const Options&) const = default;
};

// The options `text` sets. Every line the game cannot take (no `key = value`, a key it does
// not know, a value the key does not take) is one line on `warnings`, and leaves its option
// as it was.
Options ParseOptions(std::string_view text, std::ostream& warnings);

// `text` with the value of every line of `key` made `value`, or with a line added when it has
// none; comments, other lines and their order stay as they are.
std::string WithOption(std::string_view text, std::string_view key, std::string_view value);

// "quillomar.ini" over a run: read once at the start, and written when the player changes an
// option in the game. Never written when it is there but could not be read, since it may hold
// the player's options.
class OptionsFile {
 public:
  // A missing file gives the defaults; one that cannot be read gives them with a warning.
  const Options& Read(Platform& platform);
  const Options& options() const { return options_; }
  // The player switched between a window and full screen: the next start does as they did.
  void KeepWindowMode(bool window, Platform& platform);

 private:
  Options options_;
  std::string text_;  // as the file holds it, as far as the game knows
  bool writable_ = false;
};

}  // namespace qlm
