#!/usr/bin/python3
"""Measures what the game costs on a machine without 3D hardware.

Usage: measure_frame_cost.py [GAME_DIR] [--seconds N] [--play] [--level N]
                             [--no-probe] [--peer] [--runs N]

Starts the built game (GAME_DIR/orbalo, default build/orbalo/) from a copy of
its folder on its own Xvfb display (which renders OpenGL in software, as a
machine without a GPU does), waits for the main menu and prints the CPU share
of one core and the resident memory over the measured seconds. With --play it
then clicks its way from the main menu into the first level and measures
again. --level N puts level N of the first mission in the first level's place
in the copy, so that --play measures that level (25 has the most bricks).
--no-probe starts the game with a process fork that always fails, as on a
machine where the renderer probe cannot run. The registry of the run lives in
the copy, so nothing of the user's own settings is read or changed.

--peer also measures LBreakout2 (Debian: apt-get install lbreakout2), another
brick game, in its main menu on an Xvfb display of the same settings, and
prints the game's menu CPU as a multiple of the peer's. --runs N repeats
everything N times and prints the medians as well.

Needs Xvfb and xdotool (Debian: apt-get install xvfb xdotool).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15 of the line; the split above
    # starts at field 3.
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and \
                not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    sys.exit("no free X display number")


def wait_for_log(log_path, text, timeout, process):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if process.poll() is not None:
            sys.exit(f"the game ended early (exit code {process.returncode})")
        try:
            with open(log_path, errors="replace") as f:
                if text in f.read():
                    return True
        except FileNotFoundError:
            pass
        time.sleep(0.2)
    return False


def measure(pid, seconds):
    start_cpu = cpu_seconds(pid)
    start = time.monotonic()
    peak = 0.0
    while time.monotonic() - start < seconds:
        time.sleep(0.25)
        peak = max(peak, resident_mib(pid))
    used = cpu_seconds(pid) - start_cpu
    elapsed = time.monotonic() - start
    return 100.0 * used / elapsed, resident_mib(pid), peak


def report(name, result):
    cpu, rss, peak = result
    print(f"{name:<12} CPU {cpu:6.1f} % of one core   resident {rss:6.1f} MiB (peak {peak:.1f})")


def click(display, x, y):
    env = dict(os.environ, DISPLAY=display)
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], env=env, check=False)
    time.sleep(0.3)
    subprocess.run(["xdotool", "click", "1"], env=env, check=False)
    time.sleep(0.8)


def window_origin(display):
    env = dict(os.environ, DISPLAY=display)
    found = subprocess.run(["xdotool", "search", "--name", "Orbalo"], env=env,
                           capture_output=True, text=True)
    ids = found.stdout.split()
    if not ids:
        return 0, 0
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", ids[-1]], env=env,
                              capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
    return int(values.get("X", 0)), int(values.get("Y", 0))


def enter_first_level(display, log_path, process):
    """Main menu, new game, the map's first stage: the clicks a player makes."""
    ox, oy = window_origin(display)
    # Window-relative centres of the buttons in the shipped menu files:
    # "New game" on the main menu, then the first stage of the map.
    for fx, fy in ((0.5, 0.47), (0.4, 0.28)):
        click(display, ox + int(fx * 800), oy + int(fy * 600))
    return wait_for_log(log_path, "SetApplicationMode: 'GAME'", 10, process)


NO_FORK_SOURCE = r"""
#include <errno.h>
#include <sys/types.h>
pid_t fork(void) { errno = EAGAIN; return -1; }
"""


def build_no_fork_library(work):
    """A preload library whose fork always fails: the renderer probe cannot run."""
    source = os.path.join(work, "nofork.c")
    library = os.path.join(work, "nofork.so")
    with open(source, "w") as f:
        f.write(NO_FORK_SOURCE)
    subprocess.run(["cc", "-shared", "-fPIC", "-o", library, source], check=True)
    return library


def replace_first_level(mission_path, level):
    """The body of LEVEL (level) in the place of LEVEL (1)'s body."""
    with open(mission_path, errors="replace") as f:
        text = f.read()

    def body(number):
        start = text.index(f"LEVEL ({number})")
        open_brace = text.index("{", start)
        return open_brace, text.index("\n}", open_brace) + 2

    first_start, first_end = body(1)
    chosen_start, chosen_end = body(level)
    text = text[:first_start] + text[chosen_start:chosen_end] + text[first_end:]
    with open(mission_path, "w") as f:
        f.write(text)


class Display:
    """An Xvfb display of its own, the same settings for every program measured."""

    def __init__(self):
        self.name = free_display()
        self.process = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A busy machine can take longer than a second to open the display.
        socket = f"/tmp/.X11-unix/X{self.name[1:]}"
        deadline = time.time() + 15
        while not os.path.exists(socket) and time.time() < deadline:
            time.sleep(0.1)
        time.sleep(0.5)

    def close(self):
        self.process.terminate()
        self.process.wait()


