/*
 * Plays a recording through a Game on a headless machine and turns how it ended into an exit code.
 * The recording is read and the shots folder made before any game exists, so those failures return
 * 2 without starting one. The game is built on the Replayer, which is attached to the form and to
 * a watch on its world before Create and Show. Ticks then run until the replay finishes, and the
 * reports or the dump follow.
 */
#include "tools/sim/replay.h"

#include <cstdio>
#include <filesystem>

#include "base/error.h"
#include "base/quoted.h"
#include "core/recorded_state.h"
#include "game/game.h"
#include "platform/recording.h"
#include "platform/replayer.h"
#include "tools/sim/commands.h"
#include "tools/sim/frame_capture.h"

namespace qlm {
namespace {

// Six padded digits make sorting by name follow frame order: frame 300 gives frame-000300.png.
std::string ShotFile(const std::string& dir, uint32_t frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06u.png", static_cast<unsigned>(frame));
  return (std::filesystem::path(dir) / name).string();
}

}  // namespace

int RunReplay(const ReplayRun& run, const HeadlessOptions& machine_options, std::ostream& out,
              std::ostream& errors) {
  const std::string file = QuotedWhereNeeded(run.recording_file);
  Recording recording;
  if (std::string error; !ReadRecordingFile(run.recording_file, recording, error)) {
    errors << "quillomar-sim: " << error << "\n";
    return 2;
  }
  if (!run.shots_dir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(run.shots_dir, error);
    if (error) {
      errors << "quillomar-sim: --shots " << QuotedWhereNeeded(run.shots_dir) << ": "
             << error.message() << "\n";
      return 2;
    }
  }

  HeadlessPlatform machine(machine_options);
  Replayer replay(recording, machine, QLM_VERSION);
  Game form(replay);
  WorldWatch watch(form.world());
  replay.Attach(form, watch);
  const auto notes = [&] {
    for (const std::string& note : replay.TakeNotes())
      errors << "quillomar-sim: " << file << ": " << note << "\n";
  };
  try {
    form.Create();
    form.Show();
  } catch (const GameError& error) {
    notes();
    errors << "quillomar-sim: " << error.what() << "\n";
    return 1;
  }
  // True also when no shots are wanted, so a caller stops only for a failed write.
  const auto shot = [&](uint32_t frame) {
    if (run.shots_dir.empty()) return true;
    const std::string error = WriteFramePng(machine.LastFrame(), ShotFile(run.shots_dir, frame));
    if (!error.empty()) errors << "quillomar-sim: " << error << "\n";
    return error.empty();
  };
  while (!replay.finished()) {
    const uint32_t frame = replay.frame();
    replay.Tick();
    notes();
    // The finishing frame is left to the check below, which knows whether the replay reached the
    // end; otherwise one landing on a multiple of 300 would be written twice.
    if (!replay.finished() && frame % kReplayShotEvery == 0 && !shot(frame)) return 1;
  }
  // The last frame, unless the replay parted: that game is not the recorded one.
  if (replay.reached_end() && replay.frame() > 1 && !shot(replay.frame() - 1)) return 1;

  if (form.failed_frames() > 0)
    errors << "quillomar-sim: frames or handlers that failed: " << form.failed_frames() << "\n";
  if (run.verify) {
    for (const ReachedClaim& claim : replay.claims())
      out << "frame " << claim.frame << ": " << claim.text << "\n";
    // Said only at the recording's end: a replay cut short cannot tell that no mission was
    // completed.
    if (replay.claims().empty() && replay.reached_end()) out << "no mission was completed\n";
  }
  if (!replay.reached_end()) {
    errors << "quillomar-sim: " << file << ": the replay parted from the recording at "
           << replay.parting() << "\n";
    return 3;
  }
  if (run.verify) return 0;
  ScriptCommands commands(form, machine, out);
  try {
    commands.Run("dump");
  } catch (const FormClosed&) {
    commands.Closed();
  }
  return 0;
}

}  // namespace qlm
