#!/usr/bin/env bash
# Runs every fuzzer for SECONDS (60 by default), side by side, in build-asan/ (clang, with
# AddressSanitizer and UndefinedBehaviorSanitizer, on build-test's data files), from the seed
# corpora the build makes. A crash, a hang, a leak or a sanitizer report fails the run and
# keeps its input in build-asan/findings/; the inputs that reach new code stay in
# build-asan/fuzz-work/ for the next run; each fuzzer's log is in build-asan/fuzz-logs/.
# Without clang and its libFuzzer it says so and does nothing.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
seconds=${1:-60}
source "$(dirname "$0")/sanitizer-env.sh"
if ((!clang)); then
  echo "fuzz.sh: no clang++ with libFuzzer here, so no fuzzing" \
       "(the packages clang and libclang-rt-dev have them)" >&2
  exit 0
fi
build=$root/build-asan
build_fuzzers

# What each fuzzer takes: the longest input, and for the scripts their words.
declare -A options=(
  [loaders]="-max_len=2000000"
  [hiscores]="-max_len=1024"
  [script]="-max_len=4096 -dict=$build/fuzz-corpus/script.dict"
  [recording]="-max_len=16384 -dict=$build/fuzz-corpus/recording.dict"
)
mkdir -p "$build/findings" "$build/fuzz-logs"
declare -A pids
for fuzzer in loaders hiscores script recording; do
  mkdir -p "$build/fuzz-work/$fuzzer"
  # shellcheck disable=SC2086  # the options are words
  "$build/fuzz_$fuzzer" ${options[$fuzzer]} -max_total_time="$seconds" -timeout=25 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$fuzzer-" \
    "$build/fuzz-work/$fuzzer" "$build/fuzz-corpus/$fuzzer" >"$build/fuzz-logs/$fuzzer.log" 2>&1 &
  pids[$fuzzer]=$!
done

failed=0
for fuzzer in loaders hiscores script recording; do
  log=$build/fuzz-logs/$fuzzer.log
  if wait "${pids[$fuzzer]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    echo "fuzz_$fuzzer: $runs runs in $seconds s, $coverage, nothing found"
  else
    echo "fuzz_$fuzzer: a finding; its input is in $build/findings/, the report below" >&2
    grep -A40 -m1 -E '^==[0-9]+==|runtime error|deadly signal|timeout' "$log" >&2 ||
      tail -40 "$log" >&2
    failed=1
  fi
done
exit $failed
