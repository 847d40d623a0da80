"""A private Wayland desktop for the real-window tests: Debian's sway, headless
with software rendering, in mount and network namespaces of its own (sway
refuses to run as root, so it runs as nobody; were XWayland on, it would take
the first free X display). The pointer moves through `swaymsg seat - cursor`,
keys come from wtype, the screen from grim."""

import glob
import json
import os
import pwd
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import time

from xsession import Failure, Shot, wait_until

TOOLS = ("sway", "swaymsg", "wtype", "grim", "setpriv", "unshare", "mount")
INSIDE = "SETUP_WAYLAND_TEST_INSIDE"

CONFIG = """\
output HEADLESS-1 resolution {width}x{height} position 0 0 bg #404040 solid_color
default_border normal 2
focus_follows_mouse no
focus_on_window_activation focus
xwayland disable
"""


def missing_tools():
    return [tool for tool in TOOLS if not shutil.which(tool)]


def enter_private_namespace(argv):
    """Runs argv again in new mount and network namespaces; there, a private
    /tmp. Returns only inside."""
    if os.environ.get(INSIDE) != "1":
        os.environ[INSIDE] = "1"
        os.execvp("unshare", ["unshare", "--mount", "--net", "--propagation", "private", "--"] + argv)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "mode=1777", "tmpfs", "/tmp"], check=True)
    for name in ("TMPDIR", "TEMP", "TMP"):
        os.environ.pop(name, None)
    tempfile.tempdir = None


class InputDevices:
    """A virtual pointer and keyboard held on the seat for the whole run, as a
    desktop's mouse and keyboard are: a headless seat has none, and without
    them the seat's cursor reaches no window and each wtype would take the
    keyboard from the program's windows as it ends."""

    KEYMAP = (b'xkb_keymap { xkb_keycodes { minimum = 8; maximum = 255; <K> = 9; };\n'
              b'xkb_types { include "complete" }; xkb_compatibility { include "complete" };\n'
              b'xkb_symbols { key <K> {[ space ]}; }; };\n\0')

    def __init__(self, socket_path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(socket_path)
        registry, done = 2, 3
        self.request(1, 1, registry)  # wl_display.get_registry
        self.request(1, 0, done)  # wl_display.sync
        names = self.read_globals(registry, done)
        for needed in ("wl_seat", "zwlr_virtual_pointer_manager_v1", "zwp_virtual_keyboard_manager_v1"):
            if needed not in names:
                raise Failure("sway offers no %s" % needed)
        pointers, seat, keyboards = 4, 5, 6
        self.bind(registry, names, "zwlr_virtual_pointer_manager_v1", pointers)
        self.bind(registry, names, "wl_seat", seat)
        self.bind(registry, names, "zwp_virtual_keyboard_manager_v1", keyboards)
        self.request(pointers, 0, 0, 7)  # create_virtual_pointer(default seat)
        self.request(keyboards, 0, seat, 8)  # create_virtual_keyboard
        keymap = os.memfd_create("keymap")
        os.write(keymap, self.KEYMAP)
        message = struct.pack("<IIII", 8, 16 << 16, 1, len(self.KEYMAP))  # keymap(xkb_v1, fd, size)
        self.sock.sendmsg([message], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, struct.pack("i", keymap))])
        os.close(keymap)
        # sway keeps sending (seat capabilities, deletions): read on, so it never blocks on us.
        self.reader = threading.Thread(target=self.drain, daemon=True)
        self.reader.start()

    def request(self, target, opcode, *words, payload=b""):
        body = struct.pack("<%dI" % len(words), *words) + payload
        self.sock.sendall(struct.pack("<II", target, (8 + len(body)) << 16 | opcode) + body)

    def bind(self, registry, names, interface, new_id):
        text = interface.encode() + b"\0"
        text += b"\0" * (-len(text) % 4)
        self.request(registry, 0, names[interface], len(interface) + 1, payload=text + struct.pack("<II", 1, new_id))

    def read_globals(self, registry, done):
        names, pending = {}, b""
        while True:
            data = self.sock.recv(65536)
            if not data:
                raise Failure("sway closed the connection")
            pending += data
            while len(pending) >= 8:
                target, header = struct.unpack_from("<II", pending)
                size = header >> 16
                if len(pending) < size:
                    break
                body, pending = pending[8:size], pending[size:]
                if target == registry and header & 0xFFFF == 0:  # wl_registry.global
                    name, length = struct.unpack_from("<II", body)
                    names[body[8:8 + length - 1].decode()] = name
                elif target == done:
                    return names

    def drain(self):
        try:
            while self.sock.recv(65536):
                pass
        except OSError:
            pass

    def close(self):
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.sock.close()
        self.reader.join(timeout=2)


