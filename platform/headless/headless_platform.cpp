/*
 * Plays the machine by simple bookkeeping: the clock, the presented frame and the sound calls live
 * in members that the caller sets, reads or takes away. The fill callback given to OpenAudio runs
 * only inside PullAudio, on the thread that calls it.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <utility>

namespace qlm {
namespace {

// Each step can be undone, as the shifts are xored in and the multipliers are odd, so two
// different inputs never give the same result.
uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

// files_ takes its folders from options_, not from the moved-from parameter, so options_ must stay
// declared before files_ in the class.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : options_(std::move(options)), files_(options_.data_dir, options_.work_dir) {}

uint64_t HeadlessPlatform::RandomizeSeed() {
  // The seed option, the clock and a count of re-seeds: runs repeat, and two re-seeds in one
  // frame still differ.
  ++randomize_calls_;
  return Mix(Mix(Mix(options_.seed) ^ ticks_) ^ randomize_calls_);
}

void HeadlessPlatform::Present(const uint16_t* rgb565, int pitch_pixels) {
  frame_.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  // Rows are copied one by one because the pitch may exceed 640; frame_ holds them without the
  // padding.
  for (int y = 0; y < kScreenHeight; ++y)
    std::copy_n(rgb565 + static_cast<std::size_t>(y) * pitch_pixels, kScreenWidth,
                frame_.begin() + static_cast<std::ptrdiff_t>(y) * kScreenWidth);
  ++presented_;
}

bool HeadlessPlatform::OpenAudio(AudioFill fill, void* user, std::string& error) {
  if (!options_.audio_device) {
    error = "no audio device";
    return false;
  }
  fill_ = fill;
  fill_user_ = user;
  return true;
}

void HeadlessPlatform::CloseAudio() {
  fill_ = nullptr;
  fill_user_ = nullptr;
}

void HeadlessPlatform::PullAudio(int16_t* stereo_out, int frames) {
  if (fill_) {
    fill_(fill_user_, stereo_out, frames);
  } else {
    std::fill_n(stereo_out, static_cast<std::size_t>(frames) * 2, int16_t{0});
  }
}

void HeadlessPlatform::NoteWavePlayed(std::string_view name_or_position) {
  played_.emplace_back(name_or_position);
}

void HeadlessPlatform::NoteStreamCall(std::string_view stream, std::string_view call, int value) {
  stream_calls_.push_back({std::string(stream), std::string(call), value});
}

std::vector<std::string> HeadlessPlatform::TakePlayedWaves() { return std::exchange(played_, {}); }

std::vector<StreamCall> HeadlessPlatform::TakeStreamCalls() {
  return std::exchange(stream_calls_, {});
}

}  // namespace qlm
