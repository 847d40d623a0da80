#!/usr/bin/env python3
"""Uses the built setup utility as a blind user would: by keyboard alone,
learning everything from the accessibility bus (AT-SPI, read with pyatspi)
as a screen reader does, on a private X display with openbox. The jumper
pictures that the keyboard work leaves are then read off the screen.

usage: screenreader.py [--orca] PROGRAM SHOTS_FOLDER

With --orca the task is done with the Orca screen reader running instead,
and the test listens to what Orca says (tests/realwindow/orcaspeech.py).
The test starts its own session bus and accessibility bus and stops every
process it started, also when it fails.
"""

import contextlib
import os
import re
import signal
import subprocess
import sys
import time

from cardscreen import HELP_CAPTION, MARKERS, address_jumpers, jumper_state, report_failure, start
from orcaspeech import Orca, press
from xsession import Display, Failure, Program, check, test_main, wait_until

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# How long a step may take before the test calls it missing. Generous: on a
# loaded machine everything is late, and how fast it should be is the
# benchmark's question (bench/orcadelay.py), not the test's.
PATIENCE = 60
DECODED = "The card decodes this address"
ADDRESS_BOX = "Base address (hexadecimal)"


def stop_group(process):
    """Ends a process and whatever it started in its process group."""
    for sig, grace in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            continue
    # Children that outlive the leader share its group.
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


class AccessibilityBus:
    """A session bus of the test's own with the accessibility bus launched on
    it, each in a process group of its own."""

    def __init__(self, display):
        self.display = display
        self.processes = []
        self.env = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        session = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_end],
                                   pass_fds=[write_end], start_new_session=True,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(session)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        check(address, "the session bus did not start")
        self.env = {"DBUS_SESSION_BUS_ADDRESS": address}
        launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=dict(self.display.env, **self.env),
                                    start_new_session=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(launcher)
        # The reader below is this process: it finds the buses as the program does.
        os.environ.update(self.env, DISPLAY=self.display.env["DISPLAY"])
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            stop_group(process)


class Reader:
    """The program as a screen reader meets it: its tree of accessible
    objects and the events they raise."""

    def __init__(self, pid):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(
            self.events.append, "object:property-change:accessible-description", "object:state-changed:checked")

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == pid:
                    return app
            return None

        self.app = wait_until("the program on the accessibility bus", application, timeout=PATIENCE)

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.02)

    def take_events(self, until=None):
        """The events raised since the last call; with `until`, first waits
        for the events to satisfy it (a Failure when they never do), and a
        little longer for any that follow on their heels."""
        if until is not None:
            def arrived():
                self.pump(0.05)
                return until(self.events)
            wait_until("the events", arrived, timeout=PATIENCE)
        self.pump(0.3)
        events, self.events[:] = list(self.events), []
        return events

    def states(self, obj):
        names = [self.pyatspi.stateToString(s) for s in obj.getState().getStates()]
        return set(names)

    def walk(self, root, depth=0):
        yield root
        if depth > 12:
            return
        for index in range(root.childCount):
            child = root.getChildAtIndex(index)
            if child is not None:
                yield from self.walk(child, depth + 1)

    def find(self, role, name, root=None):
        for obj in self.walk(root or self.app):
            if obj.getRoleName() == role and obj.name == name:
                return obj
        raise Failure('no %s "%s" on the accessibility bus' % (role, name))

    def window(self, name):
        """A window on screen, found by its caption."""
        def shown():
            for index in range(self.app.childCount):
                window = self.app.getChildAtIndex(index)
                if window is not None and window.name == name and "showing" in self.states(window):
                    return window
            return None
        return wait_until('the window "%s" on the accessibility bus' % name, shown, timeout=PATIENCE)

    def focused(self):
        """Role and name of the object with the keyboard focus in the active
        window, or None."""
        for index in range(self.app.childCount):
            window = self.app.getChildAtIndex(index)
            if window is None or "active" not in self.states(window):
                continue
            for obj in self.walk(window):
                if obj is not window and "focused" in self.states(obj):
                    return obj.getRoleName(), obj.name
        return None

    def wait_focus(self, role, name):
        wait_until('the focus on %s "%s" (it is on %s)' % (role, name, self.focused()),
                   lambda: self.focused() == (role, name), timeout=PATIENCE)

    def text(self, obj):
        return obj.queryText().getText(0, -1)

    def press(self, obj, *names):
        """Runs the first of the named actions that the object offers."""
        action = obj.queryAction()
        offered = [action.getName(i).lower() for i in range(action.nActions)]
        for name in names:
            if name in offered:
                action.doAction(offered.index(name))
                return
        raise Failure("%s offers the actions %s, none of %s" % (obj.name, offered, names))


