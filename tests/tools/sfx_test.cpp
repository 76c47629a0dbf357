// The synthesised sounds as the build leaves them for the archive and the game.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sound/wave_file.h"
#include "tests/support/build_tree.h"
#include "tests/support/files.h"
#include "tests/tools/sfx_wav.h"

namespace qlm::sfx_test {
namespace {

const std::string kGenerated = BuildDir() + "/gen/sfx";

struct ManifestLine {
  std::string name, file;
  int copies = 0;
};

std::vector<ManifestLine> ReadManifest(const std::string& dir) {
  std::ifstream in(dir + "/manifest.txt");
  std::vector<ManifestLine> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string keyword;
    ManifestLine entry;
    words >> keyword >> entry.name >> entry.file >> entry.copies;
    EXPECT_EQ(keyword, "wave") << line;
    EXPECT_TRUE(words && words.peek() == EOF) << line;
    lines.push_back(entry);
  }
  return lines;
}

// Also hands the file to the game's own reader, which must take it as it is.
Wav Load(const std::string& file) {
  const std::string path = kGenerated + "/" + file;
  const std::vector<uint8_t> bytes = ReadBytes(path);
  EXPECT_NO_THROW(ReadWaveFile(bytes, file));
  std::optional<Wav> wav = ReadWav(bytes);
  EXPECT_TRUE(wav) << file << " is not a 16-bit PCM wave file";
  return wav.value_or(Wav{});
}

double Peak(const std::vector<int>& x) {
  int peak = 0;
  for (int s : x) peak = std::max(peak, std::abs(s));
  return peak / 32768.0;
}

double Rms(const std::vector<int>& x) {
  double sum = 0;
  for (int s : x) sum += static_cast<double>(s) * s;
  return x.empty() ? 0.0 : std::sqrt(sum / x.size()) / 32768.0;
}

double Mean(const std::vector<int>& x) {
  double sum = 0;
  for (int s : x) sum += s;
  return x.empty() ? 0.0 : sum / x.size() / 32768.0;
}

// Longest run of samples at (or a hair below) full scale: the mark of clipping.
int LongestFullScaleRun(const std::vector<int>& x) {
  int longest = 0, run = 0;
  for (int s : x) {
    run = std::abs(s) >= 32700 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// The step from the last sample back to the first, against the 99th percentile of the
// steps between neighbours inside the loop.
void ExpectSeamless(const std::vector<int>& x, const std::string& what) {
  ASSERT_GT(x.size(), 100u);
  std::vector<int> steps;
  for (size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  const int typical = steps[steps.size() * 99 / 100];
  EXPECT_LE(std::abs(x.front() - x.back()), typical) << what << ": a click where the loop closes";
}

TEST(SfxArchive, ManifestListsTheWavesTheGameNeedsInOrder) {
  const std::vector<ManifestLine> waves = ReadManifest(kGenerated);
  ASSERT_GE(waves.size(), 15u);
  std::map<std::string, int> copies;
  for (const ManifestLine& wave : waves) {
    EXPECT_TRUE(copies.emplace(wave.name, wave.copies).second) << "twice: " << wave.name;
    EXPECT_EQ(wave.file.find('/'), std::string::npos) << "not a bare file name: " << wave.file;
    EXPECT_TRUE(std::filesystem::is_regular_file(kGenerated + "/" + wave.file)) << wave.file;
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(waves[11 + i].name, "explosion" + std::to_string(i + 1)) << "position " << 11 + i;
    EXPECT_EQ(waves[11 + i].copies, 3);
  }
  for (const char* name : {"intro", "beam", "treffer", "grind", "select", "click"}) {
    ASSERT_TRUE(copies.count(name)) << name;
    EXPECT_EQ(copies[name], 2) << name;
  }
  ASSERT_TRUE(copies.count("laser"));
  EXPECT_EQ(copies["laser"], 4);
}

TEST(SfxArchive, EveryWaveIsCleanMonoAtTheEffectRateAndSitsWithTheOthers) {
  for (const ManifestLine& entry : ReadManifest(kGenerated)) {
    SCOPED_TRACE(entry.name);
    const Wav wav = Load(entry.file);
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_EQ(wav.channels, 1);
    const std::vector<int> x = wav.Channel(0);
    ASSERT_FALSE(x.empty());
    EXPECT_LE(LongestFullScaleRun(x), 1);
    EXPECT_LE(Peak(x), 0.9);
    EXPECT_GT(Rms(x), 0.05) << "much quieter than the other effects";
    EXPECT_LT(Rms(x), 0.21) << "much louder than the other effects";
    EXPECT_LT(std::abs(Mean(x)), 0.005) << "DC offset";
    // Starts and ends at rest, so a play or a restart does not click.
    EXPECT_LT(std::abs(x.front()), 330);
    EXPECT_LT(std::abs(x.back()), 330);
  }
}

TEST(SfxArchive, WaveLengthsFitWhereTheGamePlaysThem) {
  struct Range {
    const char* file;
    double shortest, longest;  // seconds
  };
  const Range ranges[] = {
      {"intro.wav", 3.0, 4.0},      {"laser.wav", 0.03, 0.15},    {"beam.wav", 0.6, 0.8},
      {"treffer.wav", 0.1, 0.5},    {"grind.wav", 0.2, 0.4},      {"select.wav", 0.01, 0.06},
      {"click.wav", 0.005, 0.04},   {"explosion1.wav", 0.6, 1.5}, {"explosion2.wav", 0.6, 1.5},
      {"explosion3.wav", 0.6, 1.5}, {"explosion4.wav", 0.6, 1.5},
  };
  for (const Range& range : ranges) {
    const double seconds = Load(range.file).Seconds();
    EXPECT_GE(seconds, range.shortest) << range.file;
    EXPECT_LE(seconds, range.longest) << range.file;
  }
}

TEST(SfxStreams, EngineHumIsASeamlessLowLoop) {
  const Wav wav = Load("engine.dat");
  EXPECT_EQ(wav.rate, 22050);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_NEAR(wav.Seconds(), 2.0, 0.25);
  const std::vector<int> x = wav.Channel(0);
  EXPECT_LE(LongestFullScaleRun(x), 1);
  EXPECT_LT(std::abs(Mean(x)), 0.005);
  // Played at full volume, it must not drown the effects, which play 8 dB down.
  EXPECT_LT(Rms(x), 0.1);
  ExpectSeamless(x, "engine.dat");
  // Played up to 3.2 times as fast, a hum whose energy sat high would turn into a whistle:
  // the differences' RMS against the signal's is 2 sin(pi f / rate) for a tone at f, so
  // below 0.42 the typical frequency is under 1.5 kHz.
  std::vector<int> slope;
  for (size_t i = 1; i < x.size(); ++i) slope.push_back(x[i] - x[i - 1]);
  EXPECT_LT(Rms(slope) / Rms(x), 0.42);
}

TEST(SfxStreams, MusicIsAMinuteOfSeamlessStereoPeakingUnderTheEffects) {
  const Wav wav = Load("sfx.dat");
  EXPECT_EQ(wav.rate, 44100);
  ASSERT_EQ(wav.channels, 2);
  EXPECT_GE(wav.Seconds(), 60.0);
  double peak = 0;
  for (int c = 0; c < 2; ++c) {
    const std::vector<int> x = wav.Channel(c);
    EXPECT_LE(LongestFullScaleRun(x), 1);
    EXPECT_LT(std::abs(Mean(x)), 0.005);
    ExpectSeamless(x, "sfx.dat channel " + std::to_string(c));
    peak = std::max(peak, Peak(x));
  }
  EXPECT_GT(peak, 0.4);
  EXPECT_LE(peak, 0.45);
  EXPECT_NE(wav.Channel(0), wav.Channel(1)) << "both sides the same: no stereo";
}

TEST(SfxTool, WritesTheSameBytesOnEveryRun) {
  std::string dir = (std::filesystem::temp_directory_path() / "qlm_sfx_XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string command = "'" + BuildDir() + "/quillomar-sfx' '" + dir + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kGenerated)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(ReadBytes(entry.path().string()), ReadBytes(dir + "/" + name)) << name;
    ++files;
  }
  EXPECT_GT(files, 0u);
  EXPECT_EQ(files, static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                     std::filesystem::directory_iterator())));
  std::filesystem::remove_all(dir);
}

TEST(SfxTool, RefusesAWrongCommandLine) {
  const std::string command = "'" + BuildDir() + "/quillomar-sfx' >/dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace qlm::sfx_test
