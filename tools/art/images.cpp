#include "tools/art/images.h"

#include <array>

namespace qlm::art {

std::span<const ImageRecipe> AllImages() {
  // The game finds the first two by position, the rest by name.
  static constexpr std::array kImages{
      ImageRecipe{"ships", 64, 384, DrawShipSprites},
      ImageRecipe{"stars", 48, 32, DrawStars},
      ImageRecipe{"shipgr", 160, 960, DrawShipPictures},
      ImageRecipe{"shield", 512, 384, DrawShieldGauges},
      ImageRecipe{"godmode", 320, 32, DrawGodmodeOrb},
      ImageRecipe{"funken", 320, 32, DrawSparks},
      ImageRecipe{"firstaid", 288, 64, DrawFirstAidAndTurbo},
      ImageRecipe{"beamer", 480, 120, DrawStation},
      ImageRecipe{"Schwaden", 192, 32, DrawSmoke},
      ImageRecipe{"Rocket", 480, 32, DrawRocket},
      ImageRecipe{"alien", 320, 320, DrawAliens},
      ImageRecipe{"blitz", 256, 64, DrawTeleportFlash},
      ImageRecipe{"cursor", 32, 32, DrawCursor},
      ImageRecipe{"icons", 384, 128, DrawIcons},
      ImageRecipe{"buttons", 250, 528, DrawButtons},
      ImageRecipe{"explosion", 1408, 128, DrawExplosion},
      ImageRecipe{"radar", 216, 216, DrawRadar},
      ImageRecipe{"speedo", 128, 64, DrawSpeedo},
      ImageRecipe{"asteroid", 2000, 100, DrawAsteroid},
      ImageRecipe{"rakete", 64, 16, DrawLaserHeads},
      ImageRecipe{"sterndi", 168, 24, DrawSparkles},
      ImageRecipe{"Leuchte", 160, 64, DrawLaserGlows},
      ImageRecipe{"funky", 352, 32, DrawDebris},
      ImageRecipe{"digi", 220, 64, DrawDigits},
      ImageRecipe{"table", 484, 80, DrawPanel},
      ImageRecipe{"menbutt", 400, 300, DrawShipPanel},
      ImageRecipe{"menbutt2", 400, 300, DrawShipPanelLit},
      ImageRecipe{"skala", 176, 45, DrawRatingBars},
      ImageRecipe{"title", 480, 180, DrawTitle},
      ImageRecipe{"surround", 400, 120, DrawStudioCard},
      ImageRecipe{"introblitz", 640, 480, DrawIntroLightning},
      ImageRecipe{"ranking", 420, 260, DrawRankingTable},
      ImageRecipe{"scoring", 420, 100, DrawResultsBanner},
  };
  return kImages;
}

}  // namespace qlm::art
