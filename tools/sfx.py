"""Sound effects, synthesised with numpy: 16-bit mono WAV at 44.1 kHz,
each peak-normalised to -3 dBFS so they sit at one loudness."""
import os
import wave
import numpy as np
from gfx import ROOT

SR = 44100
PEAK = 10 ** (-3 / 20)


def t_(dur):
    return np.arange(int(SR * dur)) / SR


def env(n, a=0.005, r=0.05, curve=2.0):
    """Attack then a power-curve decay to silence at the very end."""
    e = np.ones(n)
    na = max(1, int(a * SR))
    e[:na] = np.linspace(0, 1, na)
    x = np.linspace(0, 1, n - na)
    e[na:] = (1 - x) ** curve
    nr = min(n, int(r * SR))
    e[-nr:] *= np.linspace(1, 0, nr)
    return e


def sweep(f0, f1, dur, shape="sine", expo=True):
    t = t_(dur)
    if expo:
        f = f0 * (f1 / f0) ** (t / dur)
    else:
        f = f0 + (f1 - f0) * t / dur
    ph = 2 * np.pi * np.cumsum(f) / SR
    if shape == "sine":
        return np.sin(ph)
    if shape == "square":
        return np.sign(np.sin(ph)) * 0.6
    if shape == "saw":
        return ((ph / (2 * np.pi)) % 1) * 2 - 1
    if shape == "tri":
        return 2 * np.abs(((ph / (2 * np.pi)) % 1) * 2 - 1) - 1
    raise ValueError(shape)


