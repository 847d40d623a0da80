"""Runs the benchmarks side by side and prints the table of ratios.

Called by bench/run.sh with the build folder and the number of rounds; expects
DISPLAY to name a running X server. Each side runs ROUNDS times (a start-up
three times as often), the sides in turn, and the table shows medians.
"""
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

BUILD = sys.argv[1]
ROUNDS = max(10, int(sys.argv[2]) if len(sys.argv) > 2 else 11)
BENCH = os.path.join(BUILD, "bench")
XCB = dict(os.environ, QT_QPA_PLATFORM="xcb")
# In-process measurements: no X server round trip in what is timed.
OFFSCREEN = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_QPA_OFFSCREEN_NO_GLX="1")
# Qt seeds its hash tables at random; a fixed seed keeps instruction counts steady.
CALLGRIND = dict(OFFSCREEN, QT_HASH_SEED="0")


def program(name):
    return os.path.join(BENCH, name)


def pairs(text):
    """'name value' lines of a benchmark's output, as (name, float)."""
    for line in text.splitlines():
        match = re.fullmatch(r"(\w+) (-?[\d.]+)", line.strip())
        if match:
            yield match.group(1), float(match.group(2))


def launch(argv):
    """One start-up: milliseconds from exec to the first paint and to Help, peak KiB."""
    result = subprocess.run([program("bench_launch"), program(argv[0])] + argv[1:], env=XCB,
                            capture_output=True, text=True, timeout=120)
    values = dict(pairs(result.stdout))
    if values.get("status") != 0 or "paint" not in values or "help" not in values:
        raise SystemExit(f"{' '.join(argv)} failed:\n{result.stdout}\n{result.stderr}")
    start = values["start"]
    return {"paint": (values["paint"] - start) / 1e6, "help": (values["help"] - start) / 1e6,
            "rss": values["maxrss"]}


STARTUP_SIDES = {
    "app": ["bench_startup_app"],
    "floor": ["bench_startup_baseline"],
    "menu": ["bench_startup_baseline", "--menu"],
    "onscreen": ["bench_startup_baseline", "--menu", "--idle-on-screen"],
}


# A start-up's time moves by several per cent from one run to the next, far
# more than the other figures: each round starts every side this many times,
# in turn, so that the medians are taken over three times as many runs.
STARTUPS_PER_ROUND = 3


def startup():
    samples = {side: [] for side in STARTUP_SIDES}
    sides = list(STARTUP_SIDES)
    for turn in range(ROUNDS * STARTUPS_PER_ROUND):
        # Each turn starts with the next side, so no side always runs first.
        shift = turn % len(sides)
        for side in sides[shift:] + sides[:shift]:
            samples[side].append(launch(STARTUP_SIDES[side]))
    return {side: {key: statistics.median(run[key] for run in runs) for key in runs[0]}
            for side, runs in samples.items()}


def memory_map(path):
    """Resident KiB of a saved /proc/self/smaps by mapping: a file's code
    and its other pages apart, and the heap, anonymous memory and the
    like by their names; plus the C library's heap figures."""
    resident, name = {}, None
    with open(path) as smaps:
        for line in smaps:
            header = re.match(r"[0-9a-f]+-[0-9a-f]+ (\S+) \S+ \S+ \S+\s*(.*)$", line)
            if header:
                permissions, mapped = header.groups()
                if not mapped:
                    name = "anonymous"
                elif mapped.startswith("["):
                    name = mapped
                else:
                    kind = "code" if "x" in permissions else "data"
                    name = f"{os.path.basename(mapped.split(' (')[0])} {kind}"
            elif line.startswith("Rss:") and name:
                resident[name] = resident.get(name, 0) + int(line.split()[1])
            elif line.startswith(("heap-in-use", "heap-free")):
                resident["malloc " + line.split()[0]] = int(line.split()[1]) // 1024
    return resident


