#!/usr/bin/env bash
# The test suite under the sanitizers; any finding fails the run.
#   asan: AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/: the whole suite;
#   soak: in the same tree, the soak of 100000 frames (scripts/soak.sh);
#   tsan: ThreadSanitizer in build-tsan/: the sound tests, where the game and the sound
#         card's thread meet, and the display tests, whose pictures are decoded side by side.
# ./test.sh runs the same parts side by side.
# Usage: scripts/sanitize.sh [asan] [soak] [tsan]   (all three when none is named)
set -euo pipefail
source "$(dirname "$0")/sanitizer-env.sh"
parts=("$@")
((${#parts[@]})) || parts=(asan soak tsan)
for part in "${parts[@]}"; do
  case $part in
    asan) build_asan && asan_suite ;;
    soak) "$root/scripts/soak.sh" 100000 ;;
    tsan) build_tsan && tsan_tests ;;
    *)
      echo "usage: scripts/sanitize.sh [asan] [soak] [tsan]" >&2
      exit 2
      ;;
  esac
done
