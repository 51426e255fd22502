// Draws a Scene (and the advert overlay) with an SDL_Renderer, letter-boxed.
//
// Everything up to the first text in draw order is drawn at one point per
// pixel into a texture of the actual content size and scaled to the window in
// one copy; texts, and everything drawn after the first of them, go straight
// to the window at its real resolution, so small text stays legible.
// Used only by App.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/adverts.h"
#include "platform/scene.h"

namespace plat {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, std::string dataDir, std::string fontFile);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears and draws the whole frame; the caller presents it.
  void draw(const Scene& scene, const Adverts& adverts);

  // The font file used for every text ("" if none was found).
  const std::string& fontFile() const { return fontFile_; }
  // Finds the C-64 font through fontconfig ("" if there is none).
  static std::string findFont();

 private:
  struct Item {
    const Node* node;
    double x, y, alpha;  // in points, with the groups' offsets applied
  };
  struct View {  // maps points to the pixels of the current target
    double scale, ox, oy;
    double w, h;  // target size in pixels
  };
  struct TextTex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int lastUsed = 0;
  };
  using TextKey = std::tuple<std::string, int, std::uint32_t, int>;

  void collect(const Scene& scene, ObjId id, double ox, double oy, double alpha, std::vector<Item>& out) const;
  void drawSprite(const Item& it, const View& v);
  void drawText(const Item& it, const View& v);
  void drawString(const std::string& s, double size, SDL_Color c, double left, double top, double boxW,
                  double alpha, double rotation, const View& v, bool centred);
  void drawAdverts(const Adverts& adverts, const View& v);
  // The picture, mirrored as asked (flip: SDL_RendererFlip bits). Mirrored
  // copies are made once, so unrotated sprites never need a CopyEx, which the
  // software renderer does slowly.
  SDL_Texture* image(const std::string& file, int flip = 0, bool* opaque = nullptr);
  // Sets the texture's alpha and picks plain copying where nothing shows through.
  void prepare(SDL_Texture* tex, bool opaque, double alpha);
  TTF_Font* font(int pixelSize);
  const TextTex* textTexture(const std::string& s, int px, SDL_Color c, int wrapPx);

  SDL_Renderer* r_;
  std::string dataDir_, fontFile_;
  bool ttf_ = false;
  bool fontWarned_ = false;
  SDL_Texture* target_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
  struct Picture {
    SDL_Surface* surface = nullptr;  // ARGB8888, kept to make mirrored copies
    SDL_Texture* tex[4] = {nullptr, nullptr, nullptr, nullptr};  // by flip bits
    bool opaque = false;  // no pixel with alpha below 255: copied without blending
  };
  std::unordered_map<std::string, Picture> images_;  // no surface: missing (warned once)
  std::map<int, TTF_Font*> fonts_;
  std::map<TextKey, TextTex> texts_;
  int frame_ = 0;
};

}  // namespace plat
