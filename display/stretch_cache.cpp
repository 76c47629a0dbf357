#include "display/stretch_cache.h"

#include "display/draw.h"

namespace qlm {

StretchCache::StretchCache() {
  slots_.fill(kFree);
  copies_.reserve(kMostCopies);  // they never move, so the pointers handed out stay valid
}

std::size_t StretchCache::SlotOf(const Key& key) {
  // Products by odd constants, added: each field spreads over the high bits, which give the
  // slot, and the products run side by side.
  const auto spread = [](int32_t v, uint64_t odd) { return static_cast<uint32_t>(v) * odd; };
  const uint64_t h =
      spread(key.rect.Left, 0x9E3779B97F4A7C15ull) + spread(key.rect.Top, 0xC2B2AE3D27D4EB4Full) +
      spread(key.rect.Right, 0x165667B19E3779F9ull) +
      spread(key.rect.Bottom, 0xD6E8FEB86659FD93ull) + spread(key.width, 0xFF51AFD7ED558CCDull) +
      spread(key.height, 0xC4CEB9FE1A85EC53ull);
  return static_cast<std::size_t>(h >> 56) & (kSlots - 1);
}

void StretchCache::Make(Kept& kept, const Surface& src) {
  kept.version = src.version();
  kept.transparent = src.transparent_colour;
  stretched_.Resize(kept.key.width, kept.key.height);
  StretchRect(stretched_, XYWH(0, 0, kept.key.width, kept.key.height), src, kept.key.rect,
              Copy::kOpaque);
  kept.runs.Make(stretched_, src.transparent_colour, OpaqueRuns::Cells::kNone);
}

const OpaqueRuns* StretchCache::Find(const Surface& src, const TRect& src_rect, int w, int h) {
  if (int64_t{w} * h > kLargestCopy) return nullptr;
  const Key key{src_rect, w, h};
  std::size_t slot = SlotOf(key);
  for (; slots_[slot] != kFree; slot = (slot + 1) & (kSlots - 1)) {
    Kept& kept = copies_[static_cast<std::size_t>(slots_[slot])];
    if (kept.key == key) {
      if (kept.version != src.version() || kept.transparent != src.transparent_colour)
        Make(kept, src);
      return &kept.runs;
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
  return &kept.runs;
}

}  // namespace qlm
