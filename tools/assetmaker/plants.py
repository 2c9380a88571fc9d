"""Library pictures of plants seen close: a flower garden, a jungle waterfall,
jungle leaves, a bamboo grove and a glade of mushrooms.
"""

import math

import numpy as np

from .canvas import Canvas, F32, H, SW, X, XS, Y, below, col, ellipse, fbm, fbm1, lines, poly, ramp, smoothstep
from .scenery import clouds, foliage, frond, glow, leafy_tree, rect, ridge_curve, rng, sky2
from .scenes import scene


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
