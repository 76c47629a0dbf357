// libFuzzer entry for "hiscore.dat": the input is the file as LoadHiscores reads it. A loaded
// file must write back as it was read, but for a name length above 12, which loading cuts to
// 12; then one value is entered into each of the three tables. Built with -DQLM_FUZZ=ON and
// clang; see tests/fuzz/README.md.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "core/hiscores.h"
#include "platform/headless/headless_platform.h"

namespace {

// Serves the fuzzer's bytes as "hiscore.dat" and keeps what the game writes back.
class HiscoreFilePlatform : public qlm::HeadlessPlatform {
 public:
  explicit HiscoreFilePlatform(std::span<const uint8_t> file) : file_(file) {}

  qlm::FileRead ReadFile(std::string_view name) override {
    qlm::FileRead read;
    if (name == qlm::kHiscoreFile) {
      read.status = qlm::FileRead::Status::kOk;
      read.bytes.assign(file_.begin(), file_.end());
    }
    return read;
  }
  bool WriteFile(std::string_view, std::span<const uint8_t> bytes, std::string&) override {
    written.assign(bytes.begin(), bytes.end());
    return true;
  }

  std::vector<uint8_t> written;

 private:
  std::span<const uint8_t> file_;
};

// The file as loading keeps it: every name length held to the 12 bytes a name has.
std::vector<uint8_t> AsLoaded(std::span<const uint8_t> file) {
  std::vector<uint8_t> kept(file.begin(), file.begin() + qlm::kHiscoreFileSize);
  for (std::size_t at = 4; at < kept.size(); at += qlm::kHiscoreEntrySize)
    kept[at] = std::min<uint8_t>(kept[at], 12);
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A short file is reported on every load; the fuzzer would spend its time writing that.
  std::cerr.rdbuf(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> file(data, size);
  HiscoreFilePlatform platform(file);
  qlm::World world;
  qlm::LoadHiscores(world, platform);
  if (size >= qlm::kHiscoreFileSize && qlm::EncodeHiscores(world) != AsLoaded(file)) std::abort();

  // A value and a name from the bytes behind the record, or none.
  const std::span<const uint8_t> rest = file.subspan(std::min(size, qlm::kHiscoreFileSize));
  int32_t value = 0;
  std::memcpy(&value, rest.data(), std::min(rest.size(), sizeof value));
  const std::string_view name(reinterpret_cast<const char*>(rest.data()), rest.size());
  for (int32_t mission = 1; mission <= 3; ++mission) {
    world.MissionMode = mission;
    platform.written.clear();
    const bool entered = qlm::EnterHiscore(world, value, name);
    if (entered) qlm::SaveHiscores(world, platform);
    if (entered && platform.written != qlm::EncodeHiscores(world)) std::abort();
  }
  return 0;
}
