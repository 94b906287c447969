#!/usr/bin/env python3
"""Launch benchmark of the game's window under Xvfb, with a fresh data folder
each run and whatever sound the machine has (none on a build machine):

  - exec to the first frame that shows the home screen, in milliseconds;
  - resident memory 5 s after exec, on the home screen and on a stage.

Medians (and ranges) of 11 runs each. The frame that first shows the home
screen is found once, by keeping the first pictures the window presents and
taking the first that matches the home screen as it looks a second later.

  bench/launch/launch_bench.py [--game build/default/platform/sdl/matchstick]
                               [--runs 11] [--stage 1-1] [--settle 5]
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PICTURES_KEPT = 90  # about 1.5 s at 60 frames a second
SAME_PICTURE_SHARE = 0.02  # at most this share of pixels differ (the falling matches move)


def build_probe(folder):
    probe = os.path.join(folder, "present_probe.so")
    cflags = subprocess.check_output(["sdl2-config", "--cflags"], text=True).split()
    subprocess.check_call(["cc", "-shared", "-fPIC", "-O2", *cflags, os.path.join(HERE, "present_probe.c"),
                           "-o", probe, "-ldl"])
    return probe


def start_display():
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                              pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    return server, ":" + number


def game_environment(display, probe, log, pictures=None):
    env = dict(os.environ)
    for name in ("SDL_AUDIODRIVER", "SDL_RENDER_DRIVER", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env.update(DISPLAY=display, LD_PRELOAD=probe, PRESENT_PROBE_LOG=log)
    if pictures:
        env.update(PRESENT_PROBE_PICTURES=pictures, PRESENT_PROBE_KEEP=str(PICTURES_KEPT))
    return env


def presents(log):
    try:
        with open(log) as f:
            return [int(line.split()[1]) for line in f if len(line.split()) == 2]
    except FileNotFoundError:
        return []


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def run_once(game, extra, env, log, settle, wait_for_frames=1):
    """Return (exec-to-present times in ms, resident KiB after settle seconds)."""
    with tempfile.TemporaryDirectory(prefix="launch_data_") as data:
        start = time.monotonic_ns()
        proc = subprocess.Popen([game, "--data-dir", data, *extra], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            while time.monotonic_ns() - start < settle * 1e9:
                if proc.poll() is not None:
                    raise RuntimeError(f"the game ended early with status {proc.returncode}")
                time.sleep(0.01)
            rss = resident_kib(proc.pid)
        finally:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
    times = [(t - start) / 1e6 for t in presents(log)]
    os.remove(log)
    if len(times) < wait_for_frames:
        raise RuntimeError("the window presented too few frames")
    return times, rss


def differing_share(a, b):
    out = subprocess.run(["compare", "-metric", "AE", "-fuzz", "8%", a, b, "null:"], capture_output=True, text=True)
    differing = float(out.stderr.split()[0])
    size = subprocess.check_output(["identify", "-format", "%w %h", a], text=True).split()
    return differing / (int(size[0]) * int(size[1]))


def first_home_frame(game, display, probe, folder):
    pictures = os.path.join(folder, "pictures")
    os.makedirs(pictures, exist_ok=True)
    log = os.path.join(folder, "probe.log")
    run_once(game, [], game_environment(display, probe, log, pictures), log, settle=3)
    kept = sorted(os.listdir(pictures))
    settled = os.path.join(pictures, kept[-1])
    for index, name in enumerate(kept):
        if differing_share(os.path.join(pictures, name), settled) <= SAME_PICTURE_SHARE:
            return index
    raise RuntimeError("no early frame shows the home screen")


def summary(values, unit):
    return f"median {statistics.median(values):.1f} {unit} (range {min(values):.1f}-{max(values):.1f}, {len(values)} runs)"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build/default/platform/sdl/matchstick"))
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--stage", default="1-1")
    parser.add_argument("--settle", type=float, default=5)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="launch_bench_") as folder:
        probe = build_probe(folder)
        server, display = start_display()
        try:
            home_frame = first_home_frame(args.game, display, probe, folder)
            log = os.path.join(folder, "present.log")
            launch, home_rss, stage_rss = [], [], []
            for _ in range(args.runs):
                times, rss = run_once(args.game, [], game_environment(display, probe, log), log, args.settle,
                                      home_frame + 1)
                launch.append(times[home_frame])
                home_rss.append(rss / 1024)
            for _ in range(args.runs):
                _, rss = run_once(args.game, ["--stage", args.stage], game_environment(display, probe, log), log,
                                  args.settle)
                stage_rss.append(rss / 1024)
        finally:
            server.terminate()
            server.wait()
    print(f"game: {args.game}")
    print(f"the home screen first shows in frame {home_frame} (0 = the first presented)")
    print(f"exec to the first frame showing the home screen: {summary(launch, 'ms')}")
    print(f"resident memory {args.settle:g} s after exec, home screen: {summary(home_rss, 'MiB')}")
    print(f"resident memory {args.settle:g} s after exec, stage {args.stage}: {summary(stage_rss, 'MiB')}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