def tab_to(display, reader, role, name, limit=40):
    """Tab on until the named control has the focus, as a screen reader user
    listens for it: each Tab once the last one has moved the focus."""
    for _ in range(limit):
        before = reader.focused()
        if before == (role, name):
            return
        display.keys("Tab")
        wait_until("the focus to leave %s" % (before,), lambda: reader.focused() != before, timeout=PATIENCE)
    raise Failure('Tab never reached %s "%s"' % (role, name))


def marker_states(reader, caption):
    states = reader.states(reader.find("push button", caption))
    return "expanded" in states, "checked" in states


def checked_reports(events, name):
    return [event.detail1 for event in events
            if event.type == "object:state-changed:checked" and event.source.name == name]


def jumpers_on_screen(screen, caption, boxes):
    """Each named jumper as the screen shows it inside the popup."""
    display = screen.display
    client = display.client(display.window(caption, PATIENCE))
    shot = display.shot("%d-%s" % (screen.step, "".join(c for c in caption if c.isalnum())))
    screen.step += 1
    return {name: jumper_state(shot, screen.panel_box(client, *box)) for name, box in boxes.items()}


# ---------------------------------------------------------------- scenarios

def names_and_roles(reader):
    check(reader.window("Setup").getRoleName() == "frame", "the main window is no frame")
    help_window = reader.window(HELP_CAPTION)
    check(help_window.getRoleName() == "frame", "the Help window is a %s" % help_window.getRoleName())
    reader.find("text", "Instructions", help_window)
    board = reader.find("image", "DQ-8800-RL card")
    for caption, _, _ in MARKERS:
        marker = reader.find("push button", caption, board)
        states = reader.states(marker)
        check("expandable" in states and "expanded" not in states and "checked" not in states,
              'the marker "%s" starts with the states %s' % (caption, sorted(states)))
    address = reader.find("text", ADDRESS_BOX)
    check(address.description == DECODED, "the address box says %r" % address.description)
    reader.find("combo box", "Interrupt level")


def start_by_keyboard(display, reader):
    """Enter on the Help window's Start opens the first popup, pinned, with
    the focus in its panel."""
    reader.wait_focus("push button", "Start")
    reader.take_events()
    display.keys("Return")
    popup = reader.window("Base Address")
    check(popup.getRoleName() == "frame", "the Base Address popup is a %s" % popup.getRoleName())
    reader.find("text", "Base Address explanation", popup)
    reader.wait_focus("filler", "Base Address")
    wait_until("the Base Address marker to be expanded and checked",
               lambda: marker_states(reader, "Base Address") == (True, True), timeout=PATIENCE)
    events = reader.take_events(until=lambda events: checked_reports(events, "Base Address"))
    check(checked_reports(events, "Base Address") == [1], "pinning raised no checked event")


def type_address(display, reader, text, description):
    display.keys("End", "shift+Home")
    display.xdotool("type", "--delay", 80, text)
    address = reader.find("text", ADDRESS_BOX)
    wait_until('the address box to describe "%s" as %r' % (text, description),
               lambda: reader.text(address) == text and address.description == description, timeout=PATIENCE)
    return address


