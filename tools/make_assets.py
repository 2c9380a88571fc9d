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


def sphere(c, cx, cy, r, colour, light=(-0.55, -0.6), spec=0.6, ry=None, shine=28, ambient=0.35, tint=None):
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
    hl = np.clip(nx * lx + ny * ly + nz * lz, 0, 1) ** shine * spec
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
        # Disposal not specified, no user input, transparency flag set, no delay.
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
    if julia is not None:
        pass
    else:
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
    sphere(c, 185, 34, 13, '#f2f0e0', light=(-0.7, -0.2), spec=0.0, ambient=0.15)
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
    sphere(c, 40, 140, 11, '#a8b8c8', light=(-0.8, -0.3), ambient=0.05, spec=0.1)
    sphere(c, 214, 28, 6, '#d89a70', light=(-0.8, -0.3), ambient=0.05, spec=0.1)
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
    pic.paint(disc(190, 40, 20), '#fff0a0')
    pic.paint(disc(190, 40, 14), '#f8c040')
    waves = 110 + 6 * np.sin(X / 12 + 2 * np.sin(Y / 7)) + (Y - 110) * 0.0
    band = np.floor((Y - 100) / 14)
    wave_col = ramp((np.sin(X / 9 + band * 1.7) * 0.5 + 0.5) * 0.4 + (Y - 100) / 100, [(0, '#3aa0c8'), (0.5, '#1a6aa0'), (1, '#0a3060')])
    pic.paint(edge(Y - waves), wave_col)
    crest = (np.abs(((Y - 100 + 4 * np.sin(X / 8)) % 14) - 1.5) < 1.2) & (Y > 108)
    pic.paint(crest.astype(F32), '#e8f4f8')
    body = []
    for i in range(40):
        t = i / 39
        a = math.pi * (0.95 - 0.9 * t)
        body.append((110 + math.cos(a) * 70, 140 - math.sin(a) * 75 + 8 * math.sin(t * math.pi)))
    outline = []
    for i, (x, y) in enumerate(body):
        w = 11 * math.sin(math.pi * min(1.0, (i / 39) * 1.1 + 0.05))
        outline.append((x, y - w))
    for i, (x, y) in enumerate(reversed(body)):
        w = 9 * math.sin(math.pi * min(1.0, ((39 - i) / 39) * 1.1 + 0.05))
        outline.append((x, y + w))
    pic.paint(poly(outline), '#5a6a8a')
    pic.paint(poly([(x, y - 2) for x, y in body[4:36]] + [(x, y + 3) for x, y in body[36:3:-1]]), '#c8d0e0')
    pic.paint(poly([(112, 62), (122, 50), (126, 68)]), '#4a5878')
    pic.paint(poly([(52, 128), (38, 120), (44, 142)]), '#4a5878')
    pic.paint(poly([(178, 118), (196, 124), (186, 134)]), '#4a5878')
    pic.dot(160, 86, 2.2, '#101018')
    rs = rng(71)
    c = Canvas((200, 190, 170))
    grout = np.ones((SH, SW), F32)
    tiles = np.zeros((SH, SW, 3), F32)
    ts = 6.0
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
        sphere(c, x, y, r, fc, spec=0.55, tint=tint)
    for k in range(22):
        gx, gy = 150 + rs.uniform(-10, 14) + k * 0.6, 92 + rs.uniform(-6, 22) + k * 0.5
        sphere(c, gx, gy, 4.5, '#5a2a7a', spec=0.7, shine=18, ambient=0.3)
    c.paint(lines([[(112, 82), (114, 74), (118, 70)]], 1.2), '#4a3a1a')
    c.paint(poly(frond(114, 76, -0.3, 14, 0.1, 4, serrate=False)), '#4a9a2a')
    c.paint(ellipse(108, 118.5, 62, 3.5) * (Y > 118), '#f8fbff', 0.7)
    # a pear and a lemon on the cloth
    sphere(c, 44, 150, 12, '#c8c040', tint='#b06a2a')
    sphere(c, 44, 136, 8, '#c8c040')
    c.paint(lines([[(44, 128), (46, 122)]], 1.0), '#4a3a1a')
    sphere(c, 200, 150, 11, '#f8e040', ry=8, spec=0.5)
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
        side = np.where(np.convolve(slope, np.ones(9) / 9, 'same') > 0, 1.0, 0.0)[None, :]
        ripples = 0.88 + 0.12 * np.sin((Y - curve[None, :]) * 2.2 + X * 0.3 + fbm(X / 8, Y / 8, seed, 3) * 6)
        colr = ramp(np.clip((Y - curve[None, :]) / 40, 0, 1) * 0.6 + side * 0.4, [(0, lit), (1, dark)]) * ripples[..., None]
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
        sphere(c, bx, by, br, ['#c86a4a', '#8aa04a', '#d8a04a', '#6a8ad0', '#c85a8a'][k], ry=br * 0.7, spec=0.1)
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
    c.light(smoothstep(0.55, 0.75, fbm((X - Y * 0.6) / 6, np.zeros_like(X), 163, 3)) * (1 - Y / 200), '#fff0c0', 0.35)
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
                    [(0, '#2a2a6a'), (0.5, '#8a4a8a'), (0.85, '#f08a6a'), (1, '#ffd8a0')], 0, 112))
    clouds(c, 181, 8, 100, '#ffa880', '#3a2a5a', cover=0.5, scale=16, stretch=4)
    lx, ly = 72.0, 38.0
    beam = np.abs(np.arctan2(Y - ly, X - lx) - 0.1) < 0.09 + 0.0 * X
    c.light(beam * np.exp(-np.hypot(X - lx, Y - ly) / 160) * (X > lx), '#fff0c0', 0.6)
    c.light(glow(lx, ly, 10, 2), '#fff0a0', 0.8)
    sea = vgrad([(0, '#6a4a7a'), (1, '#1a2a4a')], 112, 180)
    c.paint(edge(Y - 112.0), sea)
    c.light((Y > 112) * smoothstep(0.6, 0.7, fbm(X / 10, Y / 1.0, 182, 3)), '#ffb080', 0.35)
    # cliff with grass on top
    cliff = (70 + (XS / 110) ** 3 * 110 + fbm1(XS / 8, 183, 4) * 6).astype(F32)
    cliff = np.where(XS < 110, cliff, 200).astype(F32)
    rock = ramp((X / 110) + (fbm(X / 4, Y / 8, 184, 4) - 0.5) * 0.6, [(0, '#5a4a5a'), (0.6, '#3a2a3a'), (1, '#2a1a2a')])
    c.paint(below(cliff), rock)
    c.paint(below(cliff) * (1 - edge(Y - cliff[None, :] - 3 - fbm(X / 3, Y, 185, 2) * 3)), '#4a7a3a')
    tower_base = 64.0
    t = np.clip((Y - ly) / (tower_base - ly), 0, 1)
    half = 4 + t * 3
    tower = smoothstep(0.5, -0.5, np.abs(X - lx) - half) * (Y > ly + 4) * (Y < tower_base + 4)
    stripes = (np.floor((Y - ly) / 6) % 2 == 0)
    c.paint(tower, np.where(stripes[..., None], col('#d83a3a'), col('#f4f0e8')) * (1.1 - 0.4 * ((X - lx + half) / (2 * half)))[..., None])
    c.paint(poly(rect(lx - 5, ly - 2, lx + 5, ly + 4)), '#fff2b0')
    c.paint(poly([(lx - 6, ly - 2), (lx + 6, ly - 2), (lx, ly - 9)]), '#2a2a3a')
    c.paint(poly(rect(lx - 7, ly + 4, lx + 7, ly + 5.5)), '#2a2a3a')
    c.paint(poly(rect(lx + 10, 58, lx + 22, 68)), '#f0e8e0')
    c.paint(poly([(lx + 9, 58), (lx + 23, 58), (lx + 16, 52)]), '#8a3a3a')
    c.paint(poly(rect(lx + 13, 61, lx + 16, 64)), '#ffd070')
    # waves breaking at the foot of the cliff
    foam = smoothstep(0.45, 0.6, fbm(X / 5, Y / 2, 186, 4)) * np.exp(-np.abs(X - (cliff_x := 112 - (Y - 112) * 0.2)) / 14) * (Y > 112)
    c.paint(foam, '#f8f0f0', 0.9)
    rs = rng(187)
    for k in range(5):
        bx, by = rs.uniform(130, 220), rs.uniform(30, 80)
        c.paint(lines([[(bx - 3, by - 1), (bx, by + 1), (bx + 3, by - 1.2)]], 0.6), '#1a1a2a')
    c.paint(poly([(170, 140), (196, 140), (192, 146), (174, 146)]), '#2a1a1a')
    c.paint(poly([(182, 139), (182, 120), (194, 138)]), '#f0e0d0')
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
    for k in range(140):
        side = rs.rand() < 0.5
        x = rs.uniform(-10, 90) if side else rs.uniform(158, 250)
        y = rs.uniform(20, 150)
        if rs.rand() < 0.5:
            c.dot(x, y, rs.uniform(3, 8), np.clip(col(greens[rs.randint(5)]) * rs.uniform(0.8, 1.2), 0, 255), ry=rs.uniform(2, 6))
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
