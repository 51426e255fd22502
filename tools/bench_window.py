#!/usr/bin/python3
"""Benchmarks of the windowed game against a bare SDL2 program (tools/sdl_floor.cpp),
each with its floor in the same run, under Xvfb (SDL's opengl renderer on llvmpipe):

  start-up   launch to the first present, with and without a sound device,
             against the floor's launch to its first present (medians of --runs);
             and the share of it spent loading the program: launch to the exit
             of a run that starts nothing (the game's --version, the floor
             stopped by a usage error), which is mostly the dynamic loader
  memory     peak resident memory (VmHWM) after the title and six levels,
             against the floor's after the same time; and again after the
             ending (level 30) too
  frames     the longest frames of the whole run, menus and level changes
             included (from the same log, frames not presented discounted)
  pacing     present intervals while playing, from the game's --frame-log,
             against the floor paced the same way: the share within 1 ms of
             33.33 ms, and the worst interval
  CPU        share of a core on the title, while playing and while paused

Run from anywhere:  /usr/bin/python3 tools/bench_window.py [--build DIR] [--runs N]
                    [--play-seconds S] [--game BINARY]
It installs Xvfb and xdotool if they are missing, and builds the game if the
build folder has no binaries. The machine is shared: quote ratios of one run.
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PERIOD_MS = 1000 / 30
SCALE = 2  # the 960 x 640 window shows the 480 x 320 screen at twice its size


def ensure_packages(packages):
    missing = [p for p in packages
               if subprocess.run(["dpkg-query", "-W", "-f=${Status}", p], capture_output=True,
                                 text=True).stdout.find("install ok installed") < 0]
    if not missing:
        return
    print("Installing:", " ".join(missing), flush=True)
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq"] + missing, check=True, env=env)


class Xvfb:
    def __enter__(self):
        for n in range(90, 200):
            if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
                break
        self.display = ":%d" % n
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(500):
            if os.path.exists("/tmp/.X11-unix/X%d" % n):
                return self
            time.sleep(0.01)
        raise RuntimeError("Xvfb did not start")

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait(timeout=10)


def read_log(path):
    out = []
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2 and line.endswith("\n"):
                    out.append((int(parts[0]), int(parts[1]) / 1e6))
    except FileNotFoundError:
        pass
    return out


def stop(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def peak_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def first_present(cmd, env, log):
    """Seconds from launch to the first present the program logs."""
    if os.path.exists(log):
        os.remove(log)
    t0 = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            entries = read_log(log)
            if entries:
                return entries[0][1] - t0
            if proc.poll() is not None:
                raise RuntimeError("%s exited before its first present" % cmd[0])
            time.sleep(0.0005)
    finally:
        stop(proc)


def run_to_exit(cmd, env):
    """Seconds from launch to the exit of a program that does nothing."""
    t0 = time.monotonic()
    subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.monotonic() - t0


def pacing(entries, windows):
    """Present intervals (ms) between consecutive presents inside the windows."""
    gaps = []
    for a, b in zip(entries, entries[1:]):
        if any(w0 <= a[1] and b[1] <= w1 for w0, w1 in windows):
            gaps.append((b[1] - a[1]) * 1000)
    if not gaps:
        return {"presents": 0}
    within = sum(1 for g in gaps if abs(g - PERIOD_MS) <= 1)
    return {"intervals": len(gaps), "within_1ms": within / len(gaps), "worst_ms": max(gaps),
            "median_ms": statistics.median(gaps)}


class Window:
    """Clicks and keys on the game's window, in points of its 480 x 320 screen."""

    def __init__(self, env, title):
        self.env = env
        out = subprocess.run(["xdotool", "search", "--sync", "--name", title], env=env, capture_output=True,
                             text=True, timeout=20).stdout.split()
        self.id = out[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.id], env=env)

    def click(self, x, y, settle=0.6):
        xdo = ["xdotool"]
        subprocess.run(xdo + ["mousemove", "--window", self.id, str(int(x * SCALE)), str(int(y * SCALE))], env=self.env)
        time.sleep(0.08)
        subprocess.run(xdo + ["mousedown", "1"], env=self.env)
        time.sleep(0.08)
        subprocess.run(xdo + ["mouseup", "1"], env=self.env)
        time.sleep(settle)

    def key(self, name, phase):
        subprocess.run(["xdotool", "key" + phase, name], env=self.env)


