// The image archive as the build makes it: every picture the game asks for, in its place and at
// its size, drawn the same on every run.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/archive_file.h"
#include "base/png_header.h"
#include "display/picture_table.h"
#include "display/surface.h"
#include "tests/support/build_tree.h"
#include "tests/support/files.h"

namespace qlm {
namespace {

namespace fs = std::filesystem;

// Two kinds of test share one input, the image archive the build has already left in its data
// directory. The plain ones read the archive's raw entries or run the drawing tool through the
// shell and look at its files and exit status. The fixture decodes the entries once into a map
// keyed by picture name, and its tests fetch pictures from there and measure rectangles of them:
// visible pixels, sameness, mean brightness. Visibility is judged on the 16-bit pixels and
// brightness on the 8-bit colours, so a decoded picture keeps both.
TEST(ImageArchive, HoldsEveryPictureInOrderAtItsSize) {
  const auto entries =
      ReadArchive(ReadBytes(BuildDir() + "/data/pic.dxg"), kImageArchiveLayout, "pic.dxg");
  // Stops the test on a mismatch, because the loop uses one index for both lists and a longer
  // archive would run past the end of kPictures.
  ASSERT_EQ(entries.size(), std::size(kPictures));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ArchiveEntry& e = entries[i];
    EXPECT_EQ(e.name, kPictures[i].name) << "position " << i;
    // Every picture is keyed on black.
    EXPECT_EQ(e.attributes, (std::vector<uint8_t>{1, 0, 0, 0, 0})) << e.name;
    const std::optional<PngSize> size = ReadPngSize(e.payload);
    // Must stop here when the header cannot be read, since the next two lines dereference the
    // optional.
    ASSERT_TRUE(size) << e.name;
    EXPECT_EQ(size->width, uint32_t(kPictures[i].width)) << e.name;
    EXPECT_EQ(size->height, uint32_t(kPictures[i].height)) << e.name;
  }
}

// A decoded picture as the game sees it: each pixel in RGB565, 0 being transparent.
struct Picture {
  int width = 0;
  int height = 0;
  // Row by row without padding, so pixel (x, y) is at y * width + x. Both vectors use the same
  // index and have the same length.
  std::vector<uint16_t> pixels;
  // The 8-bit values from before the reduction to 16 bits. Comparing them with pixels is how a
  // dark colour that became 0 is told from true black.
  std::vector<Rgb> colours;

  // There is no range check: x must be below width and y below height. An x just past the width
  // reads the start of the next row instead of failing.
  uint16_t at(int x, int y) const { return pixels[y * width + x]; }
  Rgb colour(int x, int y) const { return colours[y * width + x]; }
};

// Covers x to x + w - 1 and y to y + h - 1, so {8, 8, 200, 200} ends at pixel 207 both ways.
struct Rect {
  int x, y, w, h;
};

// Reads the PNG from memory through a cairo callback and copies the pixels out. Bytes that do not
// decode give a Picture of 0 by 0 with empty vectors, which the first fixture test reports through
// its width check.
Picture Decode(const std::vector<uint8_t>& png) {
  struct Source {
    const std::vector<uint8_t>* bytes;
    std::size_t pos;
  } source{&png, 0};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int length) {
        auto* src = static_cast<Source*>(closure);
        // pos never passes the size, so the subtraction cannot wrap. A truncated PNG ends in a
        // read error rather than a read beyond the vector.
        if (length > src->bytes->size() - src->pos) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(src->bytes->data() + src->pos, length, data);
        src->pos += length;
        return CAIRO_STATUS_SUCCESS;
      },
      &source);
  Picture p;
  // On failure cairo returns a surface in an error state, not a null pointer, so the status tells
  // the outcome and the destroy call below is right in both cases.
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    // The stride counts bytes and may be more than four times the width, so a row is found on the
    // byte pointer first and only then read as 32-bit pixels.
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const uint32_t v = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
        // Cairo packs a pixel as a native 32-bit number with blue lowest, so 0x00FF8000 gives red
        // 255, green 128, blue 0. The top byte is not used.
        const Rgb c{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                    static_cast<uint8_t>(v)};
        p.colours.push_back(c);
        p.pixels.push_back(ToRgb565(c));
      }
    }
  }
  // The surface owns the pixel data, so it may go only after the loop has copied everything.
  cairo_surface_destroy(s);
  return p;
}

