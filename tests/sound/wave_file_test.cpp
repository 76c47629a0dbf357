#include "sound/wave_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/sound/error_text.h"
#include "tests/sound/wav_bytes.h"

namespace qlm::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(WaveFileTest, DecodesEveryFormToStereo16) {
  struct Case {
    const char* what;
    Bytes file;
    int rate;
    std::vector<int16_t> samples;
  };
  const Case cases[] = {
      {"16-bit mono",
       Wav16({-32768, 0, 32767}, 11025),
       11025,
       {-32768, -32768, 0, 0, 32767, 32767}},
      {"16-bit stereo", Wav16({1, -1, 300, -300}, 48000, 2), 48000, {1, -1, 300, -300}},
      {"8-bit mono, unsigned",
       Riff({Chunk("fmt ", FmtBody(1, 8, 8000)), Chunk("data", {0, 128, 255})}),
       8000,
       {-32768, -32768, 0, 0, 32512, 32512}},
      {"8-bit stereo",
       Riff({Chunk("fmt ", FmtBody(2, 8, 22050)), Chunk("data", {0, 255})}),
       22050,
       {-32768, 32512}},
      {"odd unknown chunks are skipped with their pad byte",
       Riff({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", FmtBody(1, 16, 44100)), Chunk("junk", {9}),
             Chunk("data", Pcm16({7})), Chunk("cue ", {1, 2, 3, 4, 5})}),
       44100,
       {7, 7}},
      {"a longer format chunk",
       Riff({Chunk("fmt ",
                   [] {
                     Bytes b = FmtBody(1, 16, 44100);
                     b.insert(b.end(), {0, 0});
                     return b;
                   }()),
             Chunk("data", Pcm16({5}))}),
       44100,
       {5, 5}},
      {"data before format",
       Riff({Chunk("data", Pcm16({5})), Chunk("fmt ", FmtBody(1, 16, 44100))}),
       44100,
       {5, 5}},
      {"a last odd chunk without its pad byte",
       Riff({Chunk("fmt ", FmtBody(1, 8, 8000)), Chunk("data", {128, 128, 128}, false)}),
       8000,
       {0, 0, 0, 0, 0, 0}},
      {"a partial last frame is dropped",
       Riff({Chunk("fmt ", FmtBody(2, 16, 8000)), Chunk("data", {1, 0, 2, 0, 3, 0})}),
       8000,
       {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WaveSound wave = ReadWaveFile(c.file, "test.wav");
    EXPECT_EQ(wave.rate, c.rate);
    EXPECT_EQ(wave.samples, c.samples);
  }
}

Bytes WithRiffSize(Bytes file, uint32_t size) {
  for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<uint8_t>(size >> (8 * i));
  return file;
}

TEST(WaveFileTest, DamagedFilesAreErrorsThatSayWhat) {
  const Bytes fmt = Chunk("fmt ", FmtBody(1, 16, 8000));
  const Bytes data = Chunk("data", Pcm16({1, 2}));
  const Bytes good = Riff({fmt, data});
  struct Case {
    const char* what;
    Bytes file;
    const char* message;
  };
  const Case cases[] = {
      {"empty", {}, "not a RIFF WAVE file"},
      {"not RIFF", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
       "not a RIFF WAVE file"},
      {"not WAVE", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '},
       "not a RIFF WAVE file"},
      {"shorter than its RIFF size", Bytes(good.begin(), good.end() - 2),
       "cut short (46 of 48 bytes)"},
      {"a RIFF size below its WAVE id", WithRiffSize(good, 2), "RIFF size 2 too small"},
      {"a huge RIFF size", WithRiffSize(good, 0xffffffff), "cut short"},
      {"a chunk header cut short", Riff({fmt, data, Bytes{'L', 'I', 'S'}}),
       "cut short in a chunk header"},
      {"a chunk size past the RIFF end",
       [&] {
         Bytes f = Riff({fmt, data});
         f[f.size() - 8] = 200;  // data's size
         return f;
       }(),
       "chunk \"data\" cut short"},
      {"no format", Riff({data}), "no format chunk"},
      {"no data", Riff({fmt}), "no data chunk"},
      {"no samples", Riff({fmt, Chunk("data", {})}), "no samples"},
      {"half a frame", Riff({fmt, Chunk("data", {1})}), "no samples"},
      {"format chunk too short", Riff({Chunk("fmt ", Bytes(14, 0)), data}),
       "format chunk too short (14 bytes)"},
      {"floating point", Riff({Chunk("fmt ", FmtBody(1, 32, 8000, 3)), data}),
       "not PCM data (format 3)"},
      {"extensible", Riff({Chunk("fmt ", FmtBody(1, 16, 8000, 0xfffe)), data}),
       "not PCM data (format 65534)"},
      {"no channels", Riff({Chunk("fmt ", FmtBody(0, 16, 8000)), data}), "0 channels"},
      {"six channels", Riff({Chunk("fmt ", FmtBody(6, 16, 8000)), data}), "6 channels"},
      {"24 bits", Riff({Chunk("fmt ", FmtBody(1, 24, 8000)), data}), "24 bits per sample"},
      {"rate 0", Riff({Chunk("fmt ", FmtBody(1, 16, 0)), data}), "sample rate 0"},
      {"rate past 2^31", Riff({Chunk("fmt ", FmtBody(1, 16, 0x80000000u)), data}),
       "sample rate 2147483648"},
      {"block align", Riff({Chunk("fmt ", FmtBody(2, 16, 8000, 1, 2)), data}),
       "block align 2 does not fit 2 channels of 16 bits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string error = ErrorText([&] { ReadWaveFile(c.file, "engine.dat"); });
    EXPECT_THAT(error, StartsWith("engine.dat: "));
    EXPECT_THAT(error, HasSubstr(c.message));
  }
}

TEST(WaveFileTest, EveryCutOfAFileIsAnErrorOrTheSameSound) {
  const Bytes file = Riff({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", FmtBody(2, 16, 8000)),
                           Chunk("data", Pcm16({1, 2, 3, 4}))});
  const std::vector<int16_t> whole = ReadWaveFile(file, "x").samples;
  for (std::size_t n = 0; n < file.size(); ++n) {
    SCOPED_TRACE(n);
    // The RIFF size kept (a file cut short) and fitted to the cut (a file whose last chunk is).
    for (const Bytes& cut :
         {Bytes(file.begin(), file.begin() + n),
          n >= 8 ? WithRiffSize(Bytes(file.begin(), file.begin() + n), static_cast<uint32_t>(n - 8))
                 : Bytes()}) {
      try {
        EXPECT_EQ(ReadWaveFile(cut, "x").samples, whole);
      } catch (const GameError&) {
      }
    }
  }
}

TEST(WaveFileTest, ResamplingInterpolatesAndHoldsTheLastFrame) {
  WaveSound wave{22050, {0, 100, 1000, -1000, 2000, 0}};
  EXPECT_EQ(ResampleStereo(wave, 44100, "x"),
            (std::vector<int16_t>{0, 100, 500, -450, 1000, -1000, 1500, -500, 2000, 0}));
  EXPECT_EQ(ResampleStereo(wave, 22050, "x"), wave.samples);
  EXPECT_EQ(ResampleStereo(wave, 11025, "x"), (std::vector<int16_t>{0, 100, 2000, 0}));
}

TEST(WaveFileTest, ASlowRateCannotBlowUpTheResampledWave) {
  WaveSound wave{1, std::vector<int16_t>(2 * 20000, 0)};  // 20000 s at 1 Hz
  EXPECT_THAT(ErrorText([&] { ResampleStereo(wave, 44100, "sounds.dxw: entry #0 \"x\""); }),
              StartsWith("sounds.dxw: entry #0 \"x\": too long at 44100 Hz"));
}

}  // namespace
}  // namespace qlm::testing
