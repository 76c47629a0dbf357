#!/usr/bin/env bash
# Builds the test configuration (warnings are errors) into build-test/ and runs the whole
# suite headless, then the same suite and the soak under the sanitizers and the fuzzers (the
# README's "What ./test.sh runs"), saying how long each part took. With arguments, only the
# suite, with them passed to ctest. Exits non-zero on any failure.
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
  cd build-test && exec ctest --output-on-failure -j"$jobs" "$@"
fi
# The suite runs while the sanitized tree builds: its longest test, the real window, mostly
# waits. Its output is shown when both are done.
(cd build-test && exec ctest --output-on-failure -j"$jobs") >build-test/suite.log 2>&1 &
suite=$!
trap 'kill "$suite" 2>/dev/null || true' EXIT
configure_asan
cmake --build build-asan -j"$jobs"
status=0
wait "$suite" || status=$?
trap - EXIT
cat build-test/suite.log
((status == 0))
took "the suite, beside building build-asan"
scripts/sanitize.sh   # the suite under ASan and UBSan with the soak beside it; TSan
took "the sanitized suite, the soak and TSan"
scripts/fuzz.sh 15    # each fuzzer for 15 s; skipped, saying so, without clang
took "the fuzzers"
