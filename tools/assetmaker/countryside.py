"""Library pictures of the countryside and its buildings: a castle on a hill, a
winter village, lavender rows, patchwork farmland and a windmill among tulips.
"""

import math

import numpy as np

from .canvas import Canvas, F32, H, SW, X, XS, Y, below, col, ellipse, fbm, fbm1, lines, poly, ramp, smoothstep
from .scenery import (
    clouds, glow, leafy_tree, mountains, pine, rect, ridge_curve, rng, sky2, sphere, stars, voronoi, wash)
from .scenes import scene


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
