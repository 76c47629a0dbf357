# What the real-window tests share (tests/e2e/play_in_a_window.sh, tests/e2e/window_options.sh):
# the tools they skip without, the game's folder, the failure, the wait for the window's size,
# and the clean-up of the game and the X display. Sourced, not run, with `out` set to the
# test's folder and `wait_limit` to the seconds a wait may take.

source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"

# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or one of the EXTRA tools is missing.
# Usage: skip_without_tools [EXTRA]...
skip_without_tools() {
  local tool
  for tool in Xvfb xdotool import convert compare "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (Debian packages xvfb, xdotool, imagemagick, openbox)"
      exit 77
    fi
  done
}

# Empties $out and makes the game's folder $out/game, with the data files of DATA_DIR.
# Usage: make_game_folder DATA_DIR
make_game_folder() {
  local name
  rm -rf "$out"
  mkdir -p "$out/game"
  for name in pic.dxg sounds.dxw engine.dat sfx.dat; do cp "$1/$name" "$out/game/"; done
}

fail() {
  echo "$(basename "$0" .sh): $*" >&2
  echo "the screenshots and the game's folder are kept in $out" >&2
  exit 1
}

# Waits until the game's $window is WIDTH x HEIGHT, which xdotool then leaves in WIDTH and
# HEIGHT (and its place, wrong where a window manager framed it, in X and Y).
# Usage: wait_for_window_size WIDTH HEIGHT
wait_for_window_size() {
  local deadline=$((SECONDS + wait_limit))
  until eval "$(xdotool getwindowgeometry --shell "$window")" &&
    [[ "$WIDTH $HEIGHT" == "$1 $2" ]]; do
    ((SECONDS < deadline)) || fail "the window is ${WIDTH}x${HEIGHT}, not $1x$2, after $wait_limit s"
    sleep 0.1
  done
}

# The game started as game_pid, and the X display, end with the test.
game_pid=
end_game_and_display() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
  [[ -n $game_pid ]] && wait "$game_pid" 2>/dev/null
  stop_x_display
}
trap end_game_and_display EXIT
