#!/usr/bin/python3
"""Starts the built game with each reproducer of a bad input file in place.

Usage: try_reproducers.py REPRO_DIR [--game GAME_DIR] [--out OUT_DIR] [CASE ...]

REPRO_DIR holds one folder per case. For each case the game folder (GAME_DIR,
default build/orbalo/) is copied and the case's files are put where the game
reads them:

  damaged-gif         each file under the name of a shipped image of the menu
                      or of play (an image fuzzer's input loses the first byte
                      that picked its extension)
  full-board,         mission1.txt as Levels/mission1.txt
  robot-hit-points
  menu-utf8-end       each file as Menu/English/menu-map.xml, a run each
  stage-number        menu-map.xml as the map, with a player whose stored
                      progress is at the top of the number range; the first
                      stage is tried, then the second
  ogg-leak            the files as the music and two sounds of a level's start
  profile-section     a profile fuzzer's input: its file, followed by its
                      section and entry, as players.ini
  serve-speed,        the .ini parts merged into config.ini, key by key
  volume-nan

A folder whose name starts with a case's name is taken as that case. The game
is started on an Xvfb display of its own and driven with xdotool as a player
would: the main menu, Play, Easy on the map, a stage, the serve. Screenshots
of the menu, the map and play, the run's app.log and the game's output are
kept in OUT_DIR/CASE/ (default $TMPDIR/orbalo-reproducers). Then the game is
sent SIGTERM and must end within a few seconds.

A first run, "shipped", has no reproducer; the app.log lines of a case that
this run does not have are the ones printed as naming the fault, with the
reports of a sanitizer build (--game build-asan/orbalo) from the game's
output. A map that did not load has no stage to start; its case shows
"back" for play when a click there led back to the main menu. The exit code
is 1 when a case missed the menu, play (or that way back) or the end.

Needs Xvfb, xdotool and ImageMagick's import (as root they are installed when
missing).
"""
import argparse
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SIGTERM_GRACE = 5.0

# Window points of the shipped menus (the 800 by 600 window at the corner of
# a screen of its size).
PLAY = (400, 282)
EASY = (200, 498)
FIRST_STAGE = (320, 168)
SECOND_STAGE = (480, 168)
BOARD = (400, 300)

# Shipped images that show in the menu and in play, in the order the files of
# a damaged-image case take them.
IMAGE_NAMES = ["Graphics/menuback.jpg", "Graphics/ball.png", "Graphics/stats.jpg",
               "Graphics/Menu/button.png", "Graphics/leftwall.jpg", "Graphics/Menu/stage1.png"]
# The music, then sounds of a level's start: an Ogg file under a sound's name
# replaces its WAV file (the WAV file would be read first).
SOUND_NAMES = ["Sound/maintheme/maintheme.ogg", "Sound/brickappear.ogg", "Sound/ballappear.ogg"]


