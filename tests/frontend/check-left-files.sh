#!/usr/bin/env bash
# Runs one simulator script in an empty working folder; the files it leaves there must be
# exactly those of the NAME.FILE.hex beside NAME.sim, each holding FILE's bytes as
# `od -An -tx1 -v` writes them.
# Usage: check-left-files.sh SIM DATA_DIR SCRIPT
set -euo pipefail
sim=$1 data=$2 script=$3
base=${script%.sim}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$sim" --seed 1 --data "$data" --workdir "$work" "$script") >/dev/null
failed=0
expected_names=()
for expected in "$base".*.hex; do
  name=${expected#"$base".}
  name=${name%.hex}
  expected_names+=("$name")
  if [[ ! -f $work/$name ]]; then
    echo "$script left no $name" >&2
    failed=1
  elif ! diff -u "$expected" <(od -An -tx1 -v "$work/$name"); then
    echo "$name after $script differs from $expected (to accept it: run" \
         "$sim --seed 1 --data $data --workdir DIR $script, then" \
         "od -An -tx1 -v DIR/$name > $expected)" >&2
    failed=1
  fi
done
left=$(cd "$work" && ls -A | sort)
wanted=$(printf '%s\n' "${expected_names[@]}" | sort)
if [[ $left != "$wanted" ]]; then
  echo "$script left the files: $(echo $left); expected: $(echo $wanted)" >&2
  failed=1
fi
exit $failed
