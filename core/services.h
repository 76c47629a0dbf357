// What a frame step or a handler may use besides the world: the screen, the sound layer,
// the machine and the image archive (for the few pictures drawn straight from it).
#pragma once

namespace qlm {

class Display;
class ImageArchive;
class Platform;
class Sound;

struct Services {
  Display& display;
  Sound& sound;
  Platform& platform;
  const ImageArchive& pictures;
};

}  // namespace qlm
