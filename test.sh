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
(cd build-test && ctest --output-on-failure -j"$jobs" "$@")
took "the suite"
# Arguments choose tests for a quick run (./test.sh -R Canvas): then the suite alone.
(($#)) && exit 0
scripts/sanitize.sh asan   # the suite and the soak under ASan and UBSan
took "the sanitized suite and the soak"
scripts/sanitize.sh tsan   # sound and display under TSan
took "TSan"
scripts/fuzz.sh 15         # each fuzzer for 15 s; skipped, saying so, without clang
took "the fuzzers"
