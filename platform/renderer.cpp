#include "platform/renderer.h"

#include <SDL_image.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace plat {

namespace {
constexpr int kTextCacheFrames = 60;  // a text texture unused this long is dropped

std::string joinPath(const std::string& dir, const std::string& file) {
  if (dir.empty() || (!file.empty() && file[0] == '/')) return file;
  return dir.back() == '/' ? dir + file : dir + "/" + file;
}

std::uint8_t toByte(double a) { return std::uint8_t(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::string dataDir, std::string fontFile)
    : r_(renderer), dataDir_(std::move(dataDir)), fontFile_(std::move(fontFile)) {
  IMG_Init(IMG_INIT_PNG);
  ttf_ = TTF_Init() == 0;
  if (!ttf_) std::fprintf(stderr, "warning: no text rendering: %s\n", TTF_GetError());
  if (fontFile_.empty()) fontFile_ = findFont();
}

Renderer::~Renderer() {
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  for (auto& [f, pic] : images_) {
    for (SDL_Texture* t : pic.tex)
      if (t) SDL_DestroyTexture(t);
    SDL_FreeSurface(pic.surface);
  }
  for (auto& [px, f] : fonts_) TTF_CloseFont(f);
  if (target_) SDL_DestroyTexture(target_);
  if (ttf_) TTF_Quit();
}

std::string Renderer::findFont() {
  static const std::string cached = [] {
  std::string found;
  if (FcConfig* cfg = FcInitLoadConfigAndFonts()) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("C-64"));
    FcConfigSubstitute(cfg, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* m = FcFontMatch(cfg, pat, &res);
    if (m) {
      FcChar8* fam = nullptr;
      FcChar8* file = nullptr;
      if (FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch &&
          FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch &&
          strcasecmp(reinterpret_cast<const char*>(fam), "C-64") == 0)
        found = reinterpret_cast<const char*>(file);
      else if (file && found.empty())
        found = reinterpret_cast<const char*>(file);  // some font beats no text at all
      FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    FcConfigDestroy(cfg);
  }
  const char* known = "/usr/share/fonts/truetype/sixtyfour/C-64-Regular.ttf";
  std::error_code ec;
  if (found.find("C-64") == std::string::npos && std::filesystem::exists(known, ec)) found = known;
  return found;
  }();
  return cached;
}

SDL_Texture* Renderer::image(const std::string& file, int flip, bool* opaque) {
  auto it = images_.find(file);
  if (it == images_.end()) {
    Picture pic;
    if (SDL_Surface* s = IMG_Load(joinPath(dataDir_, file).c_str())) {
      pic.surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
    }
    if (pic.surface) {
      pic.opaque = true;
      for (int y = 0; y < pic.surface->h && pic.opaque; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pic.surface->pixels) + y * pic.surface->pitch);
        for (int x = 0; x < pic.surface->w; ++x)
          if ((row[x] >> 24) != 0xff) {
            pic.opaque = false;
            break;
          }
      }
    }
    if (!pic.surface) std::fprintf(stderr, "warning: could not load image %s: %s\n", file.c_str(), IMG_GetError());
    it = images_.emplace(file, pic).first;
  }
  Picture& pic = it->second;
  if (!pic.surface) return nullptr;
  if (opaque) *opaque = pic.opaque;
  flip &= 3;
  if (pic.tex[flip]) return pic.tex[flip];
  SDL_Surface* src = pic.surface;
  SDL_Surface* mirrored = nullptr;
  if (flip) {
    mirrored = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!mirrored) return nullptr;
    for (int y = 0; y < src->h; ++y) {
      int sy = (flip & SDL_FLIP_VERTICAL) ? src->h - 1 - y : y;
      auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(mirrored->pixels) + y * mirrored->pitch);
      for (int x = 0; x < src->w; ++x) out[x] = in[(flip & SDL_FLIP_HORIZONTAL) ? src->w - 1 - x : x];
    }
    src = mirrored;
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, src);
  if (mirrored) SDL_FreeSurface(mirrored);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  pic.tex[flip] = tex;
  return tex;
}

TTF_Font* Renderer::font(int px) {
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  if (ttf_ && !fontFile_.empty()) f = TTF_OpenFont(fontFile_.c_str(), px);
  if (!f && !fontWarned_) {
    fontWarned_ = true;
    std::fprintf(stderr, "warning: no font for texts (%s): %s\n", fontFile_.c_str(), TTF_GetError());
  }
  fonts_[px] = f;
  return f;
}

const Renderer::TextTex* Renderer::textTexture(const std::string& s, int px, SDL_Color c, int wrapPx) {
  std::uint32_t rgb = std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
  TextKey key{s, px, rgb, wrapPx};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* f = font(px);
    if (!f) return nullptr;
    SDL_Color white{c.r, c.g, c.b, 255};
    SDL_Surface* surf = wrapPx > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), white, Uint32(wrapPx))
                                   : TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), white, 0);
    TextTex t;
    if (surf) {
      t.tex = SDL_CreateTextureFromSurface(r_, surf);
      t.w = surf->w;
      t.h = surf->h;
      SDL_FreeSurface(surf);
      if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(key, t).first;
  }
  it->second.lastUsed = frame_;
  return it->second.tex ? &it->second : nullptr;
}

