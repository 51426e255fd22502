// The floor the windowed game is measured against: a bare SDL2 program that
// opens the same window and renderer as the game, and presents a cleared
// picture at 30 frames a second, paced the same way (platform/pacer.h).
//
//   sdl_floor [--frame-log FILE] [--seconds S] [--window WxH]
//
// --frame-log writes one line per present, "FRAME MICROSECONDS"
// (CLOCK_MONOTONIC), as the game's --frame-log does. Without --seconds it
// runs until the window is closed or the process is told to terminate.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/pacer.h"

int main(int argc, char** argv) {
  std::string logFile;
  double seconds = -1;
  int w = 960, h = 640;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--frame-log"))
      logFile = argv[i + 1];
    else if (!std::strcmp(argv[i], "--seconds"))
      seconds = std::atof(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--window") && std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2)
      ;
    else {
      std::fprintf(stderr, "usage: sdl_floor [--frame-log FILE] [--seconds S] [--window WxH]\n");
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_Window* win =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!r) {
    std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
    return 1;
  }
  std::FILE* log = logFile.empty() ? nullptr : std::fopen(logFile.c_str(), "w");
  plat::FramePacer pacer(30, 5);
  const Uint64 start = SDL_GetPerformanceCounter(), freq = SDL_GetPerformanceFrequency();
  bool quit = false;
  for (int frame = 1; !quit; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) quit = true;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    pacer.wait();
    SDL_RenderPresent(r);
    if (log) {
      auto us =
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
      std::fprintf(log, "%d %lld\n", frame, static_cast<long long>(us.count()));
      std::fflush(log);
    }
    pacer.next();
    if (seconds >= 0 && double(SDL_GetPerformanceCounter() - start) / double(freq) >= seconds) quit = true;
  }
  if (log) std::fclose(log);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
