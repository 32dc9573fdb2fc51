#!/usr/bin/python3
"""Generates every image of the game folder (Graphics\\, its mission folders,
the menu images and the language folder's loading bar).

Usage: make_images.py GAME_DIR

Sizes are those the game draws: bricks 36x20, ball strips of 16
frames, paddle tops 106/81/143 wide, stats.jpg 600x600 and so on. Images drawn
additively are light on black (JPEG); images drawn in normal mode carry alpha.
All randomness comes from seeded random.Random objects.
"""
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (SS, clamp, down, font, glow, mix, radial, rounded_mask, save,
                    scale, soft_blob, text_center, vgrad)

# --------------------------------------------------------------------------
# Palettes: one per mission folder (levels 1-10, 11-20, 21-30 of a mission).
MISSIONS = {
    "Mission1": {"name": "azure", "main": (40, 150, 255), "alt": (60, 230, 210),
                 "accent": (150, 110, 255), "frame": (150, 210, 255),
                 "sky": [(4, 8, 28), (10, 30, 80), (20, 90, 160), (70, 40, 140)]},
    "Mission2": {"name": "ember", "main": (255, 140, 30), "alt": (255, 205, 60),
                 "accent": (255, 80, 90), "frame": (255, 200, 140),
                 "sky": [(20, 6, 4), (80, 20, 10), (170, 70, 20), (120, 20, 60)]},
    "Mission3": {"name": "venom", "main": (200, 70, 255), "alt": (90, 240, 120),
                 "accent": (255, 80, 200), "frame": (230, 170, 255),
                 "sky": [(10, 3, 20), (45, 10, 70), (120, 30, 150), (20, 110, 90)]},
}

# Colour suffixes of Usual bricks, used by the levels to draw pictures.
COLOUR_SUFFIXES = {
    "r": (235, 50, 50), "o": (255, 140, 20), "y": (250, 220, 40),
    "g": (60, 210, 70), "c": (40, 220, 240), "b": (50, 100, 255),
    "p": (180, 70, 240), "w": (225, 230, 240),
}

BW, BH = 36, 20  # brick image size


