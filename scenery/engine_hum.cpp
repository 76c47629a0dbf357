#include "scenery/engine_hum.h"

#include <algorithm>
#include <cstdint>

#include "sound/mixer.h"
#include "sound/sound.h"

namespace qlm {

void DriveEngine(const World& world, Services& services) {
  SoundStream& engine = services.sound.EngineStream();
  if (world.FrameCount % 2 == 0) {
    // Widened first: a wild speed would overflow the product in 32 bits.
    const int64_t hz = int64_t{world.ShipSpeed} * 150 + 16000;
    engine.SetFrequency(
        static_cast<int>(std::clamp<int64_t>(hz, kLowestStreamRate, kHighestStreamRate)));
  }
  engine.SetVolume(world.ThrustKey ? 0 : -20);
}

}  // namespace qlm
