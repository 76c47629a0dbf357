// The sound layer on the data files the build generates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "sound/mixer.h"
#include "sound/sound.h"
#include "tests/support/build_tree.h"

namespace qlm::testing {
namespace {

// The environment variable wins over the build tree whenever it is set, even to an empty string.
std::string DataDir() {
  if (const char* dir = std::getenv("QLM_DATA_DIR")) return dir;
  return BuildDir() + "/data";
}

int Peak(const std::vector<int16_t>& out) {
  int peak = 0;
  // Widening to int first lets -32768 become 32768, which int16_t cannot hold.
  for (int16_t s : out) peak = std::max(peak, std::abs(int{s}));
  return peak;
}

// Pulls until the copies still sounding have ended.
void PullToSilence(HeadlessPlatform& platform) {
  std::vector<int16_t> out(2 * kAudioRate / 10);
  for (int tenth = 0; tenth < 600; ++tenth) {
    platform.PullAudio(out.data(), kAudioRate / 10);
    // A whole tenth of a second of zeros counts as the end; 600 tenths make the minute allowed.
    if (Peak(out) == 0) return;
  }
  ADD_FAILURE() << "still sounding after a minute";
}

TEST(BuiltSoundDataTest, EveryWaveAndBothStreamsPlay) {
  HeadlessOptions options;
  options.data_dir = DataDir();
  HeadlessPlatform platform(options);
  Sound sound(platform);
  // An assertion, not an expectation: without the archive the plays below would have nothing to
  // use.
  ASSERT_NO_THROW(sound.LoadArchive());
  sound.SetUpStreams();
  EXPECT_TRUE(sound.EngineStream().State());
  EXPECT_TRUE(sound.MusicStream().State());

  std::vector<int16_t> out(2 * kAudioRate / 10);
  for (const char* name : {"intro", "laser", "beam", "treffer", "grind", "select", "click"}) {
    SCOPED_TRACE(name);
    // Earlier waves must have died away, or their sound could pass for this one's.
    PullToSilence(platform);
    sound.PlayWave(name);
    platform.PullAudio(out.data(), kAudioRate / 10);
    EXPECT_GT(Peak(out), 100);
  }
  // The explosions are only checked to exist, so they may overlap; the pull after the loop drains
  // them before the streams are measured.
  for (int i = 0; i < kExplosionWaves; ++i)
    EXPECT_NO_THROW(sound.PlayWave(kFirstExplosionWave + i));

  PullToSilence(platform);
  for (SoundStream* stream : {&sound.EngineStream(), &sound.MusicStream()}) {
    stream->Start();
    platform.PullAudio(out.data(), kAudioRate / 10);
    EXPECT_GT(Peak(out), 100);
    stream->Stop();
  }
}

}  // namespace
}  // namespace qlm::testing
