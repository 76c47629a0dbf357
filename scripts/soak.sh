#!/usr/bin/env bash
# A seeded run of random play (keys, typing, mouse moves and clicks through every screen,
# quits left out) in the AddressSanitizer build, build-asan/. It fails on a crash, a
# sanitizer finding, a leak, a failed frame, or resident memory at the end more than a
# tenth above what it was after the first launch (beyond the pick-ups added meanwhile).
# Usage: scripts/soak.sh [FRAMES] [SEED]   (100000 frames and seed 1 by default)
set -euo pipefail
frames=${1:-100000} seed=${2:-1}
source "$(dirname "$0")/sanitizer-env.sh"
configure_asan
cmake --build "$root/build-asan" -j"$jobs" --target quillomar-soak data
soak "$frames" "$seed"
