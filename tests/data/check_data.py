#!/usr/bin/python3
"""Checks the game folder's data set against what the game reads: every file
it names, at the sizes it draws them. Usage: check_data.py GAME_DIR [group ...]

Groups: images, sounds, levels, menus, language, config (default: all).
Every failure is printed; the exit status is 1 when any check failed.
"""
import math
import os
import re
import struct
import sys
import wave
import xml.etree.ElementTree as ET

from PIL import Image

FAILS = []


def fail(msg):
    FAILS.append(msg)


def path(game, win_path):
    """A game path (backslashes) as a file on disk, with the case as written."""
    return os.path.join(game, *win_path.split("\\"))


def exists_exact(game, win_path):
    """True when the file exists with exactly this case (as the preloading keys it)."""
    cur = game
    for part in win_path.split("\\"):
        if not os.path.isdir(cur) or part not in os.listdir(cur):
            return False
        cur = os.path.join(cur, part)
    return os.path.isfile(cur)


# --------------------------------------------------------------------------
# Images: every file the game names, at the size it draws it.
BRICK_KINDS = {
    "Usual": ["brick"], "Hard": ["hardbrick"], "Bomb": ["bombbrick"], "Always": ["alwaysbrick"],
    "Surprise": ["surprisebrick", "emptysurprisebrick"],
    "Brother": ["brotherbrick1", "brotherbrick2!"], "Switch": ["switchbrick2", "switchbrick1"],
    "Transparent": ["transparentbrick", "switchbrick2!"],
    "3Switch": ["switchbrick3", "switchbrick2", "switchbrick1!", "switchbrick2!"],
    "Animated": ["animatedbrick1", "animatedbrick2", "animatedbrick3", "switchbrick2"],
    "Partial": ["partialbrick1", "partialbrick2", "partialbrick3"],
    "UPartial": ["partialbrick1", "partialbrick2", "partialbrick3"],
}  # "!" marks a name that never takes the suffix

BONUS_FILES = ["lifebonus", "slowbonus", "fastbonus", "3bonus", "7bonus", "smallbonus",
               "bigbonus", "usualballbonus", "plasmabonus", "fireballbonus", "bulletbonus",
               "missilebonus", "supermissilebonus", "magnetbonus", "shieldbonus", "wallbonus"]

FIXED = {  # name: (width, height) or None when free; alpha=True for normal-mode PNGs
    "cursor.png": None, "menuback.jpg": (800, 600), "x.png": None, "bottomwall.png": None,
    "topwall.jpg": (642, 13), "leftwall.jpg": (12, 600), "stats.jpg": (600, 600),
    "beg.png": None, "magnet.png": None, "shield.png": None, "sparkle.png": None,
    "particle.jpg": None, "flame.png": None, "explosion.jpg": (292, 268),
    "robotappear.jpg": (292, 268), "flash.jpg": (36, 33), "explosionr.png": "sheet4",
    "deviceexplosion.png": "sheet4", "redrect.jpg": (6, 6), "bullet.jpg": None,
    "enemybullet.jpg": None, "ball.png": (288, 16), "plasmaball.png": (288, 16),
    "fireball.png": (288, 16), "top.png": (106, 92), "top-small.png": (81, 92),
    "top-big.png": (143, 92), "middle.png": (81, 92), "bottom.png": (81, 92),
    "bottom-fire.png": (81, 92), "bottom-missile.png": (81, 92),
    "bottom-supermissile.png": (81, 92), "missile.png": (8, 66), "supermissile.png": (8, 66),
    "bomb.png": None,
}
for b in BONUS_FILES:
    FIXED[b + ".png"] = (29, 27)
ADDITIVE_PNG = {"flame.png"}  # drawn additively: light on black, alpha not needed

ROBOT_SIZES = {  # level word: (image prefix shown, width px, height px)
    "Robots": ("robot", 51, 27), "Robotb": ("robot", 65, 40),
    "RobotFires": ("robot-fire", 51, 27), "RobotFireb": ("robot-fire", 65, 40),
    "RobotOkrs": ("robot-okr", 51, 25), "RobotOkrb": ("robot-okr", 87, 40),
    "RobotBombs": ("robot-bomb", 51, 25), "RobotBombb": ("robot-bomb", 87, 40),
}
ROBOT_CHAIN = {"robot": ["robot"], "robot-fire": ["robot", "robot-fire"],
               "robot-okr": ["robot", "robot-okr"],
               "robot-bomb": ["robot", "robot-okr", "robot-bomb"]}
MISSION_FOLDERS = ["Mission1", "Mission2", "Mission3"]


def check_image(game, win_path, size, alpha):
    p = path(game, win_path)
    if not exists_exact(game, win_path):
        fail("image missing: %s" % win_path)
        return
    try:
        im = Image.open(p)
        im.load()
    except Exception as e:  # noqa: BLE001 - any decoder error is a data fault
        fail("image unreadable: %s (%s)" % (win_path, e))
        return
    if size == "sheet4":
        if im.width % 4 or im.height % 4:
            fail("%s: %dx%d is not a 4x4 sheet of equal cells" % (win_path, im.width, im.height))
    elif size and im.size != tuple(size):
        fail("%s: size %dx%d, expected %dx%d" % (win_path, im.width, im.height, *size))
    if alpha and im.mode not in ("RGBA", "LA", "PA") and "transparency" not in im.info:
        fail("%s: drawn in normal mode but has no alpha channel (%s)" % (win_path, im.mode))
    if win_path.lower().endswith(".jpg") and im.format != "JPEG":
        fail("%s: not a JPEG file" % win_path)
    if win_path.lower().endswith(".png") and im.format != "PNG":
        fail("%s: not a PNG file" % win_path)


def image_folder_files(game, folder):
    d = path(game, folder)
    if not os.path.isdir(d):
        return []
    return sorted(f for f in os.listdir(d)
                  if os.path.isfile(os.path.join(d, f))
                  and f.lower().endswith((".png", ".jpg", ".tga", ".bmp")))


