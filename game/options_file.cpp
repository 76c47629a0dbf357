/*
 * Turns the text of the options file into Options, and puts a changed option back into that text.
 * ParseOptions and WithOption walk the text with the same ForEachLine and KeyAndValue, so both
 * agree on which line belongs to a key. OptionsFile keeps the text and the options parsed from it
 * side by side. Read has to come before KeepWindowMode, since writable_ starts false and nothing
 * is written until a read sets it.
 */
#include "game/options_file.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>

#include "base/ascii_case.h"
#include "base/quoted.h"
#include "game/key_names.h"

namespace qlm {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

// A line's key and value; none for a blank line or a comment, and a key without a value for a
// line that is not `key = value`.
struct Line {
  std::string_view key;
  std::optional<std::string_view> value;
};

std::optional<Line> KeyAndValue(std::string_view line) {
  // Goes before the trim, since kBlanks has no '\r': left in, it would end the value as "yes\r".
  if (line.ends_with('\r')) line.remove_suffix(1);  // a file that went through Windows
  line = Trimmed(line);
  if (line.empty() || line.starts_with('#') || line.starts_with(';')) return std::nullopt;
  // The first '=' splits, so `a = b = c` has the value `b = c`. A '#' after a value does not start
  // a comment but belongs to the value.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return Line{line, std::nullopt};
  return Line{Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

// Calls `each(line)` for every line of `text`, without its line end.
template <class Each>
void ForEachLine(std::string_view text, Each each) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    each(text.substr(0, end));
    // The last line may lack its '\n': end is then the size, and the clamp keeps remove_prefix
    // within the text. A text that ends in '\n' gives no empty line after it.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

std::optional<bool> YesOrNo(std::string_view value) {
  for (const std::string_view yes : {"yes", "on", "true", "1"})
    if (EqualIgnoringCase(value, yes)) return true;
  for (const std::string_view no : {"no", "off", "false", "0"})
    if (EqualIgnoringCase(value, no)) return false;
  return std::nullopt;
}

// One to kKeysPerAction key names, between spaces or commas.
std::optional<std::array<uint8_t, kKeysPerAction>> Keys(std::string_view value) {
  // Places without a key stay 0, which KeyNamed gives for no key.
  std::array<uint8_t, kKeysPerAction> keys{};
  int count = 0;
  while (true) {
    const std::size_t start = value.find_first_not_of(" \t,");
    if (start == std::string_view::npos) break;
    value.remove_prefix(start);
    const std::size_t end = std::min(value.find_first_of(" \t,"), value.size());
    const int key = KeyNamed(value.substr(0, end));
    // The count is checked before the store, so one name too many cannot write past the array. One
    // bad name refuses the whole list, and the action keeps the keys it had.
    if (key == 0 || count == kKeysPerAction) return std::nullopt;
    keys[count++] = static_cast<uint8_t>(key);
    value.remove_prefix(end);
  }
  if (count == 0) return std::nullopt;
  return keys;
}

struct Option {
  std::string_view key;
  std::string_view takes;  // what its value may be, for the warning
  // Sets the option; false for a value it does not take.
  bool (*take)(Options& options, std::string_view value);
};

// The action is a template argument so that each instance is a plain function `take` can point to.
// The list read replaces the action's keys rather than adding to them.
template <FlightAction kAction>
bool TakeKeys(Options& options, std::string_view value) {
  const auto keys = Keys(value);
  if (keys) options.keys[static_cast<int>(kAction)] = *keys;
  return keys.has_value();
}

constexpr std::string_view kKeyValues = "one to four key names: a letter, a digit, Up, Down, "
                                        "Left, Right, Ctrl, Shift, Alt, Space, Enter, ...";

// The count has to match the rows: a row left over would have an empty key, which a line such as
// `= yes` matches, and a null take.
constexpr std::array<Option, 7> kOptions = {{
    {"window", "yes or no",
     [](Options& options, std::string_view value) {
       const auto window = YesOrNo(value);
       if (window) options.screen.window = *window;
       return window.has_value();
     }},
    {"scaling", "fit or integer",
     [](Options& options, std::string_view value) {
       const auto scaling = ScalingNamed(value);
       if (scaling) options.screen.scaling = *scaling;
       return scaling.has_value();
     }},
    {"thrust", kKeyValues, TakeKeys<FlightAction::kThrust>},
    {"brake", kKeyValues, TakeKeys<FlightAction::kBrake>},
    {"turn_left", kKeyValues, TakeKeys<FlightAction::kTurnLeft>},
    {"turn_right", kKeyValues, TakeKeys<FlightAction::kTurnRight>},
    {"fire", kKeyValues, TakeKeys<FlightAction::kFire>},
}};

std::string OptionNames() {
  std::string names;
  for (const Option& option : kOptions)
    names += (names.empty() ? "" : ", ") + std::string(option.key);
  return names;
}

}  // namespace

Options ParseOptions(std::string_view text, std::ostream& warnings) {
  Options options;
  int number = 0;
  ForEachLine(text, [&](std::string_view text_line) {
    // Counted before blank lines and comments are skipped, so a warning gives the line's number in
    // the file.
    ++number;
    const auto line = KeyAndValue(text_line);
    if (!line) return;
    const auto warn = [&](const std::string& why) {
      warnings << "quillomar: " << kOptionsFile << ", line " << number << ": " << why << "\n";
    };
    if (!line->value) return warn("not `key = value`; the line is left out");
    const auto option = std::find_if(kOptions.begin(), kOptions.end(), [&](const Option& o) {
      return EqualIgnoringCase(line->key, o.key);
    });
    if (option == kOptions.end())
      return warn("no option " + Quoted(line->key) + " (the options are " + OptionNames() +
                  "); the line is left out");
    if (!option->take(options, *line->value))
      warn(std::string(option->key) + " takes " + std::string(option->takes) + ", not " +
           Quoted(*line->value) + "; it keeps its default");
  });
  return options;
}

std::string WithOption(std::string_view text, std::string_view key, std::string_view value) {
  const std::string line = std::string(key) + " = " + std::string(value);
  std::string with;
  bool found = false;
  ForEachLine(text, [&](std::string_view text_line) {
    const auto read = KeyAndValue(text_line);
    // Lines of the key are replaced wherever they stand, not just the first: ParseOptions lets a
    // later line win, so an old one left below would undo the change. A bare key without '=' does
    // not count.
    const bool of_key = read && read->value && EqualIgnoringCase(read->key, key);
    found |= of_key;
    with += of_key ? line : std::string(text_line);
    with += "\n";
  });
  // Has to come before the option is added, since it assigns.
  if (text.empty()) with = "# Quillomar's options: man quillomar names them all\n";
  if (!found) with += line + "\n";
  return with;
}

const Options& OptionsFile::Read(Platform& platform) {
  const FileRead file = platform.ReadFile(kOptionsFile);
  // A missing file counts as writable, so the first change can create it.
  writable_ = file.status != FileRead::Status::kUnreadable;
  if (!writable_)
    std::cerr << "quillomar: " << file.error
              << "; using the default options, and leaving the file as it is\n";
  text_.assign(file.bytes.begin(), file.bytes.end());
  options_ = ParseOptions(text_, std::cerr);
  return options_;
}

void OptionsFile::KeepWindowMode(bool window, Platform& platform) {
  if (!writable_ || options_.screen.window == window) return;
  // Kept even when the write fails, so that a full disk is told once for each change.
  options_.screen.window = window;
  text_ = WithOption(text_, "window", window ? "yes" : "no");
  std::string error;
  const std::span bytes(reinterpret_cast<const uint8_t*>(text_.data()), text_.size());
  if (!platform.WriteFile(kOptionsFile, bytes, error))
    std::cerr << "quillomar: the options were not saved: " << error << "\n";
}

}  // namespace qlm
