"""Library pictures of the sea, coasts and ponds: a sunset over the sea, a palm
beach, a coral reef, a lighthouse, a harbour town, a great wave, islands seen
from above and a koi pond.
"""

import math

import numpy as np

from .canvas import (
    Canvas, F32, H, SS, SW, W, X, XS, Y, below, col, disc, edge, ellipse, fbm, fbm1, lines, poly, ramp, smoothstep)
from .scenery import (
    clouds, glow, palm, rect, reflect, ridge_curve, rng, sky2, sphere, spline, star_points, stars, vgrad)
from .scenes import scene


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
