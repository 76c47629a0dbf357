#!/usr/bin/env bash
# Builds the game (Release, into build/), generates its data files and starts it from the
# folder that holds them. Settings and high scores are kept there too.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQLM_TESTS=OFF -DQLM_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target quillomar data >/dev/null
cd build/data
exec ../quillomar "$@"