def case_files(folder):
    return sorted(os.path.join(folder, name) for name in os.listdir(folder))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def put(game, name, data):
    path = os.path.join(game, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def merge_ini(game, name, part):
    """Sets the part's keys in the game's file, each in its own section."""
    path = os.path.join(game, name)
    lines = read(path).decode("latin-1").splitlines() if os.path.exists(path) else []
    section = None
    for raw in part.decode("latin-1").splitlines():
        line = raw.strip()
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
        elif "=" in line and section is not None:
            set_ini_value(lines, section, line.split("=", 1)[0].strip(), line)
    put(game, name, ("\n".join(lines) + "\n").encode("latin-1"))


def set_ini_value(lines, section, key, entry):
    start = next((i for i, line in enumerate(lines)
                  if line.strip().lower() == f"[{section.lower()}]"), None)
    if start is None:
        lines += [f"[{section}]", entry]
        return
    end = next((i for i in range(start + 1, len(lines)) if lines[i].strip().startswith("[")),
               len(lines))
    for i in range(start + 1, end):
        if lines[i].split("=", 1)[0].strip().lower() == key.lower():
            lines[i] = entry
            return
    lines.insert(end, entry)


def players_file(name, difficulty, mission, stage):
    """players.ini with one player, as the game stores its block."""
    # Six records of a 32-byte name and three little-endian 32-bit numbers.
    block = struct.pack("<32siii", name.encode(), difficulty, mission, stage)
    block += bytes(6 * 44 - len(block))
    return b"[PLAYERS]\nData=%s%02X\n" % (block.hex().upper().encode(), sum(block) & 0xFF)


def fuzz_image(data):
    # The image fuzzer's inputs start with a byte that picks the extension.
    return data if data[:3] in (b"GIF", b"\x89PN", b"\xff\xd8\xff") else data[1:]


def place_images(src, game):
    files = case_files(src)
    for path, name in zip(files, IMAGE_NAMES):
        put(game, name, fuzz_image(read(path)))
    return [f"{os.path.basename(p)} as {n}" for p, n in zip(files, IMAGE_NAMES)]


def place_level(src, game):
    shutil.copy(os.path.join(src, "mission1.txt"), os.path.join(game, "Levels", "mission1.txt"))
    return ["mission1.txt as Levels/mission1.txt"]


def place_map_menu(path):
    def place(src, game):
        shutil.copy(path, os.path.join(game, "Menu", "English", "menu-map.xml"))
        return [f"{os.path.basename(path)} as Menu/English/menu-map.xml"]
    return place


def place_stage_map(src, game):
    # The damaged first stage is refused; stored progress at the top of the
    # number range opens the second one for play.
    notes = place_map_menu(os.path.join(src, "menu-map.xml"))(src, game)
    put(game, "players.ini", players_file("Guest", 0, 2**31 - 1, 2**31 - 1))
    return notes + ["players.ini: Guest at mission and stage 2147483647"]


def place_config(src, game):
    notes = []
    for path in case_files(src):
        merge_ini(game, "config.ini", read(path))
        notes.append(f"{os.path.basename(path)} merged into config.ini")
    return notes


def place_sounds(src, game):
    files = case_files(src)
    for path, name in zip(files, SOUND_NAMES):
        wav = os.path.join(game, os.path.splitext(name)[0] + ".wav")
        if os.path.exists(wav):
            os.remove(wav)
        put(game, name, read(path))
    return [f"{os.path.basename(p)} as {n}" for p, n in zip(files, SOUND_NAMES)]


def place_profile(src, game):
    # The profile fuzzer's input: a section, a key and a value, each ended by
    # a NUL byte, then the file. The file becomes players.ini with the
    # section and its entry after it; choosing the difficulty writes it.
    data = read(case_files(src)[0])
    section, key, value, text = (data.split(b"\0", 3) + [b"", b"", b""])[:4]
    put(game, "players.ini", text + b"\n[" + section + b"]\n" + key + b"=" + value + b"\n")
    return [f"{os.path.basename(case_files(src)[0])} as players.ini"]


def cases(repro):
    """(name, (folder, placer) or None, stage points to try) for each run."""
    found = [("shipped", None, [FIRST_STAGE])]
    placers = {
        "damaged-gif": place_images,
        "full-board": place_level,
        "ogg-leak": place_sounds,
        "profile-section": place_profile,
        "robot-hit-points": place_level,
        "serve-speed": place_config,
        "volume-nan": place_config,
    }
    # A folder is taken as the case its name starts with ("damaged-gif-2" as
    # "damaged-gif"), so that single files can be tried on their own.
    for name in sorted(os.listdir(repro)):
        src = os.path.join(repro, name)
        if name.startswith("menu-utf8-end"):
            for i, path in enumerate(case_files(src), 1):
                found.append((f"{name}-{i}", (src, place_map_menu(path)), [FIRST_STAGE]))
        elif name.startswith("stage-number"):
            found.append((name, (src, place_stage_map), [FIRST_STAGE, SECOND_STAGE]))
        elif any(name.startswith(known) for known in placers):
            known = max((k for k in placers if name.startswith(k)), key=len)
            found.append((name, (src, placers[known]), [FIRST_STAGE]))
        else:
            print(f"{name}: no way to place it known, left out", file=sys.stderr)
    return found


class Run:
    """One start of the game on its own display."""

    def __init__(self, game, out):
        self.game = game
        self.out = out
        self.log = os.path.join(game, "app.log")
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "800x600x24", "-nolisten",
             "tcp"], pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            self.display = ":" + f.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display, SDL_AUDIODRIVER="dummy",
                        XDG_CONFIG_HOME=os.path.join(os.path.dirname(game), "xdg"))
        self.env.pop("SDL_VIDEODRIVER", None)
        # A sanitizer build reports its leaks when the game ends.
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=1:fast_unwind_on_malloc=0")
        self.output = open(os.path.join(out, "game-output.txt"), "wb")
        self.process = subprocess.Popen(["./orbalo"], cwd=game, env=self.env,
                                        stdout=self.output, stderr=subprocess.STDOUT)

    def lines(self):
        try:
            with open(self.log, "rb") as f:
                return f.read().decode("latin-1").splitlines()
        except FileNotFoundError:
            return []

    def wait_for(self, text, after, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if any(text in line for line in self.lines()[after:]):
                return True
            if self.process.poll() is not None:
                return False
            time.sleep(0.1)
        return False

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.env, check=False)

    def click(self, point):
        self.xdotool("mousemove", *point)
        time.sleep(0.15)
        self.xdotool("mousedown", 1)
        time.sleep(0.12)
        self.xdotool("mouseup", 1)

    def click_to(self, point, mode, seconds=10):
        n = len(self.lines())
        self.click(point)
        return self.wait_for(f"SetApplicationMode: '{mode}'", n, seconds)

    def shot(self, name):
        subprocess.run(["import", "-display", self.display, "-window", "root",
                        os.path.join(self.out, name)], check=False)

    def terminate(self):
        """Seconds the game took to end on SIGTERM, or None."""
        if self.process.poll() is not None:
            return None
        start = time.monotonic()
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(SIGTERM_GRACE)
            return time.monotonic() - start
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.output.close()
        self.xvfb.terminate()
        self.xvfb.wait()


