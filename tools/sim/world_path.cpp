/*
 * Splits a path's text into a variable name and steps in one pass from left to right, without
 * asking whether the world has such names. Shots[3].Level gives the name Shots, then index 3, then
 * field Level. Steps are appended, so the caller passes in an empty WorldPath.
 */
#include "tools/sim/world_path.h"

#include <charconv>

namespace qlm {

std::string ParsePath(std::string_view text, WorldPath& path) {
  std::size_t i = 0;
  while (i < text.size() && text[i] != '.' && text[i] != '[') ++i;
  path.name = std::string(text.substr(0, i));
  if (path.name.empty()) return "no variable named in '" + std::string(text) + "'";
  while (i < text.size()) {
    if (text[i] == '.') {
      std::size_t end = ++i;
      while (end < text.size() && text[end] != '.' && text[end] != '[') ++end;
      if (end == i) return "empty field name in '" + std::string(text) + "'";
      path.steps.push_back({PathStep::kField, std::string(text.substr(i, end - i))});
      i = end;
    } else if (text[i] == '[') {
      const std::size_t close = text.find(']', i);
      if (close == std::string_view::npos) return "missing ] in '" + std::string(text) + "'";
      const std::string_view inside = text.substr(i + 1, close - i - 1);
      if (inside == "*") {
        path.steps.push_back({PathStep::kEvery, {}});
      } else {
        std::size_t index = 0;
        const auto [end, error] =
            std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // The number must fill the brackets: [3x] stops at the x and is refused, as are [-1] and
        // [].
        if (error != std::errc() || end != inside.data() + inside.size() || inside.empty())
          return "bad index [" + std::string(inside) + "]";
        path.steps.push_back({PathStep::kIndex, {}, index});
      }
      i = close + 1;
    } else {
      // Reached only after a closing bracket, as in Shots[3]Level, since names stop at a dot or
      // bracket.
      return "bad path '" + std::string(text) + "'";
    }
  }
  return {};
}

}  // namespace qlm
