#include "display/stretch_cache.h"

#include "display/draw.h"

namespace qlm {

StretchCache::StretchCache() {
  slots_.fill(kFree);
  copies_.reserve(kMostCopies);  // they never move, so the pointers handed out stay valid
}

std::size_t StretchCache::SlotOf(const Key& key) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (const int32_t v : {key.rect.Left, key.rect.Top, key.rect.Right, key.rect.Bottom, key.width,
                          key.height})
    h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
  return static_cast<std::size_t>(h ^ (h >> 29)) & (kSlots - 1);
}

void StretchCache::Make(Kept& kept, const Surface& src) {
  kept.version = src.version();
  kept.pixels.Resize(kept.key.width, kept.key.height);
  StretchRect(kept.pixels, XYWH(0, 0, kept.key.width, kept.key.height), src, kept.key.rect,
              Copy::kOpaque);
  kept.pixels.KeepOpaqueRuns(src.transparent_colour);
}

const Surface* StretchCache::Find(const Surface& src, const TRect& src_rect, int w, int h) {
  if (int64_t{w} * h > kLargestCopy) return nullptr;
  const Key key{src_rect, w, h};
  std::size_t slot = SlotOf(key);
  for (; slots_[slot] != kFree; slot = (slot + 1) & (kSlots - 1)) {
    Kept& kept = copies_[static_cast<std::size_t>(slots_[slot])];
    if (kept.key == key) {
      if (kept.version != src.version()) Make(kept, src);
      return &kept.pixels;
    }
  }
  if (used_ == kMostCopies) {  // full: start afresh
    slots_.fill(kFree);
    used_ = 0;
    slot = SlotOf(key);
  }
  if (used_ == copies_.size()) copies_.emplace_back();
  Kept& kept = copies_[used_];
  slots_[slot] = static_cast<int16_t>(used_++);
  kept.key = key;
  Make(kept, src);
  return &kept.pixels;
}

}  // namespace qlm
