#!/usr/bin/env python3
"""Drives the example card screen (examples/analogcard) on a private X display
with openbox, as a person would: the calibration marker, a calibration run with
its total failure, the installed-cards window and Exit.

usage: analogcard.py PROGRAM SHOTS_FOLDER
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession as x  # noqa: E402

# The example's layout: the board picture, the calibration marker on it and
# the calibration panel's controls, in the panel's own coordinates.
BOARD_SIZE = (480, 300)
BOARD_GREEN = (20, 100, 60)
TRIMMERS = (300, 60, 130, 56)
START_BUTTON = (8 + 37, 8 + 12)
CARD_ANSWERS = (88 + 10, 8 + 12)
CHANNEL_LIST = (8, 40, 174, 80)
FAILURE = "Total A/D failure"
HELP = "Instructions for Settings utility"
CARDS = "DQ-4400-AI Cards installed"


def list_area(popup_client):
    left, top = popup_client[:2]
    return (left + CHANNEL_LIST[0] + 2, top + CHANNEL_LIST[1] + 2, CHANNEL_LIST[2] - 4, CHANNEL_LIST[3] - 4)


def pixels(shot, area):
    left, top, width, height = area
    return [shot.pixel(px, py) for py in range(top, top + height) for px in range(left, left + width)]


def channel_lines_change(display, area, name):
    """Readings come every 100 ms: shots a little apart show different lines."""
    first = pixels(display.shot(name + "-a"), area)
    time.sleep(0.35)
    second = pixels(display.shot(name + "-b"), area)
    return first != second


def failure_box(display, name, other_than=None):
    box = x.wait_until('a "%s" box' % FAILURE,
                       lambda: next((w for w in display.windows(FAILURE) if w != other_than), None), timeout=5)
    display.shot(name)
    display.xdotool("windowactivate", "--sync", box)
    return box


def run(program_path, shots):
    with x.Display(1024, 768, shots, "example-") as display:
        log_path = os.path.join(shots, "example.log")
        with open(log_path, "wb") as log:
            program = subprocess.Popen([program_path], env=dict(display.env, QT_QPA_PLATFORM="xcb"),
                                       stdout=log, stderr=subprocess.STDOUT)
        try:
            scenario(display, program)
        except Exception:
            display.shot("failure")
            print(x.program_state(program), file=sys.stderr)
            if program.poll() is None:
                program.kill()
                program.wait()
            with open(log_path, errors="replace") as log:
                output = log.read().strip()
            if output:
                print("program output:\n" + output, file=sys.stderr)
            raise


def scenario(display, program):
    display.window("DQ-4400-AI Setup", timeout=30)
    # The driver stand-in beside the program lists two cards at start-up.
    cards = display.window(CARDS)
    help_window = display.window(HELP)
    x.wait_until("the Help window to take the keyboard", lambda: display.active() == help_window, timeout=5)
    display.keys("Escape")
    display.gone(HELP)
    display.window("Input Range")
    display.xdotool("windowactivate", "--sync", cards)
    display.keys("Escape")
    display.gone(CARDS)

    shot = display.shot("01-start")
    # The board's left edge, then its top: the first row of board green there
    # (title and menu bars can pass for the board's rows).
    left, _, width, _ = shot.find_card(*BOARD_SIZE)
    x.check(x.near(width, BOARD_SIZE[0], 2), "the board is %d wide on the screen" % width)
    top = next((y for y in range(display.height) if shot.pixel(left + 1, y) == BOARD_GREEN), None)
    x.check(top is not None, "no board on the screen")
    marker = (left + TRIMMERS[0] + TRIMMERS[2] // 2, top + TRIMMERS[1] + TRIMMERS[3] // 2)
    # From off the board, so the pointer enters the marker from outside it.
    display.move(left - 40, top + BOARD_SIZE[1] + 20)
    time.sleep(0.3)
    display.move(*marker)
    popup = display.window("Calibrate")
    # The lit calibration marker: a red ring over the green board, four fifths
    # of the way out (its bright centre line further out is white).
    ring = display.shot("02-lit").pixel(marker[0], marker[1] + int(TRIMMERS[3] / 2 * 0.8))
    x.check(ring[0] > ring[1] + 80 and ring[0] > ring[2] + 80, "no red ring on the marker: %s" % (ring,))
    display.click(*marker)
    display.move(10, 740)
    display.stays("Calibrate")
    client = display.client(popup)
    area = list_area(client)
    x.check(not channel_lines_change(display, area, "02-idle"), "the channel list changes before Start")

    display.click(client[0] + START_BUTTON[0], client[1] + START_BUTTON[1])
    x.wait_until("channel lines to appear", lambda: channel_lines_change(display, area, "03-running"), timeout=5)

    display.click(client[0] + CARD_ANSWERS[0], client[1] + CARD_ANSWERS[1])
    first = failure_box(display, "04-failure")
    display.keys("alt+r")
    # Retry gives one more pass, which fails again: a new box.
    failure_box(display, "05-failure-again", other_than=first)
    display.keys("Escape")
    display.gone(FAILURE)
    time.sleep(0.4)
    x.check(not display.windows(FAILURE), "the run went on after Cancel")
    x.check(not channel_lines_change(display, area, "06-stopped"), "the channel list changes after Cancel")

    display.click(*marker)  # focus back to the main window
    main = display.window("DQ-4400-AI Setup")
    display.xdotool("windowactivate", "--sync", main)
    display.keys("alt+f", "Return")
    display.window(CARDS)
    display.shot("07-cards")

    display.xdotool("windowactivate", "--sync", main)
    display.keys("alt+f", "x")
    x.wait_until("the program to end", lambda: program.poll() is not None, timeout=10)
    x.check(program.returncode == 0, "Exit ended the program with exit code %d" % program.returncode)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program_path, shots = os.path.abspath(sys.argv[1]), sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    try:
        run(program_path, shots)
    except x.Failure as failure:
        print("FAIL: %s (screenshots in %s)" % (failure, shots), file=sys.stderr)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