void Renderer::collect(const Scene& scene, ObjId id, double ox, double oy, double alpha,
                       std::vector<Item>& out) const {
  const Node* n = scene.node(id);
  if (!n || !n->visible) return;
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
  if (a <= 0) return;
  out.push_back({n, ox + n->x, oy + n->y, a});
}

void Renderer::prepare(SDL_Texture* tex, bool opaque, double alpha) {
  std::uint8_t a = toByte(alpha);
  SDL_SetTextureAlphaMod(tex, a);
  // Blending costs the software renderer several times a plain copy.
  SDL_SetTextureBlendMode(tex, opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void Renderer::drawSprite(const Item& it, const View& v) {
  const Node& n = *it.node;
  if (n.image.empty()) return;
  double w = std::abs(n.width * n.xScale) * v.scale, h = std::abs(n.height * n.yScale) * v.scale;
  if (w <= 0 || h <= 0) return;
  double cx = (it.x + v.ox) * v.scale, cy = (it.y + v.oy) * v.scale;
  // Cull against the target, allowing for rotation.
  double reach = (n.rotation == 0 ? 0.5 : 0.71) * std::max(w, h) *
                 std::max({1.0, std::abs(n.fillScaleX), std::abs(n.fillScaleY)});
  if (cx + reach < 0 || cx - reach > v.w || cy + reach < 0 || cy - reach > v.h) return;
  int flip = (n.xScale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (n.yScale < 0 ? SDL_FLIP_VERTICAL : 0);
  double tw = w * std::abs(n.fillScaleX), th = h * std::abs(n.fillScaleY);
  bool plain = tw == w && th == h;

  if (n.rotation != 0 || tw <= 0 || th <= 0) {
    // One picture, rotated about the centre (no tiling or clipping when rotated).
    SDL_Texture* tex = image(n.image);
    if (!tex) return;
    prepare(tex, false, it.alpha);  // the corners of a rotated copy are see-through
    SDL_FRect dst{float(cx - tw / 2), float(cy - th / 2), float(tw), float(th)};
    SDL_RenderCopyExF(r_, tex, nullptr, &dst, n.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  bool opaque = false;
  SDL_Texture* tex = image(n.image, flip, &opaque);  // already mirrored
  if (!tex) return;
  prepare(tex, opaque, it.alpha);
  if (plain) {
    SDL_FRect dst{float(cx - w / 2), float(cy - h / 2), float(w), float(h)};
    SDL_RenderCopyF(r_, tex, nullptr, &dst);
    return;
  }

  int iw = 0, ih = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &iw, &ih);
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
    k0 = long(std::floor((a - c) / t + 0.5));
    k1 = long(std::ceil((b - c) / t - 0.5));
  };
  long kx0, kx1, ky0, ky1;
  range(n.wrapX == Wrap::Repeat, ax, bx, cx, tw, kx0, kx1);
  range(n.wrapY == Wrap::Repeat, ay, by, cy, th, ky0, ky1);
  if ((kx1 - kx0 + 1) * (ky1 - ky0 + 1) > 20000) return;  // sub-pixel tiles: nothing to see
  for (long ky = ky0; ky <= ky1; ++ky) {
    double ty0 = cy + (ky - 0.5) * th, ty1 = ty0 + th;
    double y0 = std::max(ty0, ay), y1 = std::min(ty1, by);
    if (y0 >= y1) continue;
    double fy0 = (y0 - ty0) / th, fy1 = (y1 - ty0) / th;
    for (long kx = kx0; kx <= kx1; ++kx) {
      double tx0 = cx + (kx - 0.5) * tw, tx1 = tx0 + tw;
      double x0 = std::max(tx0, ax), x1 = std::min(tx1, bx);
      if (x0 >= x1) continue;
      double fx0 = (x0 - tx0) / tw, fx1 = (x1 - tx0) / tw;
      SDL_Rect src;
      src.x = int(std::floor(fx0 * iw + 1e-6));
      src.y = int(std::floor(fy0 * ih + 1e-6));
      src.w = std::max(1, int(std::ceil(fx1 * iw - 1e-6)) - src.x);
      src.h = std::max(1, int(std::ceil(fy1 * ih - 1e-6)) - src.y);
      SDL_FRect dst{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
      SDL_RenderCopyF(r_, tex, &src, &dst);
    }
  }
}

void Renderer::drawString(const std::string& s, double size, SDL_Color c, double left, double top,
                          double boxW, double alpha, double rotation, const View& v, bool centred) {
  if (s.empty() || size <= 0) return;
  int px = std::max(1, int(std::lround(size * v.scale)));
  int wrapPx = boxW > 0 ? std::max(1, int(std::lround(boxW * v.scale))) : 0;
  const TextTex* t = textTexture(s, px, c, wrapPx);
  if (!t) return;
  double x = (left + v.ox) * v.scale, y = (top + v.oy) * v.scale;
  if (centred) {
    x -= t->w / 2.0;
    y -= t->h / 2.0;
  }
  if (x > v.w || y > v.h || x + t->w < 0 || y + t->h < 0) return;
  SDL_SetTextureAlphaMod(t->tex, toByte(alpha));
  SDL_FRect dst{float(x), float(y), float(t->w), float(t->h)};
  if (rotation == 0)
    SDL_RenderCopyF(r_, t->tex, nullptr, &dst);
  else
    SDL_RenderCopyExF(r_, t->tex, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
}

void Renderer::drawText(const Item& it, const View& v) {
  const TextDef& d = it.node->text;
  SDL_Color c{d.r, d.g, d.b, 255};
  double bw = d.boxWidth, bh = d.boxHeight;
  // Without a box the position is the centre of the words themselves.
  if (bw <= 0)
    drawString(d.text, d.size, c, it.x, it.y, 0, it.alpha, it.node->rotation, v, true);
  else
    drawString(d.text, d.size, c, it.x - bw / 2, it.y - bh / 2, bw, it.alpha, it.node->rotation, v, false);
}

void Renderer::drawAdverts(const Adverts& ads, const View& v) {
  auto fill = [&](double x, double y, double w, double h, SDL_Color c) {
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_FRect rc{float((x + v.ox) * v.scale), float((y + v.oy) * v.scale), float(w * v.scale),
                 float(h * v.scale)};
    SDL_RenderFillRectF(r_, &rc);
  };
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  if (ads.bannerShowing()) {
    double top = std::clamp(ads.bannerY(), -v.oy, Scene::kContentHeight + v.oy - 50);
    fill(80, top, 320, 50, {60, 30, 10, 255});
    fill(82, top + 2, 316, 46, {230, 150, 40, 255});
    drawString("ADVERT", 6, {60, 30, 10, 255}, 88, top + 6, 0, 1, 0, v, false);
    drawString("More stone-age fun: Grumbletusk games", 8, {40, 20, 0, 255}, 88, top + 20, 304, 1, 0, v,
               false);
  }
  if (ads.interstitialShowing()) {
    fill(-v.ox, -v.oy, v.w / v.scale, v.h / v.scale, {25, 15, 10, 255});
    fill(40, 30, 400, 260, {200, 120, 30, 255});
    fill(44, 34, 392, 252, {50, 30, 15, 255});
    drawString("ADVERT", 24, {240, 180, 60, 255}, 240, 80, 0, 1, 0, v, true);
    drawString("Enjoying the hunt? The makers of Grumbletusk have more stone-age games for you.", 10,
               {255, 255, 255, 255}, 70, 130, 340, 1, 0, v, false);
    drawString("tap or press any key to close", 8, {240, 180, 60, 255}, 240, 250, 0, 1, 0, v, true);
  }
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
}

void Renderer::draw(const Scene& scene, const Adverts& adverts) {
  ++frame_;
  int W = 0, H = 0;
  SDL_GetRendererOutputSize(r_, &W, &H);
  if (W <= 0 || H <= 0) return;
  double scale = std::min(W / Scene::kContentWidth, H / Scene::kContentHeight);
  double cw = W / scale, ch = H / scale;
  double ox = (cw - Scene::kContentWidth) / 2, oy = (ch - Scene::kContentHeight) / 2;

  std::vector<Item> items;
  items.reserve(256);
  collect(scene, scene.root(), 0, 0, 1, items);
  size_t firstText = items.size();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].node->kind == ObjKind::Text) {
      firstText = i;
      break;
    }

  // The picture part at one point per pixel, then one scaled copy.
  int tw = int(std::ceil(cw - 1e-6)), th = int(std::ceil(ch - 1e-6));
  if (!target_ || tw != targetW_ || th != targetH_) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
    targetW_ = tw;
    targetH_ = th;
    if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  }
  View direct{scale, ox, oy, double(W), double(H)};
  size_t directFrom = 0;
  if (target_ && SDL_SetRenderTarget(r_, target_) == 0) {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    View pts{1, ox, oy, double(tw), double(th)};
    for (size_t i = 0; i < firstText; ++i) drawSprite(items[i], pts);
    SDL_SetRenderTarget(r_, nullptr);
    SDL_FRect dst{0, 0, float(tw * scale), float(th * scale)};
    if (dst.w < W || dst.h < H) {
      SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
      SDL_RenderClear(r_);
    }
    SDL_RenderCopyF(r_, target_, nullptr, &dst);
    directFrom = firstText;
  } else {
    SDL_SetRenderTarget(r_, nullptr);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
  }
  for (size_t i = directFrom; i < items.size(); ++i) {
    if (items[i].node->kind == ObjKind::Text)
      drawText(items[i], direct);
    else
      drawSprite(items[i], direct);
  }
  drawAdverts(adverts, direct);

  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextCacheFrames) {
      SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plat