def base_address(screen, reader):
    display = screen.display
    tab_to(display, reader, "text", ADDRESS_BOX)
    reader.take_events()
    address = type_address(display, reader, "301", "Actual: 300")
    changes = [event for event in reader.take_events(until=lambda events: any(
               event.any_data == "Actual: 300" for event in events))
               if event.type == "object:property-change:accessible-description"]
    check(changes and all(event.source.name == ADDRESS_BOX for event in changes),
          "the feedback changed without an event on the address box")
    # A reader that speaks the event's own data (Orca) needs the text in it.
    check(any(event.any_data == "Actual: 300" for event in changes),
          "no description change carried the text: %s" % [event.any_data for event in changes])
    type_address(display, reader, "2A0", DECODED)

    # A jumper toggled as a screen reader does it; the address follows.
    jumper = reader.find("check box", "A9")
    for want_text, want_checked in (("A0", True), ("2A0", False)):
        reader.press(jumper, "toggle", "press")
        wait_until("the address %s after toggling A9" % want_text,
                   lambda: reader.text(address) == want_text and ("checked" in reader.states(jumper)) == want_checked,
                   timeout=PATIENCE)
    read = {name: ("closed" if "checked" in reader.states(reader.find("check box", name)) else "open")
            for name in address_jumpers(0x2A0)}
    check(read == address_jumpers(0x2A0), "over the bus the jumpers of 2A0 read %s" % read)
    boxes = {"A%d" % bit: (40 + 18 * (bit - 3), 40, 18, 34) for bit in range(3, 10)}
    seen = jumpers_on_screen(screen, "Base Address", boxes)
    check(seen == address_jumpers(0x2A0), "on the screen the jumpers of 2A0 read %s" % seen)
    done(display, reader, "Base Address")


def done(display, reader, caption):
    """Tab to Done and press Enter: the popup closes and its marker says so."""
    tab_to(display, reader, "push button", "Done")
    reader.take_events()
    display.keys("Return")
    display.gone(caption, PATIENCE)
    wait_until('the "%s" marker to be neither expanded nor checked' % caption,
               lambda: marker_states(reader, caption) == (False, False), timeout=PATIENCE)
    events = reader.take_events(until=lambda events: checked_reports(events, caption))
    check(checked_reports(events, caption) == [0], 'closing "%s" raised no checked event' % caption)


def open_from_menu(display, reader, keys, caption):
    display.keys(*keys)
    popup = reader.window(caption)
    check(popup.getRoleName() == "frame", 'the "%s" popup is a %s' % (caption, popup.getRoleName()))
    reader.find("text", caption + " explanation", popup)
    wait_until('the "%s" marker to be expanded and checked' % caption,
               lambda: marker_states(reader, caption) == (True, True), timeout=PATIENCE)
    return popup


def interrupt_level(screen, reader):
    display = screen.display
    open_from_menu(display, reader, ("alt+s", "i"), "IRQ Level")
    reader.wait_focus("filler", "IRQ Level")
    tab_to(display, reader, "combo box", "Interrupt level")
    # Entering the panel chose "None"; IRQ3, IRQ4, IRQ5 follow.
    display.keys("Down", "Down", "Down")
    box = reader.find("combo box", "Interrupt level")
    edit = reader.find("text", "", box)
    wait_until("the interrupt box to show IRQ5", lambda: reader.text(edit) == "IRQ5", timeout=PATIENCE)
    levels = ["3", "4", "5", "6", "7", "9", "10", "11", "12", "14", "15"]
    read = ["checked" in reader.states(reader.find("check box", "IRQ " + level)) for level in levels]
    check(read == [level == "5" for level in levels], "over the bus the IRQ jumpers read %s" % read)
    boxes = {level: (8 + 18 * i, 24, 18, 34) for i, level in enumerate(levels)}
    seen = jumpers_on_screen(screen, "IRQ Level", boxes)
    check(seen == {level: ("closed" if level == "5" else "open") for level in levels},
          "on the screen the IRQ jumpers read %s" % seen)
    done(display, reader, "IRQ Level")


def filter_on(screen, reader, keys, caption, number):
    display = screen.display
    open_from_menu(display, reader, keys, caption)
    tab_to(display, reader, "check box", "Filter %d" % number)
    display.keys("space")
    jumper = reader.find("check box", "F%d" % number)
    wait_until("the jumper F%d to close" % number, lambda: "checked" in reader.states(jumper), timeout=PATIENCE)
    row = number % 16
    neighbour = number - 1 if row else number + 1
    boxes = {n: (135 if n % 16 >= 2 else 136, 8 + 18 * (n % 16), 34, 18) for n in (number, neighbour)}
    seen = jumpers_on_screen(screen, caption, boxes)
    check(seen == {number: "closed", neighbour: "open"}, "on the screen the filter jumpers read %s" % seen)
    done(display, reader, caption)


