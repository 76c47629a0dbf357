#include "frontend/cursor.h"

#include "core/random.h"
#include "display/display.h"
#include "display/draw.h"
#include "platform/platform.h"

namespace qlm {
namespace {

constexpr int32_t kFlightIdleMs = 5000;
constexpr int kSparkleSize = 24;

// In flight the cursor goes once the mouse has rested for five seconds.
bool HiddenInFlight(const World& world, uint32_t now) {
  if (world.GameState != kInFlight) return false;
  // As an unsigned 32-bit difference: right across a wrap of the tick count.
  const auto idle = static_cast<int32_t>(now - static_cast<uint32_t>(world.MouseMoveTicks));
  return idle >= kFlightIdleMs;
}

}  // namespace

void StepCursor(World& world, Sketch& sketch, Services& services) {
  sketch.CursorShown = !HiddenInFlight(world, services.platform.Ticks());
  if (!sketch.CursorShown) return;
  auto& trail = world.SparkleTrail;
  for (int i = 0; i + 1 < kSparkleCount; ++i) {
    const int dy = Random(world, 5) - 2;
    const int dx = Random(world, 5) - 2;
    sketch.Sparkles[i] = {trail[i].x + dx, trail[i].y + dy};
    trail[i] = trail[i + 1];
  }
  // The newest sparkle is centred on the mouse point.
  trail[kSparkleCount - 1] = {world.MousePos.x - kSparkleSize / 2,
                              world.MousePos.y - kSparkleSize / 2};
}

void DrawCursor(const World& world, const Sketch& sketch, Display& display) {
  if (!sketch.CursorShown) return;
  // Each sparkle ages from picture 1 to 6 as it moves down the trail.
  for (int i = 0; i + 1 < kSparkleCount; ++i)
    DrawImage(display.BackBuffer, sketch.Sparkles[i].x, sketch.Sparkles[i].y, true,
              display.SparkleSurface,
              XYWH(kSparkleSize * (kSparkleCount - 1 - i), 0, kSparkleSize, kSparkleSize));
  const Surface& cursor = display.CursorSurface;
  DrawImage(display.BackBuffer, world.MousePos.x, world.MousePos.y, true, cursor,
            XYWH(0, 0, cursor.width(), cursor.height()));
}

}  // namespace qlm
