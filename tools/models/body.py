"""The cricketer's mesh in his rest pose: body, face, kit, gear and the kit patterns, each
part tagged with its material slot and the bones that may move it."""

import math

import numpy as np

import rig
from shapes import (Part, bar, ellipsoid, inflate, loft, merge, ring, rounded_box,
                    select_faces, tube)

P = rig.REST_POS

MATERIALS = ["Skin", "Hair", "Beard", "Shirt", "Trousers", "Shoes", "Cap", "Helmet", "Pads",
             "Gloves", "KeeperGloves", "Trim", "Hoops", "Sash", "Stripes", "Half"]

COLOURS = {
    "Skin": (0.78, 0.57, 0.42), "Hair": (0.12, 0.08, 0.05), "Beard": (0.14, 0.09, 0.06),
    "Shirt": (0.95, 0.95, 0.92), "Trousers": (0.93, 0.93, 0.9), "Shoes": (0.96, 0.96, 0.96),
    "Cap": (0.1, 0.18, 0.45), "Helmet": (0.1, 0.18, 0.45), "Pads": (0.97, 0.97, 0.95),
    "Gloves": (0.95, 0.95, 0.95), "KeeperGloves": (0.9, 0.9, 0.88), "Trim": (0.1, 0.18, 0.45),
    "Hoops": (0.1, 0.18, 0.45), "Sash": (0.8, 0.1, 0.1), "Stripes": (0.1, 0.18, 0.45),
    "Half": (0.1, 0.18, 0.45),
}

TORSO_BONES = ["Hips", "Spine", "Chest", "Shoulder.L", "Shoulder.R", "UpperLeg.L", "UpperLeg.R"]
BELT_Y = 0.985


def side_sign(side):
    return 1.0 if side == "L" else -1.0


# (height, half width, half depth, forward offset) of the torso's rings
TORSO = [
        (0.80, 0.120, 0.090, -0.005), (0.86, 0.150, 0.100, -0.010), (0.92, 0.168, 0.108, -0.010),
        (0.98, 0.160, 0.100, 0.000), (1.04, 0.148, 0.094, 0.008), (1.10, 0.150, 0.098, 0.012),
        (1.17, 0.158, 0.104, 0.016), (1.24, 0.168, 0.110, 0.020), (1.31, 0.178, 0.112, 0.020),
        (1.37, 0.188, 0.106, 0.012), (1.42, 0.192, 0.094, 0.000), (1.46, 0.176, 0.082, -0.008),
        (1.49, 0.13, 0.07, -0.010), (1.51, 0.08, 0.058, -0.010), (1.525, 0.055, 0.052, -0.008)]
TORSO_E = 2.5


def torso_point(x, y, front, lift):
    """The point of the torso's surface seen at (x, y) from the front or the back, lifted off it."""
    ys = [r[0] for r in TORSO]
    a, b, zc = (np.interp(y, ys, [r[k] for r in TORSO]) for k in (1, 2, 3))
    c = np.clip(x / a, -0.999, 0.999)
    cos_t = np.sign(c) * np.abs(c) ** (TORSO_E / 2)
    sin_t = math.sqrt(max(0.0, 1 - cos_t * cos_t))
    z = b * sin_t ** (2 / TORSO_E)
    out = np.array([x, y, zc + (z if front else -z)])
    radial = rig.normalize(np.array([x / a / a, 0.0, (out[2] - zc) / b / b]))
    return out + radial * lift


def sash():
    """A band over the left shoulder down to the right hip, front and back, following the
    torso's own surface so its edges run straight."""
    rows, cols = 12, 5
    parts = []
    for front in (True, False):
        verts, tris = [], []
        for i in range(rows):
            y = 1.0 + (1.445 - 1.0) * i / (rows - 1)
            xc = 0.17 + 0.739 * (y - 1.43)
            for j in range(cols):
                x = xc + 0.062 * (2 * j / (cols - 1) - 1)
                verts.append(torso_point(x, y, front, 0.004))
        for i in range(rows - 1):
            for j in range(cols - 1):
                a, b = i * cols + j, i * cols + j + 1
                c, d = a + cols, b + cols
                # counter-clockwise seen from outside: +x then +y on the front, mirrored behind
                tris += [(a, b, c), (b, d, c)] if front else [(a, c, b), (b, c, d)]
        parts.append(Part(verts, tris))
    p = merge(parts)
    p.bones, p.material = TORSO_BONES, "Sash"
    return p


