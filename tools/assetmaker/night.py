"""Library pictures by night: a city, northern lights, a volcano, a moonlit lake,
a neon horizon and fireworks over a river.
"""

import math

import numpy as np

from .canvas import (
    Canvas, F32, SS, SW, W, X, XS, Y, below, col, disc, edge, ellipse, fbm, fbm1, lines, poly, ramp, ridged,
    smoothstep)
from .scenery import clouds, frond, glow, mountains, pine, rect, reflect, ridge_curve, rng, sky2, sphere, stars
from .scenes import scene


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
    sphere(c, 185, 34, 13, '#f2f0e0', light=(-0.7, -0.2), gloss=0.0, ambient=0.15)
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
    # a lit ferry on the river, a shooting star and thin clouds on the left
    c.paint(poly([(30, 160), (96, 160), (90, 168), (36, 168)]), '#e8e8f0')
    c.paint(poly(rect(40, 153, 84, 160)), '#d8d8e0')
    c.paint(poly(rect(48, 148, 72, 153)), '#c8c8d0')
    for k in range(9):
        c.paint(poly(rect(42 + k * 4.6, 155, 44.5 + k * 4.6, 158)), '#ffd870')
    c.paint(poly(rect(30, 164, 96, 165)), '#3a5ac0')
    c.paint(poly([(30, 168), (96, 168), (92, 176), (34, 176)]), '#a0a0c0', 0.25)
    c.paint(lines([[(20, 14), (62, 30)]], 0.6), '#ffffff', 0.8)
    c.light(glow(62, 30, 2), '#ffffff', 0.8)
    clouds(c, 45, 0, 40, '#6a70a8', '#1a1a40', cover=0.5, scale=8, stretch=5, alpha=0.7)
    # an aeroplane with blinking lights, and the moon mirrored in the river
    c.paint(lines([[(88, 22), (106, 19)]], 0.9), '#4a4a6a')
    c.dot(88, 22, 1.2, '#ff4040')
    c.dot(106, 19, 1.2, '#40ff60')
    c.dot(97, 20.5, 1.0, '#ffffff')
    c.light(np.exp(-((X - 185) / (3 + (Y - 145) * 0.3)) ** 2) * (Y > 146) * smoothstep(0.55, 0.7, fbm(X / 4, Y / 1.0, 46, 3)), '#f0f0d0', 0.7)
    # the faint band of the Milky Way across the upper left
    mw = np.exp(-(((Y - 30) + (X - 60) * 0.35) / 12) ** 2) * (1 - smoothstep(60, 130, Y))
    c.light(mw * smoothstep(0.3, 0.8, fbm(X / 8, Y / 8, 47, 5)), '#8a80c0', 0.45)
    stars(c, 48, 120, ymax=60, xmax=130, bright=0.8)
    # a spire with a red light, a neon sign and an observatory dome on the skyline
    c.paint(poly([(84, 140), (96, 140), (92, 52), (88, 52)]), '#1a1a34')
    c.paint(lines([[(90, 52), (90, 38)]], 0.8), '#1a1a34')
    c.dot(90, 38, 1.5, '#ff3030')
    c.light(glow(90, 38, 6), '#ff3030', 0.4)
    c.paint(poly(rect(132, 64, 160, 74)), '#1a0a20')
    c.paint(lines([[(135, 71), (139, 66), (143, 71), (147, 66), (151, 71), (155, 66)]], 0.8), '#ff4ad8')
    c.light(glow(146, 69, 14), '#ff4ad8', 0.25)
    c.paint(ellipse(212, 72, 10, 8) * (Y < 72), '#8a8aa0')
    c.paint(poly(rect(202, 72, 222, 80)), '#2a2a40')
    c.paint(poly(rect(211, 64, 213, 72)), '#101020')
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


