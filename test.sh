#!/usr/bin/env bash
# Builds the test configuration (warnings are errors) into build-test/ and runs the whole
# suite headless, then the same suite and the soak under the sanitizers, and the fuzzers (the
# README's "What ./test.sh runs"), saying how long each part took. With arguments, only the
# suite, with them passed to ctest. Exits non-zero on any failure.
#
# Once build-test is built, two lanes share the cores. This shell builds the sanitized trees
# one after another (build-asan, which holds the fuzzers too, then build-tsan), and each part
# starts in the background as soon as its tree is built: the suite, then the sanitized suite
# and the soak, then TSan's tests. Their waits (the real window's tests mostly wait) leave the builds cores
# to use. The fuzzers run last and alone: each takes what it is given for its 15 seconds. A
# part's output is shown when it ends.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
source scripts/sanitizer-env.sh
since() { echo "$(((SECONDS - $1) / 60)) min $(((SECONDS - $1) % 60)) s"; }
SECONDS=0
configure_test
cmake --build build-test -j"$jobs"
echo "test.sh: building build-test took $(since 0)"
# Arguments choose tests for a quick run (./test.sh -R combat/): then the suite alone.
if (($#)); then
  cd build-test && exec ctest --output-on-failure -j"$test_jobs" "$@"
fi

# Starts the part NAME in the background, its output kept in LOG and ended with how long it
# took and when it ended.
declare -A pids logs
start() {
  local name=$1 log=$2
  shift 2
  (
    begun=$SECONDS status=0
    "$@" || status=$?
    echo "test.sh: $name took $(since "$begun"), ended at $(since 0)"
    exit $status
  ) >"$log" 2>&1 &
  pids[$name]=$! logs[$name]=$log
}
# Waits for the part NAME and shows its output, failing the run when it failed.
finish() {
  local status=0
  wait "${pids[$1]}" || status=$?
  unset "pids[$1]"
  cat "${logs[$1]}"
  return $status
}
trap '((${#pids[@]} == 0)) || kill "${pids[@]}" 2>/dev/null || true' EXIT

start "the suite" build-test/suite.log ctest --test-dir build-test --output-on-failure \
  -j"$test_jobs"
build_asan
echo "test.sh: building build-asan took $(since 0) from the start"
start "the soak" build-asan/soak.log soak 100000 1
start "the sanitized suite" build-asan/suite.log asan_suite
build_tsan
echo "test.sh: building build-tsan took $(since 0) from the start"
start "TSan" build-tsan/suite.log tsan_tests
finish "the suite"
finish "the sanitized suite"
finish "TSan"
finish "the soak"
fuzzing=$SECONDS
scripts/fuzz.sh 15 # each fuzzer for 15 s; skipped, saying so, without clang
echo "test.sh: the fuzzers took $(since "$fuzzing"); the whole, $(since 0)"
