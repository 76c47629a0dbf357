// The game's one window: it owns the world, the pictures, the display and the sound, takes
// the machine's events and runs one frame per tick of the 33 ms frame timer.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "display/display.h"
#include "display/image_archive.h"
#include "game/frame.h"
#include "game/options_file.h"
#include "game/screens.h"
#include "game/settings.h"
#include "platform/platform.h"
#include "sound/sound.h"

namespace qlm {

class Game : public InputSink {
 public:
  explicit Game(Platform& platform);
  ~Game() override;

  // Reads "quillomar.ini", then loads. Start-up reads the options alone first, since the
  // window they shape opens while the game loads.
  void Create();
  const Options& ReadOptions();
  // Loads the archives, the high scores and the settings and runs the start-up
  // initialisation. Throws GameError when an archive is missing or damaged.
  void Load();
  // The player switched between full screen and a window: kept for the next start.
  void KeepWindowMode(bool window) { options_.KeepWindowMode(window, platform_); }
  // The window is shown: the display is initialised and its surfaces filled. Throws
  // GameError when the archive lacks a picture a surface needs.
  void Show();

  // One frame. A frame or an input handler that fails on bad data (GameError) is reported
  // on standard error and counted, and the game goes on; any other error is a fault of the
  // program and is not caught.
  void Tick() override;
  void KeyDown(int virtual_key) override;
  void KeyUp(int virtual_key) override;
  void TextInput(std::string_view utf8) override;
  void MouseMove(int x, int y) override;
  void MouseDown() override;
  void PadButtonDown(PadButton button) override;
  void PadButtonUp(PadButton button) override;
  void PadStick(int x, int y) override;
  void PadGone() override;
  void CloseRequested() override { Close(); }

  // Writes the settings, then the program ends.
  void Close();
  bool closed() const { return closed_; }
  int failed_frames() const { return failed_frames_; }

  World& world() { return world_; }
  const World& world() const { return world_; }
  Display& display() { return display_; }
  Sound& sound() { return sound_; }
  Services& services() { return services_; }
  const ImageArchive& pictures() const { return pictures_; }
  // A frame's steps over this game's world and display, for the tests that run some.
  Frame NewFrame() { return Frame(world_, sketch_, services_, &display_, pictures_, watcher_); }
  // From now on every draw is shown to the watcher first; null for none.
  void WatchDraws(DrawWatcher* watcher) { watcher_ = watcher; }

 private:
  // Runs one frame or handler; a GameError is reported and counted. Then a new screen takes
  // the button under the mouse, and changed settings are saved.
  template <class Step>
  void Handle(const char* what, Step step);
  void Finalize();

  Platform& platform_;
  World world_;
  Sketch sketch_;
  ImageArchive pictures_;
  Display display_;
  Sound sound_;
  ScreenTable screens_;
  Services services_;
  DrawWatcher* watcher_ = nullptr;
  SettingsFile settings_;
  OptionsFile options_;
  int failed_frames_ = 0;
  bool shown_ = false;
  bool closed_ = false;
};

}  // namespace qlm