@scene(29)
def volcano_night():
    c = Canvas(sky2([(0, '#0a0410'), (0.6, '#3a0a1a'), (1, '#8a2a1a')], [(0, '#100818'), (0.6, '#2a0a2a'), (1, '#6a1a2a')], 0, 150))
    stars(c, 291, 80, ymax=80, bright=0.7)
    # ash plume, lit from below
    plume_x = 118 + (60 - Y) * 0.6
    spread = 8 + (70 - Y) * 0.6
    plume = np.exp(-((X - plume_x) / np.maximum(spread, 4)) ** 2) * (Y < 72) * smoothstep(-10, 20, Y)
    ash = fbm(X / 14, Y / 10, 292, 5)
    dens = smoothstep(0.35, 0.6, ash * (0.4 + plume))
    c.paint(dens, ramp(Y / 70 + (ash - 0.5), [(0, '#2a2028'), (0.6, '#5a3030'), (1, '#c05a2a')]))
    # the cone
    cone = (180 - (180 - 62) * np.clip(1 - np.abs(XS - 120) / 150, 0, 1) ** 1.7 - fbm1(XS / 10, 293, 4) * 6).astype(F32)
    cone = np.maximum(cone, 66).astype(F32)
    c.paint(below(cone), ramp((Y - 60) / 120 + fbm(X / 5, Y / 5, 294, 4) * 0.3, [(0, '#3a2a2a'), (1, '#140a0a')]))
    # lava rivers
    rs = rng(295)
    for k in range(6):
        x = 120 + rs.uniform(-6, 6)
        y = 66.0
        pts = [(x, y)]
        dx = rs.uniform(-1.2, 1.2)
        while y < 182:
            y += 3
            x += dx * 3 + rs.uniform(-1.5, 1.5)
            dx += rs.uniform(-0.15, 0.15)
            pts.append((x, y))
        c.paint(lines([pts], 3.0), '#a01a0a')
        c.paint(lines([pts], 1.4), '#ff8a1a')
        c.paint(lines([pts], 0.5), '#ffe060')
    c.light(glow(120, 62, 16), '#ff6a1a', 0.9)
    for k in range(60):
        a = rs.uniform(-math.pi * 0.9, -math.pi * 0.1)
        d = rs.uniform(4, 45)
        x, y = 120 + math.cos(a) * d, 62 + math.sin(a) * d * 1.2
        c.dot(x, y, rs.uniform(0.5, 1.6), ['#ffe060', '#ff8a1a', '#ff4a1a'][k % 3])
    # lake in front reflecting the fire
    reflect(c, 160, 296, '#1a0a10', wave=2.5, darken=0.75, ripple_scale=1.5)
    # the moon low on the left behind thin ash
    sphere(c, 34, 26, 9, '#f0d8c0', light=(-0.3, -0.2), gloss=0, ambient=0.3)
    c.light(glow(34, 26, 20), '#c07050', 0.3)
    clouds(c, 297, 30, 60, '#6a3a3a', '#2a1418', cover=0.45, scale=8, stretch=4, alpha=0.7)
    # far hills lit red by the eruption on the left, and ash drifting to the right
    c.paint(below(ridge_curve(298, 120, 26, 18, 4)) * (1 - below(cone)) * smoothstep(70, 40, X), '#200c14')
    c.paint(smoothstep(0.45, 0.65, fbm(X / 12, Y / 6, 299, 4)) * smoothstep(150, 200, X) * (Y < 80) * (Y > 20), '#3a2a2a', 0.8)
    # clouds lit orange from below on the left, a dense dark plume on the right
    lit_clouds = smoothstep(0.5, 0.62, fbm(X / 10, Y / 4, 300, 4)) * smoothstep(44, 56, Y) * smoothstep(96, 84, Y) * smoothstep(84, 60, X)
    c.paint(lit_clouds, ramp((Y - 45) / 45, [(0, '#5a2a3a'), (1, '#e0603a')]))
    ash2 = smoothstep(0.42, 0.6, fbm(X / 7, Y / 7, 301, 4)) * smoothstep(170, 190, X) * smoothstep(40, 50, Y) * smoothstep(100, 88, Y)
    c.paint(ash2, ramp(fbm(X / 4, Y / 4, 302, 3), [(0, '#1a1214'), (1, '#5a4444')]))
    for k in range(12):
        c.dot(180 + k * 5 % 50, 50 + (k * 17) % 36, 0.8, '#ffb040')
    # glowing cracks in the cone and a sky that shades from violet to crimson
    cracks = (np.abs(ridged(X / 9, Y / 9, 303, 3) - 0.93) < 0.05) * below(cone) * (Y < 160)
    c.light(cracks * (0.4 + 0.6 * (1 - np.clip((Y - 66) / 100, 0, 1))), '#ff6a1a', 0.8)
    c.light((1 - below(cone)) * (Y < 160) * (X / W), '#6a1010', 0.5)
    c.light((1 - below(cone)) * (Y < 160) * (1 - X / W), '#2a1050', 0.5)
    c.paint(below(ridge_curve(298, 120, 26, 18, 4)) * (1 - below(cone)) * smoothstep(70, 40, X) * (1 - edge(Y - ridge_curve(298, 120, 26, 18, 4)[None, :] - 2)), '#c0502a', 0.8)
    c.light(smoothstep(0.5, 0.7, fbm(X / 14, Y / 8, 304, 4)) * smoothstep(160, 200, X) * (Y < 90), '#8a7070', 0.5)
    return c


