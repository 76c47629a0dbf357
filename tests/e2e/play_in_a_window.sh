#!/usr/bin/env bash
# The real program played in a window under Xvfb, as a person plays it, with xdotool's mouse
# and keys: the intro, mission 2 with a typed name, a short flight with the arrow keys and
# Ctrl, the sound effects switched off and a surrender through the icon strip, the results,
# the ranking, back to the title and quit. Each stage is waited for by looking at the screen
# (x_screen, see real_window.sh) until a region of the frame looks like the same region of
# the picture that the simulator takes of that screen after the same clicks. Then the program must have exited 0, written
# nothing to standard error, and left the settings and the high-score entry the run earned.
#
# The screen is larger than the frame and of another shape, so the full-screen window must
# show the whole frame scaled, between black bars; on the title, Alt+Enter makes it a 640 x
# 480 window and back.
#
# Usage: play_in_a_window.sh [--wm] [--record] GAME SIM DATA_DIR OUT_DIR
# --wm: openbox manages the window; without it the X server is bare, as in a kiosk.
# --record: the game records the play in OUT_DIR/game.rec, which replay_recorded_game.sh then
# replays in the simulator and shows in the window.
# The presenting path is the game's choice, or SDL's renderer where SDL_RENDER_DRIVER names one.
# OUT_DIR is emptied first and keeps the screenshots (shots/), the simulator's pictures and
# script (reference/) and the game's folder (game/). Exits 77 (skipped) when Xvfb, xdotool,
# x_screen or (with --wm) openbox is missing.
set -uo pipefail

window_manager= record=
[[ $1 == --wm ]] && window_manager=openbox && shift
[[ $1 == --record ]] && record=1 && shift
game_binary=$(realpath "$1") sim=$(realpath "$2") data=$(realpath "$3") out=$(realpath -m "$4")
screen_width=1280 screen_height=720
wait_limit=60        # seconds any stage may take to show
match_percent=10     # a region matches when at most this share of its pixels differ (by more
                     # than 10 % in a channel): stars, the cursor's sparkles and what flies
                     # through are never quite the same
distinct_percent=30  # a region tells its screen from the one before by at least this much
lit_percent=0.25     # a screenshot is blank when fewer of its pixels are lit
changed_percent=0.1  # two screenshots of different screens differ in at least this share

source "$(dirname "$0")/../support/real_window.sh"
skip_without_tools $window_manager
make_game_folder "$data"
mkdir -p "$out/shots" "$out/reference/work"

# --- The high-score file the game starts with -----------------------------------------------

