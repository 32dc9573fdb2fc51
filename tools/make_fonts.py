#!/usr/bin/python3
"""Renders the bitmap fonts of the language folder and writes language.ini.

Usage: make_fonts.py TEMPLATE GAME_DIR

font_all.png (cells of CELL_W x CELL_H pixels) and font_stat.png (half of
that, drawn at its own size in the statistics panel) are rendered from DejaVu
Sans Bold into the 16 x 8 grid of SymbolList: white glyphs with alpha, so the
game can tint them. The per-character advances are measured and written, in
sixteenths of a cell, to the LineNN_Width keys as the game's font reader
expects. The template language.ini.in carries every other key; the line
"; @FONT_KEYS@" is replaced by SymbolList, the grid size and the widths.

How the game draws a glyph decides the art:
- Only part of each cell is shown: the top 8% and the right 6% are cut, and
  the source rectangle is truncated to whole pixels, so a glyph must lie
  inside those pixels. Every glyph is checked against them here.
- A character outside SymbolList (the blank) advances half a cell, and the
  glyph after it half of that again: between two words a blank adds three
  quarters of a cell less half the letter before it. The cell is narrow
  enough for that to be the font's own word gap after an "n"; the few glyphs
  wider than the shown part are narrowed to fit it.
- Menu texts are drawn down to 18 pixels high from the 29 shown rows of a
  font_all cell. The dot of "i" and "j" stands far enough above its stem that
  a sample falls into the gap at that scale.
"""
import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import font, save

ROW, COL = 16, 8
# Every printable ASCII character but the blank (a blank advances half a cell).
SYMBOLS = ("ABCDEFGHIJKLMNOPQRSTUVWXYZ" "abcdefghijklmnopqrstuvwxyz" "0123456789"
           ".,:;!?#_-'()/+*%&@\"=<>[]\\^$~{}|`")
# font_all: the font size fills the shown rows of a 32-pixel cell; the width
# makes a blank between two words about as wide as the font's own word gap.
CELL_W, CELL_H, SIZE = 22, 32, 23
OUTLINE = (10, 14, 30, 170)
# Rows the dot of "i" and "j" is raised by in font_all, so that three rows
# (outline, clear, outline) part it from the stem.
DOT_LIFT = 2


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def shown_span(index, count, size, cut_start, cut_end):
    """Pixels of cell `index` along one axis that the game draws: the source
    rectangle from (index + cut_start) / count to (index + 1 - cut_end) / count
    of the image, in single precision and truncated, as the game computes it."""
    start = f32(f32(index + cut_start) / count)
    end = f32(f32(index + 1 - cut_end) / count)
    first = int(f32(start * size))
    length = int(f32(f32(end - start) * size))
    return first, first + length


def shown_box(p, cell_w, cell_h):
    col, row = p % ROW, p // ROW
    x0, x1 = shown_span(col, ROW, ROW * cell_w, 0.0, 0.06)
    y0, y1 = shown_span(row, COL, COL * cell_h, 0.08, 0.0)
    return x0, y0, x1, y1


def glyph_mask(ch, fnt, dot_lift):
    """The glyph's coverage on a canvas wide enough for any glyph, its origin
    (on the baseline) at twice the font size across and down."""
    canvas = Image.new("L", (fnt.size * 4, fnt.size * 4), 0)
    origin = fnt.size * 2
    ImageDraw.Draw(canvas).text((origin, origin), ch, font=fnt, fill=255, anchor="ls")
    if ch in "ij" and dot_lift:
        canvas = lift_dot(canvas, dot_lift)
    return canvas


def lift_dot(mask, lift):
    """Moves everything above the first clear row under the glyph's top up."""
    box = mask.getbbox()
    for y in range(box[1], box[3]):
        if mask.crop((0, y, mask.width, y + 1)).getbbox() is None:
            dot = mask.crop((0, 0, mask.width, y))
            out = mask.copy()
            out.paste(0, (0, 0, mask.width, y))
            out.paste(dot, (0, -lift))
            return out
    sys.exit("make_fonts.py: no gap under the dot")


