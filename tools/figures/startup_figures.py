#!/usr/bin/env python3
"""Whole-process figures of start-up and memory, measured on a built game.

    tools/figures/startup_figures.py [--build build/release] [--runs 5] [--maze-frames 3000]

Prints four figures:
  - peak resident memory headless, from start-up to the lobby (600 frames: the splash, then the lobby);
  - peak resident memory in a window under Xvfb, from launch through the splash, the lobby, the
    chapter menu and the first maze (the self-playing game, --autoplay, for --maze-frames frames);
  - from launch to the window appearing, and to the first frame that is not black, read from
    Xvfb's own framebuffer, so it is what a player would see: the median of --runs launches with
    a saved profile, and the very first launch (which also writes the new profile);
  - the size on disk of every narration clip of the nine languages in the build.

Needs Xvfb (Debian package xvfb) and libX11 for the window figures; without them only the
headless and size figures are printed. Peak memory is the kernel's own count (wait4's maxrss).
"""
import argparse
import ctypes
import ctypes.util
import mmap
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

SCREEN = (1600, 900)


def run_for_peak(cmd, env=None):
    """Runs cmd to its end; returns (exit code, peak resident memory in KiB)."""
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, usage.ru_maxrss


def mib(kib):
    return f"{kib / 1024:.1f} MiB ({kib * 1024 / 1e6:.1f} MB)"