def check_images(game, levels, menus):
    for name, size in FIXED.items():
        alpha = name.endswith(".png") and name not in ADDITIVE_PNG
        check_image(game, "Graphics\\" + name, size, alpha)
    for m in MISSION_FOLDERS:
        check_image(game, "Graphics\\%s\\background.jpg" % m, (800, 600), False)
    for f in ("font_all.png", "font_stat.png"):
        check_image(game, "English\\" + f, None, True)  # the grid is checked with the language
    for f in ("loading_empty.png", "loading_full.png"):
        check_image(game, "English\\" + f, (200, 54), True)
    # bricks and robots the levels use
    for kind, suffix in sorted(levels["brick_kinds"]):
        base = "Surprise" if kind.endswith("Surprise") else kind
        for name in BRICK_KINDS[base]:
            plain = name.endswith("!")
            file = name.rstrip("!") + ("" if plain else suffix) + ".png"
            for m in MISSION_FOLDERS:
                check_image(game, "Graphics\\%s\\%s" % (m, file), (36, 20), True)
    for word, suffix in sorted(levels["robots"]):
        shown, w, h = ROBOT_SIZES[word]
        for prefix in ROBOT_CHAIN[shown]:
            check_image(game, "Graphics\\%s%s.png" % (prefix, suffix),
                        (w, h) if prefix == shown else None, True)
    # texture budget: every image of the four preloaded folders,
    # the lower-case background paths, the language images and the menu images
    entries = set()
    for folder in ["Graphics\\"] + ["Graphics\\%s\\" % m for m in MISSION_FOLDERS]:
        for f in image_folder_files(game, folder):
            entries.add(folder + f)
    for i in (1, 2, 3):
        entries.add("Graphics\\mission%d\\background.jpg" % i)
    for f in ("font_all.png", "font_stat.png", "loading_empty.png", "loading_full.png"):
        entries.add("English\\" + f)
    for img in menus["images"]:
        entries.add(img)
        if not exists_exact(game, img):
            fail("menu image missing (or different case on disk): %s" % img)
    if len(entries) >= 200:
        fail("texture budget: %d entries, must stay under 200" % len(entries))
    print("texture entries: %d" % len(entries))
    bmp = [e for e in entries if e.lower().endswith(".bmp")]
    if bmp:
        fail("BMP files count but never load: %s" % bmp)


# --------------------------------------------------------------------------
# Sounds
EVENTS = """welcome sorry brickappear robotappear ballappear levelcomplete shipprepare
shipstart gameover gamecomplete pause choose explode ballrect ballalwaysbrick digitdec
semibrick ballwall balldevice balldevicemagnet balldevicebottom ballrobot robotexplode
deviceexplode bulletshield bullet missile supermissile enemybullet enemybomb lifebonus
slowbonus fastbonus 3bonus 7bonus smallbonus bigbonus usualballbonus plasmabonus
fireballbonus bulletbonus missilebonus supermissilebonus magnetbonus shieldbonus
wallbonus""".split()


def read_profile(p):
    """Sections of a profile file: {section_lower: [(key, value), ...]}."""
    sections, cur = {}, None
    with open(p, encoding="latin-1") as f:
        for raw in f:
            line = raw.rstrip("\r\n")
            s = line.strip()
            if s.startswith("[") and "]" in s:
                cur = s[1:s.index("]")].lower()
                sections.setdefault(cur, [])
            elif cur is not None and "=" in line and not s.startswith(";"):
                k, v = line.split("=", 1)
                sections[cur].append((k.strip(), v.strip()))
    return sections


def ogg_seconds(p):
    data = open(p, "rb").read()
    if data[:4] != b"OggS" or b"\x01vorbis" not in data[:200]:
        return None
    i = data.index(b"\x01vorbis")
    rate = struct.unpack("<I", data[i + 12:i + 16])[0]
    last = data.rfind(b"OggS")
    granule = struct.unpack("<q", data[last + 6:last + 14])[0]
    return granule / rate


