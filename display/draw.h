// The drawing operations every screen is made of. Rectangles are (Left, Top, Right, Bottom)
// with right and bottom outside; an empty or negative one draws nothing. A keyed copy leaves
// out the source pixels equal to the source's transparent colour (black). BlitFast and
// DrawImage may copy within one surface, overlapping or not.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "display/surface.h"

namespace qlm {

enum class Copy { kOpaque, kKeyed };

// (x, y, width, height) as most source rectangles are given.
constexpr TRect XYWH(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

// `count` pixels from `pixels` on take the colour.
void FillPixels(uint16_t* pixels, std::size_t count, uint16_t colour);
void FillSurface(Surface& surface, uint16_t colour);
// Clipped to the surface.
void FillRect(Surface& surface, const TRect& rect, uint16_t colour);

// Unscaled and unclipped: when the source rectangle is not wholly inside the source, or the
// copy would not lie wholly inside the destination, nothing at all is drawn.
void BlitFast(Surface& dst, int x, int y, const Surface& src, const TRect& src_rect, Copy copy);

// The same copy, clipped to both surfaces; keyed when transparent.
void DrawImage(Surface& dst, int x, int y, bool transparent, const Surface& src,
               const TRect& src_rect);
// DrawImage keyed by the given colour instead of the source's own, for archive images, which
// carry their transparent colour beside the picture.
void DrawImageKeyedBy(Surface& dst, int x, int y, bool transparent, uint16_t key,
                      const Surface& src, const TRect& src_rect);

// A picture kept as runs (display/opaque_runs.h), keyed: the part `part` of it with its
// top-left corner at (x, y), clipped as DrawImage clips.
void DrawRuns(Surface& dst, int x, int y, const OpaqueRuns& runs, const TRect& part);

// Keyed and scaled; nothing at all is drawn unless both rectangles lie wholly inside their
// surfaces. Each destination pixel centre takes the nearest source pixel.
// Small stretches are kept (display/stretch_cache.h) and copied from then on.
void DrawStretched(Surface& dst, const TRect& dst_rect, const Surface& src, const TRect& src_rect);
// The kept stretch of `src_rect` of `src` to w x h that DrawStretched would copy, for a
// sprite drawn many times in a frame; null when it is empty, too large to keep or not wholly
// inside `src`. It stays valid until another stretch of `src` is kept.
const OpaqueRuns* KeptStretch(const Surface& src, const TRect& src_rect, int w, int h);
// A kept stretch drawn with its top-left corner at (x, y) as DrawStretched draws it: nothing
// at all unless it lies wholly inside the surface.
void DrawKeptStretch(Surface& dst, int x, int y, const OpaqueRuns& stretch);
// The stretch itself, without DrawStretched's checks or kept copies: both rectangles must lie
// inside their surfaces.
void StretchRect(Surface& dst, const TRect& dst_rect, const Surface& src, const TRect& src_rect,
                 Copy copy);

// The source rectangle scaled to width x height and turned clockwise on screen by
// angle x 360/256 degrees (angle taken modulo 256) about the pivot, the point at fraction
// (pivot_x, pivot_y) of the scaled picture, which lands on (x, y). Clipped; keyed when
// transparent; nearest source pixel for each destination pixel centre.
// Small keyed turns are kept (display/turn_cache.h) and copied from then on.
void DrawRotated(Surface& dst, int x, int y, int width, int height, const TRect& src_rect,
                 const Surface& src, double pivot_x, double pivot_y, bool transparent, int angle);
// The turn itself, without the kept turns.
void TurnRect(Surface& dst, int x, int y, int width, int height, const TRect& src_rect,
              const Surface& src, double pivot_x, double pivot_y, bool transparent, int angle);

}  // namespace qlm