def torso():
    rings = [ring((0, y, z), (1, 0, 0), (0, 0, -1), a, b, 24, TORSO_E) for y, a, b, z in TORSO]
    part = loft(rings)
    part.bones = TORSO_BONES
    return part


def neck():
    p = tube([(0, 1.44, -0.012), (0, 1.54, -0.008), (0, 1.64, 0.0)], [0.052, 0.049, 0.05], n=12)
    p.bones, p.material = ["Chest", "Neck", "Head"], "Skin"
    return p


HEAD_C = np.array([0.0, 1.685, 0.012])
HEAD_R = np.array([0.077, 0.112, 0.095])


def shape_skull(v):
    """Narrows the jaw and the back of the neck from a plain ellipsoid."""
    v = v.copy()
    rel = v - HEAD_C
    s = np.clip((-(rel[:, 1]) + 0.01) / 0.12, 0, 1)
    v[:, 0] = HEAD_C[0] + rel[:, 0] * (1 - 0.32 * s)
    back = rel[:, 2] < 0
    z = rel[:, 2] * np.where(back, 1 - 0.42 * s, 1 - 0.12 * s) + 0.008 * s
    v[:, 2] = HEAD_C[2] + z
    return v


def head_parts():
    nu, nv = 14, 10
    skull = ellipsoid(HEAD_C, HEAD_R, nu, nv)
    # eye sockets under the brow and a line for the mouth, pressed into the skull
    for ring_i, j, depth in ((5, 1, 0.009), (5, nu - 1, 0.009), (6, 0, 0.005)):
        k = 1 + (ring_i - 1) * nu + j
        skull.v[k] -= rig.normalize(skull.v[k] - HEAD_C) * depth
    skull.v = shape_skull(skull.v)
    nose = rounded_box((0, 1.668, 0.104), (0.011, 0.021, 0.016), 6, 4, 3.0, rig.rot_x(-12))
    brow = rounded_box((0, 1.713, 0.078), (0.055, 0.009, 0.013), 8, 4, 3.0)
    ears = [ellipsoid((s * 0.076, 1.680, -0.004), (0.012, 0.028, 0.019), 6, 4) for s in (1, -1)]
    parts = [skull, nose, brow] + ears
    for p in parts:
        p.bones, p.material = ["Head"], "Skin"
    return parts


def shell(radii_add, keep, centre=HEAD_C, nu=14, nv=10, shaped=True):
    p = ellipsoid(centre, HEAD_R + radii_add, nu, nv)
    if shaped:
        p.v = shape_skull(p.v)
    c = p.v[p.t].mean(axis=1)
    return select_faces(p, keep(c - centre))


def hair():
    h = shell(np.array([0.007, 0.008, 0.008]),
              lambda c: (c[:, 1] > 0.028) | ((c[:, 2] < -0.02) & (c[:, 1] > -0.05)) |
              ((np.abs(c[:, 0]) > 0.06) & (c[:, 1] > 0.0) & (c[:, 2] < 0.03)))
    brows = [rounded_box((s * 0.03, 1.709, 0.09), (0.02, 0.004, 0.004), 6, 4, 3.0) for s in (1, -1)]
    out = [h] + brows
    for p in out:
        p.bones, p.material = ["Head"], "Hair"
    return out


def beard():
    # along the jaw and round the chin, below the mouth
    b = shell(np.array([0.004, 0.004, 0.005]), lambda c: (c[:, 1] < -0.045) & (c[:, 2] > -0.03), nu=20, nv=14)
    b.bones, b.material = ["Head"], "Beard"
    return [b]


