// A path into the world as `set` and `dump` take it: a variable's name, then any number of
// .Field, [i] and [*] steps. WalkPath follows the steps through the field lists of
// core/variables.h and hands what the path ends at to a visitor.
#pragma once

#include <array>
#include <forward_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/variables.h"

namespace qlm {

struct PathStep {
  enum Kind { kField, kIndex, kEvery } kind;
  std::string field;
  std::size_t index = 0;
};

struct WorldPath {
  std::string name;
  std::vector<PathStep> steps;
};

// Returns an error message, empty on success.
std::string ParsePath(std::string_view text, WorldPath& path);

template <class T>
concept WithFields = requires(T& t) { ForEachField(t, [](const char*, auto&) {}); };

template <class T> struct IsShortString : std::false_type {};
template <std::size_t N> struct IsShortString<ShortString<N>> : std::true_type {};

template <class T> struct IsTable : std::false_type {};
template <class T, std::size_t N> struct IsTable<std::array<T, N>> : std::true_type {};
template <class T> struct IsTable<std::forward_list<T>> : std::true_type {};

template <class T> struct IsPoint : std::false_type {};
template <class T> struct IsPoint<Point<T>> : std::true_type {};

// The visitor's At(value) gets what the path ends at, and returns an error message or an
// empty one. Around the elements that a [*] step selects it gets OpenEvery(), Between()
// before every element but the first, and CloseEvery().
template <class T, class Visitor>
std::string WalkPath(T& target, const std::vector<PathStep>& steps, std::size_t at,
                     Visitor& visitor) {
  using Plain = std::remove_const_t<T>;
  if (at == steps.size()) return visitor.At(target);
  const PathStep& step = steps[at];
  if constexpr (IsTable<Plain>::value) {
    if (step.kind == PathStep::kField) return "a table has elements, not fields: [i] or [*]";
    if (step.kind == PathStep::kEvery) {
      visitor.OpenEvery();
      bool first = true;
      for (auto& element : target) {
        if (!first) visitor.Between();
        first = false;
        std::string error = WalkPath(element, steps, at + 1, visitor);
        if (!error.empty()) return error;
      }
      visitor.CloseEvery();
      return {};
    }
    std::size_t i = 0;
    for (auto& element : target)
      if (i++ == step.index) return WalkPath(element, steps, at + 1, visitor);
    return "index " + std::to_string(step.index) + " is past the end";
  } else if constexpr (WithFields<Plain>) {
    if (step.kind != PathStep::kField) return "a record has fields, not elements: .Field";
    std::string error = "no field " + step.field;
    ForEachField(target, [&](const char* name, auto& field) {
      if (step.field == name) error = WalkPath(field, steps, at + 1, visitor);
    });
    return error;
  } else {
    return "a number, text, point or rectangle has no parts";
  }
}

// Walks a whole path from the world's variable of that name.
template <class W, class Visitor>
std::string WalkWorldPath(W& world, std::string_view text, Visitor& visitor) {
  WorldPath path;
  if (std::string error = ParsePath(text, path); !error.empty()) return error;
  std::string error = "no variable " + path.name;
  ForEachField(world, [&](const char* name, auto& field) {
    if (path.name == name) error = WalkPath(field, path.steps, 0, visitor);
  });
  return error;
}

}  // namespace qlm
