/*
 * Turns a scene tree and the advert state into a frame, either through an SDL_Renderer or with
 * plain loops over surface memory, depending on whether r_ is set. draw() flattens the tree with
 * collect(), paints the leading pictures into a content target, scales that to the window, then
 * paints the remaining items and the adverts directly. Sprites and texts both become a Drawable
 * from caches that image() and textPicture() fill on demand, and copy() or copyRotated() puts it
 * on the current target. Surfaces given to adopt() wait until image() claims them. draw() also
 * records the scale and signature that prepareAdvertText() and changed() depend on.
 */
#include "platform/renderer.h"

#include "platform/png.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace plat {

namespace {
constexpr int kTextCacheFrames = 60;  // a text picture unused this long is dropped

std::string joinPath(const std::string& dir, const std::string& file) {
  // An absolute file name wins over the directory, and an empty directory leaves the name relative
  // to the working directory.
  if (dir.empty() || (!file.empty() && file[0] == '/')) return file;
  return dir.back() == '/' ? dir + file : dir + "/" + file;
}

// Clamping first keeps the cast in range; 0.5 gives 127.5, which rounds to 128.
std::uint8_t toByte(double a) { return std::uint8_t(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

// Byte offsets in ptrdiff_t: y * pitch overflows int on a tall, wide picture.
Uint32* row(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
}
const Uint32* row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
}

// Source over destination, ARGB8888; a is the source's effective alpha, 0..255.
inline Uint32 blend(Uint32 s, Uint32 d, Uint32 a) {
  // Red and blue share one word, 16 bits apart. A lane holds at most 255 * 255 = 65025, and 65407
  // after the rounding terms, so neither spills into the other.
  Uint32 na = 255 - a;
  Uint32 rb = (s & 0xff00ff) * a + (d & 0xff00ff) * na;
  // Divides both lanes by 255 with rounding, using shifts: (x + 128 + (x >> 8)) >> 8. Source 200
  // over destination 100 at a = 128 gives x = 25600 + 12700 = 38300, and the result is 150.
  rb = ((rb + 0x800080 + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  Uint32 g = (s & 0xff00) * a + (d & 0xff00) * na;
  g = ((g + 0x8000 + ((g >> 8) & 0xff00)) >> 8) & 0xff00;
  // The result is forced opaque whatever alpha the destination had, so targets stay fully covered.
  return 0xff000000 | rb | g;
}

// The same rounded division by 255 as in blend(): 255 with 255 stays 255, so full alpha loses
// nothing, and 128 with 128 gives 64.
inline Uint32 mulAlpha(Uint32 sa, Uint32 alpha) { return (sa * alpha + 128 + ((sa * alpha + 128) >> 8)) >> 8; }

// Nearest-neighbour copy of src's (u0..u1, v0..v1) onto dst's (x0..x1, y0..y1)
// (pixel centres decide coverage), blended unless the source is opaque.
void softCopy(const SDL_Surface* src, double u0, double v0, double u1, double v1, SDL_Surface* dst, double x0,
              double y0, double x1, double y1, Uint32 alpha, bool opaque) {
  if (x1 <= x0 || y1 <= y0 || alpha == 0) return;
  // A pixel is covered when its centre lies in [x0, x1). Two rectangles meeting at 2.3 therefore
  // split cleanly: the left one ends with pixel 1 and the right one starts with pixel 2, so tiles
  // neither overlap nor leave a gap.
  int ix0 = std::max(0, int(std::ceil(x0 - 0.5))), ix1 = std::min(dst->w, int(std::ceil(x1 - 0.5)));
  int iy0 = std::max(0, int(std::ceil(y0 - 0.5))), iy1 = std::min(dst->h, int(std::ceil(y1 - 0.5)));
  if (ix0 >= ix1 || iy0 >= iy1) return;
  double du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
  // The source column of each target column is worked out once and reused for all rows. The buffer
  // outlives the call to save an allocation per copy, and being per thread it is not shared
  // between threads.
  static thread_local std::vector<int> cols;
  cols.resize(size_t(ix1 - ix0));
  for (int x = ix0; x < ix1; ++x)
    cols[size_t(x - ix0)] = std::clamp(int(std::floor(u0 + (x + 0.5 - x0) * du)), 0, src->w - 1);
  // Without fading or see-through pixels the inner loop needs no test and no blending, which is
  // the cheap path for backgrounds.
  bool plain = opaque && alpha == 255;
  for (int y = iy0; y < iy1; ++y) {
    int sy = std::clamp(int(std::floor(v0 + (y + 0.5 - y0) * dv)), 0, src->h - 1);
    const Uint32* in = row(src, sy);
    Uint32* out = row(dst, y) + ix0;
    const int n = ix1 - ix0;
    if (plain) {
      for (int i = 0; i < n; ++i) out[i] = in[cols[size_t(i)]] | 0xff000000;
    } else {
      for (int i = 0; i < n; ++i) {
        Uint32 s = in[cols[size_t(i)]];
        Uint32 a = alpha == 255 ? (s >> 24) : mulAlpha(s >> 24, alpha);
        // Fully clear pixels leave the target alone and fully solid ones skip the arithmetic;
        // blend() is kept for those in between.
        if (a == 0) continue;
        out[i] = a == 255 ? (s | 0xff000000) : blend(s, out[i], a);
      }
    }
  }
}

// The same, rotated by degrees (clockwise) about the centre of dst.
void softCopyRotated(const SDL_Surface* src, SDL_Surface* dst, const SDL_FRect& r, double degrees, int flip,
                     Uint32 alpha) {
  double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
  double rad = degrees * M_PI / 180, c = std::cos(rad), sn = std::sin(rad);
  // Half the size of the upright rectangle that encloses the rotated one, so the loops visit few
  // pixels in vain. A 100 x 20 box at 90 degrees gives ex = 10 and ey = 50.
  double ex = (std::abs(c) * r.w + std::abs(sn) * r.h) / 2, ey = (std::abs(sn) * r.w + std::abs(c) * r.h) / 2;
  int ix0 = std::max(0, int(std::floor(cx - ex))), ix1 = std::min(dst->w, int(std::ceil(cx + ex)));
  int iy0 = std::max(0, int(std::floor(cy - ey))), iy1 = std::min(dst->h, int(std::ceil(cy + ey)));
  // A zero width or height makes these infinite, but the box test in the loop then rejects all
  // pixels before they are used.
  double su = src->w / double(r.w), sv = src->h / double(r.h);
  for (int y = iy0; y < iy1; ++y) {
    Uint32* out = row(dst, y);
    double py = y + 0.5 - cy;
    for (int x = ix0; x < ix1; ++x) {
      double px = x + 0.5 - cx;
      // Back into the unrotated box (y down: clockwise is the usual matrix).
      double lx = c * px + sn * py + r.w / 2.0, ly = -sn * px + c * py + r.h / 2.0;
      // Target pixels are mapped back to the picture, not the other way round, so the result has
      // no holes. At 90 degrees a pixel below the centre reads the picture's right side, which is
      // a clockwise turn.
      if (lx < 0 || ly < 0 || lx >= r.w || ly >= r.h) continue;
      int u = std::min(src->w - 1, int(lx * su)), v = std::min(src->h - 1, int(ly * sv));
      // Mirroring is applied in the picture's own axes, so it takes effect before the rotation, as
      // with SDL_RenderCopyEx.
      if (flip & SDL_FLIP_HORIZONTAL) u = src->w - 1 - u;
      if (flip & SDL_FLIP_VERTICAL) v = src->h - 1 - v;
      Uint32 s = row(src, v)[u];
      Uint32 a = mulAlpha(s >> 24, alpha);
      if (a) out[x] = a == 255 ? (s | 0xff000000) : blend(s, out[x], a);
    }
  }
}

// The size a PNG file says it holds, without decoding it (0 x 0 if unknown).
std::pair<long, long> pngSize(const std::string& path) {
  unsigned char b[24] = {};
  std::ifstream in(path, std::ios::binary);
  // The first 24 bytes hold the signature and the start of the header chunk. A shorter or
  // unreadable file fails the read and counts as unknown.
  if (!in.read(reinterpret_cast<char*>(b), sizeof b) || std::memcmp(b + 1, "PNG", 3) != 0) return {0, 0};
  // PNG stores numbers with the high byte first: 00 00 01 E0 is 256 + 224 = 480.
  auto be = [&](int i) { return long(b[i]) << 24 | long(b[i + 1]) << 16 | long(b[i + 2]) << 8 | long(b[i + 3]); };
  return {be(16), be(20)};
}

// The advert service's pictures: texts over plain panels, in points.
struct AdText {
  const char* fixed;                 // the words, or nullptr for the setting below
  std::string AdSettings::*setting;  // the words the game gave
  double size;
  SDL_Color colour;
  double x, y, boxW;  // banner texts: y from the banner's top
  bool centred, banner;
  // A row with no fixed words must name a setting, because the member pointer is followed without
  // a check.
  std::string text(const AdSettings& s) const { return fixed ? std::string(fixed) : s.*setting; }
};
// The index into this table is what prepareAdvertText() takes. In a centred row x and y mark the
// middle of the rendered words, otherwise their top left corner; a boxW of 0 means no wrapping
// width.
const AdText kAdTexts[] = {
    {"ADVERT", nullptr, 6, {60, 30, 10, 255}, 88, 6, 0, false, true},
    {nullptr, &AdSettings::bannerText, 8, {40, 20, 0, 255}, 88, 20, 304, false, true},
    {"ADVERT", nullptr, 24, {240, 180, 60, 255}, 240, 80, 0, true, false},
    {nullptr, &AdSettings::interstitialText, 10, {255, 255, 255, 255}, 70, 130, 340, false, false},
    {"tap or press any key to close", nullptr, 8, {240, 180, 60, 255}, 240, 250, 0, true, false},
};

// Makes a new surface that the caller owns, or nullptr if there is no memory for it. Both flips
// can be asked for together; rows are picked by the vertical bit and columns by the horizontal
// one.
SDL_Surface* mirrored(const SDL_Surface* src, int flip) {
  SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!m) return nullptr;
  for (int y = 0; y < src->h; ++y) {
    const Uint32* in = row(src, (flip & SDL_FLIP_VERTICAL) ? src->h - 1 - y : y);
    Uint32* out = row(m, y);
    for (int x = 0; x < src->w; ++x) out[x] = in[(flip & SDL_FLIP_HORIZONTAL) ? src->w - 1 - x : x];
  }
  return m;
}
}  // namespace

// The renderer or surface is borrowed: the destructor leaves both alone, so they must outlive this
// object.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, std::string dataDir, const FontSource& font)
    : r_(renderer), window_(surface), dataDir_(std::move(dataDir)), fontFile_(font.file), fontSource_(font) {
  // SDL_ttf counts its initialisations, so the short-lived Renderer inside drawContentOnCpu() can
  // come and go without shutting the library down for this one. A failure leaves pictures working
  // and texts undrawn.
  ttf_ = TTF_Init() == 0;
  if (!ttf_) std::fprintf(stderr, "warning: no text rendering: %s\n", TTF_GetError());
}

// Textures are destroyed here, so this must run while the SDL_Renderer still exists. Fonts are
// closed before TTF_Quit(), which has to come last, and only if the matching TTF_Init() succeeded.
Renderer::~Renderer() {
  for (auto& [k, t] : texts_) {
    if (t.tex) SDL_DestroyTexture(t.tex);
    SDL_FreeSurface(t.surface);
  }
  for (auto& [f, pic] : images_) {
    if (pic.tex) SDL_DestroyTexture(pic.tex);
    for (SDL_Surface* surf : pic.surface) SDL_FreeSurface(surf);
  }
  for (auto& [f, surf] : adopted_) SDL_FreeSurface(surf);
  for (auto& [px, f] : fonts_) TTF_CloseFont(f);
  if (target_) SDL_DestroyTexture(target_);
  SDL_FreeSurface(canvas_);
  if (ttf_) TTF_Quit();
}

std::string Renderer::findFont(const FontSource& font) {
  if (!font.file.empty()) return font.file;
  // fontconfig is slow to start: each family is looked up once per process.
  static std::map<std::pair<std::string, std::string>, std::string> cache;
  const auto key = std::make_pair(font.family, font.fallbackFile);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::string found;
  if (FcConfig* cfg = FcInitLoadConfigAndFonts()) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(font.family.c_str()));
    // fontconfig expects both substitutions before a match: the first applies the configured
    // rules, the second fills in whatever the pattern leaves unset.
    FcConfigSubstitute(cfg, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* m = FcFontMatch(cfg, pat, &res);
    if (m) {
      FcChar8* fam = nullptr;
      FcChar8* file = nullptr;
      // FcFontMatch() returns its nearest font even when the family is not installed, so the
      // family it reports is compared with the one asked for, ignoring case.
      if (FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch &&
          FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch &&
          strcasecmp(reinterpret_cast<const char*>(fam), font.family.c_str()) == 0)
        found = reinterpret_cast<const char*>(file);
      else if (file && found.empty())
        found = reinterpret_cast<const char*>(file);  // some font beats no text at all
      // fam and file point into m, so the path has to be copied into found before this.
      FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(cfg);
  }
  std::error_code ec;
  if (!font.fallbackFile.empty() && found.find(font.family) == std::string::npos &&
      std::filesystem::exists(font.fallbackFile, ec))
    found = font.fallbackFile;
  // An empty result is remembered too, so a machine without fonts is searched once per key.
  return cache[key] = found;
}

// Appends the drawable objects in tree order, which is painting order: later ones cover earlier
// ones. An invisible node hides its whole subtree. Offsets add up and alphas multiply: a group at
// (10, 20) with alpha 0.5 holding a sprite at (5, 5) with alpha 0.5 yields (15, 25) and 0.25.
void Renderer::collect(const Scene& scene, ObjId id, double ox, double oy, double alpha, std::vector<Item>& out) const {
  const Node* n = scene.node(id);
  if (!n || !n->visible) return;
  // The root's own position and alpha are not applied; it merely holds the top-level objects.
  if (id == scene.root()) {
    for (ObjId c : n->children) collect(scene, c, ox, oy, alpha, out);
    return;
  }
  double a = alpha * n->alpha;
  if (n->kind == ObjKind::Group) {
    // Groups offset their children and fade them; they draw nothing themselves.
    for (ObjId c : n->children) collect(scene, c, ox + n->x, oy + n->y, a, out);
    return;
  }
  // Fully faded objects are left out, so they cost no drawing, and signature() does not see them
  // either.
  if (a <= 0) return;
  out.push_back({n, ox + n->x, oy + n->y, a});
}

// On the first request for a file this takes an adopted surface or decodes the PNG, brings it to
// ARGB8888 and stores it for the backend in use. Later requests are lookups. Returns false,
// leaving out unfilled, when the picture cannot be had.
bool Renderer::image(const std::string& file, int flip, Drawable& out) {
  auto it = images_.find(file);
  if (it == images_.end()) {
    Uint64 t0 = SDL_GetPerformanceCounter();
    Picture pic;
    SDL_Surface* surf = nullptr;
    SDL_Surface* decoded = nullptr;
    // The surface's ownership moves from adopted_ to this function. A null one falls through to
    // decoding the file.
    if (auto a = adopted_.find(file); a != adopted_.end()) {
      decoded = a->second;
      adopted_.erase(a);
    }
    std::string error;
    if (!decoded) {
      if (drawing_) ++decodedWhileDrawing_;
      decoded = loadPng(joinPath(dataDir_, file), error);
    }
    if (decoded && decoded->format->format == SDL_PIXELFORMAT_ARGB8888) {
      surf = decoded;
    } else if (decoded) {
      // The pixel loops read 32-bit ARGB words directly, so another format has to be converted
      // before anything touches the pixels.
      surf = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
      if (!surf) error = SDL_GetError();
      SDL_FreeSurface(decoded);
    }
    if (surf) {
      pic.w = surf->w;
      pic.h = surf->h;
      // One pixel below full alpha settles it, and the scan stops there; an opaque picture is read
      // to the end. The answer lets copy() skip blending.
      pic.opaque = true;
      for (int y = 0; y < surf->h && pic.opaque; ++y)
        for (int x = 0; x < surf->w; ++x)
          if ((row(surf, y)[x] >> 24) != 0xff) {
            pic.opaque = false;
            break;
          }
      if (r_) {
        pic.tex = SDL_CreateTextureFromSurface(r_, surf);
        SDL_FreeSurface(surf);
        if (!pic.tex) {
          pic.missing = true;
          std::fprintf(stderr, "warning: could not make a texture of %s: %s\n", file.c_str(), SDL_GetError());
        }
      } else {
        // Slot 0 is the unmirrored picture; the other three are made from it when first needed.
        pic.surface[0] = surf;
      }
      // The time covers conversion, the opacity scan and the texture upload as well as decoding,
      // since a preload pays for all of them.
      double ms = double(SDL_GetPerformanceCounter() - t0) * 1000 / double(SDL_GetPerformanceFrequency());
      decodedMs_ += ms;
      decodedMegapixels_ += pic.w * pic.h * 1e-6;
    } else {
      // The failure is cached like a picture, so the warning appears once and the file is not
      // tried again on each frame. release() clears the mark.
      pic.missing = true;
      std::fprintf(stderr, "warning: could not load image %s: %s\n", file.c_str(), error.c_str());
    }
    it = images_.emplace(file, pic).first;
  }
  Picture& pic = it->second;
  if (pic.missing) return false;
  // Keeps the index within the four surface slots: 0 plain, 1 horizontal, 2 vertical, 3 both.
  flip &= 3;
  out.w = pic.w;
  out.h = pic.h;
  out.opaque = pic.opaque;
  if (r_) {
    out.tex = pic.tex;
    out.flip = flip;
    return true;
  }
  // If memory runs out the slot stays null, the sprite is skipped this time, and the next request
  // tries again.
  if (!pic.surface[flip]) pic.surface[flip] = mirrored(pic.surface[0], flip);
  if (!pic.surface[flip]) return false;
  out.surface = pic.surface[flip];
  return true;
}

// Takes ownership of all surfaces passed in. One whose file is already loaded or waiting is freed
// at once, so the first to arrive is kept.
void Renderer::adopt(std::map<std::string, SDL_Surface*> decoded) {
  for (auto& [file, surf] : decoded) {
    if (images_.count(file) || adopted_.count(file))
      SDL_FreeSurface(surf);
    else
      adopted_[file] = surf;
  }
}

// The Drawable is thrown away; what counts is the cache entry image() leaves behind. Headless
// mirrors are still made at the first flipped draw.
void Renderer::preload(const std::string& file) {
  Drawable d;
  image(file, 0, d);
}

// Scales the average cost so far by the file's size: after 4 megapixels in 40 ms, a 1000 x 500
// picture (0.5 megapixels) is put at 5 ms. It gives 0 until something has been decoded, and for a
// file whose header cannot be read.
double Renderer::preloadEstimateMs(const std::string& file) const {
  auto it = megapixels_.find(file);
  if (it == megapixels_.end()) {
    auto [w, h] = pngSize(joinPath(dataDir_, file));
    it = megapixels_.emplace(file, double(w) * double(h) * 1e-6).first;
  }
  return decodedMegapixels_ > 0 ? it->second * decodedMs_ / decodedMegapixels_ : 0;
}

// Drops a picture still waiting in adopted_ as well as one already in use. An unknown file is
// ignored.
void Renderer::release(const std::string& file) {
  if (auto a = adopted_.find(file); a != adopted_.end()) {
    SDL_FreeSurface(a->second);
    adopted_.erase(a);
  }
  auto it = images_.find(file);
  if (it == images_.end()) return;
  if (it->second.tex) SDL_DestroyTexture(it->second.tex);
  for (SDL_Surface* surf : it->second.surface) SDL_FreeSurface(surf);
  images_.erase(it);
}

// images_ also holds the marks of files that failed to load, so their names are in this list too.
std::vector<std::string> Renderer::loadedFiles() const {
  std::vector<std::string> files;
  files.reserve(images_.size() + adopted_.size());
  for (const auto& [file, pic] : images_) files.push_back(file);
  for (const auto& [file, surf] : adopted_) files.push_back(file);
  return files;
}

// A file is listed once per object that shows it, so the result may hold duplicates.
std::vector<std::string> Renderer::shownFiles(const Scene& scene) const {
  // Faded-out objects count too: they may fade in without the scene
  // otherwise changing.
  std::vector<std::string> files;
  // A lambda cannot name itself, so it receives itself as the first argument in order to recurse.
  auto walk = [&](auto& self, ObjId id) -> void {
    const Node* n = scene.node(id);
    if (!n || !n->visible) return;
    if (!n->image.empty()) files.push_back(n->image);
    for (ObjId c : n->children) self(self, c);
  };
  walk(walk, scene.root());
  return files;
}

// Opens one font per pixel size and keeps it until the destructor. A failure is stored as nullptr,
// so that size is not retried, and a single warning serves all sizes.
TTF_Font* Renderer::font(int px) {
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  if (fontFile_.empty()) fontFile_ = findFont(fontSource_);  // on the first text: the title has none
  if (ttf_ && !fontFile_.empty()) f = TTF_OpenFont(fontFile_.c_str(), px);
  if (!f && !fontWarned_) {
    fontWarned_ = true;
    std::fprintf(stderr, "warning: no font for texts (%s): %s\n", fontFile_.c_str(), TTF_GetError());
  }
  fonts_[px] = f;
  return f;
}

// Renders a text once per combination of words, size, colour and wrap width, then serves it from
// texts_. With keep set, the picture is exempt from the clean-up at the end of draw().
bool Renderer::textPicture(const std::string& s, int px, SDL_Color c, int wrapPx, Drawable& out, bool keep) {
  // The colour's alpha is not part of the key: texts are rendered solid and faded by copy(), so a
  // fading text reuses one picture instead of making a new one per step.
  std::uint32_t rgb = std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
  TextKey key{s, px, rgb, wrapPx};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextPic t;
    if (TTF_Font* f = font(px)) {
      SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{c.r, c.g, c.b, 255}, Uint32(wrapPx));
      if (surf) {
        t.surface = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surf);
      }
      if (t.surface) {
        // The size must be noted now, as the windowed path frees the surface just below.
        t.w = t.surface->w;
        t.h = t.surface->h;
      }
      if (t.surface && r_) {
        t.tex = SDL_CreateTextureFromSurface(r_, t.surface);
        if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(t.surface);
        t.surface = nullptr;
      }
    }
    // A failed rendering is stored as well, as an entry without a picture, and the same text is
    // not attempted again while that entry stays in use.
    it = texts_.emplace(key, t).first;
  }
  TextPic& t = it->second;
  t.lastUsed = frame_;
  // Once kept, a text stays kept: an ordinary draw with keep false does not undo it.
  t.kept = t.kept || keep;
  if (r_ ? !t.tex : !t.surface) return false;
  out.surface = t.surface;
  out.tex = t.tex;
  out.flip = 0;
  out.w = t.w;
  out.h = t.h;
  out.opaque = false;
  return true;
}

