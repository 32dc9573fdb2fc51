#!/usr/bin/python3
"""Developer aid: draws every menu screen of Menu\\English\\ the way the game
draws it (background, images, texts, edits, buttons, sliders, the bitmap
font) into PNG previews at 800x600. Not part of the build.

Usage: preview_menus.py GAME_DIR OUT_DIR
"""
import os
import sys
import xml.etree.ElementTree as ET

from PIL import Image

W, H = 800, 600


class Font:
    def __init__(self, game, name):
        keys = {}
        with open(os.path.join(game, "language.ini"), encoding="latin-1") as f:
            for line in f:
                line = line.rstrip("\r\n")
                if "=" in line and not line.startswith(";"):
                    k, v = line.split("=", 1)
                    keys[k.strip().lower()] = v.strip()
        self.keys = keys
        self.sym = keys["symbollist"]
        self.widths = []
        for r in range(8):
            self.widths += [float(x) / 16 for x in keys["line%02d_width" % (r + 1)].split(",")]
        self.img = Image.open(os.path.join(game, "English", name)).convert("RGBA")
        self.cw, self.ch = self.img.width // 16, self.img.height // 8

    def text(self, key):
        return self.keys.get(key.lower()) or key

    def draw(self, canvas, x, y, size, key, flags):
        text = self.text(key)
        native = flags & 16
        char_w = self.cw / W if native else size * (self.cw / W) / (self.ch / H)
        hpx = (self.ch * 0.92) if native else size * H
        adv = [char_w * (self.widths[self.sym.find(c)] if self.sym.find(c) >= 0 else 0.5)
               for c in text]
        total = sum(adv)
        x0 = x - total if flags & 2 else (x - total / 2 if flags & 1 else x)
        X, prev = 0.0, None
        for c, a in zip(text, adv):
            p = self.sym.find(c)
            if p < 0:
                X += char_w * 0.5
                prev = char_w * 0.5
                continue
            X += a / 2 if prev is None else (prev + a) / 2
            prev = a
            col, row = p % 16, p // 16
            cell = self.img.crop((int(col * self.cw), int((row + 0.08) * self.ch),
                                  int((col + 0.94) * self.cw), int((row + 1) * self.ch)))
            cell = cell.resize((max(1, int(char_w * W)), max(1, int(hpx))), Image.LANCZOS)
            gx = (x0 + X) * W
            canvas.alpha_composite(cell, (int(gx - cell.width / 2), int(y * H - cell.height / 2)))


def tex(game, p):
    return Image.open(os.path.join(game, *p.split("\\"))).convert("RGBA")


def put(canvas, img, xc, yc, w=None, h=None):
    if w is not None:
        img = img.resize((max(1, int(w * W)), max(1, int(h * H))), Image.LANCZOS)
    canvas.alpha_composite(img, (int(xc * W - img.width / 2), int(yc * H - img.height / 2)))


