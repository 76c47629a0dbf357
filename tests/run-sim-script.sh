#!/usr/bin/env bash
# Runs one simulator script: what it prints must match NAME.out beside NAME.sim, what it
# writes to standard error must match NAME.err (no NAME.err: nothing at all), and it must
# exit 0. A changed picture is named by the line of its dump, with the command that writes
# it, so that it is looked at before it is recorded anew (docs/sim.md).
# Usage: run-sim-script.sh SIM DATA_DIR SCRIPT
set -uo pipefail
tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/support/sim_steps.sh"
sim=$1 data=$2 script=$3
expected=${script%.sim}.out
expected_errors=${script%.sim}.err
capture=$(mktemp -d)
trap 'rm -rf "$capture"' EXIT
actual=$capture/actual.out actual_errors=$capture/actual.err
run_sim_script "$sim" "$data" "$script" "$actual" "$actual_errors"
status=$?
accept="$sim --seed 1 --data $data --workdir \$(mktemp -d) $script"
failed=0
if [[ ! -f $expected ]]; then
  echo "$script has no $expected (to accept its output: $accept > $expected)" >&2
  failed=1
elif ! diff -u "$expected" "$actual"; then
  failed=1
  if cmp -s <(without_frame_hashes "$expected") <(without_frame_hashes "$actual"); then
    echo "the pictures of $script changed, and nothing else of its output:" >&2
  else
    echo "the output of $script differs from $expected (to accept the new output:" \
         "$accept > $expected)" >&2
  fi
  report_changed_pictures "$sim" "$data" "$script" "$expected" "$actual" >&2
  if grep -q '"FrameHash"' "$expected"; then
    echo "once you have looked at every changed picture, record them anew:" \
         "bash $tests/pictures/record.sh $sim $data" >&2
  fi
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