def play(run, stages):
    """Main menu to the first level's play; what was reached."""
    reached = {"menu": False, "play": "NO"}
    if not run.wait_for("SetApplicationMode: 'MENU'", 0, 60):
        return reached
    reached["menu"] = True
    run.xdotool("mousemove", 790, 590)
    time.sleep(3)
    run.shot("menu.png")
    if not run.click_to(PLAY, "GAME_SELECTION"):
        return reached
    time.sleep(0.5)
    n = len(run.lines())
    run.click(EASY)
    run.xdotool("mousemove", 790, 590)
    time.sleep(0.5)
    run.shot("map.png")
    # A map that did not load has no stage to start: its click leads back.
    if run.wait_for("has no button: back to 'MENU'", n, 1):
        reached["play"] = "back"
        return reached
    for stage in stages:
        if run.click_to(stage, "GAME", 5):
            break
    else:
        run.shot("play.png")
        return reached
    # The paddle flies in and the bricks appear before the serve.
    time.sleep(11)
    run.click(BOARD)
    time.sleep(1.5)
    run.shot("play.png")
    reached["play"] = "yes" if run.process.poll() is None else "NO"
    return reached


def ended(process):
    code = process.returncode
    if code is None:
        return "running"
    return f"killed by {signal.Signals(-code).name}" if code < 0 else f"exit code {code}"


# The time and the count of loaded images differ from run to run.
def comparable(line):
    return re.sub(r" \(\d+ loaded\)", "", re.sub(r"^\d\d:\d\d:\d\d : ", "", line))


def counted(lines):
    """Each line once, in order, with how often it came when more than once."""
    counts = {}
    for line in lines:
        counts[line] = counts.get(line, 0) + 1
    return [line if n == 1 else f"{line}  (x{n})" for line, n in counts.items()]


def sanitizer_lines(path):
    """A sanitizer's findings, each leak with the library or line it came from."""
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").splitlines()
    found = []
    for i, line in enumerate(lines):
        line = re.sub(r"^==\d+==", "", line)
        if re.search(r"ERROR: \w+Sanitizer|^SUMMARY: |runtime error: ", line):
            found.append(line)
        elif re.match(r"(Direct|Indirect) leak of ", line):
            found.append(f"{line.rstrip(':')} {leak_origin(lines[i + 2:])}")
    return found


