#!/usr/bin/env bash
# Builds the test configuration (warnings are errors) into build-test/ and runs the whole
# suite headless, then the same suite and the soak under the sanitizers, and the fuzzers (the
# README's "What ./test.sh runs"), saying how long each step took. With arguments, only the
# suite, with them passed to ctest. Exits non-zero on any failure.
#
# The parts run side by side where one leaves a core to spare: the suite beside the building
# of build-asan/ (its longest test, the real window, mostly waits), the soak, which takes one
# core, beside both suites. A part's output is shown when it ends.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
source scripts/sanitizer-env.sh
took() { echo "test.sh: $1 took $((SECONDS / 60)) min $((SECONDS % 60)) s"; SECONDS=0; }
SECONDS=0
configure_test
cmake --build build-test -j"$jobs"
took "building build-test"
# Arguments choose tests for a quick run (./test.sh -R combat/): then the suite alone.
if (($#)); then
  cd build-test && exec ctest --output-on-failure -j"$test_jobs" "$@"
fi

# Starts a part in the background, its output kept in LOG.
pids=()
start() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  pids+=($!)
}
# Waits for the part started as PID and shows its output, failing the run when it failed.
finish() {
  local pid=$1 log=$2 status=0 running=() p
  wait "$pid" || status=$?
  for p in "${pids[@]}"; do [[ $p == "$pid" ]] || running+=("$p"); done
  pids=("${running[@]}")
  cat "$log"
  return $status
}
trap '((${#pids[@]} == 0)) || kill "${pids[@]}" 2>/dev/null || true' EXIT

start build-test/suite.log ctest --test-dir build-test --output-on-failure -j"$test_jobs"
suite=$!
configure_asan
cmake --build build-asan -j"$jobs"
took "building build-asan, beside the suite"
start build-asan/soak.log scripts/soak.sh 100000
soak=$!
finish "$suite" build-test/suite.log
took "the suite"
scripts/sanitize.sh asan tsan   # the suite under ASan and UBSan; sound and display under TSan
took "the sanitized suite and TSan, beside the soak"
finish "$soak" build-asan/soak.log
took "the soak's end"
scripts/fuzz.sh 15    # each fuzzer for 15 s; skipped, saying so, without clang
took "the fuzzers"
