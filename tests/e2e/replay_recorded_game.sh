#!/usr/bin/env bash
# A game played in the real window and recorded there (play_in_a_window.sh --record), played
# back: in the simulator as fast as it goes, meeting every check of the recording, to the end
# the real game reached (the name, the switches and the score it left in its files); then in
# the window at its normal speed, to the same end, leaving the player's files as they were.
# Usage: replay_recorded_game.sh GAME SIM DATA_DIR OUT_DIR SCORE, with DISPLAY set; OUT_DIR
# holds game.rec and the game's folder game/, SCORE is what the flight scored.
set -uo pipefail
game_binary=$1 sim=$2 data=$3 out=$4 score=$5
recording=$out/game.rec
wait_limit=60
lit_percent=0.25  # a screenshot is blank when fewer of its pixels are lit

fail() {
  echo "replay_recorded_game: $*" >&2
  exit 1
}

play_pid=
trap '[[ -n $play_pid ]] && kill "$play_pid" 2>/dev/null' EXIT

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
started=$(date +%s.%N)
(cd "$out/game" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game_binary" \
  --play "$recording") >"$out/play.out" 2>"$out/play.err" &
play_pid=$!
deadline=$((SECONDS + wait_limit))
until window=$(xdotool search --onlyvisible --name '^Quillomar$' 2>/dev/null | head -n1) &&
  [[ -n $window ]]; do
  kill -0 "$play_pid" 2>/dev/null || fail "--play ended before its window opened: $(cat "$out/play.err")"
  ((SECONDS < deadline)) || fail "--play showed no window within $wait_limit s"
  sleep 0.1
done
xdotool windowfocus --sync "$window" || fail "the window of --play did not take the focus"
sleep 5
import -window root "$out/play.png" || fail "no screenshot of --play could be taken"
lit=$(convert "$out/play.png" -colorspace gray -threshold 5% -format '%[fx:mean * 100]' info:)
awk -v lit="$lit" -v least="$lit_percent" 'BEGIN { exit !(lit >= least) }' ||
  fail "--play shows a blank screen ($out/play.png: $lit % of its pixels lit)"

# At 33 ms a frame: the whole recording, and a start, a focus and a margin besides.
limit=$((frames * 33 / 1000 * 2 + wait_limit))
while kill -0 "$play_pid" 2>/dev/null; do
  (($(date +%s) - ${started%.*} < limit)) || fail "--play did not end within $limit s"
  sleep 0.2
done
wait "$play_pid"
status=$?
play_pid=
took=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
((status == 0)) || fail "--play exited $status: $(cat "$out/play.err")"
[[ -s $out/play.err ]] && fail "--play said: $(cat "$out/play.err")"
awk -v took="$took" -v least="$((frames * 33 * 9 / 10000))" 'BEGIN { exit !(took >= least) }' ||
  fail "--play showed $frames frames in $took s, faster than one every 33 ms"
[[ $(cd "$out/game" && md5sum config.ini hiscore.dat) == "$files_before" ]] ||
  fail "--play changed the player's files"
echo "replayed $frames frames in the simulator and, in $took s, in the window"
