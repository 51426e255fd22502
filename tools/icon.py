"""The desktop icon: the hero on a rounded tile of sky and grass, a hammer
flying ahead of him. Drawn as 64 x 64 pixel art and scaled up by whole
pixels, so every size stays crisp.

Writes icons/hicolor/<N>x<N>/apps/grumbletusk.png for N = 64 and 256.
Run alone:  /usr/bin/python3 tools/icon.py   (gen_assets.py runs it too)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np

import gfx
import scenes
import sprites

BASE = 64
SIZES = (64, 256)


def _rounded_mask(n, radius):
    yy, xx = np.mgrid[0:n, 0:n] + 0.5
    cx = np.clip(xx, radius, n - radius)
    cy = np.clip(yy, radius, n - radius)
    return (xx - cx) ** 2 + (yy - cy) ** 2 <= radius ** 2


def draw_icon():
    n = BASE
    img = gfx.canvas(n, n)
    # Sky, light at the horizon, in bands as the backgrounds are.
    top, low = np.array(gfx.hexc("3a7ec8")[:3]), np.array(gfx.hexc("bfe4f4")[:3])
    for y in range(n):
        t = gfx.quantize(y / (n - 1), 6)
        img[y, :, :3] = (top + (low - top) * t).astype(np.uint8)
        img[y, :, 3] = 255
    # Ground: grass over earth.
    ground = 50
    img[ground:, :, :3] = gfx.hexc("7a4a22")[:3]
    img[ground + 4::3, ::4, :3] = gfx.hexc("5e3a1a")[:3]
    img[ground:ground + 3, :, :3] = gfx.hexc("6cb23e")[:3]
    img[ground + 3, :, :3] = gfx.hexc("3f7a26")[:3]
    img[ground - 1, 1::3, :3] = gfx.hexc("6cb23e")[:3]
    # The hero mid-throw, feet on the grass; the hammer on its way.
    hero = sprites.hero("stride", "fwd")
    gfx.paste(img, hero, 14, ground - hero.shape[0])
    hammer = scenes.make_hammer_img()
    gfx.paste(img, hammer, 38, 16)
    # Rounded corners with a dark rim.
    inside = _rounded_mask(n, 9)
    rim = inside & ~_rounded_mask_shrunk(inside)
    img[~inside] = 0
    img[rim] = gfx.PALC["o"]
    return img


def _rounded_mask_shrunk(mask):
    m = mask.copy()
    m[1:, :] &= mask[:-1, :]
    m[:-1, :] &= mask[1:, :]
    m[:, 1:] &= mask[:, :-1]
    m[:, :-1] &= mask[:, 1:]
    return m


def icon_paths():
    return {s: os.path.join("icons", "hicolor", "%dx%d" % (s, s), "apps") for s in SIZES}


def make_icon():
    img = draw_icon()
    for size, folder in icon_paths().items():
        os.makedirs(os.path.join(gfx.ROOT, folder), exist_ok=True)
        gfx.save(gfx.upscale(img, size // BASE), "grumbletusk", None, folder=folder)


if __name__ == "__main__":
    make_icon()
