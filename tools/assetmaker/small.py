"""The small window pictures: the game's icon, the hand cursor, the toolbar
bitmaps and the ornament in the window's top-left corner.

They are drawn larger and averaged down like the library pictures, then stored
in the Windows formats the game reads (BMP, ICO, CUR) by writers of our own,
and the corner ornament as a GIF of an exact length.
"""

import math
import struct

import numpy as np
from PIL import Image, ImageDraw

from .canvas import F32
from .gif import gif_bytes
from .palette import make_palette, nearest


BUTTON_FACE = (0xF0, 0xF0, 0xF0)   # background of the toolbar bitmaps


def bgr0(palette):
    """Palette entries as Windows RGBQUADs (blue, green, red, 0)."""
    out = bytearray()
    for r, g, b in palette:
        out += bytes([b, g, r, 0])
    return bytes(out)


def pack_rows(indices, bpp):
    """Pixel rows bottom-up, packed at `bpp` bits, each row padded to 4 bytes."""
    h, w = indices.shape
    rows = []
    for y in range(h - 1, -1, -1):
        bits = 0
        nbits = 0
        row = bytearray()
        for x in range(w):
            bits = (bits << bpp) | int(indices[y, x])
            nbits += bpp
            if nbits == 8:
                row.append(bits)
                bits = 0
                nbits = 0
        if nbits:
            row.append(bits << (8 - nbits))
        while len(row) % 4:
            row.append(0)
        rows.append(bytes(row))
    return b''.join(rows)


def info_header(w, h, bpp, image_size, colours):
    return struct.pack('<IiiHHIIiiII', 40, w, h, 1, bpp, 0, image_size, 0, 0, colours, 0)


def bmp_bytes(indices, palette, bpp):
    pal = bgr0(palette)
    pixels = pack_rows(indices, bpp)
    offset = 14 + 40 + len(pal)
    h, w = indices.shape
    return (b'BM' + struct.pack('<IHHI', offset + len(pixels), 0, 0, offset) +
            info_header(w, h, bpp, len(pixels), len(palette)) + pal + pixels)


def icon_image_bytes(indices, palette, bpp, transparent_mask):
    """The image inside an .ico/.cur: header (height doubled), palette, colour rows, AND mask."""
    h, w = indices.shape
    pal = bgr0(palette)
    xor = pack_rows(indices, bpp)
    andm = pack_rows(transparent_mask.astype(np.uint8), 1)
    return info_header(w, h * 2, bpp, len(xor) + len(andm), len(palette) if bpp == 4 else 0 if bpp > 8 else len(palette)) + pal + xor + andm


def nearest_in(rgb, palette):
    return nearest(np.asarray(rgb, F32), np.array(palette, np.int64))


def draw_small(size, scale, painter):
    """Draws at `scale` times the size and averages down; returns RGBA as floats."""
    w, h = size
    im = Image.new('RGBA', (w * scale, h * scale), (0, 0, 0, 0))
    painter(ImageDraw.Draw(im), scale)
    a = np.asarray(im, F32).reshape(h, scale, w, scale, 4)
    alpha = a[..., 3].mean(axis=(1, 3))
    rgb = (a[..., :3] * a[..., 3:4]).sum(axis=(1, 3)) / np.maximum(a[..., 3].sum(axis=(1, 3)), 1)[..., None]
    return rgb, alpha / 255


ICON_PALETTE = [(0, 0, 0), (40, 30, 60), (220, 50, 60), (150, 20, 40), (50, 110, 220), (20, 50, 140), (60, 180, 80),
                (20, 100, 40), (250, 200, 40), (190, 130, 10), (255, 255, 255), (200, 200, 210), (255, 150, 160),
                (140, 190, 255), (160, 230, 150), (255, 235, 150)]


def make_icon():
    """A 2 x 2 jigsaw of coloured pieces, one lifted out a little."""
    pieces = [((3, 3), 2, 12), ((16, 3), 4, 13), ((3, 16), 6, 14), ((17, 17), 8, 15)]

    def painter(d, s):
        for (x, y), ci, li in pieces:
            base = ICON_PALETTE[ci]
            box = [x * s, y * s, (x + 12) * s, (y + 12) * s]
            d.rectangle(box, fill=ICON_PALETTE[1] + (255,))
            d.rectangle([box[0] + s, box[1] + s, box[2] - s, box[3] - s], fill=base + (255,))
            d.rectangle([box[0] + s, box[1] + s, box[2] - s, box[1] + 3 * s], fill=ICON_PALETTE[li] + (255,))
            d.rectangle([box[0] + s, box[1] + s, box[0] + 3 * s, box[3] - s], fill=ICON_PALETTE[li] + (255,))
            d.rectangle([box[0] + 3 * s, box[3] - 3 * s, box[2] - s, box[3] - s], fill=ICON_PALETTE[ci + 1] + (255,))
        # knobs joining the pieces
        for (cx, cy), ci in (((15.5, 9), 2), ((9, 15.5), 2), ((22.5, 16), 4), ((16, 22.5), 6)):
            d.ellipse([(cx - 2.6) * s, (cy - 2.6) * s, (cx + 2.6) * s, (cy + 2.6) * s], fill=ICON_PALETTE[1] + (255,))
            d.ellipse([(cx - 1.7) * s, (cy - 1.7) * s, (cx + 1.7) * s, (cy + 1.7) * s], fill=ICON_PALETTE[ci] + (255,))
        d.ellipse([25 * s, 2 * s, 30 * s, 7 * s], fill=ICON_PALETTE[10] + (255,))
        d.polygon([(27.5 * s, 0), (28.3 * s, 3.7 * s), (31.5 * s, 4.5 * s), (28.3 * s, 5.3 * s), (27.5 * s, 9 * s),
                   (26.7 * s, 5.3 * s), (23.5 * s, 4.5 * s), (26.7 * s, 3.7 * s)], fill=ICON_PALETTE[15] + (255,))

    rgb, alpha = draw_small((32, 32), 8, painter)
    opaque = alpha >= 0.5
    idx = nearest_in(rgb, ICON_PALETTE)
    idx[~opaque] = 0
    image = icon_image_bytes(idx, ICON_PALETTE, 4, ~opaque)
    head = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', 32, 32, 16, 0, 1, 4, len(image), 22)
    return head + image


