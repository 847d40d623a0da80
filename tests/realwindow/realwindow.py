#!/usr/bin/env python3
"""Drives the built setup utility as a person would: on a virtual X display
with a real window manager, by pointer and keyboard (xdotool), reading only
the screen (screenshots) and the clipboard.

usage: realwindow.py PROGRAM SHOTS_FOLDER

Runs the program three times: at scale 1 on a 1280x1024 and on an 800x600
screen, and at scale 2 on a 2560x2048 screen. The screenshots of the runs are
kept in SHOTS_FOLDER.
"""

import os
import re
import struct
import subprocess
import sys
import time
import zlib

# The card's screen as laid out, in layout units: the board image, the
# markers on it and the radio panel each marker's popup takes its place from.
BOARD_LAYOUT = (195, 53, 433, 400)
MARKERS = [
    # popup caption, marker rectangle on the board, panel rectangle on the window
    ("IRQ Level", (32, 320, 129, 33), (-1, 450, 218, 135)),
    ("I/O", (376, 48, 57, 273), (656, 400, 193, 9)),
    ("Input", (0, 48, 57, 193), (0, 384, 194, 9)),
    ("Manual Filter Selection Chs 0-15", (168, 40, 33, 201), (0, 72, 193, 305)),
    ("Manual Filter Selection Chs 16-31", (232, 40, 33, 201), (656, 72, 193, 305)),
    ("Base Address", (64, 248, 97, 33), (640, 424, 201, 121)),
]
MARKER = {caption: marker for caption, marker, _ in MARKERS}
PANEL = {caption: panel for caption, _, panel in MARKERS}
MEMO_AND_BUTTONS = 58 + 51  # the memo, the buttons and the status bar below a panel

MAROON = (128, 0, 0)
GREY = (128, 128, 128)
YELLOW = (255, 255, 0)
WHITE = (255, 255, 255)

