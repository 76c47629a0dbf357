#include "scenery/sound/sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/error.h"
#include "tests/scenery/sound/error_text.h"
#include "tests/scenery/sound/fake_audio_platform.h"
#include "tests/scenery/sound/wav_bytes.h"

namespace qlm::testing {
namespace {

using ::testing::HasSubstr;

struct SoundTest : ::testing::Test {
  SoundTest() {
    platform.files["sounds.dxw"] = SoundArchive(GameWaves());
    platform.files["engine.dat"] = Wav16(Constant(64, 1000), 22050);
    platform.files["sfx.dat"] = Wav16(Constant(64, 1000), 11025);
  }
  // Form creation as the game runs it: the archive, the settings, then the streams.
  void SetUp(uint8_t music_on = 0, uint8_t sfx_on = 0) {
    sound.LoadArchive();
    world.MusicOn = music_on;
    world.SfxOn = sfx_on;
    sound.SetUpStreams(world);
  }

  FakeAudioPlatform platform;
  Sound sound{platform};
  World world;
};

TEST_F(SoundTest, PlaysAreNotedByNameAndPosition) {
  SetUp();
  sound.PlayWave("laser");
  sound.PlayWave(12);
  EXPECT_EQ(platform.played, (std::vector<std::string>{"laser", "#12"}));
}

TEST_F(SoundTest, UnknownWavesAreErrorsThatNameThem) {
  SetUp();
  EXPECT_EQ(ErrorText([&] { sound.PlayWave("laserr"); }), "sounds.dxw: no wave \"laserr\"");
  for (int position : {-1, 15, 1000})
    EXPECT_EQ(ErrorText([&] { sound.PlayWave(position); }),
              "sounds.dxw: no wave at position " + std::to_string(position));
  EXPECT_TRUE(platform.played.empty());
}

TEST_F(SoundTest, ArchiveErrorsNameTheFileAndEntry) {
  struct Case {
    const char* what;
    std::optional<Bytes> archive;  // none: the file is missing
    const char* message;
  };
  std::vector<ArchiveWave> broken_entry = GameWaves();
  broken_entry[3].wav = {'R', 'I', 'F', 'F'};
  std::vector<ArchiveWave> no_grind = GameWaves();
  no_grind[4].name = "grunt";
  std::vector<ArchiveWave> too_few = GameWaves();
  too_few.resize(14);
  const Case cases[] = {
      {"missing", std::nullopt, "sounds.dxw: file not found"},
      {"not an archive", Bytes{'Q', 'L', 'M', 'R', 'I', 'M', 'G', '1', 0, 0, 0, 0},
       "sounds.dxw: not an archive"},
      {"damaged wave", SoundArchive(broken_entry),
       "sounds.dxw: entry #3 \"treffer\": not a RIFF WAVE file"},
      {"wave missing", SoundArchive(no_grind), "sounds.dxw: no wave \"grind\""},
      {"too few waves", SoundArchive(too_few), "sounds.dxw: 14 waves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeAudioPlatform p;
    if (c.archive) p.files["sounds.dxw"] = *c.archive;
    Sound s(p);
    EXPECT_THAT(ErrorText([&] { s.LoadArchive(); }), HasSubstr(c.message));
  }
}

}  // namespace
}  // namespace qlm::testing