class Framebuffer:
    """Xvfb's screen, memory-mapped from its -fbdir file (an XWD image kept up to date)."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        h = struct.unpack(">25I", self.map[:100])
        header_size, self.width, self.height = h[0], h[4], h[5]
        self.bpp, self.stride, ncolors = h[11], h[12], h[19]
        self.data = header_size + ncolors * 12
        if self.bpp != 32:
            sys.exit(f"Xvfb's framebuffer has {self.bpp} bits a pixel; 32 expected (depth 24)")
        # A grid of points in the middle of the screen, all inside a centred 1334 x 750 window.
        cx, cy = self.width // 2, self.height // 2
        self.points = [self.data + (cy + dy) * self.stride + (cx + dx) * 4
                       for dy in range(-300, 301, 60) for dx in range(-600, 601, 60)]

    def lit(self):
        """Share of the sample points that are not black."""
        m = self.map
        n = sum(1 for p in self.points if m[p] > 16 or m[p + 1] > 16 or m[p + 2] > 16)
        return n / len(self.points)


class X:
    """Just enough of libX11 to hear a window being mapped on the root."""
    MapNotify, SubstructureNotifyMask = 19, 1 << 19

    def __init__(self, display):
        lib = ctypes.util.find_library("X11")
        if not lib:
            raise OSError("libX11 not found")
        self.x = ctypes.CDLL(lib)
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.dpy = None
        for _ in range(200):
            self.dpy = self.x.XOpenDisplay(display.encode())
            if self.dpy:
                break
            time.sleep(0.02)
        if not self.dpy:
            raise OSError(f"cannot open display {display}")
        self.x.XSelectInput(self.dpy, self.x.XDefaultRootWindow(self.dpy), self.SubstructureNotifyMask)
        self.x.XFlush(self.dpy)
        self.event = ctypes.create_string_buffer(256)

    def mapped(self):
        """True when a window was mapped since the last call."""
        seen = False
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, self.event)
            seen = seen or struct.unpack_from("i", self.event.raw)[0] == self.MapNotify
        return seen

    def close(self):
        self.x.XCloseDisplay(self.dpy)


class Xvfb:
    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="qv-xvfb-")
        self.display = f":{100 + os.getpid() % 800}"
        self.proc = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-fbdir", self.dir, "-br",
             "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = f"/tmp/.X11-unix/X{self.display[1:]}"
        for _ in range(250):
            if os.path.exists(socket) and os.path.exists(os.path.join(self.dir, "Xvfb_screen0")):
                break
            time.sleep(0.02)
        # Xvfb makes the file before it writes the image's header into it: wait for the header.
        path = os.path.join(self.dir, "Xvfb_screen0")
        for _ in range(250):
            if os.path.getsize(path) >= 100 and struct.unpack_from(">I", open(path, "rb").read(100), 44)[0]:
                break
            time.sleep(0.02)
        self.fb = Framebuffer(path)

    def close(self):
        self.proc.terminate()
        self.proc.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


def first_frame(game, xvfb, data_dir):
    """Milliseconds from launch to the window being mapped and to the first frame not black."""
    x = X(xvfb.display)
    env = dict(os.environ, DISPLAY=xvfb.display)
    env.pop("WAYLAND_DISPLAY", None)
    start = time.monotonic()
    proc = subprocess.Popen([game, "--data-dir", data_dir, "--frames", "90"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = shown = None
    while shown is None and proc.poll() is None and time.monotonic() - start < 20:
        if window is None and x.mapped():
            window = time.monotonic()
        if window is not None and xvfb.fb.lit() > 0.9:
            shown = time.monotonic()
        time.sleep(0.0002)
    proc.wait()
    x.close()
    if window is None or shown is None:
        return None
    return (window - start) * 1000, (shown - start) * 1000


def narration_bytes(build):
    root = os.path.join(build, "assets", "Narrations")
    total, files, per = 0, 0, {}
    for code in sorted(os.listdir(root)):
        size = 0
        for name in os.listdir(os.path.join(root, code)):
            size += os.path.getsize(os.path.join(root, code, name))
            files += 1
        per[code] = size
        total += size
    return total, files, per


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--maze-frames", type=int, default=3000)
    args = parser.parse_args()
    game = os.path.join(args.build, "app", "quorvalen")
    if not os.access(game, os.X_OK):
        sys.exit(f"no game at {game}; build it first (cmake --build --preset release)")

    with tempfile.TemporaryDirectory() as data:
        code, peak = run_for_peak([game, "--headless", "--frames", "600", "--data-dir", data])
        print(f"headless, start-up to the lobby: peak {mib(peak)}" + ("" if code == 0 else f" (exit {code})"))

    total, files, per = narration_bytes(args.build)
    print(f"narration, nine languages: {total / 1e6:.1f} MB in {files} files ("
          + ", ".join(f"{c} {s / 1e6:.1f}" for c, s in per.items()) + ")")

    if not shutil.which("Xvfb"):
        print("window figures skipped: Xvfb is not installed (Debian package xvfb)")
        return
    xvfb = Xvfb()
    try:
        env = dict(os.environ, DISPLAY=xvfb.display)
        env.pop("WAYLAND_DISPLAY", None)
        def show(what, times):
            if not times:
                print(f"window, {what}: no frame was seen")
                return
            window = statistics.median(t[0] for t in times)
            shown = statistics.median(t[1] for t in times)
            gap = statistics.median(t[1] - t[0] for t in times)
            print(f"window, {what}: appears {window:.0f} ms after launch, first non-black frame {shown:.0f} ms "
                  f"({gap:.0f} ms after the window)")

        with tempfile.TemporaryDirectory() as data:
            first = first_frame(game, xvfb, data)
            show("first launch", [first] if first else [])
            times = [t for t in (first_frame(game, xvfb, data) for _ in range(args.runs)) if t]
            show(f"later launches (median of {len(times)})", times)
        with tempfile.TemporaryDirectory() as data:
            code, peak = run_for_peak([game, "--autoplay", "--seed", "1", "--frames", str(args.maze_frames),
                                       "--data-dir", data], env=env)
        print(f"window, splash to the end of the first maze ({args.maze_frames} frames): peak {mib(peak)}"
              + ("" if code in (0, 1) else f" (exit {code})"))
    finally:
        xvfb.close()


if __name__ == "__main__":
    main()
