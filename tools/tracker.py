"""A very small tracker: seeded melodies over chord loops, bass, pads and
drums, rendered with numpy and encoded to MP3 with lame.

Each track is a whole number of bars; notes that ring past the last bar are
folded back onto the start, so the loop joins without a gap or a click."""
import os
import subprocess
import tempfile
import wave
import numpy as np
from gfx import ROOT

SR = 44100

NOTE = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
        "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}
SCALES = {"major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10],
          "dorian": [0, 2, 3, 5, 7, 9, 10], "phrygian": [0, 1, 3, 5, 7, 8, 10],
          "harmonic": [0, 2, 3, 5, 7, 8, 11]}


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def chord_notes(name, octave=4):
    """'Am' -> midi notes of a triad (7 adds the seventh)."""
    root = name[0] + (name[1] if len(name) > 1 and name[1] in "#b" else "")
    rest = name[len(root):]
    r = 12 * (octave + 1) + NOTE[root]
    minor = rest.startswith("m") and not rest.startswith("maj")
    third = 3 if minor else 4
    fifth = 6 if "dim" in rest else 7
    out = [r, r + third, r + fifth]
    if rest.endswith("maj7"):
        out.append(r + 11)
    elif rest.endswith("7"):
        out.append(r + 10)
    return out


# ------------------------------------------------------------- instruments
def adsr(n, a, d, s, r):
    e = np.full(n, s, np.float64)
    na, nd, nr = int(a * SR), int(d * SR), int(r * SR)
    na = min(na, n)
    e[:na] = np.linspace(0, 1, na, endpoint=False)
    nd = min(nd, n - na)
    e[na:na + nd] = np.linspace(1, s, nd, endpoint=False)
    nr = min(nr, n)
    e[n - nr:] *= np.linspace(1, 0, nr)
    return e


def osc(kind, f, n, duty=0.5, vib=0.0, seed=0):
    t = np.arange(n) / SR
    fm = f * (1 + vib * np.sin(2 * np.pi * 5.5 * t) * np.minimum(1, t / 0.25))
    ph = np.cumsum(fm) / SR
    p = ph % 1
    if kind == "square":
        return np.where(p < duty, 1.0, -1.0)
    if kind == "tri":
        return 2 * np.abs(2 * p - 1) - 1
    if kind == "saw":
        return 2 * p - 1
    if kind == "sine":
        return np.sin(2 * np.pi * ph)
    raise ValueError(kind)


def smooth(x, k):
    """Cheap low-pass: moving average over k samples."""
    if k <= 1:
        return x
    c = np.cumsum(np.concatenate([[0], x]))
    y = (c[k:] - c[:-k]) / k
    return np.concatenate([x[:k - 1] * 0 + y[0], y])


def inst_lead(f, dur, kind="square", duty=0.25, vib=0.006, soft=3):
    n = int(dur * SR) + int(0.08 * SR)
    x = osc(kind, f, n, duty, vib)
    x = smooth(x, soft)
    return x * adsr(n, 0.005, 0.08, 0.6, 0.08)


def inst_bass(f, dur, kind="tri"):
    n = int(dur * SR) + int(0.03 * SR)
    x = osc(kind, f, n)
    if kind == "saw":
        x = smooth(x, 12)
    return x * adsr(n, 0.003, 0.05, 0.8, 0.03)


def inst_pad(f, dur):
    n = int(dur * SR) + int(0.3 * SR)
    x = osc("saw", f, n) * 0.5 + osc("saw", f * 1.004, n) * 0.5
    x = smooth(smooth(x, 20), 20)
    return x * adsr(n, 0.15, 0.2, 0.7, 0.3)


def inst_bell(f, dur):
    n = int(dur * SR) + int(0.4 * SR)
    t = np.arange(n) / SR
    x = np.sin(2 * np.pi * f * t) + 0.4 * np.sin(2 * np.pi * f * 2.01 * t) * np.exp(-t * 6)
    return x * np.exp(-t * 3.5) * adsr(n, 0.002, 0, 1, 0.05)


_rng = np.random.default_rng(1234)
NOISE = _rng.standard_normal(SR)


