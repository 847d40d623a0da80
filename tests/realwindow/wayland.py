#!/usr/bin/env python3
"""Runs the built setup utility on a Wayland desktop (a private headless sway,
see waylandsession.py) natively, as Qt's wayland platform does wherever
qt6-wayland is installed, and uses it as a person would: the Help window
stays above the main window, Start opens the Base Address popup at its place
with the keyboard in it, a hovered popup closes when the pointer leaves its
marker and, entered, when it leaves the popup, the Settings menu opens a popup
with the keyboard in it, and File > Exit ends it.

usage: wayland.py PROGRAM SHOTS_FOLDER   (as root; exit status 77: skipped)
"""

import os
import sys
import time

from cardscreen import BOARD_LAYOUT, HELP_CAPTION, MARKER, PANEL, address_jumpers, jumper_state
from waylandsession import Desktop, enter_private_namespace, missing_tools
from xsession import Failure, Program, check, test_main, wait_until

WIDTH, HEIGHT = 1280, 1024
APP_ID = "com.quenlor.DQ8800Setup"
# What a popup shown inside the main window adds around its inside: border
# and caption bar.
FRAME_LEFT, FRAME_TOP = 4, 23
MEMO_AND_BUTTONS = 58 + 51


class Screen:
    def __init__(self, desktop, program):
        self.desktop, self.program = desktop, program
        self.clean = None

    def windows(self):
        return self.desktop.windows(self.program.process.pid)

    def window(self, title, timeout=10.0):
        return wait_until('the "%s" window' % title, lambda: self.windows().get(title), timeout)

    def gone(self, title):
        wait_until('the "%s" window to close' % title, lambda: title not in self.windows(), 5)

    def locate(self, shot):
        """The main window's inside and the card on the screen."""
        main = self.window("Setup")
        rect, inner = main["rect"], main["window_rect"]
        self.client = (rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"])
        self.card = shot.find_card(BOARD_LAYOUT[2], BOARD_LAYOUT[3])[:2]

    def popup_inside(self, caption):
        """Where the popup's inside lies on the screen by the placement rule:
        the panel's laid-out place moved as far as the board moved by
        centring itself on the window, in the main window's coordinates,
        kept inside the main window."""
        width, height = self.client[2], self.client[3]
        board = ((width - BOARD_LAYOUT[2]) // 2, (height - BOARD_LAYOUT[3]) // 2)
        left, top, panel_width, panel_height = PANEL[caption]
        outer = (max(194, panel_width) + 2 * FRAME_LEFT, panel_height + MEMO_AND_BUTTONS + FRAME_TOP + FRAME_LEFT)
        left = max(0, min(left + board[0] - BOARD_LAYOUT[0], width - outer[0]))
        top = max(0, min(top + board[1] - BOARD_LAYOUT[1], height - outer[1]))
        return (self.client[0] + left + FRAME_LEFT, self.client[1] + top + FRAME_TOP,
                outer[0] - 2 * FRAME_LEFT, outer[1] - FRAME_TOP - FRAME_LEFT)

    def marker_centre(self, caption):
        left, top, width, height = MARKER[caption]
        return self.card[0] + left + width // 2, self.card[1] + top + height // 2

    def away(self):
        return self.client[0] + 20, self.client[1] + self.client[3] * 2 // 3

    def shown(self, caption):
        """Whether the popup is drawn at its place: most of its inside differs
        from the picture without popups."""
        box = self.popup_inside(caption)
        shot = self.desktop.shot()
        changed = sum(1 for y in range(box[1], box[1] + box[3], 3) for x in range(box[0], box[0] + box[2], 3)
                      if shot.pixel(x, y) != self.clean.pixel(x, y))
        return changed > 0.5 * (box[2] // 3) * (box[3] // 3)

    def jumpers(self, shot, inside):
        return {"A%d" % bit: jumper_state(shot, (inside[0] + 40 + 18 * (bit - 3), inside[1] + 40, 18, 34))
                for bit in range(3, 10)}


def start_and_type(screen):
    """Help floats above the main window with the keyboard; Enter presses
    Start, whose popup opens at its place with the keyboard in it."""
    desktop = screen.desktop
    main = screen.window("Setup", timeout=30)
    check(main["app_id"] == APP_ID, "app_id %r, not %s" % (main["app_id"], APP_ID))
    help_window = screen.window(HELP_CAPTION)
    check(help_window["floating"], "the Help window is tiled beside the main window, not above it")
    wait_until("the Help window to take the keyboard", lambda: screen.windows()[HELP_CAPTION]["focused"], 5)
    desktop.shot("01-start")
    desktop.keys("Return")
    screen.gone(HELP_CAPTION)
    check(set(screen.windows()) == {"Setup"}, "windows besides the main one: %s" % sorted(screen.windows()))
    desktop.keys("End", "shift+Home")
    desktop.type_text("2A0")
    shot = desktop.shot()
    screen.locate(shot)
    inside = screen.popup_inside("Base Address")
    try:
        wait_until("the jumpers of 2A0", lambda: screen.jumpers(desktop.shot(), inside) == address_jumpers(0x2A0), 5)
    except Failure:
        raise Failure("after Start and typing 2A0 the jumpers at the popup's place read %s"
                      % screen.jumpers(desktop.shot("02-failed-2A0"), inside))
    desktop.shot("02-base-address-2A0")
    desktop.click(inside[0] + inside[2] - 64 + 29, inside[1] + inside[3] - 44 + 12)  # Done
    desktop.move(*screen.away())
    time.sleep(0.3)
    screen.clean = desktop.shot("03-no-popup")
    check(screen.jumpers(screen.clean, inside) != address_jumpers(0x2A0), "Done left the Base Address popup open")


def hover(screen):
    """Leaving the marker closes its popup; going straight into the popup
    keeps it until the pointer leaves the popup."""
    desktop, caption = screen.desktop, "IRQ Level"
    for into_popup in (False, True):
        desktop.move(*screen.marker_centre(caption))
        wait_until("the %s popup at its place" % caption, lambda: screen.shown(caption), 5)
        if into_popup:
            inside = screen.popup_inside(caption)
            desktop.move(inside[0] + inside[2] // 2, inside[1] + inside[3] - 60)
            time.sleep(0.8)
            check(screen.shown(caption), "the popup closed as the pointer went from its marker into it")
            desktop.shot("04-hover-entered")
        desktop.move(*screen.away())
        try:
            wait_until("the popup to close", lambda: not screen.shown(caption), 1.5)
        except Failure:
            desktop.shot("05-hover-stays")
            raise Failure("the %s popup stays open after the pointer left %s"
                          % (caption, "it" if into_popup else "its marker"))


def menu_opens_with_the_keyboard(screen):
    """A popup opened again from the menu by the keyboard takes the keyboard
    back where it was: on Done, pressed last, which Space presses now."""
    desktop = screen.desktop
    desktop.click(*screen.away())
    desktop.keys("alt+s", "b")
    wait_until("the Base Address popup at its place", lambda: screen.shown("Base Address"), 5)
    desktop.shot("06-menu-base-address")
    desktop.keys("space")
    try:
        wait_until("the popup to close", lambda: not screen.shown("Base Address"), 2)
    except Failure:
        desktop.shot("06-failed-space")
        raise Failure("Space did not press Done in the Base Address popup opened from the menu")


def exit_by_menu(screen):
    desktop = screen.desktop
    desktop.click(*screen.away())
    desktop.keys("alt+f", "x")
    code = screen.program.wait(timeout=10)
    check(code == 0, "File > Exit ended the program with status %d" % code)


def run(program_path, shots):
    with Desktop(WIDTH, HEIGHT, shots, "wayland-") as desktop:
        program = Program(desktop, program_path, 1, "wayland-program.log", {"QT_QPA_PLATFORM": "wayland"})
        try:
            screen = Screen(desktop, program)
            start_and_type(screen)
            hover(screen)
            menu_opens_with_the_keyboard(screen)
            exit_by_menu(screen)
        except Exception:
            try:
                desktop.shot("failure")
            except Exception:
                pass
            program.stop()
            print("program output:\n" + program.output(), file=sys.stderr)
            raise


def main():
    if os.environ.get("SETUP_WAYLAND_TEST_INSIDE") != "1":
        missing = missing_tools()
        if missing or os.geteuid() != 0:
            print("skipped: needs root and %s" % (", ".join(missing) or "namespaces"), file=sys.stderr)
            return 77
        argv = [sys.executable, os.path.abspath(__file__), os.path.abspath(sys.argv[1]),
                os.path.abspath(sys.argv[2])] if len(sys.argv) == 3 else []
        if argv:
            enter_private_namespace(argv)
    else:
        enter_private_namespace(None)
    return test_main(__doc__, run)


if __name__ == "__main__":
    sys.exit(main())
