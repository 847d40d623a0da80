#!/usr/bin/env python3
"""Runs a test program on a private X display with a window manager, the
desktop the program's windows meet, and exits with its status.

usage: underx.py FOLDER PROGRAM [ARGS...]   (FOLDER keeps the session's files)
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession as x  # noqa: E402


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    folder, command = sys.argv[1], sys.argv[2:]
    os.makedirs(folder, exist_ok=True)
    try:
        with x.Display(1280, 1024, folder, "") as display:
            return subprocess.run(command, env=dict(display.env, QT_QPA_PLATFORM="xcb")).returncode
    except x.Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
