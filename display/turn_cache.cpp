#include "display/turn_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "display/draw.h"
#include "display/turn.h"

namespace qlm {
namespace {

double FromWhole(double v) { return std::abs(v - std::round(v)); }

// True when no pixel centre within `reach` of the pivot maps to within kMargin of a source
// pixel's edge: then the fixed-point sums, off by less than that, settle every pixel as the
// exact mapping does, wherever the pivot lands. The mapping is DrawRotated's.
bool KeepsClearOfEdges(Turn t, double kx, double ky, double px, double py, int reach) {
  for (int j = -reach; j < reach; ++j)
    for (int i = -reach; i < reach; ++i) {
      const double u = i + 0.5, v = j + 0.5;
      if (FromWhole(kx * (px + t.c * u + t.s * v)) < TurnCache::kMargin ||
          FromWhole(ky * (py - t.s * u + t.c * v)) < TurnCache::kMargin)
        return false;
    }
  return true;
}

}  // namespace

TurnCache::Picture* TurnCache::Find(const TRect& src_rect, int width, int height, double pivot_x,
                                    double pivot_y) {
  for (const auto& p : pictures_)
    if (p->rect == src_rect && p->width == width && p->height == height && p->pivot_x == pivot_x &&
        p->pivot_y == pivot_y)
      return p.get();
  if (pictures_.size() == kMostPictures) return nullptr;
  auto& p = pictures_.emplace_back(std::make_unique<Picture>());
  p->rect = src_rect;
  p->width = width;
  p->height = height;
  p->pivot_x = pivot_x;
  p->pivot_y = pivot_y;
  // The farthest corner from the pivot, and a pixel more.
  const double across = std::max(pivot_x, 1 - pivot_x) * width;
  const double down = std::max(pivot_y, 1 - pivot_y) * height;
  p->reach = static_cast<int>(std::ceil(std::hypot(across, down))) + 1;
  return p.get();
}

void TurnCache::Make(Picture& p, const Surface& src) {
  const double kx = double(p.rect.Right - p.rect.Left) / p.width;
  const double ky = double(p.rect.Bottom - p.rect.Top) / p.height;
  const int side = 2 * p.reach;
  Surface turned(side, side * 256);
  FillSurface(turned, src.transparent_colour);
  for (int a = 0; a < 256; ++a) {
    p.kept[a] =
        KeepsClearOfEdges(TurnOf(a), kx, ky, p.pivot_x * p.width, p.pivot_y * p.height, p.reach);
    if (p.kept[a])
      TurnRect(turned, p.reach, side * a + p.reach, p.width, p.height, p.rect, src, p.pivot_x,
               p.pivot_y, true, a);
  }
  p.turns.Make(turned, src.transparent_colour, OpaqueRuns::Cells::kNone);
  p.version = src.version();
  p.key = src.transparent_colour;
}

bool TurnCache::Draw(Surface& dst, int x, int y, int width, int height, const TRect& src_rect,
                     const Surface& src, double pivot_x, double pivot_y, int angle) {
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return false;
  if (dst.width() > kWidestDestination || std::abs(x) > kFarthestPivot ||
      std::abs(y) > kFarthestPivot)
    return false;
  if (!(pivot_x >= 0 && pivot_x <= 1 && pivot_y >= 0 && pivot_y <= 1)) return false;
  // A source far larger than the picture would step through it faster than the sums allow.
  const int64_t sw = int64_t{src_rect.Right} - src_rect.Left;
  const int64_t sh = int64_t{src_rect.Bottom} - src_rect.Top;
  if (sw <= 0 || sh <= 0 || sw > kLargestSide || sh > kLargestSide) return false;
  Picture* p = Find(src_rect, width, height, pivot_x, pivot_y);
  if (!p) return false;
  if (p->version != src.version() || p->key != src.transparent_colour) Make(*p, src);
  const int a = ((angle % 256) + 256) % 256;
  if (!p->kept[a]) return false;
  const int side = 2 * p->reach;
  DrawRuns(dst, x - p->reach, y - p->reach, p->turns, XYWH(0, side * a, side, side));
  return true;
}

}  // namespace qlm
