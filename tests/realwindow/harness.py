#!/usr/bin/env python3
"""Checks the private X session the real-window tests stand on.

- A display is handed over only once its window manager handles new windows:
  openbox claims the screen early in its start and loses a window mapped
  before its event loop runs, which then never shows. Here openbox is held
  still for a while right after it has claimed the screen, as a busy machine
  can hold it.
- A program whose window never shows is stopped by the start that waited for
  it, with its output kept, before the display goes: otherwise it outlives
  its display and reports that as the failure.

usage: harness.py SHOTS_FOLDER
"""

import os
import signal
import stat
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cardscreen  # noqa: E402
import xsession as x  # noqa: E402

HOLD_SECONDS = 1.5


class HeldWindowManager:
    """Stops openbox the moment it has claimed the screen and lets it go on
    HOLD_SECONDS later, from a timer, while the display is being set up."""

    def __init__(self):
        self.popen = subprocess.Popen
        self.held = False

    def __enter__(self):
        x.subprocess.Popen = self.start
        return self

    def __exit__(self, *exc):
        x.subprocess.Popen = self.popen

    def start(self, args, **kwargs):
        process = self.popen(args, **kwargs)
        if args[0] == "openbox":
            x.wait_until("openbox to claim the screen", lambda: b"window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=kwargs["env"],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout, interval=0.002)
            os.kill(process.pid, signal.SIGSTOP)
            self.held = True
            threading.Timer(HOLD_SECONDS, os.kill, (process.pid, signal.SIGCONT)).start()
        return process


def window_manager_ready(shots):
    with HeldWindowManager() as manager, x.Display(640, 480, shots, "held-") as display:
        x.check(manager.held, "openbox was never held")
        title = "mapped after the display was handed over"
        window = subprocess.Popen(["xmessage", "-title", title, "hello"], env=display.env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            display.window(title, timeout=10 + HOLD_SECONDS)
        finally:
            window.kill()
            window.wait()


def never_shown_program_stopped(shots):
    silent = os.path.join(shots, "shows-nothing.sh")
    with open(silent, "w") as script:
        script.write("#!/bin/sh\necho started\nexec sleep 120\n")
    os.chmod(silent, os.stat(silent).st_mode | stat.S_IXUSR)
    with x.Display(640, 480, shots, "silent-") as display:
        programs = []
        real_program = cardscreen.Program

        def recording_program(*args, **kwargs):
            programs.append(real_program(*args, **kwargs))
            return programs[-1]

        cardscreen.Program = recording_program
        try:
            cardscreen.start(display, silent, 1, "silent.log", timeout=1)
            raise x.Failure("the start waited for a window that never came and did not fail")
        except x.Failure as failure:
            if "timed out" not in str(failure):
                raise
        finally:
            cardscreen.Program = real_program
        x.check(programs and not programs[0].running(),
                "the program whose window never showed still runs after its start failed")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    shots = sys.argv[1]
    os.makedirs(shots, exist_ok=True)
    try:
        window_manager_ready(shots)
        never_shown_program_stopped(shots)
    except x.Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
