# Sourced by test.sh and the sanitizer, soak and fuzz scripts: the configuration of every
# build tree they use, and the options every sanitized program runs with. Leak detection stays
# on; the suppressions skip only blocks that libraries keep to the end (fontconfig's caches,
# glibc's locale path, libdbus's connection).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
# One test more than cores: the real window's test mostly waits.
test_jobs=$((jobs + 1))
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
asan_options=(detect_leaks=1 strict_string_checks=1 detect_stack_use_after_return=1
              check_initialization_order=1 strict_init_order=1)
ASAN_OPTIONS=$(IFS=:; echo "${asan_options[*]}")
export ASAN_OPTIONS
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

# Configures the build tree DIR with OPTIONS, quietly. A new tree is made for Ninja when it
# is installed; one made before keeps its generator. Two parts started side by side (the soak
# and the sanitized suite) configure one tree in turn, never at once.
configure() {
  local dir=$1
  shift
  mkdir -p "$dir"
  (
    flock 9
    local generator=()
    [[ -f $dir/CMakeCache.txt ]] || ! command -v ninja >/dev/null || generator=(-G Ninja)
    cmake -S "$root" -B "$dir" "${generator[@]}" "$@" >/dev/null
  ) 9>"$dir/configure.lock"
}

# build-test/: the test configuration, warnings are errors, optimised as the game ships, with
# line tables for the reports. It makes the data files, which every other tree takes from it.
configure_test() {
  configure "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DQLM_WERROR=ON -DQLM_TESTS=ON
}

# The sanitized trees are built with clang when it is here with its fuzzing runtime: it
# compiles them in half of GCC's time, and build-asan holds the fuzzers too. At -O1 with line
# tables only, the reports still name file and line.
probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if command -v clang++ >/dev/null &&
   clang++ -x c++ -fsanitize=fuzzer,address -o /dev/null - <<<"$probe" 2>/dev/null; then
  clang=1
  sanitizer_compiler=(-DCMAKE_CXX_COMPILER=clang++)
else
  clang=0
  sanitizer_compiler=(-DCMAKE_CXX_COMPILER=c++)
fi
sanitized_build=("${sanitizer_compiler[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
                 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DQLM_TESTS=ON -DQLM_FUZZ=OFF
                 -DQLM_WERROR=ON -DQLM_BENCH=OFF -DQLM_DATA_TREE="$root/build-test")

# The trees that take their data from build-test need it configured.
configure_sanitized() {
  [[ -f $root/build-test/CMakeCache.txt ]] || configure_test
  configure "$@"
}

# build-asan/: AddressSanitizer and UndefinedBehaviorSanitizer, for the suite, the soak and,
# with clang, the fuzzers. Their coverage is compiled into all but the drawing and the mixing
# (tests/fuzz/coverage.txt), so that the suite and the soak keep their speed.
# Each test program runs once, all its cases in one process: a sanitized process is slow to
# start and to end (the leak check), and one for each case cost half of the suite's time.
configure_asan() {
  local fuzz=OFF
  ((!clang)) || fuzz=ON
  configure_sanitized "$root/build-asan" "${sanitized_build[@]}" -DQLM_SANITIZE=ON \
    -DQLM_TEST_PROCESSES=folder -DQLM_FUZZ=$fuzz
}
# build-tsan/: ThreadSanitizer.
configure_tsan() { configure_sanitized "$root/build-tsan" "${sanitized_build[@]}" -DQLM_TSAN=ON; }

# Each sanitized tree configured and built with what its parts run, and each part run in a
# tree already built (test.sh runs a part while it builds the next tree).
build_asan() {
  configure_asan
  cmake --build "$root/build-asan" -j"$jobs"
}
asan_suite() { (cd "$root/build-asan" && ctest --output-on-failure -j"$test_jobs"); }
# The soak of FRAMES frames seeded with SEED (scripts/soak.sh).
soak() { "$root/build-asan/quillomar-soak" --frames "$1" --seed "$2"; }
build_tsan() {
  configure_tsan
  cmake --build "$root/build-tsan" -j"$jobs" --target test_sound test_display
}
tsan_tests() {
  (cd "$root/build-tsan" && export QLM_DATA_DIR="$root/build-tsan/data" \
    TEST_TMPDIR="$root/build-tsan/test-scratch/" && ./test_sound && ./test_display)
}
# The fuzzers alone, for scripts/fuzz.sh run by itself.
build_fuzzers() {
  configure_asan
  cmake --build "$root/build-asan" -j"$jobs" --target fuzz_loaders fuzz_hiscores fuzz_script \
    fuzz_recording fuzz_corpus
}
