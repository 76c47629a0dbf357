// The one error type of the game: a missing or damaged data file, named in the message.
#pragma once

#include <stdexcept>
#include <string>

namespace qlm {

struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace qlm
