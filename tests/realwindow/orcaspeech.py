"""The Orca screen reader as shipped (Debian's orca), run privately beside a
test: its own home, its speech going to a stand-in for speech-dispatcher on
a socket in a temporary folder, which voices nothing and writes down what
Orca says. Tests listen to that, as a blind user listens to Orca.

Needs a display and a session bus with the accessibility bus on it (the
caller's env); starts Orca in a process group of its own and stops it."""

import html
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time

from xsession import Failure

ORCA = "/usr/bin/orca"

# Orca refuses to start while any process of this user is named orca (another
# session's screen reader, or a parallel test's); this one has buses of its
# own, so that guard is skipped, and it keeps its interpreter's name so as not
# to trip the guard of others. Everything else is Orca as shipped.
LAUNCHER = r"""
import runpy, sys
sys.argv = ["orca"] + sys.argv[1:]
orca = runpy.run_path(sys.argv.pop(1), run_name="orca_launcher")
orca["main"].__globals__["otherOrcas"] = lambda: []
orca["main"].__globals__["setProcessName"] = lambda name: False
sys.exit(orca["main"]())
"""


def ssml_to_text(ssml):
    return html.unescape(re.sub(r"<[^>]*>", "", ssml)).strip()


class SpeechLog:
    """A speech-dispatcher stand-in on a Unix socket: answers the SSIP
    commands of Orca's speech client, voices nothing and keeps each message
    with the time it came."""

    def __init__(self, path):
        self.said = []  # (monotonic time, text)
        self.lock = threading.Lock()
        self.changed = threading.Condition(self.lock)
        self.message_id = 0
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(4)
        threading.Thread(target=self._accept, daemon=True).start()

    def close(self):
        self.sock.close()

    def _accept(self):
        while True:
            try:
                connection, _ = self.sock.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(connection,), daemon=True).start()

    def _note(self, text):
        with self.changed:
            self.said.append((time.monotonic(), text))
            self.changed.notify_all()

    def _serve(self, connection):
        lines = connection.makefile("rb")

        def reply(*answer):
            connection.sendall("".join(line + "\r\n" for line in answer).encode())

        def queued():
            with self.lock:
                self.message_id += 1
                number = self.message_id
            reply("225-%d" % number, "225 OK MESSAGE QUEUED")
            # Spoken at once: the client's callbacks see it begin and end.
            reply("701-%d" % number, "701-1", "701 BEGIN")
            reply("702-%d" % number, "702-1", "702 END")

        try:
            for raw in lines:
                command = raw.decode("utf-8", "replace").rstrip("\r\n")
                words = command.split(" ")
                verb, argument = words[0].upper(), (words[1].upper() if len(words) > 1 else "")
                if verb == "SPEAK":
                    reply("230 OK RECEIVING DATA")
                    body = []
                    for data in lines:
                        data = data.decode("utf-8", "replace").rstrip("\r\n")
                        if data == ".":
                            break
                        body.append(data[1:] if data.startswith("..") else data)
                    self._note(ssml_to_text("\n".join(body)))
                    queued()
                elif verb in ("CHAR", "KEY"):
                    self._note(command[len(verb) + 1:])
                    queued()
                elif verb == "SOUND_ICON":
                    queued()
                elif verb == "HISTORY":
                    reply("245-1", "245 OK CLIENT ID SENT")
                elif verb == "LIST" and argument == "OUTPUT_MODULES":
                    reply("250-standin", "250 OK MODULE LIST SENT")
                elif verb == "LIST" and argument == "SYNTHESIS_VOICES":
                    reply("249-standin\ten\tnone", "249 OK VOICE LIST SENT")
                elif verb == "LIST":
                    reply("249-MALE1", "249 OK VOICE LIST SENT")
                elif verb == "GET":
                    value = {"LANGUAGE": "en", "OUTPUT_MODULE": "standin", "VOLUME": "100"}.get(argument, "0")
                    reply("251-" + value, "251 OK GET RETURNED")
                elif verb in ("CANCEL", "STOP"):
                    reply("210 OK CANCELED")
                elif verb == "QUIT":
                    reply("231 HAPPY HACKING")
                    return
                else:  # SET, BLOCK, PAUSE, RESUME ...
                    reply("200 OK")
        except OSError:
            pass
        finally:
            connection.close()

    def mark(self):
        with self.lock:
            return len(self.said)

    def since(self, start, end=None):
        """What was said from mark start (to mark end), as (time, text)."""
        with self.lock:
            return list(self.said[start:end])

    def texts(self, start, end=None):
        return [text for _, text in self.since(start, end)]

    def wait_for(self, pattern, start, timeout):
        """The first (time, text) from mark start that matches; waits up to
        timeout seconds for it, None when it never came."""
        rx = re.compile(pattern, re.I)
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                for said in self.said[start:]:
                    if rx.search(said[1]):
                        return said
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.changed.wait(left)

    def wait_quiet(self, quiet, timeout):
        """Until nothing was said for quiet seconds (at most timeout)."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                last = self.said[-1][0] if self.said else 0
                now = time.monotonic()
                if now - last >= quiet or now >= deadline:
                    return
                self.changed.wait(min(quiet - (now - last), deadline - now))


class Orca:
    """Orca in a home of its own, speaking into a SpeechLog."""

    def __init__(self, env):
        self.folder = tempfile.mkdtemp(prefix="orca-")
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "run")
        for path in (home, runtime):
            os.makedirs(path, mode=0o700)
        socket_path = os.path.join(runtime, "speech.sock")
        self.speech = SpeechLog(socket_path)
        keep = ("PATH", "LANG", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS")
        self.env = {name: value for name, value in env.items() if name in keep}
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), GSETTINGS_BACKEND="memory",
                        LC_ALL="C.UTF-8", SPEECHD_ADDRESS="unix_socket:" + socket_path)
        self.log_path = os.path.join(self.folder, "orca.out")
        self.process = None

    def __enter__(self):
        mark = self.speech.mark()
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(["/usr/bin/python3", "-c", LAUNCHER, ORCA], env=self.env,
                                            cwd=self.env["HOME"], stdout=log, stderr=subprocess.STDOUT,
                                            start_new_session=True)
        # Generous: Orca takes seconds to start even on an idle machine.
        if not self.speech.wait_for(r"screen reader on", mark, 120):
            self.__exit__()
            raise Failure("Orca never said it started")
        return self

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.speech.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def press(env, chord):
    """A key or chord ("alt+s") at a person's pace: modifiers down one by one,
    then the key. xdotool's instant chords reach the program through Orca's
    key snooping out of step (Alt+S opens the menu and shuts it again)."""
    *modifiers, key = chord.split("+")

    def xdotool(*args):
        subprocess.run(["xdotool", *args], env=env, check=True, timeout=30)

    for modifier in modifiers:
        xdotool("keydown", modifier)
        time.sleep(0.1)
    xdotool("keydown", key)
    time.sleep(0.05)
    xdotool("keyup", key)
    for modifier in reversed(modifiers):
        time.sleep(0.1)
        xdotool("keyup", modifier)
