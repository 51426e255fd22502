// PNG files to and from surfaces, through SDL_image, which is opened the first
// time a picture is read or written rather than when the program is loaded:
// with the libraries of every other format it reads, it is a large share of
// the program's loading, and the first use (the start-up check's picture
// threads) runs beside the making of the window.
#pragma once
#include <string>

struct SDL_Surface;

namespace plat {

// The picture as a new surface (the caller frees it), of
// SDL_PIXELFORMAT_ARGB8888 unless asked only whether it decodes; nullptr with
// why in error.
SDL_Surface* loadPng(const std::string& file, std::string& error, bool drawable = true);

// Writes a surface as a PNG; false if it cannot.
bool savePng(SDL_Surface* surface, const std::string& file);

}  // namespace plat