def arm(side):
    s = side_sign(side)
    sh, el, wr = P["UpperArm." + side], P["LowerArm." + side], P["Hand." + side]
    d1 = rig.normalize(el - sh)
    start = sh - d1 * 0.01 + np.array([-s * 0.045, 0.0, 0.0])
    pts = [start, sh, sh + (el - sh) * 0.3, sh + (el - sh) * 0.62, el + (sh - el) * 0.12, el,
           el + (wr - el) * 0.14, el + (wr - el) * 0.35, el + (wr - el) * 0.7, wr + (el - wr) * 0.06]
    radii = [0.040, 0.049, 0.049, 0.045, 0.040, 0.039, 0.042, 0.041, 0.033, 0.027]
    depth = [0.046, 0.056, 0.053, 0.047, 0.042, 0.040, 0.043, 0.039, 0.030, 0.022]
    p = tube(pts, radii, n=10, depth=depth, u_hint=(1, 0, 0))
    n = 10
    tri_ring = np.minimum(p.t.min(axis=1) // n, len(pts))
    bones = ["Shoulder." + side, "UpperArm." + side, "LowerArm." + side, "Hand." + side]
    sleeve = tri_ring < 5
    sl = select_faces(p, sleeve)
    sk = select_faces(p, ~sleeve)
    sl.bones, sl.material = bones + ["Chest"], "Shirt"
    sk.bones, sk.material = bones, "Skin"
    return sl, sk


def hand_shapes(side, grow=0.0, scale=1.0):
    """Palm, curled fingers and thumb of a fist around a handle running front to back."""
    s = side_sign(side)
    w = P["Hand." + side]
    palm_dir = -s  # the palm faces the body
    c = w + np.array([palm_dir * 0.004, -0.058, 0.0])

    def box(off, half, n=6, nv=5, e=3.0, m=None):
        off = np.array(off)
        return rounded_box(c + (off - np.array([0, 0, 0])) * scale, np.array(half) * scale + grow, n, nv, e, m)

    palm = box((0, 0.0, 0), (0.018, 0.045, 0.043))
    fingers = box((palm_dir * 0.016, -0.033, 0.0), (0.022, 0.024, 0.044))
    thumb = ellipsoid(c + np.array([palm_dir * 0.018, -0.012, 0.046]) * scale,
                      np.array([0.012, 0.03, 0.012]) * scale + grow, 6, 5, rig.rot_x(-35))
    return [palm, fingers, thumb]


def hand(side):
    parts = hand_shapes(side)
    for p in parts:
        p.bones, p.material = ["Hand." + side, "LowerArm." + side], "Skin"
    return parts


def gloves(side, keeper):
    s = side_sign(side)
    w, el = P["Hand." + side], P["LowerArm." + side]
    if keeper:
        parts = hand_shapes(side, grow=0.006, scale=1.3)
        cuff = tube([w + (el - w) * 0.02, w + (el - w) * 0.28], [0.052, 0.05], n=10)
    else:
        parts = hand_shapes(side, grow=0.007)
        cuff = tube([w + (el - w) * 0.02, w + (el - w) * 0.22], [0.042, 0.04], n=10)
        # the padded finger rolls on the back of the batting glove
        for k in range(2):
            z = (k - 0.5) * 0.04
            parts.append(rounded_box(w + np.array([s * 0.024, -0.07, z]), (0.014, 0.035, 0.016), 6, 3, 2.5))
    parts.append(cuff)
    mat = "KeeperGloves" if keeper else "Gloves"
    for p in parts:
        p.bones, p.material = ["Hand." + side, "LowerArm." + side], mat
    return parts


def leg(side):
    s = side_sign(side)
    hip, knee, ank = P["UpperLeg." + side], P["LowerLeg." + side], P["Foot." + side]
    pts = [hip + np.array([-s * 0.01, 0.07, 0.0]), hip, hip + (knee - hip) * 0.3, hip + (knee - hip) * 0.62,
           knee + (hip - knee) * 0.12, knee, knee + (ank - knee) * 0.14, knee + (ank - knee) * 0.36,
           knee + (ank - knee) * 0.62, knee + (ank - knee) * 0.85, ank + np.array([0, 0.035, 0.0])]
    radii = [0.080, 0.088, 0.078, 0.066, 0.056, 0.054, 0.055, 0.060, 0.050, 0.041, 0.045]
    depth = [0.085, 0.090, 0.080, 0.068, 0.058, 0.056, 0.058, 0.064, 0.052, 0.043, 0.048]
    offs = [(0, 0, 0)] * 6 + [(0, 0, -0.004), (0, 0, -0.012), (0, 0, -0.008), (0, 0, -0.002), (0, 0, 0.005)]
    p = tube(pts, radii, n=12, depth=depth, offsets=offs, u_hint=(1, 0, 0))
    p.bones = ["Hips", "UpperLeg." + side, "LowerLeg." + side, "Foot." + side]
    p.material = "Trousers"
    return p


def shoe(side):
    a = P["Foot." + side]
    x = a[0]
    table = [(-0.085, 0.032, 0.036, 0.044), (-0.065, 0.043, 0.050, 0.053), (-0.02, 0.048, 0.056, 0.058),
             (0.04, 0.050, 0.047, 0.048), (0.10, 0.052, 0.036, 0.037), (0.15, 0.047, 0.028, 0.029),
             (0.19, 0.032, 0.021, 0.022)]
    rings = [ring((x, yc, z), (1, 0, 0), (0, 1, 0), aa, b, 12, 3.0) for z, aa, b, yc in table]
    p = loft(rings)
    p.bones, p.material = ["LowerLeg." + side, "Foot." + side, "Toe." + side], "Shoes"
    return p


def pad(side):
    s = side_sign(side)
    knee, ank = P["LowerLeg." + side], P["Foot." + side]
    xs = knee[0] + s * 0.004
    path = [(xs, 0.12, 0.045), (xs, 0.22, 0.04), (xs, 0.36, 0.038), (xs, 0.46, 0.05), (xs, 0.52, 0.058),
            (xs, 0.58, 0.05), (xs, 0.66, 0.045), (xs, 0.72, 0.045)]
    half_w = [0.062, 0.066, 0.07, 0.074, 0.08, 0.074, 0.076, 0.074]
    half_d = [0.055, 0.06, 0.066, 0.068, 0.072, 0.068, 0.07, 0.066]
    rings = []
    n = 12
    for c, a, b in zip(path, half_w, half_d):
        pts = []
        for j in range(n):
            th = 2 * math.pi * j / n
            # raised vertical ribs down the front of the pad
            rib = 1.0 + (0.05 * max(0.0, math.cos(4 * th)) if math.sin(th) > 0.2 else 0.0)
            pts.append((c[0] + a * rib * math.cos(th), c[1], c[2] + b * rib * math.sin(th)))
        rings.append(np.array(pts))
    # the points turn from +X toward +Z, so the rings run top to bottom to face outward
    p = loft(rings[::-1])
    p.bones, p.material = ["UpperLeg." + side, "LowerLeg." + side], "Pads"
    return p


def cap():
    dome = shell(np.array([0.012, 0.01, 0.012]), lambda c: c[:, 1] > 0.02, shaped=False)
    brim = rounded_box((0, 1.716, 0.128), (0.074, 0.005, 0.058), 12, 4, 3.0, rig.rot_x(10))
    button = ellipsoid((0, 1.803, 0.012), (0.008, 0.005, 0.008), 6, 3)
    parts = [dome, brim, button]
    for p in parts:
        p.bones, p.material = ["Head"], "Cap"
    return parts


def helmet():
    c = HEAD_C + np.array([0.0, 0.005, -0.008])
    sh = ellipsoid(c, HEAD_R + np.array([0.022, 0.018, 0.024]), 14, 10)
    cen = sh.v[sh.t].mean(axis=1) - c
    keep = (cen[:, 1] > -0.02) | ((cen[:, 2] < 0.03) & (cen[:, 1] > -0.09))
    sh = select_faces(sh, keep)
    peak = rounded_box(c + np.array([0, 0.035, 0.12]), (0.088, 0.006, 0.045), 12, 4, 3.0, rig.rot_x(14))
    parts = [sh, peak]
    # the grille: bars that arc round the face, and two uprights
    r = 0.135
    for y in (1.645, 1.612, 1.582):
        pts = [c + np.array([r * math.sin(math.radians(a)), y - c[1], r * math.cos(math.radians(a))])
               for a in range(-70, 71, 35)]
        for a0, a1 in zip(pts[:-1], pts[1:]):
            parts.append(bar(a0, a1, 0.0045))
    for x in (-0.028, 0.028):
        z = math.sqrt(r * r - x * x)
        parts.append(bar(c + np.array([x, 1.575 - c[1], z]), c + np.array([x, 1.66 - c[1], z - 0.004]), 0.0045))
    for s in (-1, 1):
        a = math.radians(70 * s)
        parts.append(bar(c + np.array([r * math.sin(a), 1.66 - c[1], r * math.cos(a)]),
                         c + np.array([r * math.sin(a), 1.575 - c[1], r * math.cos(a)]), 0.0045))
    for p in parts:
        p.bones, p.material = ["Head"], "Helmet"
    return parts


def collar():
    p = tube([(0, 1.455, -0.012), (0, 1.49, -0.01), (0, 1.515, -0.006)], [0.068, 0.062, 0.058], n=16,
             depth=[0.075, 0.066, 0.06], caps=(False, False))
    p.bones, p.material = ["Chest", "Neck"], "Trim"
    return p


def patterns(shirt_torso, sleeves):
    out = []
    shell_t = inflate(shirt_torso, 0.004)
    c = shell_t.v[shell_t.t].mean(axis=1)
    x, y, z = c[:, 0], c[:, 1], c[:, 2]
    hoops = ((y > 1.10) & (y < 1.17)) | ((y > 1.24) & (y < 1.31))
    ang = np.arctan2(x, z)
    stripes = (np.floor((ang + math.pi) / (2 * math.pi) * 12).astype(int) % 2) == 0
    half = x > 0
    out.append(sash())
    for name, mask in (("Hoops", hoops), ("Stripes", stripes), ("Half", half)):
        p = select_faces(shell_t, mask)
        p.bones, p.material = TORSO_BONES, name
        if name == "Half":
            left = inflate(sleeves["L"], 0.004)
            left.bones, left.material = sleeves["L"].bones, name
            out.append(left)
        out.append(p)
    return out


def build():
    """All parts of the skinned mesh, each with .material and .bones."""
    parts = []
    t = torso()
    cen = t.v[t.t].mean(axis=1)
    upper = select_faces(t, cen[:, 1] >= BELT_Y)
    lower = select_faces(t, cen[:, 1] < BELT_Y)
    upper.bones, upper.material = TORSO_BONES, "Shirt"
    lower.bones, lower.material = TORSO_BONES, "Trousers"
    parts += [upper, lower, neck(), collar()]
    parts += head_parts() + hair() + beard()
    sleeves = {}
    for side in "LR":
        sl, sk = arm(side)
        sleeves[side] = sl
        parts += [sl, sk] + hand(side) + gloves(side, False) + gloves(side, True)
        parts += [leg(side), shoe(side), pad(side)]
    parts += cap() + helmet()
    parts += patterns(upper, sleeves)
    return parts


def seg_dist(pts, a, b):
    ab = b - a
    t = np.clip(((pts - a) @ ab) / max(np.dot(ab, ab), 1e-12), 0, 1)
    closest = a + np.outer(t, ab)
    return np.linalg.norm(pts - closest, axis=1)


def weights(part):
    """Up to four joint indices and weights a vertex, from the distance to each candidate bone."""
    bones = part.bones
    n = len(part.v)
    if len(bones) == 1:
        j = np.zeros((n, 4), dtype=np.int64)
        j[:, 0] = rig.INDEX[bones[0]]
        w = np.zeros((n, 4))
        w[:, 0] = 1.0
        return j, w
    d = np.column_stack([seg_dist(part.v, P[b], rig.TAILS[b]) for b in bones])
    raw = 1.0 / (d + 0.012) ** 4
    order = np.argsort(-raw, axis=1, kind="stable")[:, :4]
    top = np.take_along_axis(raw, order, axis=1)
    if top.shape[1] < 4:
        pad_n = 4 - top.shape[1]
        top = np.hstack([top, np.zeros((n, pad_n))])
        order = np.hstack([order, np.zeros((n, pad_n), dtype=np.int64)])
    top = top / top.sum(axis=1, keepdims=True)
    top[top < 0.01] = 0.0
    top = top / top.sum(axis=1, keepdims=True)
    idx = np.vectorize(lambda k: rig.INDEX[bones[k]])(order)
    idx[top == 0.0] = 0
    return idx, top