class Pictures : public testing::Test {
 protected:
  // Runs once before the first test of the fixture, so the archive is decoded a single time. The
  // tests then share the map and only read it.
  static void SetUpTestSuite() {
    const auto entries =
        ReadArchive(ReadBytes(BuildDir() + "/data/pic.dxg"), kImageArchiveLayout, "pic.dxg");
    for (const ArchiveEntry& e : entries) pictures_[e.name] = Decode(e.payload);
  }
  // at() throws on an unknown name, which fails the test, where operator[] would add an empty
  // picture.
  static const Picture& Get(const std::string& name) { return pictures_.at(name); }

  // Adds one for each non-zero 16-bit pixel. The rectangle must lie inside the picture, as for the
  // helpers below.
  static int Visible(const Picture& p, Rect r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) n += p.at(x, y) != 0;
    return n;
  }
  // Compares with the top-left pixel in 16 bits. A wholly transparent rectangle counts as solid
  // too, so callers check Visible as well.
  static bool Solid(const Picture& p, Rect r) {
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        if (p.at(x, y) != p.at(r.x, r.y)) return false;
    return true;
  }
  // The size comes from a; of b only the corner is used.
  static bool Same(const Picture& p, Rect a, Rect b) {
    for (int y = 0; y < a.h; ++y)
      for (int x = 0; x < a.w; ++x)
        if (p.at(a.x + x, a.y + y) != p.at(b.x + x, b.y + y)) return false;
    return true;
  }
  // Mean of red + green + blue over the rectangle.
  static double Brightness(const Picture& p, Rect r) {
    // Reads the 8-bit colours, so the result runs from 0 to 765. Dividing by the area makes
    // rectangles of different sizes comparable, and black pixels pull the mean down.
    double sum = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        const Rgb c = p.colour(x, y);
        sum += c.r + c.g + c.b;
      }
    return sum / (r.w * r.h);
  }

  static std::map<std::string, Picture> pictures_;
};

std::map<std::string, Picture> Pictures::pictures_;

TEST_F(Pictures, AreExactlyBlackWhereTransparentAndVisibleElsewhere) {
  for (const PictureSize& image : kPictures) {
    const Picture& p = Get(std::string(image.name));
    ASSERT_EQ(p.width, image.width) << image.name << " does not decode";
    int vanishing = 0;
    for (int i = 0; i < p.width * p.height; ++i) {
      const Rgb c = p.colours[i];
      // Blue 1 of 255 is too faint for the five bits it gets, so {0, 0, 1} is the kind of colour
      // counted here.
      vanishing += p.pixels[i] == 0 && !(c == Rgb{0, 0, 0});
    }
    // A pixel that is not black but turns 0 in 16 bits would be a hole in the picture.
    EXPECT_EQ(vanishing, 0) << image.name;
  }
}

// Each sheet's grid, where the game copies cells from.
struct Grid {
  const char* name;
  Rect first;  // the top-left cell
  int columns;
  int rows;
  bool animated;  // neighbouring cells of a row are frames that must differ
};

