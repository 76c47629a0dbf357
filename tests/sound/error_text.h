// The message of the GameError a call throws, or "no error".
#pragma once

#include <string>

#include "base/error.h"

namespace qlm::testing {

template <typename Call>
std::string ErrorText(Call call) {
  try {
    call();
  } catch (const GameError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace qlm::testing
