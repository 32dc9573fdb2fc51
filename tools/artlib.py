"""Small drawing helpers shared by the image and font generators.

Everything here is deterministic: no clocks, no unseeded randomness, and PNG
files are written without metadata so the same inputs give the same bytes.
"""
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
SS = 4  # supersampling factor for anti-aliased shapes


def font(size, bold=True, condensed=False, mono=False):
    name = "DejaVuSans"
    if mono:
        name = "DejaVuSansMono"
    elif condensed:
        name = "DejaVuSansCondensed"
    if bold:
        name += "-Bold"
    return ImageFont.truetype(FONT_DIR + name + ".ttf", int(size))


def save(img, path):
    """Write PNG without metadata, JPEG with fixed settings (RGB on black)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if path.lower().endswith(".jpg"):
        if img.mode != "RGB":
            bg = Image.new("RGB", img.size, (0, 0, 0))
            if img.mode == "RGBA":
                bg.paste(img, mask=img.split()[3])
            else:
                bg.paste(img.convert("RGB"))
            img = bg
        img.save(path, "JPEG", quality=92, optimize=False, progressive=False,
                 subsampling=0)
    else:
        img.save(path, "PNG", optimize=False, compress_level=9)


def clamp(v):
    return max(0, min(255, int(round(v))))


def mix(c1, c2, t):
    return tuple(clamp(a + (b - a) * t) for a, b in zip(c1, c2))


def scale(c, f):
    return tuple(clamp(v * f) for v in c[:3]) + tuple(c[3:])


def vgrad(size, top, bottom):
    """RGBA vertical gradient from top colour to bottom colour."""
    w, h = size
    mask = Image.linear_gradient("L").resize((w, h))
    a = Image.new("RGBA", (w, h), tuple(top[:3]) + (255,))
    b = Image.new("RGBA", (w, h), tuple(bottom[:3]) + (255,))
    return Image.composite(b, a, mask)


def radial(size, inner, outer, power=1.0):
    """Radial gradient (RGBA) from the centre colour to the rim colour."""
    w, h = size
    mask = Image.radial_gradient("L").resize((w, h))
    if power != 1.0:
        mask = mask.point(lambda v: clamp(255 * (v / 255.0) ** power))
    a = Image.new("RGBA", (w, h), inner)
    b = Image.new("RGBA", (w, h), outer)
    return Image.composite(b, a, mask)


def soft_blob(size, color, power=2.0):
    """A round soft glow: colour at the centre fading to transparent."""
    w, h = size
    mask = Image.radial_gradient("L").resize((w, h))
    alpha = mask.point(lambda v: clamp(255 * max(0.0, 1 - v / 180.0) ** power))
    img = Image.new("RGBA", (w, h), tuple(color[:3]) + (255,))
    img.putalpha(alpha)
    return img


def rounded_mask(size, radius, inset=0):
    w, h = size
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((inset, inset, w - 1 - inset, h - 1 - inset),
                                        radius=radius, fill=255)
    return m


def down(img, size):
    return img.resize(size, Image.LANCZOS)


def text_center(draw, box, text, fnt, fill, stroke=0, stroke_fill=None):
    x0, y0, x1, y1 = box
    bb = draw.textbbox((0, 0), text, font=fnt, stroke_width=stroke)
    tw, th = bb[2] - bb[0], bb[3] - bb[1]
    x = (x0 + x1) / 2 - tw / 2 - bb[0]
    y = (y0 + y1) / 2 - th / 2 - bb[1]
    draw.text((x, y), text, font=fnt, fill=fill, stroke_width=stroke,
              stroke_fill=stroke_fill)


def glow(img, radius, strength=1.0):
    """Add a blurred copy under the image (for light-on-dark art)."""
    blur = img.filter(ImageFilter.GaussianBlur(radius))
    if strength != 1.0:
        r, g, b, a = blur.split()
        a = a.point(lambda v: clamp(v * strength))
        blur = Image.merge("RGBA", (r, g, b, a))
    return Image.alpha_composite(blur, img)