def focus_comes_back(screen, reader):
    """A popup pinned again from its menu item gives the focus back where it
    was: in the panel after the first showing, on Done after the task."""
    display = screen.display
    open_from_menu(display, reader, ("alt+o", "n"), "Input")
    reader.wait_focus("filler", "Input")
    display.keys("alt+o", "n")  # the checked item closes it
    display.gone("Input", PATIENCE)
    open_from_menu(display, reader, ("alt+o", "n"), "Input")
    reader.wait_focus("filler", "Input")
    display.keys("alt+o", "n")
    display.gone("Input", PATIENCE)

    open_from_menu(display, reader, ("alt+s", "b"), "Base Address")
    reader.wait_focus("push button", "Done")
    display.keys("Return")
    display.gone("Base Address", PATIENCE)


def technical_support(display, reader):
    display.keys("alt+h", "t")
    window = reader.window("Technical Support")
    check(window.getRoleName() == "frame", "the Technical Support window is a %s" % window.getRoleName())
    tab_to(display, reader, "push button", "Close")
    display.keys("Return")
    display.gone("Technical Support", PATIENCE)


def run(program_path, shots):
    with Display(1280, 1024, shots, "reader-") as display, AccessibilityBus(display) as bus:
        program = None
        try:
            env = dict(bus.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            screen, program = start(display, program_path, 1, "program-reader.log", env, PATIENCE)
            screen.step = 1
            reader = Reader(program.process.pid)
            names_and_roles(reader)
            start_by_keyboard(display, reader)
            base_address(screen, reader)
            interrupt_level(screen, reader)
            filter_on(screen, reader, ("alt+s", "f", "Return"), "Manual Filter Selection Chs 0-15", 3)
            filter_on(screen, reader, ("alt+s", "f", "f", "Return"), "Manual Filter Selection Chs 16-31", 20)
            focus_comes_back(screen, reader)
            technical_support(display, reader)
            wait_until("the main window to be active", lambda: display.active() == screen.main, timeout=PATIENCE)
            display.keys("alt+f", "x")
            check(program.wait(timeout=PATIENCE) == 0, "E&xit ended the program with an error")
            print("passed")
        except Exception:
            report_failure(display, program)
            raise


# ---------------------------------------------------------------- with Orca

class Listener:
    """Keys pressed as a blind user presses them, and what Orca says."""

    def __init__(self, env, orca, program, reader):
        self.env = env
        self.speech = orca.speech
        self.program = program
        self.reader = reader

    def key(self, chord, pattern=None, timeout=PATIENCE):
        """Presses the key; returns the speech mark before it and, with a
        pattern, what Orca said that matches (a Failure when it says none)."""
        check(self.program.running(), "the program ended")
        mark = self.speech.mark()
        press(self.env, chord)
        if pattern is None:
            return mark, None
        said = self.speech.wait_for(pattern, mark, timeout)
        check(said, "after %s Orca never said /%s/; it said: %s" % (chord, pattern, self.heard(mark)))
        return mark, said

    def tab_to(self, pattern, role, name, limit=8):
        """Tab on until the named control has the focus, each Tab once the
        last one has moved it (asked over the accessibility bus, so that a
        slow Orca cannot make it overshoot); then Orca must name it."""
        mark = self.speech.mark()
        for _ in range(limit):
            before = self.reader.focused()
            if before == (role, name):
                break
            press(self.env, "Tab")
            wait_until("the focus to leave %s" % (before,), lambda: self.reader.focused() != before,
                       timeout=PATIENCE)
        else:
            raise Failure('Tab never reached %s "%s"; Orca said: %s' % (role, name, self.heard(mark)))
        check(self.speech.wait_for(pattern, mark, PATIENCE),
              "Orca never named /%s/; it said: %s" % (pattern, self.heard(mark)))

    def heard(self, mark):
        return " | ".join(self.speech.texts(mark))

    def type(self, text, gap=0.25):
        """Types at a person's pace; returns the speech mark before the
        first key and the time the last key went down."""
        mark = self.speech.mark()
        for index, char in enumerate(text):
            if index:
                time.sleep(gap)
            last_key = time.monotonic()
            press(self.env, char)
        return mark, last_key


def count(texts, pattern):
    return sum(1 for text in texts if re.search(pattern, text, re.I))


def listen_to_address(listener, typed, feedback, hint):
    """Types an address over the whole box: Orca speaks the feedback, the
    hint once and only for the whole address, and nothing more than the
    typed characters besides. Returns how long after the last key the
    feedback came (bench/orcadelay.py holds that to its budget)."""
    speech = listener.speech
    listener.key("End")
    listener.key("shift+Home", r"selected")
    mark, last_key = listener.type(typed)
    said = speech.wait_for(feedback, mark, PATIENCE)
    check(said, "typing %s, Orca never said the feedback: %s" % (typed, listener.heard(mark)))
    # The key counts from when it reached the program, which Orca's echo of it
    # marks: on a loaded machine the key itself may take a while to arrive.
    echoes = [when for when, text in speech.since(mark)
              if when <= said[0] and text.strip().lower() == typed[-1].lower()]
    last_key = max([last_key] + echoes[-1:])
    check(speech.wait_for(hint, mark, PATIENCE),
          "typing %s, Orca never said the hint: %s" % (typed, listener.heard(mark)))
    speech.wait_quiet(0.8, 4.0)
    texts = speech.texts(mark)
    check(count(texts, feedback) == 1 and count(texts, hint) == 1,
          "typing %s, Orca said the feedback or the hint more than once: %s" % (typed, listener.heard(mark)))
    # A hint of the first digits ("Uses 0-7" after "3") would come early.
    early = [text for text in texts if re.search(r"^Uses ", text) and not re.search(hint, text)]
    check(not early, "typing %s, Orca said a hint before the address was complete: %s" % (typed, early))
    chatty = [text for text in texts if re.search(r"Base address|frame|Setup", text)]
    check(not chatty, "typing %s, Orca repeated the box or the window: %s" % (typed, chatty))
    return said[0] - last_key


# The two addresses typed: what Orca says of each as feedback and as hint.
ADDRESSES = [("301", r"^Actual\W+300\b", r"^Uses 300-307 \(hex\)"),
             ("2a0", r"^The card decodes this address", r"^Uses 2A0-2A7 \(hex\)")]


@contextlib.contextmanager
def orca_at_address_box(program_path, shots):
    """Orca and the program on a display of their own, the Base Address
    window opened from the Help window by keyboard and the address box
    reached by Tab; yields the Listener."""
    with Display(1280, 1024, shots, "orca-") as display, AccessibilityBus(display) as bus, \
            Orca(dict(display.env, **bus.env)) as orca:
        # No accessibility switch: Orca turns it on, as on a user's desktop.
        program = Program(display, program_path, 1, "program-orca.log", bus.env)
        try:
            mark = orca.speech.mark()
            listener = Listener(display.env, orca, program, Reader(program.process.pid))
            check(orca.speech.wait_for(HELP_CAPTION + r"\W+frame", mark, PATIENCE),
                  "Orca never spoke the Help window: %s" % listener.heard(mark))
            orca.speech.wait_quiet(0.5, 5.0)
            # Start, on the Help window, opens the Base Address window.
            listener.key("Return", r"^Base Address\W+frame")
            listener.tab_to(r"^Base address \(hexadecimal\)", "text", ADDRESS_BOX)
            yield listener
        except Exception:
            report_failure(display, program)
            raise
        finally:
            program.stop()


def orca_run(program_path, shots):
    with orca_at_address_box(program_path, shots) as listener:
        speech = listener.speech
        delays = [listen_to_address(listener, *address) for address in ADDRESSES]
        listener.key("alt+s", r"^IRQ Level\b")
        listener.key("Return", r"^IRQ Level\W+frame")
        listener.tab_to(r"^Interrupt level", "combo box", "Interrupt level")
        for item, hint in (("IRQ3", r"^IRQ 3: "), ("IRQ4", r"^IRQ 4: ")):
            mark, _ = listener.key("Down", hint)
            speech.wait_quiet(0.6, 3.0)
            texts = speech.texts(mark)
            check(count(texts, "^" + item) == 1 and count(texts, hint) == 1,
                  "picking %s, Orca said: %s" % (item, listener.heard(mark)))
        print("passed (the feedback came %s s after the last key)" % " and ".join("%.2f" % d for d in delays))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--orca"]:
        del sys.argv[1]
        sys.exit(test_main(__doc__, orca_run))
    sys.exit(test_main(__doc__, run))
