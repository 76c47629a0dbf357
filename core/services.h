// What an update or a handler may use besides the world: the sound layer, the machine and
// the change of screen. A draw takes the display instead, and the world as const.
#pragma once

#include "core/world.h"

namespace qlm {

class Platform;
class Sound;
struct Services;

// Every change of screen goes through the screens' table (game/screens.h): it leaves the old
// screen, sets GameState and enters the new one, with what that sets going besides the
// world (the music, the engine hum, the menu pictures).
class ScreenSwitch {
 public:
  virtual void SetScreen(World& world, Services& services, Screen to) = 0;

 protected:
  ~ScreenSwitch() = default;
};

struct Services {
  Sound& sound;
  Platform& platform;
  ScreenSwitch& screens;
};

inline void SetScreen(World& world, Services& services, Screen to) {
  services.screens.SetScreen(world, services, to);
}

}  // namespace qlm
