/*
 * Decodes the archive's waves and the two loops, hands them to the mixer and passes the game's
 * commands on to it. Commands reach the mixer through Impl::WithMixer, which holds the audio lock
 * while the device is open, because the device pulls samples through FillFromMixer on its own
 * thread. Each stream also keeps a game-side StreamState, so State answers without the lock.
 * LoadArchive has to run before PlayWave, which finds no names otherwise; the streams ignore calls
 * until SetUpStreams has filled them, and Finalize empties them again.
 */
#include "sound/sound.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/archive_file.h"
#include "base/error.h"
#include "base/quoted.h"
#include "sound/mixer.h"
#include "sound/wave_file.h"

namespace qlm {
namespace {

constexpr const char* kArchiveFile = "sounds.dxw";
constexpr const char* kEngineFile = "engine.dat";
constexpr const char* kMusicFile = "sfx.dat";
constexpr int kWaveVolume = -800;
constexpr const char* kFullVolumeWave = "intro";
constexpr std::string_view kNeededWaves[] = {"intro", "laser",  "beam", "treffer",
                                             "grind", "select", "click"};
// 11 + 4 = 15 waves: the explosions are played by position, 11 to 14, so the count is checked
// where names cannot be.
constexpr std::size_t kLeastWaves = kFirstExplosionWave + kExplosionWaves;

// `mixer` is the address of Impl::mixer; Impl lives on the heap behind impl_, so the address holds
// until Sound is destroyed.
void FillFromMixer(void* mixer, int16_t* stereo_out, int frames) {
  static_cast<Mixer*>(mixer)->Fill(stereo_out, frames);
}

std::vector<uint8_t> ReadDataFile(Platform& platform, const std::string& name) {
  FileRead file = platform.ReadFile(name);
  if (file.status != FileRead::Status::kOk) throw GameError(file.error);
  return std::move(file.bytes);
}

}  // namespace

class Sound::Stream : public SoundStream {
 public:
  Stream(Sound::Impl& sound, StreamSlot slot, const char* name, const char* sound_name)
      : sound_(sound), slot_(slot), name_(name), sound_name_(sound_name) {}

  // Makes the stream from a wave file; when it cannot, says so in a line on standard error
  // and stays absent.
  void SetUp(const std::string& file_name);
  void Free();

  void Start() override;
  void Stop() override;
  void SetFrequency(int hz) override;
  void SetVolume(int centibels) override;
  std::optional<StreamState> State() const override { return state_; }

 private:
  // Reports the call; false when the stream is absent or its file failed, and so ignores it.
  bool Note(std::string_view call, int value);
  template <typename Command>
  void Send(Command command);

  Sound::Impl& sound_;
  StreamSlot slot_;
  const char* name_;        // as the platform's notes give it
  const char* sound_name_;  // as a player knows it
  std::optional<StreamState> state_;
};

struct Sound::Impl {
  explicit Impl(Platform& p) : platform(p) {}

  // Runs one command on the mixer, keeping the audio thread out while it does.
  template <typename Command>
  void WithMixer(Command command) {
    // With no device open nothing calls Fill, so there is no other thread to keep out.
    if (device_open) platform.LockAudio();
    command(mixer);
    if (device_open) platform.UnlockAudio();
  }

