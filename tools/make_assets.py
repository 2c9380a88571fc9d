#!/usr/bin/python3
"""Draws every picture that Morvelle embeds and writes the files byte by byte.

Run from the repository root:

    /usr/bin/python3 tools/make_assets.py

It writes the fifty library pictures assets/pictures/00.gif .. 49.gif and the
small window pictures in assets/small/ (icon, cursor, toolbar bitmaps and the
corner ornament). All drawing is done here with numpy and Pillow; the GIF, BMP,
ICO and CUR containers and the GIF LZW stream are written by this script so that
the layout of every file is exactly what the game expects. Output is the same
on every run: every random choice comes from a fixed seed, and no font or clock
is consulted.

Each library picture is cut by the game into 4 x 4 cells of 60 x 45 pixels and
"solved" is decided cell by cell, so every cell of a picture must look unlike
every other cell. The script measures that after drawing and prints, per
picture, the smallest mean absolute RGB difference between two of its cells.
"""

import math
import os
import struct
import sys

import numpy as np
from PIL import Image, ImageDraw

W, H = 240, 180          # size of a library picture
SS = 3                   # pictures are drawn at 3x and averaged down (anti-aliasing)
SW, SH = W * SS, H * SS
CELL_W, CELL_H = 60, 45  # the game cuts each picture into 4 x 4 cells of this size

_GY, _GX = np.mgrid[0:SH, 0:SW]
X = ((_GX + 0.5) / SS).astype(np.float32)   # x of every drawing sample, 0..240
Y = ((_GY + 0.5) / SS).astype(np.float32)   # y of every drawing sample, 0..180
XS = X[0]                                    # x of each sample column
F32 = np.float32

# Pictures stored with a 16-colour table; all others have 256 colours.
SIXTEEN_COLOURS = {6, 7, 8, 11, 17, 19, 24, 31, 37, 41, 44, 45}
# Picture 11 has a star cut out of its sky: colour 15 of its table is transparent.
CUTOUT_PICTURE = 11
CUTOUT_INDEX = 15
CUTOUT_COMMENT = b"Morvelle: a star-shaped window in the evening sky"


# ---------------------------------------------------------------------------
# Colours, masks and noise
# ---------------------------------------------------------------------------

def col(c):
    """A colour as a float RGB triple from '#rrggbb' or a tuple."""
    if isinstance(c, str):
        c = c.lstrip('#')
        return np.array([int(c[i:i + 2], 16) for i in (0, 2, 4)], F32)
    return np.asarray(c, F32)


def mix(a, b, t):
    return col(a) * (1 - t) + col(b) * t


def ramp(t, stops):
    """Maps values t (0..1) through colour stops [(position, colour), ...]."""
    t = np.clip(np.asarray(t, F32), 0, 1)
    pos = [p for p, _ in stops]
    cols = [col(c) for _, c in stops]
    out = np.empty(t.shape + (3,), F32)
    for ch in range(3):
        out[..., ch] = np.interp(t, pos, [c[ch] for c in cols])
    return out


def hsv(h, s, v):
    """HSV (all 0..1, arrays allowed) to RGB 0..255."""
    h = np.asarray(h, F32) % 1.0
    s = np.asarray(s, F32)
    v = np.asarray(v, F32)
    i = np.floor(h * 6).astype(np.int32) % 6
    f = h * 6 - np.floor(h * 6)
    p = v * (1 - s)
    q = v * (1 - s * f)
    t = v * (1 - s * (1 - f))
    r = np.choose(i, [v, q, p, p, t, v])
    g = np.choose(i, [t, v, v, q, p, p])
    b = np.choose(i, [p, p, t, v, v, q])
    return np.stack([r, g, b], -1) * 255


def edge(d):
    """Anti-aliased coverage from a signed distance in picture pixels (positive inside)."""
    return np.clip(d * SS + 0.5, 0, 1).astype(F32)


def smoothstep(a, b, x):
    t = np.clip((x - a) / (b - a), 0, 1)
    return (t * t * (3 - 2 * t)).astype(F32)


def disc(cx, cy, r, soft=0.0):
    d = r - np.hypot(X - cx, Y - cy)
    if soft > 0:
        return np.clip(d / soft + 0.5, 0, 1).astype(F32)
    return edge(d)


def ellipse(cx, cy, rx, ry, angle=0.0, soft=0.0):
    ca, sa = math.cos(angle), math.sin(angle)
    u = ((X - cx) * ca + (Y - cy) * sa) / rx
    v = (-(X - cx) * sa + (Y - cy) * ca) / ry
    q = np.sqrt(u * u + v * v)
    d = (1 - q) * min(rx, ry)
    if soft > 0:
        return np.clip(d / soft + 0.5, 0, 1).astype(F32)
    return edge(d)


def poly(*shapes):
    """Coverage of one or more polygons given in picture coordinates."""
    im = Image.new('L', (SW, SH), 0)
    dr = ImageDraw.Draw(im)
    for pts in shapes:
        dr.polygon([(x * SS, y * SS) for x, y in pts], fill=255)
    return np.asarray(im, F32) / 255


def lines(segments, width):
    """Coverage of thick polylines [(x, y), ...] in picture coordinates."""
    im = Image.new('L', (SW, SH), 0)
    dr = ImageDraw.Draw(im)
    for pts in segments:
        dr.line([(x * SS, y * SS) for x, y in pts], fill=255, width=max(1, int(round(width * SS))),
                joint='curve')
    return np.asarray(im, F32) / 255


def below(curve):
    """Coverage of everything below a curve y(x) given per sample column."""
    return edge(Y - curve[None, :])


def blur(a, r):
    """Gaussian-like blur (three box passes) of a 2-D array; r in picture pixels."""
    k = max(1, int(r * SS))
    out = a.astype(F32)
    for axis in (0, 1):
        for _ in range(3):
            pad = [(0, 0), (0, 0)]
            pad[axis] = (k + 1, k)
            p = np.pad(out, pad, mode='edge')
            c = np.cumsum(p, axis=axis, dtype=np.float64)
            n = out.shape[axis]
            if axis == 0:
                out = ((c[2 * k + 1:2 * k + 1 + n] - c[0:n]) / (2 * k + 1)).astype(F32)
            else:
                out = ((c[:, 2 * k + 1:2 * k + 1 + n] - c[:, 0:n]) / (2 * k + 1)).astype(F32)
    return out


_LATTICES = {}


def _lattice(seed):
    if seed not in _LATTICES:
        _LATTICES[seed] = np.random.RandomState(seed).rand(256, 256).astype(F32)
    return _LATTICES[seed]


def vnoise(u, v, seed):
    """Smooth value noise in 0..1 at lattice coordinates (u, v)."""
    g = _lattice(seed)
    u = np.asarray(u, F32)
    v = np.asarray(v, F32)
    fu = np.floor(u)
    fv = np.floor(v)
    tu = u - fu
    tv = v - fv
    tu = tu * tu * (3 - 2 * tu)
    tv = tv * tv * (3 - 2 * tv)
    iu = fu.astype(np.int64) & 255
    iv = fv.astype(np.int64) & 255
    iu1 = (iu + 1) & 255
    iv1 = (iv + 1) & 255
    a = g[iv, iu] + (g[iv, iu1] - g[iv, iu]) * tu
    b = g[iv1, iu] + (g[iv1, iu1] - g[iv1, iu]) * tu
    return a + (b - a) * tv


def fbm(u, v, seed, octaves=5, gain=0.5):
    """Fractal noise in about 0..1."""
    total = 0.0
    amp = 1.0
    norm = 0.0
    for o in range(octaves):
        total = total + vnoise(u, v, seed * 31 + o) * amp
        norm += amp
        amp *= gain
        u = u * 2.03 + 17.1
        v = v * 2.03 + 9.7
    return (total / norm).astype(F32)


def fbm1(x, seed, octaves=5, gain=0.5):
    """One-dimensional fractal noise in about 0..1."""
    return fbm(np.asarray(x, F32), np.full(np.shape(x), 3.5 + seed * 0.37, F32), seed, octaves, gain)


def ridged(u, v, seed, octaves=5):
    """Noise with sharp crests, for rock and mountain ridges."""
    total = 0.0
    amp = 1.0
    norm = 0.0
    for o in range(octaves):
        n = 1 - np.abs(vnoise(u, v, seed * 37 + o) * 2 - 1)
        total = total + n * n * amp
        norm += amp
        amp *= 0.5
        u = u * 2.1 + 3.3
        v = v * 2.1 + 1.9
    return (total / norm).astype(F32)


class Canvas:
    """A picture being drawn, held at 3x resolution as float RGB."""

    def __init__(self, base=(0, 0, 0)):
        self.px = np.empty((SH, SW, 3), F32)
        if isinstance(base, np.ndarray) and base.ndim == 3:
            self.px[:] = base
        else:
            self.px[:] = col(base)

    def paint(self, mask, colour, alpha=1.0):
        m = (np.clip(mask * alpha, 0, 1)).astype(F32)[..., None]
        c = colour if isinstance(colour, np.ndarray) and colour.ndim == 3 else col(colour)
        self.px += (c - self.px) * m

    def light(self, mask, colour, amount=1.0):
        """Adds light (glows, sparkles)."""
        c = colour if isinstance(colour, np.ndarray) and colour.ndim == 3 else col(colour)
        self.px += mask[..., None] * c * amount
        np.clip(self.px, 0, 255, out=self.px)

    def shade(self, factor):
        """Multiplies brightness by a per-sample factor."""
        self.px *= np.asarray(factor, F32)[..., None]
        np.clip(self.px, 0, 255, out=self.px)

    def dot(self, cx, cy, r, colour, alpha=1.0, soft=0.0, ry=None):
        """Paints a small disc (or ellipse with vertical radius ry) touching only its bounding box."""
        ry = r if ry is None else ry
        x0, x1 = int(max(0, (cx - r - 2) * SS)), int(min(SW, (cx + r + 2) * SS + 1))
        y0, y1 = int(max(0, (cy - ry - 2) * SS)), int(min(SH, (cy + ry + 2) * SS + 1))
        if x0 >= x1 or y0 >= y1:
            return
        dx = (X[y0:y1, x0:x1] - cx) / r
        dy = (Y[y0:y1, x0:x1] - cy) / ry
        d = (1 - np.sqrt(dx * dx + dy * dy)) * min(r, ry)
        m = np.clip(d / soft + 0.5, 0, 1) if soft > 0 else np.clip(d * SS + 0.5, 0, 1)
        m = (m * alpha)[..., None]
        region = self.px[y0:y1, x0:x1]
        region += (col(colour) - region) * m

    def image(self):
        a = self.px.reshape(H, SS, W, SS, 3).mean(axis=(1, 3))
        return Image.fromarray(np.clip(np.round(a), 0, 255).astype(np.uint8), 'RGB')


# ---------------------------------------------------------------------------
# Scenery parts shared by several pictures
# ---------------------------------------------------------------------------

def vgrad(stops, y0=0.0, y1=float(H)):
    return ramp((Y - y0) / (y1 - y0), stops)


def ridge_curve(seed, base, amp, scale, octaves=5, sharp=False):
    """A skyline y(x) for hills and mountains."""
    if sharp:
        n = ridged(XS / scale, np.full(SW, 0.5 + seed, F32), seed, octaves)
    else:
        n = fbm1(XS / scale, seed, octaves)
    return (base - n * amp).astype(F32)


def clouds(c, seed, y0, y1, colour, shadow, cover=0.5, scale=40.0, stretch=3.0, alpha=1.0, x_drift=0.0):
    """Soft clouds in the band y0..y1, lit from above."""
    u = (X + x_drift) / (scale * stretch)
    v = Y / scale
    n = fbm(u, v, seed, 6)
    band = smoothstep(y0, y0 + (y1 - y0) * 0.3, Y) * (1 - smoothstep(y1 - (y1 - y0) * 0.3, y1, Y))
    dens = smoothstep(1 - cover, 1 - cover + 0.22, n * (0.55 + 0.45 * band)) * band
    n2 = fbm(u, (Y - 3) / scale, seed, 6)
    lit = np.clip((n - n2) * 6 + 0.5, 0, 1)
    cc = col(shadow) + (col(colour) - col(shadow)) * lit[..., None]
    c.paint(dens, cc, alpha)
    return dens


def mountains(c, seed, base, amp, scale, top, bottom, snow=None, snow_line=0.55, sharp=True, texture=0.25):
    """A range of mountains: ramp from `top` to `bottom`, sunlit and shaded rock faces, snow caps."""
    curve = ridge_curve(seed, base, amp, scale, 6, sharp)
    m = below(curve)
    depth = np.clip((Y - curve[None, :]) / max(1.0, base - curve.min() + 10), 0, 1)
    colr = ramp(depth, [(0, top), (1, bottom)])
    # rock faces: a ridged field whose slope along x decides light (left) or shade (right)
    f = ridged(X / (scale * 0.35), Y / (scale * 0.22) + seed, seed + 3, 5)
    gx = np.gradient(f, axis=1) * SS * scale * 0.35
    faces = np.clip(0.5 - gx * 0.9, 0, 1)
    grain = fbm(X / 3, Y / 2, seed + 5, 3)
    colr *= ((0.7 + 0.5 * faces) * (1 - texture + texture * 2 * grain))[..., None]
    if snow is not None:
        sl = base - amp * snow_line + (f - 0.5) * amp * 0.45
        snowy = smoothstep(0.5, -0.5, Y - sl) * m
        sc = col(snow) * (0.72 + 0.32 * faces)[..., None]
        colr = colr * (1 - snowy[..., None]) + sc * snowy[..., None]
    c.paint(m, np.clip(colr, 0, 255))
    return curve


def reflect(c, y0, seed, tint, tint_amount=0.3, wave=1.5, darken=0.85, ripple_scale=3.0):
    """Turns everything below y0 into water that mirrors what is above it."""
    yy = np.arange(SH)
    rows = yy >= int(y0 * SS)
    dist = (Y - y0)
    wob = (fbm(X / 30, Y / ripple_scale, seed, 3) - 0.5) * wave * (1 + dist / 30)
    sy = np.clip(2 * y0 - Y + wob * 0.5, 0, y0 - 0.01)
    sx = np.clip(X + wob * 2, 0, W - 0.01)
    iy = np.clip((sy * SS).astype(np.int64), 0, SH - 1)
    ix = np.clip((sx * SS).astype(np.int64), 0, SW - 1)
    src = c.px[iy, ix]
    src = src * darken + col(tint) * tint_amount
    src = src / (darken + tint_amount) * darken + col(tint) * (1 - darken) * 0.6
    c.px[rows] = np.clip(src[rows], 0, 255)


def stars(c, seed, count, ymax=H, xmin=0, xmax=W, bright=1.0, tints=None):
    rs = np.random.RandomState(seed)
    for _ in range(count):
        x = rs.uniform(xmin, xmax)
        y = rs.uniform(0, ymax) ** 1.0
        r = rs.uniform(0.25, 0.9) * (1.6 if rs.rand() < 0.06 else 1)
        b = rs.uniform(0.4, 1.0) * bright
        t = (255, 255, 255) if tints is None else tints[rs.randint(len(tints))]
        x0, x1 = int(max(0, (x - 3) * SS)), int(min(SW, (x + 3) * SS))
        y0, y1 = int(max(0, (y - 3) * SS)), int(min(SH, (y + 3) * SS))
        d = np.hypot(X[y0:y1, x0:x1] - x, Y[y0:y1, x0:x1] - y)
        m = np.clip(1 - d / r, 0, 1) ** 1.5 * b
        c.px[y0:y1, x0:x1] += m[..., None] * (col(t) - c.px[y0:y1, x0:x1]) * 0.9


def glow(cx, cy, r, power=2.0):
    return (np.exp(-(np.hypot(X - cx, Y - cy) / r) ** power)).astype(F32)


def pine(c, x, yb, h, w, colour, tiers=4, snow=None):
    shapes = []
    for t in range(tiers):
        top = yb - h + h * t / tiers * 0.85
        bot = yb - h * 0.12 - (tiers - 1 - t) * h * 0.16
        ww = w * (0.45 + 0.55 * (t + 1) / tiers)
        shapes.append([(x, top), (x + ww / 2, bot), (x - ww / 2, bot)])
    shapes.append([(x - w * 0.06, yb - h * 0.15), (x + w * 0.06, yb - h * 0.15), (x + w * 0.06, yb), (x - w * 0.06, yb)])
    m = poly(*shapes)
    c.paint(m, colour)
    if snow is not None:
        s = poly(*[[(x, yb - h + h * t / tiers * 0.85), (x + w * 0.12, yb - h + h * t / tiers * 0.85 + h * 0.1),
                    (x - w * 0.15, yb - h + h * t / tiers * 0.85 + h * 0.12)] for t in range(tiers)])
        c.paint(s, snow, 0.9)


def leafy_tree(c, rs, x, yb, h, r, leaves, trunk='#4a3222', blobs=18):
    c.paint(poly([(x - r * 0.1, yb), (x + r * 0.1, yb), (x + r * 0.05, yb - h + r), (x - r * 0.05, yb - h + r)]), trunk)
    cy = yb - h + r * 0.2
    for i in range(blobs):
        a = rs.uniform(0, 2 * math.pi)
        d = rs.uniform(0, r * 0.6)
        bx, by = x + math.cos(a) * d, cy + math.sin(a) * d * 0.8
        br = r * rs.uniform(0.3, 0.5)
        shade = 0.75 + 0.5 * (1 - (by - cy + r) / (2 * r)) * (0.6 + 0.4 * (bx < x))
        lc = col(leaves[rs.randint(len(leaves))]) * shade
        c.paint(disc(bx, by, br), np.clip(lc, 0, 255))


def sphere(c, cx, cy, r, colour, light=(-0.55, -0.6), gloss=0.6, ry=None, shine=28, ambient=0.35, tint=None):
    """A shaded ball (or squashed ball with vertical radius ry) lit from the upper left."""
    ry = r if ry is None else ry
    x0, x1 = int(max(0, (cx - r - 1) * SS)), int(min(SW, (cx + r + 1) * SS + 1))
    y0, y1 = int(max(0, (cy - ry - 1) * SS)), int(min(SH, (cy + ry + 1) * SS + 1))
    if x0 >= x1 or y0 >= y1:
        return
    nx = (X[y0:y1, x0:x1] - cx) / r
    ny = (Y[y0:y1, x0:x1] - cy) / ry
    q = nx * nx + ny * ny
    m = np.clip((1 - np.sqrt(q)) * min(r, ry) * SS + 0.5, 0, 1)
    nz = np.sqrt(np.clip(1 - q, 0, 1))
    lx, ly = light
    lz = math.sqrt(max(0.0, 1 - lx * lx - ly * ly))
    lam = np.clip(nx * lx + ny * ly + nz * lz, 0, 1)
    colr = col(colour) * (ambient + (1 - ambient) * 1.1 * lam)[..., None]
    if tint is not None:
        colr += col(tint) * (np.clip(-(nx * lx + ny * ly), 0, 1) * 0.35)[..., None]
    hl = np.clip(nx * lx + ny * ly + nz * lz, 0, 1) ** shine * gloss
    colr = colr + (255 - colr) * hl[..., None]
    region = c.px[y0:y1, x0:x1]
    region += (np.clip(colr, 0, 255) - region) * m[..., None]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def voronoi(points):
    """Nearest and second-nearest distance and the nearest point's number, per sample."""
    d1 = np.full((SH, SW), np.inf, F32)
    d2 = np.full((SH, SW), np.inf, F32)
    who = np.zeros((SH, SW), np.int32)
    for k, (px, py) in enumerate(points):
        d = np.hypot(X - px, Y - py)
        closer = d < d1
        d2 = np.where(closer, d1, np.minimum(d2, d))
        who = np.where(closer, k, who)
        d1 = np.where(closer, d, d1)
    return d1, d2, who


def wash(c, seed, amount, scale=45.0, where=None):
    """Broad, gentle variations of light and tint, like uneven glazes of paint.

    They make every part of a smooth sky, sea or field a little different in
    colour from the parts beside it."""
    for ch in range(3):
        n = fbm(X / scale, Y / scale, seed * 7 + ch, 3)
        f = 1 + amount * (n - 0.5) * 2.4
        if where is not None:
            f = 1 + (f - 1) * where
        c.px[..., ch] *= f
    np.clip(c.px, 0, 255, out=c.px)


def rng(seed):
    return np.random.RandomState(seed)


# ---------------------------------------------------------------------------
# Colour tables
# ---------------------------------------------------------------------------

_BAYER8 = np.array([
    [0, 32, 8, 40, 2, 34, 10, 42], [48, 16, 56, 24, 50, 18, 58, 26],
    [12, 44, 4, 36, 14, 46, 6, 38], [60, 28, 52, 20, 62, 30, 54, 22],
    [3, 35, 11, 43, 1, 33, 9, 41], [51, 19, 59, 27, 49, 17, 57, 25],
    [15, 47, 7, 39, 13, 45, 5, 37], [63, 31, 55, 23, 61, 29, 53, 21]], F32) / 64 - 0.5


def nearest(rgb, palette):
    """Index of the nearest palette colour for every pixel (squared RGB distance)."""
    flat = rgb.reshape(-1, 3).astype(np.float32)
    pal = palette.astype(np.float32)
    best = np.zeros(len(flat), np.int64)
    bestd = np.full(len(flat), np.inf, np.float32)
    for i, p in enumerate(pal):
        d = ((flat - p) ** 2).sum(1)
        better = d < bestd
        best[better] = i
        bestd[better] = d[better]
    return best.reshape(rgb.shape[:2])


def make_palette(img, count):
    """A colour table of `count` colours chosen for the picture (median cut)."""
    q = img.quantize(count, method=Image.Quantize.MEDIANCUT, kmeans=2, dither=Image.Dither.NONE)
    pal = np.array(q.getpalette()[:3 * count], np.int64).reshape(-1, 3)
    if len(pal) < count:
        pal = np.vstack([pal, np.zeros((count - len(pal), 3), np.int64)])
    return pal


