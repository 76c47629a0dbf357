/*
 * Runs Sound against an in-memory FakeAudioPlatform and checks the calls noted there, the error
 * texts and the mixed samples. Samples appear only when a test calls Pull, which runs the fill
 * callback the platform keeps. The fixture's constructor places good files and its SetUp then
 * loads the archive and opens the streams, so a test that needs a missing file or no device
 * changes the platform before calling SetUp. The tables of start-up cases build a new platform and
 * Sound for each row, so no row sees another's state.
 */
#include "scenery/sound/sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/error.h"
#include "scenery/sound/mixer.h"
#include "tests/scenery/sound/error_text.h"
#include "tests/scenery/sound/fake_audio_platform.h"
#include "tests/scenery/sound/wav_bytes.h"

namespace qlm::testing {
namespace {

using ::testing::HasSubstr;

struct SoundTest : ::testing::Test {
  SoundTest() {
    platform.files["sounds.dxw"] = SoundArchive(GameWaves());
    // A constant wave reads 1000 at any position and playback rate, so tests can expect an exact
    // level without following the resampling.
    platform.files["engine.dat"] = Wav16(Constant(64, 1000), 22050);
    platform.files["sfx.dat"] = Wav16(Constant(64, 1000), 11025);
  }
  // Form creation as the game runs it: the archive, the settings, then the streams.
  void SetUp(uint8_t music_on = 0, uint8_t sfx_on = 0) {
    // This SetUp takes arguments, so it hides gtest's own instead of overriding it; it runs only
    // where a test calls it.
    sound.LoadArchive();
    world.MusicOn = music_on;
    world.SfxOn = sfx_on;
    sound.SetUpStreams(world);
  }

