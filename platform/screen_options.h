// How the window shows the game, as the player asks for it in "quillomar.ini" or on the
// command line.
#pragma once

#include <optional>
#include <string_view>

#include "platform/letterbox.h"

namespace qlm {

struct ScreenOptions {
  bool window = false;  // start in a window rather than full screen
  Scaling scaling = Scaling::kFit;
  bool operator==(const ScreenOptions&) const = default;
};

// "fit" or "integer", as the settings and the command line name the scalings; any case.
std::optional<Scaling> ScalingNamed(std::string_view name);

}  // namespace qlm
