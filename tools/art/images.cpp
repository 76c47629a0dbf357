#include "tools/art/images.h"

#include <algorithm>
#include <array>

#include "display/picture_table.h"

namespace qlm::art {
namespace {

using Drawing = void (*)(cairo_t* cr);

// One drawing for each picture of kPictures, row by row as the table lists them.
constexpr std::array<Drawing, std::size(kPictures)> kDrawings = {
    DrawShipSprites,       DrawStars,             DrawShipPictures,
    DrawShieldGauges,      DrawGodmodeOrb,        DrawSparks,
    DrawFirstAidAndTurbo,  DrawStation,           DrawSmoke,
    DrawRocket,            DrawAliens,            DrawTeleportFlash,
    DrawCursor,            DrawIcons,             DrawButtons,
    DrawExplosion,         DrawRadar,             DrawSpeedo,
    DrawAsteroid,          DrawLaserHeads,        DrawSparkles,
    DrawLaserGlows,        DrawDebris,            DrawDigits,
    DrawPanel,             DrawShipPanel,         DrawShipPanelLit,
    DrawRatingBars,        DrawTitle,             DrawStudioCard,
    DrawIntroLightning,    DrawRankingTable,      DrawResultsBanner,
};
static_assert(std::ranges::none_of(kDrawings, [](Drawing d) { return d == nullptr; }),
              "a picture of the table without its drawing");

constexpr std::array<ImageRecipe, std::size(kPictures)> Recipes() {
  std::array<ImageRecipe, std::size(kPictures)> recipes{};
  for (std::size_t i = 0; i < recipes.size(); ++i)
    recipes[i] = {kPictures[i].name, kPictures[i].width, kPictures[i].height, kDrawings[i]};
  return recipes;
}

constexpr auto kRecipes = Recipes();

}  // namespace

std::span<const ImageRecipe> AllImages() { return kRecipes; }

}  // namespace qlm::art