@scene(34)
def moonlit_lake():
    c = Canvas(sky2([(0, '#040818'), (0.6, '#10204a'), (1, '#2a3a6a')], [(0, '#060a20'), (0.6, '#182a5a'), (1, '#4a4a7a')], 0, 112))
    stars(c, 341, 160, ymax=110)
    mx, my = 160.0, 44.0
    c.light(glow(mx, my, 40, 1.2), '#6a8ad0', 0.5)
    sphere(c, mx, my, 14, '#fffae8', gloss=0, ambient=0.95)
    for (x, y, r) in ((mx - 4, my - 3, 3), (mx + 5, my + 4, 2.5), (mx + 2, my - 7, 1.6)):
        c.dot(x, y, r, '#e0d8c0', alpha=0.7)
    clouds(c, 342, 20, 90, '#8aa0d0', '#1a2444', cover=0.42, scale=12, stretch=5, alpha=0.9)
    c.paint(below(ridge_curve(343, 112, 40, 40, 5, sharp=True)), '#1a2440')
    c.paint(below(ridge_curve(344, 116, 18, 20, 4)), '#0e1628')
    rs = rng(345)
    for k in range(45):
        x = rs.uniform(-5, 245)
        h = rs.uniform(8, 20)
        pine(c, x, 118, h, h * 0.4, '#050a14', tiers=5)
    reflect(c, 118, 346, '#0a1430', wave=2.0, darken=0.8)
    path = np.exp(-((X - mx) / (4 + (Y - 118) * 0.4)) ** 2) * (Y > 118)
    c.light(path * smoothstep(0.5, 0.7, fbm(X / 5, Y / 1.0, 347, 3)), '#fff0c0', 0.8)
    c.paint(poly([(20, 180), (10, 150), (60, 140), (100, 165), (110, 180)]), '#080c14')
    c.paint(poly([(64, 150), (90, 150), (86, 154), (68, 154)]), '#2a1a10')
    c.paint(lines([[(70, 150), (80, 142)]], 0.5), '#2a1a10')
    # a cabin with lit windows on the far shore, mirrored in the lake
    c.paint(poly(rect(200, 108, 216, 118)), '#2a1a14')
    c.paint(poly([(198, 108), (218, 108), (208, 100)]), '#1a1010')
    c.paint(poly(rect(203, 111, 207, 114)), '#ffc860')
    c.paint(poly(rect(210, 111, 214, 114)), '#ffc860')
    c.light(glow(208, 112, 12), '#ffa040', 0.35)
    c.light(np.exp(-((X - 208) / 4) ** 2) * (Y > 119) * (Y < 150) * smoothstep(0.5, 0.65, fbm(X / 3, Y / 0.8, 348, 3)), '#ffc060', 0.7)
    # a jetty with a lantern on the left
    c.paint(poly(rect(0, 124, 46, 127)), '#2a1a10')
    for x in (6, 18, 30, 42):
        c.paint(poly(rect(x, 127, x + 1.5, 136)), '#1a1008')
    c.paint(lines([[(40, 124), (40, 112)]], 0.8), '#1a1008')
    c.dot(40, 112, 1.8, '#ffd070')
    c.light(glow(40, 112, 10), '#ffa040', 0.4)
    c.light(glow(40, 134, 8) * (Y > 127), '#ffa040', 0.25)
    # reeds in the shallows at the lower right and a bright planet above
    for k in range(16):
        x = 184 + k * 3.5 + math.sin(k * 2.3) * 2
        top = 140 + (k * 7) % 18
        c.paint(lines([[(x, 182), (x + math.sin(k) * 2, top)]], 0.6), '#04060c')
        if k % 3 == 0:
            c.dot(x + math.sin(k) * 2, top + 2, 1.1, '#1a1008', ry=3)
    c.light(glow(212, 16, 2.2), '#ffe8c0', 1.0)
    c.light(glow(212, 16, 8), '#ffe8c0', 0.2)
    # moonlight: a brighter sky near the moon, mist on the water, lit mountain rims
    c.light(glow(160, 44, 90, 1.0) * (Y < 118), '#3a4a8a', 0.5)
    mist = np.exp(-((Y - 122) / 5) ** 2) * (0.5 + 0.5 * fbm(X / 20, Y / 3, 349, 3)) * smoothstep(40, 120, X)
    c.paint(mist, '#8a9ac8', 0.5)
    c.light((X < 100) * (Y > 118) * smoothstep(0.6, 0.7, fbm(X / 6, Y / 1.2, 350, 3)), '#6a7ab0', 0.4)
    return c