def memory_table(limit=12):
    """One more start-up of the program and the floor, each saving its memory
    map at the Help window's expose: the mappings whose resident sizes differ
    most, as rows (mapping, program KiB, floor KiB)."""
    maps = {}
    for side in ("app", "floor"):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([program("bench_launch"), program(STARTUP_SIDES[side][0])] + STARTUP_SIDES[side][1:],
                           env=dict(XCB, BENCH_SMAPS_DIR=folder), capture_output=True, timeout=120, check=True)
            binary = STARTUP_SIDES[side][0]
            maps[side] = {name.replace(binary, "the program's own binary"): kib
                          for name, kib in memory_map(os.path.join(folder, "help.smaps")).items()}
    app, floor = maps["app"], maps["floor"]
    names = sorted(set(app) | set(floor), key=lambda n: -abs(app.get(n, 0) - floor.get(n, 0)))
    rows = [(n, app.get(n, 0), floor.get(n, 0)) for n in names if not n.startswith("malloc ")][:limit]
    rows += [(n, app.get(n, 0), floor.get(n, 0)) for n in ("malloc heap-in-use", "malloc heap-free")]
    total = [sum(v for n, v in side.items() if not n.startswith("malloc ")) for side in (app, floor)]
    return [("all mappings", *total)] + rows


def popup():
    result = subprocess.run([program("bench_popup"), str(ROUNDS)], env=OFFSCREEN,
                            capture_output=True, text=True, timeout=1800)
    samples = {}
    for name, value in pairs(result.stdout):
        if value < 0:
            raise SystemExit(f"bench_popup: {name} never came on screen\n{result.stderr}")
        samples.setdefault(name, []).append(value)
    if result.returncode != 0 or len(samples) != 8:
        raise SystemExit(f"bench_popup failed:\n{result.stdout}\n{result.stderr}")
    return {name: statistics.median(values) for name, values in samples.items()}


def google_medians(name, env):
    """The median entries of a Google Benchmark program's repetitions, by run name."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([program(name), f"--benchmark_repetitions={ROUNDS}",
                        "--benchmark_enable_random_interleaving=true",
                        "--benchmark_min_time=0.2",
                        f"--benchmark_out={out.name}", "--benchmark_out_format=json"],
                       env=env, check=True, capture_output=True, timeout=1800)
        report = json.load(open(out.name))
    return {entry["run_name"]: entry for entry in report["benchmarks"] if entry.get("aggregate_name") == "median"}


def markers():
    # Nanoseconds per pixel of the three images.
    return {name: entry["real_time"] / entry["pixels"]
            for name, entry in google_medians("bench_markers", OFFSCREEN).items()}


def hints():
    """Processor time of each hint benchmark, in milliseconds."""
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}
    return {name: entry["cpu_time"] * scale[entry["time_unit"]]
            for name, entry in google_medians("bench_hints", os.environ).items()}


def orca_feedback():
    """Milliseconds from the last key to Orca speaking the address feedback:
    the median and the slowest of the rounds."""
    # Debian's interpreter, which has the accessibility bindings, as the tests use.
    result = subprocess.run(["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)), "orcadelay.py"),
                             os.path.join(BUILD, "app", "dq8800-setup"), str(ROUNDS)],
                            capture_output=True, text=True, timeout=1800)
    delays = [value for name, value in pairs(result.stdout) if name == "orca_feedback_ms"]
    if result.returncode != 0 or len(delays) < ROUNDS:
        raise SystemExit(f"orcadelay.py failed:\n{result.stdout}\n{result.stderr}")
    return statistics.median(delays), max(delays)


def callgrind_ir(function):
    """Instructions per call of `function` over the benchmark's repaints."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        result = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                                 "--collect-atstart=no", f"--toggle-collect={function}",
                                 program("bench_markerpaint"), "50"],
                                env=CALLGRIND, capture_output=True, text=True, timeout=1800)
        counts = dict(pairs(result.stdout))
        if result.returncode != 0 or not counts:
            raise SystemExit(f"callgrind run failed:\n{result.stdout}\n{result.stderr}")
        with open(out) as data:
            totals = [line for line in data if line.startswith(("totals:", "summary:"))]
        instructions = int(totals[-1].split()[1])
    return instructions, counts


