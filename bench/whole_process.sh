#!/usr/bin/env bash
# What the whole game process costs while it plays at 30 frames a second in a real window
# under Xvfb: its share of one core (user and system time from /proc over the measured
# seconds), its threads, and its context switches a second (every thread's, voluntary and
# not). The intro plays out first, then the title is measured, then a flight.
#
# Usage: whole_process.sh GAME DATA_DIR [--wm] [--window] [--screen WxH] [--seconds N]
#                          [--shots DIR]
#   --wm      openbox manages the window (without it the X server is bare)
#   --window  Alt+Enter first: a 640 x 480 window instead of the full screen
#   --shots   keeps a screenshot of each measured screen in DIR, to see what was measured,
#             taken with the real-window tests' x_screen (build-test/x_screen, or $QLM_X_SCREEN)
# Prefix `taskset -c CPUS` to hold the game, the X server and the window manager to them.
# Prints one line per screen: name, % of a core, threads, context switches a second.
set -euo pipefail

game=$(realpath "$1") data=$(realpath "$2")
shift 2
wm=0 window=0 screen=1280x720 seconds=20 shots=
while (($#)); do
  case $1 in
    --wm) wm=1 ;;
    --window) window=1 ;;
    --screen) screen=$2 && shift ;;
    --seconds) seconds=$2 && shift ;;
    --shots)
      shots=$(realpath -m "$2") && mkdir -p "$shots" && shift
      x_screen=${QLM_X_SCREEN:-$(dirname "$0")/../build-test/x_screen}
      [[ -x $x_screen ]] || { echo "no x_screen at $x_screen: build the tests first" >&2; exit 2; }
      ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift
done

source "$(dirname "$0")/x_session.sh"

start_x_display "${screen%x*}" "${screen#*x}" "$work/x.log"
((wm)) && start_window_manager "$work/x.log"

cp "$data"/{pic.dxg,sounds.dxw,engine.dat,sfx.dat} "$work/"
(cd "$work" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game") >/dev/null 2>&1 &
game_pid=$!
pids+=("$game_pid")
until window_id=$(xdotool search --onlyvisible --name '^Quillomar$' 2>/dev/null | head -n1) &&
  [[ -n $window_id ]]; do sleep 0.05; done
xdotool windowfocus --sync "$window_id"
if ((window)); then
  sleep 1
  xdotool key alt+Return
fi
sleep 9 # the intro's 230 frames

# Moves the mouse to frame pixel (X, Y) of the window as it is now.
point() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window_id")"
  xdotool mousemove --sync $(awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" \
    -v fx="$1" -v fy="$2" 'BEGIN { s = w / 640 < h / 480 ? w / 640 : h / 480
      print x + int((w - 640 * s) / 2 + (fx + 0.5) * s), y + int((h - 480 * s) / 2 + (fy + 0.5) * s) }')
}
click() {
  point "$@"
  xdotool click 1
  sleep 0.5
}

# Clock ticks of user and system time, and context switches, of every thread now.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
switches() {
  cat /proc/"$game_pid"/task/*/status 2>/dev/null |
    awk '/ctxt_switches/ { n += $2 } END { print n }'
}
measure() {
  local t0 s0 t1 s1 threads hz
  hz=$(getconf CLK_TCK)
  t0=$(cpu_ticks) s0=$(switches)
  sleep "$seconds"
  t1=$(cpu_ticks) s1=$(switches)
  threads=$(awk '/^Threads/ { print $2 }' "/proc/$game_pid/status")
  awk -v name="$1" -v t="$((t1 - t0))" -v s="$((s1 - s0))" -v hz="$hz" -v sec="$seconds" \
    -v th="$threads" 'BEGIN { printf "%-7s %5.1f %% of a core  %2d threads  %5.0f switches/s\n",
      name, t * 100 / hz / sec, th, s / sec }'
  [[ -z $shots ]] || "$x_screen" grab screen "$shots/$1.png" >/dev/null
}

measure title
click 300 204 # the mission choice
click 300 252 # mission 2
click 300 360 # launch
point 600 300 # away from the icon strip
measure flight
