// Draws a Scene (and the advert overlay), letter-boxed.
//
// Everything up to the first text in draw order is drawn at one point per
// pixel into a picture of the actual content size and scaled to the window in
// one copy; texts, and everything drawn after the first of them, go straight
// to the window at its real resolution, so small text stays legible.
//
// Two backends share the geometry: an SDL_Renderer (the window), and direct
// drawing into an SDL_Surface (headless), because SDL's software blending is
// several times slower than the simple nearest-neighbour loops used here.
// The window keeps only textures: a picture's surface is freed once its
// texture exists, and mirrors are drawn by flipping the copy.
// The window's first frame draws its picture part with the surface backend,
// from the pictures adopted, and uploads it in one go: a first draw with
// each texture and blend state costs the GL drivers far more than drawing
// it on the CPU (on llvmpipe about 12 ms of the first frame's 34).
// Used only by App.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/adverts.h"
#include "platform/scene.h"

namespace plat {

class Renderer {
 public:
  // Exactly one of renderer and surface is given.
  Renderer(SDL_Renderer* renderer, SDL_Surface* surface, std::string dataDir, const FontSource& font);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the whole frame; the caller presents it.
  void draw(const Scene& scene, const Adverts& adverts);
  // False when the frame would look exactly like the one drawn last (same
  // objects, places, looks, adverts and window size).
  bool changed(const Scene& scene, const Adverts& adverts) const;

  // Work done ahead of need, so that no frame waits for it: decodes a picture
  // (file as the scene names it) and keeps it; makes the advert texts at the
  // current window scale and keeps them. Loading a picture twice does nothing.
  void preload(const std::string& file);
  // Makes advert text i (false past the last); all of them at once.
  bool prepareAdvertText(const Adverts& adverts, size_t i);
  void prepareAdverts(const Adverts& adverts);
  bool loaded(const std::string& file) const { return images_.count(file) != 0; }
  // Frees a decoded picture (it is decoded again if it is drawn later).
  void release(const std::string& file);
  // The decoded pictures, by file.
  std::vector<std::string> loadedFiles() const;
  // The pictures of the scene's visible objects, on screen or not.
  std::vector<std::string> shownFiles(const Scene& scene) const;
  // Pictures decoded inside draw(): each a frame that waited for a first use.
  int decodedWhileDrawing() const { return decodedWhileDrawing_; }
  // Pictures decoded elsewhere (surfaces, best already in
  // SDL_PIXELFORMAT_ARGB8888), by file: used, and
  // freed, when the file is first drawn or preloaded instead of decoding it.
  void adopt(std::map<std::string, SDL_Surface*> decoded);
  // About how long preloading the file would take, from its size in pixels
  // and the pictures decoded so far; the file's header is read once.
  double preloadEstimateMs(const std::string& file) const;

  // The font file used for every text ("" if none was found, or before the first text).
  const std::string& fontFile() const { return fontFile_; }
  // The font file of a source: its file if given, else the family found
  // through fontconfig, else its fallback file, else any font fontconfig
  // offers ("" if there is none).
  static std::string findFont(const FontSource& font);

 private:
  struct Item {
    const Node* node;
    double x, y, alpha;  // in points, with the groups' offsets applied
  };
  struct View {  // maps points to the pixels of the current target
    double scale, ox, oy;
    double w, h;  // target size in pixels
  };
  struct Picture {
    SDL_Surface* surface[4] = {nullptr, nullptr, nullptr, nullptr};  // headless: ARGB8888, by flip bits
    SDL_Texture* tex = nullptr;                                      // windowed: unmirrored
    int w = 0, h = 0;
    bool opaque = false;  // no pixel with alpha below 255: copied without blending
    bool missing = false;
  };
  struct Drawable {                  // one picture of either backend
    SDL_Surface* surface = nullptr;  // already mirrored
    SDL_Texture* tex = nullptr;      // mirrored by flip when copied
    int flip = 0;
    int w = 0, h = 0;
    bool opaque = false;
  };
  struct TextPic {
    SDL_Surface* surface = nullptr;  // headless only
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int lastUsed = 0;
    bool kept = false;  // never dropped (the advert texts)
  };
  using TextKey = std::tuple<std::string, int, std::uint32_t, int>;

  void collect(const Scene& scene, ObjId id, double ox, double oy, double alpha, std::vector<Item>& out) const;
  void drawSprite(const Item& it, const View& v);
  void drawText(const Item& it, const View& v);
  void drawString(const std::string& s, double size, SDL_Color c, double left, double top, double boxW, double alpha,
                  double rotation, const View& v, bool centred);
  void drawAdverts(const Adverts& adverts, const View& v);
  void fillRect(double x, double y, double w, double h, SDL_Color c);  // target pixels

  // Backend operations. src is in source pixels, dst in target pixels.
  void copy(const Drawable& d, const SDL_FRect* src, const SDL_FRect& dst, double alpha);
  void copyRotated(const Drawable& d, const SDL_FRect& dst, double degrees, int flip, double alpha);
  void setTarget(bool content);
  void clear();

  // The picture mirrored as asked (flip: SDL_RendererFlip bits); mirrored
  // copies are made once, so unrotated sprites are plain copies.
  bool image(const std::string& file, int flip, Drawable& out);
  TTF_Font* font(int pixelSize);
  bool textPicture(const std::string& s, int px, SDL_Color c, int wrapPx, Drawable& out, bool keep = false);
  std::uint64_t signature(const Scene& scene, const Adverts& adverts) const;
  // Windowed, the first frame: the content picture (items[0..count)) drawn
  // by the surface backend from the adopted pictures and uploaded into the
  // content texture in one go. False if it could not be, and nothing drawn.
  bool drawContentOnCpu(const std::vector<Item>& items, size_t count, const View& pts);
  // Surface backend: the decoded pictures (unmirrored), given up by file.
  std::map<std::string, SDL_Surface*> takeDecoded();

  SDL_Renderer* r_;
  SDL_Surface* window_;             // headless: the window's picture
  SDL_Surface* current_ = nullptr;  // headless: where drawing goes now
  std::string dataDir_, fontFile_;
  FontSource fontSource_;  // looked up on the first text
  bool ttf_ = false;
  bool fontWarned_ = false;
  SDL_Texture* target_ = nullptr;  // windowed content picture
  SDL_Surface* canvas_ = nullptr;  // headless content picture
  int targetW_ = 0, targetH_ = 0;
  std::vector<int> scaleColumns_;  // headless upscale: source column per window column
  std::unordered_map<std::string, Picture> images_;
  std::map<std::string, SDL_Surface*> adopted_;  // decoded, not yet made pictures
  std::map<int, TTF_Font*> fonts_;
  std::map<TextKey, TextPic> texts_;
  int frame_ = 0;
  double scale_ = 0;  // window pixels per point at the last draw
  std::uint64_t drawnSignature_ = 0;
  double decodedMs_ = 0, decodedMegapixels_ = 0;                // picture decoding so far
  mutable std::unordered_map<std::string, double> megapixels_;  // by file, from its header
  bool drawing_ = false;
  int decodedWhileDrawing_ = 0;
};

}  // namespace plat