// A sheet has several entries where its cells change size or place. In buttons, seven cells of 48
// rows end at 336, one of 47 follows, and two more start at 384, leaving row 383 to no cell.
constexpr Grid kGrids[] = {
    {"ships", {0, 0, 64, 64}, 1, 6, false},        {"shipgr", {0, 0, 160, 160}, 1, 6, false},
    {"shield", {0, 0, 64, 64}, 8, 6, true},        {"godmode", {0, 0, 32, 32}, 8, 1, true},
    {"funken", {0, 0, 32, 32}, 10, 1, true},       {"firstaid", {0, 0, 32, 32}, 9, 2, true},
    {"beamer", {0, 0, 120, 120}, 4, 1, true},      {"Schwaden", {0, 0, 32, 32}, 6, 1, true},
    {"Rocket", {0, 0, 32, 32}, 15, 1, true},       {"alien", {0, 0, 64, 64}, 5, 5, true},
    {"blitz", {0, 0, 64, 64}, 4, 1, true},         {"cursor", {0, 0, 32, 32}, 1, 1, false},
    {"icons", {0, 0, 64, 64}, 5, 2, false},        {"icons", {320, 0, 64, 64}, 1, 1, false},
    {"buttons", {0, 0, 250, 48}, 1, 7, false},     {"buttons", {0, 336, 250, 47}, 1, 1, false},
    {"buttons", {0, 384, 250, 48}, 1, 2, false},   {"explosion", {0, 0, 128, 128}, 11, 1, true},
    {"asteroid", {0, 0, 100, 100}, 20, 1, true},   {"rakete", {0, 0, 16, 16}, 4, 1, true},
    {"sterndi", {24, 0, 24, 24}, 6, 1, true},      {"Leuchte", {0, 0, 16, 16}, 10, 4, true},
    {"funky", {0, 0, 32, 32}, 3, 1, true},         {"digi", {0, 0, 20, 32}, 10, 1, true},
    {"digi", {0, 32, 10, 16}, 11, 1, true},        {"stars", {0, 0, 8, 8}, 6, 2, true},
    {"table", {0, 0, 424, 80}, 1, 1, false},       {"table", {425, 30, 58, 40}, 1, 1, false},
    {"menbutt", {0, 0, 400, 300}, 1, 1, false},    {"menbutt2", {0, 0, 400, 300}, 1, 1, false},
    {"skala", {0, 0, 176, 15}, 1, 3, false},       {"title", {0, 0, 480, 70}, 1, 1, false},
    {"title", {50, 70, 380, 100}, 1, 1, false},    {"surround", {0, 0, 400, 120}, 1, 1, false},
    {"introblitz", {0, 0, 640, 480}, 1, 1, false}, {"ranking", {0, 0, 420, 260}, 1, 1, false},
    {"scoring", {0, 0, 420, 100}, 1, 1, false},    {"radar", {0, 0, 216, 216}, 1, 1, false},
    {"speedo", {0, 0, 64, 64}, 1, 1, false},       {"speedo", {65, 16, 63, 48}, 1, 1, false},
};

TEST_F(Pictures, EveryCellTheGameDrawsShowsSomethingAndFramesDiffer) {
  for (const Grid& g : kGrids) {
    const Picture& p = Get(g.name);
    for (int row = 0; row < g.rows; ++row) {
      for (int column = 0; column < g.columns; ++column) {
        // Cells touch without gaps: column 7, row 5 of shield starts at (448, 320) and ends at the
        // edges 512 and 384.
        const Rect cell{g.first.x + column * g.first.w, g.first.y + row * g.first.h, g.first.w,
                        g.first.h};
        // Has to come before the cell is read, because Visible and Same do not check bounds.
        ASSERT_TRUE(cell.x + cell.w <= p.width && cell.y + cell.h <= p.height)
            << g.name << " column " << column << " row " << row << " lies past the picture";
        EXPECT_GT(Visible(p, cell), 0) << g.name << " column " << column << " row " << row;
        if (g.animated && column > 0) {
          // Column 0 has no left neighbour, and the last frame is not compared with the first.
          const Rect previous{cell.x - cell.w, cell.y, cell.w, cell.h};
          EXPECT_FALSE(Same(p, cell, previous))
              << g.name << " column " << column << " row " << row << " repeats the frame before it";
        }
      }
    }
  }
}

TEST_F(Pictures, RadarBlipsAndAlienDotAreBrightSolidColours) {
  const Picture& beamer = Get("beamer");
  const Rect ship_blip{30, 25, 3, 3}, pickup_blip{310, 25, 2, 2};
  // 9 and 4 are the full areas, 3 by 3 and 2 by 2, so a single transparent pixel fails.
  EXPECT_EQ(Visible(beamer, ship_blip), 9);
  EXPECT_EQ(Visible(beamer, pickup_blip), 4);
  for (const Rect& r : {ship_blip, pickup_blip}) {
    EXPECT_TRUE(Solid(beamer, r)) << r.x;
    EXPECT_GT(Brightness(beamer, r), 400) << r.x;
  }
  EXPECT_NE(beamer.at(30, 25), beamer.at(310, 25)) << "the two blips share a colour";
  const Rgb dot = Get("stars").colour(4, 4);
  // The weakest channel must reach 200, which rules out a strong single colour and leaves
  // something near white.
  EXPECT_GE(std::min({dot.r, dot.g, dot.b}), 200);
}

