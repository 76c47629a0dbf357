// The measures x_screen takes of a picture, kept apart from the X display and the files so
// that its test can hold them to ImageMagick's figures.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace x_screen {

constexpr int kFrameWidth = 640, kFrameHeight = 480;
constexpr int kFuzz = 25;  // the largest difference of a channel within 10 % of 255

struct Rect {
  int x, y, w, h;
};

// Opaque pixels as 0x00RRGGBB.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

[[noreturn]] inline void Fail(const std::string& what) { throw std::runtime_error(what); }

inline Rect ParseRect(const std::string& text) {
  Rect r{};
  char tail = 0;
  if (std::sscanf(text.c_str(), "%dx%d+%d+%d%c", &r.w, &r.h, &r.x, &r.y, &tail) != 4 || r.w < 0 ||
      r.h < 0)
    Fail("not a rectangle WxH+X+Y: " + text);
  return r;
}

inline void ExpectInside(const Rect& r, const Picture& p, const std::string& text) {
  if (r.x < 0 || r.y < 0 || r.x + r.w > p.width || r.y + r.h > p.height)
    Fail(text + " does not lie inside the " + std::to_string(p.width) + "x" +
         std::to_string(p.height) + " picture");
}

// RECT of the screen brought to 640 x 480, each pixel the one under its centre.
inline Picture SampleFrame(const Picture& screen, const Rect& r) {
  Picture frame{kFrameWidth, kFrameHeight, {}};
  frame.pixels.reserve(kFrameWidth * kFrameHeight);
  for (int y = 0; y < kFrameHeight; ++y) {
    int from_y = r.y + (2 * y + 1) * r.h / (2 * kFrameHeight);
    for (int x = 0; x < kFrameWidth; ++x)
      frame.pixels.push_back(screen.at(r.x + (2 * x + 1) * r.w / (2 * kFrameWidth), from_y));
  }
  return frame;
}

inline int Channel(uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 255); }

inline bool Alike(uint32_t a, uint32_t b, int fuzz) {
  for (int shift : {16, 8, 0})
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > fuzz) return false;
  return true;
}

inline long Differing(const Picture& a, const Picture& b, const Rect& r, const std::string& text) {
  ExpectInside(r, a, text);
  ExpectInside(r, b, text);
  long count = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) count += !Alike(a.at(x, y), b.at(x, y), kFuzz);
  return count;
}

// The luma in 16 bits, rounded as ImageMagick keeps it.
inline long Brightness(uint32_t pixel) {
  double luma =
      0.212656 * Channel(pixel, 16) + 0.715158 * Channel(pixel, 8) + 0.072186 * Channel(pixel, 0);
  return std::lround(luma * 257);
}

inline double BrightestPercent(const Picture& p, const Rect& r, const std::string& text) {
  ExpectInside(r, p, text);
  long brightest = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) brightest = std::max(brightest, Brightness(p.at(x, y)));
  return brightest * 100.0 / 65535;
}

inline double LitPercent(const Picture& p) {
  long lit = std::count_if(p.pixels.begin(), p.pixels.end(),
                           [](uint32_t pixel) { return Brightness(pixel) > 0.05 * 65535; });
  return p.pixels.empty() ? 0 : lit * 100.0 / static_cast<double>(p.pixels.size());
}

// Pixels of RECT that differ from the middle pixel of their SIZE x SIZE square (the one
// ImageMagick's -sample keeps), counted from RECT's corner: 0 when every square is of one
// colour, as a whole-number scaling draws it.
inline long UnlikeTheirSquare(const Picture& p, const Rect& r, int size, const std::string& text) {
  ExpectInside(r, p, text);
  if (size < 1 || r.w % size || r.h % size) Fail(text + " is not made of whole squares");
  long count = 0;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      int middle_x = x - x % size + size / 2, middle_y = y - y % size + size / 2;
      count += p.at(r.x + x, r.y + y) != p.at(r.x + middle_x, r.y + middle_y);
    }
  return count;
}

}  // namespace x_screen
