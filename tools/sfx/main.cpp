// quillomar-sfx OUTDIR: synthesises every wave of the sound archive into OUTDIR with a
// manifest for quillomar-archive, and the two streamed files engine.dat and sfx.dat.
// Everything comes from fixed seeds, so every run writes the same bytes.
#include <exception>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/sfx/catalogue.h"
#include "tools/sfx/engine.h"
#include "tools/sfx/music.h"
#include "tools/sfx/wav.h"

namespace {

using namespace qlm::sfx;

void WriteArchiveWaves(const std::filesystem::path& dir) {
  std::ostringstream manifest;
  manifest << "# The sound archive's waves in archive order: wave NAME FILE COPIES\n";
  for (const ArchiveWave& wave : ArchiveWaves()) {
    Mono samples = wave.make();
    Level(samples, kPeakLevel, kLoudestRms);
    const std::string file = std::string(wave.name) + ".wav";
    WriteFile((dir / file).string(), EncodeWav(samples, kEffectRate));
    manifest << "wave " << wave.name << ' ' << file << ' ' << wave.copies << '\n';
  }
  const std::string text = manifest.str();
  WriteFile((dir / "manifest.txt").string(), std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quillomar-sfx OUTDIR\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    WriteArchiveWaves(dir);
    WriteFile((dir / "engine.dat").string(), EncodeWav(EngineHum(), kEngineRate));
    WriteFile((dir / "sfx.dat").string(), EncodeWav(Music(), kMusicRate));
  } catch (const std::exception& error) {
    std::cerr << "quillomar-sfx: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
