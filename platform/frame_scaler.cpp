/*
 * Turns RGB565 frames into the pixels of a window. Fit does the work that depends only on the
 * window: it picks a row converter and fills tables giving the frame column and row behind each
 * column and row of the letterbox. Scale uses these for every frame, so a Fit has to come before
 * the first Scale and after each change of size or layout. ConvertPixel and the general row
 * converter share one channel arithmetic, which the faster converters match bit for bit.
 */
#include "platform/frame_scaler.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qlm {
namespace {

// How one channel of RGB565 goes into the window's: its `bits` taken from bit `from`, then
// ((value << up) | (value >> down)) >> trim repeats its top bits below it to fill a wider
// channel (or drops its lowest for a narrower one), and << to puts it in place.
struct Channel {
  uint32_t from, bits, up, down, trim, to;

  // Widening 5 bits to 8 gives up = 3 and down = 2, so 31 becomes 248 | 7 = 255. For an equal or
  // narrower channel `down` stays at source_bits, which shifts the whole value out and leaves only
  // the trim: 6 bits to 5 trims 1, so 45 becomes 22.
  constexpr Channel(uint32_t source_from, uint32_t source_bits, uint32_t mask)
      : from(source_from), bits((1u << source_bits) - 1), up(0), down(source_bits), trim(0),
        to(mask ? std::countr_zero(mask) : 0) {
    const auto width = static_cast<uint32_t>(std::popcount(mask));
    // A channel the window lacks adds 0 to the pixel. `to` is 0 for it as well, because
    // countr_zero(0) is 32 and shifting a 32-bit value that far is undefined.
    if (mask == 0) {
      bits = 0;
    } else if (width > source_bits) {
      up = width - source_bits;
      down = 2 * source_bits - width;  // at least 2: the window's channels have at most 8 bits
    } else {
      trim = source_bits - width;
    }
  }
  constexpr uint32_t operator()(uint32_t pixel) const {
    const uint32_t value = pixel >> from & bits;
    return ((value << up | value >> down) >> trim) << to;
  }
};

struct Channels {
  Channel red, green, blue;
  uint32_t alpha;
  constexpr explicit Channels(const PixelLayout& layout)
      : red(11, 5, layout.red_mask), green(5, 6, layout.green_mask), blue(0, 5, layout.blue_mask),
        alpha(layout.alpha_mask) {}
  constexpr uint32_t operator()(uint32_t pixel) const {
    return red(pixel) | green(pixel) | blue(pixel) | alpha;
  }
};

// At most 8 bits, side by side.
bool ChannelFits(uint32_t mask) {
  // Shifted down to bit 0, a mask without gaps is one less than a power of two: 0xF800 gives 31,
  // and 31 + 1 = 32 has a single bit, while 0b101 + 1 = 6 has two.
  return mask == 0 ||
         (std::popcount(mask) <= 8 && std::has_single_bit((mask >> std::countr_zero(mask)) + 1));
}

// The layouts windows have, with 8-bit channels in whole bytes, red and blue in either order.
// Each channel widens with one multiplication, r << 3 | r >> 2 being r * 33 >> 2, eight pixels
// at a time in 16-bit lanes where the processor has them.
template <bool kBlueLow, uint32_t kAlpha>
void ConvertRow8888(const uint16_t* in, void* out, const PixelLayout&) {
  auto* pixels = static_cast<uint32_t*>(out);
  int x = 0;
#if defined(__SSE2__)
  const __m128i times33 = _mm_set1_epi16(33), times65 = _mm_set1_epi16(65);
  const __m128i five_bits = _mm_set1_epi16(31), six_bits = _mm_set1_epi16(63);
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(kAlpha >> 16));
  for (; x + 8 <= kScreenWidth; x += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i red = _mm_srli_epi16(_mm_mullo_epi16(_mm_srli_epi16(p, 11), times33), 2);
    // No product outgrows its 16-bit lane: the largest, 63 * 65 = 4095, fits, and >> 4 makes it
    // 255.
    const __m128i green = _mm_srli_epi16(
        _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi16(p, 5), six_bits), times65), 4);
    const __m128i blue = _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(p, five_bits), times33), 2);
    const __m128i low = _mm_or_si128(_mm_slli_epi16(green, 8), kBlueLow ? blue : red);
    const __m128i high = _mm_or_si128(kBlueLow ? red : blue, alpha);
    // Interleaving puts each `high` lane above its `low` in a 32-bit pixel: the first store holds
    // pixels 0 to 3 of the eight, the second 4 to 7.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), _mm_unpacklo_epi16(low, high));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x + 4), _mm_unpackhi_epi16(low, high));
  }
#endif
  // 640 is a multiple of 8, so after the SSE2 loop nothing is left here; without SSE2 this loop
  // does the whole row.
  for (; x < kScreenWidth; ++x) {
    const uint32_t p = in[x];
    const uint32_t red = (p >> 11) * 33 >> 2, green = (p >> 5 & 63) * 65 >> 4,
                   blue = (p & 31) * 33 >> 2;
    pixels[x] = (kBlueLow ? red << 16 | blue : blue << 16 | red) | green << 8 | kAlpha;
  }
}

