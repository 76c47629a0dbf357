# Sourced by the sanitizer, soak and fuzz scripts: the options every sanitized program runs
# with, and the configuration of their builds. Leak detection stays on; the suppressions skip
# only blocks that libraries keep to the end (fontconfig's caches, glibc's locale path,
# libdbus's connection).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The real window of the end-to-end test is drawn without OpenGL: Mesa's driver keeps blocks
# of its own to the end and is unloaded before LeakSanitizer looks, so no suppression could
# name them. SDL's software renderer shows the same frame.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
asan_options=(detect_leaks=1 strict_string_checks=1 detect_stack_use_after_return=1
              check_initialization_order=1 strict_init_order=1)
ASAN_OPTIONS=$(IFS=:; echo "${asan_options[*]}")
export ASAN_OPTIONS
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

# The test configuration for the sanitizers, at -O1 with line tables only: half the build
# time of -O2 -g, and the reports still name file and line.
sanitized_build=(-DCMAKE_BUILD_TYPE=RelWithDebInfo
                 "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
                 -DQLM_WERROR=ON -DQLM_TESTS=ON -DQLM_BENCH=OFF)

# build-asan/: with AddressSanitizer and UndefinedBehaviorSanitizer.
configure_asan() {
  cmake -S "$root" -B "$root/build-asan" "${sanitized_build[@]}" -DQLM_SANITIZE=ON >/dev/null
}