void Renderer::copy(const Drawable& d, const SDL_FRect* src, const SDL_FRect& dst, double alpha) {
  std::uint8_t a = toByte(alpha);
  if (!r_) {
    SDL_FRect s = src ? *src : SDL_FRect{0, 0, float(d.w), float(d.h)};
    softCopy(d.surface, s.x, s.y, s.x + s.w, s.y + s.h, current_, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, a,
             d.opaque);
    return;
  }
  // The modulation stays on the texture after a copy, so it is set each time; otherwise one faded
  // sprite would fade the next user of the same picture.
  SDL_SetTextureAlphaMod(d.tex, a);
  // Blending is switched off only when neither the picture nor the fade lets anything through.
  SDL_SetTextureBlendMode(d.tex, d.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_Rect s;
  if (src) {
    s.x = int(std::floor(src->x + 1e-4));
    s.y = int(std::floor(src->y + 1e-4));
    s.w = std::max(1, int(std::ceil(src->x + src->w - 1e-4)) - s.x);
    s.h = std::max(1, int(std::ceil(src->y + src->h - 1e-4)) - s.y);
    // src is in the mirrored picture's pixels; the texture is unmirrored.
    if (d.flip & SDL_FLIP_HORIZONTAL) s.x = d.w - s.x - s.w;
    if (d.flip & SDL_FLIP_VERTICAL) s.y = d.h - s.y - s.h;
  }
  if (d.flip)
    SDL_RenderCopyExF(r_, d.tex, src ? &s : nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(d.flip));
  else
    SDL_RenderCopyF(r_, d.tex, src ? &s : nullptr, &dst);
}

// Expects d unmirrored, fetched with flip 0, and applies flip itself; a picture already mirrored
// by image() would be flipped back.
void Renderer::copyRotated(const Drawable& d, const SDL_FRect& dst, double degrees, int flip, double alpha) {
  std::uint8_t a = toByte(alpha);
  if (!r_) {
    softCopyRotated(d.surface, current_, dst, degrees, flip, a);
    return;
  }
  SDL_SetTextureAlphaMod(d.tex, a);
  SDL_SetTextureBlendMode(d.tex, SDL_BLENDMODE_BLEND);  // the corners of a rotated copy are see-through
  SDL_RenderCopyExF(r_, d.tex, nullptr, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// content selects the one-pixel-per-point picture, otherwise the window. All later drawing goes
// there until the next call.
void Renderer::setTarget(bool content) {
  if (!r_) {
    current_ = content ? canvas_ : window_;
    return;
  }
  SDL_SetRenderTarget(r_, content ? target_ : nullptr);
}

void Renderer::clear() {
  if (!r_) {
    SDL_FillRect(current_, nullptr, 0xff000000);
    return;
  }
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
}

// Always solid: the colour's alpha is ignored. The surface backend rounds to whole pixels.
void Renderer::fillRect(double x, double y, double w, double h, SDL_Color c) {
  if (!r_) {
    SDL_Rect rc{int(std::lround(x)), int(std::lround(y)), int(std::lround(w)), int(std::lround(h))};
    SDL_FillRect(current_, &rc, SDL_MapRGBA(current_->format, c.r, c.g, c.b, 255));
    return;
  }
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
  SDL_FRect rc{float(x), float(y), float(w), float(h)};
  SDL_RenderFillRectF(r_, &rc);
}

void Renderer::drawSprite(const Item& it, const View& v) {
  const Node& n = *it.node;
  if (n.image.empty()) return;
  // The sign of a scale only means mirroring, handled through flip below, so sizes use absolute
  // values. w x h is the object's box; tw x th is one copy of the picture inside it.
  double w = std::abs(n.width * n.xScale) * v.scale, h = std::abs(n.height * n.yScale) * v.scale;
  if (w <= 0 || h <= 0) return;
  double cx = (it.x + v.ox) * v.scale, cy = (it.y + v.oy) * v.scale;
  double tw = w * std::abs(n.fillScaleX), th = h * std::abs(n.fillScaleY);
  // Cull against the target, allowing for rotation and a larger picture.
  double reach = (n.rotation == 0 ? 0.5 : 0.71) * std::max({w, h, tw, th});
  if (cx + reach < 0 || cx - reach > v.w || cy + reach < 0 || cy - reach > v.h) return;
  int flip = (n.xScale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (n.yScale < 0 ? SDL_FLIP_VERTICAL : 0);

  Drawable d;
  if (n.rotation != 0 || tw <= 0 || th <= 0) {
    // One picture, rotated about the centre (no tiling or clipping when rotated).
    if (!image(n.image, 0, d)) return;
    copyRotated(d, SDL_FRect{float(cx - tw / 2), float(cy - th / 2), float(tw), float(th)}, n.rotation, flip, it.alpha);
    return;
  }
  if (!image(n.image, flip, d)) return;  // already mirrored
  // The usual case of one picture filling its box needs neither tiles nor clipping.
  if (tw == w && th == h) {
    copy(d, nullptr, SDL_FRect{float(cx - w / 2), float(cy - h / 2), float(w), float(h)}, it.alpha);
    return;
  }

  // The part of the box that can be seen.
  double ax = std::max(cx - w / 2, 0.0), bx = std::min(cx + w / 2, v.w);
  double ay = std::max(cy - h / 2, 0.0), by = std::min(cy + h / 2, v.h);
  if (ax >= bx || ay >= by) return;
  // Tile k spans centre + (k - 1/2 .. k + 1/2) * tile; a clamped axis has only tile 0.
  auto range = [](bool repeat, double a, double b, double c, double t, long& k0, long& k1) {
    if (!repeat) {
      k0 = k1 = 0;
      return;
    }
    // For a box from 0 to 100 centred on 50 with tiles of 40, this gives floor(-0.75) = -1 and
    // ceil(0.75) = 1: three tiles covering -10 to 110.
    k0 = long(std::floor((a - c) / t + 0.5));
    k1 = long(std::ceil((b - c) / t - 0.5));
  };
  long kx0, kx1, ky0, ky1;
  range(n.wrapX == Wrap::Repeat, ax, bx, cx, tw, kx0, kx1);
  range(n.wrapY == Wrap::Repeat, ay, by, cy, th, ky0, ky1);
  if ((kx1 - kx0 + 1) * (ky1 - ky0 + 1) > 20000) return;  // sub-pixel tiles: nothing to see
  if (r_) {
    // Whole tiles, clipped to the pixels whose centres lie in the box: a
    // texture's source rectangle is whole pixels, so a cut tile would stretch.
    int ix0 = int(std::ceil(ax - 0.5)), ix1 = int(std::ceil(bx - 0.5));
    int iy0 = int(std::ceil(ay - 0.5)), iy1 = int(std::ceil(by - 0.5));
    if (ix0 >= ix1 || iy0 >= iy1) return;
    SDL_Rect clip{ix0, iy0, ix1 - ix0, iy1 - iy0};
    // Uses the same pixel-centre rule as softCopy(), so both backends fill the same pixels. The
    // clip is renderer state and has to be lifted after the loop, or it would cut whatever is
    // drawn next.
    SDL_RenderSetClipRect(r_, &clip);
    for (long ky = ky0; ky <= ky1; ++ky)
      for (long kx = kx0; kx <= kx1; ++kx)
        copy(d, nullptr, SDL_FRect{float(cx + (kx - 0.5) * tw), float(cy + (ky - 0.5) * th), float(tw), float(th)},
             it.alpha);
    SDL_RenderSetClipRect(r_, nullptr);
    return;
  }
  // softCopy() accepts fractional source bounds, so here the tiles themselves are cut to the
  // visible box. With the box above and a picture 20 pixels wide, tile -1 spans -10 to 30, is cut
  // to 0 to 30, and reads source columns 5 to 20.
  for (long ky = ky0; ky <= ky1; ++ky) {
    double ty0 = cy + (ky - 0.5) * th, ty1 = ty0 + th;
    double y0 = std::max(ty0, ay), y1 = std::min(ty1, by);
    if (y0 >= y1) continue;
    for (long kx = kx0; kx <= kx1; ++kx) {
      double tx0 = cx + (kx - 0.5) * tw, tx1 = tx0 + tw;
      double x0 = std::max(tx0, ax), x1 = std::min(tx1, bx);
      if (x0 >= x1) continue;
      SDL_FRect src{float((x0 - tx0) / tw * d.w), float((y0 - ty0) / th * d.h), float((x1 - x0) / tw * d.w),
                    float((y1 - y0) / th * d.h)};
      copy(d, &src, SDL_FRect{float(x0), float(y0), float(x1 - x0), float(y1 - y0)}, it.alpha);
    }
  }
}

// left, top, size and boxW are in points. The text is rendered at its final pixel size and copied
// one to one, so glyphs are not resampled unless rotated: size 8 at scale 2.5 is rendered at 20
// pixels.
void Renderer::drawString(const std::string& s, double size, SDL_Color c, double left, double top, double boxW,
                          double alpha, double rotation, const View& v, bool centred) {
  if (s.empty() || size <= 0) return;
  int px = std::max(1, int(std::lround(size * v.scale)));
  int wrapPx = boxW > 0 ? std::max(1, int(std::lround(boxW * v.scale))) : 0;
  Drawable d;
  if (!textPicture(s, px, c, wrapPx, d)) return;
  double x = (left + v.ox) * v.scale, y = (top + v.oy) * v.scale;
  // left and top then mean the middle of the words, whose size is known only after rendering.
  if (centred) {
    x -= d.w / 2.0;
    y -= d.h / 2.0;
  }
  if (x > v.w || y > v.h || x + d.w < 0 || y + d.h < 0) return;
  SDL_FRect dst{float(x), float(y), float(d.w), float(d.h)};
  if (rotation == 0)
    copy(d, nullptr, dst, alpha);
  else
    copyRotated(d, dst, rotation, 0, alpha);
}

void Renderer::drawText(const Item& it, const View& v) {
  const TextDef& d = it.node->text;
  SDL_Color c{d.r, d.g, d.b, 255};
  // An object's position is its centre, but boxed words start at the box's top left corner: a 200
  // x 40 box at (240, 160) starts its text at (140, 140).
  double bw = d.boxWidth, bh = d.boxHeight;
  // Without a box the position is the centre of the words themselves.
  if (bw <= 0)
    drawString(d.text, d.size, c, it.x, it.y, 0, it.alpha, it.node->rotation, v, true);
  else
    drawString(d.text, d.size, c, it.x - bw / 2, it.y - bh / 2, bw, it.alpha, it.node->rotation, v, false);
}

void Renderer::drawAdverts(const Adverts& ads, const View& v) {
  auto fill = [&](double x, double y, double w, double h, SDL_Color c) {
    fillRect((x + v.ox) * v.scale, (y + v.oy) * v.scale, w * v.scale, h * v.scale, c);
  };
  auto texts = [&](bool banner, double top) {
    for (const AdText& t : kAdTexts)
      if (t.banner == banner)
        drawString(t.text(ads.settings()), t.size, t.colour, t.x, top + t.y, t.boxW, 1, 0, v, t.centred);
  };
  // Marks the advert texts as kept and makes those missing at this scale before they are drawn.
  if (ads.bannerShowing() || ads.interstitialShowing()) prepareAdverts(ads);
  if (ads.bannerShowing()) {
    // Keeps the 50-point banner wholly inside the window. Points run from -oy to kContentHeight +
    // oy there, because the letter-box margins are visible too.
    double top = std::clamp(ads.bannerY(), -v.oy, Scene::kContentHeight + v.oy - 50);
    fill(80, top, 320, 50, {60, 30, 10, 255});
    fill(82, top + 2, 316, 46, {230, 150, 40, 255});
    texts(true, top);
  }
  if (ads.interstitialShowing()) {
    // Starts at the window's corner rather than the content's, so the margins are covered along
    // with the scene and any banner.
    fill(-v.ox, -v.oy, v.w / v.scale, v.h / v.scale, {25, 15, 10, 255});
    fill(40, 30, 400, 260, {200, 120, 30, 255});
    fill(44, 34, 392, 252, {50, 30, 15, 255});
    texts(false, 0);
  }
}

// Returns true even if the rendering failed, so that a caller stepping through i goes on to the
// next text. Before the first draw() the scale is unknown and it returns false.
bool Renderer::prepareAdvertText(const Adverts& ads, size_t i) {
  if (i >= std::size(kAdTexts) || scale_ <= 0) return false;
  const AdText& t = kAdTexts[i];
  // Must round exactly as drawString() does: the pixel size and wrap width are part of the cache
  // key, and a difference would leave the prepared picture unused.
  int px = std::max(1, int(std::lround(t.size * scale_)));
  int wrapPx = t.boxW > 0 ? std::max(1, int(std::lround(t.boxW * scale_))) : 0;
  Drawable d;
  textPicture(t.text(ads.settings()), px, t.colour, wrapPx, d, true);
  return true;
}

void Renderer::prepareAdverts(const Adverts& ads) {
  for (size_t i = 0; prepareAdvertText(ads, i); ++i) {
  }
}

bool Renderer::drawContentOnCpu(const std::vector<Item>& items, size_t count, const View& pts) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, int(pts.w), int(pts.h), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return false;
  {
    // The pictures are lent to a drawing of the surface kind and taken back
    // for the textures of the frames after this one.
    Renderer cpu(nullptr, canvas, dataDir_, fontSource_);
    // adopted_ is left empty by this, and cpu owns the surfaces until they are handed back below.
    cpu.adopt(std::exchange(adopted_, {}));
    cpu.current_ = canvas;
    cpu.clear();
    for (size_t i = 0; i < count; ++i) cpu.drawSprite(items[i], pts);
    // Without this the temporary's destructor would free the surfaces, and the next frames would
    // have to decode the files again. The inner block ends before the canvas it draws on is freed.
    for (auto& [file, surf] : cpu.takeDecoded()) adopted_.emplace(file, surf);
  }
  // The canvas has the size and pixel format of target_, so it uploads without conversion. On
  // failure draw() paints the content in the ordinary way.
  bool ok = SDL_UpdateTexture(target_, nullptr, canvas->pixels, canvas->pitch) == 0;
  SDL_FreeSurface(canvas);
  return ok;
}

// Slot 0 is emptied as its surface is handed over, so the loop after it frees just the mirrors.
// The caller owns the result, and nothing is left for the destructor to free twice.
std::map<std::string, SDL_Surface*> Renderer::takeDecoded() {
  std::map<std::string, SDL_Surface*> out = std::exchange(adopted_, {});
  for (auto& [file, pic] : images_) {
    if (pic.surface[0]) out.emplace(file, std::exchange(pic.surface[0], nullptr));
    for (SDL_Surface*& surf : pic.surface) {
      SDL_FreeSurface(surf);
      surf = nullptr;
    }
  }
  images_.clear();
  return out;
}

void Renderer::draw(const Scene& scene, const Adverts& adverts) {
  ++frame_;
  drawing_ = true;
  // Clears the flag on the early return as well as at the end, so later preloads are not counted
  // as decoded while drawing.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{drawing_};
  int W = 0, H = 0;
  if (r_)
    SDL_GetRendererOutputSize(r_, &W, &H);
  else if (window_)
    W = window_->w, H = window_->h;
  if (W <= 0 || H <= 0) return;
  // The smaller ratio fits the whole content. If the content were 480 x 320 points, a 960 x 800
  // window would give scale 2, a visible area of 480 x 400 and oy = 40; the margins show whatever
  // the scene has there.
  double scale = std::min(W / Scene::kContentWidth, H / Scene::kContentHeight);
  double cw = W / scale, ch = H / scale;
  double ox = (cw - Scene::kContentWidth) / 2, oy = (ch - Scene::kContentHeight) / 2;
  scale_ = scale;
  drawnSignature_ = signature(scene, adverts);

  std::vector<Item> items;
  items.reserve(256);
  collect(scene, scene.root(), 0, 0, 1, items);
  // Without any text this stays at the end of the list, and the whole scene goes through the
  // content picture.
  size_t firstText = items.size();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].node->kind == ObjKind::Text) {
      firstText = i;
      break;
    }

  // The picture part at one point per pixel, then one scaled copy.
  int tw = int(std::ceil(cw - 1e-6)), th = int(std::ceil(ch - 1e-6));
  // A target that could not be made is tried again on the next frame; meanwhile everything is
  // drawn directly.
  if (tw != targetW_ || th != targetH_ || (r_ ? !target_ : !canvas_)) {
    if (target_) SDL_DestroyTexture(target_);
    SDL_FreeSurface(canvas_);
    target_ = nullptr;
    canvas_ = nullptr;
    if (r_) {
      target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
      if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    } else {
      canvas_ = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
      scaleColumns_.resize(size_t(W));
      // Samples at pixel centres: at scale 2, columns 0 and 1 read source 0, and columns 2 and 3
      // read source 1.
      for (int x = 0; x < W; ++x) scaleColumns_[size_t(x)] = std::min(tw - 1, int((x + 0.5) / scale));
    }
    targetW_ = tw;
    targetH_ = th;
  }
  View direct{scale, ox, oy, double(W), double(H)};
  size_t directFrom = 0;
  bool haveContent = r_ ? target_ != nullptr : canvas_ != nullptr;
  if (haveContent) {
    View pts{1, ox, oy, double(tw), double(th)};
    // If the CPU path fails, the block below clears the target and redraws it in full, so nothing
    // half done remains.
    if (!(r_ && frame_ == 1 && drawContentOnCpu(items, firstText, pts))) {
      setTarget(true);
      clear();
      for (size_t i = 0; i < firstText; ++i) drawSprite(items[i], pts);
    }
    setTarget(false);
    if (r_) {
      SDL_FRect dst{0, 0, float(tw * scale), float(th * scale)};
      // The copy normally covers the window; where rounding leaves it short, the edge must not
      // show an old frame.
      if (dst.w < W || dst.h < H) clear();
      SDL_RenderCopyF(r_, target_, nullptr, &dst);
    } else {
      // Nearest-neighbour upscale; a window row repeats the one above when
      // both come from the same content row.
      int lastSy = -1;
      for (int y = 0; y < H; ++y) {
        int sy = std::min(th - 1, int((y + 0.5) / scale));
        Uint32* out = row(window_, y);
        if (sy == lastSy) {
          // lastSy starts at -1, so row 0 is not copied from a row above it. Four bytes per pixel
          // assumes a 32-bit window surface, as row() does.
          std::memcpy(out, row(window_, y - 1), size_t(W) * 4);
          continue;
        }
        const Uint32* in = row(canvas_, sy);
        for (int x = 0; x < W; ++x) out[x] = in[scaleColumns_[size_t(x)]];
        lastSy = sy;
      }
    }
    // Items before this index are already in the scaled picture; drawing them again would blend
    // see-through ones twice.
    directFrom = firstText;
  } else {
    setTarget(false);
    clear();
  }
  for (size_t i = directFrom; i < items.size(); ++i) {
    if (items[i].node->kind == ObjKind::Text)
      drawText(items[i], direct);
    else
      drawSprite(items[i], direct);
  }
  drawAdverts(adverts, direct);

  for (auto it = texts_.begin(); it != texts_.end();) {
    // Runs after drawing, when this frame's texts carry the current number. A text last used in
    // frame 10 is dropped in frame 71.
    if (!it->second.kept && frame_ - it->second.lastUsed > kTextCacheFrames) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      SDL_FreeSurface(it->second.surface);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {
// Mixes values byte by byte in call order, so the same values in another order give a different
// result.
struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void operator()(const T& v) {
    // Reads the raw bytes, so it suits plain numbers, flags and enums, but not structs with
    // padding, whose unused bytes may differ between equal values.
    bytes(&v, sizeof v);
  }
  // A string object's own bytes hold pointers and capacity, so its contents are hashed first. This
  // overload is preferred to the template for std::string.
  void operator()(const std::string& v) { (*this)(std::hash<std::string>{}(v)); }
};
}  // namespace

// Condenses what collect() would draw, plus window size and advert state, into one number. A Node
// or TextDef field that starts to affect drawing must be added here too, or changed() will miss it
// and the old frame will stay on screen.
std::uint64_t Renderer::signature(const Scene& scene, const Adverts& ads) const {
  std::vector<Item> items;
  items.reserve(256);
  collect(scene, scene.root(), 0, 0, 1, items);
  Hash h;
  int W = 0, H = 0;
  if (r_)
    SDL_GetRendererOutputSize(r_, &W, &H);
  else if (window_)
    W = window_->w, H = window_->h;
  h(W), h(H), h(items.size());
  for (const Item& it : items) {
    const Node& n = *it.node;
    h(n.id), h(n.kind), h(it.x), h(it.y), h(it.alpha), h(n.width), h(n.height), h(n.rotation), h(n.xScale), h(n.yScale),
        h(n.fillScaleX), h(n.fillScaleY), h(n.wrapX), h(n.wrapY);
    if (n.kind == ObjKind::Text) {
      const TextDef& t = n.text;
      h(t.text), h(t.size), h(t.boxWidth), h(t.boxHeight), h(t.r), h(t.g), h(t.b);
    } else {
      h(n.image);
    }
  }
  h(ads.bannerShowing()), h(ads.interstitialShowing()), h(ads.bannerY());
  return h.h;
}

bool Renderer::changed(const Scene& scene, const Adverts& adverts) const {
  // With no frame drawn yet there is no signature to compare with, so the first call asks for a
  // draw.
  return frame_ == 0 || signature(scene, adverts) != drawnSignature_;
}

}  // namespace plat
