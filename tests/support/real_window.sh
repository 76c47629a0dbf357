# What the real-window tests share (tests/e2e/play_in_a_window.sh, window_options.sh and
# replay_recorded_game.sh): the tools they skip without, the game's folder, the failure,
# starting the game and waiting for its window and for its end, the wait for the window's
# size, the looks at the screen through x_screen, and the clean-up of the game and the X
# display. Sourced, not run, with `out` set to the test's folder and `wait_limit` to the
# seconds a wait may take; QLM_X_SCREEN names the x_screen program (cmake/e2e.cmake).

source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"

x_screen=${QLM_X_SCREEN:-}

# Exits 77 (skipped) when Xvfb, xdotool, x_screen or one of the EXTRA tools is missing.
# Usage: skip_without_tools [EXTRA]...
skip_without_tools() {
  local tool
  if [[ ! -x $x_screen ]]; then
    echo "skipped: x_screen was not built (X11's library or libpng was not found: Debian's" \
      "libx11-dev, libpng-dev)"
    exit 77
  fi
  for tool in Xvfb xdotool "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (Debian packages xvfb, xdotool, openbox)"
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

# Starts the game in its folder with the OPTIONs, as game_pid, its standard output and error
# kept in $out/NAME.out and NAME.err; waits for its window (take_window).
# Usage: start_game NAME [OPTION]...
start_game() {
  game_name=$1
  shift
  (cd "$out/game" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game_binary" "$@") \
    >"$out/$game_name.out" 2>"$out/$game_name.err" &
  game_pid=$!
  take_window
}

# Waits for the game's window, which it leaves in `window` with the keyboard focus. Through
# SDL's software renderer, SDL shows a first window and a moment later makes it anew, so the
# window is taken when two searches 0.2 s apart find the same one.
take_window() {
  local deadline=$((SECONDS + wait_limit)) found=
  window=
  until [[ -n $found && $found == "$window" ]]; do
    game_running || game_gone "its window opened"
    ((SECONDS < deadline)) || fail "no window named Quillomar stayed for $wait_limit s"
    window=$found
    sleep 0.2
    found=$(xdotool search --onlyvisible --name '^Quillomar$' 2>/dev/null | tail -n1)
  done
  xdotool windowfocus --sync "$window" || fail "the window did not take the keyboard focus"
}

game_running() { kill -0 "$game_pid" 2>/dev/null; }
game_gone() { fail "the game ended before $1 (standard error: $(cat "$out/$game_name.err"))"; }

# Waits at most LIMIT seconds (wait_limit by default) for the game to end, which it must
# with 0, having written nothing to standard error.
# Usage: expect_clean_end [LIMIT]
expect_clean_end() {
  local limit=${1:-$wait_limit} status deadline
  deadline=$((SECONDS + limit))
  while game_running; do
    ((SECONDS < deadline)) || fail "the game did not end within $limit s"
    sleep 0.1
  done
  wait "$game_pid"
  status=$?
  game_pid=
  ((status == 0)) ||
    fail "the game exited with $status (standard error: $(cat "$out/$game_name.err"))"
  [[ ! -s $out/$game_name.err ]] ||
    fail "the game wrote to standard error: $(cat "$out/$game_name.err")"
}

# Waits until the game's $window is WIDTH x HEIGHT, which xdotool then leaves in WIDTH and
# HEIGHT (and its place, wrong where a window manager framed it, in X and Y).
# Usage: wait_for_window_size WIDTH HEIGHT
wait_for_window_size() {
  local deadline=$((SECONDS + wait_limit)) geometry
  WIDTH=? HEIGHT=?
  until geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) &&
    eval "$geometry" && [[ "$WIDTH $HEIGHT" == "$1 $2" ]]; do
    ((SECONDS < deadline)) || fail "the window is ${WIDTH}x${HEIGHT}, not $1x$2, after $wait_limit s"
    [[ -n $geometry ]] || take_window  # the window was made anew
    sleep 0.1
  done
}

# A rectangle as x_screen and the messages name it: WxH+X+Y.
# Usage: rect X Y W H
rect() { echo "${3}x${4}+${1}+${2}"; }

# Where the frame lies on the screen, for the looks that follow: `frame` (WxH+X+Y), and
# `bars`, the parts of the area beside it (the whole area's width or height), which must be
# black: a frame drawn too large or in the wrong place shows in them.
# Usage: place_frame_in AREA_X AREA_Y AREA_W AREA_H FRAME_X FRAME_Y FRAME_W FRAME_H
place_frame_in() {
  local ax=$1 ay=$2 aw=$3 ah=$4 fx=$5 fy=$6 fw=$7 fh=$8
  frame=$(rect "$fx" "$fy" "$fw" "$fh")
  bars=()
  ((fx > ax)) && bars+=("$(rect "$ax" "$ay" $((fx - ax)) "$ah")"
    "$(rect $((fx + fw)) "$ay" $((ax + aw - fx - fw)) "$ah")")
  ((fy > ay)) && bars+=("$(rect "$ax" "$ay" "$aw" $((fy - ay)))"
    "$(rect "$ax" $((fy + fh)) "$aw" $((ay + ah - fy - fh)))")
  return 0
}

# One look at the screen: the frame brought to 640 x 480 into SHOT, and the whole screen
# into the file keep_screen names, if it names one (writing it costs as much as the look);
# sets `differing` to the share in % (rounded down) of REGION's pixels that differ from
# REFERENCE's, for each REFERENCE REGION given, and `brightest` to each bar's brightest
# pixel in %.
# Usage: [keep_screen=FILE] look SHOT [REFERENCE REGION]...
look() {
  local shot=$1 args=() measures regions=() i w h
  shift
  [[ -n ${keep_screen:-} ]] && args+=(screen "$keep_screen")
  args+=(frame "$frame" "$shot")
  while (($#)); do args+=(differ "$1" "$2") regions+=("$2") && shift 2; done
  for i in "${bars[@]}"; do args+=(bar "$i"); done
  measures=($("$x_screen" grab "${args[@]}" 2>>"$out/x_screen.log")) ||
    fail "no screenshot could be taken: $(tail -n1 "$out/x_screen.log")"
  differing=() brightest=("${measures[@]:${#regions[@]}}")
  for i in "${!regions[@]}"; do
    IFS=x+ read -r w h _ <<<"${regions[i]}"
    differing+=($((measures[i] * 100 / (w * h))))
  done
}

# The bars of the last look must be black (brightest under 2 %); when one is not, the screen
# is kept in $out/screen.png.
# Usage: expect_black_bars SHOT
expect_black_bars() {
  local i
  for i in "${!bars[@]}"; do
    awk -v b="${brightest[i]}" 'BEGIN { exit !(b < 2) }' && continue
    "$x_screen" grab screen "$out/screen.png" >/dev/null 2>>"$out/x_screen.log"
    fail "the bar ${bars[i]} beside the frame is not black (brightest ${brightest[i]} %) in $1;" \
      "the screen as it was a moment later is in $out/screen.png"
  done
}

# Looks until REGION of the frame is at most match_percent different from REFERENCE's, for at
# most wait_limit seconds, keeping the look that was in SHOT (and the screen, as `look` does);
# then its bars must be black. Fails if OTHER_REFERENCE's OTHER_REGION shows first. A
# COMMAND in `locate` places the frame anew before each look: a window manager may move a
# window a while after it took its size.
# Usage: [keep_screen=FILE] [locate=COMMAND] wait_for_frame WHAT SHOT REFERENCE REGION
#          [OTHER_WHAT OTHER_REFERENCE OTHER_REGION]
wait_for_frame() {
  local what=$1 shot=$2 reference=$3 region=$4 other_what=${5:-} other=() deadline
  [[ -n $other_what ]] && other=("$6" "$7")
  deadline=$((SECONDS + wait_limit))
  while ((SECONDS < deadline)); do
    game_running || game_gone "the $what"
    [[ -n ${locate:-} ]] && $locate
    look "$shot" "$reference" "$region" "${other[@]}"
    if ((differing[0] <= match_percent)); then
      expect_black_bars "$shot"
      return
    fi
    ((${#other[@]} && differing[1] <= match_percent)) &&
      fail "the $other_what showed before the $what was seen"
    sleep 0.2
  done
  fail "the $what did not show within $wait_limit s in the frame at $frame: in the last" \
    "screenshot, $shot, the region $region differs from $reference in ${differing[0]} % of" \
    "its pixels"
}

# The game started as game_pid, and the X display, end with the test.
game_pid= game_name=
end_game_and_display() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
  [[ -n $game_pid ]] && wait "$game_pid" 2>/dev/null
  stop_x_display
}
trap end_game_and_display EXIT
