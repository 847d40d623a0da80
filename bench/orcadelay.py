"""How long after the last key Orca speaks the address feedback: the
screen-reader test's task (tests/realwindow/screenreader.py) with Debian's
Orca, on a private display, the two addresses typed in turn ROUNDS times
each. Prints "orca_feedback_ms N" for each address typed.

usage: orcadelay.py PROGRAM ROUNDS
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "realwindow"))

from screenreader import ADDRESSES, listen_to_address, orca_at_address_box  # noqa: E402


def main():
    program, rounds = os.path.abspath(sys.argv[1]), int(sys.argv[2])
    with tempfile.TemporaryDirectory() as shots, orca_at_address_box(program, shots) as listener:
        for _ in range(rounds):
            for address in ADDRESSES:
                delay = listen_to_address(listener, *address)
                print("orca_feedback_ms %.1f" % (delay * 1000), flush=True)


main()
