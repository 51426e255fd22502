"""Tiles, props, backgrounds and story pictures.

Everything here is drawn at game-point resolution and enlarged with
nearest-neighbour, the same grain as the sprites.  Anything the game repeats
(backgrounds side by side, 16-point tiles) is built from whole-period
functions or wrapped placement so its edges join.
"""
import numpy as np
from gfx import (grid, canvas, paste, outline, mirror, upscale, save, PALC, hexc,
                 rng, periodic_noise, ridge, lerp_col, quantize, alpha_over)

TILE_SCALE = 4
BG_SCALE = 2


def ramp(v, cols):
    """Map 0..1 values onto a short list of flat colours (posterised)."""
    cols = np.array([hexc(c) if isinstance(c, str) else c for c in cols], np.uint8)
    idx = np.clip((v * len(cols)).astype(int), 0, len(cols) - 1)
    return cols[idx]


def wrap_paste(dst, src, x, y):
    """Paste that wraps around horizontally and vertically (for tiles)."""
    H, W = dst.shape[:2]
    for dx in (-W, 0, W):
        for dy in (-H, 0, H):
            paste(dst, src, x + dx, y + dy)


def wrap_paste_x(dst, src, x, y):
    W = dst.shape[1]
    for dx in (-W, 0, W):
        paste(dst, src, x + dx, y)


# ------------------------------------------------------------------ tiles
EARTH = ["5a3418", "6e4220", "82502a", "965e32"]


def earth_tile(seed, pebbles=True, cols=EARTH, n=16):
    v = periodic_noise(n, n, 4, 4, seed, octaves=2)
    img = ramp(v, cols)
    if pebbles:
        r = rng(seed + 1)
        pal = dict(PALC)
        pal["g"], pal["l"], pal["G"] = hexc("a07048"), hexc("b88a5e"), hexc("4e2e16")
        peb = grid("""
.gg.
glgg
gggG
.GG.
""", pal)
        peb2 = grid("""
l.
gG
""", pal)
        for i in range(2):
            # keep pebbles off the tile edges: a stone cut by the seam would
            # be the one place where the repeat shows
            p = peb if i == 0 else peb2
            wrap_paste(img, p, int(r.integers(1, n - p.shape[1])), int(r.integers(1, n - p.shape[0])))
    return img


def strip(top_cols, band, seed, blade_col, blade_hi, blades=True, under=None):
    """A 16 x 16 ground-top strip: tufts in the upper half, an edge band
    straddling the block's top, transparent below."""
    img = canvas(16, 16)
    r = rng(seed)
    # solid band from row 5 down to row 10, with a wavy wrapped lower lip
    for x in range(16):
        lip = 10 + int(round(1.2 * np.sin(2 * np.pi * x / 8 + 0.6) + 0.6 * np.sin(2 * np.pi * 3 * x / 16)))
        for y in range(5, lip + 1):
            img[y, x] = hexc(band[0] if y < 7 else band[1])
        img[lip, x] = hexc(band[2])
        if under is not None:
            for y in range(lip + 1, 16):
                img[y, x] = hexc(under)
    if blades:
        hs = [3, 5, 2, 4, 1, 3, 5, 2, 4, 3, 1, 4, 2, 5, 3, 2]
        for x in range(16):
            h = hs[x]
            for y in range(5 - h, 5):
                img[y, x] = hexc(blade_hi if (x + y) % 3 == 0 else blade_col)
    return img


def fire_frame(t, n=16):
    """Flame texture made only of whole-period waves so it tiles both ways."""
    y, x = np.mgrid[0:n, 0:n].astype(np.float32)
    terms = [(1, 2, 0.0, 1.0), (2, -1, 1.7, 0.7), (0, 3, 0.5, 0.6), (3, 1, 2.4, 0.4), (1, 4, 4.1, 0.35)]
    v = np.zeros((n, n), np.float32)
    for kx, ky, ph, a in terms:
        v += a * np.sin(2 * np.pi * (kx * x + ky * (y + t * n / 3)) / n + ph)
    v = (v - v.min()) / (v.max() - v.min())
    return ramp(v, ["7a1208", "b82010", "e84a12", "ff8a1a", "ffc83a", "fff0a0"])


