#include "tools/sim/world_json.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdio>
#include <limits>
#include <sstream>
#include <type_traits>
#include <vector>

#include "base/cp1252.h"

namespace qlm {
namespace {

template <class T>
concept Record = requires(T& t) { ForEachField(t, [](const char*, auto&) {}); };

template <class T> struct IsShortString : std::false_type {};
template <std::size_t N> struct IsShortString<ShortString<N>> : std::true_type {};

template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<std::forward_list<T>> : std::true_type {};

template <class T> struct IsPoint : std::false_type {};
template <class T> struct IsPoint<Point<T>> : std::true_type {};

// ---- writing ----

void AppendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, result.ptr);
}

template <class T>
void AppendValue(std::string& out, const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    AppendNumber(out, value);
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    out += std::to_string(static_cast<unsigned long long>(value));
  } else if constexpr (std::is_integral_v<T>) {
    out += std::to_string(static_cast<long long>(value));
  } else if constexpr (IsShortString<T>::value) {
    AppendJsonString(out, Cp1252ToUtf8(value.view()));
  } else if constexpr (IsPoint<T>::value) {
    out += "[" + std::to_string(value.x) + ", " + std::to_string(value.y) + "]";
  } else if constexpr (std::is_same_v<T, TRect>) {
    out += "[" + std::to_string(value.Left) + ", " + std::to_string(value.Top) + ", " +
           std::to_string(value.Right) + ", " + std::to_string(value.Bottom) + "]";
  } else if constexpr (IsArray<T>::value || IsList<T>::value) {
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ", ";
      first = false;
      AppendValue(out, element);
    }
    out += ']';
  } else {
    static_assert(Record<T>, "a world variable of a type the dump cannot show");
    out += '{';
    bool first = true;
    ForEachField(const_cast<T&>(value), [&](const char* name, const auto& field) {
      if (!first) out += ", ";
      first = false;
      AppendJsonString(out, name);
      out += ": ";
      AppendValue(out, field);
    });
    out += '}';
  }
}

// ---- setting ----

struct PathStep {
  enum Kind { kField, kIndex, kEvery } kind;
  std::string field;
  std::size_t index = 0;
};

std::string ParsePath(std::string_view path, std::string& name, std::vector<PathStep>& steps) {
  std::size_t i = 0;
  while (i < path.size() && path[i] != '.' && path[i] != '[') ++i;
  name = std::string(path.substr(0, i));
  if (name.empty()) return "no variable named in '" + std::string(path) + "'";
  while (i < path.size()) {
    if (path[i] == '.') {
      std::size_t end = ++i;
      while (end < path.size() && path[end] != '.' && path[end] != '[') ++end;
      if (end == i) return "empty field name in '" + std::string(path) + "'";
      steps.push_back({PathStep::kField, std::string(path.substr(i, end - i))});
      i = end;
    } else if (path[i] == '[') {
      const std::size_t close = path.find(']', i);
      if (close == std::string_view::npos) return "missing ] in '" + std::string(path) + "'";
      const std::string_view inside = path.substr(i + 1, close - i - 1);
      if (inside == "*") {
        steps.push_back({PathStep::kEvery, {}});
      } else {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        if (error != std::errc() || end != inside.data() + inside.size() || inside.empty())
          return "bad index [" + std::string(inside) + "]";
        steps.push_back({PathStep::kIndex, {}, index});
      }
      i = close + 1;
    } else {
      return "bad path '" + std::string(path) + "'";
    }
  }
  return {};
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    if (end > i) words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

template <class T>
std::string ParseNumber(std::string_view word, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    double v = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (error != std::errc() || end != word.data() + word.size())
      return "'" + std::string(word) + "' is not a number";
    out = static_cast<T>(v);
  } else {
    long long v = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (error != std::errc() || end != word.data() + word.size())
      return "'" + std::string(word) + "' is not a whole number";
    if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
        (v > 0 && static_cast<unsigned long long>(v) > std::numeric_limits<T>::max()))
      return std::to_string(v) + " does not fit this variable";
    out = static_cast<T>(v);
  }
  return {};
}

template <class... T>
std::string ParseNumbers(std::string_view text, T&... out) {
  const auto words = Words(text);
  if (words.size() != sizeof...(T))
    return "expected " + std::to_string(sizeof...(T)) + " number(s), got " +
           std::to_string(words.size());
  std::string error;
  std::size_t i = 0;
  ((error.empty() ? (void)(error = ParseNumber(words[i++], out)) : (void)0), ...);
  return error;
}

template <class T>
std::string SetPath(T& target, const std::vector<PathStep>& steps, std::size_t at,
                    std::string_view value) {
  if constexpr (std::is_arithmetic_v<T>) {
    if (at != steps.size()) return "a number has no parts";
    return ParseNumbers(value, target);
  } else if constexpr (IsShortString<T>::value) {
    if (at != steps.size()) return "a string has no parts";
    target.Assign(Utf8ToCp1252(value));
    return {};
  } else if constexpr (IsPoint<T>::value) {
    if (at != steps.size()) return "set a point as two numbers";
    return ParseNumbers(value, target.x, target.y);
  } else if constexpr (std::is_same_v<T, TRect>) {
    if (at != steps.size()) return "set a rectangle as four numbers";
    return ParseNumbers(value, target.Left, target.Top, target.Right, target.Bottom);
  } else if constexpr (IsArray<T>::value || IsList<T>::value) {
    if (at == steps.size() || steps[at].kind == PathStep::kField)
      return "a table is set one element at a time ([i] or [*])";
    if (steps[at].kind == PathStep::kEvery) {
      for (auto& element : target) {
        std::string error = SetPath(element, steps, at + 1, value);
        if (!error.empty()) return error;
      }
      return {};
    }
    std::size_t i = 0;
    for (auto& element : target)
      if (i++ == steps[at].index) return SetPath(element, steps, at + 1, value);
    return "index " + std::to_string(steps[at].index) + " is past the end";
  } else {
    static_assert(Record<T>);
    if (at == steps.size() || steps[at].kind != PathStep::kField)
      return "a record is set one field at a time (.Field)";
    std::string error = "no field " + steps[at].field;
    ForEachField(target, [&](const char* name, auto& field) {
      if (steps[at].field == name) error = SetPath(field, steps, at + 1, value);
    });
    return error;
  }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

bool AppendVariableJson(const World& world, std::string_view name, std::string& out) {
  bool found = false;
  ForEachField(const_cast<World&>(world), [&](const char* field_name, const auto& field) {
    if (found || name != field_name) return;
    found = true;
    AppendJsonString(out, field_name);
    out += ": ";
    AppendValue(out, field);
  });
  return found;
}

void AppendAllVariablesJson(const World& world, std::string& out) {
  bool first = true;
  ForEachField(const_cast<World&>(world), [&](const char* name, const auto& field) {
    if (!first) out += ", ";
    first = false;
    AppendJsonString(out, name);
    out += ": ";
    AppendValue(out, field);
  });
}

std::string SetVariable(World& world, std::string_view path, std::string_view value) {
  std::string name;
  std::vector<PathStep> steps;
  if (std::string error = ParsePath(path, name, steps); !error.empty()) return error;
  std::string error = "no variable " + name;
  ForEachField(world, [&](const char* field_name, auto& field) {
    if (name == field_name) error = SetPath(field, steps, 0, value);
  });
  return error;
}

}  // namespace qlm
