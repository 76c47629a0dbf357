#!/usr/bin/env bash
# Writes the picture of one step of a simulator script: runs the script as its test does, up
# to and including line LINE (a dump's line, as a failing test names it), and takes the shot
# of the frame shown then.
# Usage: shot.sh SIM DATA_DIR SCRIPT LINE PNG
set -euo pipefail
if (($# != 5)) || [[ ! $4 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: shot.sh SIM DATA_DIR SCRIPT LINE PNG" >&2
  exit 2
fi
sim=$(realpath "$1") data=$(realpath "$2") script=$3 line=$4 png=$(realpath -m "$5")
rm -f "$png"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Read from standard input, the script finds its includes from the current folder: its own.
{
  sed -n "1,${line}p" "$script"
  printf '\nshot %s\n' "$png"
} | (cd "$(dirname "$script")" && "$sim" --seed 1 --data "$data" --workdir "$work") >/dev/null
if [[ ! -f $png ]]; then
  echo "shot.sh: $script ended before line $line, so no picture was taken" >&2
  exit 1
fi
echo "$png"
