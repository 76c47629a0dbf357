/*
 * Mixes one-shot waves and looping streams into interleaved 16-bit stereo. Play assigns a wave to
 * a voice, and the stream calls set rates and volume targets; Fill then advances both kinds of
 * source chunk by chunk, summing in float and clipping only at the end. Stream volumes glide to
 * their targets, while a wave's gain applies at once.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace qlm {
namespace {

constexpr int kChunkFrames = 256;  // mixed at a time, in a float buffer on the stack

// Source frames per output frame in 32.32 fixed point: a rate equal to kAudioRate gives 1 << 32,
// half of it 1 << 31.
uint64_t StepFor(int hz) {
  const auto rate = static_cast<uint64_t>(std::clamp(hz, kLowestStreamRate, kHighestStreamRate));
  return (rate << 32) / kAudioRate;
}

int16_t Saturate(float sample) {
  // Loud mixes clip at full scale instead of wrapping round to the other sign.
  return static_cast<int16_t>(std::lrint(std::clamp(sample, -32768.0f, 32767.0f)));
}

}  // namespace

// Hundredths of a decibel to a linear factor: 0 gives 1.0, -20 about 0.977.
float GainOf(int centibels) {
  const int clamped = std::clamp(centibels, kQuietestVolume, kLoudestVolume);
  return static_cast<float>(std::pow(10.0, clamped / 2000.0));
}

// Starts from the present value, so a glide that interrupts another makes no jump.
void Mixer::Ramp::GlideTo(float to) {
  target = to;
  frames_left = to == value ? 0 : kRampFrames;
  step = (to - value) / kRampFrames;
}

float Mixer::Ramp::Next() {
  if (frames_left > 0) {
    value += step;
    // Lands exactly on the target, whatever rounding the added steps have gathered.
    if (--frames_left == 0) value = target;
  }
  return value;
}

// The caller gets the old waves back in `waves`. Voices are reset because they hold indexes and
// positions that belong to the old set.
void Mixer::SetWaves(std::vector<MixerWave>& waves) {
  waves_.swap(waves);
  voices_.fill(Voice{});
}

void Mixer::SetWaveVolume(int wave, int centibels) {
  if (wave < 0 || static_cast<std::size_t>(wave) >= waves_.size()) return;
  waves_[wave].gain = GainOf(centibels);
}

void Mixer::Play(int wave) {
  if (wave < 0 || static_cast<std::size_t>(wave) >= waves_.size()) return;
  int copies = 0;
  Voice* oldest_copy = nullptr;
  Voice* free_voice = nullptr;
  Voice* oldest = nullptr;
  for (Voice& v : voices_) {
    if (v.wave < 0) {
      if (!free_voice) free_voice = &v;
      continue;
    }
    if (!oldest || v.started < oldest->started) oldest = &v;
    if (v.wave == wave) {
      ++copies;
      if (!oldest_copy || v.started < oldest_copy->started) oldest_copy = &v;
    }
  }
  // A limit of 0 would make the wave unplayable; it counts as one copy.
  const int limit = std::max(1, waves_[wave].most_copies);
  // At the limit the wave's oldest copy restarts, even if other voices are free: with a limit of
  // 2, a third play replaces the first. Otherwise a free voice is used, and with none left the
  // oldest of all gives way.
  Voice* target = copies >= limit ? oldest_copy : free_voice ? free_voice : oldest;
  *target = Voice{wave, 0, ++plays_};
}

void Mixer::SetStreamLoop(StreamSlot slot, std::vector<int16_t>& samples, int rate) {
  Stream& s = StreamAt(slot);
  s.samples.swap(samples);
  // Counts stereo frames, hence the halving, in the same fixed point as position and step.
  s.length = static_cast<uint64_t>(s.samples.size() / 2) << 32;
  s.position = 0;
  s.step = StepFor(rate);
  s.playing = s.running = false;
  s.gain = 1.0f;
  s.level = Ramp{};
}

void Mixer::StartStream(StreamSlot slot) {
  Stream& s = StreamAt(slot);
  if (s.playing || s.length == 0) return;
  // `playing` says the stream is wanted, `running` that it is still being mixed. Restarting during
  // a fade-out glides back up and goes on from the current position.
  s.playing = s.running = true;
  s.level.GlideTo(s.gain);
}

void Mixer::StopStream(StreamSlot slot) {
  Stream& s = StreamAt(slot);
  if (!s.playing) return;
  s.playing = false;
  // `running` stays set so that MixStream can play out the fade.
  s.level.GlideTo(0.0f);
}

void Mixer::SetStreamRate(StreamSlot slot, int hz) { StreamAt(slot).step = StepFor(hz); }

void Mixer::SetStreamVolume(StreamSlot slot, int centibels) {
  Stream& s = StreamAt(slot);
  s.gain = GainOf(centibels);
  // A stopped stream only stores the gain; gliding here would turn a fade-out back up.
  if (s.playing) s.level.GlideTo(s.gain);
}

void Mixer::MixVoices(float* mix, int frames) {
  for (Voice& v : voices_) {
    if (v.wave < 0) continue;
    const MixerWave& wave = waves_[v.wave];
    const std::size_t total = wave.samples.size() / 2;
    // The inner min keeps the unsigned subtraction from wrapping. At frame 900 of 1000, a request
    // for 256 mixes 100, and the voice is freed below.
    const std::size_t n = std::min<std::size_t>(frames, total - std::min(v.frame, total));
    const int16_t* in = wave.samples.data() + 2 * v.frame;
    for (std::size_t k = 0; k < 2 * n; ++k) mix[k] += in[k] * wave.gain;
    v.frame += n;
    if (v.frame >= total) v.wave = -1;
  }
}

void Mixer::MixStream(Stream& s, float* mix, int frames) {
  if (!s.running) return;
  // StartStream refuses an empty loop, so a running stream has at least one frame and this cannot
  // wrap.
  const uint64_t last = (s.length >> 32) - 1;
  for (int k = 0; k < frames; ++k) {
    if (!s.playing && s.level.frames_left == 0) {
      s.running = false;  // the fade-out is over; the position stays where it ended
      return;
    }
    const float gain = s.level.Next();
    // The high half of the position is the frame, the low half the way to the next: 2.25 blends a
    // quarter of frame 3 into frame 2.
    const uint64_t i = s.position >> 32;
    const uint64_t next = i == last ? 0 : i + 1;  // the loop's seam interpolates into its start
    const float fraction = static_cast<float>(s.position & 0xffffffffu) * 0x1p-32f;
    for (int c = 0; c < 2; ++c) {
      const float a = s.samples[2 * i + c], b = s.samples[2 * next + c];
      mix[2 * k + c] += (a + (b - a) * fraction) * gain;
    }
    s.position += s.step;
    // A step can exceed a short loop's whole length at a high rate.
    if (s.position >= s.length) s.position %= s.length;
  }
}

void Mixer::Fill(int16_t* stereo_out, int frames) {
  float mix[2 * kChunkFrames];
  while (frames > 0) {
    // A request for 600 frames is mixed as 256, 256 and 88.
    const int n = std::min(frames, kChunkFrames);
    std::fill_n(mix, 2 * n, 0.0f);
    MixVoices(mix, n);
    for (Stream& s : streams_) MixStream(s, mix, n);
    for (int k = 0; k < 2 * n; ++k) stereo_out[k] = Saturate(mix[k]);
    stereo_out += 2 * n;
    frames -= n;
  }
}

}  // namespace qlm
