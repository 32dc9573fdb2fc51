#!/usr/bin/python3
"""Developer aid: draws levels of the mission files over their background,
with the walls and the panel, as the game places them (level grid to
board, board to window). Not part of the build.

Usage: preview_levels.py GAME_DIR OUT_DIR [mission:level ...]
"""
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data"))
import check_data as cd  # noqa: E402

FIRST = {"Usual": "brick", "Hard": "hardbrick", "Bomb": "bombbrick", "Always": "alwaysbrick",
         "Switch": "switchbrick2", "3Switch": "switchbrick3", "Transparent": "transparentbrick",
         "Brother": "brotherbrick1", "Partial": "partialbrick1", "UPartial": "partialbrick1",
         "Animated": "animatedbrick1"}
ROBOT = {"Robots": "robot", "Robotb": "robot", "RobotFires": "robot-fire",
         "RobotFireb": "robot-fire", "RobotOkrs": "robot-okr", "RobotOkrb": "robot-okr",
         "RobotBombs": "robot-bomb", "RobotBombb": "robot-bomb"}


def window(X, Y):
    return X * 7.2727 + 2, (90 - Y) * 6.6667 + 2


def draw_level(game, mission, level):
    blocks = cd.parse_level_file(os.path.join(game, "Levels", "mission%d.txt" % mission), "m")
    b = blocks[level]
    folder = "Mission%d" % ((level - 1) // 10 + 1)
    g = os.path.join(game, "Graphics")
    img = Image.open(os.path.join(g, folder, "background.jpg")).convert("RGBA")
    d = ImageDraw.Draw(img)
    items = [(x, y, k, s) for x, y, k, s, _ in b["bricks"]]
    items += [(x1, y1, k, s) for x1, y1, x2, y2, k, s, _ in b["moving"]]
    for x1, y1, x2, y2, k, s, _ in b["moving"]:
        p1, p2 = window(*cd.board(x1, y1)), window(*cd.board(x2, y2))
        d.line((p1, p2), fill=(255, 255, 255, 90), width=1)
    for x, y, k, s in items:
        name = "surprisebrick" if k.endswith("Surprise") else FIRST[k]
        im = Image.open(os.path.join(g, folder, name + s + ".png")).convert("RGBA")
        if k == "UPartial":
            im = im.rotate(180)
        px, py = window(*cd.board(x, y))
        img.alpha_composite(im, (int(px - 18), int(py - 10)))
    for r in b["robots"]:
        im = Image.open(os.path.join(g, ROBOT[r["word"]] + r["suffix"] + ".png")).convert("RGBA")
        pts = [window(*cd.board(*p)) for p in r["path"]]
        if len(pts) > 1 and not r["word"].startswith("RobotBomb"):
            d.line(pts + [pts[0]], fill=(255, 120, 120, 120), width=1)
        px, py = pts[0]
        img.alpha_composite(im, (int(px - im.width / 2), int(py - im.height / 2)))
    for part in ("middle", "top", "bottom"):
        im = Image.open(os.path.join(g, part + ".png")).convert("RGBA")
        img.alpha_composite(im, (300 - im.width // 2, 533 - im.height // 2))
    img.alpha_composite(Image.open(os.path.join(g, "topwall.jpg")).convert("RGBA"), (0, 0))
    img.alpha_composite(Image.open(os.path.join(g, "leftwall.jpg")).convert("RGBA"), (0, 0))
    img.alpha_composite(Image.open(os.path.join(g, "stats.jpg")).convert("RGBA").crop(
        (0, 0, 174, 600)), (626, 0))
    return img


def main():
    game, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    wanted = sys.argv[3:] or ["%d:%d" % (m, l) for m in (1, 2, 3) for l in range(1, 31)]
    for w in wanted:
        m, lv = (int(v) for v in w.split(":"))
        draw_level(game, m, lv).save(os.path.join(out, "m%d_l%02d.png" % (m, lv)))


if __name__ == "__main__":
    main()