HELP_CAPTION = "Instructions for Settings utility"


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
            png.write(chunk(b"IDAT", zlib.compress(raw, 6)))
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
        popups beside it make runs of other lengths."""
        white = bytes(WHITE)
        stride = self.width * 3
        runs = {}
        rows = []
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
                if abs((x - begin) - expected_width) <= 0.05 * expected_width:
                    rows.append(y)
                    runs[(begin, x)] = runs.get((begin, x), 0) + 1
        check(rows, "no card photograph on the screen")
        begin, end = max(runs, key=runs.get)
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
        return self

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

    def windows(self, caption):
        """Visible windows with exactly this caption."""
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(caption)],
                       check_status=False)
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

    def active(self):
        return self.run(["xdotool", "getactivewindow"], check_status=False).decode().strip()

    def move(self, x, y):
        self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y):
        self.move(x, y)
        self.xdotool("click", 1)

    def keys(self, *keys):
        for key in keys:
            self.xdotool("key", "--delay", 60, key)
            time.sleep(0.15)

    def shot(self, name):
        shot = Shot.from_ppm(self.run(["import", "-window", "root", "-depth", "8", "ppm:-"]))
        shot.save_png(os.path.join(self.shots, self.prefix + name + ".png"))
        return shot

    def clipboard(self):
        return self.run(["xclip", "-o", "-selection", "clipboard"], check_status=False).decode().strip()


class Program:
    def __init__(self, display, path, scale):
        env = dict(display.env, QT_QPA_PLATFORM="xcb")
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.log_path = os.path.join(display.shots, display.prefix + "program.log")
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


# ---------------------------------------------------------------- the card's screen

class Screen:
    """What the test knows of the running program: where the main window and
    the card lie, at which scale."""

    def __init__(self, display, scale):
        self.display = display
        self.scale = scale
        self.main = None
        self.main_client = None
        self.board_screen = None  # the photograph's top left on the screen
        self.board_client = None  # the board image's place in the window's client area, layout units

    def scaled(self, value):
        return int(round(value * self.scale))

    def away(self):
        """A blank spot of the main window, off every marker and popup."""
        return self.scaled(20), self.display.height * 2 // 3

    def marker_centre(self, caption):
        left, top, width, height = MARKER[caption]
        return (self.board_screen[0] + self.scaled(left + width / 2),
                self.board_screen[1] + self.scaled(top + height / 2))

    def expected_popup(self, caption, outer_width, outer_height):
        """The popup's outer top left by the placement rule: the panel's
        laid-out place moved as far as the board moved by centring itself,
        then kept on the screen."""
        panel_left, panel_top, _, _ = PANEL[caption]
        left = panel_left + self.board_client[0] - BOARD_LAYOUT[0]
        top = panel_top + self.board_client[1] - BOARD_LAYOUT[1]
        screen_width = self.display.width / self.scale
        screen_height = self.display.height / self.scale
        outer_width /= self.scale
        outer_height /= self.scale
        left = 0 if left < 0 else min(left, screen_width - outer_width)
        top = 0 if top < 0 else min(top, screen_height - outer_height)
        return self.scaled(left), self.scaled(top)

    def check_popup_place(self, caption, window):
        left, top, width, height = self.display.frame(window)
        want_left, want_top = self.expected_popup(caption, width, height)
        check(near(left, want_left, 3) and near(top, want_top, 3),
              '"%s" lies at %d,%d, the placement rule puts it at %d,%d' % (caption, left, top, want_left, want_top))

    def jumper_box(self, popup_client, bit):
        """Address jumper k of the Base Address panel: 18 wide, 34 high, in a
        row from 40,40 of the panel, which fills the popup's top left."""
        left = popup_client[0] + self.scaled(40 + 18 * (bit - 3))
        top = popup_client[1] + self.scaled(40)
        return left, top, self.scaled(18), self.scaled(34)

    def jumper_states(self, shot, popup_client):
        states = {}
        for bit in range(3, 10):
            counts = shot.colour_counts(*self.jumper_box(popup_client, bit))
            area = sum(counts.values())
            maroon = counts.get(MAROON, 0)
            grey = counts.get(GREY, 0)
            yellow = counts.get(YELLOW, 0)
            if maroon > area * 0.3 and yellow > 0 and grey == 0:
                states["A%d" % bit] = "closed"
            elif grey > area * 0.2 and yellow > 0 and maroon == 0:
                states["A%d" % bit] = "open"
            else:
                states["A%d" % bit] = "unreadable"
        return states


    def filter_label_box(self, popup_client, row):
        """Label "F<n>" of a filter panel: 18x18 at 112 (rows 0 to 6) or 111,
        8 + 18 x row of the panel, which fills the popup's top left."""
        left = popup_client[0] + self.scaled(112 if row < 7 else 111)
        top = popup_client[1] + self.scaled(8 + 18 * row)
        return left, top, self.scaled(18), self.scaled(18)

    def clipped_filter_labels(self, shot, popup_client, first):
        """The filter labels whose text is cut: ink in both edge columns of
        the label, as a centred text wider than its label leaves it; a label
        without ink is unreadable."""
        cut = []
        for row in range(16):
            left, top, width, height = self.filter_label_box(popup_client, row)
            ink = [x for x in range(left, left + width)
                   if any(sum(shot.pixel(x, y)) < 384 for y in range(top, top + height))]
            if not ink or (ink[0] == left and ink[-1] == left + width - 1):
                cut.append("F%d" % (first + row))
        return cut


FILTER_POPUPS = {"Manual Filter Selection Chs 0-15": 0, "Manual Filter Selection Chs 16-31": 16}


def check_filter_labels(screen, caption, popup, name):
    """Every "F<n>" of a filter popup shows whole (the layout's face fits the
    18-pixel labels; a wider substitute cuts both sides)."""
    display = screen.display
    client = display.client(popup)
    first = FILTER_POPUPS[caption]
    try:
        wait_until("the labels of %s" % caption,
                   lambda: not screen.clipped_filter_labels(display.shot(name), client, first), timeout=3)
    except Failure:
        raise Failure('in "%s" the labels %s are cut off'
                      % (caption, ", ".join(screen.clipped_filter_labels(display.shot(name), client, first))))


