#!/usr/bin/python3
"""Renders the bitmap fonts of the language folder and writes language.ini.

Usage: make_fonts.py TEMPLATE GAME_DIR

font_all.png (512x256, 32-px cells) and font_stat.png (256x128, 16-px cells)
are rendered from DejaVu Sans Bold into the 16 x 8 grid of SymbolList: white
glyphs with alpha, so the game can tint them. The per-character advances are
measured and written, in sixteenths of a cell, to the LineNN_Width keys
as the game's font reader expects. The template language.ini.in carries every other key; the line
"; @FONT_KEYS@" is replaced by SymbolList, the grid size and the widths.
"""
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import font, save

ROW, COL = 16, 8
# Every printable ASCII character but the blank (a blank advances half a cell).
SYMBOLS = ("ABCDEFGHIJKLMNOPQRSTUVWXYZ" "abcdefghijklmnopqrstuvwxyz" "0123456789"
           ".,:;!?#_-'()/+*%&@\"=<>[]\\^$~{}|`")
# The font draws cell u col..col+0.94 and v row+0.08..row+1 of every cell.
VISIBLE_W = 0.94
TOP_CUT = 0.08


def render(cell, size, stroke):
    img = Image.new("RGBA", (ROW * cell, COL * cell), (0, 0, 0, 0))
    fnt = font(size)
    ascent, descent = fnt.getmetrics()
    top = cell * TOP_CUT
    baseline = top + (cell - top - (ascent + descent)) / 2 + ascent
    widths = []
    for p, ch in enumerate(SYMBOLS):
        col, row = p % ROW, p // ROW
        adv = fnt.getlength(ch)
        # glyph centred on the visible part of the cell, which the game stretches
        # to one full cell width
        x = col * cell + cell * VISIBLE_W / 2 - adv / 2
        y = row * cell + baseline - ascent
        layer = Image.new("RGBA", (cell * 2, cell * 2), (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        if stroke:
            d.text((cell / 2, cell / 2), ch, font=fnt, fill=(255, 255, 255, 255),
                   stroke_width=stroke, stroke_fill=(10, 14, 30, 170))
        else:
            d.text((cell / 2, cell / 2), ch, font=fnt, fill=(255, 255, 255, 255))
        fx, fy = x - col * cell, y - row * cell
        ox, oy = int(round(fx - cell / 2)), int(round(fy - cell / 2))
        tile = Image.new("RGBA", (cell, cell), (0, 0, 0, 0))
        tile.alpha_composite(layer, (ox, oy))
        img.alpha_composite(tile, (col * cell, row * cell))
        # advance in sixteenths of a drawn cell (the visible part is widened to a cell)
        widths.append((adv + stroke) / (cell * VISIBLE_W) * 16)
    return img, widths


def shade(img, top, bottom):
    """Light vertical gradient inside every cell row (white at the top)."""
    w, h = img.size
    cell = h // COL
    grad = Image.linear_gradient("L").resize((1, cell)).resize((w, cell))
    a = Image.new("RGB", (w, cell), top)
    b = Image.new("RGB", (w, cell), bottom)
    band = Image.composite(b, a, grad)
    full = Image.new("RGB", (w, h))
    for r in range(COL):
        full.paste(band, (0, r * cell))
    r, g, b_, alpha = img.split()
    lum = img.convert("L")
    tinted = Image.composite(full, Image.new("RGB", (w, h), (0, 0, 0)), lum)
    out = tinted.convert("RGBA")
    out.putalpha(alpha)
    return out


def width_lines(widths):
    lines = []
    for r in range(COL):
        vals = []
        for c in range(ROW):
            p = r * ROW + c
            vals.append(widths[p] if p < len(widths) else 8.0)
        key = ("Line0%d_Width" if r + 1 < 10 else "Line%d_Width") % (r + 1)
        lines.append(key + "=" + ",".join("%.1f" % v for v in vals))
    return lines


def main():
    template, game_dir = sys.argv[1], sys.argv[2]
    lang = os.path.join(game_dir, "English")
    big, widths = render(32, 23, 1)
    big = shade(big, (255, 255, 255), (200, 222, 255))
    save(big, os.path.join(lang, "font_all.png"))
    small, _ = render(16, 11.5, 0)
    save(small, os.path.join(lang, "font_stat.png"))
    keys = ["SymbolList=" + SYMBOLS, "SYMBOLS_IN_ROW=%d" % ROW, "SYMBOLS_IN_COL=%d" % COL]
    keys += width_lines(widths)
    with open(template, encoding="ascii") as f:
        text = f.read()
    if "; @FONT_KEYS@" not in text:
        sys.exit("make_fonts.py: template has no '; @FONT_KEYS@' line")
    text = "\n".join("\n".join(keys) if line == "; @FONT_KEYS@" else line
                     for line in text.split("\n"))
    with open(os.path.join(game_dir, "language.ini"), "w", encoding="ascii", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
