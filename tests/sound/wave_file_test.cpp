/*
 * Feeds WAV files built in memory to ReadWaveFile and checks what comes out: 16-bit stereo samples
 * with the file's rate, or an error that starts with the file name it was given. Small helpers
 * damage a well-formed file by rewriting a size field or cutting off its end. Two tables cover the
 * accepted forms and the rejected ones, and a third test tries every shorter length of one file.
 * ResampleStereo is tested separately, on sounds written out by hand.
 */
#include "sound/wave_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/sound/error_text.h"
#include "tests/sound/wav_bytes.h"

namespace qlm::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The file with the u32 at `at` replaced: a RIFF size at 4, a chunk size at its header + 4.
Bytes WithSizeAt(Bytes file, std::size_t at, uint32_t size) {
  // Lowest byte first, as RIFF stores its sizes: 1000 is 0x3E8 and becomes E8 03 00 00. Nothing
  // checks the range, so the file must hold at least `at` + 4 bytes. It is a copy, so a shared
  // constant such as kFourSamples stays as it was.
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(size >> (8 * i));
  return file;
}

// The RIFF size counts the bytes after the first eight, so a fitting value is the file's length
// less 8. The file needs at least those eight bytes.
Bytes WithRiffSize(Bytes file, uint32_t size) { return WithSizeAt(std::move(file), 4, size); }

// n must not exceed the file's size, or the end iterator would lie outside it.
Bytes FirstBytes(const Bytes& file, std::size_t n) { return Bytes(file.begin(), file.begin() + n); }

// 52 bytes: 16-bit mono at 8000 Hz, the data chunk's header at 36 and the samples 1, 2, 3, 4
// from 44 on.
const Bytes kFourSamples = Wav16({1, 2, 3, 4}, 8000);
// The RIFF header takes 12 bytes and the format chunk 8 + 16, which puts the data chunk at 36; its
// size follows the four-byte id.
constexpr std::size_t kDataSizeAt = 40;

