#!/usr/bin/env bash
# A game played in the real window and recorded there (play_in_a_window.sh --record), played
# back: in the simulator as fast as it goes, meeting every check of the recording, to the end
# the real game reached (the name, the switches and the score it left in its files); then in
# the window at its normal speed, to the same end, leaving the player's files as they were.
# Usage: replay_recorded_game.sh GAME SIM DATA_DIR OUT_DIR SCORE, with DISPLAY and
# QLM_X_SCREEN set; OUT_DIR holds game.rec and the game's folder game/, SCORE is what the
# flight scored. The screen as --play shows it is kept in OUT_DIR/play.png.
set -uo pipefail
game_binary=$1 sim=$2 data=$3 out=$4 score=$5
recording=$out/game.rec
wait_limit=60
lit_percent=0.25  # a screenshot is blank when fewer of its pixels are lit

source "$(dirname "$0")/../support/real_window.sh"

# --- In the simulator --------------------------------------------------------------------------

"$sim" --data "$data" --replay "$recording" >"$out/replay.out" 2>"$out/replay.err" ||
  fail "the simulator's replay exited $?: $(cat "$out/replay.err")"
[[ -s $out/replay.err ]] && fail "the simulator's replay said: $(cat "$out/replay.err")"
dump=$(head -n1 "$out/replay.out")
for field in '"GameState": 0' '"MusicOn": 1' '"SfxOn": 0' '"PlayerName": "Zed"'; do
  [[ $dump == *"$field"* ]] || fail "the replay does not end with $field"
done
frames=$(sed -n 's/^\([0-9]*\) end .*/\1/p' "$recording")
[[ $(tail -n1 "$out/replay.out") == "{\"event\": \"closed\", \"FrameCount\": $((frames - 1))}" ]] ||
  fail "the replayed game did not close after its $((frames - 1)) frames:" \
    "$(tail -n1 "$out/replay.out")"

"$sim" --data "$data" --replay "$recording" --verify --shots "$out/replay-shots" \
  >"$out/verify.out" 2>&1 || fail "--verify exited $?: $(cat "$out/verify.out")"
grep -qx "frame [0-9]*: mission 2, score $score, time [0-9]* ms, name \"Zed\"" "$out/verify.out" &&
  (($(wc -l <"$out/verify.out") == 1)) ||
  fail "--verify does not tell the one mission that scored $score: $(cat "$out/verify.out")"
compgen -G "$out/replay-shots/frame-*.png" >/dev/null || fail "--shots wrote no frame"

# --- In the window -----------------------------------------------------------------------------

files_before=$(cd "$out/game" && md5sum config.ini hiscore.dat)
started=$(date +%s.%N) begun=$SECONDS
start_game play --play "$recording"
sleep 5
"$x_screen" grab screen "$out/play.png" >/dev/null && lit=$("$x_screen" lit "$out/play.png") ||
  fail "no screenshot of --play could be taken"
awk -v lit="$lit" -v least="$lit_percent" 'BEGIN { exit !(lit >= least) }' ||
  fail "--play shows a blank screen ($out/play.png: $lit % of its pixels lit)"

# At 33 ms a frame: the whole recording, and a start, a focus and a margin besides, from the
# start on.
expect_clean_end $((frames * 33 / 1000 * 2 + wait_limit - (SECONDS - begun)))
took=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
awk -v took="$took" -v least="$((frames * 33 * 9 / 10000))" 'BEGIN { exit !(took >= least) }' ||
  fail "--play showed $frames frames in $took s, faster than one every 33 ms"
[[ $(cd "$out/game" && md5sum config.ini hiscore.dat) == "$files_before" ]] ||
  fail "--play changed the player's files"
echo "replayed $frames frames in the simulator and, in $took s, in the window"