def render(game, xml, font, under=None, hover=None, checked=()):
    canvas = under.copy() if under is not None else Image.new("RGBA", (W, H), (0, 0, 0, 255))
    root = ET.parse(xml).getroot()
    f = lambda el, a: float(el.get(a, "0"))
    if root.get("bgImage"):
        put(canvas, tex(game, root.get("bgImage")), f(root, "xc"), f(root, "yc"),
            f(root, "width"), f(root, "height"))
    for el in root.findall("Image"):
        im = tex(game, el.get("img"))
        if el.get("stretch") == "no":
            put(canvas, im, f(el, "xc"), f(el, "yc"))
        else:
            put(canvas, im, f(el, "xc"), f(el, "yc"), f(el, "width"), f(el, "height"))
    align = lambda el: {"left": 0, "right": 2}.get(el.get("align"), 1)
    for el in root.findall("Text"):
        if el.get("text"):
            font.draw(canvas, f(el, "xc"), f(el, "yc"), f(el, "size"), el.get("text"), align(el))
        if el.get("name") == "txtWelcome":
            font.draw(canvas, f(el, "xc"), f(el, "yc"), f(el, "size"), "Welcome, Guest!", 1)
    for el in root.findall("Edit"):
        font.draw(canvas, f(el, "xc"), f(el, "yc"), f(el, "size"), (el.get("text") or "") + "Pilot_",
                  align(el))
    for el in root.findall("Button"):
        name = el.get("name")
        is_checked = name in checked
        over = name == hover
        key = ("overImgChecked" if over and is_checked else "overImg" if over else
               "outImgChecked" if is_checked else "outImg")
        im = tex(game, el.get(key))
        native = el.get("stretch") == "no"
        if native:
            w, h = im.width / W, im.height / H
            put(canvas, im, f(el, "xc"), f(el, "yc"))
        else:
            w, h = f(el, "width"), f(el, "height")
            put(canvas, im, f(el, "xc"), f(el, "yc"), w, h)
        if el.get("text"):
            a = el.get("align")
            x, fl = (f(el, "xc") + w, 0) if a == "left" else (
                (f(el, "xc") - w, 2) if a == "right" else (f(el, "xc"), 1))
            size = (font.ch / H) if native else 0.04
            font.draw(canvas, x, f(el, "yc"), size, el.get("text"), fl | (16 if native else 0))
    for el in root.findall("Slider"):
        tr = tex(game, el.get("outSliderImg"))
        th = tex(game, el.get("outThumbImg"))
        put(canvas, tr, f(el, "xc"), f(el, "yc"))
        put(canvas, th, f(el, "xc") - tr.width / W * 0.5 + 0.75 * tr.width / W, f(el, "yc"))
    return canvas


def main():
    game, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    font = Font(game, "font_all.png")
    menu = os.path.join(game, "Menu", "English")
    scene = Image.open(os.path.join(game, "Graphics", "Mission2", "background.jpg")).convert("RGBA")
    states = {
        "menu-main.xml": dict(hover="btnOptions"),
        "menu-map.xml": dict(hover="btnStage5", checked=("btnNormal",)),
        "menu-highscores.xml": dict(hover="btnClear", checked=("btnEasy",)),
        "menu-options.xml": dict(hover="btnFullScreen", checked=("btn3DHardware",)),
        "menu-pause.xml": dict(under=scene, hover="btnResume"),
        "menu-game-over.xml": dict(under=scene),
        "menu-game-complete.xml": dict(under=scene),
    }
    for name in sorted(os.listdir(menu)):
        img = render(game, os.path.join(menu, name), font, **states.get(name, {}))
        if name == "menu-select-player.xml":
            # the player buttons the game builds from the template
            root = ET.parse(os.path.join(menu, name)).getroot()
            t = [b for b in root.findall("Button") if b.get("name") == "btnPlayerTemplate"][0]
            for i, pname in enumerate(["Guest", "Alice", "Bob"]):
                im = tex(game, t.get("outImgChecked" if i == 1 else "outImg"))
                yc = float(t.get("yc")) + i * 0.09
                put(img, im, float(t.get("xc")), yc)
                font.draw(img, float(t.get("xc")), yc, font.ch / H, pname, 1 | 16)
            img.save(os.path.join(out, name.replace(".xml", ".png")))
            img = render(game, os.path.join(menu, "menu-edit-player.xml"), font, under=img,
                         hover="btnOk")
            name = "menu-edit-player-over.xml"
        if name == "menu-map.xml":
            x = tex(game, "Graphics\\x.png")
            for xc, yc in ((0.6, 0.28), (0.8, 0.28), (0.4, 0.46), (0.6, 0.46)):
                put(img, x, xc + 0.2 * 0.1875, yc - 0.14 / 6)
        if name == "menu-intro.xml":
            put(img, tex(game, "English\\loading_empty.png"), 0.5, 0.75)
            full = tex(game, "English\\loading_full.png")
            part = full.crop((0, 0, int(full.width * 0.6), full.height))
            img.alpha_composite(part, (300, 450 - 27))
        img.save(os.path.join(out, name.replace(".xml", ".png")))


if __name__ == "__main__":
    main()
