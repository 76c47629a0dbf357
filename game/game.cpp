#include "game/game.h"

#include <iostream>

#include "base/error.h"
#include "core/hiscores.h"
#include "core/keyboard.h"
#include "core/ships.h"
#include "frontend/cursor.h"
#include "frontend/in_game_menu.h"
#include "frontend/intro.h"
#include "frontend/menu_screens.h"
#include "frontend/mouse.h"
#include "frontend/name_entry.h"
#include "frontend/results.h"
#include "game/in_flight_frame.h"
#include "game/settings.h"
#include "game/startup.h"
#include "scenery/starfield.h"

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
  if (pictures.status != FileRead::Status::kOk) throw GameError(pictures.error);
  pictures_.Load(pictures.bytes, kImageArchiveFile);

  sound_.LoadArchive();

  // Both are drawn straight onto the back buffer, keyed.
  for (const char* name : {"introblitz", "surround"}) {
    ArchiveImage& image = pictures_.Find(name);
    image.transparent_colour = 0;
    image.transparent = true;
  }

  LoadHiscores(world_, platform_);

  settings_.Read(world_, platform_);

  StartupInit(world_, services_);
  FillShips(world_);
}

void Game::Show() {
  display_.Initialize();
  display_.RestoreSurfaces(pictures_);
  shown_ = true;
}

template <class Step>
void Game::Handle(const char* what, Step step) {
  const uint8_t screen = world_.GameState;
  try {
    step();
  } catch (const GameError& error) {
    // Bad data must not stop the game: report it and go on with the next event.
    ++failed_frames_;
    std::cerr << "quillomar: " << what << " failed in frame " << world_.FrameCount << ": "
              << error.what() << "\n";
  }
  if (world_.GameState != screen) TakeHoverItemAnew(world_);
  settings_.SaveChanges(world_, platform_);
}

void Game::Tick() {
  if (!display_.CanDraw() || world_.FrameBusy) return;
  world_.FrameBusy = 1;
  // FrameCount runs for the whole program; step it as unsigned so it can never overflow.
  world_.FrameCount = static_cast<int32_t>(static_cast<uint32_t>(world_.FrameCount) + 1u);
  Handle("a frame", [&] {
    DrawScreen();
    CommonTail();
  });
  world_.FrameBusy = 0;
}

void Game::DrawScreen() {
  switch (world_.GameState) {
    case kIntro:
      DrawIntro(world_, services_);
      break;
    case kTitle:
      DrawTitleScreen(world_, services_);
      break;
    case kMissionChoice:
      DrawMissionChoice(world_, services_);
      break;
    case kShipChoice:
      DrawShipChoice(world_, services_);
      break;
    case kInFlight:
      InFlightFrame(world_, services_);
      break;
    case kResults:
      DrawResults(world_, services_);
      break;
    case kRanking:
      DrawRanking(world_, services_);
      break;
    case kCredits:
      DrawCredits(world_, services_);
      break;
    default:
      break;  // no screen of this number: the frame draws nothing of its own
  }
}

void Game::CommonTail() {
  UpdateStarRow(world_);
  DrawNameBox(world_, display_);
  if (world_.GameState == kInFlight) DrawIconStrip(world_, display_);
  DrawCursor(world_, services_);
  display_.Present();
}

void Game::KeyDown(int virtual_key) {
  Handle("a key", [&] {
    FormKeyDown(world_, virtual_key);
    NameBoxKey(world_, services_, virtual_key);  // the form sees every key first
  });
}

void Game::KeyUp(int virtual_key) {
  Handle("a key", [&] { FormKeyUp(world_, virtual_key); });
}

void Game::TextInput(std::string_view utf8) {
  Handle("typing", [&] { NameBoxText(world_, services_, utf8); });
}

void Game::MouseMove(int x, int y) {
  Handle("a mouse movement", [&] { HandleMouseMove(world_, services_, x, y); });
}

void Game::MouseDown() {
  bool close = false;
  Handle("a click", [&] { close = HandleMouseDown(world_, services_) == ClickResult::kCloseGame; });
  if (close) Close();
}

void Game::Close() {
  if (closed_) return;
  closed_ = true;
  settings_.Save(world_, platform_);
  platform_.Quit();
}

void Game::Finalize() {
  if (shown_) display_.Finalize();
  shown_ = false;
  sound_.Finalize();
}

}  // namespace qlm
