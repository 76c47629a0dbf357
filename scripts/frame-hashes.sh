#!/usr/bin/env bash
# Proves that a change to the drawing left every picture as it was: runs each simulator
# script of tests/ on two simulators, with the FrameHash of every single frame dumped, and
# compares. Includes are put in line and each `frames N` becomes N times `frames 1` and a
# dump, so a picture that differs in one frame only is caught. Prints the number of frames
# compared; exits 1 at the first script whose frames differ, showing where.
# Usage: scripts/frame-hashes.sh OLD_SIM NEW_SIM DATA_DIR [SCRIPT...]   (all of tests/ by default)
set -euo pipefail
(($# >= 3)) || { sed -n 's/^# Usage: //p' "$0" >&2; exit 2; }
old=$(realpath "$1") new=$(realpath "$2") data=$(realpath "$3")
shift 3
root=$(cd "$(dirname "$0")/.." && pwd)
(($#)) || mapfile -t -d '' scripts < <(find "$root/tests" -name '*.sim' -print0 | sort -z)
(($#)) && scripts=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The script with its includes in line and a dump after every frame.
every_frame() {
  local dir
  dir=$(dirname "$1")
  while IFS= read -r line || [[ -n $line ]]; do
    if [[ $line =~ ^[[:space:]]*include[[:space:]]+([^#]*[^#[:space:]]) ]]; then
      every_frame "$dir/${BASH_REMATCH[1]}"
    elif [[ $line =~ ^[[:space:]]*frames[[:space:]]+([0-9]+) ]]; then
      for ((i = 0; i < BASH_REMATCH[1]; ++i)); do printf 'frames 1\ndump FrameHash\n'; done
    else
      printf '%s\n' "$line"
    fi
  done <"$1"
}

source "$root/tests/support/sim_steps.sh"
run() {  # SIM SCRIPT OUTPUT
  run_sim_script "$1" "$data" "$2" "$3" "$work/err" && return
  echo "$1 failed on ${script#"$root"/}:" >&2
  tail -3 "$work/err" >&2
  exit 1
}

frames=0
for script in "${scripts[@]}"; do
  every_frame "$script" >"$work/script.sim"
  run "$old" "$work/script.sim" "$work/old.out"
  run "$new" "$work/script.sim" "$work/new.out"
  if ! cmp -s "$work/old.out" "$work/new.out"; then
    echo "${script#"$root"/}: the frames differ" >&2
    diff "$work/old.out" "$work/new.out" | head -20 >&2
    exit 1
  fi
  frames=$((frames + $(grep -c '"FrameHash"' "$work/new.out" || true)))
done
echo "${#scripts[@]} scripts, $frames frames, every one the same"