def main():
    rows = []

    def row(measure, program_value, baseline_value, unit, target=None, note=""):
        ratio = program_value / baseline_value
        verdict = "" if target is None else ("yes" if ratio <= target else "**no**")
        rows.append((measure, f"{program_value:.{unit[1]}f} {unit[0]}", f"{baseline_value:.{unit[1]}f} {unit[0]}",
                     f"{ratio:.2f}", "" if target is None else f"≤ {target:.2f}", verdict, note))

    print(f"Start-up ({ROUNDS * STARTUPS_PER_ROUND} runs each, in turn, under Xvfb with openbox)...", file=sys.stderr)
    started = startup()
    app, base, menu, onscreen = started["app"], started["floor"], started["menu"], started["onscreen"]
    row("Start-up: exec to first paint of the photograph", app["paint"], menu["paint"], ("ms", 1), 1.00,
        "baseline: the floor with a menu bar, the first text it draws")
    row("  the same against the bare floor", app["paint"], base["paint"], ("ms", 1), None,
        "baseline: a bare window showing the JPEG scaled")
    row("Start-up: exec to Help window on screen", app["help"], onscreen["help"], ("ms", 1), 1.05,
        "baseline: the floor with a menu bar whose first idle pass follows the photograph's first paint, "
        "as the program's must; it builds a text window there and shows it 100 ms later")
    row("  the same against the floor's idle pass before its first paint", app["help"], base["help"], ("ms", 1),
        None, "baseline: the bare floor, whose first idle pass comes before its window is on screen")
    row("Peak memory of the start-up runs", app["rss"] / 1024, base["rss"] / 1024, ("MiB", 1), 1.10)

    print(f"Hover to popup ({ROUNDS} rounds, alternating)...", file=sys.stderr)
    shown = popup()
    for suffix, kind in (("", "wall time"), ("_cpu", "processor time")):
        row(f"Hover to popup, first showing ({kind})", shown["popup_first_app" + suffix],
            shown["popup_first_baseline" + suffix], ("ms", 2), 1.10)
        row(f"Hover to popup, later showing ({kind})", shown["popup_later_app" + suffix],
            shown["popup_later_baseline" + suffix], ("ms", 2), 1.05, "baseline: the Qt window shown again")

    print(f"Marker images ({ROUNDS} repetitions, interleaved)...", file=sys.stderr)
    images = markers()
    row("Marker images, all six: build per pixel", images["BuildMarkerImages"], images["PlainCopy"], ("ns", 2), None,
        "baseline: a plain copy of the same pixels")
    row("  of which the picture under the markers", images["CaptureUnder"], images["PlainCopy"], ("ns", 2), None)
    row("  of which the rings", images["PaintRings"], images["PlainCopy"], ("ns", 2), None)

    print("Marker paint under callgrind...", file=sys.stderr)
    marker_ir, counts = callgrind_ir("TBoardHighlight::paintEvent*")
    copy_ir, _ = callgrind_ir("*DrawImageMarker::paintEvent*")
    row("Marker paint, instructions per paint", marker_ir / counts["marker_paints"],
        copy_ir / counts["copy_paints"], ("Ir", 0), 1.2, "baseline: QPainter::drawImage of the same image")

    print(f"Conflict hints ({ROUNDS} repetitions, interleaved)...", file=sys.stderr)
    hint = hints()
    budget = "baseline column: the budget of 1 ms"
    for name, kind in (("Address", "address"), ("Interrupt", "interrupt")):
        row(f"Conflict hint, {kind}, listing read anew (processor time)", hint[f"Hint/{name}Read"], 1.0, ("ms", 3),
            1.0, budget)
        row("  the same between two reads, a second apart", hint[f"Hint/{name}Cached"], 1.0, ("ms", 4), None,
            budget)

    print(f"Orca's address feedback ({ROUNDS} rounds of two addresses)...", file=sys.stderr)
    median_delay, slowest_delay = orca_feedback()
    row("Orca speaks the address feedback, after the last key", median_delay, 1000.0, ("ms", 0), 1.0,
        f"baseline column: the budget of 1 s; the slowest of the rounds: {slowest_delay:.0f} ms")

    print("Memory map at the Help window, program and floor...", file=sys.stderr)
    mapped = memory_table()

    header = ("measure", "program", "baseline", "ratio", "target", "met", "note")
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for cells in rows:
        print("| " + " | ".join(cells) + " |")

    print()
    print("Resident memory when the Help window is on screen (one start-up each), "
          "the largest differences:")
    print()
    print("| mapping | program | floor | difference |")
    print("|---|---|---|---|")
    for name, app_kib, floor_kib in mapped:
        print(f"| {name} | {app_kib} KiB | {floor_kib} KiB | {app_kib - floor_kib:+d} KiB |")


main()
