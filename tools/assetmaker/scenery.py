"""Scenery that several library pictures share: skies, clouds, mountains,
water that mirrors what is above it, stars, glows, trees, palms, shaded balls.

Every random choice takes its seed from the caller, so a part drawn by one
picture never changes what another picture draws.
"""

import math

import numpy as np

from .canvas import F32, H, SH, SS, SW, W, X, XS, Y, below, col, disc, fbm, fbm1, poly, ramp, ridged, smoothstep


def vgrad(stops, y0=0.0, y1=float(H)):
    return ramp((Y - y0) / (y1 - y0), stops)


def ridge_curve(seed, base, amp, scale, octaves=5, sharp=False):
    """A skyline y(x) for hills and mountains."""
    if sharp:
        n = ridged(XS / scale, np.full(SW, 0.5 + seed, F32), seed, octaves)
    else:
        n = fbm1(XS / scale, seed, octaves)
    return (base - n * amp).astype(F32)


def clouds(c, seed, y0, y1, colour, shadow, cover=0.5, scale=40.0, stretch=3.0, alpha=1.0, x_drift=0.0):
    """Soft clouds in the band y0..y1, lit from above."""
    u = (X + x_drift) / (scale * stretch)
    v = Y / scale
    n = fbm(u, v, seed, 6)
    band = smoothstep(y0, y0 + (y1 - y0) * 0.3, Y) * (1 - smoothstep(y1 - (y1 - y0) * 0.3, y1, Y))
    dens = smoothstep(1 - cover, 1 - cover + 0.22, n * (0.55 + 0.45 * band)) * band
    n2 = fbm(u, (Y - 3) / scale, seed, 6)
    lit = np.clip((n - n2) * 6 + 0.5, 0, 1)
    cc = col(shadow) + (col(colour) - col(shadow)) * lit[..., None]
    c.paint(dens, cc, alpha)
    return dens


def mountains(c, seed, base, amp, scale, top, bottom, snow=None, snow_line=0.55, sharp=True, texture=0.25):
    """A range of mountains: ramp from `top` to `bottom`, sunlit and shaded rock faces, snow caps."""
    curve = ridge_curve(seed, base, amp, scale, 6, sharp)
    m = below(curve)
    depth = np.clip((Y - curve[None, :]) / max(1.0, base - curve.min() + 10), 0, 1)
    colr = ramp(depth, [(0, top), (1, bottom)])
    # rock faces: a ridged field whose slope along x decides light (left) or shade (right)
    f = ridged(X / (scale * 0.35), Y / (scale * 0.22) + seed, seed + 3, 5)
    gx = np.gradient(f, axis=1) * SS * scale * 0.35
    faces = np.clip(0.5 - gx * 0.9, 0, 1)
    grain = fbm(X / 3, Y / 2, seed + 5, 3)
    colr *= ((0.7 + 0.5 * faces) * (1 - texture + texture * 2 * grain))[..., None]
    if snow is not None:
        sl = base - amp * snow_line + (f - 0.5) * amp * 0.45
        snowy = smoothstep(0.5, -0.5, Y - sl) * m
        sc = col(snow) * (0.72 + 0.32 * faces)[..., None]
        colr = colr * (1 - snowy[..., None]) + sc * snowy[..., None]
    c.paint(m, np.clip(colr, 0, 255))
    return curve


def reflect(c, y0, seed, tint, tint_amount=0.3, wave=1.5, darken=0.85, ripple_scale=3.0):
    """Turns everything below y0 into water that mirrors what is above it."""
    yy = np.arange(SH)
    rows = yy >= int(y0 * SS)
    dist = (Y - y0)
    wob = (fbm(X / 30, Y / ripple_scale, seed, 3) - 0.5) * wave * (1 + dist / 30)
    sy = np.clip(2 * y0 - Y + wob * 0.5, 0, y0 - 0.01)
    sx = np.clip(X + wob * 2, 0, W - 0.01)
    iy = np.clip((sy * SS).astype(np.int64), 0, SH - 1)
    ix = np.clip((sx * SS).astype(np.int64), 0, SW - 1)
    src = c.px[iy, ix]
    src = src * darken + col(tint) * tint_amount
    src = src / (darken + tint_amount) * darken + col(tint) * (1 - darken) * 0.6
    c.px[rows] = np.clip(src[rows], 0, 255)


