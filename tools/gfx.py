"""Small pixel-art toolkit shared by the asset generator.

Pictures are numpy RGBA arrays (uint8, H x W x 4).  Characters are drawn at
their in-game point size from text grids and blown up with nearest-neighbour,
so one template pixel is one game point and everything shares the same grain.
"""
import os
import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

C64_FONT = "/usr/share/fonts/truetype/sixtyfour/C-64-Regular.ttf"
FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def hexc(s, a=255):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), a)


# One palette for every character so the cast looks like one world.
PAL = {
    "o": "2a1a12",                                   # outline
    "h": "4a2a18", "H": "74462a",                    # hair
    "s": "f0b27a", "S": "c9834f",                    # skin
    "k": "1a1010", "w": "f6f0e0", "m": "8a2a20",     # eye, white, mouth
    "t": "e0922e", "T": "b06a1c", "p": "5a3010",     # leopard tunic
    "b": "7a4a22", "f": "a8743e",                    # belt, fur boots
    "g": "9c9a90", "G": "66645c", "l": "cecac0",     # stone
    "n": "8e5c2e", "N": "5e3a1a",                    # wood
    "r": "6cb23e", "R": "3f7a26", "y": "dcdc7c",     # raptor
    "z": "f2ead0",                                   # teeth and claws
    "c": "cc7a3c", "C": "8c4a20", "q": "eec48c",     # triceratops
    "v": "a86a9a", "V": "6e3e66", "u": "e0a8b0",     # pterodactyl
    "a": "f2d02a", "A": "2a2218", "i": "d8f0ff",     # wasp
    "e": "5aa090", "E": "356a5e", "j": "a6d8c0",     # brontosaurus
    "x": "3a86d0", "X": "1e4e8a", "F": "f08a3a", "Y": "b0e0f4",  # fish
    "d": "b4482a", "D": "6e2818", "L": "ecb27c",     # t-rex
    "B": "efe6cc", "K": "b4a88c",                    # bone
    "1": "d02020", "2": "ff8a1a", "3": "ffd84a", "4": "fff6c0",  # red..white-hot
}
PALC = {k: hexc(v) for k, v in PAL.items()}
PALC["i"] = hexc(PAL["i"], 170)   # wasp wings are see-through


def grid(text, pal=PALC, width=None):
    rows = [r for r in text.strip("\n").split("\n")]
    rows = [r.rstrip() for r in rows]
    w = width or max(len(r) for r in rows)
    out = np.zeros((len(rows), w, 4), np.uint8)
    for y, r in enumerate(rows):
        for x, ch in enumerate(r[:w]):
            if ch in (".", " "):
                continue
            out[y, x] = pal[ch]
    return out


def canvas(w, h):
    return np.zeros((h, w, 4), np.uint8)


def paste(dst, src, x, y):
    """Binary-alpha paste of src onto dst with its top left at (x, y)."""
    h, w = src.shape[:2]
    H, W = dst.shape[:2]
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(W, x + w), min(H, y + h)
    if x1 <= x0 or y1 <= y0:
        return dst
    s = src[y0 - y:y1 - y, x0 - x:x1 - x]
    m = s[..., 3] > 0
    d = dst[y0:y1, x0:x1]
    d[m] = s[m]
    return dst


def alpha_over(dst, src, x=0, y=0):
    """Proper alpha compositing (float), for soft overlays."""
    h, w = src.shape[:2]
    H, W = dst.shape[:2]
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(W, x + w), min(H, y + h)
    if x1 <= x0 or y1 <= y0:
        return dst
    s = src[y0 - y:y1 - y, x0 - x:x1 - x].astype(np.float32) / 255
    d = dst[y0:y1, x0:x1].astype(np.float32) / 255
    sa, da = s[..., 3:4], d[..., 3:4]
    oa = sa + da * (1 - sa)
    oc = np.where(oa > 0, (s[..., :3] * sa + d[..., :3] * da * (1 - sa)) / np.maximum(oa, 1e-6), 0)
    dst[y0:y1, x0:x1] = np.clip(np.concatenate([oc, oa], -1) * 255 + 0.5, 0, 255).astype(np.uint8)
    return dst


def outline(img, color=PALC["o"], diagonal=False):
    """Dark rim on the transparent pixels that touch the figure."""
    a = img[..., 3] > 0
    n = np.zeros_like(a)
    n[1:, :] |= a[:-1, :]
    n[:-1, :] |= a[1:, :]
    n[:, 1:] |= a[:, :-1]
    n[:, :-1] |= a[:, 1:]
    if diagonal:
        n[1:, 1:] |= a[:-1, :-1]
        n[1:, :-1] |= a[:-1, 1:]
        n[:-1, 1:] |= a[1:, :-1]
        n[:-1, :-1] |= a[1:, 1:]
    ring = n & ~a
    out = img.copy()
    out[ring] = color
    return out


def mirror(img):
    return img[:, ::-1].copy()


def upscale(img, k):
    return np.repeat(np.repeat(img, k, axis=0), k, axis=1)


def shade(img, f):
    out = img.copy()
    out[..., :3] = np.clip(out[..., :3].astype(np.float32) * f, 0, 255).astype(np.uint8)
    return out


