#include "tools/sim/script.h"

#include <cairo.h>

#include <cctype>
#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/sim/world_json.h"

namespace qlm {
namespace {

// A bad line: the message goes out as "line N: ...".
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The form closed: the run ends here.
struct FormClosed {};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `rest` keeps the remainder untouched but for leading blanks.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  std::size_t end = 0;
  while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  rest = Trim(rest);
  return word;
}

long long ParseInteger(std::string_view word, const char* what) {
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size())
    throw ScriptError(std::string("expected ") + what + ", got '" + std::string(word) + "'");
  return value;
}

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

void WriteShot(const HeadlessPlatform& platform, const std::string& file) {
  const auto& frame = platform.LastFrame();
  if (frame.empty()) throw ScriptError("no frame has been presented yet");
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth,
                                                      kScreenHeight);
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint16_t p = frame[static_cast<std::size_t>(y) * kScreenWidth + x];
      const uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
      row[x] = ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
    }
  }
  cairo_surface_mark_dirty(image);
  const cairo_status_t status = cairo_surface_write_to_png(image, file.c_str());
  cairo_surface_destroy(image);
  if (status != CAIRO_STATUS_SUCCESS)
    throw ScriptError("cannot write " + file + ": " + cairo_status_to_string(status));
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

class Runner {
 public:
  Runner(Game& form, HeadlessPlatform& platform, std::ostream& out)
      : form_(form), platform_(platform), out_(out) {}

  void Run(std::string_view line) {
    std::string_view rest = line;
    const std::string_view command = NextWord(rest);
    if (command == "frames") {
      const long long n = ParseInteger(NextWord(rest), "a frame count");
      if (n < 0) throw ScriptError("a frame count cannot be negative");
      for (long long i = 0; i < n; ++i) {
        platform_.AdvanceFrame();
        form_.Tick();
        if (form_.closed()) break;
      }
    } else if (command == "key") {
      const std::string_view action = NextWord(rest);
      const int code = KeyCode(NextWord(rest));
      if (action == "down" || action == "press") form_.KeyDown(code);
      if (action == "up" || action == "press") form_.KeyUp(code);
      if (action != "down" && action != "up" && action != "press")
        throw ScriptError("key wants down, up or press");
    } else if (command == "type") {
      for (std::size_t i = 0; i < rest.size();) {
        // One character, with its UTF-8 continuation bytes.
        std::size_t end = i + 1;
        while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80) ++end;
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
      if (ms < 0 || ms > UINT32_MAX) throw ScriptError("milliseconds out of range");
      platform_.AdvanceClock(static_cast<uint32_t>(ms));
    } else if (command == "set") {
      const std::string_view path = NextWord(rest);
      const std::string error = SetVariable(form_.world(), path, rest);
      if (!error.empty()) throw ScriptError("set " + std::string(path) + ": " + error);
    } else if (command == "dump") {
      Dump(rest);
    } else if (command == "shot") {
      if (rest.empty()) throw ScriptError("shot wants a file name");
      WriteShot(platform_, std::string(rest));
    } else if (command == "quit") {
      form_.Close();
    } else {
      throw ScriptError("unknown command '" + std::string(command) + "'");
    }
    if (!rest.empty() && command != "set" && command != "dump" && command != "shot" &&
        command != "type")
      throw ScriptError("unexpected '" + std::string(rest) + "'");
    // A quit, a click on a quit button or a frame may have closed the form.
    if (form_.closed()) throw FormClosed{};
  }

  void Closed() {
    out_ << "{\"event\": \"closed\", \"FrameCount\": " << form_.world().FrameCount << "}\n";
  }

 private:
  void Dump(std::string_view names) {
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
    if (names.empty()) {
      AppendAllVariablesJson(form_.world(), out);
      first = false;
      sounds();
      streams();
    }
    for (std::string_view name = NextWord(names); !name.empty(); name = NextWord(names)) {
      if (name == "Sounds") {
        sounds();
      } else if (name == "Streams") {
        streams();
      } else {
        std::string field;
        if (!AppendVariableJson(form_.world(), name, field))
          throw ScriptError("dump: no variable " + std::string(name));
        separator();
        out += field;
      }
    }
    out_ << out << "}\n" << std::flush;
  }

  Game& form_;
  HeadlessPlatform& platform_;
  std::ostream& out_;
  std::vector<std::string> played_;
};

}  // namespace

int RunScript(std::istream& script, Game& form, HeadlessPlatform& platform, std::ostream& out,
              std::ostream& errors) {
  Runner runner(form, platform, out);
  std::string line;
  int number = 0;
  try {
    while (std::getline(script, line)) {
      ++number;
      std::string_view text = line;
      if (const auto hash = text.find('#'); hash != std::string_view::npos &&
                                           !Trim(text).starts_with("type") &&
                                           !Trim(text).starts_with("set"))
        text = text.substr(0, hash);
      text = Trim(text);
      if (text.empty() || text.front() == '#') continue;
      runner.Run(text);
    }
  } catch (const ScriptError& error) {
    errors << "line " << number << ": " << error.what() << "\n";
    return 2;
  } catch (const FormClosed&) {
    runner.Closed();
  } catch (const std::exception& error) {
    errors << "line " << number << ": the game failed: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace qlm