template <typename Pixel>
void ConvertRowAny(const uint16_t* in, void* out, const PixelLayout& layout) {
  const Channels channels(layout);
  auto* pixels = static_cast<Pixel*>(out);
  for (int x = 0; x < kScreenWidth; ++x) pixels[x] = static_cast<Pixel>(channels(in[x]));
}

void CopyRow(const uint16_t* in, void* out, const PixelLayout&) {
  std::memcpy(out, in, kScreenWidth * sizeof(uint16_t));
}

// The comparison takes in the alpha mask too, so blue-high with alpha bits goes to the general
// converter. Sizes other than 2 are taken as 4, which holds for the layouts Supports accepts.
FrameScaler::RowConverter ConverterFor(const PixelLayout& layout) {
  constexpr PixelLayout kXrgb8888{4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0};
  constexpr PixelLayout kArgb8888{4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
  constexpr PixelLayout kXbgr8888{4, 0x000000FF, 0x0000FF00, 0x00FF0000, 0};
  constexpr PixelLayout kRgb565{2, 0xF800, 0x07E0, 0x001F, 0};
  if (layout == kXrgb8888) return ConvertRow8888<true, 0>;
  if (layout == kArgb8888) return ConvertRow8888<true, 0xFF000000>;
  if (layout == kXbgr8888) return ConvertRow8888<false, 0>;
  if (layout == kRgb565) return CopyRow;
  return layout.bytes_per_pixel == 2 ? ConvertRowAny<uint16_t> : ConvertRowAny<uint32_t>;
}

}  // namespace

uint32_t ConvertPixel(uint16_t rgb565, const PixelLayout& layout) {
  return Channels(layout)(rgb565);
}

bool FrameScaler::Supports(const PixelLayout& layout) {
  return (layout.bytes_per_pixel == 2 || layout.bytes_per_pixel == 4) &&
         ChannelFits(layout.red_mask) && ChannelFits(layout.green_mask) &&
         ChannelFits(layout.blue_mask);
}

void FrameScaler::Fit(Extent size, const PixelLayout& layout) {
  if (size == size_ && layout == layout_) return;
  size_ = size;
  layout_ = layout;
  convert_row_ = ConverterFor(layout);
  letterbox_ = Letterbox(size, scaling_);
  const PixelRect area = letterbox_.FrameArea();
  columns_.resize(area.width);
  for (int x = 0; x < area.width; ++x)
    columns_[x] = static_cast<uint16_t>(letterbox_.FrameColumn(area.x + x));
  rows_.resize(area.height);
  for (int y = 0; y < area.height; ++y)
    rows_[y] = static_cast<uint16_t>(letterbox_.FrameRow(area.y + y));
}

void FrameScaler::Scale(const uint16_t* frame, int frame_pitch, void* window,
                        int window_pitch_bytes) {
  auto* bytes = static_cast<uint8_t*>(window);
  if (layout_.bytes_per_pixel == 2)
    ScaleInto<uint16_t>(frame, frame_pitch, bytes, window_pitch_bytes);
  else
    ScaleInto<uint32_t>(frame, frame_pitch, bytes, window_pitch_bytes);
}

template <typename Pixel>
void FrameScaler::ScaleInto(const uint16_t* frame, int frame_pitch, uint8_t* window,
                            int window_pitch_bytes) {
  const PixelRect area = letterbox_.FrameArea();
  // Converting 0 leaves just the alpha bits, so the bars are as opaque as the frame.
  const auto black = static_cast<Pixel>(ConvertPixel(0, layout_));
  const auto row_at = [&](int y) {
    return reinterpret_cast<Pixel*>(window + static_cast<std::ptrdiff_t>(y) * window_pitch_bytes);
  };
  for (int y = 0; y < size_.height; ++y) {
    Pixel* row = row_at(y);
    const int i = y - area.y;
    if (i < 0 || i >= area.height) {
      std::fill_n(row, size_.width, black);
      continue;
    }
    std::fill_n(row, area.x, black);
    // Takes what is left over, since halving an odd difference rounds down: a window 645 by 480
    // has 2 black columns on the left and 3 here.
    std::fill_n(row + area.x + area.width, size_.width - area.x - area.width, black);
    Pixel* out = row + area.x;
    const uint16_t* in = frame + rows_[i] * frame_pitch;
    // i > 0 keeps rows_[i - 1] in range and makes sure the row above lies in the letterbox, not in
    // a bar. The copy reads back from the window, so its memory must be readable.
    if (i > 0 && rows_[i] == rows_[i - 1]) {  // the row above shows the same frame row
      std::memcpy(out, row_at(y - 1) + area.x, area.width * sizeof(Pixel));
    } else if (area.width == kScreenWidth) {
      // At this width the column table is the identity, so the row can be converted straight into
      // the window.
      convert_row_(in, out, layout_);
    } else {
      convert_row_(in, converted_.data(), layout_);
      const auto* __restrict converted = reinterpret_cast<const Pixel*>(converted_.data());
      const uint16_t* __restrict columns = columns_.data();
      Pixel* __restrict to = out;
      for (int x = 0; x < area.width; ++x) to[x] = converted[columns[x]];
    }
  }
}

}  // namespace qlm
