"""Colours, masks and noise, and the canvas every library picture is drawn on.

A library picture is 240 x 180 pixels, drawn at three times that size and
averaged down so that every edge is anti-aliased. X and Y hold the picture
coordinates of every drawing sample; masks are float arrays of the same shape
with the coverage 0..1 of each sample. Noise lattices are made from their seed
alone and kept once made, so a picture comes out the same whichever pictures
were drawn before it in the same process.
"""

import math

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