@scene(45)
def neon_horizon():
    """A retro sunset: a striped sun over a glowing grid and dark mountains."""
    c = Canvas(sky2([(0, '#0a0628'), (0.5, '#4a0a5a'), (1, '#e83a8a')], [(0, '#10083a'), (0.5, '#6a1a7a'), (1, '#ff6a6a')], 0, 110))
    stars(c, 451, 70, ymax=70)
    sx, sy, sr = 150.0, 82.0, 34.0
    sun = disc(sx, sy, sr) * ~((np.abs(((Y - sy) % 8) - 4) < (Y - sy) / 10) & (Y > sy))
    c.paint(sun, ramp((Y - sy + sr) / (2 * sr), [(0, '#ffe860'), (0.5, '#ff9a3a'), (1, '#ff3a8a')]))
    c.light(glow(sx, sy, 50, 1.5), '#ff4a9a', 0.3)
    c.paint(below(ridge_curve(452, 112, 34, 24, 4, sharp=True)), '#1a0a2a')
    c.paint(below(ridge_curve(453, 112, 16, 16, 4)), '#2a0a3a')
    floor = (Y > 112)
    c.paint(floor.astype(F32), ramp((Y - 112) / 68, [(0, '#2a0a3a'), (1, '#0a0418')]))
    depth = (Y - 110) + 0.01
    zz = 300 / depth
    xx = (X - 150) * zz / 30
    grid = (np.abs(((zz + 0.0) % 4) - 2) > 1.75) | (np.abs((xx % 4) - 2) > 1.82)
    c.paint((grid & floor).astype(F32) * np.clip(depth / 20, 0.3, 1), '#ff3ad8')
    c.light((grid & floor).astype(F32) * 0.3, '#4ad8ff', 0.6)
    for px, h in ((20, 90), (222, 70)):
        c.paint(lines([[(px, 180), (px + 6, 180 - h)]], 2.4), '#0a0418')
        for k in range(7):
            c.paint(poly(frond(px + 6, 180 - h, -math.pi + k * math.pi / 6 + 0.2, 26, 0.5, 3)), '#0a0418')
    # a ringed planet and a shooting star in the night
    sphere(c, 212, 28, 12, '#8a4ae0', light=(-0.6, 0.3), gloss=0.2, ambient=0.2)
    ring = np.abs(np.hypot(X - 212, (Y - 28) / 0.3) - 20) < 2.0
    c.paint((ring & ~((np.hypot(X - 212, Y - 28) < 12) & (Y < 28))).astype(F32), '#4ad8ff')
    c.paint(lines([[(120, 10), (150, 22)]], 0.6), '#ffffff')
    c.light(glow(150, 22, 2), '#ffffff', 0.8)
    # a crescent moon and a glowing road towards the sun
    c.paint(disc(30, 26, 9) * (1 - disc(34, 23, 8)), '#ffe0f0')
    road = smoothstep(1, -1, np.abs(X - (150 + (Y - 112) * 0.2)) - (Y - 112) * 0.5) * (Y > 113)
    c.paint(road, '#1a0828')
    c.paint(road * (np.abs(X - (150 + (Y - 112) * 0.2)) < (Y - 112) * 0.03 + 0.3) * (np.sin(600 / (Y - 108)) > 0), '#ffd84a')
    # a neon triangle hanging in the sky
    c.paint(lines([[(70, 40), (90, 8), (110, 40), (70, 40)]], 1.2), '#4ad8ff')
    c.light(lines([[(70, 40), (90, 8), (110, 40), (70, 40)]], 3.0), '#4ad8ff', 0.3)
    for sx, sy in ((132, 30), (164, 40), (176, 14)):
        c.paint(lines([[(sx - 3, sy), (sx + 3, sy)], [(sx, sy - 3), (sx, sy + 3)]], 0.5), '#ffe0ff')
    return c


