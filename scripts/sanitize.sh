#!/usr/bin/env bash
# The test suite under the sanitizers; any finding fails the run.
#   asan: AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/: the whole suite,
#         and beside it the soak of 100000 frames (scripts/soak.sh), which takes one core;
#   tsan: ThreadSanitizer in build-tsan/: the sound tests, where the game and the sound
#         card's thread meet, and the display tests, whose pictures are decoded side by side.
# The soak's report is shown when it ends, after the other parts.
# Usage: scripts/sanitize.sh [asan] [tsan]   (both when none is named)
set -euo pipefail
source "$(dirname "$0")/sanitizer-env.sh"
parts=("$@")
((${#parts[@]})) || parts=(asan tsan)
soak_pid=
trap '[[ -z $soak_pid ]] || kill "$soak_pid" 2>/dev/null || true' EXIT
for part in "${parts[@]}"; do
  case $part in
    asan)
      configure_asan
      cmake --build "$root/build-asan" -j"$jobs"
      soak_log=$root/build-asan/soak.log
      "$root/scripts/soak.sh" 100000 >"$soak_log" 2>&1 &
      soak_pid=$!
      (cd "$root/build-asan" && ctest --output-on-failure -j"$jobs")
      ;;
    tsan)
      configure_tsan
      cmake --build "$root/build-tsan" -j"$jobs" --target test_sound test_display
      (cd "$root/build-tsan" && export QLM_DATA_DIR="$root/build-tsan/data" \
        TEST_TMPDIR="$root/build-tsan/test-scratch/" && ./test_sound && ./test_display)
      ;;
    *)
      echo "usage: scripts/sanitize.sh [asan] [tsan]" >&2
      exit 2
      ;;
  esac
done
if [[ -n $soak_pid ]]; then
  status=0
  wait "$soak_pid" || status=$?
  soak_pid=
  cat "$soak_log"
  exit $status
fi
