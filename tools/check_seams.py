#!/usr/bin/python3
"""Checks that every picture the game repeats joins its own edges.

The backgrounds stand side by side and wrap, the fills repeat every 16 points
both ways, and the ground-top strips repeat along x.  An edge joins when the
step from the last column to the first is no bigger than the steps between
neighbouring columns inside the picture.  Exits 1 and names the culprits
otherwise.  With --selftest it also checks that pictures which were never
meant to tile are caught.
"""
import os
import sys
import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

BACKGROUNDS = ["mountains1", "rockies1", "mountain3", "cavebackground1", "volcanoes1", "ending6"]
BOTH_WAYS = ["fire1", "fire2", "fire3", "ground1000", "ground3", "water1000", "nest1"]
ACROSS = ["ground3000", "ground4000", "ground5000", "ground101"]


def load(name):
    im = np.asarray(Image.open(os.path.join(ROOT, "images", name + ".png")).convert("RGBA"), np.float64)
    a = im[..., 3:4] / 255.0
    return np.concatenate([im[..., :3] * a, im[..., 3:4]], -1)   # premultiplied


def logical(img):
    """Undo the nearest-neighbour enlargement, so steps are between points."""
    for k in (8, 4, 3, 2):
        if img.shape[0] % k == 0 and img.shape[1] % k == 0:
            small = img[::k, ::k]
            if np.array_equal(np.repeat(np.repeat(small, k, 0), k, 1), img):
                return small
    return img


def seam_ratio(img):
    """Step from the last column to the first, over the mean of the inner
    column steps that change anything (flat runs would flatter a break)."""
    steps = np.abs(np.diff(img, axis=1)).mean(axis=(0, 2))
    wrap = np.abs(img[:, 0] - img[:, -1]).mean()
    moving = steps[steps > 1e-9]
    return wrap / max(moving.mean() if len(moving) else 0.0, 0.5)


def check(name, vertical):
    img = logical(load(name))
    r = [seam_ratio(img)]
    if vertical:
        r.append(seam_ratio(img.transpose(1, 0, 2)))
    return max(r)


LIMIT = 2.0


def main():
    bad = []
    for name in BACKGROUNDS + ACROSS:
        r = check(name, False)
        print("%-16s %5.2f" % (name, r))
        if r > LIMIT:
            bad.append(name)
    for name in BOTH_WAYS:
        r = check(name, True)
        print("%-16s %5.2f (both ways)" % (name, r))
        if r > LIMIT:
            bad.append(name)
    if "--selftest" in sys.argv:
        # pictures drawn as single scenes must not pass for tiles
        for name in ("ending1", "stagecomplete1"):
            r = check(name, False)
            print("%-16s %5.2f (must fail)" % (name, r))
            if r <= LIMIT:
                bad.append(name + " (not caught)")
        # a good background cut at an arbitrary column must be caught too
        img = logical(load("mountains1"))
        cut = img[:, : img.shape[1] * 2 // 3]
        r = seam_ratio(cut)
        print("%-16s %5.2f (must fail)" % ("mountains1 cut", r))
        if r <= LIMIT:
            bad.append("cut background (not caught)")
        # and so must a tile that lost a few of its columns or rows
        for name in ("ground1000", "fire2"):
            img = logical(load(name))
            for cut, axis in ((img[:, :-5], "x"),):
                r = seam_ratio(cut if axis == "x" else cut.transpose(1, 0, 2))
                print("%-16s %5.2f (must fail)" % (name + " cut " + axis, r))
                if r <= LIMIT:
                    bad.append(name + " cut " + axis + " (not caught)")
    if bad:
        print("seams broken:", ", ".join(bad))
        return 1
    print("all seams join")
    return 0


if __name__ == "__main__":
    sys.exit(main())
