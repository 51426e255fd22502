#include "platform/png.h"

#include <SDL.h>
#include <SDL_image.h>  // for its types only: every call goes through the table

#include "platform/library.h"

namespace plat {

namespace {

struct Loaded {
  decltype(&IMG_Init) init = nullptr;
  decltype(&IMG_Load) load = nullptr;
  decltype(&IMG_SavePNG) save = nullptr;
  Library lib{"SDL2_image"};

  Loaded() {
    lib.get(init, "IMG_Init");
    lib.get(load, "IMG_Load");
    lib.get(save, "IMG_SavePNG");
    if (lib.ok()) init(IMG_INIT_PNG);
  }
};

const Loaded* image(std::string* error = nullptr) {
  static const Loaded l;  // C++ makes the first call's load thread-safe
  if (l.lib.ok()) return &l;
  if (error) *error = l.lib.error();
  return nullptr;
}

}  // namespace

SDL_Surface* loadPng(const std::string& file, std::string& error, bool drawable) {
  const Loaded* img = image(&error);
  if (!img) return nullptr;
  SDL_Surface* s = img->load(file.c_str());
  if (!s) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!drawable || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  // In the format the pictures are drawn from, so that making a texture of
  // it is a plain copy.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) error = SDL_GetError();
  return argb;
}

bool savePng(SDL_Surface* surface, const std::string& file) {
  const Loaded* img = image();
  return img && img->save(surface, file.c_str()) == 0;
}

}  // namespace plat