def stars(c, seed, count, ymax=H, xmin=0, xmax=W, bright=1.0, tints=None):
    rs = np.random.RandomState(seed)
    for _ in range(count):
        x = rs.uniform(xmin, xmax)
        y = rs.uniform(0, ymax) ** 1.0
        r = rs.uniform(0.25, 0.9) * (1.6 if rs.rand() < 0.06 else 1)
        b = rs.uniform(0.4, 1.0) * bright
        t = (255, 255, 255) if tints is None else tints[rs.randint(len(tints))]
        x0, x1 = int(max(0, (x - 3) * SS)), int(min(SW, (x + 3) * SS))
        y0, y1 = int(max(0, (y - 3) * SS)), int(min(SH, (y + 3) * SS))
        d = np.hypot(X[y0:y1, x0:x1] - x, Y[y0:y1, x0:x1] - y)
        m = np.clip(1 - d / r, 0, 1) ** 1.5 * b
        c.px[y0:y1, x0:x1] += m[..., None] * (col(t) - c.px[y0:y1, x0:x1]) * 0.9


def glow(cx, cy, r, power=2.0):
    return (np.exp(-(np.hypot(X - cx, Y - cy) / r) ** power)).astype(F32)


def pine(c, x, yb, h, w, colour, tiers=4, snow=None):
    shapes = []
    for t in range(tiers):
        top = yb - h + h * t / tiers * 0.85
        bot = yb - h * 0.12 - (tiers - 1 - t) * h * 0.16
        ww = w * (0.45 + 0.55 * (t + 1) / tiers)
        shapes.append([(x, top), (x + ww / 2, bot), (x - ww / 2, bot)])
    shapes.append([(x - w * 0.06, yb - h * 0.15), (x + w * 0.06, yb - h * 0.15), (x + w * 0.06, yb), (x - w * 0.06, yb)])
    m = poly(*shapes)
    c.paint(m, colour)
    if snow is not None:
        s = poly(*[[(x, yb - h + h * t / tiers * 0.85), (x + w * 0.12, yb - h + h * t / tiers * 0.85 + h * 0.1),
                    (x - w * 0.15, yb - h + h * t / tiers * 0.85 + h * 0.12)] for t in range(tiers)])
        c.paint(s, snow, 0.9)


def leafy_tree(c, rs, x, yb, h, r, leaves, trunk='#4a3222', blobs=18):
    c.paint(poly([(x - r * 0.1, yb), (x + r * 0.1, yb), (x + r * 0.05, yb - h + r), (x - r * 0.05, yb - h + r)]), trunk)
    cy = yb - h + r * 0.2
    for i in range(blobs):
        a = rs.uniform(0, 2 * math.pi)
        d = rs.uniform(0, r * 0.6)
        bx, by = x + math.cos(a) * d, cy + math.sin(a) * d * 0.8
        br = r * rs.uniform(0.3, 0.5)
        shade = 0.75 + 0.5 * (1 - (by - cy + r) / (2 * r)) * (0.6 + 0.4 * (bx < x))
        lc = col(leaves[rs.randint(len(leaves))]) * shade
        c.paint(disc(bx, by, br), np.clip(lc, 0, 255))


def sphere(c, cx, cy, r, colour, light=(-0.55, -0.6), gloss=0.6, ry=None, shine=28, ambient=0.35, tint=None):
    """A shaded ball (or squashed ball with vertical radius ry) lit from the upper left."""
    ry = r if ry is None else ry
    x0, x1 = int(max(0, (cx - r - 1) * SS)), int(min(SW, (cx + r + 1) * SS + 1))
    y0, y1 = int(max(0, (cy - ry - 1) * SS)), int(min(SH, (cy + ry + 1) * SS + 1))
    if x0 >= x1 or y0 >= y1:
        return
    nx = (X[y0:y1, x0:x1] - cx) / r
    ny = (Y[y0:y1, x0:x1] - cy) / ry
    q = nx * nx + ny * ny
    m = np.clip((1 - np.sqrt(q)) * min(r, ry) * SS + 0.5, 0, 1)
    nz = np.sqrt(np.clip(1 - q, 0, 1))
    lx, ly = light
    lz = math.sqrt(max(0.0, 1 - lx * lx - ly * ly))
    lam = np.clip(nx * lx + ny * ly + nz * lz, 0, 1)
    colr = col(colour) * (ambient + (1 - ambient) * 1.1 * lam)[..., None]
    if tint is not None:
        colr += col(tint) * (np.clip(-(nx * lx + ny * ly), 0, 1) * 0.35)[..., None]
    hl = np.clip(nx * lx + ny * ly + nz * lz, 0, 1) ** shine * gloss
    colr = colr + (255 - colr) * hl[..., None]
    region = c.px[y0:y1, x0:x1]
    region += (np.clip(colr, 0, 255) - region) * m[..., None]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def voronoi(points):
    """Nearest and second-nearest distance and the nearest point's number, per sample."""
    d1 = np.full((SH, SW), np.inf, F32)
    d2 = np.full((SH, SW), np.inf, F32)
    who = np.zeros((SH, SW), np.int32)
    for k, (px, py) in enumerate(points):
        d = np.hypot(X - px, Y - py)
        closer = d < d1
        d2 = np.where(closer, d1, np.minimum(d2, d))
        who = np.where(closer, k, who)
        d1 = np.where(closer, d, d1)
    return d1, d2, who


