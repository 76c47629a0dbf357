#include "frontend/results.h"

#include <array>

#include "core/mission.h"
#include "display/canvas.h"
#include "display/display.h"
#include "display/draw.h"
#include "display/image_archive.h"
#include "frontend/menu_pictures.h"
#include "frontend/results_text.h"
#include "platform/platform.h"
#include "scenery/digits.h"
#include "scenery/starfield.h"

namespace qlm {
namespace {

constexpr int kPlaces = 10;  // entry 10 of a table is never shown
constexpr int kValuesLeft = 430;  // the ranking's values, right of the names

// Where the ranking's tab of mission 1..3 stands.
constexpr std::array<TPoint, 3> kTabs = {{{46, 10}, {342, 10}, {195, 68}}};

// The results' second column: the status beside the name, the values beside the labels.
constexpr int kSecondColumn = 360;

void DrawResultTexts(const World& world, Canvas& canvas) {
  // Taken once: the user's locale does not change while the game runs.
  static const DecimalSeparator separator = UserDecimalSeparator();
  const int w = Pulse(world.FrameCount);
  const Rgb colour{102, uint8_t(102 + 8 * w), uint8_t(255 - 16 * w)};
  const int32_t elapsed = MissionElapsedMs(world);
  WriteText(canvas, {100, 170, 24, kSecondColumn}, colour, world.PlayerName.view());
  WriteText(canvas, {kSecondColumn, 170, 24, kScreenWidth}, colour,
            world.MissionCompleted ? "mission completed" : "mission failed");
  constexpr std::array<std::string_view, 4> kLabels = {"time played:", "score", "kills",
                                                       "kills/min"};
  const std::array<ResultText, 4> values = {PlayedTimeText(elapsed), WholeNumberText(world.Score),
                                            WholeNumberText(world.Kills),
                                            KillRateText(world.Kills, elapsed, separator.view())};
  for (int row = 0; row < 4; ++row) {
    const int y = 250 + 30 * row;
    WriteText(canvas, {100, y, 14, kSecondColumn}, colour, kLabels[row]);
    WriteText(canvas, {kSecondColumn, y, 14, kScreenWidth}, colour, values[row].view());
  }
}

// A table value as eight small digits in the work area of the digit sheet: a score with
// leading zeros, or a time (mission 3) as minutes, seconds and hundredths between separators.
void ComposeValue(Surface& digi, int mission, int32_t value) {
  for (int x = kWorkAreaLeft; x < kWorkAreaRight; x += 10) PutDigit(digi, 0, x, DigitSize::kSmall);
  if (mission < 3) {
    WriteDigits(digi, value, kWorkAreaLeft, 180, DigitSize::kSmall);
    return;
  }
  const TRect separator = XYWH(100, 32, 10, 16);
  BlitFast(digi, 130, kWorkAreaTop, digi, separator, Copy::kOpaque);
  BlitFast(digi, 160, kWorkAreaTop, digi, separator, Copy::kOpaque);
  WriteDigits(digi, value / 60000 % 60, 110, 120, DigitSize::kSmall);
  WriteDigits(digi, value / 1000 % 60, 140, 150, DigitSize::kSmall);
  WriteDigits(digi, value / 10 % 100, 170, 180, DigitSize::kSmall);
}

void DrawTable(const World& world, Display& display, int mission) {
  const THiscoreTable& table = world.Hiscores[mission - 1];
  const int w = Pulse(world.FrameCount);
  Canvas& canvas = SurfaceCanvas(display.BackBuffer);
  for (int r = 0; r < kPlaces; ++r)
    WriteText(canvas, {170, 132 + 25 * r, 12, kValuesLeft},
              {0, uint8_t(255 - 15 * w), uint8_t(15 * w)}, table[r].Name.view());
  canvas.SetPenColour({0, uint8_t(22 * w), uint8_t(22 * w)});
  canvas.SetPenWidth(2);
  canvas.SetBrushSolid(false);
  canvas.Rectangle(100, 125, 530, 390);
  ReleaseCanvas(canvas);
  for (int r = 0; r < kPlaces; ++r) {
    ComposeValue(display.DigiSurface, mission, table[r].Value);
    BlitKeyed(display, kValuesLeft, 136 + 25 * r, display.DigiSurface,
              XYWH(kWorkAreaLeft, kWorkAreaTop, 80, 16));
  }
}

}  // namespace

void DrawResults(World& world, Services& services) {
  Display& display = services.display;
  DrawDriftingBackground(world, display);
  // Breathing: 64 x 56 at d = 0, 48 x 72 at d = 8.
  const int d = Swing(world.FrameCount, 16);
  DrawShipPicture(world, display, {14 + d, 162 - d, 78 - d, 218 + d});
  LoadImageInto(display.BackBuffer, 110, 60, services.pictures.Find("scoring"));

  Canvas& canvas = SurfaceCanvas(display.BackBuffer);
  DrawResultTexts(world, canvas);
  ReleaseCanvas(canvas);

  BlitKeyed(display, 46, 400, display.ButtonsSurface, kBackButton);
  BlitKeyed(display, 342, 400, display.ButtonsSurface, kRankingButton);
  // A number left from flight (11..14) puts the frame far off the screen: nothing shows.
  if (world.HoverItem > 0)
    BlitKeyed(display, 46 + 296 * (world.HoverItem - 1), 400, display.ButtonsSurface, kHoverFrame);
}

void DrawRanking(World& world, Services& services) {
  Display& display = services.display;
  DrawDriftingBackground(world, display);
  for (int mission = 1; mission <= 3; ++mission)
    BlitKeyed(display, kTabs[mission - 1].x, kTabs[mission - 1].y, display.ButtonsSurface,
              MissionButton(mission));
  // A mission number from outside 1..3 has no table to show.
  const int mission = world.MissionMode;
  const bool known = mission >= 1 && mission <= 3;
  if (known)
    BlitKeyed(display, kTabs[mission - 1].x, kTabs[mission - 1].y, display.ButtonsSurface,
              kSelectionFrame);
  if (world.HoverItem >= 1 && world.HoverItem <= 3)
    BlitKeyed(display, kTabs[world.HoverItem - 1].x, kTabs[world.HoverItem - 1].y,
              display.ButtonsSurface, kHoverFrame);
  LoadImageInto(display.BackBuffer, 110, 130, services.pictures.Find("ranking"));
  if (known) DrawTable(world, display, mission);
  BlitKeyed(display, 195, 400, display.ButtonsSurface, kBackButton);
  if (world.HoverItem == 4) BlitKeyed(display, 195, 400, display.ButtonsSurface, kHoverFrame);
}

}  // namespace qlm
