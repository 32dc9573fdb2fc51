#!/usr/bin/python3
"""Developer aid: contact sheets of the generated art at drawn size (and 3x),
on a mission background, for looking at the set. Not part of the build.

Usage: contact_sheet.py GAME_DIR OUT_DIR
"""
import os
import sys

from PIL import Image


def paste_row(sheet, imgs, x, y, zoom, gap=6):
    for im in imgs:
        im2 = im.resize((im.width * zoom, im.height * zoom), Image.NEAREST) if zoom > 1 else im
        sheet.alpha_composite(im2.convert("RGBA"), (x, y))
        x += im2.width + gap
    return x


def main():
    game, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    g = os.path.join(game, "Graphics")
    load = lambda p: Image.open(os.path.join(g, p)).convert("RGBA")
    kinds = ["brick", "hardbrick", "bombbrick", "alwaysbrick", "surprisebrick",
             "emptysurprisebrick", "brotherbrick1", "brotherbrick2", "switchbrick3",
             "switchbrick2", "switchbrick1", "transparentbrick", "animatedbrick1",
             "animatedbrick2", "animatedbrick3", "partialbrick1", "partialbrick2",
             "partialbrick3"]
    colours = ["brick" + c for c in "roygcbpw"]
    for m in ("Mission1", "Mission2", "Mission3"):
        sheet = Image.open(os.path.join(g, m, "background.jpg")).convert("RGBA")
        y = 10
        for zoom in (1, 3):
            imgs = [load(os.path.join(m, k + ".png")) for k in kinds]
            if zoom == 1:
                paste_row(sheet, imgs, 10, y, 1, gap=5)
                y += 30
                paste_row(sheet, [load(os.path.join(m, k + ".png")) for k in colours], 10, y, 1, 5)
                y += 30
            else:
                paste_row(sheet, imgs[:7], 10, y, 3); y += 66
                paste_row(sheet, imgs[7:14], 10, y, 3); y += 66
                paste_row(sheet, imgs[14:] + [load(os.path.join(m, k + ".png")) for k in colours[:3]], 10, y, 3); y += 66
        sheet.save(os.path.join(out, "bricks_%s.png" % m))
    sheet = Image.open(os.path.join(g, "Mission1", "background.jpg")).convert("RGBA")
    y = 10
    for b in ("ball", "plasmaball", "fireball"):
        im = load(b + ".png")
        paste_row(sheet, [im], 10, y, 1)
        paste_row(sheet, [im], 310, y, 2)
        y += 40
    # paddle composed at its drawn size: middle, top, bottom
    for i, bottom in enumerate(["bottom", "bottom-fire", "bottom-missile", "bottom-supermissile"]):
        for j, top in enumerate(["top-small", "top", "top-big"]):
            cx, cy = 90 + j * 170, 180 + i * 100
            for part in ("middle", top, bottom):
                im = load(part + ".png")
                sheet.alpha_composite(im, (cx - im.width // 2, cy - im.height // 2))
    bon = ["lifebonus", "slowbonus", "fastbonus", "3bonus", "7bonus", "smallbonus", "bigbonus",
           "usualballbonus", "plasmabonus", "fireballbonus", "bulletbonus", "missilebonus",
           "supermissilebonus", "magnetbonus", "shieldbonus", "wallbonus"]
    x = 10
    for b in bon:
        sp = load("sparkle.png").resize((47, 43), Image.LANCZOS)
        sheet.alpha_composite(sp, (x, 560 - 8))
        sheet.alpha_composite(load(b + ".png"), (x + 9, 560))
        x += 48
    sheet.save(os.path.join(out, "objects.png"))
    sheet = Image.open(os.path.join(g, "Mission2", "background.jpg")).convert("RGBA")
    x = 10
    for r in ["robot1", "robot-fire1", "robot-okr1", "robot-bomb1", "robot2", "robot-fire2",
              "robot-okr2", "robot-bomb2"]:
        im = load(r + ".png")
        sheet.alpha_composite(im, (x, 20))
        sheet.alpha_composite(im.resize((im.width * 2, im.height * 2), Image.NEAREST), (x, 80))
        x += im.width * 2 + 10 if x < 400 else im.width + 10
    y = 200
    x = 10
    for e in ["explosion.jpg", "robotappear.jpg", "flash.jpg"]:
        im = Image.open(os.path.join(g, e)).convert("RGB")
        sheet.paste(im, (x, y)); x += im.width + 10
    for e in ["explosionr.png", "deviceexplosion.png"]:
        im = load(e).resize((256, 256)); sheet.alpha_composite(im, (x if x < 544 else 10, 480 - 256 if x < 544 else 330)); x += 266
    y = 480
    x = 10
    for e in ["missile.png", "supermissile.png", "bomb.png", "bullet.jpg", "enemybullet.jpg",
              "redrect.jpg", "particle.jpg", "flame.png", "sparkle.png", "x.png", "cursor.png",
              "magnet.png", "shield.png"]:
        im = load(e)
        if e.endswith(".jpg") or e == "flame.png":
            bgc = Image.new("RGBA", im.size, (0, 0, 0, 255)); bgc.alpha_composite(im); im = bgc
        sheet.alpha_composite(im, (x, y)); x += im.width + 8
    sheet.save(os.path.join(out, "robots_effects.png"))
    # a mock scene: background, walls, panel, some bricks and the paddle
    scene = Image.open(os.path.join(g, "Mission1", "background.jpg")).convert("RGBA")
    for gy in range(12, 21):
        for gx in range(15):
            k = kinds[(gx + gy) % len(kinds)] if gy > 17 else ("brick" + "roygcbpw"[gy % 8])
            X = (gx - 9) * 5.61 + 55
            Y = (gy - 10) * 3.42 + 45
            px, py = X * 7.2727 + 2, (90 - Y) * 6.6667 + 2
            im = load(os.path.join("Mission1", k + ".png"))
            scene.alpha_composite(im, (int(px - 18), int(py - 10)))
    for part in ("middle", "top", "bottom-fire"):
        im = load(part + ".png")
        scene.alpha_composite(im, (300 - im.width // 2, 533 - im.height // 2))
    ball = load("ball.png").crop((0, 0, 18, 16))
    scene.alpha_composite(ball, (291, 533 - 53 - 8))
    scene.alpha_composite(load("topwall.jpg"), (0, 0))
    scene.alpha_composite(load("leftwall.jpg"), (0, 0))
    st = load("stats.jpg").crop((0, 0, 174, 600))
    scene.alpha_composite(st, (626, 0))
    strip = load("stats.jpg").crop((234, 173, 334, 215))
    scene.alpha_composite(strip, (668, 173))
    beg = load("beg.png").resize((114, 4))
    scene.alpha_composite(beg, (662, 213))
    scene.save(os.path.join(out, "scene.png"))


if __name__ == "__main__":
    main()
