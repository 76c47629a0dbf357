/*
 * Paints the screen that follows a mission and turns a click on it into a change of screen.
 * DrawResults works from back to front: the ship, the heading picture, the texts, the buttons, and
 * last the frame round the button under the mouse. The texts go through a canvas taken from the
 * back buffer, which is released before the buttons are drawn onto the same surface. Drawing only
 * reads the world; ClickResults is what changes it.
 */
#include "frontend/results.h"

#include <array>

#include "core/mission.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "display/image_archive.h"
#include "frontend/results_text.h"
#include "platform/platform.h"
#include "scenery/pulse.h"

namespace qlm {
namespace {

// The second column: the status beside the name, the values beside the labels.
constexpr int kSecondColumn = 360;

void DrawResultTexts(const World& world, Canvas& canvas) {
  // Taken once: the user's locale does not change while the game runs.
  static const DecimalSeparator separator = UserDecimalSeparator();
  const int w = ColourPulse(world.FrameCount);
  // As w rises, blue turns towards green: w = 0 gives (102, 102, 255), w = 10 gives (102, 182,
  // 95). w has to stay within 0..15, since 255 - 16 x 16 is below 0 and the cast would wrap it to
  // 255.
  const Rgb colour{102, uint8_t(102 + 8 * w), uint8_t(255 - 16 * w)};
  const int32_t elapsed = MissionElapsedMs(world);
  WriteText(canvas, {100, 170, 24, kSecondColumn}, colour, world.PlayerName.view());
  WriteText(canvas, {kSecondColumn, 170, 24, kScreenWidth}, colour,
            world.MissionCompleted ? "mission completed" : "mission failed");
  constexpr std::array<std::string_view, 4> kLabels = {"time played:", "score", "kills",
                                                       "kills/min"};
  // Paired with kLabels by index, so a change of order or number has to be made in both, and in
  // the row count below. The time and the rate share one elapsed value and so agree.
  const std::array<ResultText, 4> values = {PlayedTimeText(elapsed), WholeNumberText(world.Score),
                                            WholeNumberText(world.Kills),
                                            KillRateText(world.Kills, elapsed, separator.view())};
  for (int row = 0; row < 4; ++row) {
    const int y = 250 + 30 * row;
    WriteText(canvas, {100, y, 14, kSecondColumn}, colour, kLabels[row]);
    WriteText(canvas, {kSecondColumn, y, 14, kScreenWidth}, colour, values[row].view());
  }
}

}  // namespace

void DrawResults(const World& world, Display& display, const ImageArchive& pictures) {
  // Breathing: 64 x 56 at d = 0, 48 x 72 at d = 8.
  const int d = Pulse(world.FrameCount, 16);
  DrawShipPicture(world, display, {14 + d, 162 - d, 78 - d, 218 + d});
  LoadImageInto(display.BackBuffer, 110, 60, pictures.Find("scoring"));

  Canvas& canvas = SurfaceCanvas(display.BackBuffer);
  DrawResultTexts(world, canvas);
  ReleaseCanvas(canvas);

  DrawButtons(display, display.ButtonsSurface, kResultsButtons);
  // A number left from flight (11..14) finds no button: nothing shows.
  if (const Button* lit = FindButton(kResultsButtons, world.HoverItem))
    FrameButton(display, *lit, kHoverFrame);
}

ClickResult ClickResults(World& world, Services& services, Display&) {
  if (!ClickedAButton(world, services)) return ClickResult::kNone;
  if (world.HoverItem == 1) SetScreen(world, services, kTitle);
  if (world.HoverItem == 2) SetScreen(world, services, kRanking);
  return ClickResult::kNone;
}

}  // namespace qlm