def index_picture(img, count, dither=0.0, reserve=0):
    """Reduces a picture to `count` colours.

    Returns (palette as an N x 3 array, indices H x W). `dither` is the strength of
    an ordered (Bayer) dither in RGB levels; 0 maps every pixel to its nearest colour.
    With `reserve`, the last entries of the table are left for the caller.
    """
    pal = make_palette(img, count - reserve)
    rgb = np.asarray(img, F32)
    if dither > 0:
        h, w = rgb.shape[:2]
        b = np.tile(_BAYER8, (h // 8 + 1, w // 8 + 1))[:h, :w]
        rgb = rgb + b[..., None] * dither
    idx = nearest(rgb, pal)
    if reserve:
        pal = np.vstack([pal, np.zeros((reserve, 3), np.int64)])
    return pal, idx


# ---------------------------------------------------------------------------
# GIF container and LZW
# ---------------------------------------------------------------------------

def lzw_encode(data, min_size):
    """GIF-flavoured LZW: variable code width up to 12 bits, clear when the table fills."""
    clear = 1 << min_size
    eoi = clear + 1
    out = bytearray()
    acc = 0
    nbits = 0
    width = min_size + 1
    next_code = eoi + 1
    table = {}

    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    emit(clear)
    prefix = data[0]
    for ch in data[1:]:
        key = (prefix << 8) | ch
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table.clear()
            width = min_size + 1
            next_code = eoi + 1
        prefix = ch
    emit(prefix)
    emit(eoi)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif_bytes(indices, palette, transparent=None, comment=None):
    """A GIF89a file with one image, a global colour table and no local table.

    Extensions are written only when asked for: a comment, and a graphic control
    extension that makes one colour transparent.
    """
    h, w = indices.shape
    n = len(palette)
    bits = n.bit_length() - 1
    assert 1 << bits == n and 2 <= n <= 256
    out = bytearray(b'GIF89a')
    # Logical screen: global table present, 8 bits of colour resolution, unsorted.
    out += struct.pack('<HHBBB', w, h, 0x80 | 0x70 | (bits - 1), 0, 0)
    out += bytes(np.asarray(palette, np.uint8).reshape(-1))
    if comment is not None:
        out += b'\x21\xFE' + bytes([len(comment)]) + comment + b'\x00'
    if transparent is not None:
        # Disposal method 0 (none given), no user input, transparency flag set, no delay.
        out += b'\x21\xF9\x04' + struct.pack('<BHB', 0x01, 0, transparent) + b'\x00'
    out += struct.pack('<BHHHHB', 0x2C, 0, 0, w, h, 0)   # no local table, not interlaced
    min_size = max(2, bits)
    out.append(min_size)
    data = lzw_encode(bytes(np.asarray(indices, np.uint8).reshape(-1)), min_size)
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out += b'\x00\x3B'
    return bytes(out)


# ---------------------------------------------------------------------------
# How alike two cells look
# ---------------------------------------------------------------------------

def cells(rgb):
    return [rgb[r * CELL_H:(r + 1) * CELL_H, c * CELL_W:(c + 1) * CELL_W].astype(np.int32)
            for r in range(4) for c in range(4)]


def cell_distinctness(rgb):
    """Smallest mean absolute RGB difference between two cells, with the pair, and
    the same for 6 x 5 thumbnails (block means) of the cells."""
    cs = cells(rgb)
    thumbs = [c.reshape(5, 9, 6, 10, 3).mean(axis=(1, 3)) for c in cs]
    best = (1e9, None)
    best_t = (1e9, None)
    for i in range(16):
        for j in range(i + 1, 16):
            d = np.abs(cs[i] - cs[j]).mean()
            if d < best[0]:
                best = (d, (i, j))
            t = np.abs(thumbs[i] - thumbs[j]).mean()
            if t < best_t[0]:
                best_t = (t, (i, j))
    return best, best_t


# ---------------------------------------------------------------------------
# The library pictures
# ---------------------------------------------------------------------------

SCENES = {}


def scene(number):
    def register(fn):
        SCENES[number] = fn
        return fn
    return register


def spline(points, steps=8, closed=False):
    """A smooth curve through the points (Catmull-Rom)."""
    pts = list(points)
    if closed:
        pts = [pts[-1]] + pts + pts[:2]
    else:
        pts = [pts[0]] + pts + [pts[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                                    (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    if not closed:
        out.append(pts[-2])
    return out


def frond(x, y, angle, length, droop, width, serrate=True):
    """Outline of a palm leaf growing from (x, y) in direction `angle` and bending down."""
    n = 24
    left, right = [], []
    dx, dy = math.cos(angle), math.sin(angle)
    for i in range(n + 1):
        t = i / n
        px = x + dx * t * length
        py = y + dy * t * length + droop * t * t * length
        tx = dx
        ty = dy + 2 * droop * t
        tl = math.hypot(tx, ty)
        nx, ny = -ty / tl, tx / tl
        wv = width * math.sin(math.pi * min(1.0, t * 1.15)) * (0.45 if serrate and i % 2 else 1.0)
        left.append((px + nx * wv, py + ny * wv))
        right.append((px - nx * wv * 0.8, py - ny * wv * 0.8))
    return left + right[::-1]


def palm(c, x, yb, height, lean, colour_trunk, colour_leaf, rs):
    """A palm tree whose trunk curves by `lean` and ends in a crown of fronds."""
    pts = []
    for i in range(21):
        t = i / 20
        pts.append((x + lean * t * t, yb - height * t))
    for i in range(20):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        w0 = 3.2 - 1.6 * i / 20
        w1 = 3.2 - 1.6 * (i + 1) / 20
        c.paint(poly([(x0 - w0, y0), (x0 + w0, y0), (x1 + w1, y1 + 0.3), (x1 - w1, y1 + 0.3)]),
                col(colour_trunk) * (0.8 + 0.25 * (i % 2)))
    tx, ty = pts[-1]
    for k in range(9):
        a = -math.pi + k * math.pi / 8 + rs.uniform(-0.15, 0.15)
        ln = rs.uniform(0.7, 1.0) * height * 0.55
        leaf = col(colour_leaf) * rs.uniform(0.7, 1.15)
        c.paint(poly(frond(tx, ty, a, ln, rs.uniform(0.3, 0.7), ln * 0.12)), np.clip(leaf, 0, 255))
    for k in range(3):
        c.dot(tx - 2 + k * 2, ty + 2, 1.6, '#3b2a14')


def sky2(left, right, y0=0.0, y1=float(H)):
    """A sky whose colour ramp changes from the left edge to the right edge."""
    t = np.clip(X / W, 0, 1)[..., None]
    return vgrad(left, y0, y1) * (1 - t) + vgrad(right, y0, y1) * t


@scene(0)
def sunset_over_the_sea():
    c = Canvas(sky2([(0, '#10153f'), (0.3, '#3c2466'), (0.6, '#b0405e'), (0.82, '#f08a50'), (1, '#ffd890')],
                    [(0, '#4a1f5e'), (0.3, '#8a3070'), (0.6, '#e0607a'), (0.82, '#ffa060'), (1, '#ffe0a0')], 0, 108))
    sx, sy = 160, 97
    c.light(glow(sx, sy, 60, 1.4), '#ff8a30', 0.55)
    c.light(glow(sx, sy, 16, 2), '#fff0b0', 0.9)
    c.dot(sx, sy, 10, '#fff7dc')
    stars(c, 5, 25, ymax=40, xmax=110, bright=0.7)
    clouds(c, 7, 2, 90, '#ffb27c', '#3b1a4a', cover=0.62, scale=20, stretch=4)
    clouds(c, 8, 55, 102, '#ffd08a', '#a8405a', cover=0.4, scale=10, stretch=5)
    curve = ridge_curve(3, 108, 22, 35)
    curve = (108 - (108 - curve) * smoothstep(100, 40, XS)).astype(F32)
    c.paint(below(curve), '#2a1636')
    far = ridge_curve(4, 108, 6, 12)
    far = (108 - (108 - far) * smoothstep(195, 215, XS) * smoothstep(240, 225, XS)).astype(F32)
    c.paint(below(far), '#6a2c5a')
    reflect(c, 108, 11, '#2c1c4c', wave=2.5, darken=0.8)
    depth = np.clip((Y - 108) / 72, 0, 1)
    path = np.exp(-((X - sx) / (6 + depth * 40)) ** 2) * (Y > 108)
    sparkle = smoothstep(0.58, 0.75, fbm(X / 4, Y / 1.2, 21, 3))
    c.light(path * sparkle, '#ffe0a0', 0.9)
    c.light((Y > 108) * sparkle * 0.35 * (1 - depth), '#ff9a70', 0.4)
    c.shade(1 - 0.45 * depth)
    # a dark headland at the lower left with the evening light on its rim, birds, and a boat
    land = fbm1(XS / 28, 14, 5)
    land = (200 - np.clip(1 - XS / 110, 0, 1) ** 1.3 * 70 - land * 18).astype(F32)
    c.paint(below(land), '#c86a4a')
    c.paint(below(land + 1.2), '#221226')
    c.paint(below(land + 1.2) * fbm(X / 5, Y / 3, 15, 4), '#3a2036', 0.8)
    rs = rng(16)
    for k in range(7):
        bx, by, bs = rs.uniform(175, 236), rs.uniform(12, 40), rs.uniform(2.0, 3.6)
        c.paint(lines([[(bx - bs, by - bs * 0.5), (bx, by), (bx + bs, by - bs * 0.6)]], 0.7), '#2a1430')
    c.paint(poly([(52, 118), (78, 118), (74, 122), (56, 122)]), '#140b18')
    c.paint(poly([(64, 117), (64, 96), (76, 116)], [(63, 117), (63, 100), (55, 116)]), '#1d1020')
    # a thin young moon high on the right
    c.paint(disc(222, 16, 6) * (1 - disc(224.5, 14.5, 5.6)), '#fff4d8')
    c.light(glow(221, 17, 12), '#ffd8c0', 0.2)
    return c


@scene(1)
def alpine_lake():
    c = Canvas(sky2([(0, '#2a64b8'), (0.6, '#8cbde8'), (1, '#e4eef5')], [(0, '#4f86d0'), (0.6, '#b2d4ef'), (1, '#f3efe0')], 0, 100))
    c.light(glow(200, 20, 50, 1.3), '#fff4d0', 0.5)
    clouds(c, 21, 0, 70, '#ffffff', '#8fa4c0', cover=0.55, scale=18, stretch=3)
    mountains(c, 11, 104, 78, 50, '#8f9ab8', '#51607d', snow='#f6f8fc', snow_line=0.42)
    mountains(c, 12, 112, 34, 28, '#3d6b55', '#24443a', sharp=False, texture=0.35)
    rs = rng(13)
    for k in range(60):
        x = rs.uniform(-4, 244)
        h = rs.uniform(7, 14)
        pine(c, x, 119 + rs.uniform(-1, 1), h, h * 0.45, col('#17352b') * rs.uniform(0.8, 1.3))
    reflect(c, 119, 17, '#2d5c70', wave=1.2, darken=0.78)
    c.light((Y > 119) * smoothstep(0.62, 0.8, fbm(X / 12, Y / 1.0, 18, 3)) * (1 - smoothstep(119, 180, Y)), '#ffffff', 0.25)
    # meadow and flowers at the lower right, pines on the left
    mead = (150 + 30 * (1 - XS / 240) ** 2 - fbm1(XS / 20, 19, 4) * 8).astype(F32)
    mead = np.where(XS > 110, mead, 230).astype(F32)
    mead = (mead + smoothstep(130, 110, XS) * 60).astype(F32)
    gm = below(mead)
    c.paint(gm, ramp(fbm(X / 4, Y / 2, 22, 4) * 0.6 + (Y - 140) / 100, [(0, '#7fb34a'), (0.5, '#4f8a33'), (1, '#2f5e22')]))
    for k in range(140):
        x, y = rs.uniform(112, 240), rs.uniform(140, 180)
        if y > mead[int(min(SW - 1, x * SS))] + 2:
            fc = ['#ffe14d', '#ff6f91', '#ffffff', '#b07cff', '#ff9d3c'][rs.randint(5)]
            c.dot(x, y, 0.6 + (y - 140) / 40, fc)
    for x, h in ((8, 95), (26, 70), (44, 52)):
        pine(c, x, 182, h, h * 0.5, '#14281f', tiers=6)
    return c


def escape_time(cx, cy, width, maxit, julia=None, ship=False):
    """Smooth iteration count (NaN inside the set) and final z for the view."""
    hgt = width * H / W
    zx = (cx - width / 2 + X / W * width).astype(np.float64)
    zy = (cy - hgt / 2 + Y / H * hgt).astype(np.float64)
    z = zx + 1j * zy
    cc = z.copy() if julia is None else np.full(z.shape, julia)
    if julia is None:
        z = np.zeros_like(z)
    out = np.full(z.shape, np.nan)
    alive = np.ones(z.shape, bool)
    zf = np.zeros_like(z)
    for i in range(maxit):
        za = z[alive]
        if ship:
            za = (np.abs(za.real) + 1j * np.abs(za.imag))
        za = za * za + cc[alive]
        z[alive] = za
        r = np.abs(za)
        esc = r > 64
        if esc.any():
            idx = np.flatnonzero(alive)[esc]
            out.flat[idx] = i + 1 - np.log2(np.log(r[esc]))
            alive.flat[idx] = False
        if not alive.any():
            break
    zf[alive] = z[alive]
    return out.astype(F32), zf


@scene(2)
def seahorse_valley():
    it, zf = escape_time(-0.7436, 0.1318, 0.006, 600)
    inside = np.isnan(it)
    t = np.where(inside, 0, np.log(np.nan_to_num(it) + 1) * 1.6 + X / W * 0.35)
    c = Canvas(ramp((t % 1.0), [(0, '#0b1a4a'), (0.2, '#1f6fb0'), (0.42, '#f3f0d8'), (0.6, '#f4a23a'),
                                 (0.8, '#8a1e3a'), (1, '#0b1a4a')]))
    c.paint(inside.astype(F32), '#140a34')
    return c


@scene(3)
def palm_beach():
    c = Canvas(sky2([(0, '#1b74c8'), (0.7, '#7cc6ec'), (1, '#c8eef2')], [(0, '#3f99dd'), (0.7, '#a8dcef'), (1, '#f0f2dc')], 0, 88))
    c.light(glow(215, 15, 40, 1.5), '#fff8d8', 0.5)
    clouds(c, 31, 4, 70, '#ffffff', '#9ab4cc', cover=0.55, scale=13, stretch=2.2)
    isl = ridge_curve(32, 88, 18, 14, 4, sharp=False)
    isl = (88 - (88 - isl) * smoothstep(150, 165, XS) * smoothstep(215, 200, XS)).astype(F32)
    c.paint(below(isl), ramp((Y - 70) / 18, [(0, '#4c8a5a'), (1, '#2f6a4a')]))
    sea_t = (Y - 88) / 50
    waves = fbm(X / 30, Y / 1.5, 33, 4)
    sea = ramp(sea_t + (waves - 0.5) * 0.25, [(0, '#14559a'), (0.45, '#1f9fb8'), (0.8, '#3fd0c4'), (1, '#a8efe0')])
    c.paint(edge(Y - 88.0), sea)
    c.light((Y > 88) * smoothstep(0.62, 0.72, waves) * (0.4 + sea_t), '#ffffff', 0.45)
    shore = (128 + 10 * np.sin(XS / 38 + 1.0) + 6 * fbm1(XS / 15, 34, 3) + XS * 0.06).astype(F32)
    foam = below(shore - 2.5) * (1 - below(shore + 0.5))
    sand_t = (Y - shore[None, :]) / 50
    sand = ramp(sand_t + (fbm(X / 3, Y / 3, 35, 3) - 0.5) * 0.2, [(0, '#c9a46a'), (0.12, '#f2dcaa'), (1, '#e8c48a')])
    c.paint(below(shore), sand)
    c.paint(foam * smoothstep(0.35, 0.5, fbm(X / 4, Y / 2, 36, 3)), '#ffffff', 0.9)
    rs = rng(37)
    for k in range(12):
        x, y = rs.uniform(0, 240), rs.uniform(140, 178)
        c.dot(x, y, rs.uniform(0.8, 1.6), ['#f8f0e0', '#e8a0a0', '#d0b090'][k % 3], ry=rs.uniform(0.6, 1.2))
    # a starfish and the shadow of the palms
    star = [(30 + math.cos(a) * (6 if i % 2 == 0 else 2.6), 160 + math.sin(a) * (6 if i % 2 == 0 else 2.6))
            for i, a in enumerate(np.linspace(-math.pi / 2, 1.5 * math.pi, 10, endpoint=False))]
    c.paint(poly(star), '#f07a3a')
    palm(c, 200, 175, 120, -45, '#8a6a40', '#2f8a3a', rs)
    palm(c, 222, 178, 90, -20, '#7a5a34', '#3a9a40', rs)
    palm(c, 12, 160, 70, 18, '#8a6a40', '#2a7a34', rs)
    # a beach umbrella and towel, with the shadow of the palms on the sand
    c.paint(poly([(96, 150), (132, 146), (136, 166), (100, 170)]), '#e84a6a')
    c.paint(poly([(96, 150), (132, 146), (133, 151), (97, 155)]) , '#ffffff', 0.8)
    c.paint(poly([(100, 160), (134, 156), (135, 161), (101, 165)]), '#ffffff', 0.8)
    c.paint(ellipse(150, 166, 24, 6), '#b08a50', 0.5)
    c.paint(lines([[(150, 170), (146, 132)]], 1.0), '#f0f0f0')
    umb = poly([(120, 138), (146, 124), (172, 130)]) + ellipse(146, 136, 26, 10) * (Y < 136)
    c.paint(np.clip(umb, 0, 1), np.where((np.floor(np.arctan2(Y - 150, X - 146) * 9) % 2 == 0)[..., None], col('#f0c020'), col('#2a8ae0')))
    c.paint(lines([[(60, 178), (30, 150)], [(20, 170), (50, 145)]], 0.6), '#a08050', 0.3)
    c.dot(176, 170, 4, '#e83a3a', ry=3)
    c.paint(poly([(172, 170), (180, 170), (178, 176), (174, 176)]), '#3a7ae0')
    return c


def building(c, rs, x0, x1, top, base, colour, lit='#ffd37a', lit_prob=0.45, ww=2.0, wh=2.5, gx=4.0, gy=5.0):
    """A tower block with a grid of windows, some of them lit."""
    c.paint(poly(rect(x0, top, x1, base)), colour)
    sub = (slice(int(top * SS), int(base * SS)), slice(int(max(0, x0 * SS)), int(min(SW, x1 * SS))))
    lx = X[sub] - x0 - 1.5
    ly = Y[sub] - top - 3
    col_i = np.floor(lx / gx).astype(np.int64)
    row_i = np.floor(ly / gy).astype(np.int64)
    win = ((lx % gx) < ww) & ((ly % gy) < wh) & (lx >= 0) & (ly >= 0) & (X[sub] < x1 - 1.5)
    table = rs.rand(64, 64)
    on = table[row_i % 64, col_i % 64] < lit_prob
    shade = 0.7 + 0.3 * rs.rand(64, 64)[row_i % 64, col_i % 64]
    region = c.px[sub]
    m = (win & on).astype(F32)[..., None]
    region += (col(lit) * shade[..., None] - region) * m
    dark = (win & ~on).astype(F32)[..., None]
    region += (col(colour) * 1.35 + 8 - region) * dark * 0.6


@scene(4)
def city_at_night():
    c = Canvas(sky2([(0, '#05081f'), (0.55, '#17204e'), (1, '#5a3470')], [(0, '#0a0d2e'), (0.55, '#2a1f5c'), (1, '#b0506a')], 0, 135))
    stars(c, 41, 120, ymax=110, bright=0.9)
    c.light(glow(185, 34, 30, 1.3), '#8fa8ff', 0.35)
    sphere(c, 185, 34, 13, '#f2f0e0', light=(-0.7, -0.2), gloss=0.0, ambient=0.15)
    for (mx, my, mr) in ((181, 30, 2.5), (190, 38, 3), (187, 27, 1.5), (179, 39, 1.8)):
        c.dot(mx, my, mr, '#c8c4b0', alpha=0.6, soft=1)
    clouds(c, 42, 40, 80, '#7a6a9a', '#2a2550', cover=0.38, scale=10, stretch=5, alpha=0.8)
    rs = rng(43)
    x = -5.0
    while x < 245:
        w = rs.uniform(10, 20)
        top = rs.uniform(70, 110)
        building(c, rs, x, x + w, top, 142, col('#2a3060') * rs.uniform(0.8, 1.2), lit='#9fb8ff', lit_prob=0.25)
        x += w + rs.uniform(-3, 2)
    x = -8.0
    while x < 245:
        w = rs.uniform(14, 28)
        top = rs.uniform(58, 118)
        colour = col(['#161a30', '#1c1730', '#121b2a'][rs.randint(3)]) * rs.uniform(0.9, 1.3)
        building(c, rs, x, x + w, top, 142, colour, lit_prob=rs.uniform(0.3, 0.7))
        if rs.rand() < 0.4:
            c.paint(poly(rect(x + w / 2 - 0.4, top - 12, x + w / 2 + 0.4, top)), colour)
            c.dot(x + w / 2, top - 12, 1.1, '#ff4040')
        if rs.rand() < 0.3:
            c.paint(poly([(x, top), (x + w, top), (x + w / 2, top - w * 0.6)]), colour)
        x += w + rs.uniform(2, 8)
    c.paint(poly(rect(0, 140, 240, 145)), '#22202c')
    c.paint(poly(rect(0, 140, 240, 141)), '#f0a040', 0.7)
    reflect(c, 145, 44, '#101838', wave=3.0, darken=0.7, ripple_scale=1.2)
    c.shade(1 - 0.3 * np.clip((Y - 145) / 35, 0, 1))
    # a lit ferry on the river, a shooting star and thin clouds on the left
    c.paint(poly([(30, 160), (96, 160), (90, 168), (36, 168)]), '#e8e8f0')
    c.paint(poly(rect(40, 153, 84, 160)), '#d8d8e0')
    c.paint(poly(rect(48, 148, 72, 153)), '#c8c8d0')
    for k in range(9):
        c.paint(poly(rect(42 + k * 4.6, 155, 44.5 + k * 4.6, 158)), '#ffd870')
    c.paint(poly(rect(30, 164, 96, 165)), '#3a5ac0')
    c.paint(poly([(30, 168), (96, 168), (92, 176), (34, 176)]), '#a0a0c0', 0.25)
    c.paint(lines([[(20, 14), (62, 30)]], 0.6), '#ffffff', 0.8)
    c.light(glow(62, 30, 2), '#ffffff', 0.8)
    clouds(c, 45, 0, 40, '#6a70a8', '#1a1a40', cover=0.5, scale=8, stretch=5, alpha=0.7)
    # an aeroplane with blinking lights, and the moon mirrored in the river
    c.paint(lines([[(88, 22), (106, 19)]], 0.9), '#4a4a6a')
    c.dot(88, 22, 1.2, '#ff4040')
    c.dot(106, 19, 1.2, '#40ff60')
    c.dot(97, 20.5, 1.0, '#ffffff')
    c.light(np.exp(-((X - 185) / (3 + (Y - 145) * 0.3)) ** 2) * (Y > 146) * smoothstep(0.55, 0.7, fbm(X / 4, Y / 1.0, 46, 3)), '#f0f0d0', 0.7)
    # the faint band of the Milky Way across the upper left
    mw = np.exp(-(((Y - 30) + (X - 60) * 0.35) / 12) ** 2) * (1 - smoothstep(60, 130, Y))
    c.light(mw * smoothstep(0.3, 0.8, fbm(X / 8, Y / 8, 47, 5)), '#8a80c0', 0.45)
    stars(c, 48, 120, ymax=60, xmax=130, bright=0.8)
    # a spire with a red light, a neon sign and an observatory dome on the skyline
    c.paint(poly([(84, 140), (96, 140), (92, 52), (88, 52)]), '#1a1a34')
    c.paint(lines([[(90, 52), (90, 38)]], 0.8), '#1a1a34')
    c.dot(90, 38, 1.5, '#ff3030')
    c.light(glow(90, 38, 6), '#ff3030', 0.4)
    c.paint(poly(rect(132, 64, 160, 74)), '#1a0a20')
    c.paint(lines([[(135, 71), (139, 66), (143, 71), (147, 66), (151, 71), (155, 66)]], 0.8), '#ff4ad8')
    c.light(glow(146, 69, 14), '#ff4ad8', 0.25)
    c.paint(ellipse(212, 72, 10, 8) * (Y < 72), '#8a8aa0')
    c.paint(poly(rect(202, 72, 222, 80)), '#2a2a40')
    c.paint(poly(rect(211, 64, 213, 72)), '#101020')
    return c


@scene(5)
def ringed_planet():
    neb = fbm(X / 60, Y / 60, 51, 6)
    neb2 = fbm(X / 35 + 5, Y / 35, 52, 5)
    base = ramp(neb * 1.4 - 0.2, [(0, '#03030c'), (0.45, '#140a2e'), (0.7, '#4a1a5a'), (0.88, '#c0407a'), (1, '#ffb0c0')])
    base += ramp(neb2, [(0, '#000000'), (0.6, '#000000'), (1, '#2080a0')])
    c = Canvas(np.clip(base, 0, 255))
    stars(c, 53, 260, bright=1.0, tints=['#ffffff', '#ffe0c0', '#c0d8ff'])
    cx, cy, r = 140.0, 96.0, 52.0
    tilt = -0.35
    ca, sa = math.cos(tilt), math.sin(tilt)
    u = ((X - cx) * ca + (Y - cy) * sa) / r
    v = (-(X - cx) * sa + (Y - cy) * ca) / r
    rr = np.hypot(u, v / 0.28)
    ring_tex = 0.6 + 0.4 * np.sin(rr * 40) * np.sin(rr * 13 + 1) + (vnoise(rr * 30, np.zeros_like(rr) + 0.5, 54) - 0.5) * 0.6
    ring = smoothstep(1.3, 1.34, rr) * (1 - smoothstep(2.1, 2.16, rr)) * (1 - 0.85 * smoothstep(1.72, 1.74, rr) * (1 - smoothstep(1.78, 1.8, rr)))
    ring_col = ramp(rr - 1.3, [(0, '#b89a78'), (0.4, '#e8d4b0'), (0.8, '#a07858')]) * np.clip(ring_tex, 0.3, 1.2)[..., None]
    back = ring * (v < 0)
    c.paint(back, ring_col, 0.9)
    # the planet, banded, lit from the left
    planet = disc(cx, cy, r)
    lat = v + (fbm(u * 3, v * 10, 55, 4) - 0.5) * 0.25
    bands = ramp(lat * 0.5 + 0.5, [(0, '#6a4a3a'), (0.2, '#d8a870'), (0.32, '#f4e0b8'), (0.42, '#c07848'),
                                   (0.55, '#f0d0a0'), (0.66, '#a86a48'), (0.8, '#e8c898'), (1, '#7a5a48')])
    nz = np.sqrt(np.clip(1 - u * u - v * v, 0, 1))
    lam = np.clip(-u * 0.75 - v * 0.2 + nz * 0.62, 0, 1)
    planet_col = bands * (0.08 + 1.0 * lam)[..., None]
    c.paint(planet, np.clip(planet_col, 0, 255))
    c.light(planet * smoothstep(0.75, 1.0, np.hypot(u, v)) * (u < 0), '#80a0ff', 0.25)
    front = ring * (v >= 0)
    dim = np.where(u > 0.3, 0.35, 1.0).astype(F32)
    c.paint(front, ring_col * dim[..., None], 0.95)
    sphere(c, 40, 140, 11, '#a8b8c8', light=(-0.8, -0.3), ambient=0.05, gloss=0.1)
    sphere(c, 214, 28, 6, '#d89a70', light=(-0.8, -0.3), ambient=0.05, gloss=0.1)
    return c


@scene(6)
def stained_glass():
    """A window of irregular leaded panes showing the sun over hills, a river and a tree."""
    # the picture the glazier followed
    pic = Canvas(sky2([(0, '#1c3a9a'), (1, '#6aa8e8')], [(0, '#4a2a9a'), (1, '#e8a0c8')], 0, 90))
    pic.paint(disc(62, 42, 22), '#ffd23a')
    pic.paint(disc(62, 42, 13), '#ff8a1a')
    for k in range(12):
        a = k * math.pi / 6 + 0.2
        pic.paint(poly([(62 + math.cos(a - 0.08) * 24, 42 + math.sin(a - 0.08) * 24),
                        (62 + math.cos(a) * 44, 42 + math.sin(a) * 44),
                        (62 + math.cos(a + 0.08) * 24, 42 + math.sin(a + 0.08) * 24)]), '#ffb020', 0.9)
    pic.paint(below(ridge_curve(61, 100, 30, 40, 3)), '#2f8a3a')
    pic.paint(below(ridge_curve(62, 130, 25, 30, 3)), '#6ab83a')
    river = np.abs(X - (150 + 40 * np.sin(Y / 25)) + (Y - 100) * 0.4) < (Y - 95) * 0.35
    pic.paint((river & (Y > 100)).astype(F32), '#2a7ad8')
    pic.paint(ellipse(190, 72, 34, 26), '#1f6a2a')
    pic.paint(disc(178, 64, 10), '#e83a4a')
    pic.paint(disc(204, 80, 8), '#e8d03a')
    pic.paint(poly(rect(186, 90, 195, 150)), '#7a3a1a')
    pic.paint(below(np.full(SW, 158, F32)), '#a04a9a')
    pic.paint(below((170 + 6 * np.sin(XS / 9)).astype(F32)), '#d86a2a')
    rs = rng(63)
    pts = []
    for gy in range(10):
        for gx in range(13):
            pts.append((gx * 19.5 + rs.uniform(-2, 22), gy * 19 + rs.uniform(-2, 20)))
    d1, d2, who = voronoi(pts)
    base = pic.px
    pane = np.zeros((len(pts), 3), F32)
    for k, (px, py) in enumerate(pts):
        iy = int(np.clip(py, 0, H - 1) * SS)
        ix = int(np.clip(px, 0, W - 1) * SS)
        pane[k] = base[iy, ix] * rs.uniform(0.85, 1.1)
    glass = pane[who]
    glass *= (0.78 + 0.4 * fbm(X / 6, Y / 6, 64, 3) - 0.12 * np.clip(d1 / 14, 0, 1))[..., None]
    c = Canvas(np.clip(glass, 0, 255))
    c.paint(smoothstep(1.6, 0.9, d2 - d1), '#141018')
    frame = np.minimum(np.minimum(X, W - X), np.minimum(Y, H - Y))
    c.paint(smoothstep(3.5, 2.5, frame), '#2a2230')
    return c


@scene(7)
def dolphin_mosaic():
    """A mosaic of small stone tiles: a dolphin leaping over the waves at sunrise."""
    pic = Canvas(sky2([(0, '#f6d27a'), (1, '#f08a4a')], [(0, '#8ac0e0'), (1, '#f6e0a0')], 0, 110))
    pic.paint(ellipse(40, 22, 30, 7) + ellipse(60, 16, 16, 7), '#fffaf0')
    pic.paint(ellipse(120, 34, 22, 5), '#f8e8f0')
    pic.paint(lines([[(84, 12), (92, 17), (100, 12)], [(100, 22), (106, 26), (112, 22)]], 1.6), '#5a4a6a')
    pic.paint(disc(190, 40, 20), '#fff0a0')
    pic.paint(disc(190, 40, 14), '#f8c040')
    waves = 110 + 6 * np.sin(X / 12 + 2 * np.sin(Y / 7)) + (Y - 110) * 0.0
    band = np.floor((Y - 100) / 14)
    wave_col = ramp((np.sin(X / 9 + band * 1.7) * 0.5 + 0.5) * 0.4 + (Y - 100) / 100, [(0, '#3aa0c8'), (0.5, '#1a6aa0'), (1, '#0a3060')])
    pic.paint(edge(Y - waves), wave_col)
    crest = (np.abs(((Y - 100 + 4 * np.sin(X / 8)) % 14) - 1.5) < 1.2) & (Y > 108)
    pic.paint(crest.astype(F32), '#e8f4f8')
    outline = [(178, 66), (168, 58), (150, 52), (126, 50), (104, 54), (84, 62), (68, 74), (56, 84), (44, 78), (40, 84),
               (50, 92), (44, 104), (52, 102), (62, 94), (80, 84), (102, 78), (126, 76), (150, 74), (168, 72)]
    pic.paint(poly(spline(outline, 6, closed=True)), '#2a3a78')
    belly = [(176, 68), (150, 72), (126, 74), (102, 76), (84, 80), (100, 70), (126, 66), (152, 66)]
    pic.paint(poly(spline(belly, 6, closed=True)), '#b8c8e8')
    pic.paint(poly([(120, 52), (132, 36), (136, 52)]), '#22306a')
    pic.paint(poly([(126, 76), (118, 92), (136, 78)]), '#22306a')
    pic.dot(164, 62, 2.0, '#f8f8f8')
    pic.dot(164.5, 62, 1.1, '#101018')
    for k in range(9):
        pic.dot(40 + k * 6, 110 + (k % 3) * 3, 2.5, '#e8f4f8')
    rs = rng(71)
    c = Canvas((200, 190, 170))
    grout = np.ones((SH, SW), F32)
    tiles = np.zeros((SH, SW, 3), F32)
    ts = 5.0
    for row in range(int(H / ts) + 1):
        off = rs.uniform(0, ts)
        y0 = row * ts
        for k in range(int(W / ts) + 2):
            x0 = k * ts - off
            jx, jy = rs.uniform(-0.5, 0.5, 2)
            xa, xb = x0 + 0.6 + jx * 0.4, x0 + ts - 0.6 + jx * 0.4
            ya, yb = y0 + 0.6 + jy * 0.4, y0 + ts - 0.6 + jy * 0.4
            sl = (slice(int(max(0, ya * SS)), int(min(SH, yb * SS))), slice(int(max(0, xa * SS)), int(min(SW, xb * SS))))
            if sl[0].start >= sl[0].stop or sl[1].start >= sl[1].stop:
                continue
            cy = int(np.clip((y0 + ts / 2) * SS, 0, SH - 1))
            cx = int(np.clip((x0 + ts / 2) * SS, 0, SW - 1))
            tiles[sl] = pic.px[cy, cx] * rs.uniform(0.86, 1.1)
            grout[sl] = 0
    c.paint(1 - grout, np.clip(tiles, 0, 255))
    c.shade(0.9 + 0.2 * fbm(X / 20, Y / 20, 72, 3))
    return c


@scene(8)
def circles_and_lines():
    """An abstract composition of rings, triangles, bars and a chequered patch."""
    t = (X * 0.6 + Y) / (W * 0.6 + H)
    c = Canvas(ramp(t + (fbm(X / 30, Y / 30, 81, 4) - 0.5) * 0.3, [(0, '#f6ecd0'), (0.5, '#e8d6b8'), (1, '#a8c8dc')]))
    c.paint(poly([(0, 180), (0, 120), (95, 180)]), '#2a4a8a')
    c.paint(poly([(240, 0), (150, 0), (240, 70)]), '#e8b030')
    rings = [(64, 58, [(40, '#1a1a2a'), (36, '#d83a2a'), (28, '#f0c838'), (22, '#2a5ab8'), (14, '#f6f0e0'), (8, '#1a1a2a')]),
             (176, 122, [(30, '#3a8a4a'), (24, '#f6f0e0'), (20, '#8a2a7a'), (11, '#f08a2a')]),
             (196, 44, [(13, '#2a5ab8'), (7, '#e83a6a')]),
             (112, 140, [(12, '#1a1a2a'), (9, '#f0c838')])]
    for cx, cy, rr in rings:
        for r, colour in rr:
            c.paint(disc(cx, cy, r), colour)
    c.paint(lines([[(10, 170), (230, 12)]], 1.4), '#1a1a2a')
    c.paint(lines([[(0, 96), (240, 110)]], 0.8), '#1a1a2a')
    c.paint(lines([[(120, 0), (150, 180)]], 2.4), '#1a1a2a')
    c.paint(poly([(124, 92), (160, 30), (176, 100)]), '#d83a2a', 0.85)
    c.paint(poly([(20, 120), (70, 104), (46, 150)]), '#f0c838', 0.9)
    chk = ((np.floor(X / 5) + np.floor(Y / 5)) % 2 == 0) & (X > 200) & (X < 235) & (Y > 140) & (Y < 172)
    c.paint(chk.astype(F32), '#1a1a2a')
    c.paint(((X > 200) & (X < 235) & (Y > 140) & (Y < 172) & ~chk).astype(F32), '#f6f0e0')
    for k in range(7):
        c.paint(poly(rect(18 + k * 6, 16 + k * 3, 21 + k * 6, 40 + k * 2)), ['#d83a2a', '#2a5ab8', '#1a1a2a', '#f0c838'][k % 4])
    c.paint(lines([[(90, 10 + 8 * math.sin(i / 3)) for i in range(0, 1)] + [(90 + i * 4, 14 + 6 * math.sin(i)) for i in range(12)]], 1.0), '#1a1a2a')
    c.paint(disc(150, 160, 5), '#2a5ab8')
    c.paint(disc(30, 84, 4), '#d83a2a')
    c.paint(lines([[(200 + 25 * math.cos(a), 130 - 25 * math.sin(a)) for a in np.linspace(0.2, 2.6, 20)]], 1.2), '#d83a2a')
    return c


@scene(9)
def julia_lace():
    it, zf = escape_time(0.08, 0.06, 2.4, 400, julia=complex(-0.7269, 0.1889))
    inside = np.isnan(it)
    t = np.where(inside, 0, np.sqrt(np.nan_to_num(it)) * 0.42 + Y / H * 0.3)
    c = Canvas(ramp(t % 1.0, [(0, '#1a0a3a'), (0.25, '#7a1a8a'), (0.5, '#f04a8a'), (0.7, '#ffd0a0'), (0.85, '#3ac0c0'), (1, '#1a0a3a')]))
    c.shade(0.55 + 0.45 * np.clip(np.nan_to_num(it) / 40, 0, 1))
    c.paint(inside.astype(F32), ramp(X / W, [(0, '#0a1a3a'), (1, '#2a0a3a')]))
    return c


@scene(10)
def flower_garden():
    c = Canvas(sky2([(0, '#5a9ae0'), (1, '#d8ecf8')], [(0, '#78b0ea'), (1, '#f4f0e0')], 0, 70))
    clouds(c, 101, 0, 55, '#ffffff', '#a8b8d0', cover=0.55, scale=12, stretch=2.5)
    rs = rng(102)
    hill = ridge_curve(103, 72, 12, 40, 3)
    c.paint(below(hill), '#6aa04a')
    for k in range(14):
        x = k * 18 + rs.uniform(-6, 6)
        leafy_tree(c, rs, x, 78, rs.uniform(24, 38), rs.uniform(9, 13), ['#2f6a2a', '#3f7a32', '#4f8a3a', '#5a6a2a'])
    c.paint(below(np.full(SW, 80, F32)), ramp((Y - 80) / 100, [(0, '#5a9a3a'), (1, '#2f6a22')]))
    # a picket fence
    for k in range(26):
        x = k * 9.5 + 2
        c.paint(poly([(x, 88), (x + 2.5, 84), (x + 5, 88), (x + 5, 104), (x, 104)]), '#f4f0ea')
        c.paint(poly(rect(x + 3.8, 88, x + 5, 104)), '#c8c0b8')
    c.paint(poly(rect(0, 91, 240, 93.5)), '#e8e2da')
    c.paint(poly(rect(0, 99, 240, 101.5)), '#e8e2da')
    # stepping stones
    for k in range(6):
        sx, sy = 150 - k * 14 + rs.uniform(-2, 2), 108 + k * 13
        c.dot(sx, sy, 5 + k * 1.5, '#b8ac98', ry=2 + k * 0.9)
        c.dot(sx - 1, sy - 0.5, 4 + k * 1.3, '#d8ccb8', ry=1.5 + k * 0.7)
    palette = ['#e8303a', '#ffd23a', '#f07ab0', '#9a5ae0', '#ff8a2a', '#ffffff', '#3a6ae0', '#e84a8a']
    items = []
    for k in range(520):
        y = 100 + (rs.rand() ** 0.8) * 82
        x = rs.uniform(-4, 244)
        items.append((y, x, rs.randint(len(palette)), rs.rand()))
    items.sort()
    for y, x, ci, rr in items:
        s = 0.6 + (y - 100) / 80 * 3.2
        if abs(x - (150 - (y - 108) / 13 * 14)) < 4 + s * 1.5 and y > 104:
            continue
        c.paint(lines([[(x, y), (x + (rr - 0.5) * 2, y + s * 2.5)]], 0.4 + s * 0.12), '#2a6a22')
        pc = col(palette[ci]) * (0.8 + 0.3 * rr)
        for p in range(5):
            a = p * 2 * math.pi / 5 + rr * 3
            c.dot(x + math.cos(a) * s * 0.7, y + math.sin(a) * s * 0.6, s * 0.55, np.clip(pc, 0, 255))
        c.dot(x, y, s * 0.35, '#ffd23a' if ci != 1 else '#a0501a')
    for bx, by, bc in ((60, 64, '#ff8a2a'), (196, 120, '#3a6ae0')):
        c.dot(bx - 2, by, 2.4, bc, ry=1.8)
        c.dot(bx + 2, by, 2.4, bc, ry=1.8)
        c.paint(lines([[(bx, by - 2), (bx, by + 2)]], 0.6), '#1a1a1a')
    return c


def star_points(cx, cy, r_out, r_in, n=5, turn=0.0):
    return [(cx + math.cos(a) * (r_out if i % 2 == 0 else r_in), cy + math.sin(a) * (r_out if i % 2 == 0 else r_in))
            for i, a in enumerate(np.linspace(-math.pi / 2 + turn, 1.5 * math.pi + turn, 2 * n, endpoint=False))]


# The star cut out of picture 11: pixels inside it use the transparent colour.
CUTOUT_STAR = star_points(42, 30, 9, 3.8, turn=0.12)


def balloon(c, x, y, r, stripes, basket='#6a4a2a'):
    """A hot-air balloon with coloured gores, ropes and a basket."""
    gore = np.floor(((X - x) / r * 0.5 + 0.5) * len(stripes) * 1.2 + 0.3 * np.sin((Y - y) / r * 2))
    gore = np.clip(gore, 0, len(stripes) - 1).astype(np.int32)
    colours = np.array([col(s) for s in stripes])[gore]
    env = ellipse(x, y, r, r * 1.1)
    env = np.maximum(env, poly([(x - r * 0.78, y + r * 0.5), (x + r * 0.78, y + r * 0.5), (x + r * 0.25, y + r * 1.45), (x - r * 0.25, y + r * 1.45)]))
    shade = 1.1 - 0.5 * np.clip((X - x) / r * 0.5 + 0.5, 0, 1)
    c.paint(env, np.clip(colours * shade[..., None], 0, 255))
    c.paint(lines([[(x - r * 0.25, y + r * 1.45), (x - r * 0.15, y + r * 1.75)], [(x + r * 0.25, y + r * 1.45), (x + r * 0.15, y + r * 1.75)]], 0.35), '#3a2a20')
    c.paint(poly(rect(x - r * 0.17, y + r * 1.72, x + r * 0.17, y + r * 1.98)), basket)


@scene(11)
def balloons_at_dusk():
    c = Canvas(sky2([(0, '#2a3a8a'), (0.5, '#8a5aa8'), (0.8, '#f09a8a'), (1, '#ffd8a0')],
                    [(0, '#1a2a6a'), (0.5, '#5a4aa0'), (0.8, '#d87a9a'), (1, '#ffc090')], 0, 130))
    clouds(c, 111, 20, 110, '#ffc8a8', '#6a4a8a', cover=0.5, scale=14, stretch=3.5)
    # the star itself (its pixels become the transparent colour) with a halo around it
    c.light(glow(42, 30, 16, 2), '#ffe8a0', 0.45)
    c.paint(poly(CUTOUT_STAR), '#fff2b0')
    far = ridge_curve(112, 135, 25, 30, 4)
    c.paint(below(far), '#5a4a8a')
    mid = ridge_curve(113, 150, 22, 26, 4)
    c.paint(below(mid), ramp((Y - 128) / 40, [(0, '#3a6a5a'), (1, '#244a3a')]))
    near = ridge_curve(114, 172, 18, 22, 4)
    c.paint(below(near), ramp((Y - 150) / 30, [(0, '#2a4a2a'), (1, '#16301a')]))
    rs = rng(115)
    for k in range(30):
        x = rs.uniform(0, 240)
        y = float(near[int(min(SW - 1, x * SS))]) + rs.uniform(1, 8)
        c.dot(x, y - 3, rs.uniform(2, 4), '#1a3a1a', ry=rs.uniform(3, 5))
    balloon(c, 120, 54, 22, ['#e83a3a', '#ffd23a', '#e83a3a', '#ffd23a', '#e83a3a'])
    balloon(c, 188, 84, 13, ['#2a8ae8', '#ffffff', '#2a8ae8', '#ffffff'])
    balloon(c, 74, 104, 9, ['#3ac07a', '#f08a2a', '#3ac07a', '#f08a2a'])
    balloon(c, 214, 40, 7, ['#a04ae0', '#ffd23a', '#a04ae0'])
    for k in range(4):
        x = 20 + k * 9
        c.paint(poly(rect(x, 150 - k, x + 5, 160 - k)), '#e8d8c0')
        c.paint(poly([(x - 1, 150 - k), (x + 2.5, 146 - k), (x + 6, 150 - k)]), '#a03a2a')
        c.dot(x + 2.5, 154 - k, 0.9, '#ffd870')
    # a lake below the hills and the lights of a farm
    c.paint(ellipse(160, 168, 44, 7), ramp((Y - 160) / 16, [(0, '#f0a890'), (1, '#8a6aa8')]))
    c.paint(ellipse(160, 168, 44, 7) * (np.abs(((Y - 161) % 3) - 1.5) < 0.3), '#ffd8b0', 0.5)
    c.paint(poly(rect(212, 160, 230, 170)), '#e8c8a0')
    c.paint(poly([(210, 160), (232, 160), (221, 152)]), '#7a2a2a')
    c.paint(poly(rect(216, 163, 219, 166)), '#ffe070')
    c.paint(poly(rect(224, 163, 227, 166)), '#ffe070')
    c.paint(lines([[(100, 182), (120, 172), (150, 176), (190, 170), (214, 170)]], 1.5), '#c8a878')
    # one more balloon low over the valley and a thin moon
    balloon(c, 150, 110, 6, ['#ffd23a', '#3a7ae8', '#ffd23a'])
    c.paint(disc(160, 20, 6) * (1 - disc(162.5, 18.5, 5.5)), '#fff4d0')
    for bx, by in ((14, 100), (24, 106), (34, 98), (20, 116)):
        c.paint(lines([[(bx - 3, by - 1.5), (bx, by + 0.5), (bx + 3, by - 1.5)]], 0.7), '#3a2a4a')
    return c


def cutout_mask():
    """Picture pixels (1x) that are fully inside the cut-out star."""
    im = Image.new('L', (W, H), 0)
    ImageDraw.Draw(im).polygon(CUTOUT_STAR, fill=255)
    return np.asarray(im) > 127


@scene(12)
def fruit_bowl():
    wall = ramp((X * 0.7 + Y * 0.3) / 200 + (fbm(X / 8, Y / 8, 121, 4) - 0.5) * 0.3, [(0, '#6a3a2a'), (0.5, '#9a5a3a'), (1, '#3a2018')])
    c = Canvas(wall)
    c.light(glow(40, 20, 90, 2), '#ffd8a0', 0.3)
    table = 118.0
    cloth = 0.5 + 0.5 * np.sin(X / 9 + np.sin(Y / 6) * 1.5)
    c.paint(edge(Y - table), ramp(cloth * 0.5 + (Y - table) / 120, [(0, '#f0e8d8'), (0.5, '#c8b8a8'), (1, '#7a6a6a')]))
    c.paint(poly([(150, 118), (240, 118), (240, 180), (120, 180)]), ramp(cloth * 0.6 + (Y - 118) / 90, [(0, '#3a5ab0'), (1, '#1a2a60')]))
    c.paint(lines([[(150 + k * 10 - (Y0 - 118) * 0.3, Y0) for Y0 in (118, 180)] for k in range(10)], 0.6), '#e8d060', 0.5)
    # bowl
    c.paint(ellipse(110, 150, 70, 14), '#2a1a14', 0.4)
    bowl = ellipse(108, 118, 62, 34) * edge(Y - 118.0)
    c.paint(bowl, ramp((X - 46) / 124, [(0, '#e8f0f4'), (0.4, '#c8d4dc'), (1, '#5a6a78')]))
    c.paint(poly(rect(90, 148, 126, 154)), '#8a9aa8')
    rs = rng(122)
    fruit = [(80, 104, 16, '#d8281a', '#f0a020'), (112, 98, 18, '#f08a14', None), (140, 106, 15, '#8ac830', '#e8d040'),
             (96, 84, 14, '#e8c030', '#f07a1a'), (128, 78, 12, '#b81a3a', None)]
    for x, y, r, fc, tint in fruit:
        sphere(c, x, y, r, fc, gloss=0.55, tint=tint)
    for k in range(22):
        gx, gy = 150 + rs.uniform(-10, 14) + k * 0.6, 92 + rs.uniform(-6, 22) + k * 0.5
        sphere(c, gx, gy, 4.5, '#5a2a7a', gloss=0.7, shine=18, ambient=0.3)
    c.paint(lines([[(112, 82), (114, 74), (118, 70)]], 1.2), '#4a3a1a')
    c.paint(poly(frond(114, 76, -0.3, 14, 0.1, 4, serrate=False)), '#4a9a2a')
    c.paint(ellipse(108, 118.5, 62, 3.5) * (Y > 118), '#f8fbff', 0.7)
    # a pear and a lemon on the cloth
    sphere(c, 44, 150, 12, '#c8c040', tint='#b06a2a')
    sphere(c, 44, 136, 8, '#c8c040')
    c.paint(lines([[(44, 128), (46, 122)]], 1.0), '#4a3a1a')
    sphere(c, 200, 150, 11, '#f8e040', ry=8, gloss=0.5)
    # a framed landscape on the wall and a candle on a shelf
    c.paint(poly(rect(182, 10, 234, 52)), '#c89a3a')
    c.paint(poly(rect(186, 14, 230, 48)), vgrad([(0, '#6aa0d8'), (0.6, '#f0d8a0'), (1, '#5a8a3a')], 14, 48))
    c.paint(poly([(186, 40), (200, 30), (214, 38), (230, 28), (230, 48), (186, 48)]), '#3a6a3a')
    c.paint(poly(rect(176, 78, 238, 81)), '#5a3018')
    c.paint(poly(rect(200, 62, 205, 78)), '#f4ecd8')
    c.paint(ellipse(202.5, 58, 1.6, 3.5), '#ffd040')
    c.light(glow(202.5, 58, 10), '#ffb040', 0.35)
    # a wall clock and a lamp on the left
    c.dot(30, 24, 14, '#3a2418')
    c.dot(30, 24, 12, '#f4ead8')
    for k in range(12):
        a = k * math.pi / 6
        c.dot(30 + math.cos(a) * 10, 24 + math.sin(a) * 10, 0.8, '#3a2418')
    c.paint(lines([[(30, 24), (30, 16)], [(30, 24), (36, 27)]], 0.8), '#1a1010')
    c.paint(poly(rect(24, 74, 32, 90)), '#b08a3a')
    c.paint(poly([(18, 62), (38, 62), (34, 74), (22, 74)]), '#f0d8a0')
    c.light(glow(28, 68, 24), '#ffc060', 0.35)
    # a lamp hanging from the ceiling
    c.paint(lines([[(92, 0), (92, 14)]], 0.5), '#2a1a10')
    c.paint(poly([(84, 22), (100, 22), (96, 14), (88, 14)]), '#2a5a3a')
    c.light(glow(92, 26, 18), '#ffd080', 0.4)
    c.dot(92, 23, 2, '#fff8d0')
    return c


@scene(13)
def northern_lights():
    c = Canvas(sky2([(0, '#02040e'), (0.7, '#0a1a3a'), (1, '#1a3a5a')], [(0, '#06020e'), (0.7, '#1a0a3a'), (1, '#3a2a5a')], 0, 120))
    stars(c, 131, 220, ymax=120, bright=0.9)
    for k, (hue, y0, amp, seed, xs) in enumerate(((0.0, 40, 22, 132, 0.8), (1.0, 62, 16, 133, 1.1), (0.5, 30, 14, 134, 1.4))):
        curve = y0 + amp * np.sin(X / 40 * xs + k * 2) + (fbm1(X / 30, seed, 3) - 0.5) * 30
        rays = fbm(X / 2.5, np.zeros_like(X) + k * 7.0, seed + 1, 3)
        height = 30 + 30 * fbm(X / 25, np.zeros_like(X), seed + 2, 3)
        up = np.clip((curve - Y) / height, 0, 1)
        below_edge = smoothstep(curve + 4, curve - 1, Y)
        inten = below_edge * (1 - up) ** 1.5 * (0.3 + 0.9 * rays) * smoothstep(0, 0.15, 1 - up)
        colr = ramp(up + hue * 0.0, [(0, '#40ff9a'), (0.45, '#20d0a0'), (1, '#a040ff')]) if hue == 0.0 else \
            ramp(up, [(0, '#a0ff60'), (0.5, '#40d0ff'), (1, '#ff40c0')]) if hue == 1.0 else \
            ramp(up, [(0, '#60ffd0'), (1, '#4060ff')])
        c.light(inten, colr, 0.75 - 0.15 * k)
    mountains(c, 135, 128, 40, 40, '#6a7a9a', '#2a3450', snow='#c8d4f0', snow_line=0.5)
    rs = rng(136)
    for k in range(36):
        x = rs.uniform(-5, 245)
        h = rs.uniform(10, 30) * (1.5 if x < 60 or x > 200 else 1)
        pine(c, x, 136 + rs.uniform(0, 4), h, h * 0.4, '#050a10', tiers=5)
    reflect(c, 138, 137, '#0a1a2a', wave=1.5, darken=0.7)
    snow = (160 + 8 * np.sin(XS / 30) - fbm1(XS / 20, 138, 3) * 10).astype(F32)
    c.paint(below(snow), ramp((Y - 150) / 30 + fbm(X / 6, Y / 3, 139, 3) * 0.4, [(0, '#9ab0d0'), (0.6, '#5a6a90'), (1, '#3a4a70')]))
    c.paint(poly(rect(178, 156, 200, 166)), '#3a2a2a')
    c.paint(poly([(175, 157), (189, 147), (203, 157)]), '#d0dcf0')
    c.paint(poly(rect(183, 159, 187, 163)), '#ffc860')
    c.light(glow(185, 161, 8), '#ffb040', 0.4)
    return c


@scene(14)
def desert_dunes():
    c = Canvas(sky2([(0, '#3a6ac0'), (0.6, '#a8c8e0'), (1, '#f8e0b0')], [(0, '#5a80c8'), (0.6, '#e8c8b0'), (1, '#ffd090')], 0, 95))
    c.light(glow(190, 68, 40, 1.4), '#fff0c0', 0.6)
    c.dot(190, 68, 8, '#fffbe8')
    clouds(c, 141, 5, 55, '#ffffff', '#c8a8a8', cover=0.4, scale=10, stretch=6, alpha=0.8)
    mountains(c, 142, 96, 16, 30, '#c89a8a', '#b07a6a', sharp=False, texture=0.1)
    layers = [(106, 16, 143, '#f0b060', '#b8642a'), (124, 22, 144, '#f4a850', '#a8521e'), (148, 26, 145, '#f8b868', '#b05a20'),
              (176, 30, 146, '#ffc070', '#b8601e')]
    for base, amp, seed, lit, dark in layers:
        crest_x = fbm1(XS / 60, seed, 3)
        curve = base - amp * np.abs(np.sin(XS / (38 + seed % 7 * 4) + seed)) ** 0.7 - amp * 0.4 * crest_x
        curve = curve.astype(F32)
        m = below(curve)
        slope = np.gradient(curve)
        side = np.clip(np.convolve(slope, np.ones(15) / 15, 'same') * SS * 1.5 + 0.5, 0, 1)[None, :]
        below_crest = np.clip((Y - curve[None, :]) / 18, 0, 1)
        side = side * (1 - below_crest) + 0.45 * below_crest   # the slip face shadow fades down the slope
        ripples = 0.88 + 0.12 * np.sin((Y - curve[None, :]) * 2.2 + X * 0.3 + fbm(X / 8, Y / 8, seed, 3) * 6)
        colr = ramp(np.clip((Y - curve[None, :]) / 40, 0, 1) * 0.5 + side * 0.5, [(0, lit), (1, dark)]) * ripples[..., None]
        c.paint(m, np.clip(colr, 0, 255))
    # a caravan on the second crest and two cacti in front
    for k in range(4):
        x = 58 + k * 9
        y = 104 + k * 0.6
        c.paint(ellipse(x, y, 3.5, 2), '#3a2014')
        c.paint(poly([(x + 2.5, y - 1), (x + 5, y - 4), (x + 5.8, y - 3.2), (x + 4, y)]), '#3a2014')
        c.paint(lines([[(x - 2, y + 1), (x - 2.4, y + 5)], [(x + 2, y + 1), (x + 2.4, y + 5)]], 0.5), '#3a2014')
    for x, y, h in ((200, 168, 34), (30, 174, 22)):
        c.paint(lines([[(x, y), (x, y - h)]], h / 8), '#3a7a3a')
        c.paint(lines([[(x - h / 7, y - h * 0.45), (x - h / 3.5, y - h * 0.5), (x - h / 3.5, y - h * 0.8)]], h / 14), '#3a7a3a')
        c.paint(lines([[(x + h / 7, y - h * 0.35), (x + h / 3.2, y - h * 0.4), (x + h / 3.2, y - h * 0.65)]], h / 14), '#3a7a3a')
        c.paint(lines([[(x + h / 30, y), (x + h / 30, y - h)]], h / 30), '#5aa05a')
    # a pale daytime moon, circling birds, rocks and dry bushes
    c.paint(disc(36, 22, 6), '#f0f4ff', 0.6)
    for bx, by in ((80, 30), (96, 20), (108, 34)):
        c.paint(lines([[(bx - 3, by - 1), (bx, by + 1), (bx + 3, by - 1)]], 0.5), '#3a2a2a')
    for x, y, r in ((100, 172, 7), (112, 175, 5), (160, 170, 4)):
        sphere(c, x, y, r, '#a86a4a', ry=r * 0.6, gloss=0.1)
    for x, y in ((140, 158), (70, 150), (226, 150)):
        c.paint(lines([[(x, y), (x + dx, y - 6)] for dx in (-4, -2, 0, 2, 4)], 0.5), '#6a5a2a')
    # an oasis at the lower left and high cirrus in the sky
    c.paint(ellipse(38, 166, 26, 5), ramp((Y - 161) / 10, [(0, '#5ab0d8'), (1, '#2a70a8')]))
    palm(c, 22, 166, 34, -6, '#7a5a34', '#3a8a3a', rng(147))
    palm(c, 52, 168, 26, 6, '#7a5a34', '#4a9a3a', rng(148))
    c.paint(ellipse(60, 12, 50, 2.5, -0.12, soft=2) + ellipse(30, 40, 40, 2, -0.08, soft=2), '#ffffff', 0.6)
    # a flat-topped butte on the horizon at the left
    c.paint(poly([(4, 98), (10, 70), (14, 66), (40, 66), (44, 70), (52, 98)]), ramp((Y - 66) / 32, [(0, '#c0704a'), (1, '#8a4a3a')]))
    c.paint(poly([(30, 66), (40, 66), (44, 70), (52, 98), (38, 98)]), '#6a3a2a', 0.5)
    return c


def fish(c, x, y, s, body, fin, stripe=None, flip=False):
    d = -1 if flip else 1
    c.paint(poly([(x - d * s * 0.8, y), (x - d * s * 1.5, y - s * 0.55), (x - d * s * 1.4, y + s * 0.55)]), fin)
    c.dot(x, y, s, body, ry=s * 0.55)
    if stripe:
        c.paint(ellipse(x, y, s, s * 0.55) * (np.abs(X - x + d * s * 0.15) < s * 0.14), stripe)
        c.paint(ellipse(x, y, s, s * 0.55) * (np.abs(X - x - d * s * 0.45) < s * 0.1), stripe)
    c.dot(x + d * s * 0.55, y - s * 0.12, s * 0.12, '#101010')


@scene(15)
def coral_reef():
    c = Canvas(sky2([(0, '#3ac0e0'), (0.5, '#1a80b8'), (1, '#0a3a6a')], [(0, '#5ad0e0'), (0.5, '#2a90c0'), (1, '#0a2a5a')]))
    rays = fbm(X / 9 - Y / 5, np.zeros_like(X), 151, 3)
    c.light(smoothstep(0.55, 0.8, rays) * (1 - Y / H), '#c0f0ff', 0.35)
    c.light(smoothstep(0.6, 0.9, fbm(X / 6, Y / 3, 152, 3)) * (Y < 40), '#ffffff', 0.3)
    sand = (150 + 10 * np.sin(XS / 30) + fbm1(XS / 15, 153, 3) * 8).astype(F32)
    c.paint(below(sand), ramp((Y - 145) / 35 + fbm(X / 3, Y / 3, 154, 3) * 0.3, [(0, '#e8d8a8'), (1, '#a89868')]))
    rs = rng(155)
    # rock with corals
    rock = (176 - 60 * np.exp(-((XS - 60) / 55) ** 2) - fbm1(XS / 10, 156, 4) * 10).astype(F32)
    c.paint(below(rock), ramp((Y - 110) / 70, [(0, '#7a5a6a'), (1, '#3a2a3a')]))
    for k in range(9):
        bx = rs.uniform(5, 120)
        by = float(rock[int(bx * SS)]) + 2
        colour = ['#ff6a8a', '#ffa040', '#e84ac0', '#ffd040', '#a050ff'][k % 5]
        segs = []
        stack = [(bx, by, -math.pi / 2 + rs.uniform(-0.3, 0.3), 16, 0)]
        while stack:
            x, y, a, ln, depth = stack.pop()
            x2, y2 = x + math.cos(a) * ln, y + math.sin(a) * ln
            segs.append([(x, y), (x2, y2)])
            if depth < 3:
                stack.append((x2, y2, a - rs.uniform(0.25, 0.6), ln * 0.7, depth + 1))
                stack.append((x2, y2, a + rs.uniform(0.25, 0.6), ln * 0.7, depth + 1))
        c.paint(lines(segs, 2.0 - k * 0.05), colour)
    for k in range(5):
        bx, by, br = 150 + k * 18 + rs.uniform(-4, 4), 150 + rs.uniform(-2, 10), rs.uniform(8, 13)
        sphere(c, bx, by, br, ['#c86a4a', '#8aa04a', '#d8a04a', '#6a8ad0', '#c85a8a'][k], ry=br * 0.7, gloss=0.1)
        m = ellipse(bx, by, br, br * 0.7) * (np.sin((X - bx) * 1.8 + np.sin((Y - by) * 1.2) * 2) > 0.5)
        c.paint(m, '#000000', 0.25)
    for k in range(6):
        x = 120 + k * 20
        c.paint(lines([[(x + 3 * math.sin(t) + t * 0.5, 160 - t * 7) for t in np.linspace(0, 6, 8)]], 1.4),
                ['#2a9a4a', '#4ab84a', '#1a7a3a'][k % 3])
    fish(c, 170, 60, 9, '#ffa020', '#ff7a10', stripe='#ffffff')
    fish(c, 70, 42, 7, '#ffe040', '#2a6ae0', flip=True)
    fish(c, 200, 100, 6, '#3a7ae8', '#ffd040')
    fish(c, 120, 90, 5, '#ff5aa0', '#c02a6a', flip=True)
    for k in range(8):
        fish(c, 20 + k * 6 + (k % 2) * 3, 100 + (k % 3) * 5, 2.5, '#c0e0f0', '#80a0c0')
    for k in range(14):
        c.dot(150 + math.sin(k) * 4, 56 - k * 4, 0.8 + k * 0.08, '#e0f8ff', alpha=0.6)
    # anemones, a starfish and texture on the rock
    c.paint(below(rock) * smoothstep(0.55, 0.7, fbm(X / 3, Y / 3, 157, 4)), '#9a7a8a', 0.6)
    for ax, ay, acol in ((22, 160, '#ff70a0'), (84, 150, '#a0ff70'), (50, 172, '#ffb040')):
        c.paint(lines([[(ax, ay), (ax + math.cos(a) * 7, ay - abs(math.sin(a)) * 9)] for a in np.linspace(0.3, 2.8, 9)], 0.8), acol)
        c.dot(ax, ay, 3, acol, ry=2)
    c.paint(poly(star_points(104, 168, 6, 2.5)), '#ff5a3a')
    # a sea turtle and a jellyfish
    c.dot(160, 110, 9, '#6a8a3a', ry=6)
    c.paint(ellipse(160, 110, 9, 6) * (np.abs(np.sin((X - 160) * 0.9) * np.sin((Y - 110) * 1.1)) > 0.5), '#3a5a2a', 0.7)
    c.dot(171, 108, 3, '#8aa05a', ry=2.4)
    for dx, dy in ((-6, -6), (4, -6), (-6, 6), (4, 6)):
        c.dot(160 + dx, 110 + dy, 3.5, '#8aa05a', ry=1.6)
    c.dot(220, 100, 7, '#f0a0e0', ry=5, alpha=0.7)
    c.paint(lines([[(216 + k * 2, 102), (215 + k * 2 + math.sin(k) * 2, 118)] for k in range(5)], 0.4), '#f0c0f0')
    # a manta ray gliding high on the right and a school of silver fish on the left
    manta = [(170, 24), (196, 16), (226, 8), (206, 26), (198, 36), (194, 26)]
    c.paint(poly(spline(manta, 5, closed=True)), '#1a3a5a')
    c.paint(lines([[(196, 30), (192, 44)]], 0.5), '#1a3a5a')
    for k in range(16):
        fish(c, 14 + (k % 5) * 8 + (k // 5) * 3, 16 + (k // 5) * 6 + (k % 2) * 2, 2.2, '#d0e8f8', '#90b0d0')
    return c


@scene(16)
def autumn_forest():
    c = Canvas(sky2([(0, '#f8d890'), (1, '#e8a060')], [(0, '#f0e0b0'), (1, '#d88a50')]))
    rs = rng(161)
    mist = ['#d8a878', '#c08050', '#a05a30']
    for layer in range(3):
        n = 10 + layer * 4
        for k in range(n):
            x = rs.uniform(-10, 250)
            tc = col(['#c8501a', '#e8901a', '#d8b020', '#a83a1a', '#e8701a'][rs.randint(5)])
            tc = tc * (0.5 + 0.25 * layer) + col(mist[layer]) * (0.5 - 0.25 * layer)
            w = 2 + layer * 1.6
            c.paint(poly(rect(x - w / 2, 20, x + w / 2, 130 + layer * 12)), col('#3a2418') * (0.5 + 0.25 * layer) + col(mist[layer]) * (0.5 - 0.25 * layer))
            for b in range(8 + layer * 3):
                bx, by = x + rs.uniform(-14, 14) * (1 + layer * 0.4), rs.uniform(5, 75 + layer * 10)
                c.dot(bx, by, rs.uniform(5, 10) * (1 + layer * 0.3), np.clip(tc * rs.uniform(0.8, 1.2), 0, 255))
        c.paint(below(np.full(SW, 128 + layer * 10, F32) - fbm1(XS / 20, 162 + layer, 3) * 8), mix(mist[layer], '#6a3a1a', 0.3 * layer))
    c.light(smoothstep(0.6, 0.8, fbm((X - Y * 0.6) / 6, np.zeros_like(X), 163, 3)) * (1 - Y / 200), '#fff0c0', 0.15)
    # a winding path covered in leaves
    centre = 120 + 40 * np.sin(Y / 25) * (Y - 140) / 40
    half = (Y - 140) * 0.9 + 3
    path = smoothstep(1.0, -1.0, np.abs(X - centre) - half) * (Y > 140)
    c.paint(path, ramp((Y - 140) / 40, [(0, '#c8a070'), (1, '#a07040')]))
    for k in range(700):
        x, y = rs.uniform(0, 240), rs.uniform(138, 182)
        s = 0.6 + (y - 138) / 40 * 1.8
        c.dot(x, y, s, ['#e86a1a', '#f0b020', '#c83a1a', '#8a3a1a', '#f0d040'][rs.randint(5)], ry=s * 0.6)
    for x, w in ((18, 9), (212, 11), (60, 5)):
        c.paint(poly([(x - w / 2, 0), (x + w / 2, 0), (x + w / 2 + 2, 180), (x - w / 2 - 2, 180)]), ramp(X / 240, [(0, '#2a1a10'), (1, '#3a2214')]))
        c.paint(poly([(x - w / 2, 0), (x - w / 2 + 2, 0), (x - w / 2, 180), (x - w / 2 - 2, 180)]), '#e8a060', 0.4)
    return c


@scene(17)
def castle_on_the_hill():
    c = Canvas(sky2([(0, '#3a70d0'), (1, '#b8e0f8')], [(0, '#5a90e0'), (1, '#f8f0d0')], 0, 120))
    clouds(c, 171, 5, 80, '#ffffff', '#a0b0d0', cover=0.55, scale=14, stretch=2.5)
    c.paint(below(ridge_curve(172, 110, 20, 40, 4)), '#7aa8c8')
    hill = (150 - 55 * np.exp(-((XS - 140) / 60) ** 2) - fbm1(XS / 20, 173, 3) * 6).astype(F32)
    c.paint(below(hill), ramp((Y - 95) / 80 + fbm(X / 8, Y / 8, 174, 3) * 0.2, [(0, '#8ac84a'), (0.5, '#4a9a3a'), (1, '#2a6a2a')]))
    # castle
    wall = '#c8b8a0'
    dark = '#8a7a6a'
    c.paint(poly(rect(104, 70, 178, 100)), wall)
    for k in range(10):
        c.paint(poly(rect(104 + k * 7.6, 66, 108 + k * 7.6, 71)), wall)
    towers = [(100, 44, 12, '#c03a3a'), (182, 50, 11, '#2a5aa8'), (140, 28, 14, '#c03a3a'), (122, 56, 8, '#e8a030'), (160, 58, 8, '#2a5aa8')]
    for x, top, w, roof in towers:
        c.paint(poly(rect(x - w / 2, top, x + w / 2, 100)), ramp((X - x + w / 2) / w, [(0, '#e0d4c0'), (1, '#9a8a7a')]))
        c.paint(poly([(x - w / 2 - 2, top), (x + w / 2 + 2, top), (x, top - w * 1.5)]), roof)
        c.paint(poly([(x, top - w * 1.5), (x + w / 2 + 2, top), (x + 1, top)]), '#000000', 0.25)
        c.paint(lines([[(x, top - w * 1.5), (x, top - w * 1.5 - 7)]], 0.5), '#3a3a3a')
        c.paint(poly([(x, top - w * 1.5 - 7), (x + 6, top - w * 1.5 - 5), (x, top - w * 1.5 - 3)]), '#ffd23a' if roof != '#ffd23a' else '#c03a3a')
        for wy in range(int(top + 6), 96, 12):
            c.paint(poly(rect(x - 1.2, wy, x + 1.2, wy + 4)), '#3a2a3a')
            c.dot(x, wy, 1.2, '#3a2a3a')
    c.paint(poly(rect(134, 84, 146, 100)), '#4a3020')
    c.dot(140, 84, 6, '#4a3020')
    c.paint(poly(rect(104, 98, 178, 100)), dark)
    # road, trees and a river
    road_x = 140 + (Y - 100) * 0.6 * np.sin(Y / 14)
    road = smoothstep(1, -1, np.abs(X - road_x) - (2 + (Y - 100) * 0.18)) * (Y > 100)
    c.paint(road, '#e8d8a8')
    rs = rng(175)
    for k in range(22):
        x = rs.uniform(0, 240)
        y = rs.uniform(118, 176)
        if abs(x - (140 + (y - 100) * 0.6 * math.sin(y / 14))) < 10 + (y - 100) * 0.2:
            continue
        r = 3 + (y - 110) / 14
        c.paint(poly(rect(x - r * 0.15, y, x + r * 0.15, y + r)), '#5a3a20')
        c.dot(x, y - r * 0.3, r, ['#2a7a2a', '#3a8a2a', '#1a6a3a'][k % 3])
        c.dot(x - r * 0.3, y - r * 0.6, r * 0.5, '#6ab84a')
    river = np.abs(Y - (168 + 6 * np.sin(X / 20))) < 3 + X / 80
    c.paint(river.astype(F32), '#3a8ad8')
    return c


@scene(18)
def lighthouse_at_dusk():
    c = Canvas(sky2([(0, '#1a1a4a'), (0.5, '#6a3a7a'), (0.85, '#e8705a'), (1, '#ffc080')],
                    [(0, '#3a2a6a'), (0.5, '#9a4a8a'), (0.85, '#f08a6a'), (1, '#ffd8a0')], 0, 112))
    c.light(glow(40, 104, 50, 1.4), '#ffa040', 0.5)
    c.dot(40, 106, 9, '#fff0c0')
    clouds(c, 181, 4, 100, '#ffa880', '#3a2a5a', cover=0.55, scale=16, stretch=4)
    lx, ly = 184.0, 30.0
    beam = np.abs(np.arctan2(Y - ly, X - lx) - math.pi + 0.12) < 0.08
    c.light(beam * np.exp(-np.hypot(X - lx, Y - ly) / 150) * (X < lx), '#fff0c0', 0.7)
    c.light(glow(lx, ly, 9, 2), '#fff0a0', 0.8)
    sea = vgrad([(0, '#7a4a7a'), (1, '#1a2a4a')], 112, 180)
    c.paint(edge(Y - 112.0), sea)
    c.light((Y > 112) * smoothstep(0.6, 0.7, fbm(X / 10, Y / 1.0, 182, 3)) * np.exp(-np.abs(X - 40) / 30), '#ffc080', 0.6)
    c.light((Y > 112) * smoothstep(0.64, 0.7, fbm(X / 14, Y / 1.5, 188, 3)), '#c080a0', 0.3)
    # the headland on the right
    cliff = (150 - (XS - 120) * 1.7 + fbm1(XS / 8, 183, 4) * 8).astype(F32)
    cliff = np.where(XS > 118, np.maximum(cliff, 76 + fbm1(XS / 6, 189, 3) * 4), 200).astype(F32)
    rock = ramp((fbm(X / 4, Y / 8, 184, 4) - 0.5) * 0.8 + (Y - 70) / 140, [(0, '#6a4a5a'), (0.5, '#3a2a3a'), (1, '#1a1020')])
    c.paint(below(cliff), rock)
    c.paint(below(cliff) * (1 - edge(Y - cliff[None, :] - 3 - fbm(X / 3, Y, 185, 2) * 3)), '#4a7a3a')
    # the tower with red bands
    t = np.clip((Y - ly) / 46, 0, 1)
    half = 5 + t * 4
    tower = smoothstep(0.5, -0.5, np.abs(X - lx) - half) * (Y > ly + 5) * (Y < 82)
    stripes = (np.floor((Y - ly) / 8) % 2 == 0)
    c.paint(tower, np.where(stripes[..., None], col('#d83a3a'), col('#f4f0e8')) * (1.15 - 0.45 * ((X - lx + half) / (2 * half)))[..., None])
    c.paint(poly(rect(lx - 5, ly - 2, lx + 5, ly + 5)), '#fff2b0')
    c.paint(lines([[(lx - 2, ly - 2), (lx - 2, ly + 5)], [(lx + 2, ly - 2), (lx + 2, ly + 5)]], 0.4), '#2a2a3a')
    c.paint(poly([(lx - 7, ly - 2), (lx + 7, ly - 2), (lx, ly - 10)]), '#2a2a3a')
    c.paint(poly(rect(lx - 8, ly + 5, lx + 8, ly + 7)), '#2a2a3a')
    c.paint(poly(rect(200, 66, 220, 80)), '#f0e8e0')
    c.paint(poly([(198, 66), (222, 66), (210, 57)]), '#8a3a3a')
    c.paint(poly(rect(204, 70, 208, 74)), '#ffd070')
    c.paint(poly(rect(212, 70, 216, 74)), '#ffd070')
    # rocks and breaking waves at the foot of the cliff
    rs = rng(187)
    for k in range(7):
        rx, ry = 100 + k * 6 + rs.uniform(-3, 3), 156 + rs.uniform(-4, 20)
        c.dot(rx, ry, rs.uniform(4, 8), '#2a1a2a', ry=rs.uniform(3, 5))
    foam = smoothstep(0.45, 0.6, fbm(X / 5, Y / 2, 186, 4)) * np.exp(-np.abs(X - (160 - (Y - 112) * 0.6)) / 12) * (Y > 112)
    c.paint(foam, '#f8f0f0', 0.9)
    for k in range(5):
        bx, by = rs.uniform(70, 150), rs.uniform(20, 70)
        c.paint(lines([[(bx - 3, by - 1), (bx, by + 1), (bx + 3, by - 1.2)]], 0.6), '#1a1a2a')
    c.paint(poly([(40, 150), (70, 150), (66, 156), (44, 156)]), '#2a1a1a')
    c.paint(poly([(55, 149), (55, 126), (68, 148)]), '#f0e0d0')
    c.paint(poly([(54, 149), (54, 131), (44, 148)]), '#e8c8b8')
    return c


@scene(19)
def patchwork_quilt():
    """A quilt of patches, each with its own fabric, held by dashed stitching."""
    rs = rng(191)
    xs = [0, 34, 70, 98, 136, 168, 204, 240]
    ys = [0, 30, 62, 88, 120, 150, 180]
    c = Canvas('#f0e8d8')
    fabrics = ['#d83a3a', '#2a5ab8', '#f0b030', '#3a9a5a', '#a04ab0', '#f07a2a', '#2ab0b0', '#e85a9a', '#8a5a2a', '#5a7a1a',
               '#1a3a7a', '#c8a0e0', '#f8d870', '#a0d0f0']
    k = 0
    for j in range(len(ys) - 1):
        for i in range(len(xs) - 1):
            x0, x1 = xs[i] + (rs.uniform(-6, 6) if i else 0), xs[i + 1]
            y0, y1 = ys[j], ys[j + 1]
            a = col(fabrics[(i * 3 + j * 5) % len(fabrics)])
            b = col(fabrics[(i * 7 + j * 2 + 4) % len(fabrics)])
            kind = k % 7
            k += 1
            u, v = X - x0, Y - y0
            if kind == 0:
                pat = np.sin(u * 1.2 + v * 0.0) > 0
            elif kind == 1:
                pat = (np.hypot((u % 7) - 3.5, (v % 7) - 3.5) < 1.8)
            elif kind == 2:
                pat = ((np.floor(u / 5) + np.floor(v / 5)) % 2) == 0
            elif kind == 3:
                pat = np.abs(((u + np.abs((v % 8) - 4)) % 8) - 4) < 1.4
            elif kind == 4:
                pat = np.sin(u * 0.8 + v * 0.8) * np.sin(u * 0.8 - v * 0.8) > 0.3
            elif kind == 5:
                pat = (np.abs((u - (x1 - x0) / 2)) + np.abs(v - (y1 - y0) / 2)) % 10 < 4
            else:
                pat = np.hypot((u % 10) - 5, (v % 10) - 5) < 3.5 + np.sin(np.arctan2((v % 10) - 5, (u % 10) - 5) * 5) * 1.2
            m = ((X >= x0) & (X < x1) & (Y >= y0) & (Y < y1)).astype(F32)
            c.paint(m, a)
            c.paint(m * pat, b)
    # stitching and seams
    seam = np.zeros((SH, SW), F32)
    for y in ys[1:-1]:
        seam = np.maximum(seam, (np.abs(Y - y) < 0.8).astype(F32))
    c.paint(seam, '#3a2a2a', 0.5)
    dash = ((X % 4) < 2)
    for y in ys[1:-1]:
        c.paint(((np.abs(Y - y - 2.2) < 0.35) & dash).astype(F32), '#fff8e0')
    c.shade(0.85 + 0.3 * fbm(X / 15, Y / 15, 192, 3))
    return c


@scene(20)
def jungle_waterfall():
    c = Canvas(sky2([(0, '#5aa0e0'), (1, '#d0f0f0')], [(0, '#7ab8e8'), (1, '#f0f8e8')], 0, 40))
    clouds(c, 201, 0, 35, '#ffffff', '#a0c0d0', cover=0.5, scale=10, stretch=3)
    # cliffs either side of the fall
    rock = ramp(fbm(X / 5, Y / 12, 202, 5), [(0, '#3a3a40'), (0.5, '#6a6a70'), (1, '#9a9090')])
    left_edge = (95 + fbm1(Y[:, 0] / 10, 203, 4) * 10)[:, None]
    right_edge = (150 + fbm1(Y[:, 0] / 10, 204, 4) * 10)[:, None]
    top = 30 + fbm1(XS / 15, 205, 3) * 10
    cl = below(top) * (1 - smoothstep(left_edge - 1, left_edge + 1, X) * smoothstep(right_edge + 1, right_edge - 1, X))
    c.paint(cl, rock)
    fall = below(top) * smoothstep(left_edge - 1, left_edge + 1, X) * smoothstep(right_edge + 1, right_edge - 1, X) * (Y < 140)
    streaks = fbm(X / 1.5, Y / 40 - 0.0, 206, 3)
    c.paint(fall, ramp(streaks + Y / 400, [(0, '#8ac8d8'), (0.5, '#e0f4f8'), (1, '#ffffff')]))
    pool = below(np.full(SW, 138, F32))
    c.paint(pool, ramp((Y - 138) / 42 + (fbm(X / 10, Y / 2, 207, 3) - 0.5) * 0.3, [(0, '#4ab0b0'), (1, '#1a5a6a')]))
    mist = np.exp(-((X - 122) / 45) ** 2) * np.exp(-((Y - 140) / 14) ** 2)
    c.paint(mist * (0.5 + 0.5 * fbm(X / 6, Y / 6, 208, 3)), '#ffffff', 0.8)
    c.light((Y > 142) * smoothstep(0.6, 0.72, fbm(X / 8, Y / 1.2, 209, 3)), '#ffffff', 0.35)
    # jungle: leafy masses on the cliffs and plants in front
    rs = rng(210)
    greens = ['#1a5a2a', '#2a7a2a', '#3a9a3a', '#5ab84a', '#2a6a4a']
    foliage(c, cl * (1 - smoothstep(60, 120, X) * smoothstep(180, 150, X)) * smoothstep(20, 40, Y), 211,
            ['#0f3a1a', '#1f6a2a', '#3a9a3a', '#7ac850'], scale=5, cover=0.55)
    for k in range(26):
        x = rs.uniform(-5, 245)
        if 100 < x < 145:
            continue
        base = 180
        for f in range(5):
            a = -math.pi / 2 + (f - 2) * 0.45 + rs.uniform(-0.2, 0.2)
            c.paint(poly(frond(x, base, a, rs.uniform(18, 34), 0.5, 4.5, serrate=False)),
                    np.clip(col(greens[rs.randint(5)]) * rs.uniform(0.7, 1.1), 0, 255))
    for k in range(10):
        c.dot(rs.uniform(0, 90), rs.uniform(60, 170), 2, ['#ff4a6a', '#ffd040', '#ff8a2a'][k % 3])
    c.paint(poly([(200, 40), (205, 36), (212, 38), (209, 44), (202, 44)]), '#e83a2a')
    c.paint(poly([(210, 38), (218, 40), (212, 42)]), '#ffd23a')
    return c


def foliage(c, region, seed, greens, scale=4.0, cover=0.5, light_from=(-1, -1)):
    """Leafy masses: clumps from noise inside `region`, lit from the upper left."""
    n = fbm(X / scale, Y / scale, seed, 5)
    dens = smoothstep(1 - cover - 0.05, 1 - cover + 0.05, n * (0.6 + 0.4 * region)) * region
    sh = fbm((X - light_from[0] * 1.2) / scale, (Y - light_from[1] * 1.2) / scale, seed, 5)
    lit = np.clip((n - sh) * 8 + 0.5, 0, 1)
    tone = fbm(X / (scale * 4), Y / (scale * 4), seed + 1, 3)
    colr = ramp(tone * 0.6 + lit * 0.4, [(i / (len(greens) - 1), g) for i, g in enumerate(greens)])
    c.paint(dens, colr)
    return dens


@scene(21)
def spiral_galaxy():
    neb = fbm(X / 50, Y / 50, 211, 5)
    c = Canvas(ramp(neb * 1.3 - 0.25 + X / W * 0.2, [(0, '#020208'), (0.5, '#0a0a24'), (0.8, '#2a1040'), (1, '#5a2050')]))
    stars(c, 212, 300, bright=0.9, tints=['#ffffff', '#ffd8b0', '#b0c8ff'])
    cx, cy = 128.0, 92.0
    tilt, squash = 0.5, 0.55
    ca, sa = math.cos(tilt), math.sin(tilt)
    u = ((X - cx) * ca + (Y - cy) * sa)
    v = (-(X - cx) * sa + (Y - cy) * ca) / squash
    r = np.hypot(u, v) + 1e-3
    th = np.arctan2(v, u)
    arms = np.cos(2 * (th - np.log(r) * 2.3)) * 0.5 + 0.5
    arms = arms ** 2.5 * np.exp(-r / 70) * (0.6 + 0.6 * fbm(X / 6, Y / 6, 213, 4))
    core = np.exp(-(r / 14) ** 1.4)
    dust = smoothstep(0.55, 0.8, np.cos(2 * (th - np.log(r) * 2.3) + 0.9) * 0.5 + 0.5) * np.exp(-r / 60) * (r > 10)
    c.light(arms, ramp(r / 90, [(0, '#ffe8c0'), (0.4, '#a0c0ff'), (1, '#6080ff')]), 1.1)
    c.light(core, '#fff0d0', 1.4)
    c.light(np.exp(-r / 45), '#ffc080', 0.25)
    c.paint(dust * 0.6, '#1a0a10')
    hii = smoothstep(0.8, 0.9, fbm(X / 3, Y / 3, 214, 3)) * arms * 2.5
    c.light(np.clip(hii, 0, 1), '#ff60a0', 0.9)
    # a small far galaxy and a bright foreground star
    c.light(ellipse(206, 34, 11, 4, 0.6, soft=5), '#ffd0a0', 0.6)
    c.light(glow(40, 150, 5, 1.2), '#c0d8ff', 0.9)
    c.light(np.exp(-np.abs(Y - 150) * 2) * np.exp(-np.abs(X - 40) / 18), '#c0d8ff', 0.6)
    c.light(np.exp(-np.abs(X - 40) * 2) * np.exp(-np.abs(Y - 150) / 18), '#c0d8ff', 0.6)
    # a glowing nebula and a comet on the left
    neb = fbm(X / 12, Y / 12, 215, 5) * np.exp(-(((X - 30) / 40) ** 2 + ((Y - 50) / 40) ** 2))
    c.light(smoothstep(0.2, 0.6, neb), ramp(fbm(X / 20, Y / 20, 216, 3), [(0, '#ff4a8a'), (1, '#4ac0ff')]), 0.6)
    c.light(np.exp(-np.abs((Y - 130) - (X - 30) * 0.5) * 1.5) * smoothstep(60, 30, X) * (X > 6), '#c0f0ff', 0.6)
    c.light(glow(30, 130, 2.5), '#ffffff', 1.0)
    # the edge of a nearby world at the lower right
    sphere(c, 262, 210, 62, '#4a8ac8', light=(-0.7, -0.6), gloss=0.2, ambient=0.02)
    c.light(np.exp(-np.abs(np.hypot(X - 262, Y - 210) - 62) / 2.5), '#80c0ff', 0.5)
    # a globular cluster above the galaxy
    rs2 = rng(217)
    for k in range(70):
        r = abs(rs2.normal(0, 4))
        a = rs2.uniform(0, 2 * math.pi)
        c.dot(150 + math.cos(a) * r, 20 + math.sin(a) * r, 0.5, '#fff0d0', alpha=0.8)
    c.light(glow(150, 20, 6), '#ffe0b0', 0.4)
    # faint coloured gas across the whole field
    gas1 = smoothstep(0.45, 0.8, fbm(X / 45 + 3, Y / 45, 218, 5))
    gas2 = smoothstep(0.5, 0.85, fbm(X / 30, Y / 30 + 7, 219, 5))
    c.light(gas1 * (1 - glow(128, 92, 40)), ramp(X / W, [(0, '#3a8ab0'), (0.5, '#6a3a9a'), (1, '#b04a6a')]), 0.35)
    c.light(gas2 * (1 - glow(128, 92, 40)), ramp(Y / H, [(0, '#c0a040'), (1, '#2aa08a')]), 0.25)
    c.light(smoothstep(0.3, 0.7, fbm(X / 6, Y / 6, 220, 4)) * glow(84, 22, 16), '#5a9aff', 0.7)
    c.light(glow(84, 22, 2.5), '#e0f0ff', 0.9)
    return c


def house(c, x, y, w, h, wall, roof, lit='#ffd070', snow=None):
    c.paint(poly(rect(x, y - h, x + w, y)), wall)
    c.paint(poly([(x - 2, y - h), (x + w + 2, y - h), (x + w / 2, y - h - w * 0.55)]), roof)
    if snow:
        c.paint(poly([(x - 2, y - h), (x + w / 2, y - h - w * 0.55), (x + w + 2, y - h), (x + w / 2, y - h - w * 0.4)]), snow)
    c.paint(poly(rect(x + w * 0.2, y - h * 0.7, x + w * 0.42, y - h * 0.4)), lit)
    c.paint(poly(rect(x + w * 0.6, y - h * 0.7, x + w * 0.82, y - h * 0.4)), lit)
    c.paint(poly(rect(x + w * 0.42, y - h * 0.35, x + w * 0.6, y)), '#4a2a1a')


@scene(22)
def winter_village():
    c = Canvas(sky2([(0, '#0a1640'), (0.6, '#3a4a8a'), (1, '#c88aa0')], [(0, '#1a2a5a'), (0.6, '#5a5a9a'), (1, '#f0b0a0')], 0, 110))
    stars(c, 221, 90, ymax=70)
    sphere(c, 52, 30, 10, '#f8f4e8', gloss=0, ambient=0.9)
    c.light(glow(52, 30, 26), '#c0d0ff', 0.35)
    mountains(c, 222, 105, 35, 40, '#8a9ac0', '#5a6a98', snow='#e8eef8', snow_line=0.6)
    snow_hill = (140 - 22 * np.exp(-((XS - 150) / 70) ** 2) - fbm1(XS / 25, 223, 3) * 8).astype(F32)
    c.paint(below(snow_hill), ramp((Y - 110) / 70 + fbm(X / 8, Y / 8, 224, 3) * 0.2, [(0, '#f0f4ff'), (0.6, '#b8c8e8'), (1, '#8a9ac8')]))
    rs = rng(225)
    houses = [(92, 128, 16, 11, '#c86a4a', '#5a2a2a'), (116, 124, 14, 10, '#e8c87a', '#3a3a5a'), (140, 122, 18, 12, '#8ab0d0', '#6a2a3a'),
              (166, 126, 15, 10, '#d89a6a', '#3a2a4a'), (188, 131, 14, 10, '#c8d0a0', '#5a3a2a'), (70, 134, 13, 9, '#a0c0b0', '#4a2a2a')]
    # the church
    c.paint(poly(rect(204, 92, 214, 136)), '#e8e0d8')
    c.paint(poly([(202, 92), (216, 92), (209, 70)]), '#4a3a5a')
    c.paint(lines([[(209, 70), (209, 63)], [(206, 66), (212, 66)]], 0.6), '#e8d8a0')
    c.paint(poly(rect(207, 100, 211, 106)), '#ffd070')
    c.paint(poly(rect(214, 112, 232, 136)), '#e0d8d0')
    c.paint(poly([(212, 112), (234, 112), (223, 104)]), '#4a3a5a')
    for x, y, w, h, wall, roof in houses:
        house(c, x, y, w, h, wall, roof, snow='#f8fbff')
        c.light(glow(x + w / 2, y - h / 2, 12), '#ffb050', 0.18)
        c.paint(poly(rect(x + w * 0.7, y - h - w * 0.5, x + w * 0.8, y - h - w * 0.2)), '#3a2a2a')
        for k in range(4):
            c.dot(x + w * 0.75 + k * 1.5, y - h - w * 0.6 - k * 3, 1.2 + k * 0.4, '#c8c8d8', alpha=0.5 - k * 0.1)
    for k in range(28):
        x = rs.uniform(-5, 245)
        if 60 < x < 236 and rs.rand() < 0.6:
            continue
        h = rs.uniform(14, 30)
        pine(c, x, 150 + rs.uniform(0, 28), h, h * 0.5, '#1a3a3a', tiers=4, snow='#f0f4ff')
    # footpath lamps and falling snow
    for k in range(3):
        x = 100 + k * 34
        c.paint(lines([[(x, 150 + k * 4), (x, 138 + k * 4)]], 0.7), '#2a2a3a')
        c.dot(x, 138 + k * 4, 1.5, '#fff0b0')
        c.light(glow(x, 138 + k * 4, 6), '#ffd080', 0.4)
    for k in range(160):
        c.dot(rs.uniform(0, 240), rs.uniform(0, 180), rs.uniform(0.3, 0.9), '#ffffff', alpha=rs.uniform(0.5, 0.9))
    # moonlit clouds drifting on the right
    clouds(c, 226, 0, 50, '#9aa8d8', '#2a3260', cover=0.5, scale=9, stretch=4, alpha=0.85, x_drift=40)
    wash(c, 227, 0.3)
    return c


@scene(23)
def lavender_rows():
    c = Canvas(sky2([(0, '#4a70c8'), (0.6, '#e8a0b0'), (1, '#ffd8a0')], [(0, '#6a80d0'), (0.6, '#f0b8a0'), (1, '#ffe8b0')], 0, 84))
    c.light(glow(168, 76, 30, 1.3), '#fff0c0', 0.7)
    clouds(c, 231, 5, 70, '#fff0f0', '#a080b0', cover=0.45, scale=12, stretch=4)
    c.paint(below(ridge_curve(232, 84, 10, 30, 3)), '#8a8ab0')
    c.paint(below(np.full(SW, 86, F32)), '#8aa04a')
    vx, vy = 150.0, 84.0
    ang = np.arctan2(Y - vy, X - vx)
    rows = np.sin(ang * 34)
    depth = np.clip((Y - vy) / (H - vy), 0, 1)
    lav = ramp(depth + (fbm(X / 3, Y / 2, 233, 3) - 0.5) * 0.3, [(0, '#8a6ac8'), (0.5, '#7a4ab8'), (1, '#5a2a98')])
    flowers = smoothstep(-0.25, 0.15, rows) * (Y > vy + 0.5)
    c.paint((Y > vy + 0.5).astype(F32), ramp(depth, [(0, '#7a9a4a'), (1, '#4a6a2a')]))
    c.paint(flowers, lav)
    c.light(flowers * smoothstep(0.6, 0.8, fbm(X / 1.5, Y / 1.5, 234, 2)) * depth, '#d0b0ff', 0.4)
    # a farmhouse among trees and a lone tree on the right
    house(c, 48, 88, 20, 10, '#f0e0c0', '#c05a3a')
    rs = rng(235)
    for k in range(6):
        leafy_tree(c, rs, 30 + k * 9 + rs.uniform(-2, 2), 88, rs.uniform(10, 16), rs.uniform(4, 6), ['#3a5a2a', '#4a6a32', '#2a4a22'])
    leafy_tree(c, rs, 214, 92, 30, 12, ['#3a5a2a', '#4a6a32', '#2a4a22', '#5a7a3a'], blobs=26)
    # sunflowers at the left edge in front
    for k in range(7):
        x, y = 6 + k * 8 + rs.uniform(-2, 2), 140 + (k % 3) * 9
        c.paint(lines([[(x, y), (x + 1, 182)]], 1.0), '#3a6a2a')
        for p in range(12):
            a = p * math.pi / 6
            c.dot(x + math.cos(a) * 4, y + math.sin(a) * 4, 2.2, '#ffc820', ry=1.6)
        c.dot(x, y, 2.6, '#5a3a1a')
    # a hot-air balloon and swallows in the evening sky
    c.dot(30, 22, 8, '#e83a5a', ry=9)
    c.paint(ellipse(30, 22, 8, 9) * (np.abs(X - 30) < 2.5), '#ffd23a')
    c.paint(poly(rect(27.5, 34, 32.5, 37)), '#6a3a1a')
    c.paint(lines([[(24, 28), (28, 34)], [(36, 28), (32, 34)]], 0.3), '#3a2a1a')
    for bx, by in ((84, 18), (96, 26), (106, 14)):
        c.paint(lines([[(bx - 3, by - 1.5), (bx, by + 0.5), (bx + 3, by - 1.5)]], 0.6), '#3a2a4a')
    clouds(c, 236, 10, 50, '#fff0e0', '#c090a0', cover=0.45, scale=8, stretch=4, x_drift=70)
    # a second, smaller balloon far off on the right
    c.dot(212, 20, 5, '#3a7ae8', ry=6)
    c.paint(ellipse(212, 20, 5, 6) * (np.abs(X - 212) < 1.5), '#ffffff')
    c.paint(poly(rect(210.5, 27.5, 213.5, 29.5)), '#6a3a1a')
    # the contrail of a high aeroplane
    c.paint(lines([[(124, 40), (176, 8)]], 1.2), '#ffffff', 0.75)
    c.light(lines([[(124, 40), (176, 8)]], 4.0), '#ffffff', 0.15)
    for bx, by in ((196, 36), (206, 42), (224, 34)):
        c.paint(lines([[(bx - 3, by - 1.5), (bx, by + 0.5), (bx + 3, by - 1.5)]], 0.6), '#3a2a4a')
    return c


@scene(24)
def harbour_town():
    c = Canvas(sky2([(0, '#3a8ae0'), (1, '#c8e8f8')], [(0, '#5aa0e8'), (1, '#f8f0d8')], 0, 60))
    clouds(c, 241, 2, 45, '#ffffff', '#a8c0d8', cover=0.5, scale=10, stretch=3)
    hill = (60 + XS * 0.12 + fbm1(XS / 20, 242, 3) * 10).astype(F32)
    c.paint(below(hill), ramp((Y - 50) / 60, [(0, '#5a9a4a'), (1, '#3a7a3a')]))
    rs = rng(243)
    colours = ['#f0c040', '#e86a4a', '#f0a0a0', '#f8e8c0', '#a0c8e0', '#e88a2a', '#c8e0a0', '#d85a7a']
    for row in range(4):
        y = 80 + row * 12
        x = -4 + row * 5
        while x < 244:
            w = rs.uniform(10, 16)
            h = rs.uniform(12, 18)
            wall = colours[rs.randint(len(colours))]
            c.paint(poly(rect(x, y - h, x + w, y + 4)), wall)
            c.paint(poly(rect(x, y - h, x + w, y - h + 2)), '#b04a2a')
            for wx in (x + 2, x + w - 5):
                c.paint(poly(rect(wx, y - h + 5, wx + 2.5, y - h + 9)), '#2a4a6a')
            x += w
    c.paint(below(np.full(SW, 126, F32)), ramp((Y - 126) / 54, [(0, '#2a7ab0'), (1, '#0a3a6a')]))
    c.light((Y > 126) * smoothstep(0.6, 0.7, fbm(X / 12, Y / 1.2, 244, 3)), '#ffffff', 0.4)
    c.paint(poly(rect(0, 124, 240, 128)), '#a89878')
    boats = [(30, 150, 26, '#e83a3a', '#f8f0e0'), (100, 162, 30, '#f8f8f8', '#f0c030'), (170, 146, 22, '#2a5ab8', '#e86a2a'), (212, 166, 24, '#f0c030', '#f8f8f8')]
    for x, y, L, hull, sail in boats:
        c.paint(poly([(x - L / 2, y), (x + L / 2, y), (x + L / 2 - 4, y + 6), (x - L / 2 + 4, y + 6)]), hull)
        c.paint(lines([[(x, y), (x, y - L * 1.1)]], 0.8), '#4a3a2a')
        c.paint(poly([(x + 1, y - 2), (x + 1, y - L * 1.05), (x + L * 0.45, y - 2)]), sail)
        c.paint(poly([(x - 1, y - 3), (x - 1, y - L * 0.8), (x - L * 0.3, y - 3)]), sail)
        c.paint(poly([(x - L / 2, y + 7), (x + L / 2, y + 7), (x + L / 2 - 4, y + 12), (x - L / 2 + 4, y + 12)]), hull, 0.35)
    for k in range(3):
        c.paint(lines([[(60 + k * 40, 30 + k * 6), (64 + k * 40, 33 + k * 6), (68 + k * 40, 30 + k * 6)]], 0.6), '#ffffff')
    # the sun and gulls above the town
    c.light(glow(24, 18, 24, 1.4), '#fff8d0', 0.7)
    c.dot(24, 18, 7, '#fffbe0')
    for bx, by in ((90, 20), (104, 30), (180, 16)):
        c.paint(lines([[(bx - 3, by - 1.5), (bx, by + 0.5), (bx + 3, by - 1.5)]], 0.6), '#2a2a3a')
    # a towering cloud on the right
    for x, y, r in ((200, 30, 10), (212, 24, 12), (226, 30, 10), (190, 36, 7), (236, 38, 8), (214, 38, 12)):
        c.dot(x, y + 1.5, r, '#b8c8dc')
    for x, y, r in ((200, 28, 9), (212, 22, 11), (226, 28, 9), (190, 34, 6), (236, 36, 7), (214, 34, 10)):
        c.dot(x, y, r, '#ffffff')
    return c


@scene(25)
def burning_ship():
    it, zf = escape_time(-1.7615, -0.028, 0.085, 400, ship=True)
    inside = np.isnan(it)
    t = np.where(inside, 0, np.log(np.nan_to_num(it) + 1) * 1.3 + X / W * 0.25)
    c = Canvas(ramp(t % 1.0, [(0, '#1a0500'), (0.25, '#8a1a00'), (0.5, '#f07a10'), (0.7, '#ffe890'), (0.85, '#f0a020'), (1, '#1a0500')]))
    c.paint(inside.astype(F32), ramp(Y / H, [(0, '#08001a'), (1, '#200010')]))
    return c


@scene(26)
def red_canyon():
    c = Canvas(sky2([(0, '#2a60c0'), (1, '#a8d0f0')], [(0, '#4a80d0'), (1, '#f0e0c8')], 0, 60))
    clouds(c, 261, 0, 50, '#ffffff', '#b0a0b8', cover=0.5, scale=12, stretch=3.5)
    strata = lambda yy, seed: ramp((np.sin(yy * 0.9) * 0.3 + fbm(X / 40, yy / 3, seed, 4)) % 1.0,
                                  [(0, '#c8603a'), (0.25, '#e8905a'), (0.45, '#a8402a'), (0.65, '#f0b080'), (0.85, '#8a3a2a'), (1, '#c8603a')])
    # far plateau
    far = (58 + np.where(np.abs(XS - 160) < 40, -14, 0) + fbm1(XS / 6, 262, 3) * 4).astype(F32)
    c.paint(below(far), strata(Y, 263) * 0.8 + col('#a0a0c0') * 0.2)
    # left and right walls of the canyon
    wall_l = np.clip((X - (70 + (Y - 60) * 0.25 + fbm(Y / 8, np.zeros_like(Y), 266, 4) * 14)) * -SS, 0, 1) * (Y > 46 + X * 0.05)
    wall_r = np.clip((X - (165 - (Y - 60) * 0.3 + fbm(Y / 8, np.ones_like(Y), 267, 4) * 14)) * SS, 0, 1) * (Y > 40 - (X - 165) * 0.05)
    shade_l = 0.75 + 0.35 * fbm(X / 3, Y / 8, 268, 3)
    c.paint(wall_r, strata(Y + 3, 269) * (0.6 + 0.3 * fbm(X / 3, Y / 8, 270, 3))[..., None])
    floor = (Y > 110)
    c.paint(floor * (1 - wall_l) * (1 - wall_r), ramp((Y - 110) / 70, [(0, '#c8804a'), (1, '#a8603a')]))
    rv = np.abs(X - (120 + 25 * np.sin(Y / 14) * (Y - 100) / 80)) < (Y - 100) * 0.22
    c.paint((rv & (Y > 104)).astype(F32), ramp((Y - 100) / 80, [(0, '#5ab0d0'), (1, '#2a7aa8')]))
    c.light(((rv & (Y > 104)) * smoothstep(0.6, 0.7, fbm(X / 3, Y, 271, 2))).astype(F32), '#ffffff', 0.4)
    c.paint(wall_l, strata(Y, 272) * shade_l[..., None])
    rs = rng(273)
    for k in range(18):
        x = rs.uniform(0, 240)
        y = rs.uniform(112, 178)
        c.dot(x, y, rs.uniform(1.5, 3.5), ['#5a7a3a', '#6a8a4a', '#4a6a3a'][k % 3], ry=rs.uniform(1, 2.5))
    for k in range(3):
        bx, by = 140 + k * 12, 24 + k * 4
        c.paint(lines([[(bx - 3, by), (bx, by + 1.5), (bx + 3, by)]], 0.6), '#2a2a2a')
    # a natural arch high in the right wall and cottonwoods by the river at its foot
    c.paint(ellipse(212, 70, 11, 8) * (Y < 74), ramp((Y - 60) / 20, [(0, '#7ab0e0'), (1, '#b8d8f0')]))
    c.paint(ellipse(212, 70, 13, 10) * (1 - ellipse(212, 70, 11, 8)) * (Y < 74), '#7a2a1a', 0.5)
    rs4 = rng(274)
    for k in range(6):
        leafy_tree(c, rs4, 186 + k * 9, 176 - (k % 2) * 4, rs4.uniform(12, 18), rs4.uniform(5, 7), ['#4a8a2a', '#6aa03a', '#3a6a22'])
    return c


@scene(27)
def colour_swirl():
    u, v = X / 60, Y / 60
    q1 = fbm(u, v, 271, 4)
    q2 = fbm(u + 5.2, v + 1.3, 272, 4)
    r1 = fbm(u + 4 * q1 + 1.7, v + 4 * q2 + 9.2, 273, 5)
    r2 = fbm(u + 4 * q1 + 8.3, v + 4 * q2 + 2.8, 274, 5)
    f = fbm(u + 4 * r1, v + 4 * r2, 275, 5)
    colr = ramp(f * 1.6 - 0.3, [(0, '#0a1a5a'), (0.2, '#1a6ac8'), (0.4, '#f8f0e0'), (0.55, '#f8b020'), (0.7, '#e83a3a'), (0.85, '#6a1a7a'), (1, '#0a1a5a')])
    colr = colr * (0.75 + 0.5 * r1)[..., None] + ramp(q2, [(0, '#000000'), (1, '#208060')]) * 0.25
    c = Canvas(np.clip(colr, 0, 255))
    strokes = np.sin((f * 40 + r2 * 10)) * 0.5 + 0.5
    c.shade(0.9 + 0.15 * strokes)
    return c


@scene(28)
def patchwork_farmland():
    c = Canvas(sky2([(0, '#4a80d0'), (1, '#d8ecf8')], [(0, '#6a98d8'), (1, '#f8f0d8')], 0, 50))
    clouds(c, 286, 0, 48, '#ffffff', '#a0b0c8', cover=0.55, scale=10, stretch=3)
    c.paint(below(ridge_curve(281, 50, 10, 30, 3)), '#8aa0c0')
    rs = rng(282)
    pts = []
    for k in range(90):
        y = 44 + (rs.rand() ** 1.6) * 150
        pts.append((rs.uniform(-20, 260), y))
    d1, d2, who = voronoi([(x, y) for x, y in pts])
    crops = ['#8ac83a', '#d8c850', '#5aa03a', '#c8a040', '#3a8a3a', '#e8d870', '#a0b840', '#8a6a3a', '#6ab84a', '#e8b830']
    base = np.array([col(crops[rs.randint(len(crops))]) * rs.uniform(0.85, 1.1) for _ in pts])
    ang = rs.uniform(0, math.pi, len(pts))
    a = ang[who]
    depth = np.clip((Y - 44) / 136, 0.05, 1)
    rows = np.sin((X * np.cos(a) + Y * np.sin(a) * 3) / (0.5 + depth * 1.5))
    colr = base[who] * (0.9 + 0.12 * rows)[..., None]
    hills = 1.0 - 0.25 * smoothstep(0.3, 0.7, fbm(X / 60, Y / 20, 283, 3))
    land = (Y > 50 + fbm(X / 20, np.zeros_like(X), 284, 2) * 6).astype(F32)
    c.paint(land, np.clip(colr * hills[..., None], 0, 255))
    hedge = smoothstep(0.5 + depth * 1.5, 0.2, d2 - d1) * land
    c.paint(hedge, '#2a4a1a')
    for k in range(220):
        i = rs.randint(len(pts))
        x, y = pts[i][0] + rs.uniform(-30, 30), pts[i][1] + rs.uniform(-14, 14)
        if y < 52:
            continue
        dd = (y - 44) / 136
        c.dot(x, y, 0.8 + dd * 3.2, '#2a5a22' if k % 2 else '#3a6a2a')
    # farmhouse and red barn, a road
    road = smoothstep(1, -1, np.abs(X - (60 + (Y - 60) * 1.1 + 10 * np.sin(Y / 12))) - (Y - 50) * 0.06) * (Y > 60)
    c.paint(road, '#c8b898')
    c.paint(poly(rect(150, 100, 172, 114)), '#c83a2a')
    c.paint(poly([(148, 100), (174, 100), (161, 90)]), '#5a2a2a')
    c.paint(poly(rect(176, 104, 190, 114)), '#f0e8d8')
    c.paint(poly([(174, 104), (192, 104), (183, 97)]), '#4a4a5a')
    c.paint(poly(rect(159, 106, 163, 114)), '#3a1a10')
    return c


@scene(29)
def volcano_night():
    c = Canvas(sky2([(0, '#0a0410'), (0.6, '#3a0a1a'), (1, '#8a2a1a')], [(0, '#100818'), (0.6, '#2a0a2a'), (1, '#6a1a2a')], 0, 150))
    stars(c, 291, 80, ymax=80, bright=0.7)
    # ash plume, lit from below
    plume_x = 118 + (60 - Y) * 0.6
    spread = 8 + (70 - Y) * 0.6
    plume = np.exp(-((X - plume_x) / np.maximum(spread, 4)) ** 2) * (Y < 72) * smoothstep(-10, 20, Y)
    ash = fbm(X / 14, Y / 10, 292, 5)
    dens = smoothstep(0.35, 0.6, ash * (0.4 + plume))
    c.paint(dens, ramp(Y / 70 + (ash - 0.5), [(0, '#2a2028'), (0.6, '#5a3030'), (1, '#c05a2a')]))
    # the cone
    cone = (180 - (180 - 62) * np.clip(1 - np.abs(XS - 120) / 150, 0, 1) ** 1.7 - fbm1(XS / 10, 293, 4) * 6).astype(F32)
    cone = np.maximum(cone, 66).astype(F32)
    c.paint(below(cone), ramp((Y - 60) / 120 + fbm(X / 5, Y / 5, 294, 4) * 0.3, [(0, '#3a2a2a'), (1, '#140a0a')]))
    # lava rivers
    rs = rng(295)
    for k in range(6):
        x = 120 + rs.uniform(-6, 6)
        y = 66.0
        pts = [(x, y)]
        dx = rs.uniform(-1.2, 1.2)
        while y < 182:
            y += 3
            x += dx * 3 + rs.uniform(-1.5, 1.5)
            dx += rs.uniform(-0.15, 0.15)
            pts.append((x, y))
        c.paint(lines([pts], 3.0), '#a01a0a')
        c.paint(lines([pts], 1.4), '#ff8a1a')
        c.paint(lines([pts], 0.5), '#ffe060')
    c.light(glow(120, 62, 16), '#ff6a1a', 0.9)
    for k in range(60):
        a = rs.uniform(-math.pi * 0.9, -math.pi * 0.1)
        d = rs.uniform(4, 45)
        x, y = 120 + math.cos(a) * d, 62 + math.sin(a) * d * 1.2
        c.dot(x, y, rs.uniform(0.5, 1.6), ['#ffe060', '#ff8a1a', '#ff4a1a'][k % 3])
    # lake in front reflecting the fire
    reflect(c, 160, 296, '#1a0a10', wave=2.5, darken=0.75, ripple_scale=1.5)
    # the moon low on the left behind thin ash
    sphere(c, 34, 26, 9, '#f0d8c0', light=(-0.3, -0.2), gloss=0, ambient=0.3)
    c.light(glow(34, 26, 20), '#c07050', 0.3)
    clouds(c, 297, 30, 60, '#6a3a3a', '#2a1418', cover=0.45, scale=8, stretch=4, alpha=0.7)
    # far hills lit red by the eruption on the left, and ash drifting to the right
    c.paint(below(ridge_curve(298, 120, 26, 18, 4)) * (1 - below(cone)) * smoothstep(70, 40, X), '#200c14')
    c.paint(smoothstep(0.45, 0.65, fbm(X / 12, Y / 6, 299, 4)) * smoothstep(150, 200, X) * (Y < 80) * (Y > 20), '#3a2a2a', 0.8)
    # clouds lit orange from below on the left, a dense dark plume on the right
    lit_clouds = smoothstep(0.5, 0.62, fbm(X / 10, Y / 4, 300, 4)) * smoothstep(44, 56, Y) * smoothstep(96, 84, Y) * smoothstep(84, 60, X)
    c.paint(lit_clouds, ramp((Y - 45) / 45, [(0, '#5a2a3a'), (1, '#e0603a')]))
    ash2 = smoothstep(0.42, 0.6, fbm(X / 7, Y / 7, 301, 4)) * smoothstep(170, 190, X) * smoothstep(40, 50, Y) * smoothstep(100, 88, Y)
    c.paint(ash2, ramp(fbm(X / 4, Y / 4, 302, 3), [(0, '#1a1214'), (1, '#5a4444')]))
    for k in range(12):
        c.dot(180 + k * 5 % 50, 50 + (k * 17) % 36, 0.8, '#ffb040')
    # glowing cracks in the cone and a sky that shades from violet to crimson
    cracks = (np.abs(ridged(X / 9, Y / 9, 303, 3) - 0.93) < 0.05) * below(cone) * (Y < 160)
    c.light(cracks * (0.4 + 0.6 * (1 - np.clip((Y - 66) / 100, 0, 1))), '#ff6a1a', 0.8)
    c.light((1 - below(cone)) * (Y < 160) * (X / W), '#6a1010', 0.5)
    c.light((1 - below(cone)) * (Y < 160) * (1 - X / W), '#2a1050', 0.5)
    c.paint(below(ridge_curve(298, 120, 26, 18, 4)) * (1 - below(cone)) * smoothstep(70, 40, X) * (1 - edge(Y - ridge_curve(298, 120, 26, 18, 4)[None, :] - 2)), '#c0502a', 0.8)
    c.light(smoothstep(0.5, 0.7, fbm(X / 14, Y / 8, 304, 4)) * smoothstep(160, 200, X) * (Y < 90), '#8a7070', 0.5)
    return c


@scene(30)
def blossom_and_peak():
    c = Canvas(sky2([(0, '#5a8ad8'), (1, '#f0e0e8')], [(0, '#8ab0e0'), (1, '#fff0e0')], 0, 118))
    c.light(glow(196, 26, 26), '#ffffff', 0.45)
    clouds(c, 301, 10, 95, '#ffffff', '#b8a8d0', cover=0.42, scale=10, stretch=6, alpha=0.85)
    cone = (118 - 82 * np.exp(-((XS - 110) / 62) ** 2)).astype(F32)
    cone = np.maximum(cone, 40 + 0.5 * np.abs(XS - 110) ** 0.5).astype(F32)
    m = below(cone)
    side = np.clip((X - 110) / 70, -1, 1)
    c.paint(m, ramp(0.5 + side * 0.5 + (Y - 40) / 200, [(0, '#7a8ac8'), (1, '#3a4a7a')]))
    snowline = 66 + 5 * np.sin(X / 3.5) + (fbm(X / 4, Y / 4, 302, 3) - 0.5) * 10
    c.paint(m * smoothstep(snowline + 1, snowline - 1, Y), ramp(0.5 + side * 0.5, [(0, '#ffffff'), (1, '#b8c4e0')]))
    foliage(c, below(ridge_curve(303, 122, 14, 22, 4)), 306, ['#2a4a3a', '#3a6a4a', '#5a8a5a'], scale=3, cover=0.7)
    c.paint(below(np.full(SW, 122, F32)), '#8ab0c8')
    reflect(c, 122, 304, '#4a70a8', tint_amount=0.6, wave=1.0, darken=0.7)
    c.light((Y > 122) * smoothstep(0.62, 0.72, fbm(X / 10, Y / 0.8, 307, 3)), '#ffffff', 0.3)
    # a pagoda on the shore and a boat
    px = 196
    for k in range(5):
        w = 28 - k * 5
        y = 122 - k * 9
        c.paint(poly(rect(px - w / 2 + 3, y - 6, px + w / 2 - 3, y)), '#a02a2a')
        c.paint(poly([(px - w / 2 - 4, y - 5), (px + w / 2 + 4, y - 5), (px + w / 2 - 1, y - 10), (px - w / 2 + 1, y - 10)]), '#2a2a3a')
    c.paint(lines([[(px, 77), (px, 66)]], 0.8), '#2a2a3a')
    c.paint(poly([(120, 150), (146, 150), (142, 154), (124, 154)]), '#5a3a2a')
    c.paint(poly([(130, 149), (130, 138), (140, 149)]), '#f0e8d8')
    # cherry branches across the top left corner and falling petals
    rs = rng(305)
    branches = [[(0, 6), (30, 18), (60, 22), (92, 16), (126, 22)], [(30, 18), (42, 38), (46, 58)], [(60, 22), (78, 40)],
                [(0, 70), (18, 66), (28, 78)], [(92, 16), (104, 4)]]
    c.paint(lines(branches, 2.2), '#3a2020')
    for br in branches:
        for (x0, y0), (x1, y1) in zip(br, br[1:]):
            for k in range(16):
                t = rs.rand()
                x, y = x0 + (x1 - x0) * t + rs.uniform(-7, 7), y0 + (y1 - y0) * t + rs.uniform(-6, 6)
                c.dot(x, y, rs.uniform(2, 3.6), ['#ffc0d8', '#ff9ac0', '#fff0f4', '#f080a8'][rs.randint(4)])
    for k in range(70):
        c.dot(rs.uniform(0, 240), rs.uniform(0, 180), rs.uniform(0.6, 1.2), '#ff9ac0', ry=0.7)
    return c


@scene(31)
def moire_rings():
    """Two sets of rings laid over each other, coloured by direction."""
    r1 = np.hypot(X - 70, Y - 60)
    r2 = np.hypot(X - 170, Y - 125)
    a1 = np.arctan2(Y - 60, X - 70)
    f = np.sin(r1 * 0.9) + np.sin(r2 * 0.9)
    hue = (a1 / (2 * math.pi) + r2 / 300) % 1.0
    bright = smoothstep(-0.4, 0.4, f)
    colr = hsv(hue, 0.85, 0.35 + 0.65 * bright)
    colr = colr * (1 - np.exp(-r1 / 8))[..., None] + col('#ffffff') * np.exp(-r1 / 8)[..., None]
    return Canvas(np.clip(colr, 0, 255))


@scene(32)
def marbled_paper():
    u, v = X / W, Y / H
    warp = fbm(X / 40, Y / 40, 321, 4)
    y2 = v + 0.12 * np.sin(u * 9 + warp * 6) + 0.06 * np.sin(u * 23 + v * 5)
    y2 = y2 + 0.05 * np.sin(y2 * 50 + u * 8) * smoothstep(0.2, 0.5, warp)
    comb = np.sin(y2 * 70 + np.sin(u * 30) * 2)
    bands = ramp((y2 * 2.4 + warp * 0.6) % 1.0, [(0, '#1a3a7a'), (0.18, '#e8c060'), (0.32, '#c83a3a'), (0.5, '#f4ecd8'),
                                                 (0.66, '#2a8a8a'), (0.82, '#8a2a6a'), (1, '#1a3a7a')])
    colr = bands * (0.85 + 0.15 * comb)[..., None]
    c = Canvas(np.clip(colr, 0, 255))
    veins = np.abs(np.sin((y2 * 14 + warp * 3) * math.pi)) < 0.05
    c.paint(veins.astype(F32) * 0.7, '#1a1020')
    return c


@scene(33)
def windmill_tulips():
    c = Canvas(sky2([(0, '#3a7ad0'), (1, '#d0e8f8')], [(0, '#5a90d8'), (1, '#f0f0e0')], 0, 92))
    clouds(c, 331, 0, 80, '#ffffff', '#98aac8', cover=0.55, scale=14, stretch=2.5)
    c.paint(below(np.full(SW, 92, F32)), '#6a9a4a')
    vx, vy = 60.0, 92.0
    ang = np.arctan2(Y - vy, X - vx)
    stripe = np.floor((ang % math.pi) / math.pi * 18).astype(np.int32)
    colours = np.array([col(s) for s in ['#e83a3a', '#ffd23a', '#f07ab0', '#ff8a2a', '#ffffff', '#b03a8a', '#e83a3a', '#ffd23a', '#7a5ae0']])
    field = colours[stripe % len(colours)]
    depth = np.clip((Y - vy) / (H - vy), 0, 1)
    tex = fbm(X / (1 + depth * 3), Y / (1 + depth * 2), 332, 3)
    gaps = np.abs(np.sin((ang % math.pi) / math.pi * 18 * math.pi)) < 0.25
    field = np.where(gaps[..., None], col('#4a7a2a'), field * (0.75 + 0.4 * tex)[..., None])
    c.paint((Y > vy).astype(F32), field)
    # canal and windmill
    canal = (np.abs(X - (200 - (Y - 92) * 0.8)) < 2 + (Y - 92) * 0.25) & (Y > 92)
    c.paint(canal.astype(F32), ramp((Y - 92) / 88, [(0, '#8ab8e0'), (1, '#3a7ab8')]))
    mx, my = 150.0, 58.0
    c.paint(poly([(mx - 9, 94), (mx + 9, 94), (mx + 5, my), (mx - 5, my)]), ramp((X - mx + 9) / 18, [(0, '#8a5a3a'), (1, '#4a2a1a')]))
    c.paint(poly([(mx - 7, my + 1), (mx + 7, my + 1), (mx, my - 9)]), '#3a2a2a')
    c.paint(poly(rect(mx - 2, 84, mx + 2, 94)), '#2a1a10')
    for k in range(4):
        a = k * math.pi / 2 + 0.35
        dx, dy = math.cos(a), math.sin(a)
        px, py = -dy, dx
        pts = [(mx + dx * 3 + px * 1, my - 2 + dy * 3 + py * 1), (mx + dx * 34 + px * 1, my - 2 + dy * 34 + py * 1),
               (mx + dx * 34 + px * 7, my - 2 + dy * 34 + py * 7), (mx + dx * 8 + px * 7, my - 2 + dy * 8 + py * 7)]
        c.paint(poly(pts), '#f4ecd8')
        c.paint(lines([[(mx, my - 2), (mx + dx * 35, my - 2 + dy * 35)]], 1.0), '#5a3a2a')
    c.dot(mx, my - 2, 1.8, '#2a1a10')
    rs = rng(333)
    for k in range(4):
        leafy_tree(c, rs, 10 + k * 12, 94, rs.uniform(14, 20), 6, ['#2a5a2a', '#3a6a2a'])
    # geese over the fields and a small far mill on the right
    for bx, by in ((20, 20), (28, 24), (36, 28), (28, 16), (36, 12)):
        c.paint(lines([[(bx - 2.5, by - 1.2), (bx, by + 0.4), (bx + 2.5, by - 1.2)]], 0.5), '#2a2a3a')
    c.paint(poly([(212, 93), (220, 93), (218, 80), (214, 80)]), '#6a4a3a')
    c.paint(lines([[(208, 72), (224, 88)], [(224, 72), (208, 88)]], 0.8), '#f0e8d8')
    c.paint(poly(rect(96, 84, 100, 93)), '#e8e0d8')
    c.paint(poly([(95, 84), (101, 84), (98, 74)]), '#5a3a3a')
    c.light(glow(92, 16, 26, 1.4), '#fff8d0', 0.5)
    c.dot(92, 16, 6, '#fffbe8')
    return c


@scene(34)
def moonlit_lake():
    c = Canvas(sky2([(0, '#040818'), (0.6, '#10204a'), (1, '#2a3a6a')], [(0, '#060a20'), (0.6, '#182a5a'), (1, '#4a4a7a')], 0, 112))
    stars(c, 341, 160, ymax=110)
    mx, my = 160.0, 44.0
    c.light(glow(mx, my, 40, 1.2), '#6a8ad0', 0.5)
    sphere(c, mx, my, 14, '#fffae8', gloss=0, ambient=0.95)
    for (x, y, r) in ((mx - 4, my - 3, 3), (mx + 5, my + 4, 2.5), (mx + 2, my - 7, 1.6)):
        c.dot(x, y, r, '#e0d8c0', alpha=0.7)
    clouds(c, 342, 20, 90, '#8aa0d0', '#1a2444', cover=0.42, scale=12, stretch=5, alpha=0.9)
    c.paint(below(ridge_curve(343, 112, 40, 40, 5, sharp=True)), '#1a2440')
    c.paint(below(ridge_curve(344, 116, 18, 20, 4)), '#0e1628')
    rs = rng(345)
    for k in range(45):
        x = rs.uniform(-5, 245)
        h = rs.uniform(8, 20)
        pine(c, x, 118, h, h * 0.4, '#050a14', tiers=5)
    reflect(c, 118, 346, '#0a1430', wave=2.0, darken=0.8)
    path = np.exp(-((X - mx) / (4 + (Y - 118) * 0.4)) ** 2) * (Y > 118)
    c.light(path * smoothstep(0.5, 0.7, fbm(X / 5, Y / 1.0, 347, 3)), '#fff0c0', 0.8)
    c.paint(poly([(20, 180), (10, 150), (60, 140), (100, 165), (110, 180)]), '#080c14')
    c.paint(poly([(64, 150), (90, 150), (86, 154), (68, 154)]), '#2a1a10')
    c.paint(lines([[(70, 150), (80, 142)]], 0.5), '#2a1a10')
    # a cabin with lit windows on the far shore, mirrored in the lake
    c.paint(poly(rect(200, 108, 216, 118)), '#2a1a14')
    c.paint(poly([(198, 108), (218, 108), (208, 100)]), '#1a1010')
    c.paint(poly(rect(203, 111, 207, 114)), '#ffc860')
    c.paint(poly(rect(210, 111, 214, 114)), '#ffc860')
    c.light(glow(208, 112, 12), '#ffa040', 0.35)
    c.light(np.exp(-((X - 208) / 4) ** 2) * (Y > 119) * (Y < 150) * smoothstep(0.5, 0.65, fbm(X / 3, Y / 0.8, 348, 3)), '#ffc060', 0.7)
    # a jetty with a lantern on the left
    c.paint(poly(rect(0, 124, 46, 127)), '#2a1a10')
    for x in (6, 18, 30, 42):
        c.paint(poly(rect(x, 127, x + 1.5, 136)), '#1a1008')
    c.paint(lines([[(40, 124), (40, 112)]], 0.8), '#1a1008')
    c.dot(40, 112, 1.8, '#ffd070')
    c.light(glow(40, 112, 10), '#ffa040', 0.4)
    c.light(glow(40, 134, 8) * (Y > 127), '#ffa040', 0.25)
    # reeds in the shallows at the lower right and a bright planet above
    for k in range(16):
        x = 184 + k * 3.5 + math.sin(k * 2.3) * 2
        top = 140 + (k * 7) % 18
        c.paint(lines([[(x, 182), (x + math.sin(k) * 2, top)]], 0.6), '#04060c')
        if k % 3 == 0:
            c.dot(x + math.sin(k) * 2, top + 2, 1.1, '#1a1008', ry=3)
    c.light(glow(212, 16, 2.2), '#ffe8c0', 1.0)
    c.light(glow(212, 16, 8), '#ffe8c0', 0.2)
    # moonlight: a brighter sky near the moon, mist on the water, lit mountain rims
    c.light(glow(160, 44, 90, 1.0) * (Y < 118), '#3a4a8a', 0.5)
    mist = np.exp(-((Y - 122) / 5) ** 2) * (0.5 + 0.5 * fbm(X / 20, Y / 3, 349, 3)) * smoothstep(40, 120, X)
    c.paint(mist, '#8a9ac8', 0.5)
    c.light((X < 100) * (Y > 118) * smoothstep(0.6, 0.7, fbm(X / 6, Y / 1.2, 350, 3)), '#6a7ab0', 0.4)
    return c


@scene(35)
def savannah_sunset():
    c = Canvas(sky2([(0, '#6a1a3a'), (0.5, '#e84a2a'), (0.8, '#ff9a2a'), (1, '#ffd870')], [(0, '#3a1040'), (0.5, '#c83a3a'), (0.8, '#f08a3a'), (1, '#ffc070')], 0, 135))
    c.light(glow(95, 112, 60, 1.2), '#ffb040', 0.5)
    c.dot(95, 112, 32, '#ffe8a0')
    c.paint(disc(95, 112, 32) * (np.abs(((Y - 112) % 7) - 3.5) < 0.4 + (Y - 95) / 40) * (Y > 105), '#ff9a40', 0.6)
    clouds(c, 351, 10, 95, '#ff9a60', '#4a1030', cover=0.45, scale=14, stretch=6)
    ground = (135 + fbm1(XS / 30, 352, 3) * 6).astype(F32)
    c.paint(below(ground), ramp((Y - 130) / 50, [(0, '#4a1a10'), (1, '#1a0808')]))
    rs = rng(353)
    for k in range(400):
        x = rs.uniform(0, 240)
        y = float(ground[int(min(SW - 1, x * SS))]) + rs.uniform(-1, 40)
        h = rs.uniform(2, 6)
        c.paint(lines([[(x, y), (x + rs.uniform(-1.5, 1.5), y - h)]], 0.5), '#1a0808')
    # acacia tree
    ax, ay = 182.0, 138.0
    c.paint(lines([[(ax, ay), (ax - 2, ay - 20), (ax - 14, ay - 36)], [(ax - 2, ay - 20), (ax + 12, ay - 38)], [(ax - 8, ay - 28), (ax - 4, ay - 40)]], 2.2), '#140606')
    c.paint(ellipse(ax - 2, ay - 40, 36, 6) + ellipse(ax + 16, ay - 43, 18, 4) + ellipse(ax - 20, ay - 38, 16, 4), '#140606')
    c.paint((fbm(X / 2, Y / 2, 354, 2) > 0.55) * ellipse(ax, ay - 44, 40, 8), '#140606')
    # giraffes
    for gx, gy, s in ((40, 140, 1.0), (64, 143, 0.8)):
        body = [(gx, gy - 22 * s), (gx + 14 * s, gy - 20 * s), (gx + 14 * s, gy - 14 * s), (gx, gy - 14 * s)]
        c.paint(poly(body), '#140606')
        c.paint(lines([[(gx + 1 * s, gy - 14 * s), (gx + 1 * s, gy)], [(gx + 4 * s, gy - 14 * s), (gx + 5 * s, gy)],
                       [(gx + 12 * s, gy - 14 * s), (gx + 12 * s, gy)], [(gx + 13.5 * s, gy - 14 * s), (gx + 15 * s, gy)]], 1.2 * s), '#140606')
        c.paint(lines([[(gx + 13 * s, gy - 20 * s), (gx + 20 * s, gy - 40 * s)]], 2.6 * s), '#140606')
        c.paint(poly([(gx + 18 * s, gy - 42 * s), (gx + 25 * s, gy - 40 * s), (gx + 24 * s, gy - 38 * s), (gx + 19 * s, gy - 38 * s)]), '#140606')
        c.paint(lines([[(gx, gy - 21 * s), (gx - 3 * s, gy - 12 * s)]], 0.6), '#140606')
    for k in range(6):
        bx, by = 120 + k * 12 + rs.uniform(-3, 3), 40 + rs.uniform(-6, 10)
        c.paint(lines([[(bx - 3, by - 1), (bx, by + 1), (bx + 3, by - 1.2)]], 0.6), '#2a0a10')
    # a waterhole catching the sky, and dark cloud streaks high on the left
    c.paint(ellipse(126, 164, 46, 6), ramp((Y - 158) / 12, [(0, '#ffb040'), (1, '#c84a2a')]))
    c.paint(ellipse(126, 164, 46, 6) * (np.abs(((Y - 158) % 3) - 1.5) < 0.3), '#ffe0a0', 0.5)
    c.paint(ellipse(40, 18, 50, 4, 0.1) + ellipse(70, 30, 40, 3, -0.05), '#3a0a2a', 0.7)
    # a termite mound and thorn bushes on the right, tall grass on the left
    c.paint(poly([(212, 150), (222, 150), (219, 128), (215, 126)]), '#2a0e08')
    for x, y in ((190, 160), (232, 170)):
        c.dot(x, y, 7, '#1a0606', ry=4)
    c.paint(lines([[(8 + k * 3, 182), (10 + k * 3 + math.sin(k) * 3, 150 - (k % 4) * 5)] for k in range(14)], 0.6), '#2a0a08')
    # the last light catching the ground near the sun
    c.light(np.exp(-np.abs(X - 95) / 45) * smoothstep(133, 140, Y) * (1 - smoothstep(150, 180, Y)), '#ff7a30', 0.35)
    # a track of red earth catching the light at the lower right
    track = smoothstep(1, -1, np.abs(X - (150 + (Y - 140) * 2.2)) - (Y - 136) * 0.25) * (Y > 140)
    c.paint(track, ramp((Y - 140) / 40, [(0, '#8a3a1a'), (1, '#5a2010')]))
    return c


@scene(36)
def newton_basins():
    x0, y0, wd = -0.58, 0.02, 0.72
    hgt = wd * H / W
    z = (x0 - wd / 2 + X / W * wd).astype(np.float64) + 1j * (y0 - hgt / 2 + Y / H * hgt).astype(np.float64)
    count = np.zeros(z.shape, F32)
    roots = np.array([1, complex(-0.5, math.sqrt(3) / 2), complex(-0.5, -math.sqrt(3) / 2)])
    for i in range(60):
        zn = z - (z ** 3 - 1) / (3 * z * z + 1e-12)
        moving = np.abs(zn - z) > 1e-6
        count += moving
        z = zn
    which = np.argmin(np.abs(z[..., None] - roots[None, None, :]), axis=-1)
    base = np.array([col('#e84a5a'), col('#2a9ae0'), col('#f8c830')])[which]
    shade = np.clip(1.15 - count / 24, 0.15, 1.15)
    bands = 0.8 + 0.2 * np.sin(count * 1.3)
    tint = ramp(X / W * 0.6 + Y / H * 0.4, [(0, '#4a0a6a'), (0.5, '#000000'), (1, '#0a5a4a')])
    colr = base * (shade * bands)[..., None] + tint * 0.6
    return Canvas(np.clip(colr, 0, 255))


@scene(37)
def great_wave():
    """A woodblock-style breaking wave with boats and a far snowy peak."""
    c = Canvas(sky2([(0, '#d8c8a0'), (1, '#f4ead0')], [(0, '#c8b890'), (1, '#f0e0c0')], 0, 150))
    clouds(c, 375, 5, 70, '#f8f0e0', '#b8a888', cover=0.45, scale=12, stretch=4)
    c.paint(ellipse(206, 28, 18, 18), '#e87a5a')
    cone = (150 - 40 * np.clip(1 - np.abs(XS - 170) / 36, 0, 1) ** 1.2).astype(F32)
    c.paint(below(cone), '#3a5a8a')
    c.paint(below(cone) * (Y < 128 + 3 * np.sin(X)), '#f8f4e8')
    sea_base = (146 + 5 * np.sin(XS / 11)).astype(F32)
    c.paint(below(sea_base), ramp((Y - 140) / 40, [(0, '#4a7ab0'), (1, '#1a3a6a')]))
    outer = [(-5, 130), (10, 100), (25, 72), (45, 48), (70, 30), (100, 26), (126, 38), (140, 56), (138, 74), (126, 82), (114, 76)]
    inner = [(114, 76), (108, 64), (96, 56), (80, 58), (66, 72), (58, 96), (62, 126), (80, 150), (110, 166), (150, 172), (200, 176), (245, 176)]
    body = spline(outer, 6) + spline(inner, 6) + [(245, 185), (-5, 185)]
    wave = poly(body)
    r = np.hypot(X - 90, Y - 80)
    c.paint(wave, ramp(r / 80 + (fbm(X / 6, Y / 6, 371, 3) - 0.5) * 0.3, [(0, '#0a2a5a'), (0.5, '#1f4f8f'), (1, '#5a8ac0')]))
    stripes = np.abs(np.sin(r * 0.55 + np.arctan2(Y - 80, X - 90) * 1.5)) < 0.2
    c.paint(wave * stripes, '#8ab0d8', 0.7)
    rs = rng(373)
    crest = spline(outer, 10)
    for k, (x, y) in enumerate(crest[12:]):
        for j in range(2):
            c.dot(x + rs.uniform(-2, 3), y + rs.uniform(-2, 3), rs.uniform(1.5, 3.2), '#f8f4e8')
        if k % 3 == 0:
            c.paint(lines([[(x, y), (x + rs.uniform(2, 6), y + rs.uniform(3, 8))]], 1.0), '#f8f4e8')
    for k in range(60):
        x, y = rs.uniform(100, 160), rs.uniform(60, 110)
        c.dot(x, y, rs.uniform(0.6, 1.6), '#f8f4e8')
    for k, (bx, by) in enumerate(((150, 160), (196, 166), (60, 168))):
        c.paint(poly([(bx - 18, by), (bx + 18, by - 4), (bx + 14, by + 3), (bx - 15, by + 4)]), '#e8d0a0')
        for m in range(6):
            c.dot(bx - 10 + m * 4, by - 1.5, 1.4, '#2a2a3a')
    foam = smoothstep(0.55, 0.66, fbm(X / 4, Y / 2, 374, 3)) * (Y > 150)
    c.paint(foam, '#f8f4e8', 0.9)
    # a red seal in the corner, stylised cloud bands and a second small wave
    c.paint(poly(rect(8, 8, 24, 40)), '#c83a2a')
    c.paint(poly(rect(10, 10, 22, 38)) * (np.abs(((Y - 10) % 6) - 3) < 0.8), '#f4ead0')
    for y0, x0, x1 in ((60, 170, 236), (78, 190, 240), (20, 120, 170)):
        c.paint(ellipse((x0 + x1) / 2, y0, (x1 - x0) / 2, 3.5), '#f8f0e0')
        c.paint(lines([[(x0 + 4, y0 + 3.5), (x1 - 4, y0 + 3.5)]], 0.6), '#b89868')
    small = [(180, 150), (196, 130), (214, 120), (230, 126), (234, 136), (226, 134), (218, 140), (212, 150)]
    c.paint(poly(spline(small, 6) + [(245, 150), (245, 160), (180, 160)]), '#2a5a9a')
    for x, y in spline(small[1:5], 5):
        c.dot(x, y - 1, 1.6, '#f8f4e8')
    for bx, by in ((130, 100), (140, 94), (150, 104), (160, 96)):
        c.paint(lines([[(bx - 3, by - 1.5), (bx, by + 0.5), (bx + 3, by - 1.5)]], 0.8), '#2a2a3a')
    return c


@scene(38)
def earth_from_orbit():
    band = np.exp(-(((Y - 60) - (X - 120) * 0.45) / 30) ** 2)
    c = Canvas(ramp(band * (0.5 + 0.6 * fbm(X / 20, Y / 20, 385, 5)), [(0, '#020208'), (0.5, '#141030'), (1, '#4a3a6a')]))
    stars(c, 381, 260, bright=0.9, tints=['#ffffff', '#ffe8c8', '#c8d8ff'])
    stars(c, 386, 200, bright=0.6)
    cx, cy, r = 0.0, 600.0, 520.0
    d = np.hypot(X - cx, Y - cy)
    planet = edge(r - d)
    lat = fbm(X / 30, Y / 12, 382, 6)
    land = lat > 0.56
    surf = np.where(land[..., None], ramp(fbm(X / 8, Y / 4, 383, 4), [(0, '#4a7a2a'), (0.5, '#a89050'), (1, '#e8d8a0')]),
                    ramp(lat * 1.5, [(0, '#0a2a6a'), (1, '#2a6ab0')]))
    cloud = smoothstep(0.5, 0.75, fbm(X / 14 + np.sin(Y / 9) * 0.4, Y / 5, 384, 6))
    surf = surf * (1 - cloud[..., None]) + col('#f8f8ff') * cloud[..., None]
    limb = np.clip((r - d) / 30, 0, 1)
    light = np.clip(0.15 + (X / W) * 1.0, 0, 1.1)
    c.paint(planet, surf * (0.4 + 0.6 * limb)[..., None] * light[..., None])
    c.light(np.exp(-np.abs(d - r) / 4) * (0.2 + X / W), '#60a0ff', 0.9)
    c.light(np.exp(-np.maximum(d - r, 0) / 12) * (d > r) * (X / W), '#3060c0', 0.5)
    sx, sy = 214.0, 121.0
    c.light(glow(sx, sy, 10, 1.2), '#fff8e0', 1.2)
    c.light(np.exp(-np.abs(Y - sy) * 1.5) * np.exp(-np.abs(X - sx) / 50), '#ffe0a0', 0.7)
    c.light(np.exp(-np.abs(X - sx) * 1.5) * np.exp(-np.abs(Y - sy) / 30), '#ffe0a0', 0.5)
    # the moon, half lit, and a space station
    sphere(c, 36, 34, 16, '#d8d4cc', light=(0.8, 0.2), ambient=0.03, gloss=0.0)
    for (x, y, rr) in ((40, 30, 3), (46, 38, 2.4), (44, 24, 1.6)):
        c.dot(x, y, rr, '#a8a49c', alpha=0.5)
    sx2, sy2 = 128.0, 40.0
    c.paint(poly(rect(sx2 - 4, sy2 - 3, sx2 + 4, sy2 + 3)), '#d8d8e0')
    c.paint(poly(rect(sx2 - 24, sy2 - 5, sx2 - 8, sy2 + 5)), '#2a4ab0')
    c.paint(poly(rect(sx2 + 8, sy2 - 5, sx2 + 24, sy2 + 5)), '#2a4ab0')
    c.paint(lines([[(sx2 - 8, sy2), (sx2 + 8, sy2)], [(sx2 - 16, sy2 - 5), (sx2 - 16, sy2 + 5)], [(sx2 + 16, sy2 - 5), (sx2 + 16, sy2 + 5)]], 0.5), '#c8c8d8')
    c.dot(sx2, sy2 - 6, 2, '#f0f0f0')
    c.light(np.exp(-np.abs((Y - 20) - (X - 170) * -0.5) * 2) * (X > 160) * (X < 200), '#ffffff', 0.4)
    # a small red planet far away
    sphere(c, 200, 62, 5, '#d86a3a', light=(0.8, 0.3), ambient=0.1, gloss=0.1)
    # a bright star with diffraction spikes
    c.light(glow(92, 18, 1.8), '#ffffff', 1.0)
    c.light(np.exp(-np.abs(Y - 18) * 2) * np.exp(-np.abs(X - 92) / 10), '#d0e0ff', 0.7)
    c.light(np.exp(-np.abs(X - 92) * 2) * np.exp(-np.abs(Y - 18) / 10), '#d0e0ff', 0.7)
    return c


@scene(39)
def ice_cave():
    c = Canvas(sky2([(0, '#f8d0a0'), (1, '#ffe8c0')], [(0, '#f0b080'), (1, '#ffd8a0')], 30, 120))
    c.light(glow(150, 60, 30), '#ffffff', 0.6)
    mountains(c, 391, 110, 40, 30, '#c8a8b8', '#8a7a98', snow='#fff4f0', snow_line=0.5)
    c.paint(below(np.full(SW, 118, F32) - fbm1(XS / 10, 392, 3) * 6), ramp((Y - 110) / 30, [(0, '#f0f0ff'), (1, '#c0c8e8')]))
    # the cave around the opening
    d = ((X - 140) / 80) ** 2 + ((Y - 88) / 60) ** 2 + (fbm(X / 10, Y / 10, 393, 4) - 0.5) * 0.6
    wall = smoothstep(0.95, 1.05, d)
    ice = ramp(np.clip(d - 1, 0, 2) * 0.5 + (fbm(X / 7, Y / 7, 394, 5) - 0.5) * 0.5, [(0, '#c8f0ff'), (0.3, '#5ac0f0'), (0.7, '#1a6ab8'), (1, '#0a2a6a')])
    cracks = np.abs(ridged(X / 18, Y / 18, 395, 4) - 0.98) < 0.015
    c.paint(wall, ice)
    c.paint(wall * cracks, '#e0f8ff', 0.7)
    c.light(wall * np.exp(-np.clip(d - 1, 0, 9) * 3), '#ffe0c0', 0.35)
    # icicles on the upper rim
    rs = rng(396)
    for k in range(26):
        x = 70 + k * 5.5 + rs.uniform(-2, 2)
        top = 88 - 60 * math.sqrt(max(0.0, 1 - ((x - 140) / 80) ** 2)) - 2
        L = rs.uniform(6, 18)
        c.paint(poly([(x - 1.5, top), (x + 1.5, top), (x, top + L)]), '#d8f4ff')
    c.paint(below((160 + fbm1(XS / 12, 397, 3) * 8).astype(F32)), ramp((Y - 150) / 30, [(0, '#a0d8f0'), (1, '#3a8ac8')]))
    c.paint(poly([(150, 120), (153, 112), (156, 120)]), '#2a2a3a')
    c.dot(153, 110, 1.5, '#2a2a3a')
    return c


@scene(40)
def vase_of_flowers():
    c = Canvas(sky2([(0, '#2a4a5a'), (1, '#5a7a7a')], [(0, '#4a5a4a'), (1, '#8a8a6a')]))
    # a window with light on the left wall
    c.paint(poly(rect(16, 10, 70, 90)), ramp(Y / 90, [(0, '#b8e0f8'), (1, '#f8f0d0')]))
    c.paint(lines([[(43, 10), (43, 90)], [(16, 50), (70, 50)]], 2.0), '#e8e0d0')
    c.paint(lines([[(16, 10), (70, 10), (70, 90), (16, 90), (16, 10)]], 3.0), '#e8e0d0')
    c.light(poly([(16, 90), (70, 90), (130, 180), (40, 180)]) * 0.5, '#fff0c0', 0.25)
    table = 134.0
    c.paint(edge(Y - table), ramp((Y - table) / 46 + (fbm(X / 30, Y / 2, 401, 3) - 0.5) * 0.4, [(0, '#a86a3a'), (1, '#5a3018')]))
    # vase
    vx = 140.0
    prof = lambda t: 12 + 10 * math.sin(t * math.pi * 1.1) - 6 * t
    outline = [(vx - prof(t), 96 + t * 40) for t in np.linspace(0, 1, 20)] + [(vx + prof(t), 96 + t * 40) for t in np.linspace(1, 0, 20)]
    c.paint(poly(outline), ramp((X - vx + 22) / 44, [(0, '#4a8ad8'), (0.35, '#a0d0ff'), (1, '#1a3a7a')]))
    c.paint(poly([(x, y) for x, y in outline]) * (np.abs(((Y - 96) % 10) - 5) < 1), '#f0d060', 0.8)
    c.paint(ellipse(vx, 137, 24, 3), '#3a2010', 0.3)
    rs = rng(402)
    heads = []
    for k in range(14):
        a = -math.pi / 2 + rs.uniform(-1.1, 1.1)
        L = rs.uniform(40, 80)
        hx, hy = vx + math.cos(a) * L * 1.1, 96 + math.sin(a) * L * 0.95
        c.paint(lines([[(vx + rs.uniform(-4, 4), 100), ((vx + hx) / 2 + rs.uniform(-5, 5), (96 + hy) / 2), (hx, hy)]], 0.9), '#3a7a2a')
        heads.append((hx, hy, k))
    for hx, hy, k in heads:
        kind = k % 4
        if kind == 0:
            for p in range(14):
                a = p * math.pi / 7
                c.dot(hx + math.cos(a) * 6, hy + math.sin(a) * 6, 3.2, '#ffd020', ry=2.2)
            c.dot(hx, hy, 4, '#5a3010')
        elif kind == 1:
            for ring in range(4):
                c.dot(hx, hy, 8 - ring * 2, ['#a0101a', '#d8283a', '#e8485a', '#f8788a'][ring])
        elif kind == 2:
            for p in range(10):
                a = p * math.pi / 5
                c.dot(hx + math.cos(a) * 4.5, hy + math.sin(a) * 4.5, 2.4, '#ffffff')
            c.dot(hx, hy, 2.2, '#ffc020')
        else:
            for p in range(9):
                c.dot(hx + rs.uniform(-3, 3), hy + p * 2.2 - 8, 2.2, '#9a5ad8')
    for k in range(10):
        c.paint(poly(frond(vx + rs.uniform(-10, 10), 100, -math.pi / 2 + rs.uniform(-1.4, 1.4), rs.uniform(14, 22), 0.3, 3, serrate=False)), '#2a6a2a')
    sphere(c, 52, 150, 9, '#e83a2a', gloss=0.5)
    sphere(c, 200, 152, 8, '#f0b030', gloss=0.4)
    # books and a teacup on the table
    c.paint(poly(rect(10, 150, 44, 158)), '#2a5a9a')
    c.paint(poly(rect(14, 143, 42, 150)), '#a02a2a')
    c.paint(poly(rect(12, 137, 38, 143)), '#3a8a4a')
    c.paint(poly(rect(12, 150, 44, 151)), '#f0e8d0')
    c.paint(poly([(96, 154), (116, 154), (113, 166), (99, 166)]), '#f4f0e8')
    c.paint(lines([[(116, 157), (120, 159), (115, 163)]], 1.0), '#f4f0e8')
    c.paint(ellipse(106, 167, 14, 2.5), '#e8e0d0')
    c.paint(poly([(96, 154), (99, 166), (104, 166), (100, 154)]), '#c8c0b0', 0.6)
    c.paint(poly([(150, 168), (240, 160), (240, 180), (160, 180)]), '#e8d8b0')
    c.paint(poly([(150, 168), (240, 160), (240, 180), (160, 180)]) * (np.abs(((X + Y) % 10) - 5) < 1), '#c83a3a', 0.5)
    # a hanging plant in the corner
    c.paint(lines([[(214, 0), (206, 22)], [(214, 0), (222, 22)]], 0.4), '#c8b8a0')
    c.paint(poly([(202, 22), (226, 22), (222, 34), (206, 34)]), '#c8603a')
    for k in range(7):
        x0 = 204 + k * 3.5
        c.paint(lines([[(x0, 24), (x0 + math.sin(k) * 4, 40 + (k % 3) * 8)]], 1.0), '#3a8a3a')
        c.dot(x0 + math.sin(k) * 4, 40 + (k % 3) * 8, 2, '#4aa84a')
    return c


@scene(41)
def jungle_leaves():
    """Overlapping tropical leaves with flowers and a toucan."""
    c = Canvas(ramp((X + Y) / 420, [(0, '#0a2a1a'), (1, '#1a3a2a')]))
    rs = rng(411)
    greens = ['#1a6a2a', '#2a8a3a', '#3aa04a', '#5ab84a', '#1a5a4a', '#6ac85a', '#2a7a5a']
    for k in range(70):
        x, y = rs.uniform(-20, 260), rs.uniform(-20, 200)
        a = rs.uniform(0, 2 * math.pi)
        L = rs.uniform(30, 60)
        g = col(greens[rs.randint(len(greens))]) * rs.uniform(0.8, 1.2)
        c.paint(poly(frond(x, y, a, L, rs.uniform(-0.3, 0.3), L * 0.22, serrate=rs.rand() < 0.5)), np.clip(g, 0, 255))
        dx, dy = math.cos(a), math.sin(a)
        c.paint(lines([[(x, y), (x + dx * L * 0.9, y + dy * L * 0.9)]], 0.5), np.clip(g * 1.4, 0, 255))
    for k in range(9):
        x, y = rs.uniform(10, 230), rs.uniform(10, 170)
        fc = ['#ff3a5a', '#ff8a1a', '#ffd030', '#e83ab0'][k % 4]
        for p in range(5):
            a = p * 2 * math.pi / 5 + k
            c.dot(x + math.cos(a) * 4, y + math.sin(a) * 4, 3.2, fc)
        c.dot(x, y, 1.8, '#fff0a0')
    # toucan on a branch
    c.paint(lines([[(120, 120), (170, 112), (230, 118)]], 3.0), '#4a2a1a')
    c.dot(168, 96, 11, '#101010', ry=15)
    c.dot(166, 86, 6, '#f8f0d0', ry=5)
    c.paint(poly([(170, 82), (196, 88), (172, 92)]), '#ff8a1a')
    c.paint(poly([(170, 82), (196, 88), (182, 84)]), '#ffd030')
    c.dot(167, 82, 2, '#3aa0e0')
    c.dot(167, 82, 0.9, '#000000')
    c.paint(poly([(164, 108), (172, 108), (170, 124), (166, 124)]), '#101010')
    return c


@scene(42)
def thunderstorm():
    c = Canvas(sky2([(0, '#1a1a2a'), (1, '#5a5a7a')], [(0, '#2a2040'), (1, '#8a7a8a')], 0, 130))
    n = fbm(X / 22, Y / 10, 421, 6)
    c.paint(smoothstep(0.35, 0.65, n) * (1 - smoothstep(60, 120, Y)), ramp(n + Y / 200, [(0, '#0a0a14'), (0.5, '#3a3a50'), (1, '#8a8aa0')]))
    # lightning
    rs = rng(422)
    def bolt(x, y, dx, steps, width):
        pts = [(x, y)]
        for s in range(steps):
            x += dx + rs.uniform(-4, 4)
            y += rs.uniform(4, 8)
            pts.append((x, y))
            if rs.rand() < 0.15 and width > 0.6:
                bolt(x, y, dx + rs.uniform(-3, 3), steps // 2, width * 0.5)
        c.light(lines([pts], width * 4), '#6a5aff', 0.3)
        c.paint(lines([pts], width), '#f8f4ff')
    bolt(150, 20, -0.5, 16, 1.6)
    c.light(glow(150, 60, 60, 1.5), '#8070ff', 0.3)
    bolt(40, 40, 0.6, 10, 0.9)
    ground = (128 + fbm1(XS / 30, 423, 3) * 8).astype(F32)
    c.paint(below(ground), ramp((Y - 125) / 55 + fbm(X / 6, Y / 3, 424, 3) * 0.3, [(0, '#5a6a3a'), (0.5, '#3a4a2a'), (1, '#1a2a14')]))
    for k in range(3):
        y = 150 + k * 10
        c.paint(lines([[(0, y + 2 * k), (240, y - 6)]], 0.6), '#6a5a3a')
    # a barn with a lit window and a fence
    c.paint(poly(rect(176, 108, 212, 130)), '#8a2a1a')
    c.paint(poly([(172, 108), (216, 108), (194, 92)]), '#3a2a2a')
    c.paint(poly(rect(190, 116, 198, 130)), '#2a1a10')
    c.paint(poly(rect(181, 112, 186, 117)), '#ffc860')
    for k in range(14):
        x = k * 12 + 4
        c.paint(poly(rect(x, 136 - k * 0.4, x + 1.5, 148 - k * 0.4)), '#2a2018')
    c.paint(lines([[(0, 140), (170, 133)], [(0, 145), (170, 138)]], 0.7), '#2a2018')
    rain = (np.abs(((X + Y * 0.3) % 5) - 2.5) < 0.18) & (fbm(X / 1.5, Y / 12, 425, 2) > 0.5)
    c.paint(rain.astype(F32), '#a0a8c0', 0.4)
    # haystacks and a puddle that mirrors the lightning
    for x, y, r in ((30, 160, 10), (62, 152, 7)):
        c.paint(ellipse(x, y, r, r * 0.8) * (Y < y + 1), ramp((X - x + r) / (2 * r), [(0, '#c8a84a'), (1, '#6a5a2a')]))
    c.paint(ellipse(150, 166, 30, 5), '#4a4a6a')
    c.paint(ellipse(150, 166, 30, 5) * (np.abs(X - (146 + (Y - 161) * 0.8)) < 0.7), '#f0f0ff')
    c.paint(lines([[(100, 182), (130, 160), (170, 150), (190, 130)]], 2.0), '#6a5a40')
    # sunflowers by the fence on the right and a cart on the left
    for k in range(6):
        x, y = 196 + k * 7, 150 + (k % 2) * 5
        c.paint(lines([[(x, y), (x, y + 16)]], 0.8), '#2a4a1a')
        c.dot(x, y, 2.8, '#e8b820')
        c.dot(x, y, 1.2, '#4a2a10')
    c.paint(poly(rect(84, 160, 108, 168)), '#6a3a1a')
    c.dot(88, 170, 4, '#2a1a10')
    c.dot(104, 170, 4, '#2a1a10')
    c.dot(88, 170, 2.5, '#5a4a3a')
    c.dot(104, 170, 2.5, '#5a4a3a')
    # a wheat field on the left and the ground lit under the big flash
    wheat = (Y > 152) * (X < 76) * (Y > 152 + (76 - X) * 0.0)
    c.paint(wheat.astype(F32), ramp((Y - 152) / 28 + (np.sin(X * 2.2 + Y * 0.3) * 0.1), [(0, '#c8a040'), (1, '#8a6a20')]))
    c.light(np.exp(-((X - 150) / 40) ** 2) * smoothstep(126, 140, Y), '#8a80d0', 0.35)
    return c


@scene(43)
def bamboo_grove():
    c = Canvas(sky2([(0, '#d8f0c0'), (1, '#6a9a4a')], [(0, '#f0f8d0'), (1, '#8aaa5a')]))
    c.light(glow(160, 40, 60, 1.3), '#ffffe0', 0.5)
    rs = rng(431)
    for layer in range(4):
        fade = 0.35 + layer * 0.2
        for k in range(10 + layer * 3):
            x = rs.uniform(-5, 245)
            w = 2 + layer * 1.6 + rs.uniform(0, 1.5)
            lean = rs.uniform(-8, 8)
            base = col(['#6a9a2a', '#8aaa3a', '#4a7a2a', '#a0b84a'][rs.randint(4)])
            colr = base * fade + col('#d8e8b8') * (1 - fade)
            stalk = smoothstep(0.5, -0.5, np.abs(X - (x + lean * (1 - Y / H))) - w / 2)
            shade = 1.15 - 0.4 * np.clip((X - (x + lean * (1 - Y / H)) + w / 2) / w, 0, 1)
            c.paint(stalk, np.clip(colr * shade[..., None], 0, 255))
            joint = stalk * (np.abs(((Y + x * 7) % 26) - 13) > 12.2)
            c.paint(joint, colr * 0.6)
            for j in range(4):
                ly = rs.uniform(0, 120)
                lx = x + lean * (1 - ly / H)
                a = rs.choice([-0.4, math.pi + 0.4]) + rs.uniform(-0.3, 0.3)
                c.paint(poly(frond(lx, ly, a, rs.uniform(10, 18) * (0.6 + layer * 0.2), 0.3, 1.8, serrate=False)), colr * 0.9)
    c.paint(below((150 + fbm1(XS / 20, 432, 3) * 8).astype(F32)), ramp((Y - 140) / 40, [(0, '#8a7a4a'), (1, '#4a3a1a')]))
    path = smoothstep(1, -1, np.abs(X - (120 + (Y - 150) * 1.2)) - (Y - 150) * 0.9) * (Y > 150)
    c.paint(path, '#c8b888')
    c.light(smoothstep(0.6, 0.75, fbm((X + Y * 0.5) / 5, np.zeros_like(X), 433, 3)) * 0.5, '#ffffd0', 0.3)
    return c


@scene(44)
def low_poly_valley():
    """A landscape of flat-shaded triangles."""
    pic = Canvas(sky2([(0, '#3a5ab0'), (0.7, '#f0a0a0'), (1, '#ffd0a0')], [(0, '#6a4a9a'), (0.7, '#f8b080'), (1, '#ffe8a0')], 0, 90))
    pic.paint(disc(180, 62, 16), '#fff0c0')
    pic.paint(disc(30, 24, 13), '#f8f0ff')
    pic.paint(ellipse(96, 26, 34, 7), '#f0b0c8')
    pic.paint(ellipse(150, 12, 26, 5), '#a8a0e0')
    mountains(pic, 441, 100, 55, 40, '#8a6a9a', '#5a4a7a', snow='#f8f0f0', snow_line=0.5, texture=0.0)
    pic.paint(below(ridge_curve(442, 128, 30, 30, 3)), ramp((Y - 100) / 40, [(0, '#4a8a4a'), (1, '#2a6a3a')]))
    lake = ellipse(120, 150, 70, 12)
    pic.paint(lake, '#5a9ad0')
    pic.paint(below((165 + fbm1(XS / 20, 443, 3) * 6).astype(F32)), '#6aa03a')
    pic.paint(poly([(40, 180), (70, 180), (96, 160), (84, 158)]), '#d8c090')
    pic.paint(ellipse(150, 172, 18, 6), '#e8c040')
    pic.paint(ellipse(214, 170, 14, 8), '#8a8a9a')
    rs = rng(444)
    pts = [(x, y) for x in np.linspace(0, W, 13) for y in np.linspace(0, H, 10)]
    pts = [(x + (rs.uniform(-8, 8) if 0 < x < W else 0), y + (rs.uniform(-7, 7) if 0 < y < H else 0)) for x, y in pts]
    c = Canvas('#000000')
    gx, gy = 13, 10
    for i in range(gx - 1):
        for j in range(gy - 1):
            p00 = pts[i * gy + j]
            p10 = pts[(i + 1) * gy + j]
            p01 = pts[i * gy + j + 1]
            p11 = pts[(i + 1) * gy + j + 1]
            tris = [(p00, p10, p11), (p00, p11, p01)] if (i + j) % 2 else [(p00, p10, p01), (p10, p11, p01)]
            for t in tris:
                mx = sum(p[0] for p in t) / 3
                my = sum(p[1] for p in t) / 3
                iy = int(np.clip(my, 0, H - 1) * SS)
                ix = int(np.clip(mx, 0, W - 1) * SS)
                shade = 0.88 + 0.24 * rs.rand()
                c.paint(poly(list(t)), np.clip(pic.px[iy, ix] * shade, 0, 255))
    return c


@scene(45)
def neon_horizon():
    """A retro sunset: a striped sun over a glowing grid and dark mountains."""
    c = Canvas(sky2([(0, '#0a0628'), (0.5, '#4a0a5a'), (1, '#e83a8a')], [(0, '#10083a'), (0.5, '#6a1a7a'), (1, '#ff6a6a')], 0, 110))
    stars(c, 451, 70, ymax=70)
    sx, sy, sr = 150.0, 82.0, 34.0
    sun = disc(sx, sy, sr) * ~((np.abs(((Y - sy) % 8) - 4) < (Y - sy) / 10) & (Y > sy))
    c.paint(sun, ramp((Y - sy + sr) / (2 * sr), [(0, '#ffe860'), (0.5, '#ff9a3a'), (1, '#ff3a8a')]))
    c.light(glow(sx, sy, 50, 1.5), '#ff4a9a', 0.3)
    c.paint(below(ridge_curve(452, 112, 34, 24, 4, sharp=True)), '#1a0a2a')
    c.paint(below(ridge_curve(453, 112, 16, 16, 4)), '#2a0a3a')
    floor = (Y > 112)
    c.paint(floor.astype(F32), ramp((Y - 112) / 68, [(0, '#2a0a3a'), (1, '#0a0418')]))
    depth = (Y - 110) + 0.01
    zz = 300 / depth
    xx = (X - 150) * zz / 30
    grid = (np.abs(((zz + 0.0) % 4) - 2) > 1.75) | (np.abs((xx % 4) - 2) > 1.82)
    c.paint((grid & floor).astype(F32) * np.clip(depth / 20, 0.3, 1), '#ff3ad8')
    c.light((grid & floor).astype(F32) * 0.3, '#4ad8ff', 0.6)
    for px, h in ((20, 90), (222, 70)):
        c.paint(lines([[(px, 180), (px + 6, 180 - h)]], 2.4), '#0a0418')
        for k in range(7):
            c.paint(poly(frond(px + 6, 180 - h, -math.pi + k * math.pi / 6 + 0.2, 26, 0.5, 3)), '#0a0418')
    # a ringed planet and a shooting star in the night
    sphere(c, 212, 28, 12, '#8a4ae0', light=(-0.6, 0.3), gloss=0.2, ambient=0.2)
    ring = np.abs(np.hypot(X - 212, (Y - 28) / 0.3) - 20) < 2.0
    c.paint((ring & ~((np.hypot(X - 212, Y - 28) < 12) & (Y < 28))).astype(F32), '#4ad8ff')
    c.paint(lines([[(120, 10), (150, 22)]], 0.6), '#ffffff')
    c.light(glow(150, 22, 2), '#ffffff', 0.8)
    # a crescent moon and a glowing road towards the sun
    c.paint(disc(30, 26, 9) * (1 - disc(34, 23, 8)), '#ffe0f0')
    road = smoothstep(1, -1, np.abs(X - (150 + (Y - 112) * 0.2)) - (Y - 112) * 0.5) * (Y > 113)
    c.paint(road, '#1a0828')
    c.paint(road * (np.abs(X - (150 + (Y - 112) * 0.2)) < (Y - 112) * 0.03 + 0.3) * (np.sin(600 / (Y - 108)) > 0), '#ffd84a')
    # a neon triangle hanging in the sky
    c.paint(lines([[(70, 40), (90, 8), (110, 40), (70, 40)]], 1.2), '#4ad8ff')
    c.light(lines([[(70, 40), (90, 8), (110, 40), (70, 40)]], 3.0), '#4ad8ff', 0.3)
    for sx, sy in ((132, 30), (164, 40), (176, 14)):
        c.paint(lines([[(sx - 3, sy), (sx + 3, sy)], [(sx, sy - 3), (sx, sy + 3)]], 0.5), '#ffe0ff')
    return c


@scene(46)
def island_chain_from_above():
    hf = fbm(X / 70, Y / 70, 461, 7) + (fbm(X / 20, Y / 20, 462, 3) - 0.5) * 0.15
    colr = ramp(hf, [(0, '#0a2a6a'), (0.45, '#1a5aa8'), (0.53, '#2ab0c8'), (0.56, '#8ae0d0'), (0.575, '#f0e0b0'),
                     (0.6, '#7ab84a'), (0.68, '#3a8a3a'), (0.76, '#6a6a4a'), (0.82, '#a89890'), (0.86, '#ffffff')])
    gx = np.gradient(hf, axis=1) * SS * 40
    gy = np.gradient(hf, axis=0) * SS * 40
    land = hf > 0.575
    lightn = np.where(land, np.clip(1 - (gx + gy) * 3, 0.5, 1.4), 1.0)
    c = Canvas(np.clip(colr * lightn[..., None], 0, 255))
    surf = (np.abs(hf - 0.57) < 0.006)
    c.paint(surf.astype(F32), '#ffffff', 0.7)
    cl = fbm(X / 25, Y / 25, 463, 5)
    dens = smoothstep(0.6, 0.75, cl)
    shadow = smoothstep(0.6, 0.75, fbm((X - 6) / 25, (Y - 6) / 25, 463, 5))
    c.shade(1 - 0.35 * shadow)
    c.paint(dens, '#ffffff', 0.9)
    c.paint(poly([(150, 100), (160, 98), (160, 100), (150, 102)]), '#ffffff')
    c.paint(lines([[(140, 103), (100, 118)]], 0.5), '#e0f0ff', 0.6)
    # a ship and its wake, and a ring-shaped atoll
    c.paint(ellipse(70, 110, 2.6, 1.0, 0.4), '#f0f0f0')
    c.paint(poly([(68, 109), (40, 96), (42, 92)]), '#d0f0ff', 0.45)
    ring = np.abs(np.hypot(X - 84, (Y - 66) * 1.2) - 12) < 2 + fbm(X / 3, Y / 3, 464, 2) * 2
    c.paint(ellipse(84, 66, 13, 11), '#3ad0c8', 0.8)
    c.paint(ring.astype(F32), '#f0e0b0')
    c.paint(ring.astype(F32) * (fbm(X / 2, Y / 2, 465, 2) > 0.5), '#4aa84a')
    return c


@scene(47)
def fireworks_over_river():
    c = Canvas(sky2([(0, '#02020e'), (1, '#1a1a40')], [(0, '#06021a'), (1, '#2a1a3a')], 0, 130))
    stars(c, 471, 50, ymax=100, bright=0.6)
    rs = rng(472)
    bursts = [(60, 40, 30, '#ff4a6a'), (150, 30, 36, '#4ad8ff'), (200, 70, 22, '#ffd84a'), (100, 80, 18, '#7aff6a'), (30, 90, 14, '#e070ff')]
    for bx, by, br, bc in bursts:
        segs = []
        for k in range(40):
            a = k * 2 * math.pi / 40 + rs.uniform(-0.05, 0.05)
            L = br * rs.uniform(0.7, 1.0)
            segs.append([(bx + math.cos(a) * L * 0.2, by + math.sin(a) * L * 0.2), (bx + math.cos(a) * L, by + math.sin(a) * L + L * 0.12)])
            c.dot(bx + math.cos(a) * L, by + math.sin(a) * L + L * 0.12, 0.9, '#ffffff')
        c.light(lines(segs, 0.6), bc, 0.9)
        c.light(glow(bx, by, br * 0.8), bc, 0.35)
    city = np.full(SW, 130, F32)
    for k in range(40):
        x0 = rs.uniform(0, 240)
        w = rs.uniform(6, 16)
        h = rs.uniform(6, 30)
        cols_ = (XS > x0) & (XS < x0 + w)
        city = np.where(cols_, np.minimum(city, 130 - h), city)
    c.paint(below(city), '#0a0a18')
    win = (np.abs((X % 3) - 1.5) < 0.5) & (np.abs((Y % 4) - 2) < 0.7) & (fbm(X / 3, Y / 4, 473, 2) > 0.55)
    c.paint(below(city) * win * (Y < 130), '#ffd870', 0.8)
    c.paint(poly(rect(0, 130, 240, 134)), '#1a1420')
    reflect(c, 134, 474, '#0a0a20', wave=3.0, darken=0.95, ripple_scale=1.0)
    c.paint(lines([[(0, 165), (240, 150)]], 2.5), '#141018')
    for k in range(12):
        c.paint(lines([[(k * 20 + 5, 163 - k * 1.25), (k * 20 + 5, 154 - k * 1.25)]], 0.8), '#141018')
        c.dot(k * 20 + 5, 153 - k * 1.25, 1.2, '#ffe0a0')
    # boats with lanterns on the river
    for bx, by, s in ((140, 150, 1.0), (200, 165, 1.3), (40, 172, 0.9)):
        c.paint(poly([(bx - 12 * s, by), (bx + 12 * s, by), (bx + 9 * s, by + 4 * s), (bx - 9 * s, by + 4 * s)]), '#2a1a14')
        for k in range(4):
            lx = bx - 9 * s + k * 6 * s
            c.paint(lines([[(lx, by), (lx, by - 6 * s)]], 0.4), '#2a1a14')
            c.dot(lx, by - 6 * s, 1.3 * s, ['#ff5a3a', '#ffd040', '#ff8a2a', '#ff3a6a'][k])
            c.light(glow(lx, by + 6 * s, 3 * s), '#ff8a2a', 0.3)
    # two more rockets: a low golden willow and a rising trail
    segs = []
    for k in range(24):
        a = -math.pi + k * math.pi / 23
        pts = [(196 + math.cos(a) * r, 100 + math.sin(a) * r * 0.8 + (r / 20) ** 2 * 14) for r in np.linspace(2, 26, 8)]
        segs.append(pts)
    c.light(lines(segs, 0.5), '#ffc040', 0.9)
    c.light(lines([[(120, 128), (118, 110), (117, 96)]], 0.6), '#ffe0a0', 0.8)
    # a red and green burst high in the top right corner
    segs = []
    for k in range(30):
        a = k * 2 * math.pi / 30
        segs.append([(218 + math.cos(a) * 4, 18 + math.sin(a) * 4), (218 + math.cos(a) * 17, 18 + math.sin(a) * 17 + 2)])
    c.light(lines(segs, 0.6), '#ff3a3a', 0.9)
    c.light(glow(218, 18, 7), '#60ff80', 0.6)
    # floating lanterns on the water
    rs3 = rng(475)
    for k in range(14):
        x, y = rs3.uniform(62, 118), rs3.uniform(140, 178)
        c.dot(x, y, 1.3, '#ffb040')
        c.light(glow(x, y + 2, 3.5), '#ff8a20', 0.35)
    return c


@scene(48)
def mushroom_glade():
    c = Canvas(sky2([(0, '#2a4a2a'), (1, '#6a7a3a')], [(0, '#4a6a3a'), (1, '#8a8a4a')]))
    rs = rng(481)
    for k in range(40):
        c.light(glow(rs.uniform(0, 240), rs.uniform(0, 110), rs.uniform(4, 12), 2), ['#fff8c0', '#c0f0a0', '#ffe0a0'][k % 3], 0.25)
    for k in range(6):
        x = rs.uniform(0, 240)
        c.paint(poly(rect(x - 5, 0, x + 5, 120)), '#3a2a1a', 0.6)
    ground = (112 + fbm1(XS / 30, 482, 3) * 10).astype(F32)
    c.paint(below(ground), ramp((Y - 110) / 70 + fbm(X / 4, Y / 4, 483, 4) * 0.4, [(0, '#6a8a2a'), (0.5, '#3a6a2a'), (1, '#2a3a1a')]))
    foliage(c, below(ground + 6), 484, ['#2a5a1a', '#4a8a2a', '#8ab83a'], scale=3, cover=0.45)
    for k in range(10):
        x, y = rs.uniform(0, 240), rs.uniform(130, 180)
        for f in range(6):
            a = -math.pi / 2 + (f - 2.5) * 0.4
            c.paint(poly(frond(x, y, a, rs.uniform(14, 24), 0.6, 3.5)), '#3a7a2a')
    shrooms = [(60, 150, 22, '#d8201a'), (96, 160, 14, '#e83a1a'), (170, 146, 26, '#c81a1a'), (200, 168, 10, '#e8501a'), (130, 130, 9, '#d8301a')]
    for x, y, r, capc in shrooms:
        c.paint(poly([(x - r * 0.18, y), (x + r * 0.18, y), (x + r * 0.14, y - r * 0.9), (x - r * 0.14, y - r * 0.9)]), ramp((X - x + r * 0.2) / (r * 0.4), [(0, '#fff8f0'), (1, '#c8c0b0')]))
        c.paint(ellipse(x, y - r * 0.6, r * 0.3, r * 0.08), '#f0e8e0')
        cap = ellipse(x, y - r * 0.9, r * 0.7, r * 0.5) * (Y < y - r * 0.82)
        c.paint(cap, ramp((X - x + r * 0.7) / (r * 1.4), [(0, capc), (1, '#6a0a0a')]))
        c.paint(ellipse(x, y - r * 0.82, r * 0.7, r * 0.08), '#e8d8c8')
        for s in range(7):
            a = rs.uniform(math.pi * 1.1, math.pi * 1.9)
            d = rs.uniform(0.2, 0.6)
            c.dot(x + math.cos(a) * r * 0.7 * d, y - r * 0.9 + math.sin(a) * r * 0.5 * d, r * 0.06 + 0.4, '#fff8f0')
    for k in range(30):
        c.dot(rs.uniform(0, 240), rs.uniform(100, 180), rs.uniform(1.5, 3), ['#c86a1a', '#e8a02a', '#8a3a1a'][k % 3], ry=rs.uniform(0.8, 1.5))
    c.dot(30, 60, 2, '#fff0a0')
    c.light(glow(30, 60, 5), '#ffff80', 0.7)
    c.light(glow(210, 80, 4), '#ffff80', 0.6)
    return c


@scene(49)
def koi_pond():
    depth = np.clip((X / W) * 0.6 + (Y / H) * 0.4 + (fbm(X / 40, Y / 40, 491, 4) - 0.5) * 0.6, 0, 1)
    water = ramp(depth, [(0, '#3a7a4a'), (0.35, '#1a6a6a'), (0.7, '#104a6a'), (1, '#0a2040')])
    c = Canvas(water)
    rs0 = rng(494)
    for k in range(60):
        px, py = rs0.uniform(0, 120), rs0.uniform(0, 100)
        c.dot(px, py, rs0.uniform(1.5, 3.5), ['#6a7a5a', '#8a8a6a', '#5a6a4a'][k % 3], alpha=0.45, ry=rs0.uniform(1, 2.5))
    caust = np.abs(np.sin(fbm(X / 12, Y / 12, 492, 4) * 30)) < 0.12
    c.light(caust.astype(F32) * 0.3, '#6ad0c0', 0.6)
    rs = rng(493)
    kois = [(70, 60, 0.4, '#ff7a1a', '#ffffff'), (160, 110, 2.6, '#ffffff', '#e83a1a'), (120, 150, -0.3, '#ffb020', '#1a1a1a'), (200, 40, 1.9, '#e83a1a', '#ffffff')]
    for x, y, a, body, spot in kois:
        dx, dy = math.cos(a), math.sin(a)
        for s in range(14):
            t = s / 13
            w = 5 * math.sin(math.pi * (0.15 + 0.85 * (1 - t))) + 0.6
            c.dot(x - dx * t * 22, y - dy * t * 22 + math.sin(t * 3) * 2, w, body)
        c.paint(poly([(x - dx * 22, y - dy * 22), (x - dx * 30 - dy * 6, y - dy * 30 + dx * 6), (x - dx * 30 + dy * 6, y - dy * 30 - dx * 6)]), body, 0.8)
        c.dot(x - dx * 6 + dy * 1, y - dy * 6 - dx * 1, 2.6, spot)
        c.dot(x - dx * 14 - dy * 1, y - dy * 14 + dx * 1, 2.2, spot)
        c.dot(x + dx * 2 + dy * 2.5, y + dy * 2 - dx * 2.5, 0.7, '#000000')
        c.dot(x + dx * 2 - dy * 2.5, y + dy * 2 + dx * 2.5, 0.7, '#000000')
    for x, y, r in ((30, 140, 20), (100, 100, 15), (200, 150, 24), (40, 30, 14), (150, 20, 12), (220, 90, 11)):
        pad = disc(x, y, r) * ~((np.abs(np.arctan2(Y - y, X - x) - rs.uniform(-2, 2)) < 0.25))
        c.paint(pad, ramp((X - x + r) / (2 * r) * 0.5 + (Y - y + r) / (2 * r) * 0.5, [(0, '#6ac84a'), (1, '#2a7a2a')]))
        veins = pad * (np.abs(np.sin(np.arctan2(Y - y, X - x) * 8)) < 0.08)
        c.paint(veins, '#8ad86a', 0.6)
    for x, y in ((36, 136), (204, 146), (98, 96)):
        for ring, (n, rad, colr) in enumerate(((8, 9, '#f8a0c0'), (8, 6, '#ffc8d8'), (6, 3.5, '#fff0f4'))):
            for p in range(n):
                a = p * 2 * math.pi / n + ring * 0.3
                c.dot(x + math.cos(a) * rad * 0.7, y + math.sin(a) * rad * 0.6, rad * 0.45, colr, ry=rad * 0.3)
        c.dot(x, y, 2, '#ffd030')
    for k in range(6):
        rx, ry = rs.uniform(20, 220), rs.uniform(20, 160)
        for rr in (4, 7, 10):
            ring = np.abs(np.hypot(X - rx, (Y - ry) * 1.3) - rr) < 0.4
            c.light(ring.astype(F32), '#ffffff', 0.2)
    # more life in the open water: small pads, a dark koi and a dragonfly
    for x, y, r in ((150, 62, 7), (164, 70, 5), (140, 74, 4)):
        c.paint(disc(x, y, r), '#4aa83a')
        c.paint(disc(x, y, r) * (np.abs(np.sin(np.arctan2(Y - y, X - x) * 6)) < 0.1), '#7ac85a', 0.7)
    x, y, a = 168.0, 158.0, 2.9
    dx, dy = math.cos(a), math.sin(a)
    for s in range(14):
        t = s / 13
        c.dot(x - dx * t * 20, y - dy * t * 20 + math.sin(t * 3) * 2, 4.5 * math.sin(math.pi * (0.15 + 0.85 * (1 - t))) + 0.6, '#2a2a30')
    c.dot(x - dx * 8, y - dy * 8, 2.4, '#ff8a1a')
    # a dragonfly resting on the water
    c.paint(lines([[(84, 124), (100, 116)]], 0.9), '#3a6ae0')
    for wx, wy, a in ((92, 116, -0.9), (94, 124, 0.5), (88, 114, -1.2), (90, 126, 0.8)):
        c.paint(ellipse(wx, wy, 6, 1.4, a), '#d8f0ff', 0.6)
    # sunlight glinting on the water at the top right
    c.light(smoothstep(0.62, 0.72, fbm(X / 3, Y / 2, 495, 3)) * glow(170, 30, 40, 1.5), '#f0fff0', 0.6)
    # a frog sitting on a pad
    c.paint(disc(92, 26, 10), '#5ab84a')
    c.dot(92, 24, 4, '#6a9a2a', ry=3.2)
    c.dot(90, 21, 1.4, '#e8e060')
    c.dot(94, 21, 1.4, '#e8e060')
    c.dot(90, 21, 0.6, '#101010')
    c.dot(94, 21, 0.6, '#101010')
    return c


# ---------------------------------------------------------------------------
# Small window pictures: icon, cursor, toolbar bitmaps, corner ornament
# ---------------------------------------------------------------------------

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


# ---------------------------------------------------------------------------
# Writing everything
# ---------------------------------------------------------------------------

CUTOUT_COLOUR = (255, 240, 170)


def library_picture(number):
    """Draws picture `number` and returns (file bytes, RGB array as stored)."""
    img = SCENES[number]().image()
    if number in SIXTEEN_COLOURS:
        reserve = 1 if number == CUTOUT_PICTURE else 0
        pal, idx = index_picture(img, 16, dither=28.0, reserve=reserve)
        if number == CUTOUT_PICTURE:
            pal[CUTOUT_INDEX] = CUTOUT_COLOUR
            idx[cutout_mask()] = CUTOUT_INDEX
            data = gif_bytes(idx, pal, transparent=CUTOUT_INDEX, comment=CUTOUT_COMMENT)
        else:
            data = gif_bytes(idx, pal)
    else:
        pal, idx = index_picture(img, 256)
        data = gif_bytes(idx, pal)
    return data, pal[idx].astype(np.uint8)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    numbers = [int(a) for a in argv[1:]] or sorted(SCENES)
    total = 0
    worst = (1e9, None)
    print('picture  colours  bytes   closest cells (mean |RGB| diff)   closest thumbnails')
    for n in numbers:
        data, rgb = library_picture(n)
        write(os.path.join(root, 'assets', 'pictures', '%02d.gif' % n), data)
        total += len(data)
        (d, pair), (t, tpair) = cell_distinctness(rgb)
        worst = min(worst, (d, n))
        print('  %02d      %3d    %6d   %5.1f  cells %2d and %2d          %5.1f' %
              (n, 16 if n in SIXTEEN_COLOURS else 256, len(data), d, pair[0], pair[1], t), flush=True)
    print('library: %d pictures, %d bytes; least distinct cells: %.1f in picture %02d' % (len(numbers), total, worst[0], worst[1]))
    if argv[1:]:
        return
    small = os.path.join(root, 'assets', 'small')
    corner, grain = make_corner()
    files = {'morvelle.ico': make_icon(), 'hand.cur': make_cursor(), 'close.bmp': make_close(), 'help.bmp': make_help(),
             'newpuzzle.bmp': make_new_puzzle(), 'corner.gif': corner}
    for name, data in files.items():
        write(os.path.join(small, name), data)
        print('small: %-14s %5d bytes' % (name, len(data)))
    if len(corner) != CORNER_BYTES:
        print('note: corner.gif is %d bytes, not %d' % (len(corner), CORNER_BYTES))


if __name__ == '__main__':
    main(sys.argv)
