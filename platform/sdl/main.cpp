// Quillomar: opens the screen, creates the game and runs the frame loop until it closes; with
// --record the game is recorded as it is played, with --play a recorded game is shown.
#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/quoted.h"
#include "core/recorded_state.h"
#include "game/game.h"
#include "platform/recorder.h"
#include "platform/recording.h"
#include "platform/replayer.h"
#include "platform/sdl/command_line.h"
#include "platform/sdl/sdl_platform.h"

namespace {

// What differs from the recording without parting from it, as it is found.
void TellNotes(qlm::Replayer& replayer, const std::string& file) {
  for (const std::string& note : replayer.TakeNotes())
    std::cerr << "quillomar: " << qlm::QuotedWhereNeeded(file) << ": " << note << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const qlm::CommandLine line = qlm::ReadCommandLine(args, std::cout, std::cerr);
  if (line.exit_code) return *line.exit_code;

  // The recording to show is read, and the one to make opened, before the window opens.
  qlm::Recording recording;
  std::string error;
  if (line.play_file && !qlm::ReadRecordingFile(*line.play_file, recording, error)) {
    std::cerr << "quillomar: " << error << "\n";
    return 2;
  }
  std::ofstream record_out;
  if (line.record_file) {
    record_out.open(*line.record_file, std::ios::binary | std::ios::trunc);
    if (!record_out) {
      std::cerr << "quillomar: cannot write " << qlm::QuotedWhereNeeded(*line.record_file)
                << ": " << std::strerror(errno) << "\n";
      return 1;
    }
  }

  auto platform = qlm::SdlPlatform::Create(error);
  if (!platform) {
    std::cerr << "quillomar: no display: " << error << "\n";
    return 1;
  }
  // The game reaches the machine, and the machine's events reach the game, through the
  // recorder or the replayer when there is one.
  std::optional<qlm::Recorder> recorder;
  std::optional<qlm::Replayer> replayer;
  qlm::Platform* machine = platform.get();
  if (line.record_file) machine = &recorder.emplace(*platform, record_out, QLM_VERSION);
  if (line.play_file) machine = &replayer.emplace(recording, *platform, QLM_VERSION);
  qlm::Game game(*machine);
  qlm::WorldWatch watch(game.world());
  qlm::InputSink* events = &game;
  if (recorder) {
    recorder->Attach(game, watch);
    events = &*recorder;
  }
  if (replayer) {
    replayer->Attach(game, watch);
    events = &*replayer;
  }
  // The options shape the window, and the command line has the last word.
  qlm::ScreenOptions screen = game.ReadOptions().screen;
  if (line.window) screen.window = *line.window;
  if (line.scaling) screen.scaling = *line.scaling;
  platform->OnWindowModeChange([&game](bool window) { game.KeepWindowMode(window); });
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
      game.Load();
    });
    const bool opened = platform->OpenWindow(screen, error);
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
  if (replayer) TellNotes(*replayer, *line.play_file);
  platform->Run(*events);

  if (recorder && !recorder->Finish(error)) {
    std::cerr << "quillomar: " << qlm::QuotedWhereNeeded(*line.record_file) << ": " << error
              << "\n";
    return 1;
  }
  if (replayer) {
    TellNotes(*replayer, *line.play_file);
    if (!replayer->parting().empty()) {
      std::cerr << "quillomar: " << qlm::QuotedWhereNeeded(*line.play_file)
                << ": the replay parted from the recording at " << replayer->parting() << "\n";
      return 3;
    }
  }
  return 0;
}
