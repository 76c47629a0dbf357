// What a frame step may use besides the world: the screen, the sound layer and the machine.
#pragma once

namespace qlm {

class Display;
class Sound;
class Platform;

struct Services {
  Display& display;
  Sound& sound;
  Platform& platform;
};

}  // namespace qlm
