"""What the tests know of the card's screen: where the markers, popups and
jumpers lie, and how to read a jumper picture off a screenshot."""

import sys

from xsession import Failure, Program, check, near, program_state, wait_until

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

HELP_CAPTION = "Instructions for Settings utility"


def jumper_state(shot, box):
    """A jumper picture as the eye reads it: "closed" (maroon cap), "open"
    (grey pins) or "unreadable"."""
    counts = shot.colour_counts(*box)
    area = sum(counts.values())
    maroon = counts.get(MAROON, 0)
    grey = counts.get(GREY, 0)
    yellow = counts.get(YELLOW, 0)
    if maroon > area * 0.3 and yellow > 0 and grey == 0:
        return "closed"
    if grey > area * 0.2 and yellow > 0 and maroon == 0:
        return "open"
    return "unreadable"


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

    def panel_box(self, popup_client, left, top, width, height):
        """A rectangle of a radio panel, which fills the popup's top left, on
        the screen."""
        return (popup_client[0] + self.scaled(left), popup_client[1] + self.scaled(top),
                self.scaled(width), self.scaled(height))

    def jumper_box(self, popup_client, bit):
        """Address jumper k of the Base Address panel: 18 wide, 34 high, in a
        row from 40,40."""
        return self.panel_box(popup_client, 40 + 18 * (bit - 3), 40, 18, 34)

    def jumper_states(self, shot, popup_client):
        return {"A%d" % bit: jumper_state(shot, self.jumper_box(popup_client, bit)) for bit in range(3, 10)}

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


def address_jumpers(value):
    """The jumper pattern of an address: a closed jumper is a 0 bit."""
    return {"A%d" % bit: ("open" if value >> bit & 1 else "closed") for bit in range(3, 10)}


def start(display, program_path, scale, log_name, env=None, timeout=30):
    screen = Screen(display, scale)
    program = Program(display, program_path, scale, log_name, env)
    screen.program = program

    def shown():
        # A program that ended will not show: say so at once, with its output.
        check(program.running(), "the program ended (exit status %s) before its window showed:\n%s"
              % (program.process.returncode, program.output()))
        return (display.windows("Setup") or [None])[0]

    try:
        screen.main = wait_until('"Setup" to show', shown, timeout)
    except Failure:
        # The caller has no program to stop yet; left running, it would
        # outlive the display and report that instead of what happened here.
        report_failure(display, program)
        raise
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


def click_button(screen, window, name):
    """Previous, Next and Done sit in a row 44 above the popup's bottom."""
    left, top, width, height = screen.display.client(window)
    logical_width = width / screen.scale
    button_left = {"Previous": 6, "Next": int((logical_width - 58) / 2), "Done": logical_width - 64}[name]
    screen.display.click(left + screen.scaled(button_left + 29), top + height - screen.scaled(44 - 12))


def focus_main(screen):
    display = screen.display
    display.click(*screen.away())
    wait_until("the main window to take the keyboard", lambda: display.active() == screen.main, timeout=5)


def exit_by_menu(screen, program):
    focus_main(screen)
    screen.display.keys("alt+f", "x")
    code = program.wait(timeout=10)
    check(code == 0, "E&xit ended the program with exit code %d" % code)


def report_failure(display, program):
    """Keeps a screenshot of the failure, stops the program and shows what it
    printed."""
    try:
        display.shot("failure")
    except Exception:
        pass
    if program:
        print(program_state(program.process), file=sys.stderr)
        program.stop()
        output = program.output()
        if output:
            print("program output:\n" + output, file=sys.stderr)
