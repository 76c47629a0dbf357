#!/usr/bin/env bash
# Builds the test configuration (warnings are errors) into build-test/ and runs the whole
# suite headless, then the same suite and the soak under the sanitizers and the fuzzers (the
# README's "What ./test.sh runs"). With arguments, only the suite, with them passed to ctest.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQLM_WERROR=ON -DQLM_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)"
(cd build-test && ctest --output-on-failure -j"$(nproc)" "$@")
# Arguments choose tests for a quick run (./test.sh -R Canvas): then the suite alone.
(($#)) && exit 0
scripts/sanitize.sh   # the suite and the soak under ASan and UBSan; sound and display under TSan
scripts/fuzz.sh 15    # each fuzzer for 15 s; skipped, saying so, without clang
