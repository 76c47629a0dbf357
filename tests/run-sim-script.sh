#!/usr/bin/env bash
# Runs one simulator script: what it prints must match NAME.out beside NAME.sim, what it
# writes to standard error must match NAME.err (no NAME.err: nothing at all), and it must
# exit 0.
# Usage: run-sim-script.sh SIM DATA_DIR SCRIPT
set -uo pipefail
sim=$1 data=$2 script=$3
expected=${script%.sim}.out
expected_errors=${script%.sim}.err
work=$(mktemp -d) capture=$(mktemp -d)
trap 'rm -rf "$work" "$capture"' EXIT
actual=$capture/actual.out actual_errors=$capture/actual.err
(cd "$work" && "$sim" --seed 1 --data "$data" --workdir "$work" "$script") \
  >"$actual" 2>"$actual_errors"
status=$?
accept="$sim --seed 1 --data $data --workdir \$(mktemp -d) $script"
failed=0
if ! diff -u "$expected" "$actual"; then
  echo "the output of $script differs from $expected (to accept the new output:" \
       "$accept > $expected)" >&2
  failed=1
fi
if [[ -f $expected_errors ]]; then
  if ! diff -u "$expected_errors" "$actual_errors"; then
    echo "the standard error of $script differs from $expected_errors (to accept it:" \
         "$accept 2> $expected_errors)" >&2
    failed=1
  fi
elif [[ -s $actual_errors ]]; then
  echo "$script wrote to standard error, and no $expected_errors expects it:" >&2
  cat "$actual_errors" >&2
  failed=1
fi
if ((status != 0)); then
  echo "$script: the simulator exited with $status" >&2
  failed=1
fi
exit $failed