def stop(process):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def measure_game(args, game_dir, work):
    """The game's figures of one run: name -> (CPU, resident, peak)."""
    results = {}
    copy = os.path.join(work, "orbalo")
    shutil.copytree(game_dir, copy, symlinks=True,
                    ignore=shutil.ignore_patterns("app.log", "players.ini", "scores.ini"))
    if args.level:
        replace_first_level(os.path.join(copy, "Levels", "mission1.txt"), args.level)
    display = Display()
    game = None
    try:
        env = dict(os.environ, DISPLAY=display.name, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        if args.no_probe:
            env["LD_PRELOAD"] = build_no_fork_library(work)
        game = subprocess.Popen(["./orbalo"], cwd=copy, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        log_path = os.path.join(copy, "app.log")
        if not wait_for_log(log_path, "SetApplicationMode: 'MENU'", 60, game):
            sys.exit("the main menu did not come up within 60 s")
        time.sleep(2.0)
        results["main menu"] = measure(game.pid, args.seconds)
        if args.play:
            name = f"level {args.level or 1}"
            if enter_first_level(display.name, log_path, game):
                time.sleep(3.0)
                results[name] = measure(game.pid, args.seconds)
            else:
                print(f"{name:<12} not reached: the map's first stage did not start a level")
    finally:
        stop(game)
        display.close()
    return results


def measure_peer(args, work):
    """The peer's figures; a peer that ends at its start is started again."""
    for attempt in range(3):
        result = measure_peer_once(args, os.path.join(work, f"peer{attempt}"))
        if result:
            return result
    sys.exit("the peer ended early three times")


def measure_peer_once(args, home):
    """LBreakout2 in its main menu, windowed, its sound on the silent driver like the game's."""
    os.makedirs(os.path.join(home, ".lgames"), exist_ok=True)
    with open(os.path.join(home, ".lgames", "lbreakout2.conf"), "w") as f:
        f.write("fullscreen=0\nresolution=0\n")
    display = Display()
    peer = None
    try:
        env = dict(os.environ, DISPLAY=display.name, HOME=home, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        peer = subprocess.Popen([PEER], cwd=home, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(6.0)
        if peer.poll() is not None:
            print(f"the peer ended early (exit code {peer.returncode})")
            return None
        return {"peer menu": measure(peer.pid, args.seconds)}
    finally:
        stop(peer)
        display.close()


PEER = "/usr/games/lbreakout2"


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    if len(ordered) % 2:
        return ordered[middle]
    return (ordered[middle - 1] + ordered[middle]) / 2


def report_ratio(name, results):
    if "main menu" in results and "peer menu" in results and results["peer menu"][0] > 0:
        ratio = results["main menu"][0] / results["peer menu"][0]
        print(f"{name:<12} menu CPU {ratio:.2f} times the peer's")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("game_dir", nargs="?",
                        default=os.path.join(here, "..", "build", "orbalo"))
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--play", action="store_true", help="also measure the first level")
    parser.add_argument("--level", type=int, default=0,
                        help="the first mission's level measured by --play")
    parser.add_argument("--no-probe", action="store_true",
                        help="start the game where the renderer probe cannot run")
    parser.add_argument("--peer", action="store_true", help="also measure LBreakout2's menu")
    parser.add_argument("--runs", type=int, default=1)
    args = parser.parse_args()

    needed = ["Xvfb", "xdotool"] + (["cc"] if args.no_probe else [])
    for tool in needed:
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: apt-get install -y xvfb xdotool gcc")
    if args.peer and not os.path.exists(PEER):
        sys.exit("LBreakout2 is missing: apt-get install -y lbreakout2")
    game_dir = os.path.abspath(args.game_dir)
    if not os.path.exists(os.path.join(game_dir, "orbalo")):
        sys.exit(f"no game in {game_dir}: build it first")

    runs = []
    for run in range(args.runs):
        if args.runs > 1:
            print(f"run {run + 1}")
        work = tempfile.mkdtemp(prefix="orbalo-measure-")
        try:
            results = measure_game(args, game_dir, work)
            if args.peer:
                results.update(measure_peer(args, work))
        finally:
            shutil.rmtree(work, ignore_errors=True)
        for name, result in results.items():
            report(name, result)
        report_ratio("", results)
        runs.append(results)
    if args.runs > 1:
        print("medians")
        medians = {}
        for name in runs[0]:
            values = [r[name] for r in runs if name in r]
            medians[name] = tuple(median([v[i] for v in values]) for i in range(3))
            report(name, medians[name])
        ratios = [r["main menu"][0] / r["peer menu"][0] for r in runs
                  if "peer menu" in r and r["peer menu"][0] > 0]
        if ratios:
            print(f"menu CPU {median(ratios):.2f} times the peer's (median of the runs' ratios)")


if __name__ == "__main__":
    main()
