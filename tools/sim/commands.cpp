/*
 * Turns one line of a script into calls on the form and the headless platform. Run takes words off
 * the front of the line, acts on them and reports trouble by throwing: ScriptError for a bad line,
 * FormClosed when the form has closed. Dump writes the state as one line of JSON, with sound plays
 * gathered in played_ until they are printed. Input commands act on the form at once, while time
 * moves only through frames and clock.
 */
#include "tools/sim/commands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <map>

#include "tools/sim/frame_capture.h"
#include "tools/sim/script_words.h"
#include "tools/sim/world_json.h"

namespace qlm {
namespace {

// The whole word must be a number: "12x" stops at the x and is refused, as are an empty word, a
// leading plus and a value too large for long long.
long long ParseInteger(std::string_view word, const char* what) {
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size())
    throw ScriptError(std::string("expected ") + what + ", got '" + std::string(word) + "'");
  return value;
}

// Tries names first, then single letters or digits, then numbers, and the order matters: "5" is
// the key of the digit 5, code 53, while "13" is virtual key 13. Names match in upper case only,
// but a single letter may be in either case.
int KeyCode(std::string_view name) {
  static const std::map<std::string, int, std::less<>> kNames = {
      {"CTRL", vk::kControl}, {"LEFT", vk::kLeft},         {"UP", vk::kUp},
      {"RIGHT", vk::kRight},  {"DOWN", vk::kDown},         {"RETURN", vk::kReturn},
      {"BACKSPACE", vk::kBackspace}, {"DELETE", vk::kDelete}, {"SHIFT", vk::kShift},
      {"SPACE", vk::kSpace},  {"ESCAPE", vk::kEscape},
  };
  if (const auto found = kNames.find(name); found != kNames.end()) return found->second;
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::toupper(static_cast<unsigned char>(name[0]));
  const long long code = ParseInteger(name, "a key name or virtual-key number");
  if (code < 1 || code > 254) throw ScriptError("virtual-key number out of range");
  return static_cast<int>(code);
}

// The virtual key a typed character comes with, as a keyboard would send it.
int KeyOfCharacter(unsigned char c) {
  if (std::isalnum(c)) return std::toupper(c);
  if (c == ' ') return vk::kSpace;
  return 0xBA;  // one of the punctuation keys
}

void AppendStream(std::string& out, const char* name, const SoundStream& stream) {
  AppendJsonString(out, name);
  out += ": ";
  const auto state = stream.State();
  if (!state) {
    out += "null";
    return;
  }
  out += std::string("{\"playing\": ") + (state->playing ? "true" : "false") +
         ", \"frequency\": " + std::to_string(state->frequency) +
         ", \"volume\": " + std::to_string(state->volume) + "}";
}

// A hex string: a 64-bit number would lose digits in most JSON readers.
void AppendFrameHash(std::string& out, const std::vector<uint16_t>& frame) {
  out += "\"FrameHash\": ";
  if (frame.empty()) {
    out += "null";
    return;
  }
  // Sixteen digits, two quotes and the terminator take 19 characters, so the buffer has room to
  // spare.
  char hex[24];
  std::snprintf(hex, sizeof hex, "\"%016" PRIx64 "\"", FrameHash(frame));
  out += hex;
}

}  // namespace