class Desktop:
    """sway on its own runtime folder, with held input devices; its tree,
    pointer, keys and screen."""

    def __init__(self, width, height, shots, prefix):
        self.width, self.height = width, height
        self.shots, self.prefix = shots, prefix
        self.sway = self.devices = None

    def __enter__(self):
        nobody = pwd.getpwnam("nobody")
        self.base = tempfile.mkdtemp(prefix="wayland-test-")
        os.chmod(self.base, 0o711)
        sway_runtime = os.path.join(self.base, "sway")
        self.client_runtime = os.path.join(self.base, "client")
        for folder in (sway_runtime, self.client_runtime):
            os.mkdir(folder, 0o700)
        os.chown(sway_runtime, nobody.pw_uid, nobody.pw_gid)
        config = os.path.join(self.base, "sway.cfg")
        with open(config, "w") as out:
            out.write(CONFIG.format(width=self.width, height=self.height))
        os.chmod(config, 0o644)
        env = {"PATH": os.environ["PATH"], "HOME": sway_runtime, "XDG_RUNTIME_DIR": sway_runtime,
               "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"}
        self.log = open(os.path.join(self.shots, self.prefix + "sway.log"), "wb")
        self.sway = subprocess.Popen(["setpriv", "--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid,
                                      "--clear-groups", "sway", "-c", config], env=env, stdout=self.log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        try:
            def socket_of(pattern):
                if self.sway.poll() is not None:
                    raise Failure("sway ended with status %d" % self.sway.returncode)
                return [p for p in glob.glob(os.path.join(sway_runtime, pattern)) if not p.endswith(".lock")]
            self.ipc = wait_until("sway's IPC socket", lambda: socket_of("sway-ipc.*.sock"), timeout=15)[0]
            self.wayland = wait_until("sway's Wayland socket", lambda: socket_of("wayland-*"), timeout=15)[0]
            self.env = self.client_env()
            self.devices = InputDevices(self.wayland)
            wait_until("a pointer and a keyboard on the seat", lambda: any(
                seat["capabilities"] & 3 == 3 for seat in json.loads(self.swaymsg("-t", "get_seats"))), timeout=5)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if self.devices:
            self.devices.close()
        if self.sway and self.sway.poll() is None:
            os.killpg(self.sway.pid, 15)
            try:
                self.sway.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.sway.pid, 9)
                self.sway.wait()
        self.log.close()

    def client_env(self):
        return {"PATH": os.environ["PATH"], "HOME": self.client_runtime, "LANG": "C.UTF-8",
                "XDG_RUNTIME_DIR": self.client_runtime, "WAYLAND_DISPLAY": self.wayland}

    def run(self, args):
        result = subprocess.run(args, env=self.client_env(), capture_output=True, timeout=30)
        if result.returncode != 0:
            raise Failure("%s failed: %s" % (args[0], result.stderr.decode(errors="replace").strip()))
        return result.stdout

    def swaymsg(self, *args):
        return self.run(["swaymsg", "-s", self.ipc] + list(args)).decode()

    def windows(self, pid):
        """The program's windows in sway's tree: {title: node}."""
        found = {}

        def walk(node, floating):
            if node.get("pid") == pid and node.get("type") in ("con", "floating_con"):
                found[node.get("name")] = dict(node, floating=floating)
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)

        walk(json.loads(self.swaymsg("-t", "get_tree")), False)
        return found

    def move(self, x, y):
        self.swaymsg("seat", "-", "cursor", "set", str(x), str(y))
        time.sleep(0.15)

    def click(self, x, y):
        self.move(x, y)
        self.swaymsg("seat", "-", "cursor", "press", "button1")
        self.swaymsg("seat", "-", "cursor", "release", "button1")
        time.sleep(0.15)

    def keys(self, *keys):
        """Keys as "Return" or "alt+f"."""
        for key in keys:
            *modifiers, name = key.split("+")
            args = ["wtype"]
            for modifier in modifiers:
                args += ["-M", modifier]
            args += ["-k", name]
            for modifier in reversed(modifiers):
                args += ["-m", modifier]
            self.run(args)
            time.sleep(0.1)

    def type_text(self, text):
        self.run(["wtype", "-d", "60", text])

    def shot(self, name=None):
        shot = Shot.from_ppm(self.run(["grim", "-t", "ppm", "-"]))
        if name:
            shot.save_png(os.path.join(self.shots, self.prefix + name + ".png"))
        return shot
