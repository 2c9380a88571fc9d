"""Library pictures made of patterns and fractals: stained glass, a dolphin
mosaic, circles and lines, a patchwork quilt, a colour swirl, moire rings,
marbled paper, and the Mandelbrot set, a Julia set, the burning ship and
Newton's basins drawn by escape time.
"""

import math

import numpy as np

from .canvas import (
    Canvas, F32, H, SH, SS, SW, W, X, XS, Y, below, col, disc, edge, ellipse, fbm, hsv, lines, poly, ramp,
    smoothstep)
from .scenery import rect, ridge_curve, rng, sky2, spline, voronoi
from .scenes import scene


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


@scene(25)
def burning_ship():
    it, zf = escape_time(-1.7615, -0.028, 0.085, 400, ship=True)
    inside = np.isnan(it)
    t = np.where(inside, 0, np.log(np.nan_to_num(it) + 1) * 1.3 + X / W * 0.25)
    c = Canvas(ramp(t % 1.0, [(0, '#1a0500'), (0.25, '#8a1a00'), (0.5, '#f07a10'), (0.7, '#ffe890'), (0.85, '#f0a020'), (1, '#1a0500')]))
    c.paint(inside.astype(F32), ramp(Y / H, [(0, '#08001a'), (1, '#200010')]))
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
