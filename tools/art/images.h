// Every picture of the image archive, in archive order, with the function that draws it.
#pragma once

#include <cairo.h>

#include <span>
#include <string_view>

namespace qlm::art {

struct ImageRecipe {
  std::string_view name;
  int width;
  int height;
  void (*draw)(cairo_t* cr);
};

// The pictures of the game's table, each at the size the table gives it.
std::span<const ImageRecipe> AllImages();

// Each family of pictures lives in its own file.
// ships.cpp
void DrawShipSprites(cairo_t* cr);
void DrawShipPictures(cairo_t* cr);
void DrawShieldGauges(cairo_t* cr);
// One ship type about the origin, nose to +x, in sprite pixels; detail adds panel lines.
void DrawShipType(cairo_t* cr, int type, bool detail);
// aliens.cpp
void DrawAliens(cairo_t* cr);
void DrawAsteroid(cairo_t* cr);
// One alien kind about the origin at animation phase 0..1.
void DrawAlienKind(cairo_t* cr, int kind, double phase);
// effects.cpp
void DrawSparks(cairo_t* cr);
void DrawSmoke(cairo_t* cr);
void DrawTeleportFlash(cairo_t* cr);
void DrawExplosion(cairo_t* cr);
void DrawDebris(cairo_t* cr);
void DrawIntroLightning(cairo_t* cr);
// shots.cpp
void DrawLaserHeads(cairo_t* cr);
void DrawLaserGlows(cairo_t* cr);
// pickups.cpp
void DrawGodmodeOrb(cairo_t* cr);
void DrawFirstAidAndTurbo(cairo_t* cr);
void DrawRocket(cairo_t* cr);
// scenery.cpp
void DrawStars(cairo_t* cr);
void DrawStation(cairo_t* cr);
// cockpit.cpp
void DrawRadar(cairo_t* cr);
void DrawSpeedo(cairo_t* cr);
void DrawDigits(cairo_t* cr);
void DrawPanel(cairo_t* cr);
// pointer.cpp
void DrawCursor(cairo_t* cr);
void DrawSparkles(cairo_t* cr);
void DrawIcons(cairo_t* cr);
// menus.cpp
void DrawButtons(cairo_t* cr);
void DrawShipPanel(cairo_t* cr);
void DrawShipPanelLit(cairo_t* cr);
void DrawRatingBars(cairo_t* cr);
// screens.cpp
void DrawTitle(cairo_t* cr);
void DrawStudioCard(cairo_t* cr);
void DrawRankingTable(cairo_t* cr);
void DrawResultsBanner(cairo_t* cr);

}  // namespace qlm::art
