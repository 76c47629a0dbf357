// Laid in front of SDL by bench/start_up.sh: at the end of the first frame's hand-over to the
// screen, on either presenting path, prints the milliseconds since QLM_T0 (nanoseconds of the
// real-time clock, taken just before the program started) and ends the program.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void Report(void) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  fprintf(stderr, "%.1f\n", (now.tv_sec * 1e9 + now.tv_nsec - atof(getenv("QLM_T0"))) / 1e6);
  _exit(0);
}

void SDL_RenderPresent(void* renderer) {
  ((void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  Report();
}

int SDL_UpdateWindowSurface(void* window) {
  ((int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"))(window);
  Report();
  return 0;
}
