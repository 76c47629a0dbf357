#include "game/game.h"

#include <iostream>

#include "base/error.h"
#include "core/keyboard.h"
#include "core/ships.h"
#include "display/draw.h"
#include "game/in_flight_frame.h"
#include "game/settings.h"
#include "game/startup.h"

namespace qlm {
namespace {

constexpr const char* kImageArchiveFile = "pic.dxg";

}  // namespace

Game::Game(Platform& platform)
    : platform_(platform),
      display_(platform),
      sound_(platform),
      services_{display_, sound_, platform, pictures_} {}

Game::~Game() { Finalize(); }

void Game::Create() {
  world_.FrameBusy = 0;

  const FileRead pictures = platform_.ReadFile(kImageArchiveFile);
  if (pictures.status == FileRead::Status::kMissing)
    throw GameError(std::string(kImageArchiveFile) + ": file not found");
  if (pictures.status == FileRead::Status::kUnreadable) throw GameError(pictures.error);
  pictures_.Load(pictures.bytes, kImageArchiveFile);

  sound_.LoadArchive();

  // Both are drawn straight onto the back buffer, keyed.
  for (const char* name : {"introblitz", "surround"}) {
    ArchiveImage& image = pictures_.Find(name);
    image.transparent_colour = 0;
    image.transparent = true;
  }

  // The high scores are loaded here once the high-score tables exist.

  ReadSettings(world_, platform_);
  settings_read_ = true;

  StartupInit(world_, services_);
  FillShips(world_);
}

void Game::Show() {
  display_.Initialize();
  display_.RestoreSurfaces(pictures_);
  shown_ = true;
}

template <class Step>
void Game::Guarded(const char* what, Step step) {
  try {
    step();
  } catch (const GameError& error) {
    // Bad data must not stop the game: report it and go on with the next event.
    ++failed_frames_;
    std::cerr << "quillomar: " << what << " failed in frame " << world_.FrameCount << ": "
              << error.what() << "\n";
  }
}

void Game::Tick() {
  if (!display_.CanDraw() || world_.FrameBusy) return;
  world_.FrameBusy = 1;
  // FrameCount runs for the whole program; step it as unsigned so it can never overflow.
  world_.FrameCount = static_cast<int32_t>(static_cast<uint32_t>(world_.FrameCount) + 1u);
  Guarded("a frame", [&] {
    DrawScreen();
    CommonTail();
  });
  world_.FrameBusy = 0;
}

void Game::DrawScreen() {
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
      FillSurface(display_.BackBuffer, 0);
      break;
    default:
      break;  // no screen of this number: the frame draws nothing of its own
  }
}

void Game::CommonTail() {
  // The star colour, the in-game icon strip and the cursor come with their screens:
  // UpdateStarRow, then (in flight) the icon strip, then DrawCursor.
  display_.Present();
}

void Game::KeyDown(int virtual_key) {
  Guarded("a key", [&] { FormKeyDown(world_, virtual_key); });
}
void Game::KeyUp(int virtual_key) {
  Guarded("a key", [&] { FormKeyUp(world_, virtual_key); });
}

// The name-entry box, the mouse handlers and the buttons come with the front end.
void Game::TextInput(std::string_view) {}
void Game::MouseMove(int, int) {}
void Game::MouseDown() {}

void Game::Close() {
  if (closed_) return;
  closed_ = true;
  if (settings_read_) WriteSettings(world_, platform_);
  platform_.Quit();
}

void Game::Finalize() {
  if (shown_) display_.Finalize();
  shown_ = false;
  sound_.Finalize();
}

}  // namespace qlm
