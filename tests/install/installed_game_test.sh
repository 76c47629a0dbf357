#!/usr/bin/env bash
# The installed game as a player starts it from a desktop menu: in $HOME, with the dummy video
# and audio drivers. Closed by SIGTERM, it leaves its settings in the player's folder and the
# install tree as it was; a second start uses the same folder and the settings in it.
# Usage: installed_game_test.sh BUILD_DIR
. "$(dirname "$0")/helpers.sh" "$1"

prefix=$scratch/prefix
install_tree "$prefix"
before=$(snapshot "$prefix")
home=$scratch/home
mkdir -p "$home"
player=$home/.local/share/quillomar

# Starts the game, lets it run two seconds after the launcher handed over, and closes it.
play() {
  (cd "$home" && exec env -u XDG_DATA_HOME HOME="$home" SDL_VIDEODRIVER=dummy \
     SDL_AUDIODRIVER=dummy "$prefix/bin/quillomar") &
  local pid=$! game
  game=$(readlink -f "$prefix/libexec/quillomar/quillomar")
  for _ in $(seq 100); do
    [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == "$game" ]] && break
    sleep 0.1
  done
  sleep 2
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  ((status == 0)) || fail "the game exited with $status"
}

play
[[ -f $player/config.ini ]] || fail "no config.ini in $player"
[[ $(stat -c %s "$player/config.ini") == 15 ]] || fail "config.ini is not 15 bytes"
for file in "${data_files[@]}"; do expect_link "$player/$file" "$prefix/share/quillomar/$file"; done
[[ ! -e $home/config.ini ]] || fail "config.ini was written in the folder the game was started in"
[[ $(snapshot "$prefix") == "$before" ]] || fail "the install tree changed"

# The player "Ace" with the music and the effects off: the second start must read them from
# the same folder, not start as "Player", and keep the switches although the streams came up.
printf '\0\0\3Ace\0\0\0\0\0\0\0\0\0' >"$player/config.ini"
settings=$(od -An -tx1 "$player/config.ini")
play
[[ $(od -An -tx1 "$player/config.ini") == "$settings" ]] ||
  fail "the second start did not keep the player's settings"
[[ $(ls -A "$home") == .local && $(ls -A "$home/.local/share") == quillomar ]] ||
  fail "the game wrote outside its folder: $(find "$home")"
[[ $(snapshot "$prefix") == "$before" ]] || fail "the install tree changed on the second start"
echo "installed game: all checks passed"