def check_sounds(game, menus):
    snd = path(game, "Sound\\")
    files = sorted(f for f in os.listdir(snd) if os.path.isfile(os.path.join(snd, f)))
    samples = [f for f in files if f.lower().endswith((".wav", ".ogg"))]
    if len(samples) > 100:
        fail("Sound\\ holds %d sound files, at most 100" % len(samples))
    print("sound files: %d" % len(samples))
    bases = {}
    for f in samples:
        bases.setdefault(f[:-4].lower(), []).append(f)
    for b, fs in bases.items():
        if len(fs) > 1:
            fail("sound base name with two extensions: %s" % fs)
    for f in samples:
        if f.lower().endswith(".wav"):
            try:
                with wave.open(os.path.join(snd, f)) as w:
                    if w.getsampwidth() != 2 or w.getframerate() not in (22050, 44100):
                        fail("%s: not 16-bit PCM at 22050 or 44100 Hz" % f)
                    frames = w.readframes(w.getnframes())
                    if w.getnframes() == 0:
                        fail("%s: empty" % f)
                    vals = struct.unpack("<%dh" % (len(frames) // 2), frames)
                    peak = max(abs(v) for v in vals)
                    if peak >= 32767:
                        fail("%s: clipped" % f)
                    if peak < 3000:
                        fail("%s: nearly silent" % f)
            except wave.Error as e:
                fail("%s: %s" % (f, e))
    ini = read_profile(os.path.join(game, "sound.ini"))
    headers = []
    with open(os.path.join(game, "sound.ini"), encoding="latin-1") as fh:
        for line in fh:
            if line.startswith("["):
                m = re.match(r"\[(\S+)", line)
                headers.append(m.group(1)[:-1] if m else "")
    if len(headers) > 100:
        fail("sound.ini: %d events, at most 100" % len(headers))
    for e in EVENTS:
        name = e + ".wav"
        if name not in headers:
            fail("sound.ini: no event [%s]" % name)
            continue
        keys = dict((k.lower(), v) for k, v in ini.get(name.lower(), []))
        if not keys.get("file0"):
            fail("sound.ini: event %s has no file0" % name)
        for i in range(10):
            v = keys.get("file%d" % i)
            if not v:
                break
            if len(v) > 59 or not v.startswith("Sound\\") or v[6:] not in files:
                fail("sound.ini: %s file%d=%s is not a file of Sound\\ (exact case)" % (name, i, v))
    for s in menus["sounds"]:
        if not s.startswith("Sound\\") or s[6:] not in files:
            fail("menu sound %s is not a file of Sound\\" % s)
    theme = path(game, "Sound\\maintheme\\maintheme.ogg")
    if not os.path.isfile(theme):
        fail("missing Sound\\maintheme\\maintheme.ogg")
    else:
        secs = ogg_seconds(theme)
        if secs is None:
            fail("maintheme.ogg is not Ogg Vorbis")
        elif not 30 <= secs <= 90:
            fail("maintheme.ogg lasts %.1f s, expected 30 to 90" % secs)


# --------------------------------------------------------------------------
# Levels: the level grammar, with formatted-scanning semantics.
NUM_F = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")
NUM_D = re.compile(r"[+-]?\d+")


def scan(fmt, text):
    """C sscanf subset (%f %d %s, blanks, literals): the list of fields read."""
    out, i, j = [], 0, 0
    while j < len(fmt):
        c = fmt[j]
        if c == " ":
            while i < len(text) and text[i] in " \t":
                i += 1
            j += 1
        elif c == "%":
            conv = fmt[j + 1]
            j += 2
            while i < len(text) and text[i] in " \t":
                i += 1
            if conv == "s":
                m = re.compile(r"\S+").match(text, i)
            else:
                m = (NUM_F if conv == "f" else NUM_D).match(text, i)
            if not m:
                return out
            out.append(m.group(0) if conv == "s" else
                       (float(m.group(0)) if conv == "f" else int(m.group(0))))
            i = m.end()
        else:
            if i >= len(text) or text[i] != c:
                return out
            i += 1
            j += 1
    return out


BRICK_WORDS = ["Usual", "Hard", "Bomb", "Always", "Switch", "3Switch", "Transparent",
               "Brother", "Partial", "UPartial", "Animated", "LifeSurprise", "SlowSurprise",
               "FastSurprise", "3Surprise", "7Surprise", "SmallSurprise", "BigSurprise",
               "UsualBallSurprise", "PlasmaSurprise", "FireBallSurprise", "BulletSurprise",
               "MissileSurprise", "SuperMissileSurprise", "MagnetSurprise", "ShieldSurprise",
               "WallSurprise"]
ROBOT_UNITS = {"Robots": (7, 4), "Robotb": (9, 6), "RobotFires": (7, 4), "RobotFireb": (9, 6),
               "RobotOkrs": (7, 3.7), "RobotOkrb": (12, 6), "RobotBombs": (7, 3.7),
               "RobotBombb": (12, 6)}


def board(x, y):
    return (x - 9) * 5.61 + 55, (y - 10) * 3.42 + 45


def parse_level_file(p, fname):
    blocks, cur = {}, None
    with open(p, encoding="latin-1", newline="") as f:
        lines = f.read().split("\n")
    for ln, raw in enumerate(lines, 1):
        line = raw[:-1] if raw.endswith("\r") else raw
        if len(line) > 254:
            fail("%s:%d: line longer than 254 characters" % (fname, ln))
        if cur is None:
            if line.startswith("LEVEL"):
                r = scan("LEVEL (%d)", line)
                if r:
                    if r[0] in blocks:
                        fail("%s:%d: second block for level %d" % (fname, ln, r[0]))
                    cur = {"bricks": [], "moving": [], "robots": [], "line": ln}
                    blocks.setdefault(r[0], cur)
            elif line.strip() and not line.startswith("//"):
                fail("%s:%d: text outside a level block: %r" % (fname, ln, line))
            continue
        if line.startswith("}"):
            cur = None
            continue
        if line.startswith("//"):
            continue
        if line.startswith("LEVEL"):
            fail("%s:%d: header inside a block (block end missing)" % (fname, ln))
            continue
        if line.startswith("DefaultTime"):
            if len(scan("DefaultTime (%f)", line)) != 1:
                fail("%s:%d: DefaultTime does not read" % (fname, ln))
            continue
        if line.startswith("Instruction"):
            if line.count('"') < 2:
                fail("%s:%d: Instruction needs its text in double quotes" % (fname, ln))
            continue
        first = scan("%s", line)
        word = first[0] if first else ""
        if word == "Brick":
            f = scan("%s (%f, %f) - (%f, %f) %s %s %s", line)
            if len(f) < 6 or f[5] not in BRICK_WORDS:
                fail("%s:%d: brick line rejected: %r" % (fname, ln, line))
                continue
            kind = f[5]
            suffix, motion = "", None
            if len(f) == 7:
                if "D" in f[6]:
                    motion = f[6]
                else:
                    suffix = f[6]
            elif len(f) == 8:
                suffix, motion = f[6], f[7]
            if motion is not None:
                sp = scan("D:%f", motion)
                if len(sp) != 1 or sp[0] <= 0:
                    fail("%s:%d: motion field %r does not read as D:<speed>" % (fname, ln, motion))
                cur["moving"].append((f[1], f[2], f[3], f[4], kind, suffix, ln))
            else:
                x0, x1 = min(f[1], f[3]), max(f[1], f[3])
                x = x0
                while x <= x1 + 1e-6:
                    cur["bricks"].append((x, f[2], kind, suffix, ln))
                    x += 1.0
        elif word in ROBOT_UNITS:
            f = scan("%s %s %f %d (%f,%f)%s %d", line)
            if len(f) < 6:
                fail("%s:%d: robot line stops early: %r" % (fname, ln, line))
                continue
            pts = [(f[4], f[5])]
            if len(f) >= 7:
                rest = f[6]
                while rest:
                    g = scan("-(%f,%f)%s", rest)
                    if len(g) < 2:
                        break
                    pts.append((g[0], g[1]))
                    rest = g[2] if len(g) == 3 else ""
            period = f[7] if len(f) == 8 else 200
            cur["robots"].append({"word": word, "suffix": f[1], "speed": f[2], "hp": f[3],
                                  "path": pts, "period": period, "line": ln})
        elif line.strip() not in ("", "{"):
            fail("%s:%d: line means nothing to the game: %r" % (fname, ln, line))
    return blocks


# --------------------------------------------------------------------------
# Reachability. The ball's centre moves between the walls; a brick stops it
# once the ball's box comes within the contact distance of the brick's box.
# Every brick to destroy must be reachable from the open field above the
# paddle past the fixed bricks, through openings the ball fits. Partial
# bricks wear only from below and upside-down ones only from above: they
# stand in the way until their own face can be reached.
BALL_RADIUS = 1.2
CONTACT = 0.2  # a ball this close to a face touches it
WOBBLE = 0.1  # how far a still brick strays from its place
BRICK_HALF_WIDTH, BRICK_HALF_HEIGHT = 2.5, 1.5
LEFT_WALL, TOP_WALL, RIGHT_WALL = 3.0, 87.0, 84.5
OPEN_FIELD = 12.0  # a height above the paddle and below every brick
ROW_STEP = 0.05
STOP = BALL_RADIUS + CONTACT + WOBBLE  # centre distance at which a box stops the ball
NEAR = STOP + 2 * ROW_STEP  # centre distance at which a box counts as reached
ONE_SIDED = {"Partial": "below", "UPartial": "above"}
ROWS = int(round((TOP_WALL - OPEN_FIELD) / ROW_STEP)) + 1


def row_of(y):
    return (y - OPEN_FIELD) / ROW_STEP


class Box:
    def __init__(self, x, y, kind):
        self.kind, self.grid = kind, (x, y)
        cx, cy = board(x, y)
        self.left, self.right = cx - BRICK_HALF_WIDTH, cx + BRICK_HALF_WIDTH
        self.bottom, self.top = cy - BRICK_HALF_HEIGHT, cy + BRICK_HALF_HEIGHT

    def stopped_rows(self):
        """The rows whose ball centres this box stops somewhere."""
        first = max(0, int(row_of(self.bottom - STOP)) + 1)
        last = min(ROWS - 1, int(row_of(self.top + STOP)))
        return range(first, last + 1)


def free_spans(walls):
    """Per row, the stretches of ball centres between the walls and the boxes."""
    stopped = [[] for _ in range(ROWS)]
    for w in walls:
        for r in w.stopped_rows():
            stopped[r].append((w.left - STOP, w.right + STOP))
    rows = []
    for blocked in stopped:
        spans, x = [], LEFT_WALL
        for a, b in sorted(blocked):
            if a > x:
                spans.append((x, min(a, RIGHT_WALL)))
            x = max(x, b)
        if x < RIGHT_WALL:
            spans.append((x, RIGHT_WALL))
        rows.append([s for s in spans if s[1] > s[0]])
    return rows


def reached_spans(walls):
    """Per row, the free stretches the ball reaches from the open field."""
    rows = free_spans(walls)
    reached = [set() for _ in range(ROWS)]
    todo = [(0, i) for i in range(len(rows[0]))]
    while todo:
        r, i = todo.pop()
        if i in reached[r]:
            continue
        reached[r].add(i)
        a, b = rows[r][i]
        for nr in (r - 1, r + 1):
            if 0 <= nr < ROWS:
                todo += [(nr, j) for j, (c, d) in enumerate(rows[nr])
                         if c < b and a < d and j not in reached[nr]]
    return [[rows[r][i] for i in sorted(reached[r])] for r in range(ROWS)]


def touches(reached, lo, hi, left, right):
    """Whether a reached stretch of a row between heights lo and hi overlaps left..right."""
    first = max(0, int(row_of(lo)) + 1)
    last = min(ROWS - 1, int(row_of(hi)))
    return any(a < right and left < b for r in range(first, last + 1) for a, b in reached[r])


def face_reached(reached, box):
    side = ONE_SIDED.get(box.kind)
    if side == "below":
        return touches(reached, box.bottom - NEAR, box.bottom, box.left, box.right)
    if side == "above":
        return touches(reached, box.top, box.top + NEAR, box.left, box.right)
    return touches(reached, box.bottom - NEAR, box.top + NEAR, box.left - NEAR, box.right + NEAR)


def unreachable_bricks(block):
    """The bricks of a level block that no ball can break, as Box objects."""
    still = [Box(x, y, kind) for x, y, kind, _, _ in block["bricks"]]
    walls = [b for b in still if b.kind == "Always"]
    standing = [b for b in still if b.kind in ONE_SIDED]
    while True:
        reached = reached_spans(walls + standing)
        worn = [b for b in standing if face_reached(reached, b)]
        if not worn:
            break
        standing = [b for b in standing if b not in worn]
    targets = [b for b in still if b.kind != "Always" and b.kind not in ONE_SIDED] + standing
    moving = []
    for x1, y1, x2, y2, kind, _, _ in block["moving"]:
        if kind == "Always":
            continue
        steps = max(1, int(math.ceil(max(abs(x2 - x1), abs(y2 - y1)) / 0.25)))
        path = [Box(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps, kind)
                for i in range(steps + 1)]
        if not any(face_reached(reached, b) for b in path):
            moving.append(path[0])
    return [b for b in targets if b in standing or not face_reached(reached, b)] + moving


def check_levels(game):
    info = {"brick_kinds": set(), "robots": set()}
    words_used, robot_words = set(), set()
    for mission in (1, 2, 3):
        fname = "mission%d.txt" % mission
        p = path(game, "Levels\\" + fname)
        if not os.path.isfile(p):
            fail("missing Levels\\%s" % fname)
            continue
        blocks = parse_level_file(p, fname)
        if sorted(blocks) != list(range(1, 31)):
            fail("%s: levels %s, expected 1 to 30" % (fname, sorted(blocks)))
        signatures = set()
        for num, b in sorted(blocks.items()):
            where = "%s level %d" % (fname, num)
            cells = {}
            for x, y, kind, suffix, ln in b["bricks"]:
                if not (0 <= x <= 14 and 4 <= y <= 22):
                    fail("%s: brick at grid (%g, %g) outside x 0-14, y 4-22" % (where, x, y))
                if (x, y) in cells:
                    fail("%s: two bricks at grid (%g, %g)" % (where, x, y))
                cells[(x, y)] = kind
                info["brick_kinds"].add((kind, suffix))
                words_used.add(kind)
                if "brick" in suffix:
                    fail("%s: suffix %r" % (where, suffix))
            for x1, y1, x2, y2, kind, suffix, ln in b["moving"]:
                if (x1, y1) == (x2, y2):
                    fail("%s: moving brick with equal end points (line %d)" % (where, ln))
                for x, y in ((x1, y1), (x2, y2)):
                    if not (0 <= x <= 14 and 4 <= y <= 22):
                        fail("%s: moving brick end (%g, %g) outside the grid" % (where, x, y))
                info["brick_kinds"].add((kind, suffix))
                words_used.add(kind)
            counted = [c for c in b["bricks"] if c[2] != "Always"] + \
                      [m for m in b["moving"] if m[4] != "Always"]
            if not counted:
                fail("%s: no counted brick" % where)
            objects = len(b["bricks"]) + len(b["moving"]) + len(b["robots"])
            if objects > 400:
                fail("%s: %d objects, far too close to the 600 limit" % (where, objects))
            for brick in unreachable_bricks(b):
                fail("%s: %s brick at (%g, %g) cannot be reached by the ball"
                     % (where, brick.kind, *brick.grid))
            sizes = {}
            for r in b["robots"]:
                robot_words.add(r["word"])
                info["robots"].add((r["word"], r["suffix"]))
                if "brick" in r["suffix"]:
                    fail("%s: robot suffix %r contains 'brick'" % (where, r["suffix"]))
                w, h = ROBOT_UNITS[r["word"]]
                pts = r["path"][:1] if r["word"].startswith("RobotBomb") else r["path"]
                for gx, gy in pts:
                    X, Y = board(gx, gy)
                    if X - w / 2 < 3.0 or X + w / 2 > 84.5 or Y + h / 2 > 87.0 or gy < 5:
                        fail("%s: robot %s path point (%g, %g) outside the walls"
                             % (where, r["word"], gx, gy))
                if r["hp"] < 1:
                    fail("%s: robot with %d hit points" % (where, r["hp"]))
                if r["word"].startswith(("RobotFire", "RobotBomb")) and r["period"] < 50:
                    fail("%s: fire period %d is very short" % (where, r["period"]))
                if r["speed"] == 0:
                    fail("%s: robot with speed 0" % where)
                sizes.setdefault(r["suffix"], set()).add(r["word"][-1])
            sig = tuple(sorted((x, y, k) for (x, y), k in cells.items()))
            if sig in signatures:
                fail("%s: same bricks as an earlier level" % where)
            signatures.add(sig)
            info.setdefault("all_robot_suffix_sizes", []).append(sizes)
    for w in BRICK_WORDS:
        if w not in words_used:
            fail("levels: brick word %s never used" % w)
    for w in ROBOT_UNITS:
        if w not in robot_words:
            fail("levels: robot word %s never used" % w)
    # one image per suffix: a small and a big robot of a kind need different suffixes
    for word, suffix in info["robots"]:
        other = word[:-1] + ("b" if word.endswith("s") else "s")
        if (other, suffix) in info["robots"]:
            fail("levels: %s and %s share the image suffix %r" % (word, other, suffix))
    return info


# --------------------------------------------------------------------------
# Menus
SCREENS = ["menu-main.xml", "menu-game-over.xml", "menu-highscores.xml", "menu-pause.xml",
           "menu-options.xml", "menu-map.xml", "menu-clear-confirmation.xml",
           "menu-game-complete.xml", "menu-intro.xml", "menu-edit-player.xml",
           "menu-select-player.xml", "menu-credits.xml"]
ACTIONS = {
    "menu-main.xml": ["procChangePlayer", "procClassicGame", "procOptions", "procHighScores",
                      "procExit", "procLogo"],
    "menu-highscores.xml": ["procEasy", "procNormal", "procHard", "procClear", "procClose"],
    "menu-pause.xml": ["procOptions", "procResume", "procEnd"],
    "menu-options.xml": ["procCredits", "procClose", "procFullScreenMode", "proc3DHardware"],
    "menu-map.xml": ["procStage%d" % i for i in range(1, 10)] + ["procEasy", "procNormal",
                                                                 "procHard", "procBack"],
    "menu-clear-confirmation.xml": ["procYes", "procNo"],
    "menu-edit-player.xml": ["procOk", "procCancel"],
    "menu-select-player.xml": ["procOk", "procCancel", "procCreate", "procDelete"],
    "menu-credits.xml": ["procOk"],
}
IMAGE_ATTRS = ["bgImage", "outImg", "overImg", "outImgChecked", "overImgChecked", "img",
               "outSliderImg", "overSliderImg", "outThumbImg", "overThumbImg"]
LIMITS = {"Button": 50, "Text": 20, "Image": 20, "Slider": 5, "Edit": 3}


def check_menus(game):
    info = {"images": set(), "sounds": set(), "texts": set()}
    for name in SCREENS:
        p = path(game, "Menu\\English\\" + name)
        if not os.path.isfile(p):
            fail("missing Menu\\English\\%s" % name)
            continue
        try:
            root = ET.parse(p).getroot()
        except ET.ParseError as e:
            fail("%s: not well-formed XML (%s)" % (name, e))
            continue
        if root.tag != "Screen":
            fail("%s: the top element is %s, not Screen" % (name, root.tag))
            continue
        items = {k: [c for c in root if c.tag == k] for k in LIMITS}
        for k, lim in LIMITS.items():
            if len(items[k]) > lim:
                fail("%s: %d %s items, at most %d" % (name, len(items[k]), k, lim))
        for el in [root] + list(root):
            for a, v in el.attrib.items():
                lim = 99 if (a == "text" and el.tag in ("Text", "Edit")) else 39
                if len(v) > lim:
                    fail("%s: %s %s=%r longer than %d characters" % (name, el.tag, a, v, lim))
                if a in IMAGE_ATTRS:
                    if not v:
                        fail("%s: empty image attribute %s" % (name, a))
                    else:
                        info["images"].add(v)
                if a in ("clickSound", "overSound") and v:
                    info["sounds"].add(v)
            if el.tag in ("Button", "Text", "Edit") and el.get("text"):
                info["texts"].add(el.get("text"))
            if el.tag in ("Button", "Slider", "Image") or el is root:
                for a in ("xc", "yc"):
                    v = el.get(a)
                    if v is not None and not 0.0 <= float(v) <= 1.0:
                        fail("%s: %s %s=%s outside the window" % (name, el.tag, a, v))
        buttons = items["Button"]
        actions = [b.get("action", "") for b in buttons] + [s.get("action", "")
                                                             for s in items["Slider"]]
        for a in ACTIONS.get(name, []):
            if a not in actions:
                fail("%s: no item with action %s" % (name, a))
        for b in buttons:
            if b.get("outImgChecked") and not b.get("overImgChecked"):
                fail("%s: %s has outImgChecked but no overImgChecked" % (name, b.get("name")))
            if not b.get("outImg") or not b.get("overImg"):
                fail("%s: %s lacks outImg or overImg" % (name, b.get("name")))
            if b.get("stretch") != "no" and not (b.get("width") and b.get("height")) \
                    and b.get("name") != "btnPlayerTemplate":
                fail("%s: stretched button %s has no size" % (name, b.get("name")))
        names = {b.get("name"): b for b in buttons}
        texts = {t.get("name"): t for t in items["Text"]}
        if name in ("menu-map.xml", "menu-highscores.xml"):
            group = [b.get("name") for b in buttons if b.get("radioGroup") == "groupDifficulty"]
            if group != ["btnEasy", "btnNormal", "btnHard"]:
                fail("%s: groupDifficulty is %s, expected btnEasy, btnNormal, btnHard" % (name, group))
            for g in group:
                if not names[g].get("outImgChecked"):
                    fail("%s: %s has no outImgChecked" % (name, g))
        if name == "menu-main.xml":
            t = texts.get("txtWelcome")
            if t is None or t.get("text") or not float(t.get("size", "0")) > 0:
                fail("menu-main.xml: txtWelcome must exist with a size and an empty text")
        if name == "menu-highscores.xml":
            t = texts.get("txtGameType")
            if t is None or t.get("text"):
                fail("menu-highscores.xml: txtGameType must exist with an empty text")
        if name == "menu-map.xml":
            pos = {}
            for i in range(1, 10):
                b = names.get("btnStage%d" % i)
                if b is None or b.get("action") != "procStage%d" % i:
                    fail("menu-map.xml: btnStage%d with action procStage%d missing" % (i, i))
                    continue
                pos[i] = (float(b.get("xc")), float(b.get("yc")))
            if len(pos) == 9:
                for m in range(3):  # missions as rows, stages 1, 11, 21 as columns
                    row = [pos[m * 3 + c + 1] for c in range(3)]
                    if len({round(p[1], 4) for p in row}) != 1 or not row[0][0] < row[1][0] < row[2][0]:
                        fail("menu-map.xml: stage buttons of mission %d are not one row" % (m + 1))
                if not pos[1][1] < pos[4][1] < pos[7][1]:
                    fail("menu-map.xml: missions are not rows from the top")
        if name == "menu-options.xml":
            sl = {s.get("name"): s.get("action") for s in items["Slider"]}
            want = {"MusicVolume": "procMusicMode", "SfxVolume": "procSoundMode",
                    "MouseSpeed": "procMouseSpeed"}
            if sl != want:
                fail("menu-options.xml: sliders %s, expected %s" % (sl, want))
            for s in items["Slider"]:
                for a in ("outSliderImg", "overSliderImg", "outThumbImg", "overThumbImg"):
                    if not s.get(a):
                        fail("menu-options.xml: slider %s lacks %s" % (s.get("name"), a))
            for cb, act in (("btnFullScreen", "procFullScreenMode"), ("btn3DHardware", "proc3DHardware")):
                b = names.get(cb)
                if b is None or b.get("action") != act or not b.get("outImgChecked"):
                    fail("menu-options.xml: check box %s with action %s missing" % (cb, act))
        if name == "menu-select-player.xml":
            t = names.get("btnPlayerTemplate")
            if t is None:
                fail("menu-select-player.xml: btnPlayerTemplate missing")
            else:
                if t.get("radioGroup") or t.get("text") or t.get("width") or t.get("height") \
                        or t.get("stretch") == "no":
                    fail("menu-select-player.xml: btnPlayerTemplate must have no radioGroup, "
                         "no text, no size and a stretch other than no (the player list copies it)")
                yc = float(t.get("yc", "0"))
                if yc + 5 * 0.09 > 0.8:
                    fail("menu-select-player.xml: six player rows from yc %.2f reach the buttons" % yc)
            if any(b.get("radioGroup") == "groupPlayers" for b in buttons):
                fail("menu-select-player.xml: no button may use groupPlayers")
        if name == "menu-edit-player.xml":
            e = [x for x in items["Edit"] if x.get("name") == "editPlayer"]
            if not e or not 0 < float(e[0].get("maxlen", "0")) <= 20:
                fail("menu-edit-player.xml: editPlayer with maxlen 1..20 missing")
        if name == "menu-intro.xml":
            for el in list(root):
                if el.tag in ("Text", "Image", "Button") and el.get("yc"):
                    yc = float(el.get("yc"))
                    if 0.70 < yc < 0.80:
                        fail("menu-intro.xml: %s at yc %.2f covers the loading bar" % (el.tag, yc))
    return info


# --------------------------------------------------------------------------
# language.ini
REQUIRED_KEYS = ["English\\", "SymbolList", "SYMBOLS_IN_ROW", "SYMBOLS_IN_COL", "Welcome",
                 "Guest", "FPS", "stats_LEVEL", "stats_MISSION", "stats_SPEED", "stats_SCORE",
                 "stats_TIME", "stats_LIVES", "Level", "Begin", "Level Complete1",
                 "Level Complete2", "Game Over", "Game Complete", "Life", "Slow", "Fast",
                 "3balls", "7balls", "Smaller", "Bigger", "UsualBall", "PlasmaBall", "FireBall",
                 "Bullet", "Missile", "SuperMissile", "Magnet", "Shield", "Wall", "Easy",
                 "Normal", "Hard", "#", "Name", "Score"]
MESSAGES = ["Begin", "Level Complete1", "Level Complete2", "Game Over", "Game Complete", "Life",
            "Slow", "Fast", "3balls", "7balls", "Smaller", "Bigger", "UsualBall", "PlasmaBall",
            "FireBall", "Bullet", "Missile", "SuperMissile", "Magnet"]


def check_language(game, menus):
    sec = read_profile(os.path.join(game, "language.ini")).get("english")
    if sec is None:
        fail("language.ini: no [ENGLISH] section")
        return
    keys = {}
    for k, v in sec:
        if k.lower() in keys:
            fail("language.ini: key %s twice" % k)
        keys.setdefault(k.lower(), v)
    for k in REQUIRED_KEYS:
        if not keys.get(k.lower()):
            fail("language.ini: key %s missing or empty" % k)
    if keys.get("english\\") != "English\\":
        fail("language.ini: English\\ must give the folder English\\")
    for t in menus["texts"]:
        if t.lower() not in keys:
            fail("language.ini: no key for the menu text %r" % t)
    for k, v in keys.items():
        if len(v) > 254:
            fail("language.ini: value of %s longer than 254" % k)
    # a drawn text is looked up again: it must not be another key with a different value
    for k, v in keys.items():
        o = keys.get(v.lower())
        if o is not None and o != v:
            fail("language.ini: %s=%r is itself the key of %r" % (k, v, o))
    # messages are typed out letter by letter: no prefix may be a key of a different text
    typed = [keys.get(m.lower(), m) for m in MESSAGES] + ["Shield", "Wall"]
    typed += ["%s %d" % (keys.get("level", "Level"), n) for n in (1, 10, 30)]
    for msg in typed:
        for i in range(1, len(msg) + 1):
            o = keys.get(msg[:i].strip().lower()) if msg[:i].strip() == msg[:i] else None
            if o is not None and o != msg[:i]:
                fail("language.ini: message %r flickers: its start %r is the key of %r"
                     % (msg, msg[:i], o))
    # the font: every shown character is in SymbolList, widths parse
    symbols = keys.get("symbollist", "")
    rows, cols = int(keys.get("symbols_in_col", "8")), int(keys.get("symbols_in_row", "16"))
    if rows * cols > 255:
        fail("language.ini: grid of %d cells, at most 255" % (rows * cols))
    if len(symbols) > rows * cols:
        fail("language.ini: SymbolList longer than the grid")
    shown = set()
    skip = {"symbollist", "english\\"} | {"line%02d_width" % r for r in range(1, 20)}
    for k, v in keys.items():
        if k not in skip and not k.startswith("symbols_in"):
            shown |= set(v)
    shown |= set("0123456789:,!#_") | set("Guest")
    for ch in sorted(shown - set(symbols) - {" "}):
        fail("language.ini: character %r is shown but not in SymbolList" % ch)
    widths = []
    for r in range(1, rows + 1):
        key = ("line0%d_width" if r < 10 else "line%d_width") % r
        v = keys.get(key)
        if v is None:
            fail("language.ini: %s missing" % key)
            widths += [0.0] * cols
            continue
        parts = v.split(",")
        if len(parts) != cols:
            fail("language.ini: %s has %d widths, expected %d" % (key, len(parts), cols))
        for piece in parts:
            if not scan("%f", piece) or not 0 < float(piece) <= 16:
                fail("language.ini: %s width %r is not a number in 0..16" % (key, piece))
            widths.append(float(piece) / 16 if scan("%f", piece) else 0.0)
    # A blank advances half a cell, and the glyph after it steps half the blank
    # again: between two words the blank adds 3/4 of a cell less half the letter
    # before. After an "n" that must read as one word gap: about half an "n", as
    # in the font itself, not a whole one.
    n = symbols.find("n")
    if 0 <= n < len(widths) and widths[n] > 0:
        gap = (0.75 - widths[n] / 2) / widths[n]
        if not 0.33 <= gap <= 0.67:
            fail("language.ini: a blank after 'n' is %.2f of an 'n' wide, not about half" % gap)
    # fonts: grid cells of equal size, the same shape in both images (they share the
    # widths), glyphs present where SymbolList says and inside the drawn part of their cell
    cells = {}
    for f in ("font_all.png", "font_stat.png"):
        p = path(game, "English\\" + f)
        if not os.path.isfile(p):
            continue
        im = Image.open(p).convert("RGBA")
        if im.width % cols or im.height % rows:
            fail("%s: %dx%d is not a grid of %d x %d equal cells" % (f, *im.size, cols, rows))
            continue
        cells[f] = (im.width // cols, im.height // rows)
        alpha = im.split()[3]
        for i, ch in enumerate(symbols):
            check_glyph(f, ch, alpha, i % cols, i // cols, cols, rows)
    if len(cells) == 2:
        (aw, ah), (sw, sh) = cells["font_all.png"], cells["font_stat.png"]
        if aw * sh != sw * ah:
            fail("font_all.png cells %dx%d and font_stat.png cells %dx%d differ in shape"
                 % (aw, ah, sw, sh))


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def drawn_span(index, count, size, cut_start, cut_end):
    """The pixels of cell `index` along one axis that the game's font draws: the
    cell less its cut margins, in single precision, truncated to whole pixels."""
    start = f32(f32(index + cut_start) / count)
    end = f32(f32(index + 1 - cut_end) / count)
    first = int(f32(start * size))
    return first, first + int(f32(f32(end - start) * size))


def check_glyph(f, ch, alpha, col, row, cols, rows):
    cw, chh = alpha.width // cols, alpha.height // rows
    cell = (col * cw, row * chh, (col + 1) * cw, (row + 1) * chh)
    ink = alpha.crop(cell).getbbox()
    if ink is None:
        fail("%s: no glyph for %r" % (f, ch))
        return
    x0, x1 = drawn_span(col, cols, alpha.width, 0.0, 0.06)
    y0, y1 = drawn_span(row, rows, alpha.height, 0.08, 0.0)
    ink = (ink[0] + cell[0], ink[1] + cell[1], ink[2] + cell[0], ink[3] + cell[1])
    if ink[0] < x0 or ink[1] < y0 or ink[2] > x1 or ink[3] > y1:
        fail("%s: glyph %r at %s reaches outside the drawn part %s of its cell"
             % (f, ch, ink, (x0, y0, x1, y1)))


# --------------------------------------------------------------------------
def check_config(game):
    # The shipped file, not the game folder's copy, which the game itself changes.
    p = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "config.ini")
    if not os.path.isfile(p):
        fail("config.ini missing")
        return
    c = read_profile(p)
    want = {("language", "Name"): "ENGLISH", ("options", "btnFullScreen"): "0",
            ("options", "btn3DHardware"): "1"}
    for (s, k), v in want.items():
        if dict(c.get(s, [])).get(k) != v:
            fail("config.ini: [%s] %s should be %s" % (s.upper(), k, v))
    opts = dict(c.get("options", []))
    for k in ("MusicVolume", "SfxVolume", "MouseSpeed"):
        if abs(float(opts.get(k, "-1")) - 0.75) > 1e-6:
            fail("config.ini: [OPTIONS] %s should be 0.75" % k)
    gp = dict(c.get("gameplay", []))
    # The shipped values. DeviceFlyAway takes the paddle out of the field in
    # about two seconds after a level; a config.ini without it gets 0.03.
    defaults = {"MinBallSpeed": 0.1, "MaxBallSpeed": 1.2, "EasyStartBallSpeed": 0.2,
                "NormalStartBallSpeed": 0.4, "HardStartBallSpeed": 0.6, "DBallSpeed": 0.01,
                "DBallRotationAngle": 0.06, "DRobotRotationAngle": 0.06, "ExplosionDelay": 0.1,
                "SlowBonus": 10, "FastBonus": 10, "BulletPeriod": 0.1, "BulletSpeed": 0.1,
                "BonusSpeed": 0.4, "BrickParticlesSpeed": 0.75, "PrepareLevel": 0.07,
                "DeviceFly": 0.03, "DeviceFlyAway": 0.5, "Intermission": 2.0,
                "DeviceAngle": 9, "DDeviceAngle": 32, "LogDelay": 0.01}
    for k, v in defaults.items():
        if k not in gp or abs(float(gp[k]) - v) > 1e-9:
            fail("config.ini: [GAMEPLAY] %s should be %g" % (k, v))
    u = os.path.join(game, "site.url")
    if not os.path.isfile(u):
        fail("site.url missing")
    else:
        s = dict(read_profile(u).get("internetshortcut", []))
        url = s.get("URL", "")
        if not url:
            fail("site.url: no URL in [InternetShortcut]")
        elif "://" not in url and not os.path.isfile(os.path.join(game, url)):
            fail("site.url: %s does not ship in the game folder" % url)
    for f in ("players.ini", "scores.ini"):
        if os.path.exists(os.path.join(game, f)) and os.environ.get("ORBALO_FRESH_DATA"):
            fail("%s must not be shipped" % f)


def main():
    game = sys.argv[1]
    groups = set(sys.argv[2:]) or {"images", "sounds", "levels", "menus", "language", "config"}
    levels = check_levels(game)
    level_fails = FAILS[:]
    FAILS.clear()
    menus = check_menus(game)
    menu_fails = FAILS[:]
    FAILS.clear()
    if "levels" in groups:
        FAILS.extend(level_fails)
    if "menus" in groups:
        FAILS.extend(menu_fails)
    if "images" in groups:
        check_images(game, levels, menus)
    if "sounds" in groups:
        check_sounds(game, menus)
    if "language" in groups:
        check_language(game, menus)
    if "config" in groups:
        check_config(game)
    for f in FAILS:
        print("FAIL:", f)
    print("%s: %d problem(s)" % (", ".join(sorted(groups)), len(FAILS)))
    return 1 if FAILS else 0


if __name__ == "__main__":
    sys.exit(main())
