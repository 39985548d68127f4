#!/usr/bin/env python3
"""Start-up, memory and idle cost of the program against a bare window, under Wine.

Run by bench/startup.sh, which builds both programs, starts a virtual display
and sets up Wine's environment. Both programs open a window of the same size,
centred on the screen; each is measured the same way, interleaved with the
other so that a busy moment of the machine hits both:

  start, warm  wineserver and Wine's desktop already running; from the launch
               until the window's settled pixels are on the screen
  start, cold  the same with no wineserver running
  memory       resident set of the program's process 10 s after its launch
  idle CPU     the program's CPU time (and the wineserver's) over the next
               seconds, while it sits idle (the program animates its logo)

Memory and idle CPU are the medians of a few rounds, the two programs taking
turns.

It prints each figure and the ratio program / bare window.
"""
import argparse
import ctypes
import os
import statistics
import subprocess
import sys
import time

WIDTH, HEIGHT = 828, 701
# Window points whose settled colour marks a finished first frame: the title
# band, the panel, the side controls and the bottom band, away from the logo.
PROBES = [(100, 20), (60, 600), (400, 300), (700, 300), (300, 690), (650, 110)]


class Screen:
    """Reads pixels of the root window of DISPLAY through Xlib."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetPixel.restype = ctypes.c_ulong
        self.x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("startup: cannot open the X display")
        self.root = self.x.XDefaultRootWindow(self.display)
        # Both programs centre their window on the screen.
        self.left = (self.x.XDisplayWidth(self.display, 0) - WIDTH) // 2
        self.top = (self.x.XDisplayHeight(self.display, 0) - HEIGHT) // 2

    def pixel(self, wx, wy):
        image = self.x.XGetImage(self.display, self.root, self.left + wx, self.top + wy, 1, 1,
                                 0xFFFFFFFF, 2)  # AllPlanes, ZPixmap
        if not image:
            return None
        value = self.x.XGetPixel(image, 0, 0)
        self.x.XDestroyImage(image)
        return value & 0xFFFFFF

    def probes(self):
        return [self.pixel(x, y) for x, y in PROBES]


class Wine:
    def __init__(self, loader):
        self.loader = loader
        self.server = os.path.join(os.path.dirname(loader), "wineserver")
        self.keepalive = None

    def launch(self, exe):
        return subprocess.Popen([self.loader, exe], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def stop_server(self):
        """Ends this prefix's wineserver (WINEPREFIX is ours) and waits for it."""
        subprocess.run([self.server, "-k"], stderr=subprocess.DEVNULL)
        subprocess.run([self.server, "-w"], stderr=subprocess.DEVNULL)
        if self.keepalive:
            self.keepalive.wait()
            self.keepalive = None

    def warm_up(self, keepalive_exe):
        """A running wineserver with Wine's desktop alive, as after any earlier Wine program."""
        if self.keepalive and self.keepalive.poll() is None:
            return
        subprocess.run([self.server, "-p"], stderr=subprocess.DEVNULL)
        self.keepalive = self.launch(keepalive_exe)
        time.sleep(1.5)

    def server_pid(self):
        """The wineserver of this prefix: its working directory is the prefix's server folder."""
        st = os.stat(os.environ["WINEPREFIX"])
        folder = "server-%x-%x" % (st.st_dev, st.st_ino)
        for pid in os.listdir("/proc"):
            if not pid.isdigit():
                continue
            try:
                if os.path.basename(os.readlink("/proc/%s/cwd" % pid)) == folder and \
                        "wineserver" in open("/proc/%s/comm" % pid).read():
                    return int(pid)
            except OSError:
                continue
        return None


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def settle(screen, process, limit=60.0):
    """The probes' values once the window shows and they hold for a second; None if they never do."""
    started = time.monotonic()
    empty = screen.probes()  # the bare screen, before the window shows
    last, since = None, time.monotonic()
    while time.monotonic() - started < limit and process.poll() is None:
        now = screen.probes()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= 1.0 and now != empty:
            return now
        time.sleep(0.05)
    return None


