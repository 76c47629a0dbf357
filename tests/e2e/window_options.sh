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
# OUT_DIR is emptied first and keeps the screenshots and the game's folder (game/). Exits 77
# (skipped) when Xvfb, xdotool, ImageMagick or (with --wm) openbox is not installed.
set -uo pipefail

window_manager=
[[ $1 == --wm ]] && window_manager=openbox && shift
game_binary=$(realpath "$1") sim=$(realpath "$2") data=$(realpath "$3") out=$(realpath -m "$4")
screen_width=1600 screen_height=1000
wait_limit=60
match_fuzz=10%
match_percent=10  # the title's region matches when at most this share of its pixels differ
title_region="185 324 250 48"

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

# Usage: start_game NAME [OPTION]...
start_game() {
  local name=$1 deadline=$((SECONDS + wait_limit))
  shift
  (cd "$out/game" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game_binary" "$@") \
    >"$out/$name.out" 2>"$out/$name.err" &
  game_pid=$!
  until window=$(xdotool search --onlyvisible --name '^Quillomar$' 2>/dev/null | head -n1) &&
    [[ -n $window ]]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at once: $(cat "$out/$name.err")"
    ((SECONDS < deadline)) || fail "no window named Quillomar showed within $wait_limit s"
    sleep 0.1
  done
  xdotool windowfocus --sync "$window" || fail "the window did not take the keyboard focus"
}

# SIGTERM closes the game as its close button does: exit 0, nothing said.
# Usage: end_game NAME
end_game() {
  kill -TERM "$game_pid"
  wait "$game_pid"
  local status=$?
  game_pid=
  ((status == 0)) || fail "the game exited with $status: $(cat "$out/$1.err")"
  [[ -s $out/$1.err ]] && fail "the game wrote to standard error: $(cat "$out/$1.err")"
}

# Sets X and Y to the place of the window on the screen. xdotool misplaces a window that a
# window manager framed; the pointer sent to the window's corner finds it, and rests there,
# where no test looks. Only in a window: full screen, the corner xdotool names may lie past
# the screen's edge, which the pointer never reaches and xdotool waits for, so there where
# the window lies is left to the screenshots, in which the frame must show where the
# screen's middle puts it.
find_window() {
  xdotool mousemove --sync --window "$window" 0 0
  eval "$(xdotool getmouselocation --shell)"
}

# Polls until the frame at W x H + FX + FY on the screen shows the title, for at most LIMIT
# seconds, keeping the screen in SHOT and the frame brought to 640 x 480 in SHOT's frame.png.
# Usage: wait_for_title SHOT FX FY W H [LIMIT]
wait_for_title() {
  local shot=$1 fx=$2 fy=$3 w=$4 h=$5 limit=${6:-$wait_limit} x y rw rh count deadline
  deadline=$((SECONDS + limit))
  read -r x y rw rh <<<"$title_region"
  while ((SECONDS < deadline)); do
    import -window root "$shot" 2>>"$out/import.log" &&
      convert "$shot" -crop "${w}x${h}+${fx}+${fy}" +repage -sample '640x480!' "${shot%.png}-frame.png" ||
      fail "no screenshot could be taken (see $out/import.log)"
    count=$(compare -metric AE -fuzz "$match_fuzz" "${shot%.png}-frame.png[${rw}x${rh}+${x}+${y}]" \
      "$out/reference/title.png[${rw}x${rh}+${x}+${y}]" null: 2>&1)
    awk -v n="$count" -v most="$match_percent" -v area=$((rw * rh)) \
      'BEGIN { exit !(n * 100 <= most * area) }' && return
    sleep 0.2
  done
  fail "the title did not show within $limit s in the frame at ${w}x${h}+${fx}+${fy} of $shot"
}

# Every region of the screen in SHOT that lies outside the frame at W x H + FX + FY is black.
# Usage: expect_black_around SHOT FX FY W H
expect_black_around() {
  local shot=$1 fx=$2 fy=$3 w=$4 h=$5 bar bars=() brightest
  ((fx > 0)) && bars+=("${fx}x${screen_height}+0+0"
    "$((screen_width - fx - w))x${screen_height}+$((fx + w))+0")
  ((fy > 0)) && bars+=("${screen_width}x${fy}+0+0"
    "${screen_width}x$((screen_height - fy - h))+0+$((fy + h))")
  ((${#bars[@]})) || fail "no bars around the frame at ${w}x${h}+${fx}+${fy} to look at"
  for bar in "${bars[@]}"; do
    brightest=$(convert "$shot" -crop "$bar" +repage -colorspace gray -format '%[fx:maxima * 100]' info:)
    awk -v b="$brightest" 'BEGIN { exit !(b < 2) }' ||
      fail "the bar $bar around the frame is not black (brightest $brightest %) in $shot"
  done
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
find_window
xdotool key Escape
# Well before the intro's 230 frames, 7.6 s at the least, could end it.
wait_for_title "$out/window.png" "$X" "$Y" 640 480 5

xdotool key F11
wait_for_window_size "$screen_width" "$screen_height"
# Twice the frame, the largest whole factor 1600 x 1000 holds, in the middle.
wait_for_title "$out/integer.png" 160 20 1280 960
expect_black_around "$out/integer.png" 160 20 1280 960
convert "$out/integer.png" -crop 1280x960+160+20 +repage "$out/integer-twice.png"
convert "$out/integer-twice.png" -sample 50% -sample 200% "$out/integer-squares.png"
unsharp=$(compare -metric AE "$out/integer-twice.png" "$out/integer-squares.png" null: 2>&1)
[[ $unsharp == 0 ]] || fail "$unsharp screen pixels of $out/integer.png are not in 2 x 2 squares"
expect_options $'# set by hand\nscaling = integer\nwindow = no' "after F11 to full screen"

xdotool key F11
wait_for_window_size 640 480
find_window
wait_for_title "$out/window-again.png" "$X" "$Y" 640 480
expect_options $'# set by hand\nscaling = integer\nwindow = yes' "after F11 back to a window"
end_game first

# --- The command line over the file: full screen, stretched --------------------------------------

start_game second --fullscreen --scaling fit
wait_for_window_size "$screen_width" "$screen_height"
xdotool key Escape
# 1000 / 480 times the frame: 1333 x 1000, bars left and right.
wait_for_title "$out/fit.png" 133 0 1333 1000
expect_black_around "$out/fit.png" 133 0 1333 1000
end_game second
expect_options $'# set by hand\nscaling = integer\nwindow = yes' "after a start with options"
echo "started in a window as quillomar.ini says, skipped the intro, switched with F11 twice;" \
  "then started as the command line says"
