#include "platform/png.h"

#include <SDL.h>
#include <png.h>

namespace plat {

namespace {
// SDL_PIXELFORMAT_ARGB8888 is one 32-bit word a pixel: its bytes in memory
// are B, G, R, A on a little-endian machine.
constexpr png_uint_32 kArgb8888 = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
}  // namespace

SDL_Surface* loadPng(const std::string& file, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    error = image.message;
    return nullptr;
  }
  image.format = kArgb8888;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(image.width), int(image.height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    png_image_free(&image);
    return nullptr;
  }
  if (!png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
    error = image.message;
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool savePng(SDL_Surface* surface, const std::string& file) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(argb->w);
  image.height = png_uint_32(argb->h);
  image.format = kArgb8888;
  bool ok = png_image_write_to_file(&image, file.c_str(), 0, argb->pixels, argb->pitch, nullptr) != 0;
  SDL_FreeSurface(argb);
  return ok;
}

}  // namespace plat
