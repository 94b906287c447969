#!/usr/bin/env python3
"""What a screen at rest costs the game's window under Xvfb: the share of a
core it uses and the frames it presents, measured over a quiet span after
keys have brought it there. The default is the quit dialog over the home
screen (Escape on the home screen):

  bench/launch/rest_bench.py [--game build/default/platform/sdl/matchstick]
                             [--keys Escape] [--stage 1-1] [--seconds 20]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

import launch_bench as lb


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(lb.ROOT, "build/default/platform/sdl/matchstick"))
    parser.add_argument("--keys", nargs="*", default=["Escape"], help="xdotool key names, pressed in turn")
    parser.add_argument("--stage", help="start on this stage (L-S) instead of the home screen")
    parser.add_argument("--seconds", type=float, default=20)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="rest_bench_") as folder:
        probe = lb.build_probe(folder)
        server, display = lb.start_display()
        log = os.path.join(folder, "present.log")
        data = os.path.join(folder, "data")
        env = lb.game_environment(display, probe, log)
        env["PRESENT_PROBE_LIMIT"] = "1000000"
        extra = ["--stage", args.stage] if args.stage else []
        proc = subprocess.Popen([args.game, "--data-dir", data, *extra], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            time.sleep(3)
            window = subprocess.check_output(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(proc.pid)],
                                             env=env, text=True).split()[0]
            for key in args.keys:
                subprocess.check_call(["xdotool", "windowfocus", "--sync", window, "key", key], env=env)
                time.sleep(0.5)
            time.sleep(3)  # dialogs drop in, tweens end
            cpu0, frames0, t0 = cpu_seconds(proc.pid), len(lb.presents(log)), time.monotonic()
            time.sleep(args.seconds)
            cpu1, frames1, t1 = cpu_seconds(proc.pid), len(lb.presents(log)), time.monotonic()
        finally:
            proc.terminate()
            proc.wait()
            server.terminate()
            server.wait()
    span = t1 - t0
    print(f"game: {args.game}; keys: {' '.join(args.keys) or '(none)'}" + (f"; stage {args.stage}" if args.stage else ""))
    print(f"over {span:.1f} s at rest: {100 * (cpu1 - cpu0) / span:.2f} % of a core, {frames1 - frames0} frames")
    return 0


if __name__ == "__main__":
    sys.exit(main())
