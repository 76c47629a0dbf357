// Quillomar: opens the screen, creates the game and runs the frame loop until it closes.
#include <SDL.h>

#include <future>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "game/game.h"
#include "platform/sdl/command_line.h"
#include "platform/sdl/sdl_platform.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (const qlm::CommandLine line = qlm::ReadCommandLine(args, std::cout, std::cerr);
      line.exit_code)
    return *line.exit_code;

  std::string error;
  auto platform = qlm::SdlPlatform::Create(error);
  if (!platform) {
    std::cerr << "quillomar: no display: " << error << "\n";
    return 1;
  }
  qlm::Game game(*platform);
  // Every failure before the first frame (a missing or repacked archive) is one line and
  // exit 1; the settings are left as they were.
  try {
    // The data loads while the window opens, each about half of a start. Of SDL the loading
    // uses only the sound device and the clock, which the window leaves alone; what SDL keeps
    // for the loading's thread goes with it.
    std::future<void> created = std::async(std::launch::async | std::launch::deferred, [&game] {
      struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
      } thread_end;
      game.Create();
    });
    const bool opened = platform->OpenWindow(error);
    created.get();
    if (!opened) {
      std::cerr << "quillomar: cannot open the window: " << error << "\n";
      return 1;
    }
    game.Show();
  } catch (const qlm::GameError& failure) {
    std::cerr << "quillomar: " << failure.what() << "\n";
    return 1;
  }
  platform->Run(game);
  return 0;
}