HAND = """
....XXX.........................
...XoooX........................
...XoooX........................
...XoooX........................
...XoooX........................
...XoooXXXX.....................
...XoooXoooXXX..................
...XoooXoooXooXXX...............
XXXXoooXoooXooXooX..............
XoooXooooooooooooX..............
XooooXoooooooooooX..............
.XoooooooooooooooX..............
.XoooooooooooooooX..............
..XooooooooooooooX..............
..XoooooooooooooX...............
...XooooooooooooX...............
...XoooooooooooX................
....XooooooooooX................
....XooooooooooX................
....XXXXXXXXXXXX................
"""


def make_cursor():
    """A pointing hand, black outline and white fill, fingertip at (5, 0)."""
    rows = [r for r in HAND.strip('\n').split('\n')]
    xor = np.zeros((32, 32), np.uint8)      # 1 = white where the mask is clear
    transparent = np.ones((32, 32), bool)   # AND mask: 1 leaves the screen as it is
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == 'X':
                transparent[y, x] = False
            elif ch == 'o':
                transparent[y, x] = False
                xor[y, x] = 1
    image = icon_image_bytes(xor, [(0, 0, 0), (255, 255, 255)], 1, transparent)
    head = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', 32, 32, 2, 0, 5, 0, len(image), 22)
    return head + image


TOOL_PALETTE = [BUTTON_FACE, (0, 0, 0), (128, 128, 128), (255, 255, 255), (150, 20, 30), (210, 40, 50), (250, 110, 110),
                (20, 50, 140), (40, 100, 210), (120, 170, 250), (60, 60, 60), (200, 200, 200), (240, 200, 60),
                (180, 120, 20), (60, 150, 70), (255, 240, 180)]


def tool_bitmap(size, painter, palette):
    rgb, alpha = draw_small(size, 8, painter)
    bg = np.array(BUTTON_FACE, F32)
    rgb = rgb * alpha[..., None] + bg * (1 - alpha[..., None])
    return nearest_in(rgb, palette)


def make_close():
    def painter(d, s):
        for off, colour, wdt in ((0.6, TOOL_PALETTE[4], 3.6), (0.0, TOOL_PALETTE[5], 2.4)):
            d.line([((3 + off) * s, (3 + off) * s), ((13 + off) * s, (13 + off) * s)], fill=colour + (255,), width=int(wdt * s))
            d.line([((13 + off) * s, (3 + off) * s), ((3 + off) * s, (13 + off) * s)], fill=colour + (255,), width=int(wdt * s))
        d.line([(3.5 * s, 3.2 * s), (7 * s, 6.7 * s)], fill=TOOL_PALETTE[6] + (255,), width=int(0.8 * s))
        d.line([(12.5 * s, 3.2 * s), (9.5 * s, 6.2 * s)], fill=TOOL_PALETTE[6] + (255,), width=int(0.8 * s))
    return bmp_bytes(tool_bitmap((16, 16), painter, TOOL_PALETTE), TOOL_PALETTE, 4)


def make_help():
    def painter(d, s):
        d.ellipse([0.5 * s, 0.5 * s, 15.5 * s, 15.5 * s], fill=TOOL_PALETTE[7] + (255,))
        d.ellipse([1.5 * s, 1.5 * s, 14.5 * s, 14.5 * s], fill=TOOL_PALETTE[8] + (255,))
        d.ellipse([3 * s, 2 * s, 10 * s, 7 * s], fill=TOOL_PALETTE[9] + (255,))
        d.arc([4.8 * s, 2.8 * s, 11.2 * s, 8.6 * s], 180, 90, fill=TOOL_PALETTE[3] + (255,), width=int(1.9 * s))
        d.line([(8 * s, 8.2 * s), (8 * s, 10.2 * s)], fill=TOOL_PALETTE[3] + (255,), width=int(1.9 * s))
        d.ellipse([6.9 * s, 11.1 * s, 9.1 * s, 13.3 * s], fill=TOOL_PALETTE[3] + (255,))
    return bmp_bytes(tool_bitmap((16, 16), painter, TOOL_PALETTE), TOOL_PALETTE, 4)


