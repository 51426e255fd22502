#include "platform/library.h"

#include <SDL.h>

namespace plat {

Library::Library(const char* file) : file_(file) {
  handle_ = SDL_LoadObject(file);
  ok_ = handle_ != nullptr;
  if (!ok_) error_ = SDL_GetError();
}

void* Library::lookUp(const char* name) {
  if (!handle_) return nullptr;
  void* fn = SDL_LoadFunction(handle_, name);
  if (!fn && ok_) {
    ok_ = false;
    error_ = std::string(file_) + " has no " + name;
  }
  return fn;
}

}  // namespace plat
