/*
 * Turns the name of a key into its virtual key code, computing single letters and digits and
 * looking up longer names in a table; 0 means the name is unknown.
 */
#include "game/key_names.h"

#include <array>

#include "base/ascii_case.h"
#include "platform/platform.h"

namespace qlm {
namespace {

struct KeyName {
  std::string_view name;
  int virtual_key;
};

// Two names may share one key, as Ctrl and Control do.
constexpr std::array<KeyName, 19> kKeyNames = {{
    {"Up", vk::kUp},         {"Down", vk::kDown},         {"Left", vk::kLeft},
    {"Right", vk::kRight},   {"Ctrl", vk::kControl},      {"Control", vk::kControl},
    {"Shift", vk::kShift},   {"Alt", vk::kAlt},           {"Space", vk::kSpace},
    {"Enter", vk::kReturn},  {"Return", vk::kReturn},     {"Tab", vk::kTab},
    {"Backspace", vk::kBackspace}, {"Insert", vk::kInsert}, {"Delete", vk::kDelete},
    {"Home", vk::kHome},     {"End", vk::kEnd},           {"PageUp", vk::kPageUp},
    {"PageDown", vk::kPageDown},
}};

}  // namespace

int KeyNamed(std::string_view name) {
  if (name.size() == 1) {
    const char c = AsciiLower(name[0]);
    // Letters take the code of their capital: "q" and "Q" both give 65 + 16 = 81. A digit is its
    // own code.
    if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
    if (c >= '0' && c <= '9') return c;
    return 0;
  }
  for (const KeyName& key : kKeyNames)
    if (EqualIgnoringCase(name, key.name)) return key.virtual_key;
  return 0;
}

}  // namespace qlm