def water_tile(n=16):
    img = np.zeros((n, n, 4), np.uint8)
    img[:] = hexc("2a78c8")
    img[n // 2:] = hexc("2468b8")
    for x in range(n):
        y = int(round(3 + 1.5 * np.sin(2 * np.pi * x / n)))
        img[y, x] = hexc("8ccaf4")
        y2 = int(round(11 + 1.5 * np.sin(2 * np.pi * x / n + np.pi)))
        img[y2, x] = hexc("5aa8e8")
    return img


def nest_tile(n=16):
    img = np.zeros((n, n, 4), np.uint8)
    img[:] = hexc("6a4622")
    cols = [hexc("a8783c"), hexc("c89a58"), hexc("8a5e2c")]
    for i, (ph, c) in enumerate([(0, 0), (5, 1), (10, 2), (3, 1)]):
        for x in range(n):
            for sgn in (1, -1):
                y = int((sgn * x * 0.5 + ph + i * 4) % n)
                img[y, x] = cols[(c + (sgn > 0)) % 3]
    return img


EGG = """
........oooooooo........
......ooqqqqqqqqoo......
.....oqqwwqqqqqqqqo.....
....oqqwwqqqqqqqqqqo....
...oqqwwqqqqqqCCqqqqo...
...oqqwqqqqqqqCCqqqqo...
..oqqqqqqqqqqqqqqqqqqo..
..oqqqqqCCqqqqqqqqqqqo..
.oqqqqqqCCqqqqqqqqqqqqo.
.oqqqqqqqqqqqqqqCCqqqqo.
.oqqqqqqqqqqqqqqCCqqqqo.
oqqqqqqqqqqqqqqqqqqqqqqo
oqqqCCqqqqqqqqqqqqqqqqqo
oqqqCCqqqqqqqCCqqqqqqqqo
oqqqqqqqqqqqqCCqqqqqqqqo
oqqqqqqqqqqqqqqqqqqqqqKo
oqqqqqqqqqqqqqqqqqCCqqKo
oqqqqqqCCqqqqqqqqqCCqqKo
oqqqqqqCCqqqqqqqqqqqqKKo
.oqqqqqqqqqqqqqqqqqqqKo.
.oqqqqqqqqqqqqqqqqqqKKo.
..oqqqqqqqqqqqqqqqqKKo..
..ooKqqqqqqqqqqqqKKKoo..
....ooKKKKKKKKKKKKoo....
......oooooooooooo......
"""

MEAT = """
..........................
..........................
.................BBB......
................BBBBB.....
...............KBBBBB....
..............KKBBBBB.....
.............KK.BBBB......
............KK............
...........BB.............
......mmmmBB..............
.....m11111m..............
....m1111111m.............
...m11111L111m............
..m1111LLL1111m...........
..m111LLL11111m...........
.m11111L1111111m..........
.m1111111111111m..........
.m111111111111mm..........
.mm11111111111m...........
..mm111111111m............
...mmm11111mm.............
.....mmmmmm...............
..........................
"""

HAMMER = """
................
..gggggg........
.glllllgg.......
.glggggggg......
.gggggGggG......
.GgggGGnGG......
..GGGGnnN.......
.....nnN........
......nnN.......
.......nnN......
........nnN.....
.........nnN....
..........nnN...
...........nnN..
............nN..
................
"""

FIREBALL = """
..3333..
.343332.
33443322
34443221
33433221
.333221.
.222211.
..2111..
"""

PLATFORM = """
.llllllllllllllllllllllllllllllllllllllllllll.
lllgggggggggggggggggggggggggggggggggggggggglll
lgggglggggggggggGgggggggggggggglgggggggggGgggl
lgggggggGGgggggGggggggglggggggggggggGGgggggggG
lggGgggggggggggggggggggggggggGgggggggggggggggG
lggggggggggglggggggGGggggggggggggggggglgggggGG
GgggggggggggggggggggggggggggggGggggggggggggggG
GggggGgggggggggggggggggggglggggggggGggggggggGG
GGgggggggggggggGgggggggggggggggggggggggggggGGG
.GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG.
..nnnNN..................................nnNN.
..nnNN....................................nNN.
...NN......................................N..
"""


def blood_frame(k, n=16, seed=5):
    r = rng(seed)
    img = canvas(n, n)
    c = (n - 1) / 2
    rad = 1.5 + k * 1.3
    ang = r.random(9) * 2 * np.pi
    for i, a in enumerate(ang):
        d = rad * (0.7 + 0.3 * ((i * 37) % 5) / 4)
        x, y = c + d * np.cos(a), c + d * np.sin(a) + k * 0.4
        s = max(1, 3 - k // 2)
        x0, y0 = int(round(x - s / 2)), int(round(y - s / 2))
        img[max(0, y0):max(0, y0) + s, max(0, x0):max(0, x0) + s] = hexc("c81818") if i % 3 else hexc("ff4a3a")
    if k <= 2:
        yy, xx = np.mgrid[0:n, 0:n]
        m = (xx - c) ** 2 + (yy - c) ** 2 <= (3.5 - k) ** 2
        img[m] = hexc("a01010")
    fade = [255, 255, 230, 190, 130][k - 1]
    img[..., 3] = np.where(img[..., 3] > 0, fade, 0)
    return img


def cave_mouth(n=85, seed=11):
    yy, xx = np.mgrid[0:n, 0:n].astype(np.float32)
    cx = n / 2
    # a lumpy mound of boulders
    r = rng(seed)
    mound = np.zeros((n, n), bool)
    for i in range(14):
        bx = cx + (r.random() - 0.5) * n * 0.8
        by = n * 0.25 + r.random() * n * 0.7
        br = n * (0.12 + r.random() * 0.12)
        mound |= ((xx - bx) ** 2 + ((yy - by) * 1.1) ** 2) <= br ** 2
    mound |= ((xx - cx) ** 2 / (0.46 * n) ** 2 + (yy - n) ** 2 / (0.8 * n) ** 2) <= 1
    mound[-1, :] = mound[-2, :]
    v = periodic_noise(n, n, 8, 8, seed, octaves=2)
    shadeg = np.clip(v * 0.6 + (yy / n) * 0.5 + (xx / n) * 0.25, 0, 1)
    img = np.zeros((n, n, 4), np.uint8)
    rock = ramp(shadeg, ["b8aa92", "9a8c76", "7e705e", "625646"])
    img[mound] = rock[mound]
    # the opening: an arch, darker towards the back
    ax, aw, top = cx, n * 0.24, n * 0.36
    arch = (((xx - ax) / aw) ** 2 + ((yy - (top + aw)) / aw) ** 2 <= 1) | ((np.abs(xx - ax) <= aw) & (yy >= top + aw))
    depth = np.clip((yy - top) / (n - top), 0, 1)
    inner = ramp(1 - depth * 0.7 - np.abs(xx - ax) / aw * 0.2, ["0c0808", "1a1210", "2a1e18", "3a2a20"])
    img[arch & mound] = inner[arch & mound]
    img = outline(img)
    return img


# ------------------------------------------------------------ backgrounds
BW, BH = 590, 384


def sky(h, w, stops):
    t = np.linspace(0, 1, h)
    cols = np.array([hexc(c)[:3] for c in stops], np.float32)
    pos = np.linspace(0, 1, len(cols))
    out = np.zeros((h, 3), np.float32)
    for c in range(3):
        out[:, c] = np.interp(t, pos, cols[:, c])
    # posterise into horizontal bands so it keeps the pixel look
    band = 12
    out = out[(np.arange(h) // band) * band]
    img = np.zeros((h, w, 4), np.uint8)
    img[..., :3] = out[:, None, :].astype(np.uint8)
    img[..., 3] = 255
    return img


def fill_below(img, heights, col, dither_col=None):
    h = img.shape[0]
    ys = np.arange(h)[:, None]
    m = ys >= np.round(heights)[None, :]
    img[m] = hexc(col) if isinstance(col, str) else col
    if dither_col is not None:
        edge = (ys == np.round(heights)[None, :])
        img[edge] = hexc(dither_col)
    return m


def clouds(img, seed, n, col="ffffff", shadow="d8e8f4", ymax=140):
    r = rng(seed)
    W = img.shape[1]
    for i in range(n):
        x = int(r.integers(0, W))
        y = int(r.integers(10, ymax))
        w = int(r.integers(30, 70))
        c = canvas(w + 10, 22)
        yy, xx = np.mgrid[0:22, 0:w + 10]
        m = np.zeros((22, w + 10), bool)
        for j in range(4):
            bx = 5 + j * w / 3.5 + r.random() * 4
            br = 5 + r.random() * 5
            m |= (xx - bx) ** 2 + ((yy - 14) * 1.3) ** 2 <= br ** 2
        m &= yy <= 17
        c[m] = hexc(col)
        c[m & (yy >= 15)] = hexc(shadow)
        wrap_paste_x(img, c, x, y)


def pine(h):
    w = h // 2 + 1
    c = canvas(w, h)
    for y in range(h - 3):
        half = int((y % (h // 3 + 1)) * 0.5 + y * 0.18) + 1
        c[y, max(0, w // 2 - half):min(w, w // 2 + half + 1)] = hexc("2a5a3a")
    c[h - 3:, w // 2 - 1:w // 2 + 1] = hexc("4a3020")
    return c


def bg_mountains():
    img = sky(BH, BW, ["5aa8f0", "8ccaf8", "cdeefc"])
    clouds(img, 3, 7)
    x = np.arange(BW)
    far = ridge(BW, 10, [(2, 1.0), (3, 0.5), (7, 0.25), (13, 0.1)], 190, 38)
    fill_below(img, far, "9cb8d8", "c8dcf0")
    # snow caps on the far range, thinning to nothing at the snow line so a
    # hump that only just pokes above it gets no cap (a full-depth cap there
    # was a lone white block)
    ys = np.arange(BH)[:, None]
    depth = np.clip(np.round((168 - far) * 0.4), 0, 6)
    snow = (ys >= np.round(far)[None, :]) & (ys < np.round(far)[None, :] + depth[None, :])
    img[snow] = hexc("f4f8ff")
    mid = ridge(BW, 11, [(3, 1.0), (5, 0.45), (11, 0.2)], 245, 22)
    fill_below(img, mid, "6a9a6a", "8aba7a")
    near = ridge(BW, 12, [(4, 1.0), (9, 0.4), (17, 0.15)], 300, 14)
    fill_below(img, near, "4a8a44", "6aaa4e")
    r = rng(13)
    for i in range(18):
        p = pine(int(r.integers(14, 24)))
        px = int(r.integers(0, BW))
        wrap_paste_x(img, p, px, int(near[px % BW]) - p.shape[0] + 4)
    low = ridge(BW, 14, [(5, 1.0), (8, 0.5)], 350, 6)
    fill_below(img, low, "3a7236", "4e8a40")
    return img


def bg_rockies():
    img = sky(BH, BW, ["f08a4a", "f8b86a", "fce0a0"])
    # low sun, wrapped so it never sits on the seam badly
    yy, xx = np.mgrid[0:BH, 0:BW]
    sun = (xx - 400) ** 2 + (yy - 150) ** 2 <= 34 ** 2
    img[sun] = hexc("fff4c8")
    clouds(img, 21, 5, col="fcd8a8", shadow="f0b07a", ymax=110)
    far = ridge(BW, 20, [(3, 1.0), (6, 0.6), (11, 0.4), (23, 0.2)], 200, 40)
    far = np.round(far / 3) * 3
    fill_below(img, far, "b0705a", "c88a6a")
    # mesas: flat-topped, steep sided, built from clipped sines
    mesa = ridge(BW, 22, [(4, 1.0), (9, 0.3)], 270, 45)
    mesa = np.minimum(np.maximum(mesa, 235), 300)
    mesa = np.where(mesa < 250, 236, mesa)
    fill_below(img, mesa, "8a4a32", "a85e3e")
    ys = np.arange(BH)[:, None]
    stripes = (ys >= mesa[None, :]) & ((ys // 9) % 2 == 0) & (ys < 330)
    img[stripes] = hexc("7a3e2a")
    near = ridge(BW, 23, [(5, 1.0), (13, 0.4), (29, 0.2)], 335, 10)
    fill_below(img, near, "5a3020", "6e3c28")
    return img


def bg_mountain3():
    img = sky(BH, BW, ["3a3a7a", "7a5a9a", "e89a9a"])
    r = rng(31)
    for i in range(40):
        x, y = int(r.integers(0, BW)), int(r.integers(0, 120))
        img[y, x] = hexc("fff8e0")
    yy, xx = np.mgrid[0:BH, 0:BW]
    moon = ((xx - 120) ** 2 + (yy - 70) ** 2 <= 20 ** 2) & ~((xx - 130) ** 2 + (yy - 64) ** 2 <= 18 ** 2)
    img[moon] = hexc("fff4d0")
    big = ridge(BW, 30, [(1, 1.0), (2, 0.6), (5, 0.3), (9, 0.15)], 170, 60)
    fill_below(img, big, "5a4a7a", "7a6a9a")
    ys = np.arange(BH)[:, None]
    snow = (ys >= np.round(big)[None, :]) & (ys < np.round(big)[None, :] + 14 - (big[None, :] - 110) / 8) & (big[None, :] < 160)
    img[snow] = hexc("e8e0f4")
    mid = ridge(BW, 32, [(3, 1.0), (7, 0.5), (15, 0.2)], 250, 26)
    fill_below(img, mid, "3a3a5a", "4a4a6a")
    for i in range(30):
        p = pine(int(r.integers(16, 30)))
        p[p[..., 3] > 0] = hexc("22283a")
        px = int(r.integers(0, BW))
        near = ridge(BW, 33, [(4, 1.0), (11, 0.3)], 318, 12)
        wrap_paste_x(img, p, px, int(near[px % BW]) - p.shape[0] + 5)
    near = ridge(BW, 33, [(4, 1.0), (11, 0.3)], 318, 12)
    fill_below(img, near, "22283a")
    return img


def bg_cave():
    v = periodic_noise(BW, BH, 12, 8, 40, octaves=3)
    yy = np.arange(BH)[:, None] / BH
    light = np.clip(v * 0.8 + 0.35 - np.abs(yy - 0.55) * 0.6, 0, 1)
    img = ramp(light, ["120c14", "1e1620", "2a2030", "3a2c3e", "4a3a4a"])
    # stalactites from the ceiling and stalagmites from the floor, wrapped
    r = rng(41)
    for i in range(36):
        x = int(r.integers(0, BW))
        ln = int(r.integers(24, 100))
        w = int(r.integers(8, 20))
        top = i % 3 != 0
        c = canvas(w, ln)
        for y in range(ln):
            half = (w / 2) * (1 - y / ln) if top else (w / 2) * (y / ln)
            x0 = int(round(w / 2 - half))
            x1 = int(round(w / 2 + half))
            c[y, x0:max(x0 + 1, x1)] = hexc("3a2e3e")
            c[y, x0:x0 + 2] = hexc("5a4a5e")
            c[y, max(x0, x1 - 2):max(x0 + 1, x1)] = hexc("251c28")
        wrap_paste_x(img, c, x, 0 if top else BH - ln)
    # a few glowing crystals for colour
    for i in range(14):
        x, y = int(r.integers(0, BW)), int(r.integers(60, 330))
        cr = grid("""
.i.
iYi
.i.
""")
        wrap_paste_x(img, cr, x, y)
    return img


def bg_volcano():
    img = sky(BH, BW, ["1a0a10", "4a1418", "a0301a", "e8602a"])
    r = rng(51)
    # ash flecks
    for i in range(90):
        x, y = int(r.integers(0, BW)), int(r.integers(0, 260))
        img[y, x] = hexc("ff9a4a") if i % 3 else hexc("6a3a3a")
    x = np.arange(BW)
    cones = np.full(BW, 400.0)
    peaks = [(60, 130, 1.1), (250, 90, 1.4), (440, 150, 1.0)]
    for px, py, slope in peaks:
        d = np.minimum(np.abs(x - px), BW - np.abs(x - px))
        h = py + d * slope + np.where(d < 14, 8 - d * 0.5, 0) * 0
        h = np.where(d < 12, py + 6, h)   # cut crater
        cones = np.minimum(cones, h)
    fill_below(img, cones, "3a1c1c", "5a2a22")
    ys = np.arange(BH)[:, None]
    # lava rivers down each cone
    for px, py, slope in peaks:
        for y in range(py + 6, BH):
            wob = int(3 * np.sin(y * 0.09 + px))
            xx = (px + wob + np.arange(-1, 2)) % BW
            img[y, xx] = hexc("ff7a1a") if (y // 4) % 3 else hexc("ffd040")
        # glow and smoke above the crater
        for k in range(6):
            s = canvas(24 - k * 2, 10)
            yy, xx = np.mgrid[0:10, 0:24 - k * 2]
            m = ((xx - (12 - k)) / (12 - k)) ** 2 + ((yy - 5) / 5) ** 2 <= 1
            s[m] = hexc("5a3a3a") if k % 2 else hexc("4a2e30")
            wrap_paste_x(img, s, px - 12 + k * 3 + k * k, py - 12 - k * 11)
        img[py + 4:py + 8, (px + np.arange(-10, 11)) % BW] = hexc("ff9a2a")
    near = ridge(BW, 52, [(5, 1.0), (12, 0.4), (27, 0.2)], 335, 12)
    fill_below(img, near, "1e1012", "2e1618")
    return img


def cave_paintings(w, h, seed, warm=True):
    """Sandstone wall with ochre drawings: used for the ending's ground."""
    v = periodic_noise(w, h, 10, 7, seed, octaves=3)
    img = ramp(v, ["9a5a32", "b06e3e", "c4824a", "d49a5e"])
    return img


def bg_ending6():
    img = cave_paintings(BW, BH, 61)
    r = rng(62)
    # little ochre figures: beasts and hunters, wrapped across the seam
    beast = grid("""
.......1111.
..11111111111
.1111111111.1
11.111111111.
...1..1..1.1.
...1..1..1.1.
""".replace("1", "m"))
    man = grid("""
.m.
mmm
.m.
m.m
""")
    for i in range(14):
        wrap_paste_x(img, upscale(beast, 2) if i % 2 else beast, int(r.integers(0, BW)), int(r.integers(20, 340)))
    for i in range(20):
        wrap_paste_x(img, upscale(man, 2), int(r.integers(0, BW)), int(r.integers(20, 350)))
    for i in range(12):
        hand = canvas(7, 8)
        yy, xx = np.mgrid[0:8, 0:7]
        hand[((xx - 3) ** 2 + (yy - 5) ** 2 <= 6) | ((yy < 4) & (xx % 2 == 1))] = hexc("f0e0c0", 200)
        wrap_paste_x(img, hand, int(r.integers(0, BW)), int(r.integers(10, 360)))
    return img


def grass_strip():
    return strip(None, ["5aa83a", "4a9030", "2e6a22"], 1, "6cc04a", "a8e070")


def cave_strip():
    img = strip(None, ["8a7e76", "746860", "4a4240"], 2, "9a8e86", "b8aca2", blades=False)
    # little rock nubs along the top instead of grass
    nub = grid("""
.l.
lgg
ggG
""")
    for x in (1, 6, 11):
        wrap_paste(img, nub, x, 2)
    return img


def sand_strip():
    img = strip(None, ["e0c888", "c8ae70", "9a8450"], 3, "e0c888", "f0dca0", blades=False)
    weed = grid("""
.r.
r..
.r.
..r
.r.
""")
    for x in (2, 10):
        wrap_paste(img, weed, x, 1)
    shell = grid("""
.q.
qqq
""")
    wrap_paste(img, shell, 6, 3)
    return img


def make_hammer_img():
    return outline(grid(HAMMER))


def make_meat_img():
    return outline(grid(MEAT))


def make_tiles():
    S = TILE_SCALE
    save(upscale(earth_tile(7), S), "ground1000", (16, 16))
    save(upscale(earth_tile(9, pebbles=False), S), "ground1", (82, 22))
    save(upscale(grass_strip(), S), "ground3000", (16, 16))
    save(upscale(grass_strip(), S), "ground101", (16, 16))
    save(upscale(cave_strip(), S), "ground4000", (16, 16))
    save(upscale(sand_strip(), S), "ground5000", (16, 16))
    save(upscale(earth_tile(8, cols=["6a6a5a", "7e7a62", "948c6e", "a89e7c"]), S), "ground3", (16, 16))
    save(upscale(water_tile(), S), "water1000", (16, 16))
    save(upscale(water_tile(), S), "water1", (16, 16))
    save(upscale(nest_tile(), S), "nest1", (16, 16))
    save(upscale(grid(EGG), S), "egg1", (34, 47))
    for i in range(3):
        save(upscale(fire_frame(i), S), "fire%d" % (i + 1), (16, 16))
    save(upscale(outline(grid(FIREBALL)), S), "fireball1", (8, 8))
    hm = make_hammer_img()
    save(upscale(hm, S), "hammer1", (16, 16))
    save(upscale(mirror(hm), S), "hammer2", (16, 16))
    for k in range(1, 6):
        save(upscale(blood_frame(k), S), "blood%d" % k, (16, 16))
    save(upscale(make_meat_img(), S), "meat1", (26, 26))
    save(upscale(outline(grid(PLATFORM)), S), "platform1", (46, 13))
    save(upscale(cave_mouth(), S), "cave1", (85, 85))


def make_backgrounds():
    for name, fn in (("mountains1", bg_mountains), ("rockies1", bg_rockies), ("mountain3", bg_mountain3),
                     ("cavebackground1", bg_cave), ("volcanoes1", bg_volcano), ("ending6", bg_ending6)):
        save(upscale(fn(), BG_SCALE), name, (BW, BH))
