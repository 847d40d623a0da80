#!/usr/bin/env python3
"""Drives the built setup utility as a person would: on a virtual X display
with a real window manager, by pointer and keyboard (xdotool), reading only
the screen (screenshots) and the clipboard.

usage: realwindow.py PROGRAM SHOTS_FOLDER [RUN]

Runs the program three times: at scale 1 on a 1280x1024 ("scale1") and on an
800x600 screen ("small"), and at scale 2 on a 2560x2048 screen ("scale2");
with RUN, only that one. The screenshots of the runs are kept in SHOTS_FOLDER.
"""

import sys
import time

from cardscreen import (HELP_CAPTION, MARKER, MARKERS, MEMO_AND_BUTTONS, address_jumpers, click_button,
                        exit_by_menu, find_board, focus_main, report_failure, start)
from xsession import Display, Failure, check, near, test_main, wait_until

# ---------------------------------------------------------------- scenarios

def start_up(screen):
    display = screen.display
    help_window = display.window(HELP_CAPTION, timeout=10)
    display.shot("01-start")
    wait_until("the Help window to take the keyboard", lambda: display.active() == help_window, timeout=5)
    # Set once the first frame and the start-up work are done, on every window,
    # up to 128 pixels at either scale (at scale 2 the smaller ones are drawn at
    # twice theirs); larger pictures come from the installed theme icons.
    for window in (screen.main, help_window):
        wait_until("the program icon", lambda w=window: max(display.icon_sizes(w), default=None) == (128, 128),
                   timeout=5)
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


def sheet_dialogs(screen):
    """The File menu's jumper-sheet commands open Qt's print preview (by its
    shortcut Ctrl+P) and the save dialog, and both cancel with Escape."""
    display = screen.display
    for keys, caption in ((("ctrl+p",), "Print Jumper Sheet"), (("alt+f", "s"), "Save Jumper Sheet as PDF")):
        # Clicking where the pointer already rests would wait for a move.
        if display.active() != screen.main:
            focus_main(screen)
        display.keys(*keys)
        # The first print loads the printing module.
        dialog = display.window(caption, timeout=20)
        wait_until('"%s" to take the keyboard' % caption, lambda: display.active() == dialog, timeout=5)
        display.shot("07-%s" % caption.lower().replace(" ", "-"))
        display.keys("Escape")
        display.gone(caption)
        wait_until("the main window to take the keyboard back", lambda: display.active() == screen.main, timeout=5)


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
            screen, program = start(display, program_path, scale, display.prefix + "program.log")
            base = start_up(screen)
            for scenario in scenarios:
                scenario(screen, base)
            exit_by_menu(screen, program)
        except Exception:
            report_failure(display, program)
            raise


def scale1_scenarios():
    return [
        lambda screen, base: base_address(screen, base),
        lambda screen, base: status_hints(screen, base),
        lambda screen, base: hover_markers(screen),
        lambda screen, base: enter_popup(screen),
        lambda screen, base: click_pins(screen),
        lambda screen, base: menus(screen),
        lambda screen, base: sheet_dialogs(screen),
        lambda screen, base: normal_bounds(screen),
    ]


RUNS = {
    # name: scale, screen width and height, scenarios after the start
    "scale1": (1, 1280, 1024, scale1_scenarios()),
    "small": (1, 800, 600, [kept_on_screen]),
    "scale2": (2, 2560, 2048, [high_dpi]),
}


def main():
    names = sys.argv[3:] or list(RUNS)
    unknown = [name for name in names if name not in RUNS]
    if unknown:
        print("unknown run %s; the runs are %s" % (", ".join(unknown), ", ".join(RUNS)), file=sys.stderr)
        return 2
    del sys.argv[3:]

    def run_each(program_path, shots):
        for name in names:
            scale, width, height, scenarios = RUNS[name]
            run(program_path, shots, name, scale, width, height, scenarios)
            print("%s: passed" % name)

    return test_main(__doc__, run_each)


if __name__ == "__main__":
    sys.exit(main())
