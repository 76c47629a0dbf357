/*
 * Drives Sound against a fake platform that keeps files, device and call records in memory, so a
 * test can arrange a failure and then ask what reached the platform. Tests change the platform's
 * files or device first, then bring the sound up, since the set-up calls are what look at them.
 * After that they act through Sound and its two streams, and read the outcome from the notes of
 * plays and stream calls, the streams' states, or frames pulled from the device.
 */
#include "sound/sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/error.h"
#include "sound/mixer.h"
#include "tests/sound/error_text.h"
#include "tests/sound/fake_audio_platform.h"
#include "tests/sound/wav_bytes.h"

namespace qlm::testing {
namespace {

using ::testing::HasSubstr;

struct SoundTest : ::testing::Test {
  SoundTest() {
    // The members are built before this body runs, so Sound is constructed on a platform that has
    // no files yet; LoadArchive and SetUpStreams find them later.
    platform.files["sounds.dxw"] = SoundArchive(GameWaves());
    // Constant samples make the expected level 1000 at any position in the loop and at any rate.
    // The two rates differ, and 22050 is the starting frequency a later test expects of the engine
    // stream.
    platform.files["engine.dat"] = Wav16(Constant(64, 1000), 22050);
    platform.files["sfx.dat"] = Wav16(Constant(64, 1000), 11025);
  }
  // Form creation as the game runs it: the archive, the settings, then the streams.
  void SetUpSound() {
    sound.LoadArchive();
    sound.SetUpStreams();
  }

