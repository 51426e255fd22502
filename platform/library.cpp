/*
 * Opens an SDL2 companion library under its platform's file name and looks up functions in it,
 * keeping the first failure as the error text.
 */
#include "platform/library.h"

#include <SDL.h>

namespace plat {

namespace {
std::string fileOf(const char* sdlCompanion) {
#if defined(_WIN32)
  return std::string(sdlCompanion) + ".dll";
#elif defined(__APPLE__)
  return "lib" + std::string(sdlCompanion) + "-2.0.0.dylib";
#else
  return "lib" + std::string(sdlCompanion) + "-2.0.so.0";
#endif
}
}  // namespace

Library::Library(const char* sdlCompanion) : file_(fileOf(sdlCompanion)) {
  handle_ = SDL_LoadObject(file_.c_str());
  ok_ = handle_ != nullptr;
  if (!ok_) error_ = SDL_GetError();
}

void* Library::lookUp(const char* name) {
  // After a failed open, SDL's own message is kept and the caller's pointer becomes null.
  if (!handle_) return nullptr;
  void* fn = SDL_LoadFunction(handle_, name);
  if (!fn && ok_) {
    ok_ = false;
    error_ = file_ + " has no " + name;
  }
  return fn;
}

}  // namespace plat
