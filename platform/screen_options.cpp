/*
 * Turns a scaling's name into its value; an unknown name gives nullopt, not a default.
 */
#include "platform/screen_options.h"

#include "base/ascii_case.h"

namespace qlm {

std::optional<Scaling> ScalingNamed(std::string_view name) {
  if (EqualIgnoringCase(name, "fit")) return Scaling::kFit;
  if (EqualIgnoringCase(name, "integer")) return Scaling::kInteger;
  return std::nullopt;
}

}  // namespace qlm