def drum(kind):
    if kind == "K":
        n = int(0.25 * SR)
        t = np.arange(n) / SR
        f = 50 + 110 * np.exp(-t * 30)
        return np.sin(2 * np.pi * np.cumsum(f) / SR) * np.exp(-t * 14) * 1.2
    if kind == "S":
        n = int(0.18 * SR)
        t = np.arange(n) / SR
        nz = NOISE[:n] - smooth(NOISE[:n], 8)
        return (nz * 0.7 + 0.5 * np.sin(2 * np.pi * 190 * t)) * np.exp(-t * 22)
    if kind == "H":
        n = int(0.05 * SR)
        t = np.arange(n) / SR
        nz = NOISE[1000:1000 + n] - smooth(NOISE[1000:1000 + n], 3)
        return nz * np.exp(-t * 70) * 0.45
    if kind == "O":
        n = int(0.2 * SR)
        t = np.arange(n) / SR
        nz = NOISE[3000:3000 + n] - smooth(NOISE[3000:3000 + n], 3)
        return nz * np.exp(-t * 14) * 0.35
    if kind == "T":   # low tom
        n = int(0.3 * SR)
        t = np.arange(n) / SR
        f = 80 + 60 * np.exp(-t * 12)
        return np.sin(2 * np.pi * np.cumsum(f) / SR) * np.exp(-t * 9)
    if kind == "C":   # shaker / click
        n = int(0.03 * SR)
        t = np.arange(n) / SR
        return (NOISE[5000:5000 + n] - smooth(NOISE[5000:5000 + n], 2)) * np.exp(-t * 120) * 0.4
    raise ValueError(kind)


DRUMS = {k: drum(k) for k in "KSHOTC"}


# ------------------------------------------------------------- composition
class Song:
    def __init__(self, bpm, bars, steps=16):
        self.bpm, self.bars, self.steps = bpm, bars, steps
        self.step = 60.0 / bpm / (steps / 4)
        self.length = int(round(bars * steps * self.step * SR))
        self.tail = int(2.0 * SR)
        self.bus = {}

    def add(self, bus, x, step_index, gain=1.0):
        buf = self.bus.setdefault(bus, np.zeros(self.length + self.tail))
        i = int(round(step_index * self.step * SR))
        j = min(len(buf), i + len(x))
        buf[i:j] += x[:j - i] * gain

    def mix(self, gains):
        out = np.zeros(self.length + self.tail)
        for k, buf in self.bus.items():
            out += buf * gains.get(k, 1.0)
        # fold the ring-out past the loop end back onto the start
        loop = out[:self.length].copy()
        loop[:self.tail] += out[self.length:]
        return loop