# One 20-byte table entry in od -An -tx1's words: the value little-endian, the name's
# length (LENGTH, or all of NAME), twelve name bytes, three of filler.
# Usage: entry_hex VALUE NAME [LENGTH]
entry_hex() {
  local value=$(($1 & 0xffffffff)) name=$2 length=${3:-${#2}} i hex=
  for i in 0 8 16 24; do hex+=$(printf ' %02x' $(((value >> i) & 255))); done
  hex+=$(printf ' %02x' "$length")
  for ((i = 0; i < 12; i++)); do
    if ((i < ${#name})); then hex+=$(printf ' %02x' "'${name:i:1}"); else hex+=' 00'; fi
  done
  echo "$hex 00 00 00"
}

# Missions 1 and 3 keep the default tables; mission 2's table holds eleven scores below 0,
# so that whatever the flight earns enters at the top and the rest move one place down.
seed_entries=()
for j in {0..10}; do seed_entries+=("$(entry_hex $((10000 - 1000 * j)) Moxquibelton)"); done
for j in {0..10}; do seed_entries+=("$(entry_hex $((-100 * (j + 1))) Moxquibelton)"); done
for j in {0..10}; do seed_entries+=("$(entry_hex $((1200000 + 60000 * j)) Moxquibelton)"); done
for byte in ${seed_entries[*]}; do printf "\\x$byte"; done >"$out/game/hiscore.dat"

# --- The stages ------------------------------------------------------------------------------

# name | frames the simulator runs before its picture | what the player does first (move X Y;
# click [X Y]; type TEXT; key NAME; sim LINE, a line for the simulator alone) | the frame
# region that tells the screen: WxH+X+Y. The mouse rests away from the regions, except in the
# name box, which holds it until Enter. The simulator parks the aliens, the asteroids and the
# stations far from its ship, so that nothing flies through its pictures.
park='sim set Aliens[*].X 100; sim set Aliens[*].Y 100; sim set Asteroids[*].X 100'
park+='; sim set Asteroids[*].Y 9000; sim set Beamers[*] 100 100'
stages=(
  "intro|200||53x49+112+343"
  "title|40|move 600 450|250x48+185+324"
  "mission_choice|20|click 300 204; move 600 450|250x48+185+324"
  "ship_choice|20|click 300 252; move 600 450|196x178+120+212"
  "name_box|20|click 300 110|150x35+130+100"
  "name_typed|20|type Zed; key RETURN|150x35+130+100"
  "flight|20|click 300 360; move 600 200; $park|424x40+0+395"
  "strip|20|move 160 30|256x64+0+0"
  "effects_off|20|click 20 30; move 160 30|32x32+16+16"
  "confirm_box|20|click|64x64+376+256"
  "results|20|click 232 288; move 600 300|546x48+46+400"
  "ranking|20|click 450 420; move 600 300|546x106+46+10"
  "title_again|20|click 300 420; move 600 450|250x48+185+324"
)
field() {
  local IFS='|' parts
  read -ra parts <<<"$1"
  echo "${parts[$2]:-}"
}
region_of() {
  local stage
  for stage in "${stages[@]}"; do [[ $(field "$stage" 0) == "$1" ]] && field "$stage" 3; done
}

# The steps of a stage, one a line.
steps_of() {
  local IFS=';' steps step
  read -ra steps <<<"$1"
  for step in "${steps[@]}"; do
    step=${step#"${step%%[! ]*}"}
    [[ -n $step ]] && echo "$step"
  done
}

# --- The simulator's pictures ----------------------------------------------------------------

sim_step() {
  local word rest
  read -r word rest <<<"$1"
  case $word in
    move) echo "mouse move $rest" ;;
    click) [[ -n $rest ]] && echo "mouse move $rest"; echo "mouse click" ;;
    type) echo "type $rest" ;;
    key) echo "key press $rest" ;;
    sim) echo "$rest" ;;
  esac
}

for stage in "${stages[@]}"; do
  while read -r step; do sim_step "$step"; done < <(steps_of "$(field "$stage" 2)")
  echo "frames $(field "$stage" 1)"
  echo "shot $(field "$stage" 0).png"
done >"$out/reference/screens.sim"
(cd "$out/reference" && "$sim" --seed 1 --data "$data" --workdir work screens.sim) \
  >"$out/reference/sim.log" 2>&1 ||
  fail "the simulator could not take its pictures: $(cat "$out/reference/sim.log")"

# Each region must tell its screen from the one before; otherwise its wait would be met at
# once and prove nothing.
pairs=()
for ((i = 1; i < ${#stages[@]}; i++)); do
  pairs+=("$out/reference/$(field "${stages[i - 1]}" 0).png"
    "$out/reference/$(field "${stages[i]}" 0).png" "$(field "${stages[i]}" 3)")
done
counts=($("$x_screen" differ "${pairs[@]}")) || fail "x_screen could not compare the pictures"
for ((i = 1; i < ${#stages[@]}; i++)); do
  previous=$(field "${stages[i - 1]}" 0) name=$(field "${stages[i]}" 0)
  region=$(field "${stages[i]}" 3)
  IFS=x+ read -r w h _ <<<"$region"
  percent=$((counts[i - 1] * 100 / (w * h)))
  ((percent >= distinct_percent)) ||
    fail "the region ($region) of the $name differs from the $previous in only" \
      "$percent % of its pixels: it cannot tell the two screens apart"
done

# --- The display and the game ----------------------------------------------------------------

x_display_wait=$wait_limit
start_x_display "$screen_width" "$screen_height" "$out/xvfb.log" || fail "no display"
if [[ -n $window_manager ]]; then
  start_window_manager "$out/openbox.log" || fail "no window manager"
fi

game_options=()
[[ -n $record ]] && game_options=(--record "$out/game.rec")
start_game game "${game_options[@]}"

# Where the frame lies on the screen: the window's place, and in it the frame scaled to fit
# between black bars, which the looks then check. Waits until the window has the size
# WIDTH x HEIGHT.
# Usage: place_frame WIDTH HEIGHT
place_frame() {
  wait_for_window_size "$1" "$2"
  # xdotool misplaces a window that a window manager framed; the pointer sent to the window's
  # corner finds it.
  xdotool mousemove --window "$window" 0 0
  eval "$(xdotool getmouselocation --shell)"
  read -r frame_x frame_y frame_w frame_h scale < <(awk -v x="$X" -v y="$Y" -v w="$WIDTH" \
    -v h="$HEIGHT" 'BEGIN { if (640 * h > 480 * w) { fw = w; fh = int(480 * w / 640) }
      else { fh = h; fw = int(640 * h / 480) }
      print x + int((w - fw) / 2), y + int((h - fh) / 2), fw, fh, fw / 640 }')
  place_frame_in "$X" "$Y" "$WIDTH" "$HEIGHT" "$frame_x" "$frame_y" "$frame_w" "$frame_h"
}
# Full screen, the window covers the screen, whether a window manager made it so or not.
place_frame "$screen_width" "$screen_height"
echo "the window is ${WIDTH}x${HEIGHT} at ($X, $Y), the frame in it $frame"
((X == 0 && Y == 0)) || fail "the full-screen window is at ($X, $Y), not at the screen's corner"

to_screen() {
  awk -v x="$1" -v y="$2" -v fx="$frame_x" -v fy="$frame_y" -v s="$scale" \
    'BEGIN { print fx + int((x + 0.5) * s), fy + int((y + 0.5) * s) }'
}

real_step() {
  local word rest
  read -r word rest <<<"$1"
  case $word in
    move) xdotool mousemove --sync $(to_screen $rest) ;;
    click)
      [[ -n $rest ]] && xdotool mousemove --sync $(to_screen $rest)
      xdotool click 1
      ;;
    type) xdotool type --delay 40 "$rest" ;;
    key) rest=${rest,,} && xdotool key "${rest^}" ;; # RETURN is X's Return
  esac
}

# Waits for the stage NAME, keeping the look in SHOT; fails if the OTHER stage shows first.
# Usage: wait_for NAME SHOT [OTHER]
wait_for() {
  local other=()
  [[ -n ${3:-} ]] && other=("stage '$3'" "$out/reference/$3.png" "$(region_of "$3")")
  wait_for_frame "stage '$1'" "$2" "$out/reference/$1.png" "$(region_of "$1")" "${other[@]}"
}

# --- The play --------------------------------------------------------------------------------

shots=()
next_shot() { shot=$out/shots/$(printf %02d $((${#shots[@]} + 1)))-$1.png && shots+=("$shot"); }

for stage in "${stages[@]}"; do
  name=$(field "$stage" 0)
  while read -r step; do real_step "$step"; done < <(steps_of "$(field "$stage" 2)")
  next_shot "$name"
  if [[ $name == intro ]]; then
    wait_for intro "$shot" title # the intro cannot be missed: it runs for 230 frames
  else
    wait_for "$name" "$shot"
  fi
  if [[ $name == title ]]; then
    # Alt+Enter: the frame whole in a 640 x 480 window, then on the whole screen again.
    for size in "640 480" "$screen_width $screen_height"; do
      xdotool key alt+Return
      next_shot "title_${size/ /x}"
      locate="place_frame $size" wait_for title "$shot"
      echo "the window is ${WIDTH}x${HEIGHT} at ($X, $Y), the frame in it $frame"
    done
  fi
  if [[ $name == flight ]]; then
    # Fire throughout; turn left on the spot until the ship at the centre has left its launch
    # heading, then thrust and turn right for a second, then brake for a second. The ship
    # flies only that second: a loaded machine can take long to see the turn, and a ship
    # thrusting all that while could meet enough aliens to be destroyed before the surrender.
    xdotool keydown Control_L keydown Left
    next_shot turned
    deadline=$((SECONDS + wait_limit))
    while look "$shot" "$out/reference/flight.png" 64x64+288+208 &&
      ((differing[0] <= match_percent)); do
      ((SECONDS < deadline)) || fail "the ship did not turn within $wait_limit s"
      sleep 0.2
    done
    xdotool keyup Left keydown Up keydown Right
    sleep 1
    xdotool keyup Right keyup Up keydown Down
    sleep 1
    xdotool keyup Down keyup Control_L
    next_shot flown
    look "$shot"
  fi
done

real_step "click 300 348" # the title's quit
expect_clean_end

# --- What the screens showed and the files hold ------------------------------------------------

lit=($("$x_screen" lit "${shots[@]}"))
((${#lit[@]} == ${#shots[@]})) || fail "x_screen could not read the screenshots"
for ((i = 0; i < ${#shots[@]}; i++)); do
  awk -v lit="${lit[i]}" -v least="$lit_percent" 'BEGIN { exit !(lit >= least) }' ||
    fail "${shots[i]} is blank: only ${lit[i]} % of its pixels are lit"
done
# Every two differ, but for the title, which is shown four times.
pairs=() comparisons=()
for ((i = 0; i < ${#shots[@]}; i++)); do
  for ((j = i + 1; j < ${#shots[@]}; j++)); do
    [[ ${shots[i]} == *-title*.png && ${shots[j]} == *-title*.png ]] && continue
    pairs+=("$i $j")
    comparisons+=("${shots[i]}" "${shots[j]}" 640x480+0+0)
  done
done
counts=($("$x_screen" differ "${comparisons[@]}"))
((${#counts[@]} == ${#pairs[@]})) || fail "x_screen could not compare the screenshots"
for ((k = 0; k < ${#pairs[@]}; k++)); do
  read -r i j <<<"${pairs[k]}"
  awk -v n="${counts[k]}" -v least="$changed_percent" 'BEGIN { exit !(n * 100 / 307200 >= least) }' ||
    fail "${shots[i]} and ${shots[j]} show the same picture"
done

# Music on, sound effects off, the name typed.
expected_config='01 00 03 5a 65 64 00 00 00 00 00 00 00 00 00'
actual_config=$(echo $(od -An -tx1 -v "$out/game/config.ini" 2>/dev/null))
[[ $actual_config == "$expected_config" ]] ||
  fail "config.ini holds '$actual_config' instead of '$expected_config'"

# The surrender entered the score at the top of mission 2's table under the typed name, whose
# three letters overwrite the start of the old name there; the old places moved one down.
score=$(od -An -t d4 -j 220 -N 4 "$out/game/hiscore.dat" | tr -d ' ')
[[ $score =~ ^[0-9]+$ ]] && ((score % 100 == 0)) ||
  fail "hiscore.dat holds '$score' as mission 2's best score, not one a flight can earn"
expected_entries=("${seed_entries[@]:0:11}" "$(entry_hex "$score" Zedquibelton 3)"
  "${seed_entries[@]:11:10}" "${seed_entries[@]:22:11}")
expected_hiscores=$(echo ${expected_entries[*]})
actual_hiscores=$(echo $(od -An -tx1 -v "$out/game/hiscore.dat"))
[[ $actual_hiscores == "$expected_hiscores" ]] ||
  fail "hiscore.dat holds:
$actual_hiscores
instead of:
$expected_hiscores"
echo "played from the intro to the quit button; the flight scored $score"
if [[ -n $record ]]; then
  bash "$(dirname "$0")/replay_recorded_game.sh" "$game_binary" "$sim" "$data" "$out" "$score" ||
    fail "the recorded game did not replay (see above)"
fi
