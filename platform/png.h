// PNG files to and from surfaces, through libpng's simplified interface.
//
// Every picture the kit draws is a PNG, so it reads them with libpng itself
// rather than through an image library that also loads (and makes the
// program load) the libraries of every other format.
#pragma once
#include <string>

struct SDL_Surface;

namespace plat {

// The picture as a new surface of SDL_PIXELFORMAT_ARGB8888 (the caller frees
// it), or nullptr with why in error.
SDL_Surface* loadPng(const std::string& file, std::string& error);

// Writes a surface of any format as an 8-bit RGBA PNG; false if it cannot.
bool savePng(SDL_Surface* surface, const std::string& file);

}  // namespace plat
