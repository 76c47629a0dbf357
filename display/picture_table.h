// Every picture of "pic.dxg" in archive order with its size, and what the surfaces are made
// of: the art tool draws the pictures from this table, the display fills its slots from it.
#pragma once

#include <cstddef>
#include <string_view>

namespace qlm {

struct PictureSize {
  std::string_view name;
  int width;
  int height;
};

// The game takes the first two by position and every other one by name.
inline constexpr int kShipSpritesPosition = 0;
inline constexpr int kStarsPosition = 1;
inline constexpr std::size_t kPicturesByPosition = 2;

inline constexpr PictureSize kPictures[] = {
    {"ships", 64, 384},       {"stars", 48, 32},     {"shipgr", 160, 960},
    {"shield", 512, 384},     {"godmode", 320, 32},  {"funken", 320, 32},
    {"firstaid", 288, 64},    {"beamer", 480, 120},  {"Schwaden", 192, 32},
    {"Rocket", 480, 32},      {"alien", 320, 320},   {"blitz", 256, 64},
    {"cursor", 32, 32},       {"icons", 384, 128},   {"buttons", 250, 528},
    {"explosion", 1408, 128}, {"radar", 216, 216},   {"speedo", 128, 64},
    {"asteroid", 2000, 100},  {"rakete", 64, 16},    {"sterndi", 168, 24},
    {"Leuchte", 160, 64},     {"funky", 352, 32},    {"digi", 220, 64},
    {"table", 484, 80},       {"menbutt", 400, 300}, {"menbutt2", 400, 300},
    {"skala", 176, 45},       {"title", 480, 180},   {"surround", 400, 120},
    {"introblitz", 640, 480}, {"ranking", 420, 260}, {"scoring", 420, 100},
};

// The position of the picture with this name; a name the table lacks does not compile.
consteval int PictureNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kPictures); ++i)
    if (kPictures[i].name == name) return static_cast<int>(i);
  throw "no such picture";
}

inline constexpr int kNoPicture = -1;

// A picture drawn into a surface with its top-left corner at (x, y).
struct Placement {
  int picture = kNoPicture;  // its position in kPictures
  int x = 0;
  int y = 0;
};

struct SurfaceContent {
  int width;
  int height;
  Placement first;
  Placement second;  // only slot 6 has two
};

// Slots 1 to 25 of the display, in order.
inline constexpr SurfaceContent kSurfaceContents[] = {
    {640, 480, {}, {}},  // the intro's drawing canvas, blank
    {64, 384, {kShipSpritesPosition}, {}},
    {160, 960, {PictureNamed("shipgr")}, {}},
    {48, 32, {kStarsPosition}, {}},
    {512, 384, {PictureNamed("shield")}, {}},
    {320, 64, {PictureNamed("godmode")}, {PictureNamed("funken"), 0, 32}},
    {288, 64, {PictureNamed("firstaid")}, {}},
    {480, 120, {PictureNamed("beamer")}, {}},
    {192, 32, {PictureNamed("Schwaden")}, {}},
    {480, 32, {PictureNamed("Rocket")}, {}},
    {320, 320, {PictureNamed("alien")}, {}},
    {256, 64, {PictureNamed("blitz")}, {}},
    {32, 32, {PictureNamed("cursor")}, {}},
    {384, 128, {PictureNamed("icons")}, {}},
    {250, 528, {PictureNamed("buttons")}, {}},
    {1408, 128, {PictureNamed("explosion")}, {}},
    {216, 216, {PictureNamed("radar")}, {}},
    {128, 64, {PictureNamed("speedo")}, {}},
    {2000, 100, {PictureNamed("asteroid")}, {}},
    {64, 16, {PictureNamed("rakete")}, {}},
    {168, 24, {PictureNamed("sterndi")}, {}},
    {160, 64, {PictureNamed("Leuchte")}, {}},
    {352, 32, {PictureNamed("funky")}, {}},
    {220, 64, {PictureNamed("digi")}, {}},
    {484, 80, {PictureNamed("table")}, {}},
};

// The pictures drawn onto the back buffer straight from the archive, not from a surface.
inline constexpr int kPicturesDrawnStraight[] = {PictureNamed("surround"),
                                                 PictureNamed("introblitz"),
                                                 PictureNamed("ranking"), PictureNamed("scoring")};

// What slot 1 becomes at the end of the intro.
inline constexpr int kMenuAtlasWidth = 480;
inline constexpr int kMenuAtlasHeight = 880;
inline constexpr Placement kMenuAtlas[] = {
    {PictureNamed("menbutt"), 0, 0},
    {PictureNamed("menbutt2"), 0, 300},
    {PictureNamed("skala"), 0, 600},
    {PictureNamed("title"), 0, 700},
};

}  // namespace qlm
