#include "scenery/ticker.h"

#include "display/canvas.h"
#include "scenery/pulse.h"

namespace qlm {
namespace {

// Counted down before the texts are drawn, so a new text shows in 199 frames.
constexpr uint8_t kPostedCount = 200;

// Line i takes line i + 1's record, up to the bottom line, which is left as it was.
void MoveLinesUp(World& world) {
  for (int i = 0; i + 1 < kTickerLines; ++i) world.Messages[i] = world.Messages[i + 1];
}

}  // namespace

void PostMessage(World& world, std::string_view text) {
  for (TTickerLine& line : world.Messages) {
    if (line.Counter == 0) {
      line.Counter = kPostedCount;
      line.Text = text;
      return;
    }
  }
  MoveLinesUp(world);
  world.Messages[kTickerLines - 1].Counter = kPostedCount;
  world.Messages[kTickerLines - 1].Text = text;
}

void ScrollMessages(World& world) {
  if (world.Messages[0].Counter == 0) {
    MoveLinesUp(world);
    world.Messages[kTickerLines - 1].Counter = 0;
    world.Messages[kTickerLines - 1].Text = {};
  }
}

void UpdateTickerLines(World& world) {
  for (int i = 0; i < kTickerLines; ++i) {
    TTickerLine& line = world.Messages[i];
    line.Y = static_cast<uint8_t>(10 + 26 * i);
    if (line.Counter > 0) --line.Counter;
  }
}

void DrawTickerTexts(const World& world, Canvas& canvas) {
  const int v = ColourPulse(world.FrameCount) * 15;  // green to blue-green and back
  canvas.SetFontColour({0, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v)});
  canvas.SetFontSize(12);
  canvas.SetFontBold(true);
  for (const TTickerLine& line : world.Messages)
    if (line.Counter > 0) canvas.TextOut(10, line.Y, line.Text.view());
}

}  // namespace qlm
