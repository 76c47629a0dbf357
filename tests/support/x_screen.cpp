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
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kFrameWidth = 640, kFrameHeight = 480;
constexpr int kFuzz = 25;  // the largest difference of a channel within 10 % of 255

struct Rect {
  int x, y, w, h;
};

// Opaque pixels as 0x00RRGGBB, which is cairo's RGB24.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

Rect ParseRect(const std::string& text) {
  Rect r{};
  char tail = 0;
  if (std::sscanf(text.c_str(), "%dx%d+%d+%d%c", &r.w, &r.h, &r.x, &r.y, &tail) != 4 ||
      r.w < 0 || r.h < 0)
    Fail("not a rectangle WxH+X+Y: " + text);
  return r;
}

void ExpectInside(const Rect& r, const Picture& p, const std::string& text) {
  if (r.x < 0 || r.y < 0 || r.x + r.w > p.width || r.y + r.h > p.height)
    Fail(text + " does not lie inside the " + std::to_string(p.width) + "x" +
         std::to_string(p.height) + " picture");
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Picture Load(const std::string& path) {
  Surface s(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) Fail("cannot read " + path);
  cairo_format_t format = cairo_image_surface_get_format(s.get());
  if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)
    Fail(path + " is not a colour picture");
  Picture p{cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get()), {}};
  const unsigned char* data = cairo_image_surface_get_data(s.get());
  int stride = cairo_image_surface_get_stride(s.get());
  p.pixels.reserve(static_cast<size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y) {
    auto row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < p.width; ++x) p.pixels.push_back(row[x] & 0xffffff);
  }
  return p;
}

void Save(const Picture& p, const std::string& path) {
  auto data = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(p.pixels.data()));
  Surface s(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, p.width, p.height,
                                                p.width * 4),
            cairo_surface_destroy);
  if (cairo_surface_write_to_png(s.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
    Fail("cannot write " + path);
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
      XGetImage(display.get(), root, 0, 0, attributes.width, attributes.height, AllPlanes,
                ZPixmap),
      destroy);
  if (!image) Fail("cannot take the root window's picture");
  // The shift that brings a channel's mask to the low byte (masks of eight bits, as a 24-bit
  // visual has).
  auto shift = [](unsigned long mask) { return mask ? __builtin_ctzl(mask) : 0; };
  int red = shift(image->red_mask), green = shift(image->green_mask), blue = shift(image->blue_mask);
  Picture p{attributes.width, attributes.height, {}};
  p.pixels.reserve(static_cast<size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      unsigned long v = XGetPixel(image.get(), x, y);
      p.pixels.push_back(static_cast<uint32_t>(((v >> red) & 255) << 16 |
                                               ((v >> green) & 255) << 8 | ((v >> blue) & 255)));
    }
  return p;
}

// RECT of the screen brought to 640 x 480, each pixel the one under its centre.
Picture SampleFrame(const Picture& screen, const Rect& r) {
  Picture frame{kFrameWidth, kFrameHeight, {}};
  frame.pixels.reserve(kFrameWidth * kFrameHeight);
  for (int y = 0; y < kFrameHeight; ++y) {
    int from_y = r.y + (2 * y + 1) * r.h / (2 * kFrameHeight);
    for (int x = 0; x < kFrameWidth; ++x)
      frame.pixels.push_back(screen.at(r.x + (2 * x + 1) * r.w / (2 * kFrameWidth), from_y));
  }
  return frame;
}

int Channel(uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 255); }

bool Alike(uint32_t a, uint32_t b, int fuzz) {
  for (int shift : {16, 8, 0})
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > fuzz) return false;
  return true;
}

long Differing(const Picture& a, const Picture& b, const Rect& r, const std::string& text) {
  ExpectInside(r, a, text);
  ExpectInside(r, b, text);
  long count = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) count += !Alike(a.at(x, y), b.at(x, y), kFuzz);
  return count;
}

// The luma in 16 bits, rounded as ImageMagick keeps it.
long Brightness(uint32_t pixel) {
  double luma = 0.212656 * Channel(pixel, 16) + 0.715158 * Channel(pixel, 8) +
                0.072186 * Channel(pixel, 0);
  return std::lround(luma * 257);
}

double BrightestPercent(const Picture& p, const Rect& r, const std::string& text) {
  ExpectInside(r, p, text);
  long brightest = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) brightest = std::max(brightest, Brightness(p.at(x, y)));
  return brightest * 100.0 / 65535;
}

double LitPercent(const Picture& p) {
  long lit = std::count_if(p.pixels.begin(), p.pixels.end(),
                           [](uint32_t pixel) { return Brightness(pixel) > 0.05 * 65535; });
  return p.pixels.empty() ? 0 : lit * 100.0 / static_cast<double>(p.pixels.size());
}

// Pixels of RECT that differ from the middle pixel of their SIZE x SIZE square (the one
// ImageMagick's -sample keeps), counted from RECT's corner: 0 when every square is of one
// colour, as a whole-number scaling draws it.
long UnlikeTheirSquare(const Picture& p, const Rect& r, int size, const std::string& text) {
  ExpectInside(r, p, text);
  if (size < 1 || r.w % size || r.h % size) Fail(text + " is not made of whole squares");
  long count = 0;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      int middle_x = x - x % size + size / 2, middle_y = y - y % size + size / 2;
      count += p.at(r.x + x, r.y + y) != p.at(r.x + middle_x, r.y + middle_y);
    }
  return count;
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
    if (command == "grab") GrabCommand(args);
    else if (command == "differ") DifferCommand(args);
    else if (command == "lit") LitCommand(args);
    else if (command == "squares") SquaresCommand(args);
    else Fail("unknown command: " + command);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "x_screen %s: %s\n", command.c_str(), e.what());
    return 1;
  }
  return 0;
}