def to_pil(img):
    return Image.fromarray(img, "RGBA")


def from_pil(im):
    return np.array(im.convert("RGBA"))


SAVED = []   # (name, array, drawn size) for the contact sheet


def grain(img):
    """The largest k for which img is img[::k, ::k] enlarged k times by
    nearest neighbour (1 if it is no enlargement)."""
    h, w = img.shape[:2]
    for k in (8, 4, 3, 2):
        if h % k == 0 and w % k == 0 and np.array_equal(upscale(img[::k, ::k], k), img):
            return k
    return 1


def save(img, name, drawn=None, folder="images"):
    """Writes the picture at its own grain: an enlargement is stored as the
    grid it enlarges, which the game's nearest-neighbour drawing shows the
    same at every size and position, in a fraction of the memory. Pictures
    with finer detail (labels lettered at the final resolution) stay as drawn."""
    path = os.path.join(ROOT, folder, name + ".png")
    k = grain(img)
    if k > 1:
        img = img[::k, ::k].copy()
    to_pil(img).save(path, optimize=True)
    SAVED.append((name, img, drawn))
    return path


def font(size, c64=True):
    try:
        return ImageFont.truetype(C64_FONT if c64 else FALLBACK_FONT, size)
    except OSError:
        return ImageFont.truetype(FALLBACK_FONT, size)


def text_mask(text, size, c64=True):
    """Text rendered as a hard-edged mask (the C-64 face is a pixel font)."""
    f = font(size, c64)
    l, t, r, b = f.getbbox(text)
    im = Image.new("L", (r - l + 2, b - t + 2), 0)
    ImageDraw.Draw(im).text((1 - l, 1 - t), text, font=f, fill=255)
    m = np.array(im) > 100
    g = int(size / 8 * 0.3)
    if c64 and g > 0:
        # this face draws each glyph row as a scanline with a gap under it;
        # close those thin gaps (never a whole glyph pixel) so labels read solid
        p = np.pad(m, ((g, g), (0, 0)))
        d = p.copy()
        for k in range(1, g + 1):
            d |= np.roll(p, k, 0) | np.roll(p, -k, 0)
        e = d.copy()
        for k in range(1, g + 1):
            e &= np.roll(d, k, 0) & np.roll(d, -k, 0)
        m = e[g:-g] | m
    return m


def blit_text(img, text, size, cx, cy, fill, shadow=None, rim=None, c64=True, sh=None):
    """Centre text at (cx, cy) with an optional rim and drop shadow."""
    m = text_mask(text, size, c64)
    h, w = m.shape
    x, y = int(round(cx - w / 2)), int(round(cy - h / 2))
    sh = sh or max(1, size // 8)

    def stamp(mask, col, dx, dy):
        layer = np.zeros((h, w, 4), np.uint8)
        layer[mask] = col
        paste(img, layer, x + dx, y + dy)

    if shadow is not None:
        sm = m.copy()
        stamp(sm, shadow, sh, sh)
    if rim is not None:
        r = max(1, size // 10)
        big = m.copy()
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                big |= np.roll(np.roll(m, dy, 0), dx, 1)
        # pad to avoid wrap artefacts on tight boxes
        stamp(big, rim, 0, 0)
    stamp(m, fill, 0, 0)
    return img


def rng(seed):
    return np.random.default_rng(seed)


def periodic_noise(w, h, cells_x, cells_y, seed, octaves=3):
    """Value noise that wraps in both directions (period = picture size)."""
    r = rng(seed)
    total = np.zeros((h, w), np.float32)
    amp, norm = 1.0, 0.0
    for o in range(octaves):
        gx, gy = cells_x * (2 ** o), cells_y * (2 ** o)
        g = r.random((gy, gx)).astype(np.float32)
        xs = np.arange(w) * gx / w
        ys = np.arange(h) * gy / h
        x0 = np.floor(xs).astype(int)
        y0 = np.floor(ys).astype(int)
        fx = xs - x0
        fy = ys - y0
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        x1 = (x0 + 1) % gx
        y1 = (y0 + 1) % gy
        a = g[y0][:, x0]
        b = g[y0][:, x1]
        c = g[y1][:, x0]
        d = g[y1][:, x1]
        top = a + (b - a) * fx[None, :]
        bot = c + (d - c) * fx[None, :]
        total += amp * (top + (bot - top) * fy[:, None])
        norm += amp
        amp *= 0.5
    return total / norm


def ridge(w, seed, terms, base, amp):
    """A skyline height per column built from whole-period sines, so it wraps."""
    r = rng(seed)
    x = np.arange(w) / w * 2 * np.pi
    y = np.zeros(w)
    for k, a in terms:
        y += a * np.sin(k * x + r.random() * 2 * np.pi)
    return base + amp * y


def lerp_col(c1, c2, t):
    t = np.asarray(t, np.float32)[..., None]
    return np.asarray(c1, np.float32) * (1 - t) + np.asarray(c2, np.float32) * t


def quantize(v, levels):
    return np.floor(np.clip(v, 0, 0.9999) * levels) / (levels - 1)
