// x_screen: what the real-window tests look at on the X screen, in one process a look, where
// ImageMagick took four (a screenshot, a crop and a sample, a compare, the bars' brightness).
// Each command prints its measures, in the order asked, on one line.
//
//   x_screen grab [screen FILE] [frame RECT FILE] [differ REFERENCE RECT]... [bar RECT]...
//     Takes the root window. screen: writes it whole to FILE. frame: cuts RECT out of it and
//     samples that to 640 x 480 (nearest, as ImageMagick's -sample), written to FILE; differ
//     compares RECT of that frame with REFERENCE. bar: the brightest pixel of RECT of the
//     screen. Every option may be given in any order; differ needs a frame before it.
//   x_screen differ A B RECT [A B RECT]...   pixels of RECT that differ between two pictures
//   x_screen lit FILE...                     the share of a picture's pixels that are lit, in %
//   x_screen squares FILE RECT SIZE          pixels of RECT not alike in their SIZE x SIZE square
//
// RECT is WxH+X+Y. Two pixels differ when a channel differs by more than 10 % of its range
// (ImageMagick's compare -fuzz 10% -metric AE); without the fuzz (squares), when any does. A
// pixel's brightness is its Rec. 709 luma in 16 bits (ImageMagick's -colorspace gray), lit
// above 5 % (-threshold 5%), and a bar's brightest is told in % (%[fx:maxima * 100]).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "x_screen_measures.h"

namespace {

using namespace x_screen;

// Pictures are read and written as 8-bit RGB, through libpng's simplified interface.
Picture Load(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<unsigned char> rgb;
  if (png_image_begin_read_from_file(&image, path.c_str())) {
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
  }
  if (PNG_IMAGE_FAILED(image)) Fail("cannot read " + path + ": " + image.message);
  Picture p{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  p.pixels.reserve(rgb.size() / 3);
  for (size_t i = 0; i < rgb.size(); i += 3)
    p.pixels.push_back(static_cast<uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]));
  return p;
}

void Save(const Picture& p, const std::string& path) {
  std::vector<unsigned char> rgb;
  rgb.reserve(p.pixels.size() * 3);
  for (uint32_t pixel : p.pixels)
    for (int shift : {16, 8, 0}) rgb.push_back(static_cast<unsigned char>(pixel >> shift));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(p.width);
  image.height = static_cast<png_uint_32>(p.height);
  image.format = PNG_FORMAT_RGB;
  // A look's picture is read once or twice and kept only when a test fails: fast beats small.
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
    Fail("cannot write " + path + ": " + image.message);
}

// The root window as it shows now.
Picture Grab() {
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) Fail("cannot open the X display");
  Window root = DefaultRootWindow(display.get());
  XWindowAttributes attributes;
  XGetWindowAttributes(display.get(), root, &attributes);
  auto destroy = [](XImage* image) { XDestroyImage(image); };  // a macro, not a function
  std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(display.get(), root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap),
      destroy);
  if (!image) Fail("cannot take the root window's picture");
  // The shift that brings a channel's mask to the low byte (masks of eight bits, as a 24-bit
  // visual has).
  auto shift = [](unsigned long mask) { return mask ? __builtin_ctzl(mask) : 0; };
  int red = shift(image->red_mask), green = shift(image->green_mask);
  int blue = shift(image->blue_mask);
  // Xvfb's 32-bit pixels in this machine's byte order are read in place: XGetPixel, a call a
  // pixel, was most of a look's own time.
  const bool in_place = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                        std::endian::native == std::endian::little;
  auto pixel = [&](int x, int y) -> unsigned long {
    if (!in_place) return XGetPixel(image.get(), x, y);
    uint32_t v;
    std::memcpy(&v, image->data + static_cast<size_t>(y) * image->bytes_per_line + 4 * x, 4);
    return v;
  };
  Picture p{attributes.width, attributes.height, {}};
  p.pixels.reserve(static_cast<size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const unsigned long v = pixel(x, y);
      p.pixels.push_back(static_cast<uint32_t>(((v >> red) & 255) << 16 |
                                               ((v >> green) & 255) << 8 | ((v >> blue) & 255)));
    }
  return p;
}

using Args = std::vector<std::string>;

void Print(const std::vector<std::string>& measures) {
  for (size_t i = 0; i < measures.size(); ++i)
    std::printf("%s%s", i ? " " : "", measures[i].c_str());
  std::printf("\n");
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

const std::string& Take(const Args& args, size_t& i, const char* what) {
  if (i >= args.size()) Fail(std::string("missing ") + what + " after " + args[i - 1]);
  return args[i++];
}

void GrabCommand(const Args& args) {
  Picture screen = Grab(), frame;
  bool framed = false;
  std::vector<std::string> measures;
  for (size_t i = 0; i < args.size();) {
    const std::string& option = args[i++];
    if (option == "screen") {
      Save(screen, Take(args, i, "a file"));
    } else if (option == "frame") {
      const std::string& text = Take(args, i, "a rectangle");
      Rect r = ParseRect(text);
      ExpectInside(r, screen, "the frame " + text);
      frame = SampleFrame(screen, r);
      framed = true;
      Save(frame, Take(args, i, "a file"));
    } else if (option == "differ") {
      if (!framed) Fail("differ needs a frame before it");
      Picture reference = Load(Take(args, i, "a reference"));
      const std::string& text = Take(args, i, "a rectangle");
      measures.push_back(std::to_string(Differing(frame, reference, ParseRect(text), text)));
    } else if (option == "bar") {
      const std::string& text = Take(args, i, "a rectangle");
      measures.push_back(Number(BrightestPercent(screen, ParseRect(text), "the bar " + text)));
    } else {
      Fail("unknown option of grab: " + option);
    }
  }
  Print(measures);
}

void DifferCommand(const Args& args) {
  if (args.empty() || args.size() % 3) Fail("differ takes A B RECT, once or more");
  std::map<std::string, Picture> loaded;  // a picture named twice is read once
  auto picture = [&](const std::string& path) -> const Picture& {
    auto found = loaded.find(path);
    return found != loaded.end() ? found->second : loaded.emplace(path, Load(path)).first->second;
  };
  std::vector<std::string> measures;
  for (size_t i = 0; i < args.size(); i += 3) {
    const Picture& a = picture(args[i]);
    const Picture& b = picture(args[i + 1]);
    measures.push_back(std::to_string(Differing(a, b, ParseRect(args[i + 2]), args[i + 2])));
  }
  Print(measures);
}

void LitCommand(const Args& args) {
  std::vector<std::string> measures;
  for (const std::string& path : args) measures.push_back(Number(LitPercent(Load(path))));
  Print(measures);
}

void SquaresCommand(const Args& args) {
  if (args.size() != 3) Fail("squares takes FILE RECT SIZE");
  Print({std::to_string(
      UnlikeTheirSquare(Load(args[0]), ParseRect(args[1]), std::atoi(args[2].c_str()), args[1]))});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: x_screen grab|differ|lit|squares ARGUMENT...\n");
    return 2;
  }
  std::string command = argv[1];
  Args args(argv + 2, argv + argc);
  try {
    if (command == "grab")
      GrabCommand(args);
    else if (command == "differ")
      DifferCommand(args);
    else if (command == "lit")
      LitCommand(args);
    else if (command == "squares")
      SquaresCommand(args);
    else
      Fail("unknown command: " + command);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "x_screen %s: %s\n", command.c_str(), e.what());
    return 1;
  }
  return 0;
}
