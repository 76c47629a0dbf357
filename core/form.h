// The game's one form: it owns the world, the display and the sound, takes the machine's
// events and runs one frame per tick of the frame timer.
#pragma once

#include "core/services.h"
#include "core/world.h"
#include "display/display.h"
#include "display/image_archive.h"
#include "platform/platform.h"
#include "scenery/sound/sound.h"

namespace qlm {

class TForm1 : public InputSink {
 public:
  explicit TForm1(Platform& platform);
  ~TForm1() override;

  // Loads the archives, the high scores and the settings and runs the start-up
  // initialisation. Throws GameError when an archive is missing or damaged.
  void FormCreate();
  // The form is shown: the display is initialised and its surfaces filled.
  void Show();

  // DXTimer1Timer: one frame.
  void Tick() override;
  void KeyDown(int virtual_key) override;
  void KeyUp(int virtual_key) override;
  void TextInput(std::string_view utf8) override;
  void MouseMove(int x, int y) override;
  void MouseDown() override;
  void CloseRequested() override { Close(); }

  // Closes the form: FormClose writes the settings, then the program ends.
  void Close();
  bool closed() const { return closed_; }

  World& world() { return world_; }
  Display& display() { return DXDraw1; }
  Sound& sound() { return DXSound1; }

 private:
  void FormClose();
  void DrawScreen();
  void CommonTail();
  void Finalize();

  Platform& platform_;
  World world_;
  ImageArchive DXImageList1;
  Display DXDraw1;
  Sound DXSound1;
  Services services_;
  bool settings_read_ = false;  // never overwrite the player's settings with defaults
  bool shown_ = false;
  bool closed_ = false;
};

}  // namespace qlm
