#!/usr/bin/python3
"""Draws and synthesises every picture, sound and music track of the game.

Run from anywhere:  /usr/bin/python3 tools/gen_assets.py [--no-music]
Needs python3-pil, python3-numpy and lame (all Debian packages).
Everything is seeded, so a rerun rewrites the same files.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import gfx
import icon
import sprites
import scenes
import ui


def contact_sheet(path):
    """Every picture at the size the game draws it, with its name under it."""
    items = [(n, im, d) for n, im, d in gfx.SAVED if d]
    lab = ImageFont.truetype(gfx.FALLBACK_FONT.replace("-Bold", ""), 9)
    W = 1400
    pad = 6
    x = y = pad
    rowh = 0
    places = []
    for name, im, (w, h) in items:
        w, h = int(round(w)), int(round(h))
        if w > 600:
            w, h = w // 2, h // 2   # the big dim overlay, shown at half size
        cellw = max(w, len(name) * 6) + pad
        if x + cellw > W:
            x = pad
            y += rowh + 14 + pad
            rowh = 0
        places.append((name, im, w, h, x, y))
        x += cellw
        rowh = max(rowh, h)
    H = y + rowh + 14 + pad
    sheet = Image.new("RGBA", (W, H), (110, 150, 190, 255))
    d = ImageDraw.Draw(sheet)
    for name, im, w, h, x, y in places:
        # a checker under each picture shows its transparency
        for cy in range(0, h, 8):
            for cx in range(0, w, 8):
                if (cx // 8 + cy // 8) % 2:
                    d.rectangle([x + cx, y + cy, x + min(w, cx + 8) - 1, y + min(h, cy + 8) - 1],
                                fill=(130, 170, 210, 255))
        pic = gfx.to_pil(im).resize((w, h), Image.LANCZOS)
        sheet.alpha_composite(pic, (x, y))
        d.text((x, y + h + 1), name, font=lab, fill=(10, 10, 20, 255))
    sheet.convert("RGB").save(path, optimize=True)


def main():
    for folder in ("images", "sounds", "music"):
        os.makedirs(os.path.join(gfx.ROOT, folder), exist_ok=True)
    sprites.make_hero()
    sprites.make_enemies_cached()
    scenes.make_tiles()
    scenes.make_backgrounds()
    ui.make_buttons()
    ui.make_screens()
    icon.make_icon()
    contact_sheet(os.path.join(gfx.ROOT, "tools", "contact_sheet.png"))
    if "--no-sound" not in sys.argv:
        import sfx
        sfx.make_all()
    if "--no-music" not in sys.argv and "--no-sound" not in sys.argv:
        import tracker
        tracker.make_all()


if __name__ == "__main__":
    main()
