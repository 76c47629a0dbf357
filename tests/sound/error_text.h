// The message of the error of that type (GameError unless named) a call throws, or "no error".
#pragma once

#include <string>

#include "base/error.h"

namespace qlm::testing {

template <typename Error = GameError, typename Call>
std::string ErrorText(Call call) {
  try {
    call();
  } catch (const Error& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace qlm::testing
