"""A private X session for tests that run the built program as a person
would: Xvfb with openbox on a free display, xdotool for pointer and keyboard,
screenshots as rows of RGB, and the program as a child process."""

import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib

WHITE = (255, 255, 255)
PROBE_TITLE = "window manager probe"


def test_main(usage, run):
    """The command line of a test that runs the program: PROGRAM SHOTS_FOLDER.
    `run` gets both and raises Failure when the program fails; the folder is
    emptied of an earlier run's pictures first."""
    if len(sys.argv) != 3:
        print(usage, file=sys.stderr)
        return 2
    program_path, shots = os.path.abspath(sys.argv[1]), sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    for name in os.listdir(shots):
        if name.endswith(".png"):
            os.remove(os.path.join(shots, name))
    try:
        run(program_path, shots)
    except Failure as failure:
        print("FAIL: %s (screenshots in %s)" % (failure, shots), file=sys.stderr)
        return 1
    return 0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(what, predicate, timeout=10.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def near(a, b, tolerance):
    return abs(a - b) <= tolerance



# ---------------------------------------------------------------- pictures

class Shot:
    """A screenshot: rows of 8-bit RGB."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data

    @classmethod
    def from_ppm(cls, blob):
        # P6 header: magic, width, height, maximum; comments start with #.
        fields = []
        pos = 0
        while len(fields) < 4:
            while blob[pos:pos + 1].isspace():
                pos += 1
            if blob[pos:pos + 1] == b"#":
                pos = blob.index(b"\n", pos)
                continue
            end = pos
            while not blob[end:end + 1].isspace():
                end += 1
            fields.append(blob[pos:end])
            pos = end
        check(fields[0] == b"P6" and fields[3] == b"255", "screenshot is not an 8-bit PPM")
        width, height = int(fields[1]), int(fields[2])
        data = blob[pos + 1:pos + 1 + width * height * 3]
        check(len(data) == width * height * 3, "screenshot is truncated")
        return cls(width, height, data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def save_png(self, path):
        stride = self.width * 3
        raw = b"".join(b"\x00" + self.data[y * stride:(y + 1) * stride] for y in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as png:
            png.write(b"\x89PNG\r\n\x1a\n")
            png.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            png.write(chunk(b"IDAT", zlib.compress(raw, 1)))
            png.write(chunk(b"IEND", b""))

    def colour_counts(self, left, top, width, height):
        counts = {}
        for y in range(top, top + height):
            for x in range(left, left + width):
                colour = self.pixel(x, y)
                counts[colour] = counts.get(colour, 0) + 1
        return counts

    def find_card(self, expected_width, expected_height):
        """The card photograph's box: the rows that hold an unbroken run of
        non-white pixels about as wide as the card; title bars, menu bars and
        popups beside it make runs of other lengths. A popup laid over the
        card's right edge lengthens the rows it crosses, so a row counts when
        its run starts at the card's left edge and is at least as wide."""
        white = bytes(WHITE)
        stride = self.width * 3
        runs = {}
        row_runs = []
        for y in range(self.height):
            row = self.data[y * stride:(y + 1) * stride]
            x = 0
            while x < self.width:
                if row[3 * x:3 * x + 3] == white:
                    x += 1
                    continue
                begin = x
                while x < self.width and row[3 * x:3 * x + 3] != white:
                    x += 1
                row_runs.append((y, begin, x))
                if abs((x - begin) - expected_width) <= 0.05 * expected_width:
                    runs[(begin, x)] = runs.get((begin, x), 0) + 1
        check(runs, "no card photograph on the screen")
        begin, end = max(runs, key=runs.get)
        rows = [y for y, left, right in row_runs
                if abs(left - begin) <= 1 and right - left >= 0.95 * expected_width]
        return begin, rows[0], end - begin, rows[-1] - rows[0] + 1

    def blown_up(self, left, top, width, height):
        """True when the area is made of 2x2 blocks of one colour, for one of
        the four ways of laying a 2x2 grid on it: a 1x picture drawn twice as
        large."""
        for dx in (0, 1):
            for dy in (0, 1):
                uniform = True
                for y in range(top + dy, top + height - 1, 2):
                    for x in range(left + dx, left + width - 1, 2):
                        p = self.pixel(x, y)
                        if p != self.pixel(x + 1, y) or p != self.pixel(x, y + 1) or p != self.pixel(x + 1, y + 1):
                            uniform = False
                            break
                    if not uniform:
                        break
                if uniform:
                    return True
        return False


# ---------------------------------------------------------------- failures

def program_state(process):
    """What became of a program under test, for a failure report: its exit
    status, or, while it still runs, where each of its threads is."""
    status = process.poll()
    if status is not None:
        return "the program had ended with status %d" % status
    state = "the program was still running"
    if shutil.which("gdb"):
        # A report of the failure, never a failure of its own.
        try:
            result = subprocess.run(["gdb", "-p", str(process.pid), "-batch", "-ex", "thread apply all bt 12"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
            output = result.stdout.decode(errors="replace")
        except (OSError, subprocess.TimeoutExpired):
            output = ""
        stacks = [line for line in output.splitlines() if line.startswith(("Thread ", "#"))]
        if stacks:
            state += "; its threads:\n" + "\n".join(stacks)
    return state


# ---------------------------------------------------------------- X display

class Display:
    """A private Xvfb with openbox on a free display number."""

    def __init__(self, width, height, shots, prefix):
        self.prefix = prefix
        self.width = width
        self.height = height
        self.shots = shots
        self.processes = []
        self.env = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        # -displayfd lets the server pick a free display number and report it.
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (self.width, self.height),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        check(number.isdigit(), "Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("QT_SCALE_FACTOR", None)
        openbox = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(openbox)
        wait_until("the window manager", lambda: b"window id" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check_status=False))
        self.wait_until_windows_are_managed()
        return self

    def wait_until_windows_are_managed(self, timeout=60.0):
        """openbox claims the screen well before its event loop runs, and a
        window mapped in between is never managed: it never shows. A probe
        window that shows proves the loop runs; one that came too early is
        replaced by a fresh one."""
        deadline = time.monotonic() + timeout
        shown = False
        while not shown:
            check(time.monotonic() < deadline, "the window manager managed no window in %.0f s" % timeout)
            probe = subprocess.Popen(["xmessage", "-title", PROBE_TITLE, "probe"], env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                # However slow the probe is to start: only one that is there
                # and still unmanaged after a while is given up.
                wait_until("the probe window", lambda: self.windows(PROBE_TITLE, visible=False),
                           timeout=max(1.0, deadline - time.monotonic()))
                self.window(PROBE_TITLE, timeout=2)
                shown = True
            except Failure:
                pass
            finally:
                probe.kill()
                probe.wait()
        self.gone(PROBE_TITLE)

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def run(self, args, check_status=True):
        result = subprocess.run(args, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
        if check_status and result.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(args), result.stderr.decode(errors="replace").strip()))
        return result.stdout

    def xdotool(self, *args):
        return self.run(["xdotool"] + [str(a) for a in args]).decode()

    def windows(self, caption, visible=True):
        """Windows with exactly this caption, visible ones unless told."""
        out = self.run(["xdotool", "search"] + (["--onlyvisible"] if visible else []) +
                       ["--name", "^%s$" % re.escape(caption)], check_status=False)
        return out.decode().split()

    def window(self, caption, timeout=10.0):
        return wait_until('"%s" to show' % caption, lambda: (self.windows(caption) or [None])[0], timeout)

    def gone(self, caption, timeout=10.0):
        wait_until('"%s" to close' % caption, lambda: not self.windows(caption), timeout)

    def stays(self, caption, seconds=0.8):
        time.sleep(seconds)
        check(self.windows(caption), '"%s" closed by itself' % caption)

    def client(self, window):
        """The window's inside on the screen: left, top, width, height.
        (xdotool's getwindowgeometry counts the frame twice.)"""
        out = self.run(["xwininfo", "-id", window]).decode()

        def field(name):
            return int(re.search(name + r":\s+(-?\d+)", out).group(1))

        return field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")

    def frame(self, window):
        """The window's outer box with the manager's frame."""
        left, top, width, height = self.client(window)
        out = self.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], check_status=False).decode()
        extents = [int(v) for v in re.findall(r"\d+", out.split("=", 1)[1])] if "=" in out else [0, 0, 0, 0]
        l, r, t, b = extents
        return left - l, top - t, width + l + r, height + t + b

    def icon_sizes(self, window):
        """The sizes of the window's _NET_WM_ICON images, as (width, height)."""
        out = self.run(["xprop", "-len", "100000000", "-id", window, "_NET_WM_ICON"], check_status=False).decode()
        return [(int(w), int(h)) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", out)]

    def active(self):
        return self.run(["xdotool", "getactivewindow"], check_status=False).decode().strip()

    def pointer(self):
        out = self.run(["xdotool", "getmouselocation", "--shell"]).decode()
        return int(re.search(r"X=(-?\d+)", out).group(1)), int(re.search(r"Y=(-?\d+)", out).group(1))

    def move(self, x, y):
        # xdotool's own --sync waits a second or more when the pointer is
        # already there; asking where it is costs a few milliseconds.
        self.xdotool("mousemove", x, y)
        wait_until("the pointer at %d,%d" % (x, y), lambda: self.pointer() == (x, y), timeout=5, interval=0.01)

    def click(self, x, y):
        self.move(x, y)
        self.xdotool("click", 1)

    def keys(self, *keys):
        # At a person's pace: a menu opens before the next key names its item.
        self.xdotool("key", "--delay", 150, *keys)
        time.sleep(0.15)

    def shot(self, name):
        shot = Shot.from_ppm(self.run(["import", "-window", "root", "-depth", "8", "ppm:-"]))
        shot.save_png(os.path.join(self.shots, self.prefix + name + ".png"))
        return shot

    def clipboard(self):
        return self.run(["xclip", "-o", "-selection", "clipboard"], check_status=False).decode().strip()


class Program:
    """The program under test on the display; its output goes to a log file
    beside the screenshots."""

    def __init__(self, display, path, scale, log_name, env=None):
        env = dict(dict(display.env, QT_QPA_PLATFORM="xcb"), **(env or {}))
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.log_path = os.path.join(display.shots, log_name)
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([path], env=env, stdout=log, stderr=subprocess.STDOUT)

    def running(self):
        return self.process.poll() is None

    def wait(self, timeout=10.0):
        wait_until("the program to end", lambda: not self.running(), timeout)
        return self.process.returncode

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait()

    def output(self):
        with open(self.log_path, errors="replace") as log:
            return log.read().strip()