def until_settled(screen, process, expected, started, limit=20.0):
    """Seconds from `started` until the probes show `expected`; None if the program never got there."""
    while time.monotonic() - started < limit:
        if screen.probes() == expected:
            return time.monotonic() - started
        if process.poll() is not None:
            return None
        time.sleep(0.001)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--loader", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--keepalive", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    parser.add_argument("--idle-rounds", type=int, default=3)
    args = parser.parse_args()

    screen = Screen()
    wine = Wine(args.loader)
    who = {"velmarin": args.program, "bare window": args.bare}
    settled = {}

    # Calibration: each program's settled pixels, once they have stayed the
    # same for a second; it also brings both programs' files into the page cache.
    wine.warm_up(args.keepalive)
    for name, exe in who.items():
        process = wine.launch(exe)
        settled[name] = settle(screen, process)
        stop(process)
        if settled[name] is None:
            sys.exit("startup: the %s window did not show" % name)

    warm = {name: [] for name in who}
    cold = {name: [] for name in who}
    for _ in range(args.runs):
        for name, exe in who.items():
            wine.warm_up(args.keepalive)
            started = time.monotonic()
            process = wine.launch(exe)
            warm[name].append(until_settled(screen, process, settled[name], started))
            stop(process)
    for _ in range(args.runs):
        for name, exe in who.items():
            wine.stop_server()
            started = time.monotonic()
            process = wine.launch(exe)
            cold[name].append(until_settled(screen, process, settled[name], started))
            stop(process)
    wine.stop_server()

    # Idle rounds take turns too: a busy spell of the machine in one program's
    # window would otherwise decide the ratio.
    memory = {name: [] for name in who}
    idle = {name: [] for name in who}
    server_idle = {name: [] for name in who}
    hz = os.sysconf("SC_CLK_TCK")
    for _ in range(args.idle_rounds):
        for name, exe in who.items():
            wine.warm_up(args.keepalive)
            started = time.monotonic()
            process = wine.launch(exe)
            time.sleep(max(0.0, started + 10 - time.monotonic()))
            memory[name].append(resident_kib(process.pid) / 1024)
            server = wine.server_pid()
            own0, server0, t0 = cpu_ticks(process.pid), cpu_ticks(server), time.monotonic()
            time.sleep(args.idle_seconds)
            own1, server1, t1 = cpu_ticks(process.pid), cpu_ticks(server), time.monotonic()
            idle[name].append(100.0 * (own1 - own0) / hz / (t1 - t0))
            server_idle[name].append(100.0 * (server1 - server0) / hz / (t1 - t0))
            stop(process)
    wine.stop_server()

    def median(values):
        got = [v for v in values if v is not None]
        if len(got) < len(values):
            sys.exit("startup: a run never showed its window")
        return statistics.median(got)

    print("%-36s %12s %12s %8s" % ("", "velmarin", "bare window", "ratio"))

    def row(label, ours, bare, unit, scale=1.0):
        print("%-36s %9.1f %-2s %9.1f %-2s %7.2fx" % (label, ours * scale, unit, bare * scale, unit, ours / bare))

    row("start to first frame, warm (median)", median(warm["velmarin"]), median(warm["bare window"]), "ms", 1000)
    row("start to first frame, cold (median)", median(cold["velmarin"]), median(cold["bare window"]), "ms", 1000)
    row("resident memory after 10 s (median)", median(memory["velmarin"]), median(memory["bare window"]), "MB")
    row("idle CPU, program (median)", median(idle["velmarin"]), median(idle["bare window"]), "%")
    row("idle CPU, wineserver (median)", median(server_idle["velmarin"]), median(server_idle["bare window"]), "%")
    print("memory over the bare window: %+.1f MB" % (median(memory["velmarin"]) - median(memory["bare window"])))
    print("runs: warm velmarin %s" % ", ".join("%.0f" % (t * 1000) for t in warm["velmarin"]))
    print("runs: warm bare     %s" % ", ".join("%.0f" % (t * 1000) for t in warm["bare window"]))
    print("runs: cold velmarin %s" % ", ".join("%.0f" % (t * 1000) for t in cold["velmarin"]))
    print("runs: cold bare     %s" % ", ".join("%.0f" % (t * 1000) for t in cold["bare window"]))
    print("idle: velmarin      %s" % ", ".join("%.1f %%" % v for v in idle["velmarin"]))
    print("idle: bare          %s" % ", ".join("%.1f %%" % v for v in idle["bare window"]))


if __name__ == "__main__":
    main()
