"""Library pictures of landscapes: mountains and lakes, desert, forest, canyon,
a blossoming tree before a peak, savannah, an ice cave and a low-poly valley.
"""

import math

import numpy as np

from .canvas import (
    Canvas, F32, H, SS, SW, W, X, XS, Y, below, col, disc, ellipse, fbm, fbm1, lines, mix, poly, ramp, ridged,
    smoothstep)
from .scenery import (
    clouds, foliage, glow, leafy_tree, mountains, palm, pine, rect, reflect, ridge_curve, rng, sky2, sphere)
from .scenes import scene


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