def noise(dur, seed):
    return np.random.default_rng(seed).standard_normal(int(SR * dur))


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff may be an array (moving filter)."""
    cutoff = np.broadcast_to(np.asarray(cutoff, np.float64), x.shape)
    a = 1 - np.exp(-2 * np.pi * cutoff / SR)
    y = np.empty_like(x)
    acc = 0.0
    for i in range(len(x)):
        acc += a[i] * (x[i] - acc)
        y[i] = acc
    return y


def bandpass(x, lo, hi):
    return lowpass(x, hi) - lowpass(x, lo)


def pad(x, dur):
    out = np.zeros(int(SR * dur))
    out[:len(x)] = x[:len(out)]
    return out


def at(total, x, start):
    i = int(start * SR)
    total[i:i + len(x)] += x[:max(0, len(total) - i)]
    return total


def normalise(x):
    x = x - np.mean(x)
    # short fades so nothing clicks at the ends
    n = min(len(x) // 4, 64)
    x[:n] *= np.linspace(0, 1, n)
    x[-n * 4:] *= np.linspace(1, 0, n * 4)
    return x / np.max(np.abs(x)) * PEAK


def write_wav(path, x):
    x = normalise(np.asarray(x, np.float64))
    data = np.round(x * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


def s_throw():
    d = 0.28
    n = noise(d, 1)
    cut = 600 + 3500 * np.sin(np.pi * t_(d) / d) ** 2
    return bandpass(n, cut * 0.3, cut) * np.sin(np.pi * t_(d) / d) ** 1.5


def s_jump():
    d = 0.22
    return sweep(180, 720, d, "square") * env(int(SR * d), 0.003, 0.03, 1.2) + \
        0.4 * sweep(360, 1440, d) * env(int(SR * d), 0.003, 0.03, 1.5)


def s_food():
    total = np.zeros(int(SR * 0.42))
    for i, s in enumerate((0.0, 0.14, 0.28)):
        d = 0.1
        crunch = bandpass(noise(d, 10 + i), 300, 2500) * env(int(SR * d), 0.002, 0.02, 3)
        thump = sweep(220 - i * 20, 90, d) * env(int(SR * d), 0.002, 0.02, 2)
        at(total, 0.7 * crunch + thump, s)
    return total


def s_playerdie():
    total = np.zeros(int(SR * 1.2))
    notes = [659.3, 622.3, 587.3, 554.4]
    for i, f in enumerate(notes):
        d = 0.26 if i < 3 else 0.5
        x = sweep(f, f * (0.94 if i == 3 else 0.99), d, "square")
        x += 0.3 * sweep(f * 2, f * 2, d, "tri")
        vib = 1 + (0.004 * np.sin(2 * np.pi * 6 * t_(d)) if i == 3 else 0)
        at(total, x * vib * env(int(SR * d), 0.005, 0.04, 0.8 if i < 3 else 1.5), i * 0.24)
    return lowpass(total, 4000)


def s_die():
    d = 0.35
    squawk = sweep(900, 260, d, "saw") * (1 + 0.5 * np.sign(np.sin(2 * np.pi * 30 * t_(d))))
    squawk = lowpass(squawk, 3000) * env(int(SR * d), 0.003, 0.05, 1.6)
    thud = sweep(120, 45, 0.25) * env(int(SR * 0.25), 0.002, 0.03, 2)
    total = np.zeros(int(SR * 0.45))
    at(total, squawk, 0)
    at(total, 1.2 * thud, 0.08)
    return total


def s_hit():
    d = 0.16
    crack = bandpass(noise(d, 20), 800, 6000) * env(int(SR * d), 0.001, 0.02, 6)
    body = sweep(300, 110, d) * env(int(SR * d), 0.001, 0.02, 3)
    return crack * 0.9 + body


def s_bosshit():
    d = 0.7
    t = t_(d)
    partials = [(220, 1.0), (331, 0.7), (507, 0.5), (743, 0.35), (1130, 0.25)]
    ring = sum(a * np.sin(2 * np.pi * f * t) * np.exp(-t * (4 + f / 300)) for f, a in partials)
    knock = bandpass(noise(0.08, 21), 200, 3000) * env(int(SR * 0.08), 0.001, 0.01, 4)
    low = sweep(90, 50, 0.3) * env(int(SR * 0.3), 0.001, 0.05, 2)
    total = ring * 0.8
    at(total, knock * 1.5, 0)
    at(total, low, 0)
    return total


def s_fireshoot():
    d = 0.5
    t = t_(d)
    roar = bandpass(noise(d, 30), 150, 200 + 2500 * np.exp(-t * 5))
    crackle = (np.random.default_rng(31).random(len(t)) > 0.997) * np.random.default_rng(32).standard_normal(len(t))
    whoosh = roar * env(len(t), 0.02, 0.08, 1.3)
    return whoosh + 0.6 * crackle * np.exp(-t * 3) + 0.3 * sweep(260, 90, d, "saw") * env(len(t), 0.01, 0.05, 2)


def s_trexdie():
    d = 2.2
    t = t_(d)
    f = 95 * (1 + 0.25 * np.sin(np.pi * t / d)) * (1 - 0.35 * t / d)
    ph = 2 * np.pi * np.cumsum(f) / SR
    growl = np.sign(np.sin(ph)) * 0.5 + ((ph / (2 * np.pi)) % 1) - 0.5
    growl *= 1 + 0.6 * np.sin(2 * np.pi * 23 * t)     # throat rattle
    breath = bandpass(noise(d, 40), 300, 1800) * 0.5
    x = lowpass(growl, 900 + 600 * np.sin(np.pi * t / d)) + breath * 0.4
    e = np.minimum(1, t / 0.15) * (1 - t / d) ** 0.8
    return x * e


def s_swim():
    d = 0.45
    t = t_(d)
    splash = bandpass(noise(d, 50), 500, 5000) * np.exp(-t * 12)
    total = splash * 0.8
    r = np.random.default_rng(51)
    for i in range(5):
        s = 0.05 + i * 0.07 + r.random() * 0.03
        bd = 0.06
        f0 = 500 + r.random() * 500
        b = sweep(f0, f0 * 1.8, bd) * env(int(SR * bd), 0.002, 0.01, 1.5)
        at(total, 0.5 * b, s)
    return total


def s_fanfare():
    total = np.zeros(int(SR * 2.1))
    # C major run up to a held chord: bright square lead over a triangle bass
    notes = [(523.3, 0.0, 0.14), (659.3, 0.15, 0.14), (784.0, 0.30, 0.14), (1046.5, 0.45, 0.3),
             (784.0, 0.78, 0.12), (1046.5, 0.92, 1.1)]
    for f, s, d in notes:
        x = sweep(f, f, d, "square") * 0.6 + sweep(f * 1.005, f * 1.005, d, "square") * 0.3
        at(total, x * env(int(SR * d), 0.005, 0.05, 0.6), s)
    for f, s, d in [(261.6, 0.0, 0.45), (196.0, 0.45, 0.45), (261.6, 0.92, 1.1)]:
        at(total, 0.7 * sweep(f, f, d, "tri") * env(int(SR * d), 0.005, 0.05, 0.7), s)
    for f in (659.3, 784.0):
        at(total, 0.35 * sweep(f, f, 1.1, "tri") * env(int(SR * 1.1), 0.01, 0.1, 0.7), 0.92)
    return lowpass(total, 6000)


def s_button():
    d = 0.06
    return sweep(1400, 900, d, "square") * env(int(SR * d), 0.001, 0.01, 2) + \
        0.5 * sweep(2800, 1800, d) * env(int(SR * d), 0.001, 0.01, 3)


SOUNDS = {
    "throw1": s_throw, "jump1": s_jump, "food1": s_food, "playerdie1": s_playerdie,
    "die1": s_die, "hit1": s_hit, "Endbosshit1": s_bosshit, "fireshoot1": s_fireshoot,
    "trexdie1": s_trexdie, "swim1": s_swim, "ending2": s_fanfare, "button1": s_button,
}


def make_all():
    for name, fn in SOUNDS.items():
        write_wav(os.path.join(ROOT, "sounds", name + ".wav"), fn())