def make_new_puzzle():
    """Four coloured puzzle squares with a sparkle: 'start a new puzzle'."""
    palette = [BUTTON_FACE]
    for r in range(6):
        for g in range(6):
            for b in range(6):
                palette.append((r * 51, g * 51, b * 51))
    grey = [(v, v, v) for v in range(8, 256, 12)]
    palette += grey[:256 - len(palette)]
    palette += [(0, 0, 0)] * (256 - len(palette))

    def painter(d, s):
        squares = [((1, 3), (220, 60, 60)), ((7, 3), (60, 120, 230)), ((1, 9), (60, 170, 80)), ((7, 9), (240, 190, 40))]
        for (x, y), colour in squares:
            d.rectangle([x * s, y * s, (x + 6) * s - 1, (y + 6) * s - 1], fill=(40, 40, 60, 255))
            d.rectangle([(x + 0.8) * s, (y + 0.8) * s, (x + 5.2) * s, (y + 5.2) * s], fill=colour + (255,))
            d.rectangle([(x + 0.8) * s, (y + 0.8) * s, (x + 5.2) * s, (y + 1.8) * s],
                        fill=tuple(min(255, v + 70) for v in colour) + (255,))
        d.polygon([(13 * s, 0), (13.7 * s, 2.3 * s), (16 * s, 3 * s), (13.7 * s, 3.7 * s), (13 * s, 6 * s),
                   (12.3 * s, 3.7 * s), (10 * s, 3 * s), (12.3 * s, 2.3 * s)], fill=(255, 220, 40, 255))
        d.ellipse([12.2 * s, 2.2 * s, 13.8 * s, 3.8 * s], fill=(255, 255, 230, 255))

    idx = tool_bitmap((16, 15), painter, palette)
    return bmp_bytes(idx, palette, 8)


CORNER_SIZE = (24, 29)
CORNER_BYTES = 1315


def corner_picture(grain):
    """The ornament for the top-left corner of the window: a gold scroll on dark stone.

    `grain` is the number of speckles in the stone; it is chosen so the file has
    its expected length."""
    w, h = CORNER_SIZE
    yy, xx = np.mgrid[0:h, 0:w].astype(F32)
    # dark stone, matching the dark grey bar to the right at the top, darker lower down
    base = 0x40 - np.floor(yy / 4) * 3.0
    rs = np.random.RandomState(2024)
    order = rs.permutation(w * h)
    signs = rs.choice([-4.0, -2.0, 3.0, 5.0], w * h).astype(F32)
    speckle = np.zeros(w * h, F32)
    speckle[order[:grain]] = signs[:grain]
    stone = base + speckle.reshape(h, w)
    rgb = np.stack([stone * 0.95, stone * 0.97, stone * 1.05], -1)
    # gold scroll: a spiral with a leaf, shaded by distance to its centre line
    scale = 4
    im = Image.new('L', (w * scale, h * scale), 0)
    d = ImageDraw.Draw(im)
    pts = []
    for k in range(120):
        t = k / 119 * 4.2 * math.pi
        r = 1.2 + t * 0.62
        pts.append(((11 + math.cos(t) * r) * scale, (12 + math.sin(t) * r * 1.05) * scale))
    d.line(pts, fill=255, width=int(2.2 * scale), joint='curve')
    d.polygon([(2 * scale, 27 * scale), (8 * scale, 20 * scale), (6 * scale, 27.5 * scale)], fill=255)
    d.ellipse([16 * scale, 21 * scale, 22 * scale, 27 * scale], fill=255)
    gold_mask = np.asarray(im, F32).reshape(h, scale, w, scale).mean(axis=(1, 3)) / 255
    shade = 0.7 + 0.3 * np.clip(1 - (xx + yy) / (w + h), 0, 1)
    gold = np.stack([235 * shade, 185 * shade, 70 * shade], -1)
    rgb = rgb * (1 - gold_mask[..., None]) + np.clip(gold, 0, 255) * gold_mask[..., None]
    # a small red gem in the heart of the scroll
    gem = np.clip(2.2 - np.hypot(xx - 11, yy - 12), 0, 1)
    rgb = rgb * (1 - gem[..., None]) + np.array([220, 40, 60], F32) * gem[..., None]
    rgb[int(11), int(10)] = (255, 200, 210)
    return np.clip(rgb, 0, 255)


def make_corner():
    """Chooses the stone grain so the ornament file is exactly CORNER_BYTES long."""
    best = None
    for grain in range(0, 24 * 29):
        rgb = corner_picture(grain)
        img = Image.fromarray(np.round(rgb).astype(np.uint8), 'RGB')
        pal = make_palette(img, 256)
        idx = nearest(np.asarray(img, F32), pal)
        data = gif_bytes(idx, pal)
        if len(data) == CORNER_BYTES:
            return data, grain
        if best is None or abs(len(data) - CORNER_BYTES) < abs(len(best[0]) - CORNER_BYTES):
            best = (data, grain)
    return best