def leak_origin(frames):
    """The first frame of the game's own code, else the first caller of malloc."""
    stack = []
    for frame in frames:
        if not frame.strip().startswith("#"):
            break
        stack.append(re.sub(r"^\s*#\d+ 0x[0-9a-f]+\s+(in )?", "", frame))
    own = [frame for frame in stack if re.search(r"\.(cpp|h):\d+", frame)]
    return (own or stack or ["?"])[0]


def try_case(name, placement, stages, game_dir, out):
    work = tempfile.mkdtemp(prefix=f"orbalo-{name}-")
    game = os.path.join(work, "game")
    shutil.copytree(game_dir, game, symlinks=True,
                    ignore=shutil.ignore_patterns("app.log", "players.ini", "scores.ini"))
    case_out = os.path.join(out, name)
    shutil.rmtree(case_out, ignore_errors=True)
    os.makedirs(case_out)
    notes = placement[1](placement[0], game) if placement else []
    run = Run(game, case_out)
    try:
        reached = play(run, stages)
        before_term = ended(run.process)
        seconds = run.terminate()
    finally:
        run.close()
    if os.path.exists(run.log):
        shutil.copy(run.log, os.path.join(case_out, "app.log"))
    result = dict(reached, notes=notes, lines=run.lines(), out=case_out,
                  sanitizer=sanitizer_lines(os.path.join(case_out, "game-output.txt")))
    if seconds is not None:
        result["sigterm"] = f"yes, {seconds:.1f} s, {ended(run.process)}"
    else:
        result["sigterm"] = f"no ({before_term} before it)"
    shutil.rmtree(work, ignore_errors=True)
    return result


def need_tools():
    missing = [t for t in ("Xvfb", "xdotool", "import") if not shutil.which(t)]
    if not missing:
        return
    if os.getuid() != 0:
        sys.exit(f"missing: {' '.join(missing)} (apt-get install -y xvfb xdotool imagemagick)")
    subprocess.run(["apt-get", "install", "-y", "xvfb", "xdotool", "imagemagick"], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("repro_dir")
    parser.add_argument("cases", nargs="*", help="only these cases (and the shipped run)")
    parser.add_argument("--game", default=os.path.join(HERE, "..", "build", "orbalo"))
    parser.add_argument("--out", default=os.path.join(tempfile.gettempdir(),
                                                      "orbalo-reproducers"))
    args = parser.parse_intermixed_args()
    need_tools()
    game_dir = os.path.abspath(args.game)
    if not os.path.exists(os.path.join(game_dir, "orbalo")):
        sys.exit(f"no game in {game_dir}: build it first")

    results = []
    baseline = set()
    for name, placement, stages in cases(args.repro_dir):
        if args.cases and name != "shipped" and not any(name.startswith(c) for c in args.cases):
            continue
        result = try_case(name, placement, stages, game_dir, args.out)
        lines = [comparable(line) for line in result["lines"]]
        lines += ["(output) " + line for line in result["sanitizer"]]
        if name == "shipped":
            baseline = set(lines)
        result["fault"] = counted([line for line in lines if line not in baseline])
        results.append((name, result))
        print(f"{name}: menu {'yes' if result['menu'] else 'NO'}, "
              f"play {result['play']}, SIGTERM {result['sigterm']}",
              flush=True)

    print()
    width = max(len(name) for name, _ in results) + 2
    print(f"{'case':<{width}}{'menu':<6}{'play':<6}ended on SIGTERM")
    for name, r in results:
        print(f"{name:<{width}}{'yes' if r['menu'] else 'NO':<6}{r['play']:<6}"
              f"{r['sigterm']}")
    for name, r in results:
        print(f"\n{name} ({r['out']}):")
        for note in r["notes"]:
            print(f"  placed: {note}")
        for line in r["fault"] or ["(no app.log line beyond the shipped run's)"]:
            print(f"  log: {line}")
    sys.exit(0 if all(r["menu"] and r["play"] != "NO" and r["sigterm"].startswith("yes")
                      for _, r in results) else 1)


if __name__ == "__main__":
    main()
