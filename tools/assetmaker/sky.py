"""Library pictures of the sky and of space: a ringed planet, balloons at dusk,
a spiral galaxy, the earth from orbit and a thunderstorm.

Picture 11 (balloons at dusk) has a star cut out of its sky; the star's outline
is kept here beside the picture, and the file writer asks for its mask.
"""

import math

import numpy as np
from PIL import Image, ImageDraw

from .canvas import (
    Canvas, F32, H, SS, SW, W, X, XS, Y, below, col, disc, edge, ellipse, fbm, fbm1, lines, poly, ramp, smoothstep,
    vnoise)
from .scenery import clouds, glow, rect, ridge_curve, rng, sky2, sphere, star_points, stars
from .scenes import scene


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