@scene(47)
def fireworks_over_river():
    c = Canvas(sky2([(0, '#02020e'), (1, '#1a1a40')], [(0, '#06021a'), (1, '#2a1a3a')], 0, 130))
    stars(c, 471, 50, ymax=100, bright=0.6)
    rs = rng(472)
    bursts = [(60, 40, 30, '#ff4a6a'), (150, 30, 36, '#4ad8ff'), (200, 70, 22, '#ffd84a'), (100, 80, 18, '#7aff6a'), (30, 90, 14, '#e070ff')]
    for bx, by, br, bc in bursts:
        segs = []
        for k in range(40):
            a = k * 2 * math.pi / 40 + rs.uniform(-0.05, 0.05)
            L = br * rs.uniform(0.7, 1.0)
            segs.append([(bx + math.cos(a) * L * 0.2, by + math.sin(a) * L * 0.2), (bx + math.cos(a) * L, by + math.sin(a) * L + L * 0.12)])
            c.dot(bx + math.cos(a) * L, by + math.sin(a) * L + L * 0.12, 0.9, '#ffffff')
        c.light(lines(segs, 0.6), bc, 0.9)
        c.light(glow(bx, by, br * 0.8), bc, 0.35)
    city = np.full(SW, 130, F32)
    for k in range(40):
        x0 = rs.uniform(0, 240)
        w = rs.uniform(6, 16)
        h = rs.uniform(6, 30)
        cols_ = (XS > x0) & (XS < x0 + w)
        city = np.where(cols_, np.minimum(city, 130 - h), city)
    c.paint(below(city), '#0a0a18')
    win = (np.abs((X % 3) - 1.5) < 0.5) & (np.abs((Y % 4) - 2) < 0.7) & (fbm(X / 3, Y / 4, 473, 2) > 0.55)
    c.paint(below(city) * win * (Y < 130), '#ffd870', 0.8)
    c.paint(poly(rect(0, 130, 240, 134)), '#1a1420')
    reflect(c, 134, 474, '#0a0a20', wave=3.0, darken=0.95, ripple_scale=1.0)
    c.paint(lines([[(0, 165), (240, 150)]], 2.5), '#141018')
    for k in range(12):
        c.paint(lines([[(k * 20 + 5, 163 - k * 1.25), (k * 20 + 5, 154 - k * 1.25)]], 0.8), '#141018')
        c.dot(k * 20 + 5, 153 - k * 1.25, 1.2, '#ffe0a0')
    # boats with lanterns on the river
    for bx, by, s in ((140, 150, 1.0), (200, 165, 1.3), (40, 172, 0.9)):
        c.paint(poly([(bx - 12 * s, by), (bx + 12 * s, by), (bx + 9 * s, by + 4 * s), (bx - 9 * s, by + 4 * s)]), '#2a1a14')
        for k in range(4):
            lx = bx - 9 * s + k * 6 * s
            c.paint(lines([[(lx, by), (lx, by - 6 * s)]], 0.4), '#2a1a14')
            c.dot(lx, by - 6 * s, 1.3 * s, ['#ff5a3a', '#ffd040', '#ff8a2a', '#ff3a6a'][k])
            c.light(glow(lx, by + 6 * s, 3 * s), '#ff8a2a', 0.3)
    # two more rockets: a low golden willow and a rising trail
    segs = []
    for k in range(24):
        a = -math.pi + k * math.pi / 23
        pts = [(196 + math.cos(a) * r, 100 + math.sin(a) * r * 0.8 + (r / 20) ** 2 * 14) for r in np.linspace(2, 26, 8)]
        segs.append(pts)
    c.light(lines(segs, 0.5), '#ffc040', 0.9)
    c.light(lines([[(120, 128), (118, 110), (117, 96)]], 0.6), '#ffe0a0', 0.8)
    # a red and green burst high in the top right corner
    segs = []
    for k in range(30):
        a = k * 2 * math.pi / 30
        segs.append([(218 + math.cos(a) * 4, 18 + math.sin(a) * 4), (218 + math.cos(a) * 17, 18 + math.sin(a) * 17 + 2)])
    c.light(lines(segs, 0.6), '#ff3a3a', 0.9)
    c.light(glow(218, 18, 7), '#60ff80', 0.6)
    # floating lanterns on the water
    rs3 = rng(475)
    for k in range(14):
        x, y = rs3.uniform(62, 118), rs3.uniform(140, 178)
        c.dot(x, y, 1.3, '#ffb040')
        c.light(glow(x, y + 2, 3.5), '#ff8a20', 0.35)
    return c
