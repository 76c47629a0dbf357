#include "frontend/intro.h"

#include <algorithm>
#include <array>
#include <span>

#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "display/image_archive.h"
#include "frontend/credits.h"
#include "scenery/starfield.h"
#include "sound/sound.h"

namespace qlm {
namespace {

constexpr int32_t kLastIntroFrame = 230;
constexpr int32_t kMorphStart = 60;  // the emblems shrink in the 50 frames from here
constexpr int kMorphFrames = 50;
constexpr int kEmblemSize = 7;                  // a quadrilateral (0..3) and a triangle (4..6)
constexpr int kEmblemStride = 2 * kEmblemSize;  // its points, then their targets

struct EmblemPoint {
  TPoint start;
  TPoint target;
};

// Emblem A; B is its mirror image, (640 - x, y) at the start and (276 - x, y) at the end.
constexpr std::array<EmblemPoint, kEmblemSize> kEmblemA = {{
    {{30, 30}, {112, 343}},
    {{290, 30}, {137, 343}},
    {{290, 450}, {137, 391}},
    {{30, 450}, {112, 391}},
    {{60, 80}, {117, 353}},
    {{220, 240}, {131, 367}},
    {{60, 400}, {117, 381}},
}};

// The step of the shrinking in this frame; wide enough for a frame count that has run past
// its largest value to a negative one.
int64_t MorphStep(int32_t frame) { return int64_t{frame} - kMorphStart; }

// Where emblem 0 (A) or 1 (B) keeps point i and its target in EmblemPoints.
constexpr int PointIndex(int emblem, int i) { return emblem * kEmblemStride + i; }
constexpr int TargetIndex(int emblem, int i) { return emblem * kEmblemStride + kEmblemSize + i; }

// One step of the shrinking: every point covers 1 / (frames left) of its way; the last step
// (1 frame left) lands on the target.
int32_t Towards(int32_t from, int32_t to, int frames_left) {
  return static_cast<int32_t>(from + (int64_t{to} - from) / frames_left);
}

void MorphEmblems(World& world, int step) {
  for (int emblem = 0; emblem < 2; ++emblem) {
    for (int i = 0; i < kEmblemSize; ++i) {
      TPoint& point = world.EmblemPoints[PointIndex(emblem, i)];
      const TPoint& target = world.EmblemPoints[TargetIndex(emblem, i)];
      point.x = Towards(point.x, target.x, kMorphFrames - step);
      point.y = Towards(point.y, target.y, kMorphFrames - step);
    }
  }
}

// Each emblem is a white quadrilateral with a triangle cut out, through which what lies
// under it shows.
void DrawEmblems(const World& world, Canvas& canvas) {
  constexpr Rgb kWhite{255, 255, 255};
  canvas.SetPenColour(kWhite);
  canvas.SetPenWidth(1);
  canvas.SetBrushSolid(true);
  canvas.SetBrushColour(kWhite);
  for (int emblem = 0; emblem < 2; ++emblem) {
    const std::span<const TPoint> points(world.EmblemPoints);
    canvas.PolygonWithHole(points.subspan(PointIndex(emblem, 0), 4),
                           points.subspan(PointIndex(emblem, 4), 3));
  }
}

void DrawGreyFrame(int32_t frame, Canvas& canvas) {
  const auto v = static_cast<uint8_t>(std::min<int64_t>(4 * (int64_t{frame} - 100), 255));
  canvas.SetPenColour({v, v, v});
  canvas.SetPenWidth(2);
  canvas.SetBrushSolid(false);
  canvas.Rectangle(98, 260, 590, 410);
}

// The emblems, and once they have shrunk the grey frame around them, drawn straight onto
// the back buffer; its canvas is the screens' after the intro, so it keeps its settings.
void DrawIntroCanvas(const World& world, Surface& back) {
  Canvas& canvas = SurfaceCanvas(back);
  const CanvasSettings settings = canvas.settings();
  DrawEmblems(world, canvas);
  if (MorphStep(world.FrameCount) >= kMorphFrames) DrawGreyFrame(world.FrameCount, canvas);
  canvas.settings() = settings;
  ReleaseCanvas(canvas);
}

}  // namespace

void SetEmblemPoints(World& world) {
  for (int i = 0; i < kEmblemSize; ++i) {
    const EmblemPoint& a = kEmblemA[i];
    world.EmblemPoints[PointIndex(0, i)] = a.start;
    world.EmblemPoints[TargetIndex(0, i)] = a.target;
    world.EmblemPoints[PointIndex(1, i)] = {640 - a.start.x, a.start.y};
    world.EmblemPoints[TargetIndex(1, i)] = {276 - a.target.x, a.target.y};
  }
}

void PlayIntroSound(const World& world, Services& services) {
  // The intro's own sound, heard whatever the effects switch says.
  if (world.FrameCount == 2) services.sound.PlayWave("intro");
}

void StepIntro(World& world, Services& services) {
  const int32_t frame = world.FrameCount;
  if (frame > kLastIntroFrame) return SetScreen(world, services, kTitle);
  world.DriftPoint.x -= 4;
  world.DriftPoint.y -= 1;
  const int64_t step = MorphStep(frame);
  if (step >= 0 && step < kMorphFrames) MorphEmblems(world, static_cast<int>(step));
}

void DrawIntro(const World& world, Display& display, const ImageArchive& pictures) {
  const int32_t frame = world.FrameCount;
  FillSurface(display.BackBuffer, 0);
  if (frame <= kLastIntroFrame) DrawStarfield(world, display, world.DriftPoint);
  if (frame > 110) LoadImageInto(display.BackBuffer, 175, 280, pictures.Find("surround"));
  // The frame that ends the intro shows "surround" alone.
  if (frame <= kLastIntroFrame) DrawIntroCanvas(world, display.BackBuffer);
  if (frame > 130 && frame < 160 && frame % 2 == 0)
    LoadImageInto(display.BackBuffer, 0, 0, pictures.Find("introblitz"));
}

void SkipIntro(World& world, Services& services) { SetScreen(world, services, kTitle); }

void LeaveIntro(World& world, Services& services, Display& display, const ImageArchive& pictures) {
  display.MakeMenuAtlas(pictures);
  if (world.MusicOn) services.sound.MusicStream().Start();
  PlaceCreditSprites(world);
}

}  // namespace qlm
