// Paces a loop at a fixed rate against deadlines from SDL_GetPerformanceCounter
// (SDL_Delay alone drifts: 33 ms a frame gives 30.3 frames a second).
//
// Each turn: do the frame's work, then wait() until its deadline (sleeping
// until about 1 ms before it, then yielding), show the frame, then next().
// No frame is skipped or doubled; after a stall of more than maxBehind
// frames the deadlines start again from now, with no burst of catch-up frames.
// Header-only, so that a bare SDL program can pace itself the same way.
#pragma once
#include <SDL.h>

namespace plat {

class FramePacer {
 public:
  // The first deadline is now: the first frame is shown as soon as it is ready.
  FramePacer(double fps, int maxBehind)
      : freq_(double(SDL_GetPerformanceFrequency())),
        period_(freq_ / fps),
        maxBehind_(maxBehind),
        deadline_(double(SDL_GetPerformanceCounter())) {}

  // Milliseconds until the current deadline (negative when late).
  double msLeft() const { return (deadline_ - double(SDL_GetPerformanceCounter())) * 1000 / freq_; }

  void wait() const {
    for (double left = msLeft(); left > 0; left = msLeft()) {
      if (left > 1.5)
        SDL_Delay(Uint32(left - 1));
      else
        SDL_Delay(0);
    }
  }

  void next() {
    double now = double(SDL_GetPerformanceCounter());
    if (now > deadline_ + maxBehind_ * period_) deadline_ = now;  // a stall
    deadline_ += period_;
  }

 private:
  double freq_, period_;
  int maxBehind_;
  double deadline_;
};

}  // namespace plat