def play_session(game, env, state, log, play_seconds):
    """The title, then levels 1 to 6 of world 1 with the hero running right;
    level 1 also paused for a while; then the ending (level 30). Returns the
    log, play windows, peak memory before and after the ending, and CPU."""
    if os.path.exists(log):
        os.remove(log)
    proc = subprocess.Popen([game, "--windowed", "--state-dir", state, "--frame-log", log], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    cpu = {"title": [], "playing": [], "paused": [], "ending": []}

    def measure(kind, seconds):
        c0, t0 = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(seconds)
        cpu[kind].append((cpu_seconds(proc.pid) - c0, time.monotonic() - t0))
        return t0, time.monotonic()

    try:
        win = Window(env, "Grumbletusk")
        time.sleep(1)
        measure("title", 3)
        win.click(380, 280)          # play
        windows = []
        for level in range(1, 7):
            win.click(120, 180)      # world 1
            col, row = (level - 1) % 5, (level - 1) // 5
            win.click(80 + 70 * col, 100 + 80 * row, settle=1.0)
            win.key("d", "down")
            windows.append(measure("playing", play_seconds))
            win.key("d", "up")
            win.click(420, 30)       # pause
            if level == 1:
                measure("paused", 3)
            win.click(180, 180)      # menu: back to the world screen
        peak = peak_kb(proc.pid)
        win.click(360, 180)          # world 3
        win.click(360, 180, settle=1.0)  # level 30, the ending
        win.key("d", "down")
        ending = [measure("ending", play_seconds)]
        win.key("d", "up")
        peak_ending = peak_kb(proc.pid)
    finally:
        stop(proc)
    share = {k: sum(c for c, _ in v) / sum(t for _, t in v) for k, v in cpu.items() if v}
    return read_log(log), windows, ending, peak, peak_ending, share


def worst_frames(entries, count=3):
    """The longest frames of the whole log, menus and level changes included:
    the interval between two presents less the frames between them that were
    not presented (a screen that did not change is not presented again)."""
    frames = [((b[1] - a[1]) * 1000 - (b[0] - a[0] - 1) * PERIOD_MS, a[1]) for a, b in zip(entries, entries[1:])]
    return sorted(frames, reverse=True)[:count]


def floor_session(floor, env, log, seconds):
    if os.path.exists(log):
        os.remove(log)
    proc = subprocess.Popen([floor, "--frame-log", log], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        t0 = time.monotonic()
        time.sleep(seconds)
        t1 = time.monotonic()
        peak = peak_kb(proc.pid)
    finally:
        stop(proc)
    return read_log(log), [(t0, t1)], peak


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--game", help="the game binary (default: BUILD/grumbletusk)")
    ap.add_argument("--runs", type=int, default=7, help="launches per start-up figure")
    ap.add_argument("--play-seconds", type=float, default=10, help="running time in each of the six levels")
    ap.add_argument("--json", help="also write the figures to this file")
    args = ap.parse_args()

    ensure_packages(["xvfb", "xdotool"])
    game = args.game or os.path.join(args.build, "grumbletusk")
    floor = os.path.join(args.build, "sdl_floor")
    if not (os.path.exists(game) and os.path.exists(floor)):
        subprocess.run([os.path.join(ROOT, "tools", "build.sh")], check=True)

    tmp = tempfile.mkdtemp(prefix="bench-window-")
    state = os.path.join(tmp, "state")
    os.makedirs(state)
    with open(os.path.join(state, "settings.json"), "w") as f:
        json.dump({"a": 30}, f)  # every level open
    log = os.path.join(tmp, "frames.txt")
    figures = {}
    try:
        with Xvfb() as x:
            base = {k: v for k, v in os.environ.items() if not k.startswith("SDL_")}
            base.update(DISPLAY=x.display, SDL_VIDEODRIVER="x11")
            with_sound = dict(base, SDL_AUDIODRIVER="dummy")  # a device that opens
            no_sound = dict(base, SDL_AUDIODRIVER="alsa", AUDIODEV="null-no-such-device")
            game_cmd = [game, "--windowed", "--state-dir", state, "--frame-log", log]
            floor_cmd = [floor, "--frame-log", log]

            runs = [("floor", floor_cmd, base), ("game, sound device", game_cmd, with_sound),
                    ("game, no sound device", game_cmd, no_sound)]
            times = {name: [] for name, _, _ in runs}
            loads = {"floor": [], "game": []}
            for i in range(args.runs):  # interleaved and rotated, so load and order hit all alike
                for name, cmd, env in runs[i % 3:] + runs[:i % 3]:
                    times[name].append(first_present(cmd, env, log))
                loads["floor"].append(run_to_exit([floor, "--no-such-option", "-"], base))
                loads["game"].append(run_to_exit([game, "--version"], base))
            fl = statistics.median(times["floor"])
            print("start-up to the first present (ms): median, min, max of %d" % args.runs)
            for k, v in times.items():
                med = statistics.median(v)
                print("  %-24s %7.1f %7.1f %7.1f   %.2fx the floor" % (k, med * 1e3, min(v) * 1e3, max(v) * 1e3,
                                                                        med / fl))
                figures["startup_ms " + k] = med * 1e3
            lg, lf = statistics.median(loads["game"]), statistics.median(loads["floor"])
            print("  of which loading the program (launch to exit, starting nothing): game %.1f ms, floor %.1f ms, "
                  "+%.1f ms" % (lg * 1e3, lf * 1e3, (lg - lf) * 1e3))
            figures.update(load_ms=lg * 1e3, floor_load_ms=lf * 1e3)
            entries, windows, ending, peak, peak_ending, cpu = play_session(game, with_sound, state, log,
                                                                            args.play_seconds)
            game_pace = pacing(entries, windows)
            ending_pace = pacing(entries, ending)
            f_entries, f_windows, f_peak, = floor_session(floor, base, log, args.play_seconds * 6)
            floor_pace = pacing(f_entries, f_windows)
            print("peak memory: game %.1f MB, floor %.1f MB, +%.1f MB" % (peak / 1024, f_peak / 1024,
                                                                         (peak - f_peak) / 1024))
            print("peak memory through the ending: game %.1f MB, +%.1f MB" % (peak_ending / 1024,
                                                                             (peak_ending - f_peak) / 1024))
            worst = worst_frames(entries)
            start = entries[0][1] if entries else 0
            print("longest frames of the whole run (menus, level starts and the ending included): " +
                  ", ".join("%.1f ms at %.1f s" % (ms, t - start) for ms, t in worst))
            for name, p in (("game (playing)", game_pace), ("game (ending)", ending_pace), ("floor", floor_pace)):
                if p.get("intervals"):
                    print("pacing, %-15s %5d intervals, %5.1f%% within 1 ms of 33.33 ms, median %.2f ms, "
                          "worst %.1f ms" % (name, p["intervals"], 100 * p["within_1ms"], p["median_ms"],
                                             p["worst_ms"]))
            print("CPU, share of a core: " + ", ".join("%s %.1f%%" % (k, 100 * v) for k, v in cpu.items()))
            figures.update(peak_mb=peak / 1024, floor_peak_mb=f_peak / 1024, peak_ending_mb=peak_ending / 1024,
                           worst_frame_ms=worst[0][0] if worst else None, pacing=game_pace,
                           floor_pacing=floor_pace, cpu=cpu, startup_floor_ms=fl * 1e3)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if args.json:
        with open(args.json, "w") as f:
            json.dump(figures, f, indent=1)


if __name__ == "__main__":
    main()
