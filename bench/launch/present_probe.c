/* Loaded into the game by launch_bench.py (LD_PRELOAD): notes the time of
 * every SDL_RenderPresent of a window on CLOCK_MONOTONIC, and can keep the pictures of
 * the first frames, so the script finds the frame that first shows a screen
 * without the game knowing it is measured. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int frames;

static void KeepPicture(SDL_Renderer* renderer, const char* folder, int frame) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
  unsigned char* pixels = malloc((size_t)w * h * 3);
  if (!pixels) return;
  if (SDL_RenderReadPixels(renderer, NULL, SDL_PIXELFORMAT_RGB24, pixels, w * 3) == 0) {
    char path[4096];
    snprintf(path, sizeof path, "%s/frame%03d.ppm", folder, frame);
    FILE* f = fopen(path, "wb");
    if (f) {
      fprintf(f, "P6\n%d %d\n255\n", w, h);
      fwrite(pixels, 1, (size_t)w * h * 3, f);
      fclose(f);
    }
  }
  free(pixels);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*real)(SDL_Renderer*);
  if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  /* Pictures painted off screen (the icon, cached art) are presented too. */
  if (!SDL_RenderGetWindow(renderer)) {
    real(renderer);
    return;
  }
  const char* folder = getenv("PRESENT_PROBE_PICTURES");
  const int keep = getenv("PRESENT_PROBE_KEEP") ? atoi(getenv("PRESENT_PROBE_KEEP")) : 0;
  if (folder && frames < keep) KeepPicture(renderer, folder, frames);
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* log = getenv("PRESENT_PROBE_LOG");
  const int limit = getenv("PRESENT_PROBE_LIMIT") ? atoi(getenv("PRESENT_PROBE_LIMIT")) : 200;
  if (log && frames < limit) {
    FILE* f = fopen(log, "a");
    if (f) {
      fprintf(f, "%d %lld\n", frames, (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
      fclose(f);
    }
  }
  ++frames;
  real(renderer);
}
