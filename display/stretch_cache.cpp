#include "display/stretch_cache.h"

#include <algorithm>

#include "display/draw.h"

namespace qlm {

const Surface* StretchCache::Find(const Surface& src, const TRect& src_rect, int w, int h) {
  if (int64_t{w} * h > kLargestCopy) return nullptr;
  ++uses_;
  Kept* copy = nullptr;
  for (Kept& c : copies_) {
    if (c.rect == src_rect && c.width == w && c.height == h) {
      copy = &c;
      break;
    }
  }
  if (copy && copy->version == src.version()) {
    copy->last_use = uses_;
    return &copy->pixels;
  }
  if (!copy) {
    if (copies_.capacity() < kMostCopies) copies_.reserve(kMostCopies);
    copy = copies_.size() < kMostCopies
               ? &copies_.emplace_back()
               : &*std::min_element(copies_.begin(), copies_.end(),
                                    [](const Kept& a, const Kept& b) {
                                      return a.last_use < b.last_use;
                                    });
  }
  copy->rect = src_rect;
  copy->width = w;
  copy->height = h;
  copy->version = src.version();
  copy->last_use = uses_;
  copy->pixels.Resize(w, h);
  StretchRect(copy->pixels, XYWH(0, 0, w, h), src, src_rect, Copy::kOpaque);
  return &copy->pixels;
}

}  // namespace qlm