  FakeAudioPlatform platform;
  // Declared after platform, so it is destroyed first: its destructor still closes the device
  // through the platform.
  Sound sound{platform};
  World world;
};

TEST_F(SoundTest, PlaysAreNotedByNameAndPosition) {
  SetUp();
  sound.PlayWave("laser");
  sound.PlayWave(12);
  // A wave played by position is noted as "#" and the number, not by its name in the archive.
  EXPECT_EQ(platform.played, (std::vector<std::string>{"laser", "#12"}));
}

TEST_F(SoundTest, UnknownWavesAreErrorsThatNameThem) {
  SetUp();
  EXPECT_EQ(ErrorText([&] { sound.PlayWave("laserr"); }), "sounds.dxw: no wave \"laserr\"");
  // The archive has 15 waves at positions 0 to 14, so -1 and 15 are the nearest values outside on
  // either side.
  for (int position : {-1, 15, 1000})
    EXPECT_EQ(ErrorText([&] { sound.PlayWave(position); }),
              "sounds.dxw: no wave at position " + std::to_string(position));
  // A play that fails must throw before it is noted.
  EXPECT_TRUE(platform.played.empty());
}

TEST_F(SoundTest, ArchiveErrorsNameTheFileAndEntry) {
  struct Case {
    const char* what;
    std::optional<Bytes> archive;  // none: the file is missing
    const char* message;
  };
  std::vector<ArchiveWave> broken_entry = GameWaves();
  // Only the four-byte tag is left, so parsing fails; the message counts entries from 0, hence
  // "entry #3".
  broken_entry[3].wav = {'R', 'I', 'F', 'F'};
  std::vector<ArchiveWave> no_grind = GameWaves();
  // Renaming keeps the count at 15, so it is the lookup of the required name that fails and not
  // the count.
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
    // For the missing case nothing is placed, and the platform then reports the file as not found.
    if (c.archive) p.files["sounds.dxw"] = *c.archive;
    Sound s(p);
    EXPECT_THAT(ErrorText([&] { s.LoadArchive(); }), HasSubstr(c.message));
  }
}

TEST_F(SoundTest, WavesSoundAtTheirVolumes) {
  SetUp();
  struct Case {
    const char* wave;
    double gain;
  };
  // Gains are decibels turned into factors: -8 dB is 10^(-8/20), about 0.398, so a sample of 10000
  // comes out near 3981.
  for (const Case c : {Case{"laser", std::pow(10.0, -8.0 / 20)}, Case{"intro", 1.0}}) {
    SCOPED_TRACE(c.wave);
    sound.PlayWave(c.wave);
    const std::vector<int16_t> out = platform.Pull(100);
    EXPECT_NEAR(out[0], 10000 * c.gain, 1.0);
    // 100 stereo frames are 200 interleaved samples, so index 199 is the right channel of the last
    // frame.
    EXPECT_NEAR(out[199], 10000 * c.gain, 1.0);
  }
}

// Which switches and streams start-up leaves, from the files it finds and the settings read.
TEST(SoundSetUpTest, SwitchesFollowTheStreamsThatComeUp) {
  enum class File { kMissing, kGood, kBad, kUnreadable };
  struct Case {
    const char* what;
    File engine, music;
    uint8_t music_on, sfx_on;  // as "config.ini" had them
    uint8_t want_music_on, want_sfx_on;
  };
  // A stream that comes up turns its switch on, even from 0. A missing music file leaves MusicOn
  // as it was, while a damaged or unreadable one sets it to 0. The engine has no such exception:
  // missing or damaged, SfxOn becomes 0.
  const Case cases[] = {
      {"both come up", File::kGood, File::kGood, 0, 0, 1, 1},
      {"no music file keeps the setting off", File::kGood, File::kMissing, 0, 0, 0, 1},
      {"no music file keeps the setting on", File::kGood, File::kMissing, 1, 0, 1, 1},
      {"damaged music", File::kGood, File::kBad, 1, 1, 0, 1},
      {"unreadable music", File::kGood, File::kUnreadable, 1, 1, 0, 1},
      {"no engine file", File::kMissing, File::kGood, 0, 1, 1, 0},
      {"damaged engine", File::kBad, File::kMissing, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeAudioPlatform platform;
    platform.files["sounds.dxw"] = SoundArchive(GameWaves());
    // kMissing matches none of the branches, so the platform knows nothing of that name.
    auto place = [&](const char* name, File file) {
      if (file == File::kGood) platform.files[name] = Wav16(Constant(8, 1), 8000);
      if (file == File::kBad) platform.files[name] = Bytes{'R', 'I', 'F', 'F', 0, 0};
      if (file == File::kUnreadable) platform.unreadable.insert(name);
    };
    place("engine.dat", c.engine);
    place("sfx.dat", c.music);
    Sound sound(platform);
    sound.LoadArchive();
    World world;
    world.MusicOn = c.music_on;
    world.SfxOn = c.sfx_on;
    ::testing::internal::CaptureStderr();
    sound.SetUpStreams(world);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(world.MusicOn, c.want_music_on);
    EXPECT_EQ(world.SfxOn, c.want_sfx_on);
    // State has a value only for a stream that came up, whatever the switches say.
    EXPECT_EQ(sound.EngineStream().State().has_value(), c.engine == File::kGood);
    EXPECT_EQ(sound.MusicStream().State().has_value(), c.music == File::kGood);
    if (c.engine == File::kBad) {
      EXPECT_THAT(errors, HasSubstr("engine.dat: "));
    }
    // Coming up does not start the hum; value_or lets the rows without an engine stream pass.
    EXPECT_FALSE(sound.EngineStream().State().value_or(StreamState{}).playing);
  }
}

TEST_F(SoundTest, WithoutADeviceTheGameRunsSilently) {
  // Must precede SetUp, because SetUpStreams is what tries to open the device.
  platform.has_device = false;
  ::testing::internal::CaptureStderr();
  SetUp(0, 0);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(errors, HasSubstr("no sound device (no sound card here)"));
  // One line in all: the lack of a device is reported once, not again for each stream.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
  EXPECT_EQ(world.MusicOn, 0);  // the settings' values stand
  EXPECT_EQ(world.SfxOn, 0);
  sound.PlayWave("click");
  sound.EngineStream().Start();
  // A play is noted even with no device, while calls on the absent streams leave no note.
  EXPECT_EQ(platform.played, std::vector<std::string>{"click"});
  EXPECT_FALSE(sound.EngineStream().State());
  EXPECT_FALSE(sound.MusicStream().State());
  EXPECT_TRUE(platform.stream_calls.empty());
}

TEST_F(SoundTest, StreamCallsAreReportedAndKeptInItsState) {
  SetUp();
  SoundStream& engine = sound.EngineStream();
  EXPECT_EQ(engine.State()->frequency, 22050);  // the file's own rate until set
  engine.Start();
  engine.Start();
  engine.SetFrequency(300000);
  engine.SetVolume(-20);
  engine.Stop();
  engine.SetFrequency(0);
  engine.SetVolume(-20000);
  // The notes carry the values as asked, 300000 and -20000 included, and a repeated Start is noted
  // again; clamping shows only in State.
  EXPECT_EQ(platform.stream_calls,
            (std::vector<std::string>{
                "EngineStream Start 0", "EngineStream Start 0", "EngineStream SetFrequency 300000",
                "EngineStream SetVolume -20", "EngineStream Stop 0", "EngineStream SetFrequency 0",
                "EngineStream SetVolume -20000"}));
  // The rate and volume as the mixer plays them, clamped to what it can.
  EXPECT_EQ(engine.State()->playing, false);
  // Left by the last calls: a rate of 0 is raised to 1, and a volume of -20000 to -10000.
  EXPECT_EQ(engine.State()->frequency, 1);
  EXPECT_EQ(engine.State()->volume, -10000);
}

TEST_F(SoundTest, AnAbsentStreamIgnoresEveryCall) {
  platform.files.erase("sfx.dat");
  SetUp();
  SoundStream& music = sound.MusicStream();
  music.Start();
  music.SetFrequency(1000);
  music.SetVolume(-100);
  music.Stop();
  EXPECT_FALSE(music.State());
  EXPECT_TRUE(platform.stream_calls.empty());
  const std::vector<int16_t> out = platform.Pull(64);
  // The device is open, so the callback does run; 64 frames of two channels give 128 zeros.
  EXPECT_EQ(out, std::vector<int16_t>(128, 0));
}

TEST_F(SoundTest, TheStreamsPlayThroughTheDevice) {
  SetUp();
  sound.MusicStream().Start();
  // Pulling 100 frames more than the ramp puts the last sample where the level has settled, at
  // 1000 after Start and at 0 after Stop.
  const std::vector<int16_t> out = platform.Pull(kRampFrames + 100);
  EXPECT_EQ(out.back(), 1000);
  sound.MusicStream().Stop();
  EXPECT_EQ(platform.Pull(kRampFrames + 100).back(), 0);
}

TEST_F(SoundTest, FinalizeClosesTheDeviceAndFreesTheStreams) {
  SetUp();
  sound.DXSound1Finalize();
  EXPECT_EQ(platform.closes, 1);
  EXPECT_FALSE(platform.device_open());
  EXPECT_FALSE(sound.EngineStream().State());
  EXPECT_FALSE(sound.MusicStream().State());
  sound.EngineStream().Start();
  sound.DXSound1Finalize();
  // A second finalize finds the device closed already and must not close it again.
  EXPECT_EQ(platform.closes, 1);
  EXPECT_TRUE(platform.stream_calls.empty());
}

TEST(SoundLifetimeTest, DestroyingTheSoundClosesTheDevice) {
  FakeAudioPlatform platform;
  platform.files["sounds.dxw"] = SoundArchive(GameWaves());
  {
    Sound sound(platform);
    World world;
    // Opening the device needs neither a loaded archive nor any stream file.
    sound.SetUpStreams(world);
    EXPECT_TRUE(platform.device_open());
  }
  EXPECT_FALSE(platform.device_open());
}

// The rate is 16000 + 150 * speed, set only on even frame counts: speed 360 gives 70000, and frame
// 7 sets none. The volume is set every frame, 0 with thrust and -20 without.
TEST_F(SoundTest, TheEngineFollowsTheFlight) {
  SetUp();
  struct Case {
    int32_t frame_count, ship_speed;
    uint8_t thrust;
    std::vector<std::string> calls;
  };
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
    platform.stream_calls.clear();
    DriveEngine(world, sound);
    // Since notes hold the values as asked, 200000 and 1 for the wild speeds show that DriveEngine
    // clamps before it calls SetFrequency. In 32 bits, 150 * 2000000000 would overflow.
    EXPECT_EQ(platform.stream_calls, c.calls);
  }
}

}  // namespace
}  // namespace qlm::testing