  // Must stay declared before the Sound: members are destroyed in reverse order, and the Sound
  // closes the platform's device when it goes.
  FakeAudioPlatform platform;
  Sound sound{platform};
};

TEST_F(SoundTest, PlaysAreNotedByNameAndPosition) {
  SetUpSound();
  sound.PlayWave("laser");
  // Position 12 holds the spare "bang12", yet the note is "#12": a play is recorded the way it was
  // asked for, not by the name it resolves to.
  sound.PlayWave(12);
  EXPECT_EQ(platform.played, (std::vector<std::string>{"laser", "#12"}));
}

// The loaded archive holds every wave the game plays: asking for another is the program's
// fault, not the data's, and no frame may swallow it.
TEST_F(SoundTest, UnknownWavesAreProgramFaultsThatNameThem) {
  SetUpSound();
  EXPECT_EQ(ErrorText<std::logic_error>([&] { sound.PlayWave("laserr"); }),
            "sounds.dxw: no wave \"laserr\"");
  // The archive has 15 waves at positions 0 to 14, so -1 and 15 are the nearest positions outside
  // it.
  for (int position : {-1, 15, 1000})
    EXPECT_EQ(ErrorText<std::logic_error>([&] { sound.PlayWave(position); }),
              "sounds.dxw: no wave at position " + std::to_string(position));
  // A play that throws must leave no note behind.
  EXPECT_TRUE(platform.played.empty());
}

TEST_F(SoundTest, ArchiveErrorsNameTheFileAndEntry) {
  struct Case {
    const char* what;
    std::optional<Bytes> archive;  // none: the file is missing
    const char* message;
  };
  std::vector<ArchiveWave> broken_entry = GameWaves();
  // The entry keeps its name and loses all but four bytes of its wave, so the message can give
  // both position 3 and "treffer".
  broken_entry[3].wav = {'R', 'I', 'F', 'F'};
  std::vector<ArchiveWave> no_grind = GameWaves();
  // Renaming keeps the count at 15, so the lookup of "grind" is what fails rather than the count.
  no_grind[4].name = "grunt";
  std::vector<ArchiveWave> too_few = GameWaves();
  // Drops the last spare only; the seven named waves are still there, which leaves the count of 14
  // as the one thing to complain about.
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
    // A platform for each case, not the fixture's, which already has an archive: the missing case
    // needs one without it.
    FakeAudioPlatform p;
    if (c.archive) p.files["sounds.dxw"] = *c.archive;
    Sound s(p);
    EXPECT_THAT(ErrorText([&] { s.LoadArchive(); }), HasSubstr(c.message));
  }
}

TEST_F(SoundTest, WavesSoundAtTheirVolumes) {
  SetUpSound();
  struct Case {
    const char* wave;
    double gain;
  };
  // The waves hold a constant 10000. The laser is expected at -8 dB, a factor of 0.398, so about
  // 3981; the intro plays at full level.
  for (const Case c : {Case{"laser", std::pow(10.0, -8.0 / 20)}, Case{"intro", 1.0}}) {
    SCOPED_TRACE(c.wave);
    sound.PlayWave(c.wave);
    // Takes 100 frames, the length of the wave, so the laser has run out before the intro starts
    // and does not add to it. The 200 interleaved samples make out[199] the right channel of the
    // last frame.
    const std::vector<int16_t> out = platform.Pull(100);
    EXPECT_NEAR(out[0], 10000 * c.gain, 1.0);
    EXPECT_NEAR(out[199], 10000 * c.gain, 1.0);
  }
}

// Which streams come up from the files start-up finds: each whose file is missing, damaged
// or unreadable stays absent, saying so in one line that names the file.
TEST(SoundSetUpTest, AStreamComesUpOnlyFromAGoodFileAndOtherwiseSaysWhy) {
  enum class File { kMissing, kGood, kBad, kUnreadable };
  struct Case {
    const char* what;
    File engine, music;
    const char* said;
  };
  const Case cases[] = {
      {"both come up", File::kGood, File::kGood, ""},
      {"no music file", File::kGood, File::kMissing,
       "quillomar: sfx.dat: file not found; the game plays without its music\n"},
      {"damaged music", File::kGood, File::kBad, "quillomar: sfx.dat: "},
      {"unreadable music", File::kGood, File::kUnreadable,
       "quillomar: permission denied; the game plays without its music\n"},
      {"no engine file", File::kMissing, File::kGood,
       "quillomar: engine.dat: file not found; the game plays without its engine hum\n"},
      {"damaged engine", File::kBad, File::kGood, "quillomar: engine.dat: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeAudioPlatform platform;
    platform.files["sounds.dxw"] = SoundArchive(GameWaves());
    auto place = [&](const char* name, File file) {
      // A missing file matches none of these three lines and so is never placed.
      if (file == File::kGood) platform.files[name] = Wav16(Constant(8, 1), 8000);
      if (file == File::kBad) platform.files[name] = Bytes{'R', 'I', 'F', 'F', 0, 0};
      if (file == File::kUnreadable) platform.unreadable.insert(name);
    };
    place("engine.dat", c.engine);
    place("sfx.dat", c.music);
    Sound sound(platform);
    sound.LoadArchive();
    ::testing::internal::CaptureStderr();
    // Capturing begins after the archive has loaded, so just the lines about the streams are
    // counted.
    sound.SetUpStreams();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(sound.EngineStream().State().has_value(), c.engine == File::kGood);
    EXPECT_EQ(sound.MusicStream().State().has_value(), c.music == File::kGood);
    // Every text starts with the empty string, so for the case where both come up the newline
    // count below is what proves the silence.
    EXPECT_TRUE(errors.starts_with(c.said)) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), *c.said ? 1 : 0) << errors;
    // Coming up is not starting: a good file gives a stream that waits for Start.
    EXPECT_FALSE(sound.EngineStream().State().value_or(StreamState{}).playing);
  }
}

TEST_F(SoundTest, WithoutADeviceTheGameRunsSilently) {
  // Has to be cleared before SetUpSound, which is where the device is opened.
  platform.has_device = false;
  ::testing::internal::CaptureStderr();
  SetUpSound();
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(errors, HasSubstr("no sound device (no sound card here)"));
  // Both stream files are good here, so the one line is about the device; the streams add none of
  // their own.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
  sound.PlayWave("click");
  sound.EngineStream().Start();
  // The play is still noted without a device, while the engine's Start below leaves no trace
  // because that stream is absent.
  EXPECT_EQ(platform.played, std::vector<std::string>{"click"});
  EXPECT_FALSE(sound.EngineStream().State());
  EXPECT_FALSE(sound.MusicStream().State());
  EXPECT_TRUE(platform.stream_calls.empty());
}