def melody(rng, chords, scale_root, scale, rhythm_bank, lo, hi, bars_per_chord=1, steps=16, rest_end=True):
    """Notes (step, length, midi) for one phrase over the chord list."""
    sc = SCALES[scale]
    pool = [m for m in range(lo, hi + 1) if (m - scale_root) % 12 in sc]
    notes = []
    cur = pool[len(pool) // 2]
    for ci, ch in enumerate(chords):
        tones = set(n % 12 for n in chord_notes(ch))
        rhythm = rhythm_bank[rng.integers(len(rhythm_bank))]
        onsets = [i for i, c in enumerate(rhythm) if c == "x"]
        for k, s in enumerate(onsets):
            nxt = onsets[k + 1] if k + 1 < len(onsets) else steps
            strong = s % 4 == 0
            cands = [m for m in pool if abs(m - cur) <= 4]
            if strong:
                ct = [m for m in cands if m % 12 in tones]
                cands = ct or [m for m in pool if m % 12 in tones]
            cur = cands[rng.integers(len(cands))]
            notes.append((ci * steps * bars_per_chord + s, nxt - s, cur))
    if rest_end and notes:
        # land on the root to close the phrase
        st, ln, m = notes[-1]
        roots = [p for p in pool if (p - scale_root) % 12 == 0]
        notes[-1] = (st, ln, min(roots, key=lambda r: abs(r - m)))
    return notes


def place_notes(song, bus, notes, fn, offset_steps, gain=1.0, octave=0):
    for st, ln, m in notes:
        song.add(bus, fn(hz(m + 12 * octave), ln * song.step * 0.92), offset_steps + st, gain)


def drum_line(song, pattern, bar, gain=1.0):
    for i, c in enumerate(pattern):
        if c in DRUMS:
            song.add("drums", DRUMS[c], bar * song.steps + i * song.steps / len(pattern), gain)


def bass_line(song, chord, bar, pattern, kind="tri", octave=2, gain=1.0):
    root = chord_notes(chord, octave)
    for i, c in enumerate(pattern):
        if c == ".":
            continue
        j = i + 1
        while j < len(pattern) and pattern[j] == "-":
            j += 1
        idx = {"r": 0, "3": 1, "5": 2, "o": 0, "7": -1}.get(c, 0)
        m = root[idx] + (12 if c == "o" else 0)
        song.add("bass", inst_bass(hz(m), (j - i) * song.step * 0.9, kind), bar * song.steps + i, gain)


def pad_chord(song, chord, bar, bars=1, octave=4, gain=1.0):
    for m in chord_notes(chord, octave):
        song.add("pad", inst_pad(hz(m), bars * song.steps * song.step), bar * song.steps, gain)


def arp(song, chord, bar, pattern, octave=5, fn=inst_bell, gain=1.0):
    ns = chord_notes(chord, octave)
    ns = ns + [ns[0] + 12]
    for i, c in enumerate(pattern):
        if c.isdigit():
            song.add("arp", fn(hz(ns[int(c) % len(ns)]), song.step * 1.5), bar * song.steps + i, gain)


R_BUSY = ["x.x.x.xxx.x.x...", "x..x..x.x.x.x...", "x.xxx.x.x..xx...", "x...x.x.x.x.xx..", "x.x..xx.x.x.x..."]
R_CALM = ["x.......x...x...", "x...x.......x...", "x.....x.x.......", "x.......x.x.x...", "x...x...x...x..."]
R_DRIVE = ["x.xxx.xxx.xxx.x.", "xx.xx.xx.xx.x.x.", "x.x.x.x.xxxxx.x.", "x.xx.xx.x.xx.xx."]


def form(rng, sections, chords, scale_root, scale, rbank, lo, hi):
    """Build A/B phrases once, then lay them out in the given order."""
    phrases = {}
    for name, prog in chords.items():
        phrases[name] = melody(rng, prog, scale_root, scale, rbank, lo, hi)
    return [(s, phrases[s], chords[s]) for s in sections]


def render(spec):
    rng = np.random.default_rng(spec["seed"])
    layout = form(rng, spec["form"], spec["chords"], spec["root"], spec["scale"], spec["rhythm"],
                  spec["lo"], spec["hi"])
    bars = sum(len(prog) for _, _, prog in layout)
    song = Song(spec["bpm"], bars)
    bar = 0
    for si, (name, notes, prog) in enumerate(layout):
        lead = spec.get("lead", inst_lead)
        place_notes(song, "lead", notes, lead, bar * song.steps, spec.get("lead_gain", 0.32))
        if spec.get("echo"):
            # a soft delayed copy, for space
            place_notes(song, "echo", notes, lead, bar * song.steps + spec["echo"], 0.12)
        for k, ch in enumerate(prog):
            b = bar + k
            if "bass" in spec:
                bass_line(song, ch, b, spec["bass"], spec.get("bass_kind", "tri"), gain=spec.get("bass_gain", 0.5))
            if "drums" in spec:
                pats = spec["drums"]
                p = pats[1] if (k == len(prog) - 1 and len(pats) > 1) else pats[0]
                drum_line(song, p, b, spec.get("drum_gain", 0.6))
            if spec.get("pad"):
                pad_chord(song, ch, b, 1, spec.get("pad_oct", 4), spec.get("pad_gain", 0.12))
            if "arp" in spec:
                arp(song, ch, b, spec["arp"], spec.get("arp_oct", 5), gain=spec.get("arp_gain", 0.15))
        bar += len(prog)
    x = song.mix({})
    x = np.tanh(x * 1.1) / np.tanh(1.1)   # gentle glue, never a hard clip
    # -4.5 dBFS before encoding: square and saw edges overshoot once decoded
    x = x / np.max(np.abs(x)) * 10 ** (-4.5 / 20)
    return x, song


def lead_tri(f, dur):
    return inst_lead(f, dur, "tri", vib=0.004, soft=1)


def lead_saw(f, dur):
    return inst_lead(f, dur, "saw", vib=0.005, soft=6)


def lead_pulse12(f, dur):
    return inst_lead(f, dur, "square", duty=0.125, vib=0.007)


def lead_square50(f, dur):
    return inst_lead(f, dur, "square", duty=0.5, vib=0.004, soft=5)


TRACKS = {
    # sunny and bouncy: C major, hopping bass
    "outdoor": dict(seed=11, bpm=132, root=60, scale="major", rhythm=R_BUSY, lo=67, hi=84,
                    chords={"A": ["C", "Am", "F", "G", "C", "Am", "F", "G"],
                            "B": ["F", "G", "Em", "Am", "F", "G", "C", "C"]},
                    form=["A", "A", "B", "A"], bass="r.o.5.o.r.o.5.o.",
                    drums=["K.H.S.H.K.KHS.H.", "K.H.S.H.K.S.SSSS"], lead=lead_pulse12),
    # dripping and hollow: D dorian, bells and a slow pulse
    "cave": dict(seed=22, bpm=92, root=62, scale="dorian", rhythm=R_CALM, lo=62, hi=79,
                 chords={"A": ["Dm", "Dm", "C", "Dm", "Bb", "C", "Am", "Dm"],
                         "B": ["Gm", "Dm", "Bb", "Am"]},
                 form=["A", "B", "A", "B"], bass="r-------5-------", drums=["K.....C...C.K...", "K.....C...C.K.C."],
                 lead=lead_tri, echo=3, arp="0..2..1..3..2...", arp_oct=5, arp_gain=0.12, pad=True, pad_gain=0.08,
                 drum_gain=0.45),
    # tense and fast: E harmonic minor
    "boss": dict(seed=33, bpm=152, root=64, scale="harmonic", rhythm=R_DRIVE, lo=64, hi=81,
                 chords={"A": ["Em", "Em", "C", "B", "Em", "Em", "Am", "B"],
                         "B": ["Am", "B", "Em", "C", "Am", "B", "Em", "Em"]},
                 form=["A", "A", "B", "A", "B"], bass="rrorrorrrrorrr5r", bass_kind="saw",
                 drums=["K.HSK.HSKKHSK.HS", "K.SSK.SSKSSSSSSS"], lead=lead_saw, drum_gain=0.7),
    # floating: Eb major sevenths, slow arpeggios
    "underwater": dict(seed=44, bpm=84, root=63, scale="major", rhythm=R_CALM, lo=63, hi=82,
                       chords={"A": ["Ebmaj7", "Cm7", "Abmaj7", "Bb7"],
                               "B": ["Fm7", "Gm7", "Abmaj7", "Bb7"]},
                       form=["A", "A", "B", "A", "B", "A"], bass="r-----5-----o---",
                       drums=["....C.......C...", "....C.......C.C."], lead=lead_tri, echo=2,
                       arp="0123210301232103", arp_oct=5, arp_gain=0.1, pad=True, pad_gain=0.1, drum_gain=0.5),
    # heavy and hot: E phrygian, toms
    "volcano": dict(seed=55, bpm=118, root=64, scale="phrygian", rhythm=R_BUSY, lo=64, hi=79,
                    chords={"A": ["Em", "F", "Em", "F", "Em", "F", "G", "F"],
                            "B": ["Am", "G", "F", "Em"]},
                    form=["A", "B", "A", "B", "A"], bass="r.rr.rr.r.rr.r5.", bass_kind="saw",
                    drums=["K..TS.T.K.TTS.T.", "K..TS.T.KTTTTTTT"], lead=lead_square50, pad=True, pad_oct=3,
                    pad_gain=0.08),
    # the last fight: C minor, fastest
    "endboss": dict(seed=66, bpm=164, root=60, scale="harmonic", rhythm=R_DRIVE, lo=67, hi=84,
                    chords={"A": ["Cm", "Cm", "Ab", "G", "Cm", "Cm", "Fm", "G"],
                            "B": ["Fm", "G", "Cm", "Ab", "Fm", "G", "Ab", "G"]},
                    form=["A", "A", "B", "B", "A"], bass="r.r.o.r.r.r.o.5.", bass_kind="saw",
                    drums=["KHSHKKSHKHSHKKSS", "KSKSKSKSSSSSSSSS"], lead=lead_saw, drum_gain=0.7,
                    pad=True, pad_oct=3, pad_gain=0.07),
    # home at last: G major, warm and unhurried
    "ending": dict(seed=77, bpm=100, root=67, scale="major", rhythm=R_CALM + R_BUSY[:2], lo=67, hi=86,
                   chords={"A": ["G", "D", "Em", "C", "G", "D", "C", "G"],
                           "B": ["C", "D", "Bm", "Em", "Am", "D", "G", "G"]},
                   form=["A", "B", "A", "B"], bass="r...5...o...5...",
                   drums=["K...S...K.K.S...", "K...S...K.K.S.SS"], lead=lead_tri, pad=True, pad_gain=0.1,
                   arp="0.1.2.3.2.1.0.1.", arp_oct=5, arp_gain=0.08, drum_gain=0.45),
}


def write_mp3(x, path, kbps=96):
    data = np.round(x * 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as d:
        wav = os.path.join(d, "t.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(SR)
            w.writeframes(data.tobytes())
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(kbps), "--noreplaygain", wav, path], check=True)


def make_all():
    for name, spec in TRACKS.items():
        x, song = render(spec)
        write_mp3(x, os.path.join(ROOT, "music", name + ".mp3"))
        print("music/%s.mp3: %d bars at %d bpm, %.1f s" % (name, song.bars, song.bpm, len(x) / SR))
