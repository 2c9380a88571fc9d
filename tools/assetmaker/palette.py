"""Colour tables: a picture's 16 or 256 colours chosen by median cut, and every
pixel mapped to its nearest colour, with an ordered dither where asked for.
"""

import numpy as np
from PIL import Image

from .canvas import F32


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
