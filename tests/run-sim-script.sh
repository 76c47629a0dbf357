#!/usr/bin/env bash
# Runs one simulator script and compares what it prints with NAME.out beside NAME.sim.
# Usage: run-sim-script.sh SIM DATA_DIR SCRIPT
set -euo pipefail
sim=$1 data=$2 script=$3
expected=${script%.sim}.out
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
actual=$work/actual.out
(cd "$work" && "$sim" --seed 1 --data "$data" --workdir "$work" "$script") >"$actual"
if ! diff -u "$expected" "$actual"; then
  echo "the output of $script differs from $expected (to accept the new output:" \
       "$sim --seed 1 --data $data --workdir \$(mktemp -d) $script > $expected)" >&2
  exit 1
fi
