// libFuzzer entry for every loader of outside data: the archives, the WAV reader and the
// settings record. The first input byte picks the loader, the rest is the file. Built with
// -DQLM_FUZZ=ON and clang; see tests/fuzz/README.md.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/archive_file.h"
#include "base/error.h"
#include "game/settings.h"
#include "display/image_archive.h"
#include "platform/platform.h"
#include "sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> file(data + 1, size - 1);
  try {
    switch (data[0] % 4) {
      case 0: {
        qlm::ImageArchive images;
        images.Load(file, "pic.dxg");
        break;
      }
      case 1:
        for (const auto& entry : qlm::ReadArchive(file, qlm::kWaveArchiveLayout, "sounds.dxw"))
          qlm::ReadWaveFile(entry.payload, entry.name);
        break;
      case 2: {
        const qlm::WaveSound wave = qlm::ReadWaveFile(file, "engine.dat");
        qlm::ResampleStereo(wave, qlm::kAudioRate, "engine.dat");
        break;
      }
      case 3: {
        qlm::World world;
        qlm::DecodeSettings(file, world);
        break;
      }
    }
  } catch (const qlm::GameError&) {
    // A refused file is the right answer; only a crash or a sanitizer report is a finding.
  }
  return 0;
}
