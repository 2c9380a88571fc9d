"""Library pictures of still life: a bowl of fruit and a vase of flowers.
"""

import math

import numpy as np

from .canvas import Canvas, X, Y, edge, ellipse, fbm, lines, poly, ramp
from .scenery import frond, glow, rect, rng, sky2, sphere, vgrad
from .scenes import scene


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
