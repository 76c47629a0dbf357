/*
 * Loads the game's data, makes a frame per tick and passes key, mouse and pad events on to the
 * world. Loading comes before Show, which fills the display's surfaces from the loaded pictures;
 * Tick does nothing until the display can draw. Ticks and input events alike run inside Handle,
 * which stops a GameError and then brings the hover item and the settings file up to date.
 */
#include "game/game.h"

#include <iostream>

#include "base/error.h"
#include "core/hiscores.h"
#include "core/keyboard.h"
#include "core/pad.h"
#include "frontend/cursor.h"
#include "frontend/in_game_menu.h"
#include "frontend/name_entry.h"
#include "game/settings.h"
#include "game/startup.h"
#include "scenery/starfield.h"

namespace qlm {
namespace {

constexpr const char* kImageArchiveFile = "pic.dxg";

// Run after every screen's own steps: the star row, the name box, the icon strip in flight,
// the cursor.
void CommonTail(Frame& frame) {
  frame.Update(UpdateStarRow);
  frame.Draw(DrawNameBox);
  if (frame.world().GameState == kInFlight) {
    frame.Update(StepIconStrip);
    frame.Draw(DrawIconStrip);
  }
  // The cursor comes last so that it lies over all that the frame has drawn.
  frame.Update(StepCursor);
  frame.Draw(DrawCursor);
}

}  // namespace

// Members are built in the order the class declares them, not the order written here. The screen
// table is given display_ and pictures_, and services_ is made from sound_ and screens_, so each
// must stay declared after what it uses.
Game::Game(Platform& platform)
    : platform_(platform),
      display_(platform),
      sound_(platform),
      screens_(display_, pictures_),
      services_{sound_, platform, screens_} {}

Game::~Game() { Finalize(); }

void Game::Create() {
  ReadOptions();
  Load();
}

const Options& Game::ReadOptions() { return options_.Read(platform_); }

void Game::Load() {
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
}

void Game::Show() {
  display_.Initialize();
  display_.RestoreSurfaces(pictures_);
  shown_ = true;
}

// A step that throws is not rolled back: what it had already changed in the world stays, and the
// two lines after the catch still run on it.
template <class Step>
void Game::Handle(const char* what, Step step) {
  const Screen screen = world_.GameState;
  try {
    step();
  } catch (const GameError& error) {
    // Bad data must not stop the game: report it and go on with the next event.
    ++failed_frames_;
    std::cerr << "quillomar: " << what << " failed in frame " << world_.FrameCount << ": "
              << error.what() << "\n";
  }
  // On a new screen the resting mouse lies over different buttons, though no movement event tells
  // of it.
  if (world_.GameState != screen) TakeHoverItemAnew(world_);
  settings_.SaveChanges(world_, platform_);
}

void Game::Tick() {
  // FrameBusy turns away a tick that arrives while a frame is still being made. Handle swallows a
  // GameError, so the flag is cleared after a failed frame too.
  if (!display_.CanDraw() || world_.FrameBusy) return;
  world_.FrameBusy = 1;
  // FrameCount runs for the whole program; step it as unsigned so it can never overflow.
  world_.FrameCount = static_cast<int32_t>(static_cast<uint32_t>(world_.FrameCount) + 1u);
  Handle("a frame", [&] {
    Frame frame = NewFrame();
    frame.Update(StepPad);
    // Looked up after the pad's step: if that changed the screen, the new screen's steps run in
    // this same frame. A screen without steps gets the common tail alone.
    if (const auto steps = EntryOf(world_.GameState).frame) steps(frame);
    CommonTail(frame);
    display_.Present();
  });
  world_.FrameBusy = 0;
}

void Game::KeyDown(int virtual_key) {
  Handle("a key", [&] {
    FormKeyDown(world_, virtual_key, options_.options().keys);
    // Read before the box gets the key. If the key closes the box, Visible is already false
    // afterwards, and one Escape would act on both the box and the screen.
    const bool typing = world_.NameBox.Visible;
    NameBoxKey(world_, services_, display_, virtual_key);  // the form sees every key first
    if (virtual_key == vk::kEscape && !typing) Escape(world_, services_);
  });
}

void Game::KeyUp(int virtual_key) {
  Handle("a key", [&] { FormKeyUp(world_, virtual_key, options_.options().keys); });
}

void Game::TextInput(std::string_view utf8) {
  Handle("typing", [&] { NameBoxText(world_, display_, utf8); });
}

void Game::MouseMove(int x, int y) {
  Handle("a mouse movement", [&] { PointAt(world_, services_, {x, y}); });
}

void Game::MouseDown() {
  bool close = false;
  Handle("a click", [&] { close = Click(world_, services_, display_) == ClickResult::kCloseGame; });
  // Waits until Handle has finished its own work. If the click threw, close is still false and the
  // game goes on.
  if (close) Close();
}

void Game::PadButtonDown(PadButton button) {
  bool close = false;
  Handle("the pad", [&] {
    close = PressPadButton(world_, services_, display_, button) == ClickResult::kCloseGame;
  });
  if (close) Close();
}

void Game::PadButtonUp(PadButton button) {
  Handle("the pad", [&] { ReleasePadButton(world_, button); });
}

void Game::PadStick(int x, int y) {
  Handle("the pad", [&] { MovePadStick(world_, x, y); });
}

void Game::PadGone() {
  Handle("the pad", [&] { LetGoOfPad(world_); });
}

void Game::Close() {
  if (closed_) return;
  // Set before the saving and quitting, so that a second request, even one made during Quit,
  // returns at once.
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