  Platform& platform;
  Mixer mixer;
  bool device_open = false;
  bool streams_set_up = false;
  std::vector<std::string> names;  // by position
  Stream engine{*this, StreamSlot::kEngine, "EngineStream", "engine hum"};
  Stream music{*this, StreamSlot::kMusic, "MusicStream", "music"};
};

template <typename Command>
void Sound::Stream::Send(Command command) {
  sound_.WithMixer([&](Mixer& m) { command(m, slot_); });
}

void Sound::Stream::SetUp(const std::string& file_name) {
  try {
    const std::vector<uint8_t> bytes = ReadDataFile(sound_.platform, file_name);
    WaveSound wave = ReadWaveFile(bytes, file_name);
    // 2^31 frames in 32.32 fixed point is already 2^63; staying below it leaves the mixer's 64-bit
    // position room for a step past the end.
    if (wave.frames() >= kLongestLoopFrames) throw GameError(file_name + ": too long to loop");
    const int rate = wave.rate;
    // SetStreamLoop swaps, so wave.samples holds the old loop afterwards and is freed at the end
    // of this block, after the lock is released.
    Send([&](Mixer& m, StreamSlot slot) { m.SetStreamLoop(slot, wave.samples, rate); });
    // Set last, so a throw above leaves the stream absent; the values match the stopped,
    // full-volume stream that SetStreamLoop makes.
    state_ = StreamState{false, rate, 0};
  } catch (const GameError& error) {
    std::cerr << "quillomar: " << error.what() << "; the game plays without its " << sound_name_
              << "\n";
  }
}

void Sound::Stream::Free() {
  std::vector<int16_t> loop;
  Send([&](Mixer& m, StreamSlot slot) { m.SetStreamLoop(slot, loop, 1); });
  state_.reset();  // the old loop, swapped into `loop`, is freed here, outside the lock
}

// Notes the value as the caller gave it, before clamping: SetFrequency(250000) is noted as 250000
// while state_ keeps 200000.
bool Sound::Stream::Note(std::string_view call, int value) {
  if (state_) sound_.platform.NoteStreamCall(name_, call, value);
  return state_.has_value();
}

void Sound::Stream::Start() {
  if (!Note("Start", 0)) return;
  state_->playing = true;
  Send([](Mixer& m, StreamSlot slot) { m.StartStream(slot); });
}

void Sound::Stream::Stop() {
  if (!Note("Stop", 0)) return;
  state_->playing = false;
  Send([](Mixer& m, StreamSlot slot) { m.StopStream(slot); });
}

void Sound::Stream::SetFrequency(int hz) {
  if (!Note("SetFrequency", hz)) return;
  state_->frequency = std::clamp(hz, kLowestStreamRate, kHighestStreamRate);
  Send([hz](Mixer& m, StreamSlot slot) { m.SetStreamRate(slot, hz); });
}

void Sound::Stream::SetVolume(int centibels) {
  if (!Note("SetVolume", centibels)) return;
  state_->volume = std::clamp(centibels, kQuietestVolume, kLoudestVolume);
  Send([centibels](Mixer& m, StreamSlot slot) { m.SetStreamVolume(slot, centibels); });
}

Sound::Sound(Platform& platform) : impl_(std::make_unique<Impl>(platform)) {}

// The device must stop calling Fill before impl_ and its mixer are destroyed. After an explicit
// Finalize this second run finds the device closed and only swaps empty loops.
Sound::~Sound() { Finalize(); }

// Builds waves and names in locals and installs them once the checks have passed, so a throw
// leaves the earlier set in place. Both are filled in the same order, which makes an index into
// names the mixer's wave number.
void Sound::LoadArchive() {
  const std::vector<uint8_t> bytes = ReadDataFile(impl_->platform, kArchiveFile);
  const std::vector<ArchiveEntry> entries = ReadArchive(bytes, kWaveArchiveLayout, kArchiveFile);
  std::vector<MixerWave> waves;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ArchiveEntry& entry = entries[i];
    const std::string what =
        std::string(kArchiveFile) + ": entry #" + std::to_string(i) + " " + Quoted(entry.name);
    const WaveSound wave = ReadWaveFile(entry.payload, what);
    MixerWave& mixed = waves.emplace_back();
    mixed.samples = ResampleStereo(wave, kAudioRate, what);
    mixed.most_copies = entry.attributes.at(0);
    // -800 is -8 dB, an amplitude factor of about 0.4.
    mixed.gain = GainOf(entry.name == kFullVolumeWave ? 0 : kWaveVolume);
    names.push_back(entry.name);
  }
  for (std::string_view needed : kNeededWaves)
    if (std::find(names.begin(), names.end(), needed) == names.end())
      throw GameError(std::string(kArchiveFile) + ": no wave \"" + std::string(needed) + "\"");
  if (names.size() < kLeastWaves)
    throw GameError(std::string(kArchiveFile) + ": " + std::to_string(names.size()) +
                    " waves, the game needs " + std::to_string(kLeastWaves));
  impl_->WithMixer([&](Mixer& m) { m.SetWaves(waves); });
  impl_->names = std::move(names);
}

void Sound::SetUpStreams() {
  Impl& s = *impl_;
  if (s.streams_set_up) return;  // the device is opened once
  s.streams_set_up = true;
  std::string error;
  if (!s.platform.OpenAudio(&FillFromMixer, &s.mixer, error)) {
    std::cerr << "quillomar: no sound device (" << error << "); the game runs silently\n";
    return;
  }
  // Must precede the SetUp calls: the audio thread may already be in Fill, and WithMixer locks
  // only when this is set.
  s.device_open = true;
  s.engine.SetUp(kEngineFile);
  s.music.SetUp(kMusicFile);
}

void Sound::Finalize() {
  Impl& s = *impl_;
  // Closed before the flag drops, since from then on WithMixer takes no lock. streams_set_up stays
  // set, so a later SetUpStreams does nothing.
  if (s.device_open) s.platform.CloseAudio();
  s.device_open = false;
  s.engine.Free();
  s.music.Free();
}

void Sound::PlayWave(std::string_view name) {
  const auto& names = impl_->names;
  // If two entries share a name, the first one is played.
  const auto found = std::find(names.begin(), names.end(), name);
  // LoadArchive has made sure of every wave the game plays: a miss is the program's fault.
  if (found == names.end())
    throw std::logic_error(std::string(kArchiveFile) + ": no wave \"" + std::string(name) + "\"");
  impl_->platform.NoteWavePlayed(name);
  const int position = static_cast<int>(found - names.begin());
  impl_->WithMixer([position](Mixer& m) { m.Play(position); });
}

void Sound::PlayWave(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= impl_->names.size())
    throw std::logic_error(std::string(kArchiveFile) + ": no wave at position " +
                           std::to_string(position));
  std::string label = std::to_string(position);
  // Position 12 is noted as "#12".
  label.insert(label.begin(), '#');
  impl_->platform.NoteWavePlayed(label);
  impl_->WithMixer([position](Mixer& m) { m.Play(position); });
}

SoundStream& Sound::EngineStream() { return impl_->engine; }
SoundStream& Sound::MusicStream() { return impl_->music; }

}  // namespace qlm
