#!/usr/bin/env bash
# Records pictures anew, once you have looked at them: runs each script as its test does and
# takes its new FrameHash values into NAME.out. Only pictures: a script whose output differs
# in anything else, or that fails, is left as it is and named, since that is a change of
# behaviour to read in its test's diff. A script without a NAME.out gets its whole output.
# Usage: record.sh SIM DATA_DIR [SCRIPT...]
# Without SCRIPT: every script of tests/pictures/ and every other one that records a picture.
set -uo pipefail
tests=$(cd "$(dirname "$0")/.." && pwd)
source "$tests/support/sim_steps.sh"
if (($# < 2)); then
  echo "usage: record.sh SIM DATA_DIR [SCRIPT...]" >&2
  exit 2
fi
sim=$(realpath "$1") data=$(realpath "$2")
shift 2
scripts=()
for script in "$@"; do scripts+=("$(realpath "$script")"); done
if ((${#scripts[@]} == 0)); then
  mapfile -t scripts < <({
    find "$tests/pictures" -name '*.sim'
    grep -rl --include='*.out' '"FrameHash"' "$tests" | sed 's/\.out$/.sim/'
  } | sort -u)
fi
capture=$(mktemp -d)
trap 'rm -rf "$capture"' EXIT
refused=0
for script in "${scripts[@]}"; do
  expected=${script%.sim}.out expected_errors=${script%.sim}.err
  actual=$capture/actual.out actual_errors=$capture/actual.err
  errors_wanted=/dev/null
  [[ -f $expected_errors ]] && errors_wanted=$expected_errors
  if ! run_sim_script "$sim" "$data" "$script" "$actual" "$actual_errors" ||
     ! cmp -s "$actual_errors" "$errors_wanted"; then
    echo "$script: not recorded, its run failed or wrote what no NAME.err expects:" >&2
    cat "$actual_errors" >&2
    refused=1
  elif [[ ! -f $expected ]]; then
    cp "$actual" "$expected"
    echo "$expected: new (its pictures: $(grep -c '"FrameHash"' "$expected"))"
  elif cmp -s "$expected" "$actual"; then
    continue
  elif cmp -s <(without_frame_hashes "$expected") <(without_frame_hashes "$actual"); then
    report_changed_pictures "$sim" "$data" "$script" "$expected" "$actual"
    cp "$actual" "$expected"
    echo "$expected: recorded"
  else
    echo "$script: not recorded, more than its pictures changed (its test shows the diff)" >&2
    refused=1
  fi
done
exit $refused
