#include "tools/art/images.h"

#include <array>

#include "display/picture_table.h"

namespace qlm::art {
namespace {

using Drawing = void (*)(cairo_t* cr);

// One drawing for each picture of kPictures, row by row as the table lists them.
constexpr Drawing kDrawings[] = {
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
// A drawing left out would make the count fall short. (Comparing function pointers with
// null in a constant expression is refused by GCC under -fsanitize=null.)
static_assert(std::size(kDrawings) == std::size(kPictures),
              "one drawing for each picture of the table");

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
