// The game's sound: the wave archive "sounds.dxw", the mixer on the platform's audio
// device, and the two looping streams, the engine hum "engine.dat" and the music "sfx.dat".
// Callers check SfxOn (or MusicOn) before they ask for a sound; an absent or failed stream
// ignores every call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace qlm {

struct StreamState {
  bool playing = false;
  int frequency = 0;  // Hz
  int volume = 0;     // hundredths of a decibel, 0 full
};

// Every call on a stream that is there is noted to Platform::NoteStreamCall.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  virtual void Start() = 0;                   // plays on from where it stopped; nothing if playing
  virtual void Stop() = 0;                    // nothing if stopped
  virtual void SetFrequency(int hz) = 0;      // the playback rate, held to 1..200000 Hz
  virtual void SetVolume(int centibels) = 0;  // held to -10000..0
  // Empty when the stream is absent or failed to set up.
  virtual std::optional<StreamState> State() const = 0;
};

// The four explosion waves, played by position: kFirstExplosionWave and the three after it.
inline constexpr int kFirstExplosionWave = 11;
inline constexpr int kExplosionWaves = 4;

class Sound {
 public:
  explicit Sound(Platform& platform);
  ~Sound();

  // The sound part of form creation: loads "sounds.dxw", sets every wave's volume (-800,
  // "intro" 0). Throws GameError naming the file and the entry when it cannot, or when the
  // archive lacks a wave the game plays.
  void LoadArchive();
  // Opens the device and makes the two streams. A stream whose file is missing or damaged is
  // absent, saying why in a line on standard error. Without a device it says why on standard
  // error and makes no streams: the game runs silently, and its plays are still noted to the
  // platform.
  void SetUpStreams();
  void Finalize();

  // One copy of the wave from its start. The archive is checked when it is loaded, so a
  // name or position it does not hold is a fault of the program: std::logic_error.
  void PlayWave(std::string_view name);
  void PlayWave(int position);

  SoundStream& EngineStream();
  SoundStream& MusicStream();

 private:
  struct Impl;
  class Stream;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qlm
