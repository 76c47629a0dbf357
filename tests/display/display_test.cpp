#include "display/display.h"

#include <gtest/gtest.h>

#include <string>

#include "base/error.h"
#include "display/draw.h"
#include "pictures.h"
#include "platform/headless/headless_platform.h"

namespace qlm {
namespace {

using testing::FilledSurface;
using testing::MakeImageArchive;
using testing::OneColourPng;
using testing::Pixels;

// Every picture the surfaces and the menu atlas are made of, the first two found by position.
const char* const kNames[] = {
    "player ships", "stars",   "shipgr",   "shield", "godmode", "funken",  "firstaid", "beamer",
    "Schwaden",     "Rocket",  "alien",    "blitz",  "cursor",  "icons",   "buttons",  "explosion",
    "radar",        "speedo",  "asteroid", "rakete", "sterndi", "Leuchte", "funky",    "digi",
    "table",        "menbutt", "menbutt2", "skala",  "title"};

Rgb ColourOf(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return {uint8_t(8 + 8 * i), uint8_t(255 - 8 * i), 99};
  ADD_FAILURE() << name;
  return {};
}

ImageArchive Pictures(std::string_view leave_out = "") {
  std::vector<testing::TestImage> images;
  for (const char* name : kNames) {
    if (name == leave_out) continue;
    const Rgb c = ColourOf(name);
    images.push_back({name, OneColourPng(4, 3, uint32_t(c.r) << 16 | c.g << 8 | c.b)});
  }
  ImageArchive archive;
  archive.Load(MakeImageArchive(images), "pic.dxg");
  return archive;
}

struct DisplayTest : ::testing::Test {
  HeadlessPlatform platform;
  Display display{platform};
  ImageArchive pictures = Pictures();
};

// Each picture sits at its place on a black surface of its size.
void ExpectContent(const Surface& surface, int width, int height,
                   std::vector<std::pair<std::string, TPoint>> placed) {
  ASSERT_EQ(surface.width(), width);
  ASSERT_EQ(surface.height(), height);
  EXPECT_EQ(surface.transparent_colour, 0);
  Surface want = FilledSurface(width, height, 0);
  for (const auto& [name, at] : placed)
    FillRect(want, XYWH(at.x, at.y, 4, 3), ToRgb565(ColourOf(name)));
  EXPECT_EQ(Pixels(surface), Pixels(want));
}

TEST_F(DisplayTest, FillsTheSurfacesInSlotOrder) {
  display.Initialize();
  display.RestoreSurfaces(pictures);
  const struct {
    int w, h;
    const char* name;
  } slots[] = {{640, 480, nullptr},      {64, 384, "player ships"}, {160, 960, "shipgr"},
               {48, 32, "stars"},        {512, 384, "shield"},      {320, 64, "godmode"},
               {288, 64, "firstaid"},    {480, 120, "beamer"},      {192, 32, "Schwaden"},
               {480, 32, "Rocket"},      {320, 320, "alien"},       {256, 64, "blitz"},
               {32, 32, "cursor"},       {384, 128, "icons"},       {250, 528, "buttons"},
               {1408, 128, "explosion"}, {216, 216, "radar"},       {128, 64, "speedo"},
               {2000, 100, "asteroid"},  {64, 16, "rakete"},        {168, 24, "sterndi"},
               {160, 64, "Leuchte"},     {352, 32, "funky"},        {220, 64, "digi"},
               {484, 80, "table"}};
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE(n);
    const auto& slot = slots[n - 1];
    std::vector<std::pair<std::string, TPoint>> placed;
    if (slot.name) placed.push_back({slot.name, {0, 0}});
    if (n == 6) placed.push_back({"funken", {0, 32}});
    ExpectContent(display.Slot(n), slot.w, slot.h, placed);
  }
  EXPECT_EQ(&display.Slot(1), &display.MenuSurface);
  EXPECT_EQ(&display.Slot(25), &display.TableSurface);
  EXPECT_THROW(display.Slot(0), std::out_of_range);
  EXPECT_THROW(display.Slot(26), std::out_of_range);
}

TEST_F(DisplayTest, TheMenuAtlasReplacesTheIntroCanvasUntilTheNextRestore) {
  display.Initialize();
  display.RestoreSurfaces(pictures);
  FillSurface(display.MenuSurface, 0xFFFF);  // the intro draws on it
  display.MakeMenuAtlas(pictures);
  ExpectContent(
      display.MenuSurface, 480, 880,
      {{"menbutt", {0, 0}}, {"menbutt2", {0, 300}}, {"skala", {0, 600}}, {"title", {0, 700}}});
  display.RestoreSurfaces(pictures);
  ExpectContent(display.MenuSurface, 640, 480, {});
}

// Black is left out of keyed copies from every surface, the intro canvas included.
TEST_F(DisplayTest, EverySurfaceIsKeyedByBlack) {
  display.Initialize();
  display.RestoreSurfaces(pictures);
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE(n);
    Surface& surface = display.Slot(n);
    surface.row(0)[0] = 0x7777;
    surface.row(0)[1] = 0;
    Surface target = FilledSurface(2, 1, 0x1234);
    BlitFast(target, 0, 0, surface, XYWH(0, 0, 2, 1), Copy::kKeyed);
    EXPECT_EQ(target.at(0, 0), 0x7777);
    EXPECT_EQ(target.at(1, 0), 0x1234);
  }
}

TEST_F(DisplayTest, AMissingPictureIsAnErrorNamingIt) {
  display.Initialize();
  for (const char* name : {"funken", "table"}) {
    try {
      display.RestoreSurfaces(Pictures(name));
      ADD_FAILURE() << name;
    } catch (const GameError& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(display.MakeMenuAtlas(Pictures("skala")), GameError);
}

TEST_F(DisplayTest, DrawsOnlyWhileInitialisedAndThePlatformCan) {
  EXPECT_FALSE(display.CanDraw());
  display.Initialize();
  EXPECT_TRUE(display.CanDraw());
  platform.set_can_draw(false);
  EXPECT_FALSE(display.CanDraw());
  platform.set_can_draw(true);
  display.Finalize();
  EXPECT_FALSE(display.CanDraw());
  EXPECT_EQ(display.Slot(5).width(), 0);
}

TEST_F(DisplayTest, PresentHandsOverTheBackBuffer) {
  display.Present();  // nothing to hand over yet
  EXPECT_EQ(platform.presented_frames(), 0);
  display.Initialize();
  ASSERT_EQ(display.BackBuffer.width(), 640);
  ASSERT_EQ(display.BackBuffer.height(), 480);
  display.BackBuffer.row(0)[0] = 1;
  display.BackBuffer.row(479)[639] = 2;
  display.Present();
  ASSERT_EQ(platform.LastFrame().size(), 640u * 480u);
  EXPECT_EQ(platform.LastFrame().front(), 1);
  EXPECT_EQ(platform.LastFrame().back(), 2);
  EXPECT_EQ(platform.presented_frames(), 1);
  display.Finalize();
  display.Present();
  EXPECT_EQ(platform.presented_frames(), 1);
}

}  // namespace
}  // namespace qlm