def outlined(mask, stroke):
    """White glyph over a dark rim `stroke` pixels wide; the mask is padded by
    the rim on every side."""
    padded = Image.new("L", (mask.width + 2 * stroke, mask.height + 2 * stroke), 0)
    padded.paste(mask, (stroke, stroke))
    fill = Image.new("RGBA", padded.size, (255, 255, 255, 0))
    fill.putalpha(padded)
    if not stroke:
        return fill
    rim_alpha = padded.filter(ImageFilter.MaxFilter(2 * stroke + 1))
    rim = Image.new("RGBA", padded.size, OUTLINE[:3] + (0,))
    rim.putalpha(rim_alpha.point(lambda v: v * OUTLINE[3] // 255))
    rim.alpha_composite(fill)
    return rim


def render(cell_w, cell_h, size, stroke, dot_lift):
    """The font image and each symbol's advance in sixteenths of a cell."""
    fnt = font(size)
    origin = fnt.size * 2
    masks = [glyph_mask(ch, fnt, dot_lift) for ch in SYMBOLS]
    # one baseline for every glyph, with the font's line (ascent and descent)
    # centred in the shown rows; every glyph's rows are cut alike
    top = min(m.getbbox()[1] for m in masks)
    bottom = max(m.getbbox()[3] for m in masks)
    ascent, descent = fnt.getmetrics()
    img = Image.new("RGBA", (ROW * cell_w, COL * cell_h), (0, 0, 0, 0))
    widths = []
    for p, (ch, mask) in enumerate(zip(SYMBOLS, masks)):
        x0, y0, x1, y1 = shown_box(p, cell_w, cell_h)
        room = x1 - x0 - 2 * stroke
        ink = mask.getbbox()
        advance = fnt.getlength(ch)
        glyph = mask.crop((ink[0], top, ink[2], bottom))
        # ink offset from the middle of the advance
        offset = ink[0] - origin - advance / 2
        factor = 1.0
        if glyph.width > room:
            factor = room / glyph.width
            glyph = glyph.resize((room, glyph.height), Image.LANCZOS)
        tile = outlined(glyph, stroke)
        if tile.height > y1 - y0:
            sys.exit("make_fonts.py: glyphs of %d rows do not fit %d shown rows"
                     % (tile.height, y1 - y0))
        # the middle of the advance on the middle of the shown part, the ink
        # kept inside it
        left = round((x0 + x1) / 2 + offset * factor) - stroke
        left = max(x0, min(x1 - tile.width, left))
        baseline = y0 + round((y1 - y0 - ascent - descent) / 2) + ascent
        ytop = max(y0, min(y1 - tile.height, baseline - (origin - top) - stroke))
        img.alpha_composite(tile, (left, ytop))
        check_inside(img, p, ch, (x0, y0, x1, y1), cell_w, cell_h)
        # the shown part of the cell is drawn one full cell wide; a narrowed
        # glyph advances by at most that
        widths.append(min(16.0, (advance * factor + stroke) / (cell_w * 0.94) * 16))
    return img, widths


def check_inside(img, p, ch, shown, cell_w, cell_h):
    col, row = p % ROW, p // ROW
    cell = (col * cell_w, row * cell_h, (col + 1) * cell_w, (row + 1) * cell_h)
    ink = img.crop(cell).split()[3].getbbox()
    x0, y0, x1, y1 = (shown[0] - cell[0], shown[1] - cell[1], shown[2] - cell[0],
                      shown[3] - cell[1])
    if ink is None or ink[0] < x0 or ink[1] < y0 or ink[2] > x1 or ink[3] > y1:
        sys.exit("make_fonts.py: glyph %r (%s) outside the shown part %s of its cell"
                 % (ch, ink, (x0, y0, x1, y1)))


def shade(img, cell_h, top, bottom):
    """Light vertical gradient inside every cell row (white at the top)."""
    w, h = img.size
    grad = Image.linear_gradient("L").resize((1, cell_h)).resize((w, cell_h))
    a = Image.new("RGB", (w, cell_h), top)
    b = Image.new("RGB", (w, cell_h), bottom)
    band = Image.composite(b, a, grad)
    full = Image.new("RGB", (w, h))
    for r in range(COL):
        full.paste(band, (0, r * cell_h))
    alpha = img.split()[3]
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
    big, widths = render(CELL_W, CELL_H, SIZE, 1, DOT_LIFT)
    big = shade(big, CELL_H, (255, 255, 255), (200, 222, 255))
    save(big, os.path.join(lang, "font_all.png"))
    # The panel draws its font at its own size, so no scaling loses a dot; and
    # unstretched, while the shared widths count the shown part of a cell as a
    # whole cell: its glyphs are half the menu font's over that part.
    small, _ = render(CELL_W // 2, CELL_H // 2, round(SIZE / 2 / 0.94), 0, 1)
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