void ScriptCommands::Run(std::string_view line) {
  std::string_view rest = line;
  const std::string_view command = NextWord(rest);
  if (command == "frames") {
    const long long n = ParseInteger(NextWord(rest), "a frame count");
    if (n < 0) throw ScriptError("a frame count cannot be negative");
    // The platform advances before the form ticks, so each tick sees the new frame's time. The
    // loop stops as soon as a tick closes the form, and the remaining frames are dropped.
    for (long long i = 0; i < n; ++i) {
      platform_.AdvanceFrame();
      form_.Tick();
      if (form_.closed()) break;
    }
  } else if (command == "key") {
    const std::string_view action = NextWord(rest);
    const int code = KeyCode(NextWord(rest));
    // A press passes both tests and so sends down, then up, within the one command.
    if (action == "down" || action == "press") form_.KeyDown(code);
    if (action == "up" || action == "press") form_.KeyUp(code);
    if (action != "down" && action != "up" && action != "press")
      throw ScriptError("key wants down, up or press");
  } else if (command == "type") {
    for (std::size_t i = 0; i < rest.size();) {
      // One character, with its UTF-8 continuation bytes.
      std::size_t end = i + 1;
      while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80) ++end;
      // Only the first byte picks the key. "é" is the bytes C3 A9: the first is no ASCII letter,
      // so it normally comes with the punctuation key, while TextInput gets both bytes as one
      // character.
      const int code = KeyOfCharacter(static_cast<unsigned char>(rest[i]));
      form_.KeyDown(code);
      form_.TextInput(rest.substr(i, end - i));
      form_.KeyUp(code);
      i = end;
    }
  } else if (command == "mouse") {
    const std::string_view action = NextWord(rest);
    if (action == "move") {
      const long long x = ParseInteger(NextWord(rest), "an x coordinate");
      const long long y = ParseInteger(NextWord(rest), "a y coordinate");
      // Clamping happens in long long, before the cast, so a huge coordinate lands on the screen
      // edge instead of being cut to some other int.
      form_.MouseMove(static_cast<int>(std::clamp(x, 0LL, kScreenWidth - 1LL)),
                      static_cast<int>(std::clamp(y, 0LL, kScreenHeight - 1LL)));
    } else if (action == "click") {
      form_.MouseDown();
    } else {
      throw ScriptError("mouse wants move X Y or click");
    }
  } else if (command == "clock") {
    const std::string_view amount = NextWord(rest);
    if (amount.empty() || amount[0] != '+') throw ScriptError("clock wants +MS");
    const long long ms = ParseInteger(amount.substr(1), "milliseconds");
    // A second sign gets this far: "+-5" parses as -5 and is refused here. The upper bound keeps
    // the cast to 32 bits exact.
    if (ms < 0 || ms > UINT32_MAX) throw ScriptError("milliseconds out of range");
    platform_.AdvanceClock(static_cast<uint32_t>(ms));
  } else if (command == "set") {
    const std::string_view path = NextWord(rest);
    // What is left of the line after the path is the value, so it may contain spaces.
    const std::string error = SetVariable(form_.world(), path, rest);
    if (!error.empty()) throw ScriptError("set " + std::string(path) + ": " + error);
  } else if (command == "dump") {
    Dump(rest);
  } else if (command == "shot") {
    if (rest.empty()) throw ScriptError("shot wants a file name");
    const std::string error = WriteFramePng(platform_.LastFrame(), std::string(rest));
    if (!error.empty()) throw ScriptError(error);
  } else if (command == "quit") {
    form_.Close();
  } else {
    throw ScriptError("unknown command '" + std::string(command) + "'");
  }
  // Runs after the command, so a line with surplus words has already had its effect when it is
  // refused. The four commands named here use the rest of the line themselves.
  if (!rest.empty() && command != "set" && command != "dump" && command != "shot" &&
      command != "type")
    throw ScriptError("unexpected '" + std::string(rest) + "'");
  // A quit, a click on a quit button or a frame may have closed the form.
  if (form_.closed()) throw FormClosed{};
}

// Reads the frame count from the form's world, so the form must still exist after it has closed.
void ScriptCommands::Closed() {
  out_ << "{\"event\": \"closed\", \"FrameCount\": " << form_.world().FrameCount << "}\n";
}

// Collects the text in a local string and prints it at the end, so a bad name throws before any
// part of the line reaches the output. With no names it prints all variables, then sounds, streams
// and the frame hash; otherwise only what is named, in the order given.
void ScriptCommands::Dump(std::string_view names) {
  // Plays are collected across dumps, so each dump shows those since the previous one.
  for (std::string& wave : platform_.TakePlayedWaves()) played_.push_back(std::move(wave));
  std::string out = "{";
  bool first = true;
  auto separator = [&] {
    if (!first) out += ", ";
    first = false;
  };
  auto sounds = [&] {
    separator();
    out += "\"Sounds\": [";
    for (std::size_t i = 0; i < played_.size(); ++i) {
      if (i) out += ", ";
      AppendJsonString(out, played_[i]);
    }
    out += "]";
    // Emptied only once listed: a dump that doesn't name Sounds leaves the plays waiting for one
    // that does. Naming Sounds twice in one dump gives an empty second list.
    played_.clear();
  };
  auto streams = [&] {
    separator();
    out += "\"Streams\": {";
    AppendStream(out, "EngineStream", form_.sound().EngineStream());
    out += ", ";
    AppendStream(out, "MusicStream", form_.sound().MusicStream());
    out += "}";
  };
  auto frame_hash = [&] {
    separator();
    AppendFrameHash(out, platform_.LastFrame());
  };
  if (names.empty()) {
    AppendAllVariablesJson(form_.world(), out);
    // The variables were appended without the separator, so the flag is cleared by hand to put a
    // comma before the sounds.
    first = false;
    sounds();
    streams();
    frame_hash();
  }
  for (std::string_view name = NextWord(names); !name.empty(); name = NextWord(names)) {
    if (name == "Sounds") {
      sounds();
    } else if (name == "Streams") {
      streams();
    } else if (name == "FrameHash") {
      frame_hash();
    } else {
      std::string field;
      if (const std::string error = AppendPathJson(form_.world(), name, field); !error.empty())
        throw ScriptError("dump " + std::string(name) + ": " + error);
      separator();
      out += field;
    }
  }
  out_ << out << "}\n" << std::flush;
}

}  // namespace qlm