def wash(c, seed, amount, scale=45.0, where=None):
    """Broad, gentle variations of light and tint, like uneven glazes of paint.

    They make every part of a smooth sky, sea or field a little different in
    colour from the parts beside it."""
    for ch in range(3):
        n = fbm(X / scale, Y / scale, seed * 7 + ch, 3)
        f = 1 + amount * (n - 0.5) * 2.4
        if where is not None:
            f = 1 + (f - 1) * where
        c.px[..., ch] *= f
    np.clip(c.px, 0, 255, out=c.px)


def rng(seed):
    return np.random.RandomState(seed)


def spline(points, steps=8, closed=False):
    """A smooth curve through the points (Catmull-Rom)."""
    pts = list(points)
    if closed:
        pts = [pts[-1]] + pts + pts[:2]
    else:
        pts = [pts[0]] + pts + [pts[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                                    (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    if not closed:
        out.append(pts[-2])
    return out


def frond(x, y, angle, length, droop, width, serrate=True):
    """Outline of a palm leaf growing from (x, y) in direction `angle` and bending down."""
    n = 24
    left, right = [], []
    dx, dy = math.cos(angle), math.sin(angle)
    for i in range(n + 1):
        t = i / n
        px = x + dx * t * length
        py = y + dy * t * length + droop * t * t * length
        tx = dx
        ty = dy + 2 * droop * t
        tl = math.hypot(tx, ty)
        nx, ny = -ty / tl, tx / tl
        wv = width * math.sin(math.pi * min(1.0, t * 1.15)) * (0.45 if serrate and i % 2 else 1.0)
        left.append((px + nx * wv, py + ny * wv))
        right.append((px - nx * wv * 0.8, py - ny * wv * 0.8))
    return left + right[::-1]


def palm(c, x, yb, height, lean, colour_trunk, colour_leaf, rs):
    """A palm tree whose trunk curves by `lean` and ends in a crown of fronds."""
    pts = []
    for i in range(21):
        t = i / 20
        pts.append((x + lean * t * t, yb - height * t))
    for i in range(20):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        w0 = 3.2 - 1.6 * i / 20
        w1 = 3.2 - 1.6 * (i + 1) / 20
        c.paint(poly([(x0 - w0, y0), (x0 + w0, y0), (x1 + w1, y1 + 0.3), (x1 - w1, y1 + 0.3)]),
                col(colour_trunk) * (0.8 + 0.25 * (i % 2)))
    tx, ty = pts[-1]
    for k in range(9):
        a = -math.pi + k * math.pi / 8 + rs.uniform(-0.15, 0.15)
        ln = rs.uniform(0.7, 1.0) * height * 0.55
        leaf = col(colour_leaf) * rs.uniform(0.7, 1.15)
        c.paint(poly(frond(tx, ty, a, ln, rs.uniform(0.3, 0.7), ln * 0.12)), np.clip(leaf, 0, 255))
    for k in range(3):
        c.dot(tx - 2 + k * 2, ty + 2, 1.6, '#3b2a14')


def sky2(left, right, y0=0.0, y1=float(H)):
    """A sky whose colour ramp changes from the left edge to the right edge."""
    t = np.clip(X / W, 0, 1)[..., None]
    return vgrad(left, y0, y1) * (1 - t) + vgrad(right, y0, y1) * t


def star_points(cx, cy, r_out, r_in, n=5, turn=0.0):
    return [(cx + math.cos(a) * (r_out if i % 2 == 0 else r_in), cy + math.sin(a) * (r_out if i % 2 == 0 else r_in))
            for i, a in enumerate(np.linspace(-math.pi / 2 + turn, 1.5 * math.pi + turn, 2 * n, endpoint=False))]


def foliage(c, region, seed, greens, scale=4.0, cover=0.5, light_from=(-1, -1)):
    """Leafy masses: clumps from noise inside `region`, lit from the upper left."""
    n = fbm(X / scale, Y / scale, seed, 5)
    dens = smoothstep(1 - cover - 0.05, 1 - cover + 0.05, n * (0.6 + 0.4 * region)) * region
    sh = fbm((X - light_from[0] * 1.2) / scale, (Y - light_from[1] * 1.2) / scale, seed, 5)
    lit = np.clip((n - sh) * 8 + 0.5, 0, 1)
    tone = fbm(X / (scale * 4), Y / (scale * 4), seed + 1, 3)
    colr = ramp(tone * 0.6 + lit * 0.4, [(i / (len(greens) - 1), g) for i, g in enumerate(greens)])
    c.paint(dens, colr)
    return dens