TEST_F(Pictures, RadarMapIsSeeThroughInsideASolidBezel) {
  const Picture& radar = Get("radar");
  const Rect map{8, 8, 200, 200};
  EXPECT_LT(Visible(radar, map), 200 * 200 / 10);
  // 46656 - 40000 = 6656 pixels form the border 8 wide. Taking the map's visible pixels from the
  // total leaves the border's, and equality means none of them is transparent.
  const int frame_pixels = 216 * 216 - 200 * 200;
  EXPECT_EQ(Visible(radar, {0, 0, 216, 216}) - Visible(radar, map), frame_pixels);
}

TEST_F(Pictures, OverlaysAreTransparentInside) {
  // The hover and selection frames lie over buttons; the off mark over the sound icon.
  const Picture& buttons = Get("buttons");
  // Looks at the middle of each frame: for 384 that is rows 396 to 419 and columns 20 to 229.
  for (int y : {384, 432}) EXPECT_EQ(Visible(buttons, {20, y + 12, 210, 24}), 0) << y;
  const Picture& icons = Get("icons");
  EXPECT_EQ(Visible(icons, {320, 0, 12, 12}), 0);
  // The opposite corner of the mark's cell: 372 + 12 = 384 and 52 + 12 = 64 are its right and
  // bottom edges.
  EXPECT_EQ(Visible(icons, {372, 52, 12, 12}), 0);
  EXPECT_LT(Visible(icons, {320, 0, 64, 64}), 64 * 64 / 3);
  // The cursor's tip is its top-left pixel.
  EXPECT_NE(Get("cursor").at(0, 0), 0);
}

TEST_F(Pictures, GaugesAndFadesRunTheRightWay) {
  const Picture& shield = Get("shield");
  for (int row = 0; row < 6; ++row) {
    // The gauge brightens as the shield fills, and its charge turns from red to green.
    for (int column = 1; column < 8; ++column)
      EXPECT_GT(Brightness(shield, {64 * column, 64 * row, 64, 64}),
                Brightness(shield, {64 * (column - 1), 64 * row, 64, 64}))
          << "row " << row << " col " << column;
    // Sums green minus red and leaves blue out. The cells are equal in size, so plain sums can be
    // compared.
    const auto greenness = [&](int column) {
      double sum = 0;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          const Rgb c = shield.colour(64 * column + x, 64 * row + y);
          sum += c.g - c.r;
        }
      return sum;
    };
    // Starts at 2, so the order is required from column 1 upwards.
    for (int column = 2; column < 8; ++column)
      EXPECT_GT(greenness(column), greenness(column - 1)) << "row " << row << " col " << column;
  }
  const Picture& speedo = Get("speedo");
  // Both points lie in the second speedo cell of kGrids, x 65 to 127 and y 16 to 63, one row in
  // from its bottom and top.
  const Rgb bottom = speedo.colour(96, 62), top = speedo.colour(96, 17);
  EXPECT_GT(bottom.g, bottom.r);
  EXPECT_GT(top.r, top.g);

  const Picture& glows = Get("Leuchte");
  // 144 is the tenth and last column, 16 * 9, so each row must lose more than half its brightness
  // from first frame to last.
  for (int row = 0; row < 4; ++row)
    EXPECT_GT(Brightness(glows, {0, 16 * row, 16, 16}),
              2 * Brightness(glows, {144, 16 * row, 16, 16}));
  const Picture& sparkles = Get("sterndi");
  EXPECT_GT(Brightness(sparkles, {24, 0, 24, 24}), 2 * Brightness(sparkles, {144, 0, 24, 24}));
  const Picture& debris = Get("funky");
  // These two rectangles lie to the right of the three cells listed in kGrids, which end at x 96.
  EXPECT_GT(Brightness(debris, {101, 0, 32, 32}), 3 * Brightness(debris, {191, 0, 32, 32}));
  const Picture& heads = Get("rakete");
  for (int s = 1; s < 4; ++s)
    EXPECT_GT(Brightness(heads, {16 * s, 0, 16, 16}), Brightness(heads, {16 * (s - 1), 0, 16, 16}));
}