def address_jumpers(value):
    """The jumper pattern of an address: a closed jumper is a 0 bit."""
    return {"A%d" % bit: ("open" if value >> bit & 1 else "closed") for bit in range(3, 10)}


def start(display, program_path, scale):
    screen = Screen(display, scale)
    program = Program(display, program_path, scale)
    screen.program = program
    screen.main = display.window("Setup", timeout=30)
    frame = display.frame(screen.main)
    check(near(frame[2], display.width, 4) and near(frame[3], display.height, 4),
          "the main window is %dx%d, not maximised on the %dx%d screen"
          % (frame[2], frame[3], display.width, display.height))
    screen.main_client = display.client(screen.main)
    # The board image centres itself on the window's outer size.
    screen.board_client = ((frame[2] / scale - BOARD_LAYOUT[2]) // 2, (frame[3] / scale - BOARD_LAYOUT[3]) // 2)
    return screen, program


def find_board(screen, shot):
    display = screen.display
    left, top, width, height = shot.find_card(screen.scaled(BOARD_LAYOUT[2]), screen.scaled(BOARD_LAYOUT[3]))
    check(near(width, screen.scaled(BOARD_LAYOUT[2]), 2) and near(height, screen.scaled(BOARD_LAYOUT[3]), 2),
          "the card is %dx%d on the screen, not %dx%d" % (width, height, screen.scaled(BOARD_LAYOUT[2]),
                                                          screen.scaled(BOARD_LAYOUT[3])))
    client_left, client_top = screen.main_client[:2]
    check(near(left - client_left, screen.scaled(screen.board_client[0]), 2),
          "the card is not centred across the window (left %d)" % left)
    menu_bar = top - client_top - screen.scaled(screen.board_client[1])
    check(0 <= menu_bar <= screen.scaled(60),
          "the card is not centred down the window (top %d, client top %d, board %s)"
          % (top, client_top, screen.board_client))
    screen.board_screen = (left, top)
    del display


# ---------------------------------------------------------------- scenarios

def start_up(screen):
    display = screen.display
    help_window = display.window(HELP_CAPTION, timeout=10)
    display.shot("01-start")
    wait_until("the Help window to take the keyboard", lambda: display.active() == help_window, timeout=5)
    display.keys("Return")
    base = display.window("Base Address")
    display.gone(HELP_CAPTION)
    display.move(*screen.away())
    display.stays("Base Address")
    # With the Help window gone nothing covers the card.
    find_board(screen, display.shot("02-base-address-pinned"))
    screen.check_popup_place("Base Address", base)
    return base


def base_address(screen, base):
    display = screen.display
    client = display.client(base)
    edit = (client[0] + screen.scaled(40 + 28), client[1] + screen.scaled(88 + 10))
    # The edit's key filter swallows control characters (Ctrl+A, Ctrl+C):
    # select and copy with keys that type nothing.
    display.click(*edit)
    display.keys("End", "shift+Home")
    display.xdotool("type", "--delay", 80, "2A0")
    shot = wait_until("the jumpers of 2A0", lambda: (
        lambda s: s if screen.jumper_states(s, client) == address_jumpers(0x2A0) else None)(display.shot("03-2A0")),
        timeout=5)
    display.keys("End", "shift+Home", "ctrl+Insert")
    wait_until("the edit box to hold 2A0", lambda: display.clipboard() == "2A0", timeout=5)

    # A9 open -> closed clears bit 9: 2A0 becomes A0.
    box = screen.jumper_box(client, 9)
    display.click(box[0] + box[2] // 2, box[1] + box[3] // 2)
    try:
        wait_until("the jumpers of A0", lambda: screen.jumper_states(display.shot("04-A0"), client)
                   == address_jumpers(0xA0), timeout=5)
    except Failure:
        raise Failure("after clicking A9 the jumpers read %s"
                      % screen.jumper_states(display.shot("04-A0"), client))
    display.click(*edit)
    display.keys("End", "shift+Home", "ctrl+Insert")
    wait_until("the edit box to hold A0", lambda: display.clipboard() == "A0", timeout=5)
    del shot

    click_button(screen, base, "Done")
    display.gone("Base Address")


def status_bar(screen, shot, window):
    """The pixels of a popup's status bar: the bottom 19 rows of its inside,
    as bytes, with the number of dark (text) pixels in them."""
    left, top, width, height = screen.display.client(window)
    bar_height = screen.scaled(19)
    rows = [bytes(v for x in range(left, left + width) for v in shot.pixel(x, y))
            for y in range(top + height - bar_height, top + height)]
    dark = sum(1 for row in rows for i in range(0, len(row), 3) if sum(row[i:i + 3]) < 3 * 110)
    return b"".join(rows), dark


def read_status(screen, window, name):
    """The status bar once it has settled: two shots in a row agree."""
    previous = None
    for attempt in range(20):
        bar = status_bar(screen, screen.display.shot(name), window)
        if bar == previous:
            return bar
        previous = bar
        time.sleep(0.1)
    raise Failure("the status bar of %s keeps changing" % name)


def type_address(screen, client, text):
    display = screen.display
    display.click(client[0] + screen.scaled(40 + 28), client[1] + screen.scaled(88 + 10))
    display.keys("End", "shift+Home", "BackSpace")
    if text:
        display.xdotool("type", "--delay", 80, text)


def status_hints(screen, base):
    """The status bar shows a hint for each valid address and each level: a
    text that changes with the choice, the same text for the same choice
    however it was made, and the last text after an address that does not
    convert."""
    display = screen.display
    focus_main(screen)
    display.keys("alt+s", "b")
    base = display.window("Base Address", timeout=5)
    client = display.client(base)
    type_address(screen, client, "2F8")
    wait_until("the jumpers of 2F8", lambda: screen.jumper_states(display.shot("08-hint-2F8"), client)
               == address_jumpers(0x2F8), timeout=5)
    com2, dark = read_status(screen, base, "08-hint-2F8")
    check(dark > screen.scaled(40), "no hint in the status bar after typing 2F8")
    type_address(screen, client, "300")
    free, dark = read_status(screen, base, "09-hint-300")
    check(dark > screen.scaled(40) and free != com2, "the status bar shows the same after 300 as after 2F8")
    type_address(screen, client, "")
    check(read_status(screen, base, "10-hint-kept")[0] == free, "an empty address changed the status bar")
    # AF8 decodes as 2F8: the same hint.
    type_address(screen, client, "AF8")
    wait_until("the jumpers of AF8", lambda: screen.jumper_states(display.shot("11-AF8"), client)
               == address_jumpers(0x2F8), timeout=5)
    check(read_status(screen, base, "11-hint-AF8")[0] == com2, "AF8 (block 2F8) shows another hint than 2F8")
    click_button(screen, base, "Done")
    display.gone("Base Address")

    focus_main(screen)
    display.keys("alt+s", "i")
    irq = display.window("IRQ Level", timeout=5)
    irq_client = display.client(irq)
    none, dark = read_status(screen, irq, "12-hint-none")
    check(dark > screen.scaled(40), "no hint in the status bar of IRQ Level")
    # "None" to "IRQ3" to "IRQ4" with the arrow keys in the combo box.
    display.click(irq_client[0] + screen.scaled(57 + 40), irq_client[1] + screen.scaled(88 + 10))
    display.keys("Down", "Down")
    irq4, _ = read_status(screen, irq, "13-hint-IRQ4")
    check(irq4 != none, "picking IRQ4 left the status bar as it was")
    # The closed jumper IRQ1 (level 4) opens: no interrupt; closes: IRQ4 again.
    jumper = (irq_client[0] + screen.scaled(8 + 18 + 9), irq_client[1] + screen.scaled(24 + 17))
    display.click(*jumper)
    check(read_status(screen, irq, "14-hint-none-again")[0] == none, "opening IRQ4's jumper shows another hint")
    display.click(*jumper)
    check(read_status(screen, irq, "15-hint-IRQ4-again")[0] == irq4, "closing IRQ4's jumper shows another hint")
    click_button(screen, irq, "Done")
    display.gone("IRQ Level")


def click_button(screen, window, name):
    """Previous, Next and Done sit in a row 44 above the popup's bottom."""
    left, top, width, height = screen.display.client(window)
    logical_width = width / screen.scale
    button_left = {"Previous": 6, "Next": int((logical_width - 58) / 2), "Done": logical_width - 64}[name]
    screen.display.click(left + screen.scaled(button_left + 29), top + height - screen.scaled(44 - 12))


def hover_markers(screen):
    display = screen.display
    for index, (caption, _, _) in enumerate(MARKERS):
        display.move(*screen.away())
        display.move(*screen.marker_centre(caption))
        popup = display.window(caption, timeout=5)
        screen.check_popup_place(caption, popup)
        if caption in FILTER_POPUPS:
            check_filter_labels(screen, caption, popup, "05-hover-%d" % (index + 1))
        else:
            display.shot("05-hover-%d" % (index + 1))
        display.move(*screen.away())
        display.gone(caption, timeout=5)


def enter_popup(screen):
    """From the marker into its popup: it stays until the pointer leaves it."""
    display = screen.display
    display.move(*screen.marker_centre("IRQ Level"))
    popup = display.window("IRQ Level", timeout=5)
    left, top, width, height = display.client(popup)
    display.move(left + width // 2, top + height - screen.scaled(60))
    display.stays("IRQ Level")
    display.move(*screen.away())
    display.gone("IRQ Level", timeout=5)


def click_pins(screen):
    display = screen.display
    display.move(*screen.marker_centre("Input"))
    popup = display.window("Input", timeout=5)
    display.xdotool("click", 1)
    display.move(*screen.away())
    display.stays("Input")
    click_button(screen, popup, "Done")
    display.gone("Input")


def focus_main(screen):
    display = screen.display
    display.click(*screen.away())
    wait_until("the main window to take the keyboard", lambda: display.active() == screen.main, timeout=5)


def step_and_back(display, screen, menu_keys, first, there, second, back):
    """Opens `first` from the menu, steps to `second` and back, then Done."""
    focus_main(screen)
    display.keys(*menu_keys)
    window = display.window(first, timeout=5)
    click_button(screen, window, there)
    window = display.window(second, timeout=5)
    display.gone(first)
    click_button(screen, window, back)
    window = display.window(first, timeout=5)
    display.gone(second)
    click_button(screen, window, "Done")
    display.gone(first)


def menus(screen):
    display = screen.display
    focus_main(screen)
    display.keys("alt+s", "b")
    display.window("Base Address", timeout=5)
    display.move(*screen.away())
    display.stays("Base Address")
    display.shot("06-menu-base-address")
    # The checked item closes its popup.
    focus_main(screen)
    display.keys("alt+s", "b")
    display.gone("Base Address")

    # Wrap-around in both groups: from the first item one way and back.
    step_and_back(display, screen, ("alt+s", "i"), "IRQ Level", "Previous", "Base Address", "Next")
    step_and_back(display, screen, ("alt+o", "n"), "Input", "Next", "I/O", "Previous")

    focus_main(screen)
    display.keys("alt+o", "i")
    display.window("I/O", timeout=5)
    display.move(*screen.away())
    display.stays("I/O")
    focus_main(screen)
    display.keys("alt+o", "i")
    display.gone("I/O")


def normal_bounds(screen):
    """Un-maximised by a double click on its title bar, the main window is
    879x635 outside, frame included, centred on the screen."""
    display = screen.display

    def double_click_title():
        left, top, width, _ = display.frame(screen.main)
        client_top = display.client(screen.main)[1]
        display.click(left + width // 2, (top + client_top) // 2)
        display.xdotool("click", 1)

    double_click_title()
    want = ((display.width - 879) // 2, (display.height - 635) // 2, 879, 635)
    try:
        wait_until("the normal bounds", lambda: display.frame(screen.main) == want, timeout=5)
    except Failure:
        raise Failure("un-maximised, the main window lies at %s, not %s" % (display.frame(screen.main), want))
    display.shot("07-normal-bounds")
    double_click_title()
    wait_until("the main window maximised again",
               lambda: display.frame(screen.main) == (0, 0, display.width, display.height), timeout=5)


def kept_on_screen(screen, base):
    """On a small screen the Base Address popup is pulled back until its real
    frame, not an assumed one, touches the right and bottom edges."""
    display = screen.display

    def edges():
        left, top, width, height = display.frame(base)
        return left + width, top + height

    try:
        wait_until("the popup at the screen's edges", lambda: edges() == (display.width, display.height), timeout=5)
    except Failure:
        raise Failure("the Base Address popup ends at %d,%d, not at the screen's edges %d,%d"
                      % (edges() + (display.width, display.height)))


def exit_by_menu(screen, program):
    focus_main(screen)
    screen.display.keys("alt+f", "x")
    code = program.wait(timeout=10)
    check(code == 0, "E&xit ended the program with exit code %d" % code)


def high_dpi(screen, base):
    """At scale 2 the layout keeps its proportions and the pictures are drawn
    on the device pixels rather than blown up."""
    display = screen.display
    client = display.client(base)
    check(near(client[2], screen.scaled(201), 2) and near(client[3], screen.scaled(121 + MEMO_AND_BUTTONS), 2),
          "the Base Address popup is %dx%d at scale 2" % client[2:])
    shot = display.shot("07-scale2-base-address")
    states = screen.jumper_states(shot, client)
    check(states == address_jumpers(0x300), "at scale 2 the jumpers of 300 read %s" % states)
    for bit in (3, 9):
        check(not shot.blown_up(*screen.jumper_box(client, bit)),
              "at scale 2 jumper A%d is its 1x picture blown up" % bit)
    for caption in ("I/O", "Manual Filter Selection Chs 0-15"):
        left, top, width, height = MARKER[caption]
        area = (screen.board_screen[0] + screen.scaled(left), screen.board_screen[1] + screen.scaled(top),
                screen.scaled(width), screen.scaled(height))
        check(not shot.blown_up(*area), 'at scale 2 the "%s" marker is its 1x picture blown up' % caption)
    caption = "Manual Filter Selection Chs 16-31"
    display.move(*screen.marker_centre(caption))
    check_filter_labels(screen, caption, display.window(caption, timeout=5), "08-scale2-filters-16-31")
    display.move(*screen.away())
    display.gone(caption, timeout=5)


def run(program_path, shots, name, scale, width, height, scenarios):
    with Display(width, height, shots, name + "-") as display:
        program = None
        try:
            screen, program = start(display, program_path, scale)
            base = start_up(screen)
            for scenario in scenarios:
                scenario(screen, base)
            exit_by_menu(screen, program)
        except Exception:
            try:
                display.shot("failure")
            except Exception:
                pass
            if program and program.running():
                program.stop()
            if program:
                with open(program.log_path, errors="replace") as log:
                    output = log.read().strip()
                if output:
                    print("program output:\n" + output, file=sys.stderr)
            raise


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program_path, shots = os.path.abspath(sys.argv[1]), sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    for name in os.listdir(shots):
        if name.endswith(".png"):
            os.remove(os.path.join(shots, name))
    scale1 = [
        lambda screen, base: base_address(screen, base),
        lambda screen, base: status_hints(screen, base),
        lambda screen, base: hover_markers(screen),
        lambda screen, base: enter_popup(screen),
        lambda screen, base: click_pins(screen),
        lambda screen, base: menus(screen),
        lambda screen, base: normal_bounds(screen),
    ]
    scale2 = [high_dpi]
    try:
        run(program_path, shots, "scale1", 1, 1280, 1024, scale1)
        print("scale 1: passed")
        run(program_path, shots, "small", 1, 800, 600, [kept_on_screen])
        print("scale 1, 800x600: passed")
        run(program_path, shots, "scale2", 2, 2560, 2048, scale2)
        print("scale 2: passed")
    except Failure as failure:
        print("FAIL: %s (screenshots in %s)" % (failure, shots), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
