#!/usr/bin/python3
"""Measures what the game costs on a machine without 3D hardware.

Usage: measure_frame_cost.py [GAME_DIR] [--seconds N] [--play]

Starts the built game (GAME_DIR/orbalo, default build/orbalo/) from a copy of
its folder on its own Xvfb display (which renders OpenGL in software, as a
machine without a GPU does), waits for the main menu and prints the CPU share
of one core and the resident memory over the measured seconds. With --play it
then clicks its way from the main menu into the first level and measures
again. The registry of the run lives in the copy, so nothing of the user's
own settings is read or changed.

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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("game_dir", nargs="?",
                        default=os.path.join(here, "..", "build", "orbalo"))
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--play", action="store_true", help="also measure the first level")
    args = parser.parse_args()

    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: apt-get install -y xvfb xdotool")
    game_dir = os.path.abspath(args.game_dir)
    if not os.path.exists(os.path.join(game_dir, "orbalo")):
        sys.exit(f"no game in {game_dir}: build it first")

    work = tempfile.mkdtemp(prefix="orbalo-measure-")
    copy = os.path.join(work, "orbalo")
    shutil.copytree(game_dir, copy, symlinks=True,
                    ignore=shutil.ignore_patterns("app.log", "players.ini", "scores.ini"))
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        game = subprocess.Popen(["./orbalo"], cwd=copy, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        log_path = os.path.join(copy, "app.log")
        if not wait_for_log(log_path, "SetApplicationMode: 'MENU'", 60, game):
            sys.exit("the main menu did not come up within 60 s")
        time.sleep(2.0)
        report("main menu", measure(game.pid, args.seconds))
        if args.play:
            if enter_first_level(display, log_path, game):
                time.sleep(3.0)
                report("level 1", measure(game.pid, args.seconds))
            else:
                print("level 1      not reached: the map's first stage did not start a level")
    finally:
        if game and game.poll() is None:
            game.terminate()
            try:
                game.wait(5)
            except subprocess.TimeoutExpired:
                game.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
