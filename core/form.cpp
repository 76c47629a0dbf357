#include "core/form.h"

#include <exception>
#include <iostream>

#include "core/error.h"
#include "core/in_flight_frame.h"
#include "core/keyboard.h"
#include "core/settings.h"
#include "core/ships.h"
#include "core/startup.h"
#include "display/draw.h"

namespace qlm {
namespace {

constexpr const char* kImageArchiveFile = "pic.dxg";

}  // namespace

TForm1::TForm1(Platform& platform)
    : platform_(platform),
      DXDraw1(platform),
      DXSound1(platform),
      services_{DXDraw1, DXSound1, platform} {}

TForm1::~TForm1() { Finalize(); }

void TForm1::FormCreate() {
  world_.FrameBusy = 0;

  const FileRead pictures = platform_.ReadFile(kImageArchiveFile);
  if (pictures.status == FileRead::Status::kMissing)
    throw GameError(std::string(kImageArchiveFile) + ": file not found");
  if (pictures.status == FileRead::Status::kUnreadable) throw GameError(pictures.error);
  DXImageList1.Load(pictures.bytes, kImageArchiveFile);

  DXSound1.LoadArchive();

  // Both are drawn straight onto the back buffer, keyed.
  for (const char* name : {"introblitz", "surround"}) {
    ArchiveImage& image = DXImageList1.Find(name);
    image.transparent_colour = 0;
    image.transparent = true;
  }

  // The high scores are loaded here once the high-score tables exist.

  ReadSettings(world_, platform_);
  settings_read_ = true;

  StartupInit(world_, services_);
  FillShips(world_);
}

void TForm1::Show() {
  DXDraw1.DXDraw1Initialize();
  DXDraw1.DXDraw1RestoreSurface(DXImageList1);
  shown_ = true;
}

void TForm1::Tick() {
  if (!DXDraw1.CanDraw() || world_.FrameBusy) return;
  world_.FrameBusy = 1;
  // FrameCount runs for the whole program; step it as unsigned so it can never overflow.
  world_.FrameCount = static_cast<int32_t>(static_cast<uint32_t>(world_.FrameCount) + 1u);
  try {
    DrawScreen();
    CommonTail();
  } catch (const std::exception& error) {
    // A failed frame must not block the loop: report it and go on with the next.
    std::cerr << "quillomar: frame " << world_.FrameCount << " failed: " << error.what() << "\n";
  }
  world_.FrameBusy = 0;
}

void TForm1::DrawScreen() {
  switch (world_.GameState) {
    case kInFlight:
      InFlightFrame(world_, services_);
      break;
    case kIntro:
    case kTitle:
    case kMissionChoice:
    case kShipChoice:
    case kRanking:
    case kResults:
    case kCredits:
      // The intro, the menus, the results and the ranking come with their screens.
      FillSurface(DXDraw1.BackBuffer, 0);
      break;
    default:
      break;  // no screen of this number: the frame draws nothing of its own
  }
}

void TForm1::CommonTail() {
  // The star colour, the in-game icon strip and the cursor come with their Parts:
  // UpdateStarRow, then (in flight) the icon strip, then DrawCursor.
  DXDraw1.Present();
}

void TForm1::KeyDown(int virtual_key) { FormKeyDown(world_, virtual_key); }
void TForm1::KeyUp(int virtual_key) { FormKeyUp(world_, virtual_key); }

// The name-entry box, the mouse handlers and the buttons come with the front end.
void TForm1::TextInput(std::string_view) {}
void TForm1::MouseMove(int, int) {}
void TForm1::MouseDown() {}

void TForm1::Close() {
  if (closed_) return;
  closed_ = true;
  FormClose();
  platform_.Quit();
}

void TForm1::FormClose() {
  if (settings_read_) WriteSettings(world_, platform_);
}

void TForm1::Finalize() {
  if (shown_) DXDraw1.DXDraw1Finalize();
  shown_ = false;
  DXSound1.DXSound1Finalize();
}

}  // namespace qlm
