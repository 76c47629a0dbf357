#!/usr/bin/env bash
# The screen's options in the real window under Xvfb, on a 1600 x 1000 screen: the game starts
# as its quillomar.ini says, in a 640 x 480 window with integer scaling; Escape skips the intro
# to the title; F11 makes it full screen, where the frame is twice its size with black bars
# all round and every frame pixel a sharp 2 x 2 square, and keeps that in quillomar.ini; F11
# again makes it a window, kept too. A second start with --fullscreen --scaling fit has the
# last word over the file: the frame stretched to the screen's height, bars left and right,
# and the file left as it is. Each start is ended by SIGTERM and must exit 0, silently.
#
# Usage: window_options.sh [--wm] GAME SIM DATA_DIR OUT_DIR
# --wm: openbox manages the window; without it the X server is bare.
# OUT_DIR is emptied first and keeps the frames the looks saw, the screen of the full-screen
# look with integer scaling (integer-screen.png) and the game's folder (game/). Exits 77
# (skipped) when Xvfb, xdotool, x_screen or (with --wm) openbox is missing.
set -uo pipefail

window_manager=
[[ $1 == --wm ]] && window_manager=openbox && shift
game_binary=$(realpath "$1") sim=$(realpath "$2") data=$(realpath "$3") out=$(realpath -m "$4")
screen_width=1600 screen_height=1000
wait_limit=60
match_percent=10  # the title's region matches when at most this share of its pixels differ
title_region=250x48+185+324

source "$(dirname "$0")/../support/real_window.sh"
skip_without_tools $window_manager
make_game_folder "$data"
mkdir -p "$out/reference/work"
options_file=$out/game/quillomar.ini
printf '# set by hand\nscaling = integer\nwindow = yes\n' >"$options_file"

# The title as the simulator shows it a little after Escape skipped the intro.
printf 'frames 3\nkey press ESCAPE\nframes 20\nshot title.png\n' >"$out/reference/title.sim"
(cd "$out/reference" && "$sim" --seed 1 --data "$data" --workdir work title.sim) \
  >"$out/reference/sim.log" 2>&1 ||
  fail "the simulator could not take its picture: $(cat "$out/reference/sim.log")"

x_display_wait=$wait_limit
start_x_display "$screen_width" "$screen_height" "$out/xvfb.log" || fail "no display"
if [[ -n $window_manager ]]; then
  start_window_manager "$out/openbox.log" || fail "no window manager"
fi

# SIGTERM closes the game as its close button does: exit 0, nothing said.
end_game() {
  kill -TERM "$game_pid"
  expect_clean_end
}

# In a window the frame is all of the window: nothing beside it to look at. xdotool misplaces
# a window that a window manager framed; the pointer sent to the window's corner finds it, and
# rests there, where no test looks. Without --sync: sent there again before the next look,
# xdotool would wait 15 s for a move the pointer already there never makes. Only in a window:
# full screen, the corner xdotool names may lie past the screen's edge, so there where the
# window lies is left to the looks, in which the frame must show where the screen's middle
# puts it.
frame_in_window() {
  xdotool mousemove --window "$window" 0 0
  eval "$(xdotool getmouselocation --shell)"
  place_frame_in "$X" "$Y" 640 480 "$X" "$Y" 640 480
}
# Full screen, the frame is at FX, FY, W x H, and the rest of the screen must be black.
# Usage: frame_on_screen FX FY W H
frame_on_screen() { place_frame_in 0 0 "$screen_width" "$screen_height" "$@"; }

# Looks until the frame shows the title, for at most LIMIT seconds (wait_limit by default),
# keeping the frame brought to 640 x 480 in SHOT.
# Usage: [keep_screen=FILE] wait_for_title SHOT [LIMIT]
wait_for_title() {
  local wait_limit=${2:-$wait_limit}
  wait_for_frame title "$1" "$out/reference/title.png" "$title_region"
}

# Usage: expect_options TEXT WHEN
expect_options() {
  local deadline=$((SECONDS + wait_limit))
  until [[ $(cat "$options_file") == "$1" ]]; do
    ((SECONDS < deadline)) || fail "quillomar.ini $2 holds:
$(cat "$options_file")
instead of:
$1"
    sleep 0.1
  done
}

# --- As quillomar.ini says: a window, integer scaling --------------------------------------------

start_game first
wait_for_window_size 640 480
xdotool key Escape
# Well before the intro's 230 frames, 7.6 s at the least, could end it.
locate=frame_in_window wait_for_title "$out/window.png" 5

xdotool key F11
wait_for_window_size "$screen_width" "$screen_height"
# Twice the frame, the largest whole factor 1600 x 1000 holds, in the middle.
frame_on_screen 160 20 1280 960
keep_screen=$out/integer-screen.png wait_for_title "$out/integer.png"
unsharp=$("$x_screen" squares "$out/integer-screen.png" "$frame" 2) ||
  fail "x_screen could not read $out/integer-screen.png"
((unsharp == 0)) ||
  fail "$unsharp screen pixels of $out/integer-screen.png are not in 2 x 2 squares"
expect_options $'# set by hand\nscaling = integer\nwindow = no' "after F11 to full screen"

xdotool key F11
wait_for_window_size 640 480
locate=frame_in_window wait_for_title "$out/window-again.png"
expect_options $'# set by hand\nscaling = integer\nwindow = yes' "after F11 back to a window"
end_game first

# --- The command line over the file: full screen, stretched --------------------------------------

start_game second --fullscreen --scaling fit
wait_for_window_size "$screen_width" "$screen_height"
xdotool key Escape
# 1000 / 480 times the frame: 1333 x 1000, bars left and right.
frame_on_screen 133 0 1333 1000
wait_for_title "$out/fit.png"
end_game second
expect_options $'# set by hand\nscaling = integer\nwindow = yes' "after a start with options"
echo "started in a window as quillomar.ini says, skipped the intro, switched with F11 twice;" \
  "then started as the command line says"
