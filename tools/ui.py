"""Buttons, HUD pieces and the full-screen pictures (title, stage complete,
the ending story).  Stone tablets drawn in game points, labels in the
C-64 face at the final resolution."""
import numpy as np
from gfx import (grid, canvas, paste, outline, mirror, upscale, save, PALC, hexc,
                 rng, periodic_noise, text_mask, blit_text, alpha_over, shade)
import scenes
import sprites

UI_SCALE = 4
CREAM = hexc("fbf0d0")
INK = hexc("2a1a12")


def rounded_mask(w, h, r):
    yy, xx = np.mgrid[0:h, 0:w]
    m = np.ones((h, w), bool)
    for cx, cy in ((r, r), (w - 1 - r, r), (r, h - 1 - r), (w - 1 - r, h - 1 - r)):
        corner = ((xx < r) if cx == r else (xx > w - 1 - r)) & ((yy < r) if cy == r else (yy > h - 1 - r))
        m &= ~corner | ((xx - cx) ** 2 + (yy - cy) ** 2 <= r * r + r * 0.5)
    return m


def tablet(w, h, seed=1, pressed=False, tone=("8a7a66", "9e8e78", "b2a28a", "c4b49c"), radius=None,
           ellipse=False):
    """A slab of stone, w x h game points, with a bevel; pressed is darker and sunk."""
    img = canvas(w, h)
    r = radius if radius is not None else max(2, min(w, h) // 5)
    if ellipse:
        yy, xx = np.mgrid[0:h, 0:w]
        m = ((xx - (w - 1) / 2) / ((w - 2) / 2)) ** 2 + ((yy - (h - 1) / 2) / ((h - 2) / 2)) ** 2 <= 1
    else:
        m = np.zeros((h, w), bool)
        m[1:h - 1, 1:w - 1] = rounded_mask(w - 2, h - 2, r)
    v = periodic_noise(w, h, max(2, w // 10), max(2, h // 10), seed, octaves=2)
    tex = scenes.ramp(v, list(tone))
    img[m] = tex[m]
    # bevel: light top-left lip, dark bottom-right lip
    inner = m.copy()
    up = np.zeros_like(m)
    up[1:] = m[:-1]
    left = np.zeros_like(m)
    left[:, 1:] = m[:, :-1]
    down = np.zeros_like(m)
    down[:-1] = m[1:]
    right = np.zeros_like(m)
    right[:, :-1] = m[:, 1:]
    top_edge = m & ~(up & np.roll(up, 1, 0))
    tl = m & (~up | ~left)
    br = m & (~down | ~right)
    tl2 = m & ~(np.roll(up, 1, 0) & np.roll(left, 1, 1)) & ~tl
    br2 = m & ~(np.roll(down, -1, 0) & np.roll(right, -1, 1)) & ~br
    hi, lo = hexc("e8dcc4"), hexc("4e4234")
    if pressed:
        hi, lo = lo, hexc("8a7e6a")
    img[tl] = hi
    img[tl2] = hi if not pressed else hexc("5e5244")
    img[br] = lo
    img[br2] = lo if not pressed else hexc("7a6e5c")
    if pressed:
        img = shade(img, 0.72)
    return outline(img)


def fit_size(text, max_w, max_h, step=4):
    size = step
    while True:
        nxt = size + step
        m = text_mask(text, nxt)
        if m.shape[1] > max_w or m.shape[0] > max_h or nxt > 400:
            return size
        size = nxt


def button(w, h, label, pressed, seed, sub=None, tone=None, ellipse=False, label_scale=0.6, text_col=CREAM):
    S = UI_SCALE
    kw = {"tone": tone} if tone else {}
    img = upscale(tablet(w, h, seed, pressed, ellipse=ellipse, **kw), S)
    W, H = w * S, h * S
    dy = S * 2 if pressed else 0
    col = text_col if not pressed else tuple(int(c * 0.85) for c in text_col[:3]) + (255,)
    if sub:
        size = fit_size(label, W * 0.8, H * 0.42)
        ssize = fit_size(sub, W * 0.8, H * 0.18)
        blit_text(img, sub, ssize, W / 2, H * 0.27 + dy, col, shadow=INK)
        blit_text(img, label, size, W / 2, H * 0.62 + dy, col, shadow=INK)
    elif label:
        size = fit_size(label, W * 0.78, H * label_scale)
        blit_text(img, label, size, W / 2, H / 2 + dy, col, shadow=INK)
    return img


def icon_button(w, h, icon, pressed=False, seed=7, ellipse=False):
    """A tablet with a pixel icon centred on it (icon in game points)."""
    S = UI_SCALE
    img = tablet(w, h, seed, pressed, ellipse=ellipse)
    ih, iw = icon.shape[:2]
    paste(img, icon, (w - iw) // 2, (h - ih) // 2 + (1 if pressed else 0))
    return upscale(img, S)


PADLOCK = """
.....ooooo.....
....oGGGGGo....
...oGo...oGo...
...oGo...oGo...
...oGo...oGo...
.ooooooooooooo.
.oaaaaaaaaaaao.
.oaaaaAAaaaaao.
.oaaaaAAaaaaao.
.oaaaaaAaaaaao.
.oaaaaaAaaaaao.
.oaaaaaaaaaaao.
.ooooooooooooo.
"""

PAUSE_BARS = """
oooo..oooo
owwo..owwo
owwo..owwo
owwo..owwo
owwo..owwo
owwo..owwo
owwo..owwo
owwo..owwo
oooo..oooo
"""

PLAY_TRI = """
oo.......
owoo.....
owwwoo...
owwwwwoo.
owwwwwwwo
owwwwwoo.
owwwoo...
owoo.....
oo.......
"""


def arrow_icon(n=40):
    img = canvas(n, n)
    yy, xx = np.mgrid[0:n, 0:n]
    c = n / 2
    shaft = (np.abs(yy - c + 0.5) <= n * 0.12) & (xx >= n * 0.12) & (xx <= n * 0.56)
    head = (xx >= n * 0.5) & (xx <= n * 0.9) & (np.abs(yy - c + 0.5) <= (n * 0.9 - xx) * 0.95)
    img[shaft | head] = CREAM
    return outline(img)


def energy_bar(n):
    """192 x 20 points: a stone frame holding 15 meat-red cells, n of them full."""
    S = UI_SCALE
    w, h = 192, 20
    img = upscale(tablet(w, h, 91, radius=4), S)
    x0, x1 = 6 * S, (w - 6) * S
    y0, y1 = 5 * S, (h - 5) * S
    cell = (x1 - x0) / 15
    for i in range(15):
        a = int(round(x0 + i * cell)) + S // 2
        b = int(round(x0 + (i + 1) * cell)) - S // 2
        img[y0 - S:y1 + S, a - S:b + S] = INK
        if i < n:
            img[y0:y1, a:b] = hexc("d83a22")
            img[y0:y0 + S, a:b] = hexc("ff8a5a")
            img[y1 - S:y1, a:b] = hexc("9a1e12")
        else:
            img[y0:y1, a:b] = hexc("3a2a22")
    return img


def world_title(k):
    S = UI_SCALE
    w, h = 150, 75
    tones = {1: ("5e8a4a", "6e9a58", "7eaa66", "8eba76"),
             2: ("6a6a7e", "7a7a8e", "8a8a9e", "9a9aae"),
             3: ("8a3a26", "9e4a2e", "b25a36", "c46a40")}
    img = upscale(tablet(w, h, 80 + k, tone=tones[k]), S)
    W, H = w * S, h * S
    size = fit_size("WORLD %d" % k, W * 0.8, H * 0.4)
    blit_text(img, "WORLD %d" % k, size, W / 2, H / 2, CREAM, shadow=INK)
    return img


SLATE = hexc("2e343a")


def keys_panel(pressed):
    """100 x 75 points: a stone frame three points wide around an even slate
    from (3, 3) to (96, 71); pressed is darker with a deeper inner shadow."""
    w, h = 100, 75
    img = tablet(w, h, 71, pressed, radius=5)
    x0, y0, x1, y1 = 3, 3, w - 3, h - 3          # slate rows y0..y1-1, columns x0..x1-1
    corners = [img[y, x].copy() for y, x in ((y0, x0), (y0, x1 - 1), (y1 - 1, x0), (y1 - 1, x1 - 1))]
    face = img[y0:y1, x0:x1]
    face[...] = SLATE if not pressed else hexc("1f2428")
    # sunk into the stone: a dark lip along the top and left, a faint light
    # one along the bottom and right, all clear of where the text goes
    lip = 2 if pressed else 1
    dark = hexc("161a1e") if not pressed else hexc("0e1114")
    light = hexc("4a525a") if not pressed else hexc("30363c")
    face[-1:, :] = light
    face[:, -1:] = light
    face[:lip, :] = dark
    face[:, :lip] = dark
    # leave the frame's stone in the four corners so the slate looks rounded
    for (y, x), c in zip(((y0, x0), (y0, x1 - 1), (y1 - 1, x0), (y1 - 1, x1 - 1)), corners):
        img[y, x] = c
    return img


def make_buttons():
    specs = [
        ("playButton", "playButtonPress1", 100, 50, "PLAY", None),
        ("moregamesButton", "moregamesButtonpress", 120, 50, "MORE GAMES", None),
        ("back1button", "back1buttonPress1", 75, 50, "BACK", None),
        ("resume1button", "resume1buttonpress", 100, 75, "RESUME", None),
        ("menu1button", "menu1buttonpress", 100, 75, "MENU", None),
        ("control1button", "control1button2", 100, 75, "KEYS", "CONTROL"),
        ("control2button", "control2button2", 100, 75, "TOUCH", "CONTROL"),
    ]
    for i, (up, down, w, h, label, sub) in enumerate(specs):
        save(button(w, h, label, False, 20 + i, sub), up, (w, h))
        save(button(w, h, label, True, 20 + i, sub), down, (w, h))
    for k in (1, 2, 3):
        save(button(100, 75, "WORLD %d" % k, False, 40 + k, label_scale=0.35), "world%dbutton" % k, (100, 75))
        save(button(100, 75, "WORLD %d" % k, True, 40 + k, label_scale=0.35), "world%dbuttonPress" % k, (100, 75))
        save(world_title(k), "world%dtitle" % k, (150, 75))
    for k in range(1, 11):
        save(button(50, 50, str(k), False, 50 + k, label_scale=0.5), "level%dbutton" % k, (50, 50))
        save(button(50, 50, str(k), True, 50 + k, label_scale=0.5), "level%dbuttonpress" % k, (50, 50))
    save(icon_button(50, 50, grid(PADLOCK), seed=61), "levellockbutton", (50, 50))
    # the keys panel: the game writes five lines of small white text over
    # nearly the whole face (from 10 points in and 5 down to the far edge),
    # so the face is one plain dark slate inside a thin stone frame, no label
    S = UI_SCALE
    for name, pressed in (("keys1button", False), ("keys1button2", True)):
        panel = keys_panel(pressed)
        # where the bindings are written must be one even colour
        area = panel[5:71, 10:96].reshape(-1, 4)
        assert (area == area[0]).all(), name + ": the text area is not plain"
        save(upscale(panel, S), name, (100, 75))
    save(icon_button(32, 32, grid(PAUSE_BARS, width=10), seed=73), "pause1button", (32, 32))
    save(icon_button(32, 32, grid(PLAY_TRI), seed=73), "unpause1button", (32, 32))
    save(icon_button(70, 70, arrow_icon(40), seed=74, ellipse=True), "right1", (70, 70))
    # action button: a round red stone
    b = tablet(70, 50, 75, ellipse=True, tone=("a83a2a", "b84634", "c8523e", "d86048"))
    save(upscale(b, S), "button1", (70, 50))
    for n in range(1, 16):
        save(energy_bar(n), "energybar%02d" % n, (192, 20))
    dim = np.zeros((200, 200, 4), np.uint8)
    dim[:] = (6, 4, 10, 235)
    save(dim, "background3", (800, 800))


# ------------------------------------------------------------ full screens
SW, SH = 480, 320
FS = 2   # full-screen pictures: two pixels per point


def gradient_text(img, text, size, cx, cy, top, bottom, rim, shadow, sh=None):
    m = text_mask(text, size)
    h, w = m.shape
    x, y = int(round(cx - w / 2)), int(round(cy - h / 2))
    r = max(2, size // 10)
    big = m.copy()
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r + 1:
                big |= np.roll(np.roll(m, dy, 0), dx, 1)
    sh = sh or size // 7
    layer = canvas(w, h)
    layer[big] = shadow
    paste(img, layer, x + sh, y + sh)
    layer = canvas(w, h)
    layer[big] = rim
    paste(img, layer, x, y)
    t = (np.arange(h) / max(1, h - 1))[:, None]
    cols = (np.array(top[:3]) * (1 - t[..., None]) + np.array(bottom[:3]) * t[..., None])
    cols = np.broadcast_to(cols, (h, w, 3))
    layer = canvas(w, h)
    layer[m, :3] = cols[m].astype(np.uint8)
    layer[m, 3] = 255
    # a chisel highlight along the top of each stroke
    hl = m & ~np.roll(m, 1, 0)
    layer[hl] = hexc("fff6d8")
    paste(img, layer, x, y)


def ground_band(img, y, kind="grass", x0=0, x1=None):
    """Tile the earth and grass strip along the bottom of a scene (points)."""
    x1 = x1 if x1 is not None else img.shape[1]
    earth = scenes.earth_tile(7)
    top = scenes.grass_strip()
    for x in range(x0, x1, 16):
        for yy in range(y, img.shape[0], 16):
            paste(img, earth, x, yy)
        paste(img, top, x, y - 8)


def scene_crop(bg, dy=40, dx=0):
    return np.roll(bg, -dx, axis=1)[dy:dy + SH, :SW].copy()


def figure(img, spr, x, y, k=2):
    paste(img, upscale(spr, k), x, y)


def hut(w=70, h=50, seed=0):
    img = canvas(w, h)
    yy, xx = np.mgrid[0:h, 0:w]
    dome = ((xx - w / 2) / (w / 2 - 1)) ** 2 + ((yy - h) / (h - 1)) ** 2 <= 1
    v = periodic_noise(w, h, 6, 4, 90 + seed, octaves=2)
    thatch = scenes.ramp(v * 0.5 + (yy / h) * 0.5, ["c8a058", "b08848", "98703a", "7a5a2e"])
    img[dome] = thatch[dome]
    for y in range(4, h, 6):
        row = dome[y] & ((xx[y] + y) % 5 != 0)
        img[y][row] = hexc("6a4a24")
    door = ((xx - w / 2) / (w * 0.14)) ** 2 + ((yy - h) / (h * 0.5)) ** 2 <= 1
    img[door & dome] = hexc("2a1a12")
    return outline(img)


def campfire():
    img = canvas(24, 22)
    logs = grid("""
NN..............NN
.nnNN........NNnn.
...nnnNN..NNnnn...
.....nnnnnnnn.....
""")
    flame = grid("""
.......2........
......232.......
.....2332..2....
....23432.232...
...2344432332...
..234444433432..
..2344444444322.
.123444444443321
.112334444433211
..1122333332211.
""")
    paste(img, flame, 4, 8)
    paste(img, logs, 3, 18)
    return img


def sunburst(img, cx, cy, cols, n=16):
    yy, xx = np.mgrid[0:img.shape[0], 0:img.shape[1]]
    ang = np.arctan2(yy - cy, xx - cx)
    ray = ((ang / (2 * np.pi) * n * 2).astype(int) % 2) == 0
    img[ray] = hexc(cols[0])
    img[~ray] = hexc(cols[1])


def caption(img, text, y=26):
    size = 16
    while text_mask(text, size + 8).shape[1] < SW * FS * 0.9 and size < 40:
        size += 8
    blit_text(img, text, size, SW * FS / 2, y * FS, CREAM, shadow=INK, rim=INK)


def woman():
    img = np.array(sprites.hero("stand", "down"))
    pal_from = [PALC["t"], PALC["T"], PALC["p"]]
    pal_to = [hexc("5aa0c8"), hexc("3a78a0"), hexc("e8f0f8")]
    for a, b in zip(pal_from, pal_to):
        m = np.all(img == np.array(a), -1)
        img[m] = b
    # longer hair down the back
    hair = grid("""
hh
hhh
hhh
hh
hh
""")
    paste(img, hair, 1, 13)
    return outline(img)


def make_screens():
    hero = sprites.hero
    # ---- title
    bg = scenes.bg_mountains()
    img = scene_crop(bg, 50)
    ground_band(img, 262)
    big = upscale(img, FS)
    gradient_text(big, "GRUMBLETUSK", 80, SW * FS / 2, 90 * FS, hexc("ffd27a"), hexc("c8601e"),
                  INK, (30, 20, 16, 160))
    blit_text(big, "A STONE AGE ADVENTURE", 16, SW * FS / 2, 135 * FS, CREAM, shadow=INK, rim=INK)
    figure(big, hero("stride", "fwd"), 150 * FS, 178 * FS, k=FS * 2)
    hammer = scenes.make_hammer_img()
    figure(big, hammer, 205 * FS, 170 * FS, k=FS * 2)
    rap = sprites.make_enemies_cached()["6RaptorL1"][0]
    figure(big, rap, 270 * FS, 212 * FS, k=FS * 2)
    save(big, "title1", (480, 320))

    # ---- stage complete
    img = canvas(SW, SH)
    sunburst(img, SW / 2, SH * 0.62, ["f8b84a", "f0a03a"])
    ground_band(img, 268)
    big = upscale(img, FS)
    gradient_text(big, "STAGE", 72, SW * FS / 2, 60 * FS, hexc("ffffff"), hexc("ffd27a"), INK, (40, 20, 10, 160))
    gradient_text(big, "COMPLETE", 72, SW * FS / 2, 112 * FS, hexc("ffffff"), hexc("ffd27a"), INK, (40, 20, 10, 160))
    figure(big, hero("tuck", "jump", back_arm=True), 220 * FS, 170 * FS, k=FS * 2)
    meat = scenes.make_meat_img()
    figure(big, meat, 170 * FS, 230 * FS, k=FS)
    figure(big, meat, 286 * FS, 236 * FS, k=FS)
    save(big, "stagecomplete1", (480, 320))

    # ---- the ending: five screens of the walk home
    skel = sprites.skeleton(False)
    ends = []
    # 1: the beast sinks, the hero turns for home
    img = scene_crop(scenes.bg_volcano(), 40, 150)
    lava = scenes.fire_frame(0)
    for x in range(0, SW, 16):
        for y in range(250, SH, 16):
            paste(img, lava, x, y)
    # only the skull and back still show above the lava
    paste(img, upscale(skel[:16], 2), 236, 250 - 30)
    for x in range(0, 180, 16):
        for y in range(250, SH, 16):
            paste(img, scenes.earth_tile(3), x, y)
        paste(img, scenes.cave_strip(), x, 242)
    figure(img, hero("stride", "down", back_arm=True), 70, 172)
    ends.append((img, "THE BEAST IS NO MORE"))
    # 2: the long walk over the hills, a friendly bronto grazing
    img = scene_crop(scenes.bg_mountains(), 60, 200)
    ground_band(img, 258)
    br = mirror(sprites.make_enemies_cached()["brontoL2"][0])
    figure(img, br, 250, 154, k=3)
    figure(img, hero("lift", "down", back_arm=True), 80, 180)
    ends.append((img, "THE LONG WALK HOME"))
    # 3: a night by the fire
    img = scene_crop(scenes.bg_mountain3(), 40, 100)
    ground_band(img, 258)
    figure(img, campfire(), 240, 214)
    figure(img, hero("stand", "down"), 170, 180)
    ends.append((img, "A NIGHT BY THE FIRE"))
    # 4: the village comes into sight at dawn
    img = scene_crop(scenes.bg_rockies(), 40, 60)
    for i, (x, y) in enumerate([(250, 226), (320, 222), (390, 230), (290, 236)]):
        paste(img, hut(36, 26, i), x, y)
    ground_band(img, 258)
    figure(img, hero("stride", "down", back_arm=True), 70, 180)
    ends.append((img, "HOME IN SIGHT"))
    # 5: home, family and a feast
    img = scene_crop(scenes.bg_rockies(), 40, 300)
    paste(img, upscale(hut(70, 50, 7), 2), 40, 160)
    ground_band(img, 258)
    figure(img, campfire(), 300, 214)
    figure(img, hero("tuck", "jump", back_arm=True), 200, 180)
    figure(img, mirror(woman()), 360, 180)
    kid = mirror(sprites.hero("stand", "down"))
    paste(img, kid, 410, 219)
    paste(img, upscale(scenes.make_meat_img(), 1), 270, 238)
    ends.append((img, "HOME AT LAST!"))
    for i, (img, text) in enumerate(ends, 1):
        big = upscale(img, FS)
        caption(big, text)
        if i == 5:
            gradient_text(big, "THE END", 40, SW * FS / 2, 90 * FS, hexc("ffffff"), hexc("ffd27a"), INK,
                          (40, 20, 10, 160))
        save(big, "ending%d" % i, (480, 320))