TEST_F(SoundTest, StreamCallsAreReportedAndKeptInItsState) {
  SetUpSound();
  SoundStream& engine = sound.EngineStream();
  EXPECT_EQ(engine.State()->frequency, 22050);  // the file's own rate until set
  engine.Start();
  // A repeated Start is reported again although the stream is already playing.
  engine.Start();
  engine.SetFrequency(300000);
  engine.SetVolume(-20);
  engine.Stop();
  engine.SetFrequency(0);
  engine.SetVolume(-20000);
  // The platform is told the values as the caller gave them, in call order; 300000, 0 and -20000
  // appear here unclamped.
  EXPECT_EQ(platform.stream_calls,
            (std::vector<std::string>{
                "EngineStream Start 0", "EngineStream Start 0", "EngineStream SetFrequency 300000",
                "EngineStream SetVolume -20", "EngineStream Stop 0", "EngineStream SetFrequency 0",
                "EngineStream SetVolume -20000"}));
  // The rate and volume as the mixer plays them, clamped to what it can.
  EXPECT_EQ(engine.State()->playing, false);
  // The last calls decide the state: frequency 0 was raised to 1, and volume -20000 was raised to
  // -10000.
  EXPECT_EQ(engine.State()->frequency, 1);
  EXPECT_EQ(engine.State()->volume, -10000);
}

TEST_F(SoundTest, AnAbsentStreamIgnoresEveryCall) {
  // Erased before SetUpSound, because a stream is made or left absent there.
  platform.files.erase("sfx.dat");
  SetUpSound();
  SoundStream& music = sound.MusicStream();
  music.Start();
  music.SetFrequency(1000);
  music.SetVolume(-100);
  music.Stop();
  EXPECT_FALSE(music.State());
  EXPECT_TRUE(platform.stream_calls.empty());
  const std::vector<int16_t> out = platform.Pull(64);
  // 64 stereo frames are 128 samples. The engine stream exists but was not started, so it adds
  // nothing either.
  EXPECT_EQ(out, std::vector<int16_t>(128, 0));
}

TEST_F(SoundTest, TheStreamsPlayThroughTheDevice) {
  SetUpSound();
  sound.MusicStream().Start();
  // The stream fades in over kRampFrames; the 100 frames beyond that reach the full level of 1000.
  const std::vector<int16_t> out = platform.Pull(kRampFrames + 100);
  EXPECT_EQ(out.back(), 1000);
  sound.MusicStream().Stop();
  // Stop fades out over the same span, so silence is expected only after it.
  EXPECT_EQ(platform.Pull(kRampFrames + 100).back(), 0);
}

TEST_F(SoundTest, FinalizeClosesTheDeviceAndFreesTheStreams) {
  SetUpSound();
  sound.Finalize();
  EXPECT_EQ(platform.closes, 1);
  EXPECT_FALSE(platform.device_open());
  EXPECT_FALSE(sound.EngineStream().State());
  EXPECT_FALSE(sound.MusicStream().State());
  // Neither a Start on a freed stream nor a second Finalize may reach the platform: the call list
  // stays empty and the device is closed once.
  sound.EngineStream().Start();
  sound.Finalize();
  EXPECT_EQ(platform.closes, 1);
  EXPECT_TRUE(platform.stream_calls.empty());
}

TEST(SoundLifetimeTest, DestroyingTheSoundClosesTheDevice) {
  FakeAudioPlatform platform;
  platform.files["sounds.dxw"] = SoundArchive(GameWaves());
  {
    // The inner block ends the Sound while the platform lives on to be asked about its device.
    Sound sound(platform);
    // There are no stream files here, and the device opens all the same.
    sound.SetUpStreams();
    EXPECT_TRUE(platform.device_open());
  }
  EXPECT_FALSE(platform.device_open());
}

}  // namespace
}  // namespace qlm::testing
