#!/usr/bin/env python3
"""CPU per frame of the game in a real window, on a virtual display of a chosen size.

Starts Xvfb at each size, runs the game fullscreen on it twice per scene (a short run and a
long one, both with --frames) and reads the CPU time of every thread from /proc while it runs.
The difference of the two runs is the cost of the frames between them, so start-up and shut-
down drop out. Prints, per scene and size, the main thread's and the whole process's CPU per
frame and the wall time per frame (the pacing: about 16.7 ms when the loop keeps to 60).

    tools/window_cpu.py [--binary build/release/app/quorvalen] [--renderer gpu|software]
                        [--sizes 1334x750,2560x1600] [--scenes Lobby,Menu,Labyrinth]

"Labyrinth" is the maze in play: its bot presses play and drags the ball (--autoplay).
Needs Xvfb (Debian package xvfb) and a Linux /proc.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time


def thread_times(pid):
    """Nanoseconds on the CPU of each thread of the process, by thread id."""
    out = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return out
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                out[int(tid)] = int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return out


def start_display(width, height):
    """An Xvfb server of this size; returns (process, display name)."""
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as r:
        while not number.endswith(b"\n"):
            chunk = r.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        server.kill()
        sys.exit("window_cpu: Xvfb did not start (install the Debian package xvfb)")
    return server, ":" + number.decode().strip()


def run_once(binary, display, scene, frames, renderer, data_dir):
    """(main thread seconds, whole process seconds, wall seconds) of one run of `frames` frames."""
    args = [binary, "--scene", scene, "--frames", str(frames), "--fullscreen", "--data-dir", data_dir]
    if renderer:
        args += ["--renderer", renderer]
    if scene == "Labyrinth":
        args.append("--autoplay")
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    began = time.monotonic()
    game = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    last = {}
    while game.poll() is None:
        last.update(thread_times(game.pid))  # a thread that ended keeps its last reading
        time.sleep(0.005)
    wall = time.monotonic() - began
    main = last.get(game.pid, 0) / 1e9
    return main, sum(last.values()) / 1e9, wall


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "release", "app", "quorvalen"))
    parser.add_argument("--renderer", choices=["gpu", "software"], default=None)
    parser.add_argument("--sizes", default="1334x750,2560x1600")
    parser.add_argument("--scenes", default="Lobby,Menu,Labyrinth")
    parser.add_argument("--short", type=int, default=600, help="frames of the short run (after start-up)")
    parser.add_argument("--long", type=int, default=1500, help="frames of the long run")
    parser.add_argument("--repeat", type=int, default=1, help="runs of each length; the cheapest pair counts")
    a = parser.parse_args()
    print(f"{'scene':<10} {'size':>10} {'main ms/frame':>14} {'process ms/frame':>17} {'wall ms/frame':>14}")
    with tempfile.TemporaryDirectory(prefix="window-cpu-") as data_dir:
        for size in a.sizes.split(","):
            w, h = (int(v) for v in size.lower().split("x"))
            server, display = start_display(w, h)
            try:
                for scene in a.scenes.split(","):
                    best = None
                    for _ in range(a.repeat):
                        m0, p0, w0 = run_once(a.binary, display, scene, a.short, a.renderer, data_dir)
                        m1, p1, w1 = run_once(a.binary, display, scene, a.long, a.renderer, data_dir)
                        n = a.long - a.short
                        row = ((m1 - m0) / n * 1e3, (p1 - p0) / n * 1e3, (w1 - w0) / n * 1e3)
                        if best is None or row[1] < best[1]:
                            best = row
                    print(f"{scene:<10} {size:>10} {best[0]:>14.2f} {best[1]:>17.2f} {best[2]:>14.2f}", flush=True)
            finally:
                server.terminate()
                server.wait()


if __name__ == "__main__":
    main()
