// The engine hum follows the flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenery/engine_hum.h"
#include "sound/sound.h"
#include "tests/sound/fake_audio_platform.h"
#include "tests/support/no_screens.h"
#include "tests/sound/wav_bytes.h"

namespace qlm::testing {
namespace {

// An even frame count logs a SetFrequency call followed by SetVolume, while an odd one such as 7
// logs SetVolume alone. The frequency expected is 16000 + 150 × speed, held within 1 to 200000:
// speed 360 gives 16000 + 54000 = 70000. The volume depends on the thrust key alone, 0 while
// pressed and -20 otherwise.
TEST(EngineHumTest, PitchOnEvenFramesVolumeEveryFrame) {
  FakeAudioPlatform platform;
  platform.files["sounds.dxw"] = SoundArchive(GameWaves());
  platform.files["engine.dat"] = Wav16(Constant(64, 1000), 22050);
  Sound sound(platform);
  sound.LoadArchive();
  sound.SetUpStreams();
  NoScreens screens;
  Services services{sound, platform, screens};
  World world;
  struct Case {
    int32_t frame_count, ship_speed;
    uint8_t thrust;
    std::vector<std::string> calls;
  };
  // Frame -4 counts as even too, so a negative frame counter still updates the pitch.
  const Case cases[] = {
      {0, 0, 0, {"EngineStream SetFrequency 16000", "EngineStream SetVolume -20"}},
      {7, 100, 1, {"EngineStream SetVolume 0"}},
      {-4, 360, 1, {"EngineStream SetFrequency 70000", "EngineStream SetVolume 0"}},
      {2, 700, 0, {"EngineStream SetFrequency 121000", "EngineStream SetVolume -20"}},
      // A wild speed clamps instead of overflowing.
      {2, 2000000000, 0, {"EngineStream SetFrequency 200000", "EngineStream SetVolume -20"}},
      {2, -2000000000, 0, {"EngineStream SetFrequency 1", "EngineStream SetVolume -20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame_count);
    world.FrameCount = c.frame_count;
    world.ShipSpeed = c.ship_speed;
    world.ThrustKey = c.thrust;
    // One platform serves all the cases, so calls logged by the setup or an earlier case must go
    // before the exact comparison.
    platform.stream_calls.clear();
    DriveEngine(world, services);
    EXPECT_EQ(platform.stream_calls, c.calls);
  }
}

}  // namespace
}  // namespace qlm::testing