TEST(WaveFileTest, DecodesEveryFormToStereo16) {
  struct Case {
    const char* what;
    Bytes file;
    int rate;
    // Interleaved left and right; a mono sample is expected twice.
    std::vector<int16_t> samples;
  };
  // 8-bit samples are unsigned around 128 and scale by 256: 0 gives -32768, 128 gives 0 and 255
  // gives 127 * 256 = 32512. In the cut at 51 bytes, 7 bytes follow the data header at 36 to 44,
  // so three samples are whole and the half of the fourth is dropped. The cut at 50 bytes falls
  // after the data, which ends at 46, and leaves only the id of the next chunk.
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
                     // Makes the body 18 bytes instead of 16. The data chunk is found only if the
                     // reader steps by the chunk's stated size.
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
      {"extensible PCM, 16-bit mono",
       Riff({Chunk("fmt ", ExtensibleFmtBody(1, 16, 48000)), Chunk("data", Pcm16({9, -9}))}),
       48000,
       {9, 9, -9, -9}},
      {"extensible PCM, 8-bit stereo",
       Riff({Chunk("fmt ", ExtensibleFmtBody(2, 8, 11025)), Chunk("data", {0, 255})}),
       11025,
       {-32768, 32512}},
      // Recorders that are cut off leave the sizes they meant to fill in, or more than the
      // file holds; what is there is the sound.
      {"a RIFF size past the end",
       WithRiffSize(kFourSamples, 1000),
       8000,
       {1, 1, 2, 2, 3, 3, 4, 4}},
      {"cut off in the data, both sizes as planned", FirstBytes(kFourSamples, 51), 8000,
       {1, 1, 2, 2, 3, 3}},
      {"both sizes left at their largest",
       WithSizeAt(WithRiffSize(kFourSamples, 0xffffffff), kDataSizeAt, 0xffffffff),
       8000,
       {1, 1, 2, 2, 3, 3, 4, 4}},
      {"a data size past an honest RIFF end", WithSizeAt(kFourSamples, kDataSizeAt, 200), 8000,
       {1, 1, 2, 2, 3, 3, 4, 4}},
      {"cut off in a chunk header after the data",
       FirstBytes(Riff({Chunk("fmt ", FmtBody(1, 16, 8000)), Chunk("data", Pcm16({5})),
                        Chunk("LIST", {1, 2, 3, 4})}),
                  50),
       8000,
       {5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WaveSound wave = ReadWaveFile(c.file, "test.wav");
    EXPECT_EQ(wave.rate, c.rate);
    // Comparing whole vectors also checks the length, so a partial frame that was padded out
    // instead of dropped would fail.
    EXPECT_EQ(wave.samples, c.samples);
  }
}

TEST(WaveFileTest, DamagedFilesAreErrorsThatSayWhat) {
  // One good format chunk and one good data chunk, so that a case can spoil a single part and
  // leave the rest in order.
  const Bytes fmt = Chunk("fmt ", FmtBody(1, 16, 8000));
  const Bytes data = Chunk("data", Pcm16({1, 2}));
  const Bytes good = Riff({fmt, data});
  struct Case {
    const char* what;
    Bytes file;
    const char* message;
  };
  // A broken chunk header is an error here because the RIFF size ends exactly at the file's end;
  // when that size runs past the end, as in the table above, the file counts as cut off and its
  // sound is kept. In the cut at 30 bytes, the format body starts at 20, which leaves the 10 bytes
  // the message reports.
  const Case cases[] = {
      {"empty", {}, "not a RIFF WAVE file"},
      {"not RIFF", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
       "not a RIFF WAVE file"},
      {"not WAVE", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '},
       "not a RIFF WAVE file"},
      {"a RIFF size below its WAVE id", WithRiffSize(good, 2), "RIFF size 2 too small"},
      {"a chunk header cut short where the RIFF size ends",
       Riff({fmt, data, Bytes{'L', 'I', 'S'}}), "cut short in a chunk header"},
      {"cut off before the data", WithRiffSize(Riff({fmt}), 1000), "no data chunk"},
      {"cut off inside the format", FirstBytes(good, 30), "format chunk too short (10 bytes)"},
      {"no format", Riff({data}), "no format chunk"},
      {"no data", Riff({fmt}), "no data chunk"},
      {"no samples", Riff({fmt, Chunk("data", {})}), "no samples"},
      {"half a frame", Riff({fmt, Chunk("data", {1})}), "no samples"},
      {"format chunk too short", Riff({Chunk("fmt ", Bytes(14, 0)), data}),
       "format chunk too short (14 bytes)"},
      {"floating point", Riff({Chunk("fmt ", FmtBody(1, 32, 8000, 3)), data}),
       "not PCM data (format 3)"},
      {"extensible without its extension",
       Riff({Chunk("fmt ", FmtBody(1, 16, 8000, 0xfffe)), data}),
       "extensible format chunk too short (16 bytes)"},
      {"extensible floating point", Riff({Chunk("fmt ", ExtensibleFmtBody(1, 16, 8000, 3)), data}),
       "not PCM data (extensible format, sub-format 3)"},
      {"extensible with a foreign GUID",
       Riff({Chunk("fmt ",
                   [] {
                     Bytes b = ExtensibleFmtBody(1, 16, 8000);
                     // Changes one bit of the GUID's last byte. The sub-format tag at its front
                     // still says PCM, so the reader has to compare the rest of the GUID to
                     // notice.
                     b.back() ^= 1;
                     return b;
                   }()),
             data}),
       "not PCM data (extensible format, unknown sub-format)"},
      {"extensible PCM of 24 bits", Riff({Chunk("fmt ", ExtensibleFmtBody(1, 24, 8000)), data}),
       "24 bits per sample"},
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
    // The name passed in must lead the message, since the caller's user sees only this text.
    EXPECT_THAT(error, StartsWith("engine.dat: "));
    EXPECT_THAT(error, HasSubstr(c.message));
  }
}

// Whatever the cut, the reader stays inside the bytes it has and gives what they hold.
TEST(WaveFileTest, EveryCutOfAFileIsAnErrorOrTheSoundUpToTheCut) {
  // Three stereo frames between two other chunks, the first of them odd-sized, so the cuts fall in
  // headers, bodies and a pad byte. The samples lie at bytes 56 to 68: a cut at 63 leaves 7 of
  // their bytes, which is one whole frame, 1 and 2.
  const Bytes file = Riff({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", FmtBody(2, 16, 8000)),
                           Chunk("data", Pcm16({1, 2, 3, 4, 5, 6})), Chunk("cue ", {7, 8})});
  const std::vector<int16_t> whole = ReadWaveFile(file, "x").samples;
  // Below eight bytes there is no RIFF size to rewrite, so the second version is then an empty
  // file.
  for (std::size_t n = 0; n < file.size(); ++n) {
    SCOPED_TRACE(n);
    // The RIFF size kept (a file cut short) and fitted to the cut (a file whose last chunk is).
    for (const Bytes& cut :
         {FirstBytes(file, n),
          n >= 8 ? WithRiffSize(FirstBytes(file, n), static_cast<uint32_t>(n - 8)) : Bytes()}) {
      // GameError is the one failure allowed; another exception type would escape and fail the
      // test.
      try {
        const std::vector<int16_t> samples = ReadWaveFile(cut, "x").samples;
        // Has to come first and has to be an ASSERT: std::equal below reads as many elements of
        // `whole` as there are samples, and would run past its end if there were more.
        ASSERT_LE(samples.size(), whole.size());
        EXPECT_TRUE(std::equal(samples.begin(), samples.end(), whole.begin()));
      } catch (const GameError&) {
      }
    }
  }
}

TEST(WaveFileTest, ResamplingInterpolatesAndHoldsTheLastFrame) {
  WaveSound wave{22050, {0, 100, 1000, -1000, 2000, 0}};
  // Doubling the rate reads the three frames at positions 0, 0.5, 1, 1.5 and 2, so five frames
  // come out and none lies beyond the last. Each channel is interpolated by itself: at 0.5 the
  // left is (0 + 1000) / 2 = 500 and the right (100 - 1000) / 2 = -450.
  EXPECT_EQ(ResampleStereo(wave, 44100, "x"),
            (std::vector<int16_t>{0, 100, 500, -450, 1000, -1000, 1500, -500, 2000, 0}));
  EXPECT_EQ(ResampleStereo(wave, 22050, "x"), wave.samples);
  // Halving the rate reads positions 0 and 2, so the middle frame is skipped, not averaged in.
  EXPECT_EQ(ResampleStereo(wave, 11025, "x"), (std::vector<int16_t>{0, 100, 2000, 0}));
}

TEST(WaveFileTest, ASlowRateCannotBlowUpTheResampledWave) {
  WaveSound wave{1, std::vector<int16_t>(2 * 20000, 0)};  // 20000 s at 1 Hz
  // At 44100 Hz these 20000 frames would become about 882 million, some 3.5 GB at four bytes each.
  // The whole name passed in, archive entry included, must lead the message.
  EXPECT_THAT(ErrorText([&] { ResampleStereo(wave, 44100, "sounds.dxw: entry #0 \"x\""); }),
              StartsWith("sounds.dxw: entry #0 \"x\": too long at 44100 Hz"));
}

}  // namespace
}  // namespace qlm::testing
