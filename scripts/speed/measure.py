"""measure.py GAME FLOOR: times both programs in turns, from outside, by watching the screen."""

import subprocess
import sys
import time
from collections import defaultdict
from contextlib import contextmanager
from pathlib import Path
from statistics import median

from Xlib import X, display
from Xlib.ext import damage, xtest

ROUNDS = 9
IDLE_SECONDS = 2
START, STOP = (340, 620), (340, 396)  # a point on the face of each button

screen = display.Display()
screen.damage_query_version()
root = screen.screen().root


def await_(condition):
    """Returns the first true value of the condition."""
    deadline = time.monotonic() + 20
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError("The screen never showed what was expected")
        time.sleep(0.0002)
    return value


def milliseconds_since(start):
    return (time.perf_counter() - start) * 1000


def shown_window():
    clients = root.get_full_property(screen.intern_atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
    for number in clients.value if clients else []:
        return screen.create_resource_object("window", number)


def pixel(window, point):
    place = root.translate_coords(window, *point)
    return root.get_image(place.x, place.y, 1, 1, X.ZPixmap, 0xFFFFFF).data[:3]


def is_green(window, point):
    blue, green, red = pixel(window, point)
    return green > max(red, blue) + 60


def time_click(window, point, condition):
    """From the release of the mouse button until the condition holds."""
    window.warp_pointer(*point)
    xtest.fake_input(screen, X.ButtonPress, 1)
    screen.sync()
    time.sleep(0.05)
    start = time.perf_counter()
    xtest.fake_input(screen, X.ButtonRelease, 1)
    await_(condition)
    return milliseconds_since(start)


@contextmanager
def launched(program, figures):
    start = time.perf_counter()
    process = subprocess.Popen([program])
    try:
        window = await_(shown_window)
        await_(lambda: is_green(window, START))
        figures["launch"].append(milliseconds_since(start))
        yield Path(f"/proc/{process.pid}"), window
    finally:
        process.terminate()
        process.wait()
        await_(lambda: not shown_window())


def count_repaints():
    screen.sync()
    events = [screen.next_event() for _ in range(screen.pending_events())]
    return sum(event.type == screen.extension_event.DamageNotify for event in events)


def measure_waiting(proc, window, figures):
    def cpu_seconds():
        return sum(int(f.read_text().split()[0]) for f in proc.glob("task/*/schedstat")) / 1e9

    time.sleep(0.5)
    window.damage_create(damage.DamageReportRawRectangles)
    await_(count_repaints)  # a new watch reports the whole window once
    before = cpu_seconds()
    time.sleep(IDLE_SECONDS)
    figures["cpu"].append((cpu_seconds() - before) / IDLE_SECONDS * 100)
    figures["repaints"].append(count_repaints())
    kibibytes = (proc / "status").read_text().split("VmRSS:")[1].split()[0]
    figures["memory"].append(int(kibibytes) / 1024)


def measure_play(window, figures):
    figures["sequence"].append(time_click(window, START, lambda: is_green(window, STOP)))
    time_click(window, STOP, lambda: not is_green(window, STOP))
    time.sleep(0.2)
    for corner in (12, 92), (76, 92):
        back = pixel(window, corner)
        figures["click"].append(time_click(window, corner, lambda: pixel(window, corner) != back))


def main(game_program, floor_program):
    game, floor = defaultdict(list), defaultdict(list)
    for _ in range(ROUNDS):
        with launched(floor_program, floor) as (proc, window):
            measure_waiting(proc, window, floor)
        with launched(game_program, game) as (proc, window):
            measure_waiting(proc, window, game)
            measure_play(window, game)

    print(f"{f'Medians of {ROUNDS} rounds':40}{'game':>9}{'against':>9}{'ratio':>7}  must reach")
    for title, figure, against, goal in [
        ("launch to first painted window, ms", "launch", floor["launch"], "1.5 x the floor"),
        ("resident memory, MiB", "memory", floor["memory"], "the floor + 6"),
        ("CPU while waiting, % of a core", "cpu", floor["cpu"], "1.25 x the floor"),
        ("click on a back to its face, ms", "click", [1000 / 60], "one 60 Hz frame"),
        ('"Start" to "Stop shaking", ms', "sequence", [3360], "within 3% of nominal"),
    ]:
        ours, theirs = median(game[figure]), median(against)
        print(f"{title:40}{ours:9.2f}{theirs:9.2f}{ours / theirs:7.2f}  {goal}")
    print(f"{'repaints while waiting, in all rounds':40}{sum(game['repaints']):9}{'':18}none")


main(*sys.argv[1:])