# --------------------------------------------------------------------------
# Bricks
def brick_body(color, radius=3, gloss=0.55, bevel=1.0, frame=None):
    """A glossy bevelled brick at supersampled size (RGBA)."""
    w, h = BW * SS, BH * SS
    top = mix(color, (255, 255, 255), 0.30)
    bot = scale(color, 0.45)
    body = vgrad((w, h), top, bot)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.paste(body, (0, 0), rounded_mask((w, h), radius * SS))
    d = ImageDraw.Draw(img)
    # bevel: light upper-left rim, dark lower-right rim
    e = int(1.3 * SS * bevel)
    light = mix(color, (255, 255, 255), 0.65) + (230,)
    dark = scale(color, 0.25) + (230,)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=radius * SS,
                        outline=frame + (255,) if frame else dark, width=max(2, e // 2))
    d.line((radius * SS, e, w - radius * SS, e), fill=light, width=e)
    d.line((e, radius * SS, e, h - radius * SS), fill=light, width=e)
    d.line((radius * SS, h - e - 1, w - radius * SS, h - e - 1), fill=dark, width=e)
    d.line((w - e - 1, radius * SS, w - e - 1, h - radius * SS), fill=dark, width=e)
    # gloss highlight across the upper half
    if gloss > 0:
        g = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(g).rounded_rectangle((3 * SS, 2 * SS, w - 3 * SS, h // 2 - SS),
                                            radius=2 * SS,
                                            fill=(255, 255, 255, int(110 * gloss)))
        g = g.filter(ImageFilter.GaussianBlur(SS))
        img = Image.alpha_composite(img, ImageChops.multiply(g, Image.merge(
            "RGBA", [Image.new("L", (w, h), 255)] * 3 + [img.split()[3]])))
    return img


def brick_symbol(img, text, fill, size=13, stroke=None):
    d = ImageDraw.Draw(img)
    text_center(d, (0, 0, img.width, img.height - SS), text, font(size * SS), fill,
                stroke=SS if stroke else 0, stroke_fill=stroke)
    return img


def finish(img):
    return down(img, (BW, BH))


def usual(color):
    return finish(brick_body(color))


def hard(color, frame):
    base = mix(color, (150, 160, 175), 0.55)
    img = brick_body(base, gloss=0.35, bevel=1.6, frame=scale(frame, 0.9))
    d = ImageDraw.Draw(img)
    w, h = img.size
    # inner plate and four rivets: armoured look
    d.rounded_rectangle((5 * SS, 4 * SS, w - 5 * SS, h - 4 * SS), radius=SS,
                        outline=scale(base, 0.45) + (255,), width=SS)
    for x in (3 * SS, w - 3 * SS):
        for y in (3 * SS, h - 3 * SS):
            d.ellipse((x - SS * 1.3, y - SS * 1.3, x + SS * 1.3, y + SS * 1.3),
                      fill=(240, 245, 255, 255), outline=(60, 60, 70, 255))
    return finish(img)


def bomb():
    img = brick_body((200, 30, 25), gloss=0.4)
    d = ImageDraw.Draw(img)
    w, h = img.size
    # hazard stripes at both ends
    for i in range(-2, 3):
        x = i * 5 * SS
        for off in (0, w - 8 * SS):
            d.polygon([(off + x, h), (off + x + 3 * SS, h), (off + x + 9 * SS, 0),
                       (off + x + 6 * SS, 0)], fill=(20, 20, 20, 150))
    img.putalpha(ImageChops.multiply(img.split()[3], rounded_mask((w, h), 3 * SS)))
    # the bomb: black ball with a lit fuse
    cx, cy, r = w // 2, h // 2 + SS, 6 * SS
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(15, 15, 20, 255),
              outline=(255, 200, 80, 255), width=SS)
    d.ellipse((cx - r // 2, cy - r // 2, cx - r // 8, cy - r // 8), fill=(120, 120, 140, 255))
    d.line((cx + r * 0.6, cy - r * 0.7, cx + r * 1.1, cy - r * 1.3), fill=(230, 210, 150, 255),
           width=SS)
    d.ellipse((cx + r * 1.05 - 1.6 * SS, cy - r * 1.35 - 1.6 * SS, cx + r * 1.05 + 1.6 * SS,
               cy - r * 1.35 + 1.6 * SS), fill=(255, 240, 120, 255))
    return finish(img)


def always(frame):
    base = (95, 100, 112)
    img = brick_body(base, gloss=0.25, bevel=2.0, frame=(30, 30, 36))
    d = ImageDraw.Draw(img)
    w, h = img.size
    # diagonal plating and two bolts: clearly indestructible metal
    for i in range(-4, 10):
        x = i * 6 * SS
        d.line((x, h, x + h, 0), fill=(70, 74, 84, 255), width=2 * SS)
        d.line((x + 2 * SS, h, x + 2 * SS + h, 0), fill=(125, 130, 142, 255), width=SS)
    img.putalpha(ImageChops.multiply(img.split()[3], rounded_mask((w, h), 3 * SS)))
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=3 * SS, outline=scale(frame, 0.55) + (255,),
                        width=2 * SS)
    for x in (5 * SS, w - 5 * SS):
        cy = h // 2
        d.ellipse((x - 2.2 * SS, cy - 2.2 * SS, x + 2.2 * SS, cy + 2.2 * SS),
                  fill=(190, 195, 205, 255), outline=(25, 25, 30, 255), width=SS // 2)
        d.line((x - 1.4 * SS, cy, x + 1.4 * SS, cy), fill=(40, 40, 45, 255), width=SS // 2)
    return finish(img)


def surprise():
    img = brick_body((255, 190, 20), gloss=0.7)
    brick_symbol(img, "?", (255, 255, 255, 255), 15, stroke=(150, 70, 0, 255))
    return finish(img)


def empty_surprise():
    w, h = BW * SS, BH * SS
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=3 * SS, fill=(90, 60, 10, 170),
                        outline=(255, 190, 40, 255), width=2 * SS)
    d.rounded_rectangle((4 * SS, 4 * SS, w - 4 * SS, h - 4 * SS), radius=2 * SS,
                        outline=(200, 140, 30, 200), width=SS)
    return finish(img)


def brother(color, lit):
    if lit:
        img = brick_body(color, gloss=0.6)
    else:
        img = brick_body(scale(color, 0.45), gloss=0.2)
    d = ImageDraw.Draw(img)
    w, h = img.size
    # two linked rings: the brothers fall together
    c = (255, 255, 255, 255) if lit else mix(color, (255, 255, 255), 0.4) + (255,)
    for cx in (w // 2 - 3.5 * SS, w // 2 + 3.5 * SS):
        d.ellipse((cx - 5 * SS, h // 2 - 4.5 * SS, cx + 5 * SS, h // 2 + 4.5 * SS),
                  outline=c, width=int(1.6 * SS))
    return finish(img)


def switch_digit(color, digit):
    shade = {3: 1.0, 2: 0.8, 1: 0.6}[digit]
    img = brick_body(scale(mix(color, (255, 255, 255), 0.15), shade), gloss=0.5)
    d = ImageDraw.Draw(img)
    w, h = img.size
    d.rounded_rectangle((w // 2 - 7 * SS, 3 * SS, w // 2 + 7 * SS, h - 3 * SS), radius=SS,
                        fill=(10, 14, 24, 220))
    text_center(d, (0, 0, w, h - SS), str(digit), font(13 * SS), (120, 255, 140, 255))
    return finish(img)


def transparent(color):
    w, h = BW * SS, BH * SS
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = mix(color, (255, 255, 255), 0.6)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=3 * SS, fill=c + (70,),
                        outline=c + (235,), width=int(1.5 * SS))
    # glass glints
    d.line((6 * SS, h - 5 * SS, 13 * SS, 4 * SS), fill=(255, 255, 255, 170), width=SS)
    d.line((11 * SS, h - 5 * SS, 16 * SS, 9 * SS), fill=(255, 255, 255, 110), width=SS)
    return finish(img)


def animated(frame_no):
    hues = [(255, 60, 160), (80, 200, 255), (120, 255, 90)]
    color = hues[frame_no - 1]
    img = brick_body(color, gloss=0.6)
    d = ImageDraw.Draw(img)
    w, h = img.size
    # a travelling spark that moves along the brick from frame to frame
    x = w * (0.25 + 0.25 * (frame_no - 1))
    spot = soft_blob((16 * SS, 16 * SS), (255, 255, 255))
    img.alpha_composite(spot, (int(x - 8 * SS), int(h / 2 - 8 * SS)))
    img.putalpha(ImageChops.multiply(img.split()[3], rounded_mask((w, h), 3 * SS)))
    for i in range(3):
        cx = w * (0.3 + 0.2 * i)
        r = 1.6 * SS if i == frame_no - 1 else 1.0 * SS
        d.ellipse((cx - r, h - 5 * SS - r, cx + r, h - 5 * SS + r), fill=(255, 255, 255, 230))
    return finish(img)


def partial(color, stage):
    """Worn from below: stage 1 full, 2 opaque in the top 15 px, 3 in the top 12.5 px."""
    img = brick_body(color, gloss=0.5)
    w, h = img.size
    d = ImageDraw.Draw(img)
    # a ribbed lower edge marks the brick that wears away
    for i in range(1, 9):
        x = i * w / 9
        d.line((x, h * 0.55, x, h - 2 * SS), fill=scale(color, 0.35) + (200,), width=SS)
    keep = {1: 20.0, 2: 15.0, 3: 12.5}[stage]
    if stage > 1:
        cut = int(keep * SS)
        mask = Image.new("L", (w, h), 0)
        md = ImageDraw.Draw(mask)
        md.rectangle((0, 0, w, cut), fill=255)
        # jagged broken bottom edge
        rnd = random.Random(stage * 17)
        pts = [(0, cut)]
        for i in range(0, 13):
            pts.append((i * w / 12, cut + rnd.uniform(-1.5, 0.3) * SS))
        pts += [(w, cut), (w, 0), (0, 0)]
        md.polygon(pts, fill=255)
        md.rectangle((0, cut + 1, w, h), fill=0)
        img.putalpha(ImageChops.multiply(img.split()[3], mask))
        d = ImageDraw.Draw(img)
        d.line((0, cut - SS, w, cut - SS), fill=mix(color, (255, 255, 255), 0.6) + (200,),
               width=SS)
    return finish(img)


def make_bricks(gfx):
    for folder, pal in MISSIONS.items():
        out = os.path.join(gfx, folder)
        main, alt, acc, frame = pal["main"], pal["alt"], pal["accent"], pal["frame"]
        imgs = {
            "brick": usual(main),
            "hardbrick": hard(main, frame),
            "bombbrick": bomb(),
            "alwaysbrick": always(frame),
            "surprisebrick": surprise(),
            "emptysurprisebrick": empty_surprise(),
            "brotherbrick1": brother(acc, True),
            "brotherbrick2": brother(acc, False),
            "switchbrick1": switch_digit(alt, 1),
            "switchbrick2": switch_digit(alt, 2),
            "switchbrick3": switch_digit(alt, 3),
            "transparentbrick": transparent(main),
            "animatedbrick1": animated(1),
            "animatedbrick2": animated(2),
            "animatedbrick3": animated(3),
            "partialbrick1": partial(alt, 1),
            "partialbrick2": partial(alt, 2),
            "partialbrick3": partial(alt, 3),
        }
        for suffix, col in COLOUR_SUFFIXES.items():
            imgs["brick" + suffix] = usual(mix(col, main, 0.12))
        for name, img in imgs.items():
            save(img, os.path.join(out, name + ".png"))


# --------------------------------------------------------------------------
# Balls: strips of 16 frames of 18x16, each frame turned 22.5 degrees further.
FW, FH = 18, 16


def ball_frame(kind, angle):
    s = 8
    w, h = FW * s, FH * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    r = 7.6 * s
    cx, cy = w / 2, h / 2
    if kind == "ball":
        inner, outer = (255, 255, 255, 255), (70, 90, 120, 255)
        mark = (40, 120, 255, 255)
    elif kind == "plasmaball":
        inner, outer = (230, 255, 255, 255), (40, 60, 200, 255)
        mark = (190, 90, 255, 255)
    else:
        inner, outer = (255, 255, 200, 255), (200, 40, 0, 255)
        mark = (255, 230, 60, 255)
    sphere = radial((int(2 * r), int(2 * r)), inner, outer, power=0.8)
    m = Image.new("L", sphere.size, 0)
    ImageDraw.Draw(m).ellipse((0, 0, sphere.width - 1, sphere.height - 1), fill=255)
    body = Image.new("RGBA", sphere.size, (0, 0, 0, 0))
    body.paste(sphere, (0, 0), m)
    # the spin mark: a band through the centre and a dot, turned by the angle
    lay = Image.new("RGBA", body.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(lay)
    bw = body.width
    c = bw / 2
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    d.line((c - ux * c, c - uy * c, c + ux * c, c + uy * c), fill=mark, width=int(2.2 * s))
    px, py = c - uy * c * 0.55, c + ux * c * 0.55
    d.ellipse((px - 1.8 * s, py - 1.8 * s, px + 1.8 * s, py + 1.8 * s), fill=mark)
    if kind == "fireball":
        for k in range(3):
            b = a + k * 2 * math.pi / 3
            d.arc((c - c * 0.8, c - c * 0.8, c + c * 0.8, c + c * 0.8),
                  math.degrees(b), math.degrees(b) + 60, fill=(255, 120, 0, 255), width=s * 2)
    lay.putalpha(ImageChops.multiply(lay.split()[3], m))
    body = Image.alpha_composite(body, lay)
    # fixed highlight (light comes from the upper left whatever the spin)
    hl = soft_blob((int(r), int(r)), (255, 255, 255), power=1.5)
    body.alpha_composite(hl, (int(r * 0.35), int(r * 0.25)))
    body.putalpha(ImageChops.multiply(body.split()[3], m))
    if kind != "ball":
        halo = soft_blob((w, h), mark[:3], power=1.2)
        img = Image.alpha_composite(img, halo)
    img.alpha_composite(body, (int(cx - r), int(cy - r)))
    return down(img, (FW, FH))


def make_balls(gfx):
    for kind in ("ball", "plasmaball", "fireball"):
        strip = Image.new("RGBA", (FW * 16, FH), (0, 0, 0, 0))
        for i in range(16):
            strip.paste(ball_frame(kind, -22.5 * i), (i * FW, 0))
        save(strip, os.path.join(gfx, kind + ".png"))


# --------------------------------------------------------------------------
# Paddle: three parts centred on one point. Canvas height 92, centre row 46.
PH = 92
CY = 46


def paddle_top(width):
    s = SS
    w, h = width * s, PH * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # a curved wing whose upper face sits at the contact line (10.7 px above)
    top_y = (CY - 16) * s
    bot_y = (CY - 6) * s
    mid = w / 2
    pts_top, pts_bot = [], []
    for i in range(41):
        t = i / 40
        x = 2 * s + t * (w - 4 * s)
        bulge = (1 - (2 * t - 1) ** 2)
        pts_top.append((x, top_y + 5 * s - 5 * s * bulge))
        pts_bot.append((x, bot_y + 2 * s - 3 * s * bulge))
    poly = pts_top + pts_bot[::-1]
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).polygon(poly, fill=255)
    body = vgrad((w, h), (215, 235, 255), (40, 70, 120))
    body = Image.composite(body, Image.new("RGBA", (w, h), (0, 0, 0, 0)), mask)
    glow_l = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(glow_l).line(pts_top, fill=(120, 220, 255, 255), width=3 * s)
    glow_l = glow_l.filter(ImageFilter.GaussianBlur(3 * s))
    img = Image.alpha_composite(img, glow_l)
    img = Image.alpha_composite(img, body)
    d = ImageDraw.Draw(img)
    d.line(pts_top, fill=(240, 250, 255, 255), width=int(1.2 * s))
    d.line(pts_bot, fill=(20, 40, 80, 255), width=s)
    # glowing end caps
    for x in (4 * s, w - 4 * s):
        yb = top_y + 5 * s
        d.ellipse((x - 4 * s, yb - 3 * s, x + 4 * s, yb + 5 * s), fill=(255, 120, 60, 255),
                  outline=(255, 230, 200, 255), width=s)
    # panel lines
    for k in (-1, 1):
        x = mid + k * width * 0.22 * s
        d.line((x, top_y + 2 * s, x, bot_y), fill=(60, 100, 160, 255), width=s)
    return down(img, (width, PH))


def paddle_middle():
    s = SS
    width = 81
    w, h = width * s, PH * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx = w / 2
    # hull: a rounded body under the wing
    hull = [(cx - 24 * s, (CY - 6) * s), (cx + 24 * s, (CY - 6) * s),
            (cx + 17 * s, (CY + 12) * s), (cx - 17 * s, (CY + 12) * s)]
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).polygon(hull, fill=255)
    body = vgrad((w, h), (160, 170, 190), (40, 44, 60))
    img.paste(body, (0, 0), mask)
    d = ImageDraw.Draw(img)
    d.polygon(hull, outline=(20, 22, 30, 255))
    # cockpit canopy
    d.ellipse((cx - 9 * s, (CY - 8) * s, cx + 9 * s, (CY + 4) * s), fill=(30, 200, 255, 255),
              outline=(200, 240, 255, 255), width=s)
    d.ellipse((cx - 6 * s, (CY - 6) * s, cx - 1 * s, (CY - 2) * s), fill=(230, 250, 255, 255))
    return down(img, (width, PH))


def paddle_bottom(gun):
    s = SS
    width = 81
    w, h = width * s, PH * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx = w / 2
    # engine pod with a glowing nozzle: the exhaust particles start ~47 px below
    d.rounded_rectangle((cx - 10 * s, (CY + 8) * s, cx + 10 * s, (CY + 28) * s), radius=3 * s,
                        fill=(70, 76, 95, 255), outline=(20, 20, 28, 255), width=s)
    d.line((cx - 6 * s, (CY + 13) * s, cx + 6 * s, (CY + 13) * s), fill=(120, 130, 155, 255),
           width=s)
    d.polygon([(cx - 7 * s, (CY + 28) * s), (cx + 7 * s, (CY + 28) * s),
               (cx + 9 * s, (CY + 36) * s), (cx - 9 * s, (CY + 36) * s)],
              fill=(45, 48, 60, 255), outline=(20, 20, 28, 255))
    flame = soft_blob((18 * s, 16 * s), (255, 170, 60), power=1.4)
    img.alpha_composite(flame, (int(cx - 9 * s), int((CY + 32) * s)))
    core = soft_blob((8 * s, 8 * s), (255, 250, 220), power=1.2)
    img.alpha_composite(core, (int(cx - 4 * s), int((CY + 34) * s)))
    d = ImageDraw.Draw(img)
    if gun == 0:
        # plain stabiliser fins
        for k in (-1, 1):
            d.polygon([(cx + k * 10 * s, (CY + 10) * s), (cx + k * 26 * s, (CY + 20) * s),
                       (cx + k * 24 * s, (CY + 24) * s), (cx + k * 10 * s, (CY + 20) * s)],
                      fill=(90, 100, 125, 255), outline=(20, 20, 28, 255))
        return down(img, (width, PH))
    colours = {1: (255, 220, 60), 2: (255, 110, 40), 3: (220, 60, 255)}
    col = colours[gun]
    for k in (-1, 1):
        gx = cx + k * 36 * s
        # arm from the pod to the gun
        d.polygon([(cx + k * 9 * s, (CY + 9) * s), (gx, (CY - 2) * s), (gx, (CY + 4) * s),
                   (cx + k * 9 * s, (CY + 17) * s)], fill=(85, 92, 115, 255),
                  outline=(20, 20, 28, 255))
        if gun == 1:      # slim twin cannons
            d.rectangle((gx - 2 * s, (CY - 14) * s, gx + 2 * s, (CY + 5) * s),
                        fill=(200, 200, 210, 255), outline=(30, 30, 40, 255), width=s)
            d.rectangle((gx - 2 * s, (CY - 14) * s, gx + 2 * s, (CY - 11) * s), fill=col + (255,))
        elif gun == 2:    # missile racks with red warheads
            d.rounded_rectangle((gx - 3.5 * s, (CY - 16) * s, gx + 3.5 * s, (CY + 6) * s),
                                radius=2 * s, fill=(110, 115, 130, 255),
                                outline=(30, 30, 40, 255), width=s)
            d.polygon([(gx - 3 * s, (CY - 14) * s), (gx + 3 * s, (CY - 14) * s),
                       (gx, (CY - 21) * s)], fill=col + (255,))
        else:             # heavy launcher with a glowing violet core
            d.rounded_rectangle((gx - 4.5 * s, (CY - 17) * s, gx + 4.5 * s, (CY + 7) * s),
                                radius=3 * s, fill=(60, 40, 90, 255),
                                outline=(230, 200, 255, 255), width=s)
            core = soft_blob((12 * s, 12 * s), col)
            img.alpha_composite(core, (int(gx - 6 * s), int((CY - 18) * s)))
            d = ImageDraw.Draw(img)
            d.polygon([(gx - 3 * s, (CY - 15) * s), (gx + 3 * s, (CY - 15) * s),
                       (gx, (CY - 23) * s)], fill=(255, 230, 255, 255))
    return down(img, (width, PH))


def make_paddle(gfx):
    save(paddle_top(106), os.path.join(gfx, "top.png"))
    save(paddle_top(81), os.path.join(gfx, "top-small.png"))
    save(paddle_top(143), os.path.join(gfx, "top-big.png"))
    save(paddle_middle(), os.path.join(gfx, "middle.png"))
    save(paddle_bottom(0), os.path.join(gfx, "bottom.png"))
    save(paddle_bottom(1), os.path.join(gfx, "bottom-fire.png"))
    save(paddle_bottom(2), os.path.join(gfx, "bottom-missile.png"))
    save(paddle_bottom(3), os.path.join(gfx, "bottom-supermissile.png"))


# --------------------------------------------------------------------------
# Bonuses: 29x27 capsules with a symbol, colour by family.
BONUSES = [
    # file, symbol, capsule colour
    ("lifebonus", "\u2665", (230, 40, 70)),
    ("slowbonus", "S", (40, 170, 255)),
    ("fastbonus", "F", (255, 70, 40)),
    ("3bonus", "3", (60, 200, 255)),
    ("7bonus", "7", (60, 200, 255)),
    ("smallbonus", "<shrink>", (200, 40, 90)),
    ("bigbonus", "<grow>", (160, 70, 255)),
    ("usualballbonus", "U", (140, 150, 170)),
    ("plasmabonus", "P", (90, 80, 255)),
    ("fireballbonus", "FB", (255, 120, 0)),
    ("bulletbonus", "B", (240, 190, 0)),
    ("missilebonus", "M", (240, 120, 20)),
    ("supermissilebonus", "SM", (200, 50, 220)),
    ("magnetbonus", "\u2229", (40, 120, 255)),
    ("shieldbonus", "SH", (40, 200, 120)),
    ("wallbonus", "W", (30, 170, 160)),
]


def bonus_icon(symbol, color):
    s = 8
    w, h = 29 * s, 27 * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cap = radial((w, h), mix(color, (255, 255, 255), 0.55) + (255,), scale(color, 0.5) + (255,),
                 power=0.9)
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((s, 3 * s, w - s, h - 3 * s), radius=10 * s, fill=255)
    img.paste(cap, (0, 0), m)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((s, 3 * s, w - s, h - 3 * s), radius=10 * s,
                        outline=(255, 255, 255, 235), width=int(1.3 * s))
    if symbol in ("<shrink>", "<grow>"):
        # paddle size: a bar with two arrowheads pointing in (shrink) or out (grow)
        cy, dark = h / 2, scale(color, 0.3) + (255,)
        for k in (-1, 1):
            tip = w / 2 + k * (2.5 if symbol == "<shrink>" else 11.5) * s
            base = w / 2 + k * (8.5 if symbol == "<shrink>" else 5.5) * s
            if symbol == "<shrink>":
                tip, base = w / 2 + k * 2 * s, w / 2 + k * 10 * s
            tri = [(tip, cy), (base, cy - 5 * s), (base, cy + 5 * s)]
            d.polygon(tri, fill=(255, 255, 255, 255), outline=dark)
        if symbol == "<grow>":
            d.rectangle((w / 2 - 5.5 * s, cy - 1.6 * s, w / 2 + 5.5 * s, cy + 1.6 * s),
                        fill=(255, 255, 255, 255))
        else:
            for k in (-1, 1):
                d.rectangle((w / 2 + k * 10 * s - (2.5 * s if k > 0 else 0), cy - 1.6 * s,
                             w / 2 + k * 10 * s + (0 if k > 0 else 2.5 * s), cy + 1.6 * s),
                            fill=(255, 255, 255, 255))
    else:
        size = 15 if len(symbol) == 1 else 10.5
        fnt = font(size * s, condensed=len(symbol) > 1)
        text_center(d, (0, 0, w, h), symbol, fnt, (255, 255, 255, 255), stroke=int(1.1 * s),
                    stroke_fill=scale(color, 0.3) + (255,))
    g = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(g).ellipse((5 * s, 4 * s, w - 5 * s, 10 * s), fill=(255, 255, 255, 90))
    img = Image.alpha_composite(img, g.filter(ImageFilter.GaussianBlur(s)))
    return down(img, (29, 27))


def make_bonuses(gfx):
    for name, sym, col in BONUSES:
        save(bonus_icon(sym, col), os.path.join(gfx, name + ".png"))


# --------------------------------------------------------------------------
# Shots
def missile(super_):
    s = SS
    w, h = 8 * s, 66 * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx = w / 2
    body = (170, 60, 230) if super_ else (210, 215, 225)
    tip = (255, 120, 255) if super_ else (230, 40, 30)
    # tip at the top edge; the body ends at the centre + 13 px (trail start)
    d.polygon([(cx, 0), (cx + 3 * s, 8 * s), (cx - 3 * s, 8 * s)], fill=tip + (255,))
    d.rectangle((cx - 3 * s, 8 * s, cx + 3 * s, 40 * s), fill=body + (255,),
                outline=(40, 40, 50, 255), width=s // 2)
    d.line((cx - s, 10 * s, cx - s, 38 * s), fill=(255, 255, 255, 160), width=s)
    for k in (-1, 1):
        d.polygon([(cx + k * 3 * s, 32 * s), (cx + k * 4 * s, 42 * s), (cx + k * 3 * s, 42 * s)],
                  fill=tip + (255,))
    flame = soft_blob((6 * s, 12 * s), (255, 200, 80) if not super_ else (255, 150, 255))
    img.alpha_composite(flame, (int(cx - 3 * s), 39 * s))
    return down(img, (8, 66))


def enemy_bomb():
    s = SS
    w, h = 14 * s, 27 * s
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx = w / 2
    d.polygon([(cx - 3 * s, 2 * s), (cx + 3 * s, 2 * s), (cx + 5 * s, 7 * s),
               (cx - 5 * s, 7 * s)], fill=(90, 90, 100, 255))
    d.ellipse((cx - 6 * s, 5 * s, cx + 6 * s, 26 * s), fill=(40, 40, 48, 255),
              outline=(255, 80, 40, 255), width=s)
    d.ellipse((cx - 2 * s, 18 * s, cx + 2 * s, 22 * s), fill=(255, 60, 30, 255))
    d.line((cx - 3 * s, 9 * s, cx - 3 * s, 16 * s), fill=(160, 160, 180, 255), width=s)
    return down(img, (14, 27))


def on_black(size, draw_fn, blur=0):
    img = Image.new("RGB", size, (0, 0, 0))
    draw_fn(ImageDraw.Draw(img), img)
    if blur:
        img = img.filter(ImageFilter.GaussianBlur(blur))
    return img


def make_shots(gfx):
    save(missile(False), os.path.join(gfx, "missile.png"))
    save(missile(True), os.path.join(gfx, "supermissile.png"))
    save(enemy_bomb(), os.path.join(gfx, "bomb.png"))

    def bullet(d, img):
        d.ellipse((0, 0, 5, 11), fill=(255, 200, 80))
        d.ellipse((1, 1, 4, 8), fill=(255, 255, 220))
    save(on_black((6, 12), bullet), os.path.join(gfx, "bullet.jpg"))

    def ebullet(d, img):
        d.ellipse((0, 0, 7, 26), fill=(200, 30, 30))
        d.ellipse((2, 3, 5, 23), fill=(255, 140, 90))
        d.ellipse((3, 6, 4, 20), fill=(255, 240, 200))
    save(on_black((8, 27), ebullet), os.path.join(gfx, "enemybullet.jpg"))

    def redrect(d, img):
        d.rectangle((0, 0, 5, 5), fill=(150, 20, 20))
        d.rectangle((1, 1, 4, 4), fill=(255, 60, 50))
        d.point((1, 1), fill=(255, 200, 180))
    save(on_black((6, 6), redrect), os.path.join(gfx, "redrect.jpg"))


# --------------------------------------------------------------------------
# Robots: four kinds, suffix 1 = small, 2 = big.
def robot_img(kind, w, h):
    s = SS
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    cx, cy = W / 2, H / 2
    if kind == "robot":           # patrol drone: green saucer with a dome
        dome = (cx - W * 0.22, H * 0.08, cx + W * 0.22, H * 0.62)
        d.ellipse(dome, fill=(120, 255, 200, 200), outline=(220, 255, 240, 255), width=s)
        d.ellipse((2 * s, H * 0.38, W - 2 * s, H * 0.84), fill=(70, 170, 100, 255),
                  outline=(20, 60, 30, 255), width=s)
        d.ellipse((6 * s, H * 0.44, W - 6 * s, H * 0.6), fill=(150, 230, 160, 255))
        for i in range(5):
            x = W * (0.18 + 0.16 * i)
            d.ellipse((x - 1.5 * s, H * 0.68 - 1.5 * s, x + 1.5 * s, H * 0.68 + 1.5 * s),
                      fill=(255, 255, 120, 255))
        d.rectangle((cx - 2 * s, H * 0.82, cx + 2 * s, H - s), fill=(60, 120, 70, 255))
    elif kind == "robot-fire":    # gunship: red hull with a cannon pointing down
        d.polygon([(s, H * 0.3), (W - s, H * 0.3), (W * 0.8, H * 0.72), (W * 0.2, H * 0.72)],
                  fill=(200, 40, 40, 255), outline=(60, 10, 10, 255))
        d.polygon([(W * 0.3, H * 0.05), (W * 0.7, H * 0.05), (W * 0.8, H * 0.32),
                   (W * 0.2, H * 0.32)], fill=(240, 90, 60, 255), outline=(60, 10, 10, 255))
        d.rectangle((cx - 3 * s, H * 0.6, cx + 3 * s, H - s), fill=(60, 60, 70, 255),
                    outline=(20, 20, 20, 255))
        d.rectangle((cx - 3 * s, H - 3 * s, cx + 3 * s, H - s), fill=(255, 220, 60, 255))
        for x in (W * 0.33, W * 0.67):
            d.ellipse((x - 2.5 * s, H * 0.12, x + 2.5 * s, H * 0.12 + 5 * s),
                      fill=(255, 240, 120, 255))
        d.line((s * 2, H * 0.3, W - 2 * s, H * 0.3), fill=(255, 160, 140, 255), width=s)
    elif kind == "robot-okr":     # okr: armoured yellow pod with a big eye
        d.rounded_rectangle((s, H * 0.12, W - s, H * 0.9), radius=H * 0.35,
                            fill=(230, 180, 30, 255), outline=(90, 60, 0, 255), width=s)
        for i in range(1, 6):
            x = W * i / 6
            d.line((x, H * 0.16, x, H * 0.86), fill=(170, 120, 10, 255), width=s)
        r = min(W, H) * 0.3
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(30, 20, 10, 255),
                  outline=(255, 240, 180, 255), width=s)
        d.ellipse((cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55),
                  fill=(255, 50, 30, 255))
        d.ellipse((cx - r * 0.4, cy - r * 0.45, cx - r * 0.1, cy - r * 0.15),
                  fill=(255, 230, 220, 255))
    else:                         # bomber: dark violet wing with a bomb bay
        d.polygon([(s, H * 0.45), (cx, H * 0.08), (W - s, H * 0.45), (W * 0.75, H * 0.8),
                   (W * 0.25, H * 0.8)], fill=(80, 50, 120, 255), outline=(20, 10, 40, 255))
        d.polygon([(W * 0.35, H * 0.35), (W * 0.65, H * 0.35), (W * 0.6, H * 0.7),
                   (W * 0.4, H * 0.7)], fill=(40, 30, 60, 255), outline=(200, 160, 255, 255))
        for i in range(4):
            x0 = W * (0.38 + 0.06 * i)
            d.line((x0, H * 0.72, x0 + 0.03 * W, H * 0.95), fill=(250, 200, 40, 255),
                   width=s)
        for x in (W * 0.12, W * 0.88):
            d.ellipse((x - 2 * s, H * 0.42, x + 2 * s, H * 0.42 + 4 * s),
                      fill=(255, 80, 200, 255))
        d.line((W * 0.2, H * 0.42, cx, H * 0.14), fill=(190, 150, 240, 255), width=s)
        d.line((W * 0.8, H * 0.42, cx, H * 0.14), fill=(190, 150, 240, 255), width=s)
    img = glow(img, 2 * s, 0.5)
    return down(img, (w, h))


def make_robots(gfx):
    sizes = {
        "1": {"robot": (51, 27), "robot-fire": (51, 27), "robot-okr": (51, 25),
              "robot-bomb": (51, 25)},
        "2": {"robot": (65, 40), "robot-fire": (65, 40), "robot-okr": (87, 40),
              "robot-bomb": (87, 40)},
    }
    for suffix, kinds in sizes.items():
        for kind, (w, h) in kinds.items():
            save(robot_img(kind, w, h), os.path.join(gfx, kind + suffix + ".png"))


# --------------------------------------------------------------------------
# Effects: sprite sheets and particles.
def sheet(cols, rows, cw, ch, frame_fn, mode):
    img = Image.new(mode, (cols * cw, rows * ch), (0, 0, 0) if mode == "RGB" else (0, 0, 0, 0))
    for i in range(cols * rows):
        f = frame_fn(i, cols * rows, cw, ch)
        img.paste(f, ((i % cols) * cw, (i // cols) * ch))
    return img


def fire_frame(seed, palette, additive):
    """Frames of a fireball: a white flash, an expanding orange ball of puffs,
    then dark-red embers fading out; palette = (core, flame, ember)."""
    def fn(i, n, cw, ch):
        t = i / (n - 1)
        rnd = random.Random(seed * 100 + i)
        s = 2
        W, H = cw * s, ch * s
        img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        radius = W * (0.18 + 0.30 * t ** 0.5)
        fade = 1.0 if t < 0.35 else max(0.0, 1 - (t - 0.35) / 0.65) ** 1.2
        for k in range(22):
            a = rnd.uniform(0, 2 * math.pi)
            dist = radius * rnd.uniform(0.0, 0.75) ** 0.7
            pr = radius * rnd.uniform(0.35, 0.6)
            x, y = W / 2 + math.cos(a) * dist, H / 2 + math.sin(a) * dist
            heat = max(0.0, min(1.0, 1.2 * t + dist / radius * 0.5 + rnd.uniform(-0.1, 0.2)))
            c = mix(palette[1], palette[2], heat)
            blob = soft_blob((int(2 * pr) + 2,) * 2, c, power=0.9)
            blob.putalpha(blob.split()[3].point(lambda v: clamp(v * 1.4 * fade)))
            img.alpha_composite(blob, (int(x - pr), int(y - pr)))
        if t < 0.5:
            core_r = radius * (0.9 - t)
            core = soft_blob((int(2 * core_r) + 2,) * 2, palette[0], power=0.8)
            core.putalpha(core.split()[3].point(lambda v: clamp(v * 1.6 * (1 - t / 0.5))))
            img.alpha_composite(core, (int(W / 2 - core_r), int(H / 2 - core_r)))
        for k in range(10 if t > 0.2 else 0):   # flying sparks
            a = rnd.uniform(0, 2 * math.pi)
            dist = radius * (1.0 + 0.4 * t) * rnd.uniform(0.8, 1.1)
            x, y = W / 2 + math.cos(a) * dist, H / 2 + math.sin(a) * dist
            r = 1.5 * s
            ImageDraw.Draw(img).ellipse((x - r, y - r, x + r, y + r),
                                        fill=palette[0] + (clamp(230 * fade),))
        img = down(img, (cw, ch))
        if additive:
            bg = Image.new("RGB", (cw, ch), (0, 0, 0))
            bg.paste(img, (0, 0), img)
            return bg
        return img
    return fn


def appear_frame(i, n, cw, ch):
    t = (i + 0.5) / n
    s = 2
    W, H = cw * s, ch * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    env = math.sin(math.pi * t)
    for k in range(3):
        rr = W * (0.45 - 0.13 * k) * (1 - 0.5 * t) + 2
        d.ellipse((W / 2 - rr, H / 2 - rr * 0.6, W / 2 + rr, H / 2 + rr * 0.6),
                  outline=(80, 200 + 18 * k, 255, clamp(255 * env)), width=2 * s)
    for k in range(12):
        a = k * math.pi / 6 + t * 3
        r1, r2 = W * 0.15, W * 0.45 * (1 - t) + W * 0.1
        d.line((W / 2 + math.cos(a) * r1, H / 2 + math.sin(a) * r1 * 0.7,
                W / 2 + math.cos(a) * r2, H / 2 + math.sin(a) * r2 * 0.7),
               fill=(200, 240, 255, clamp(200 * env)), width=s)
    core = soft_blob((int(W * 0.5),) * 2, (220, 250, 255))
    core.putalpha(core.split()[3].point(lambda v: clamp(v * env)))
    img.alpha_composite(core, (int(W * 0.25), int(H / 2 - W * 0.25)))
    img = glow(img, 3 * s)
    img = down(img, (cw, ch))
    bg = Image.new("RGB", (cw, ch), (0, 0, 0))
    bg.paste(img, (0, 0), img)
    return bg


def flash_frame(i, n, cw, ch):
    t = (i + 0.5) / n
    s = 4
    W, H = cw * s, ch * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    b = soft_blob((W, H), (255, 230, 150), power=1.0)
    b.putalpha(b.split()[3].point(lambda v: clamp(v * (1 - t) ** 0.7)))
    img.alpha_composite(b)
    d = ImageDraw.Draw(img)
    a = clamp(255 * (1 - t))
    d.line((W / 2, H * 0.1, W / 2, H * 0.9), fill=(255, 255, 255, a), width=s)
    d.line((W * 0.1, H / 2, W * 0.9, H / 2), fill=(255, 255, 255, a), width=s)
    img = down(img, (cw, ch))
    bg = Image.new("RGB", (cw, ch), (0, 0, 0))
    bg.paste(img, (0, 0), img)
    return bg


def make_effects(gfx):
    fire = [(255, 255, 220), (255, 180, 50), (200, 40, 10)]
    save(sheet(4, 4, 73, 67, fire_frame(1, fire, True), "RGB"),
         os.path.join(gfx, "explosion.jpg"))
    save(sheet(4, 4, 73, 67, appear_frame, "RGB"), os.path.join(gfx, "robotappear.jpg"))
    save(sheet(3, 3, 12, 11, flash_frame, "RGB"), os.path.join(gfx, "flash.jpg"))
    robot_fire = [(255, 255, 255), (120, 220, 255), (255, 90, 40)]
    save(sheet(4, 4, 64, 64, fire_frame(2, robot_fire, False), "RGBA"),
         os.path.join(gfx, "explosionr.png"))
    dev_fire = [(255, 255, 230), (255, 200, 80), (230, 50, 20)]
    save(sheet(4, 4, 96, 96, fire_frame(3, dev_fire, False), "RGBA"),
         os.path.join(gfx, "deviceexplosion.png"))

    part = soft_blob((32, 32), (255, 255, 255), power=2.2)
    save(part, os.path.join(gfx, "particle.jpg"))
    fl = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    fl.alpha_composite(soft_blob((32, 32), (255, 150, 40), power=1.6))
    fl.alpha_composite(soft_blob((16, 16), (255, 240, 180), power=1.6), (8, 8))
    bg = Image.new("RGB", (32, 32), (0, 0, 0))
    bg.paste(fl, (0, 0), fl)
    save(bg, os.path.join(gfx, "flame.png"))
    # sparkle: a four-pointed star glow with alpha (bonus glow and paddle sparkle)
    s = 4
    W = 64 * s
    sp = soft_blob((W, W), (255, 240, 200), power=2.5)
    sp.putalpha(sp.split()[3].point(lambda v: clamp(v * 0.8)))
    d = ImageDraw.Draw(sp)
    for a in (0, 90):
        ra = math.radians(a)
        pts = []
        for k, r in ((0, W * 0.48), (1, W * 0.05), (2, W * 0.48), (3, W * 0.05)):
            ang = ra + k * math.pi / 2
            pts.append((W / 2 + math.cos(ang) * r, W / 2 + math.sin(ang) * r))
    d.polygon([(W / 2, W * 0.03), (W * 0.53, W * 0.47), (W * 0.97, W / 2), (W * 0.53, W * 0.53),
               (W / 2, W * 0.97), (W * 0.47, W * 0.53), (W * 0.03, W / 2),
               (W * 0.47, W * 0.47)], fill=(255, 255, 255, 220))
    sp = sp.filter(ImageFilter.GaussianBlur(s))
    save(down(sp, (64, 64)), os.path.join(gfx, "sparkle.png"))


# --------------------------------------------------------------------------
# Overlays and walls
def make_overlays(gfx):
    s = 4
    W, H = 138 * s, 63 * s
    # magnet: blue field lines arching over the paddle
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for k in range(4):
        inset = k * 9 * s
        d.arc((6 * s + inset, 8 * s + inset * 0.6, W - 6 * s - inset, H * 1.9 - inset * 0.6),
              190, 350, fill=(90, 170, 255, 200 - 40 * k), width=2 * s)
    img = glow(img, 3 * s)
    save(down(img, (138, 63)), os.path.join(gfx, "magnet.png"))
    # shield: a translucent green dome
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((2 * s, 3 * s, W - 2 * s, H * 2 - 6 * s), fill=(60, 255, 150, 50),
              outline=(150, 255, 200, 220), width=2 * s)
    for i in range(1, 6):
        x = W * i / 6
        d.line((x, 6 * s, x, H), fill=(150, 255, 200, 40), width=s)
    m = Image.new("L", (W, H), 0)
    ImageDraw.Draw(m).ellipse((0, 0, W, H * 2 - 2 * s), fill=255)
    img.putalpha(ImageChops.multiply(img.split()[3], m))
    img = glow(img, 2 * s)
    save(down(img, (138, 63)), os.path.join(gfx, "shield.png"))
    # bottom wall: an energy barrier (stretched to 624x8)
    bw = vgrad((624, 8), (120, 255, 230), (0, 120, 160))
    d = ImageDraw.Draw(bw)
    for x in range(0, 624, 12):
        d.line((x, 0, x + 6, 7), fill=(200, 255, 255, 255))
    bw.putalpha(Image.linear_gradient("L").resize((1, 8)).point(
        lambda v: clamp(255 - abs(v - 128) * 1.3)).resize((624, 8)))
    save(bw, os.path.join(gfx, "bottomwall.png"))
    # top wall 642x13 and left wall 12x600: steel pipes with blue lights
    top = Image.new("RGB", (642, 13))
    for y in range(13):
        t = abs(y - 5.5) / 6.5
        c = mix((200, 210, 225), (35, 40, 55), t)
        ImageDraw.Draw(top).line((0, y, 641, y), fill=c)
    d = ImageDraw.Draw(top)
    for x in range(20, 642, 60):
        d.rectangle((x, 2, x + 6, 10), fill=(50, 55, 70))
        d.rectangle((x + 2, 4, x + 4, 8), fill=(80, 200, 255))
    save(top, os.path.join(gfx, "topwall.jpg"))
    left = Image.new("RGB", (12, 600))
    for x in range(12):
        t = abs(x - 5.5) / 6.5
        ImageDraw.Draw(left).line((x, 0, x, 599), fill=mix((200, 210, 225), (35, 40, 55), t))
    d = ImageDraw.Draw(left)
    for y in range(30, 600, 60):
        d.rectangle((2, y, 9, y + 6), fill=(50, 55, 70))
        d.rectangle((4, y + 2, 7, y + 4), fill=(80, 200, 255))
    save(left, os.path.join(gfx, "leftwall.jpg"))


# --------------------------------------------------------------------------
# Statistics panel: stats.jpg 600x600. Columns 0-173 are the panel drawn at
# window x 626; columns 234-333 are the runner strip (the lit track), drawn at
# window x 668-767 from window y 173 down to the runner.
PANEL_X0 = 626  # window x of image column 0


def panel_box(d, x0, y0, x1, y1, lit=False):
    """Recessed display box in window coordinates."""
    X0, X1 = x0 - PANEL_X0, x1 - PANEL_X0
    d.rounded_rectangle((X0 - 1, y0 - 1, X1 + 1, y1 + 1), radius=5, fill=(120, 140, 170))
    d.rounded_rectangle((X0, y0, X1, y1), radius=5, fill=(6, 12, 24) if not lit else (10, 30, 50),
                        outline=(20, 30, 45))


def make_stats(gfx):
    img = Image.new("RGB", (600, 600), (0, 0, 0))
    # panel body: brushed dark steel with a bevelled left edge
    body = vgrad((174, 600), (48, 56, 74), (22, 26, 38)).convert("RGB")
    d = ImageDraw.Draw(body)
    rnd = random.Random(7)
    for y in range(0, 600, 2):
        v = rnd.randint(-5, 5)
        c = body.getpixel((80, y))
        d.line((0, y, 173, y), fill=tuple(clamp(ch + v) for ch in c))
    d.rectangle((0, 0, 5, 599), fill=(150, 165, 190))
    d.rectangle((1, 0, 3, 599), fill=(210, 220, 235))
    d.rectangle((6, 0, 7, 599), fill=(15, 18, 26))
    # title plate
    d.rounded_rectangle((20, 16, 163, 70), radius=8, fill=(12, 18, 34), outline=(90, 130, 190),
                        width=2)
    text_center(d, (20, 16, 163, 70), "ORBALO", font(27), (130, 210, 255))
    d.line((30, 62, 153, 62), fill=(60, 120, 200), width=1)
    # mission and level box (labels at x 676, values right at 760, y 117 / 135)
    panel_box(d, 664, 102, 772, 150)
    d.line((667 - PANEL_X0, 126, 769 - PANEL_X0, 126), fill=(30, 45, 70))
    # runner track: x 661-775, y 172.8-258
    panel_box(d, 659, 168, 777, 262)
    track = Image.new("RGB", (100, 90), (0, 0, 0))
    lit = Image.new("RGB", (100, 90), (0, 0, 0))
    td, ld = ImageDraw.Draw(track), ImageDraw.Draw(lit)
    for y in range(0, 90, 6):
        td.line((4, y, 95, y), fill=(18, 40, 60))
        ld.line((4, y, 95, y), fill=(60, 200, 255))
    for x in range(4, 96, 13):
        td.line((x, 0, x, 89), fill=(14, 30, 46))
        ld.line((x, 0, x, 89), fill=(40, 140, 210))
    lit = Image.blend(lit, Image.new("RGB", (100, 90), (10, 60, 90)), 0.35)
    body.paste(track, (668 - PANEL_X0, 172))
    # four value boxes: label left at 668 (y 285 ...), value right at 768 (y 295 ...)
    for y in (285, 324, 363, 402):
        panel_box(d, 662, y - 10, 774, y + 20)
    # message log area: first line 516, then every 15 px
    panel_box(d, 660, 504, 796, 572)
    for y in (523, 538, 553):
        d.line((664 - PANEL_X0, y, 792 - PANEL_X0, y), fill=(14, 22, 36))
    # decorative lights
    for i, c in enumerate([(80, 220, 255), (120, 255, 140), (255, 200, 60), (255, 80, 80)]):
        x = 40 + i * 32
        d.ellipse((x - 5, 452, x + 5, 462), fill=scale(c, 0.5), outline=(10, 10, 15))
        d.ellipse((x - 3, 454, x + 1, 458), fill=c)
    d.rounded_rectangle((20, 474, 163, 484), radius=4, fill=(10, 14, 24), outline=(80, 95, 120))
    for x in range(26, 160, 8):
        d.rectangle((x, 477, x + 4, 481), fill=(40, 120, 180))
    d.rectangle((20, 585, 163, 588), fill=(70, 85, 110))
    img.paste(body, (0, 0))
    img.paste(lit, (234, 172))
    save(img, os.path.join(gfx, "stats.jpg"))
    # the runner bar (stretched to 114x4)
    beg = Image.new("RGBA", (64, 8), (0, 0, 0, 0))
    d = ImageDraw.Draw(beg)
    d.rounded_rectangle((0, 1, 63, 6), radius=3, fill=(120, 230, 255, 255))
    d.line((4, 3, 59, 3), fill=(255, 255, 255, 255))
    save(beg, os.path.join(gfx, "beg.png"))


# --------------------------------------------------------------------------
# Backgrounds 800x600: starfield, nebula clouds and a planet per palette.
def space_background(seed, sky, w=800, h=600, planet=True):
    rnd = random.Random(seed)
    img = vgrad((w, h), sky[0], mix(sky[0], sky[1], 0.5)).convert("RGB")
    # nebula: many blurred translucent clouds
    neb = Image.new("RGBA", (w // 4, h // 4), (0, 0, 0, 0))
    d = ImageDraw.Draw(neb)
    for i in range(90):
        x, y = rnd.uniform(-20, w // 4 + 20), rnd.uniform(-20, h // 4 + 20)
        r = rnd.uniform(8, 45)
        c = sky[rnd.choice([1, 2, 2, 3])]
        d.ellipse((x - r, y - r * 0.7, x + r, y + r * 0.7), fill=c + (rnd.randint(35, 90),))
    neb = neb.filter(ImageFilter.GaussianBlur(9)).resize((w, h), Image.BICUBIC)
    img = Image.alpha_composite(img.convert("RGBA"), neb)
    # dark dust lanes
    dust = Image.new("RGBA", (w // 4, h // 4), (0, 0, 0, 0))
    d = ImageDraw.Draw(dust)
    for i in range(20):
        x, y = rnd.uniform(0, w // 4), rnd.uniform(0, h // 4)
        r = rnd.uniform(6, 22)
        d.ellipse((x - r * 1.8, y - r * 0.5, x + r * 1.8, y + r * 0.5), fill=(0, 0, 0, 70))
    dust = dust.filter(ImageFilter.GaussianBlur(6)).resize((w, h), Image.BICUBIC)
    img = Image.alpha_composite(img, dust)
    stars = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(stars)
    for i in range(900):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        b = rnd.random() ** 3
        c = mix((150, 170, 255), (255, 240, 220), rnd.random())
        a = clamp(80 + 175 * b)
        if b > 0.6:
            d.ellipse((x - 1.2, y - 1.2, x + 1.2, y + 1.2), fill=c + (a,))
        else:
            d.point((x, y), fill=c + (a,))
    img = Image.alpha_composite(img, stars.filter(ImageFilter.GaussianBlur(0.6)))
    img = Image.alpha_composite(img, stars)
    for i in range(7):  # a few bright stars with spikes
        x, y = rnd.uniform(20, w - 20), rnd.uniform(20, h - 20)
        g = soft_blob((24, 24), (255, 250, 235))
        img.alpha_composite(g, (int(x - 12), int(y - 12)))
        d = ImageDraw.Draw(img)
        d.line((x - 9, y, x + 9, y), fill=(255, 255, 255, 140))
        d.line((x, y - 9, x, y + 9), fill=(255, 255, 255, 140))
    if planet:
        pr = rnd.uniform(70, 110)
        px, py = rnd.uniform(120, 520), rnd.uniform(140, 300)
        size = int(pr * 2)
        pl = radial((size, size), mix(sky[2], (255, 255, 255), 0.3) + (255,), scale(sky[1], 0.4) + (255,))
        m = Image.new("L", (size, size), 0)
        ImageDraw.Draw(m).ellipse((0, 0, size - 1, size - 1), fill=255)
        # terminator shadow from the lower right
        sh = Image.new("L", (size, size), 0)
        ImageDraw.Draw(sh).ellipse((size * 0.25, size * 0.2, size * 1.6, size * 1.5), fill=200)
        sh = sh.filter(ImageFilter.GaussianBlur(size / 10))
        pl = Image.composite(Image.new("RGBA", (size, size), (0, 0, 0, 255)), pl, sh)
        band = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        bd = ImageDraw.Draw(band)
        for k in range(6):
            y = size * (0.2 + 0.12 * k)
            bd.line((0, y, size, y + size * 0.1), fill=sky[3] + (40,), width=int(size * 0.04))
        pl = Image.alpha_composite(pl, band.filter(ImageFilter.GaussianBlur(3)))
        pl.putalpha(m)
        halo = soft_blob((size + 40, size + 40), sky[2], power=1.0)
        halo.putalpha(halo.split()[3].point(lambda v: clamp(v * 0.35)))
        img.alpha_composite(halo, (int(px - pr - 20), int(py - pr - 20)))
        # dim the planet so bricks stay readable
        pl.putalpha(pl.split()[3].point(lambda v: clamp(v * 0.75)))
        img.alpha_composite(pl, (int(px - pr), int(py - pr)))
    # keep the field dark enough under the bricks
    img = Image.blend(img, Image.new("RGBA", (w, h), (0, 0, 0, 255)), 0.18)
    return img.convert("RGB")


def make_backgrounds(gfx):
    for i, (folder, pal) in enumerate(MISSIONS.items()):
        bg = space_background(100 + i, pal["sky"])
        save(bg, os.path.join(gfx, folder, "background.jpg"))


# --------------------------------------------------------------------------
# Menu art (Graphics\menuback.jpg in Graphics\, the rest in Graphics\Menu\).
def button_img(w, h, base, hover, checked=False):
    s = SS
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    top = mix(base, (255, 255, 255), 0.25) if not hover else mix(base, (235, 255, 255), 0.6)
    bot = scale(base, 0.35) if not hover else mix(scale(base, 0.6), (40, 200, 255), 0.35)
    body = vgrad((W, H), top, bot)
    m = rounded_mask((W, H), H // 2 - s, inset=3 * s)
    img.paste(body, (0, 0), m)
    d = ImageDraw.Draw(img)
    edge = (255, 255, 255, 255) if hover else mix(base, (255, 255, 255), 0.6) + (255,)
    d.rounded_rectangle((3 * s, 3 * s, W - 3 * s, H - 3 * s), radius=H // 2 - s, outline=edge,
                        width=int(1.5 * s))
    hl = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ImageDraw.Draw(hl).rounded_rectangle((8 * s, 5 * s, W - 8 * s, H // 2), radius=H // 4,
                                         fill=(255, 255, 255, 70))
    img = Image.alpha_composite(img, hl.filter(ImageFilter.GaussianBlur(s)))
    if hover:
        g = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        ImageDraw.Draw(g).rounded_rectangle((3 * s, 3 * s, W - 3 * s, H - 3 * s),
                                            radius=H // 2 - s, outline=(120, 220, 255, 255),
                                            width=3 * s)
        img = Image.alpha_composite(g.filter(ImageFilter.GaussianBlur(2 * s)), img)
    return down(img, (w, h))


def toggle_img(size, radio, hover, checked):
    s = SS
    W = size * s
    img = Image.new("RGBA", (W, W), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    rim = (255, 255, 255, 255) if hover else (140, 190, 240, 255)
    box = (3 * s, 3 * s, W - 3 * s, W - 3 * s)
    if radio:
        d.ellipse(box, fill=(10, 20, 40, 230), outline=rim, width=2 * s)
    else:
        d.rounded_rectangle(box, radius=5 * s, fill=(10, 20, 40, 230), outline=rim, width=2 * s)
    if checked:
        c = (90, 255, 160, 255)
        if radio:
            r = W * 0.2
            d.ellipse((W / 2 - r, W / 2 - r, W / 2 + r, W / 2 + r), fill=c)
        else:
            d.line((W * 0.27, W * 0.52, W * 0.45, W * 0.7, W * 0.75, W * 0.3), fill=c,
                   width=int(3.5 * s), joint="curve")
        img = glow(img, 2 * s)
    if hover:
        g = Image.new("RGBA", (W, W), (0, 0, 0, 0))
        ImageDraw.Draw(g).ellipse(box, outline=(120, 220, 255, 200), width=3 * s) if radio else \
            ImageDraw.Draw(g).rounded_rectangle(box, radius=5 * s, outline=(120, 220, 255, 200),
                                                width=3 * s)
        img = Image.alpha_composite(g.filter(ImageFilter.GaussianBlur(2 * s)), img)
    return down(img, (size, size))


def panel_frame(w, h, alpha=200):
    s = 2
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((6 * s, 6 * s, W - 6 * s, H - 6 * s), radius=18 * s,
                        fill=(6, 12, 30, alpha), outline=(90, 170, 255, 255), width=2 * s)
    g = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ImageDraw.Draw(g).rounded_rectangle((6 * s, 6 * s, W - 6 * s, H - 6 * s), radius=18 * s,
                                        outline=(60, 150, 255, 200), width=5 * s)
    img = Image.alpha_composite(g.filter(ImageFilter.GaussianBlur(4 * s)), img)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((14 * s, 14 * s, W - 14 * s, H - 14 * s), radius=12 * s,
                        outline=(40, 80, 140, 160), width=s)
    return down(img, (w, h))


def logo_img(hover):
    s = 2
    W, H = 520 * s, 130 * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    fnt = font(96 * s)
    txt = "ORBALO"
    text_center(d, (0, 0, W, H), txt, fnt, (255, 255, 255, 255))
    grad = vgrad((W, H), (200, 240, 255), (30, 110, 255) if not hover else (120, 60, 255))
    img = Image.composite(grad, Image.new("RGBA", (W, H), (0, 0, 0, 0)), img.split()[3])
    outline = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    text_center(ImageDraw.Draw(outline), (0, 0, W, H), txt, fnt, (255, 255, 255, 255),
                stroke=3 * s, stroke_fill=(255, 255, 255, 255))
    halo_c = (60, 160, 255, 255) if not hover else (255, 120, 255, 255)
    halo = Image.new("RGBA", (W, H), halo_c[:3] + (0,))
    halo.putalpha(outline.split()[3])
    halo = halo.filter(ImageFilter.GaussianBlur(8 * s))
    rim = Image.new("RGBA", (W, H), (230, 245, 255, 0))
    rim.putalpha(outline.split()[3])
    out = Image.alpha_composite(halo, rim)
    out = Image.alpha_composite(out, img)
    # an orbiting ring through the letters
    ring = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ImageDraw.Draw(ring).ellipse((30 * s, 50 * s, W - 30 * s, H - 8 * s),
                                 outline=(255, 200, 90, 200), width=3 * s)
    out = Image.alpha_composite(out, ring.filter(ImageFilter.GaussianBlur(s)))
    return down(out, (520, 130))


def stage_img(pal, hover):
    s = SS
    w, h = 150, 84
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    main = pal["main"]
    sky = space_background(hash_seed(pal["name"]), pal["sky"], W // s * 2, H // s * 2,
                           planet=False).resize((W - 8 * s, H - 8 * s))
    m = rounded_mask((W - 8 * s, H - 8 * s), 10 * s)
    img.paste(sky.convert("RGBA"), (4 * s, 4 * s), m)
    d = ImageDraw.Draw(img)
    # a small brick wall picture in the mission's colours
    for row in range(3):
        for col in range(6):
            x = W * 0.14 + col * W * 0.12
            y = H * 0.22 + row * H * 0.12
            c = [main, pal["alt"], pal["accent"]][row]
            d.rounded_rectangle((x, y, x + W * 0.1, y + H * 0.09), radius=s, fill=c + (255,))
    rim = (255, 255, 255, 255) if hover else mix(main, (255, 255, 255), 0.5) + (255,)
    d.rounded_rectangle((4 * s, 4 * s, W - 4 * s, H - 4 * s), radius=10 * s, outline=rim,
                        width=int(2.5 * s))
    if hover:
        g = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        ImageDraw.Draw(g).rounded_rectangle((4 * s, 4 * s, W - 4 * s, H - 4 * s),
                                            radius=10 * s, outline=main + (255,), width=5 * s)
        img = Image.alpha_composite(g.filter(ImageFilter.GaussianBlur(3 * s)), img)
    return down(img, (w, h))


def hash_seed(text):
    return sum((i + 1) * ord(c) for i, c in enumerate(text))


def lock_img():
    s = SS
    W, H = 30 * s, 34 * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.arc((7 * s, 2 * s, W - 7 * s, 22 * s), 180, 360, fill=(200, 205, 215, 255), width=4 * s)
    d.line((8.5 * s, 12 * s, 8.5 * s, 16 * s), fill=(200, 205, 215, 255), width=4 * s)
    d.line((W - 8.5 * s, 12 * s, W - 8.5 * s, 16 * s), fill=(200, 205, 215, 255), width=4 * s)
    d.rounded_rectangle((3 * s, 14 * s, W - 3 * s, H - 2 * s), radius=4 * s,
                        fill=(230, 60, 50, 255), outline=(255, 220, 210, 255), width=s)
    d.ellipse((W / 2 - 3 * s, 19 * s, W / 2 + 3 * s, 25 * s), fill=(40, 10, 10, 255))
    d.rectangle((W / 2 - 1.2 * s, 23 * s, W / 2 + 1.2 * s, 29 * s), fill=(40, 10, 10, 255))
    img = glow(img, 2 * s, 0.6)
    return down(img, (30, 34))


def cursor_img():
    s = SS
    W = 32 * s
    img = Image.new("RGBA", (W, W), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    pts = [(1 * s, 1 * s), (1 * s, 24 * s), (7 * s, 18 * s), (11 * s, 28 * s), (15 * s, 26 * s),
           (11 * s, 17 * s), (19 * s, 17 * s)]
    d.polygon(pts, fill=(120, 220, 255, 255), outline=(10, 20, 40, 255))
    d.line(pts + [pts[0]], fill=(10, 20, 40, 255), width=int(1.5 * s))
    d.line((3 * s, 5 * s, 3 * s, 18 * s), fill=(230, 250, 255, 255), width=s)
    return down(img, (32, 32))


def slider_track(hover):
    s = SS
    w, h = 200, 24
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2 * s, 8 * s, W - 2 * s, H - 8 * s), radius=4 * s, fill=(10, 20, 40, 240),
                        outline=(255, 255, 255, 255) if hover else (110, 160, 220, 255),
                        width=s)
    for i in range(11):
        x = 4 * s + i * (W - 8 * s) / 10
        d.line((x, 2 * s, x, 6 * s), fill=(110, 160, 220, 200), width=s)
    grad = Image.linear_gradient("L").rotate(90).resize((W - 8 * s, 4 * s))
    bar = Image.new("RGBA", grad.size, (60, 200, 255, 255))
    bar.putalpha(grad.point(lambda v: clamp(255 - v * 0.8)))
    img.alpha_composite(bar, (4 * s, 10 * s))
    return down(img, (w, h))


def slider_thumb(hover):
    s = SS
    w, h = 20, 30
    W, H = w * s, h * s
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    body = vgrad((W, H), (240, 250, 255), (80, 130, 200) if not hover else (120, 220, 255))
    img.paste(body, (0, 0), rounded_mask((W, H), 5 * s, inset=2 * s))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2 * s, 2 * s, W - 2 * s, H - 2 * s), radius=5 * s,
                        outline=(20, 40, 80, 255), width=s)
    for y in (11, 15, 19):
        d.line((6 * s, y * s, W - 6 * s, y * s), fill=(30, 60, 110, 255), width=s)
    if hover:
        img = glow(img, 2 * s)
    return down(img, (w, h))


def make_menu_art(gfx, game_dir):
    menu = os.path.join(gfx, "Menu")
    bg = space_background(7, [(2, 4, 16), (20, 30, 90), (30, 120, 200), (110, 40, 160)])
    save(bg, os.path.join(gfx, "menuback.jpg"))
    save(cursor_img(), os.path.join(gfx, "cursor.png"))
    save(lock_img(), os.path.join(gfx, "x.png"))
    blue = (40, 110, 220)
    save(button_img(280, 50, blue, False), os.path.join(menu, "button.png"))
    save(button_img(280, 50, blue, True), os.path.join(menu, "button_over.png"))
    for radio, name in ((True, "radio"), (False, "check")):
        save(toggle_img(32, radio, False, False), os.path.join(menu, name + ".png"))
        save(toggle_img(32, radio, True, False), os.path.join(menu, name + "_over.png"))
        save(toggle_img(32, radio, False, True), os.path.join(menu, name + "_on.png"))
        save(toggle_img(32, radio, True, True), os.path.join(menu, name + "_on_over.png"))
    save(slider_track(False), os.path.join(menu, "track.png"))
    save(slider_track(True), os.path.join(menu, "track_over.png"))
    save(slider_thumb(False), os.path.join(menu, "thumb.png"))
    save(slider_thumb(True), os.path.join(menu, "thumb_over.png"))
    save(panel_frame(640, 480), os.path.join(menu, "frame.png"))
    save(panel_frame(480, 240, 225), os.path.join(menu, "dialog.png"))
    save(logo_img(False), os.path.join(menu, "logo.png"))
    save(logo_img(True), os.path.join(menu, "logo_over.png"))
    for i, pal in enumerate(MISSIONS.values()):
        save(stage_img(pal, False), os.path.join(menu, "stage%d.png" % (i + 1)))
        save(stage_img(pal, True), os.path.join(menu, "stage%d_over.png" % (i + 1)))
    green = (30, 150, 90)
    save(button_img(320, 44, (50, 70, 110), False), os.path.join(menu, "player.png"))
    save(button_img(320, 44, (50, 70, 110), True), os.path.join(menu, "player_over.png"))
    save(button_img(320, 44, green, False), os.path.join(menu, "player_on.png"))
    save(button_img(320, 44, green, True), os.path.join(menu, "player_on_over.png"))
    # edit field frame
    s = 2
    ef = Image.new("RGBA", (360 * s, 56 * s), (0, 0, 0, 0))
    ImageDraw.Draw(ef).rounded_rectangle((2 * s, 2 * s, 358 * s, 54 * s), radius=10 * s,
                                         fill=(2, 6, 16, 235), outline=(120, 200, 255, 255),
                                         width=2 * s)
    save(down(ef, (360, 56)), os.path.join(menu, "editbox.png"))


def icon_img():
    """The window icon: a ball flying off a brick above the paddle."""
    s = SS
    W = 32 * s
    img = Image.new("RGBA", (W, W), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1 * s, 0, W - 1 * s, W - 1), radius=6 * s, fill=(6, 12, 34, 255))
    d.rounded_rectangle((4 * s, 4 * s, 28 * s, 11 * s), radius=2 * s, fill=(40, 150, 255, 255))
    d.rounded_rectangle((6 * s, 25 * s, 26 * s, 28 * s), radius=1 * s, fill=(200, 210, 230, 255))
    ball = radial((9 * s, 9 * s), (255, 255, 255, 255), (70, 90, 120, 255), power=0.8)
    img.paste(ball, (14 * s, 14 * s), rounded_mask(ball.size, 9 * s // 2))
    return down(img, (32, 32))


def make_loading_bar(game_dir):
    lang = os.path.join(game_dir, "English")
    s = SS
    W, H = 200 * s, 54 * s
    empty = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(empty)
    d.rounded_rectangle((2 * s, 12 * s, W - 2 * s, H - 12 * s), radius=10 * s,
                        fill=(8, 14, 30, 240), outline=(100, 150, 210, 255), width=2 * s)
    full = empty.copy()
    fill = vgrad((W - 10 * s, H - 32 * s), (170, 240, 255), (20, 110, 230))
    full.paste(fill, (5 * s, 16 * s), rounded_mask(fill.size, 7 * s))
    d = ImageDraw.Draw(full)
    for x in range(10, 200, 12):
        d.line((x * s, 17 * s, (x - 6) * s, (H / s - 17) * s), fill=(255, 255, 255, 60), width=2 * s)
    full = glow(full, 3 * s, 0.7)
    save(down(empty, (200, 54)), os.path.join(lang, "loading_empty.png"))
    save(down(full, (200, 54)), os.path.join(lang, "loading_full.png"))


def main():
    game_dir = sys.argv[1]
    gfx = os.path.join(game_dir, "Graphics")
    make_bricks(gfx)
    make_balls(gfx)
    make_paddle(gfx)
    make_bonuses(gfx)
    make_shots(gfx)
    make_robots(gfx)
    make_effects(gfx)
    make_overlays(gfx)
    make_stats(gfx)
    make_backgrounds(gfx)
    make_menu_art(gfx, game_dir)
    make_loading_bar(game_dir)
    save(icon_img(), os.path.join(game_dir, "icon.png"))


if __name__ == "__main__":
    main()