TEST_F(Pictures, ShipsCarryTheirGunsWhereTheShotsAppear) {
  const Picture& ships = Get("ships");
  for (int type = 0; type < 6; ++type) {
    // Measured from the cell's centre (32, 32): 16 to the right and 15 to either side. For type 2
    // the points are (48, 145) and (48, 175).
    for (int side : {-15, 15})
      EXPECT_NE(ships.at(32 + 16, 64 * type + 32 + side), 0) << "type " << type << " side " << side;
    EXPECT_NE(ships.at(32, 64 * type + 32), 0) << "type " << type;
  }
}

TEST_F(Pictures, HighlightedShipPanelDiffersOnlyWhereItIsCopied) {
  const Picture& plain = Get("menbutt");
  const Picture& lit = Get("menbutt2");
  // Two strips across the full width at top and bottom (245 + 55 = 300), and two boxes side by
  // side that meet at x 98. Each must hold at least one differing pixel.
  const Rect highlights[] = {
      {0, 0, 400, 55}, {0, 122, 98, 61}, {98, 122, 98, 61}, {0, 245, 400, 55}};
  for (const Rect& r : highlights) {
    bool differs = false;
    for (int y = r.y; y < r.y + r.h && !differs; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) differs |= plain.at(x, y) != lit.at(x, y);
    EXPECT_TRUE(differs) << r.x << "," << r.y;
  }
}

TEST(ImageArchive, IsDrawnTheSameOnEveryRun) {
  const fs::path dir = fs::path(testing::TempDir()) / "art_again";
  // Clears what an earlier run left, so old files cannot stand in for new ones.
  fs::remove_all(dir);
  // The single quotes keep a path with spaces one word for the shell.
  const std::string command = "'" + BuildDir() + "/quillomar-art' '" + dir.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const fs::path built = BuildDir() + "/gen/art";
  EXPECT_TRUE(ReadBytes(dir / "manifest.txt") == ReadBytes(built / "manifest.txt"));
  for (const PictureSize& image : kPictures) {
    const std::string file = std::string(image.name) + ".png";
    // Compared inside EXPECT_TRUE, so a mismatch prints the file's name and not its bytes.
    EXPECT_TRUE(ReadBytes(dir / file) == ReadBytes(built / file)) << file << " differs";
  }
  fs::remove_all(dir);
}

TEST(ImageArchive, ContactSheetIsWritten) {
  const fs::path sheet = fs::path(testing::TempDir()) / "art_sheet.png";
  // Without this a sheet from an earlier run could satisfy the size check.
  fs::remove(sheet);
  const std::string command = "'" + BuildDir() + "/quillomar-art' --sheet '" + sheet.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::optional<PngSize> size = ReadPngSize(ReadBytes(sheet));
  ASSERT_TRUE(size);
  EXPECT_GE(size->width, 2000u);  // wide enough for the asteroid strip
  fs::remove(sheet);
}

TEST(ArtTool, StopsWithOneLineNamingItsFontWhenItIsMissing) {
  // A fontconfig that knows no fonts at all stands for a machine without Liberation Sans,
  // where cairo would otherwise draw every text in some other font.
  const fs::path dir = fs::path(testing::TempDir()) / "art_no_font";
  fs::remove_all(dir);
  // The directory exists but stays empty, so fontconfig has a real place to search and finds
  // nothing there.
  fs::create_directories(dir / "fonts");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the tool starts.
  std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>"
                                    << (dir / "fonts").string() << "</dir><cachedir>"
                                    << (dir / "cache").string() << "</cachedir></fontconfig>\n";
  // The variable is set for this one command and does not reach the other tests. Standard error
  // goes to a file to be read below.
  const std::string command = "FONTCONFIG_FILE='" + (dir / "fonts.conf").string() + "' '" +
                              BuildDir() + "/quillomar-art' '" + (dir / "out").string() +
                              "' 2>'" + (dir / "errors.txt").string() + "'";
  const int status = std::system(command.c_str());
  // system() returns a wait status, and WEXITSTATUS means something only after a normal exit.
  // Asking for exactly 1 also tells the tool's refusal from the shell's 127 for a command it
  // cannot find.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::vector<uint8_t> bytes = ReadBytes(dir / "errors.txt");
  const std::string errors(bytes.begin(), bytes.end());
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find("\"Liberation Sans\""), std::string::npos) << errors;
  // The test never creates this directory, so finding it would mean the tool had begun its output.
  EXPECT_FALSE(fs::exists(dir / "out")) << "pictures were drawn without the font";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qlm
