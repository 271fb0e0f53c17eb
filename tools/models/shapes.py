"""Small mesh builders: lofted rings, ellipsoids, rounded boxes, bars.

Every builder returns a Part: float positions (n, 3) and triangles (m, 3), wound counter-
clockwise seen from outside (glTF's front faces)."""

import math

import numpy as np


class Part:
    def __init__(self, verts, tris, bones=None, material=None):
        self.v = np.asarray(verts, dtype=float)
        self.t = np.asarray(tris, dtype=np.int64)
        self.bones = bones
        self.material = material

    def transformed(self, m=None, offset=(0, 0, 0)):
        v = self.v if m is None else self.v @ np.asarray(m).T
        return Part(v + np.asarray(offset), self.t.copy(), self.bones, self.material)


def superellipse(n, a, b, e=2.0, phase=0.0):
    """n points around an ellipse-like curve (e > 2 is boxier), starting at +u, turning toward +v."""
    ang = phase + 2 * math.pi * np.arange(n) / n
    c, s = np.cos(ang), np.sin(ang)
    return np.column_stack([a * np.sign(c) * np.abs(c) ** (2 / e), b * np.sign(s) * np.abs(s) ** (2 / e)])


def ring(centre, u, v, a, b, n, e=2.0, phase=0.0):
    pts = superellipse(n, a, b, e, phase)
    return np.asarray(centre) + np.outer(pts[:, 0], u) + np.outer(pts[:, 1], v)


def loft(rings, cap_start=True, cap_end=True):
    """Quads between consecutive rings (same point count), closed with fans at the ends.

    Rings must run so that (u, v, ring direction) is right-handed for outward faces."""
    n = len(rings[0])
    verts = [np.asarray(r) for r in rings]
    tris = []
    for i in range(len(rings) - 1):
        for j in range(n):
            a, b = i * n + j, i * n + (j + 1) % n
            c, d = a + n, b + n
            tris.append((a, b, c))
            tris.append((b, d, c))
    verts = np.vstack(verts)
    extra = []
    if cap_start:
        ci = len(verts) + len(extra)
        extra.append(np.asarray(rings[0]).mean(axis=0))
        for j in range(n):
            tris.append((ci, (j + 1) % n, j))
    if cap_end:
        ci = len(verts) + len(extra)
        extra.append(np.asarray(rings[-1]).mean(axis=0))
        base = (len(rings) - 1) * n
        for j in range(n):
            tris.append((ci, base + j, base + (j + 1) % n))
    if extra:
        verts = np.vstack([verts, np.array(extra)])
    return Part(verts, tris)


def frame_for(axis):
    """Two unit vectors across a direction, (u, v, axis) right-handed."""
    axis = np.asarray(axis, dtype=float)
    axis = axis / np.linalg.norm(axis)
    ref = np.array([0.0, 0.0, 1.0]) if abs(axis[2]) < 0.9 else np.array([1.0, 0.0, 0.0])
    u = np.cross(ref, axis)
    u /= np.linalg.norm(u)
    v = np.cross(axis, u)
    return u, v


def tube(path, radii, n=10, e=2.0, depth=None, offsets=None, caps=(True, True), u_hint=None):
    """A tube along a polyline; radii (and optional depths) per path point."""
    path = np.asarray(path, dtype=float)
    rings = []
    for i, c in enumerate(path):
        if i == 0:
            axis = path[1] - path[0]
        elif i == len(path) - 1:
            axis = path[-1] - path[-2]
        else:
            axis = path[i + 1] - path[i - 1]
        axis /= np.linalg.norm(axis)
        if u_hint is not None:
            u = np.asarray(u_hint, dtype=float)
            u = u - np.dot(u, axis) * axis
            u /= np.linalg.norm(u)
            v = np.cross(axis, u)
        else:
            u, v = frame_for(axis)
        a = radii[i]
        b = depth[i] if depth is not None else a
        cc = c + (np.asarray(offsets[i]) if offsets is not None else 0.0)
        rings.append(ring(cc, u, v, a, b, n, e))
    return loft(rings, *caps)


def ellipsoid(centre, radii, nu=12, nv=8, m=None):
    """A UV ellipsoid, poles on its local Y."""
    rx, ry, rz = radii
    verts = [(0.0, ry, 0.0)]
    for i in range(1, nv):
        th = math.pi * i / nv
        y = ry * math.cos(th)
        r = math.sin(th)
        for j in range(nu):
            ph = 2 * math.pi * j / nu
            verts.append((rx * r * math.sin(ph), y, rz * r * math.cos(ph)))
    verts.append((0.0, -ry, 0.0))
    verts = np.array(verts)
    tris = []
    for j in range(nu):
        tris.append((0, 1 + j, 1 + (j + 1) % nu))
    for i in range(nv - 2):
        for j in range(nu):
            a = 1 + i * nu + j
            b = 1 + i * nu + (j + 1) % nu
            tris.append((a, a + nu, b))
            tris.append((b, a + nu, b + nu))
    last = len(verts) - 1
    base = 1 + (nv - 2) * nu
    for j in range(nu):
        tris.append((last, base + (j + 1) % nu, base + j))
    if m is not None:
        verts = verts @ np.asarray(m).T
    return Part(verts + np.asarray(centre), tris)


def rounded_box(centre, half, n=12, nv=8, e=4.0, m=None):
    """A box with rounded edges: a super-ellipsoid."""
    p = ellipsoid((0, 0, 0), (1, 1, 1), n, nv)
    v = p.v
    ex = 2.0 / e
    v = np.sign(v) * np.abs(v) ** ex * np.asarray(half)
    if m is not None:
        v = v @ np.asarray(m).T
    return Part(v + np.asarray(centre), p.t)


def bar(a, b, r, n=4):
    """A thin bar between two points (open ends: they sit inside the next bar or the shell)."""
    return tube([a, b], [r, r], n=n, caps=(False, False))


def merge(parts):
    vs, ts, off = [], [], 0
    for p in parts:
        vs.append(p.v)
        ts.append(p.t + off)
        off += len(p.v)
    return Part(np.vstack(vs), np.vstack(ts))


def smooth_normals(part):
    v, t = part.v, part.t
    fn = np.cross(v[t[:, 1]] - v[t[:, 0]], v[t[:, 2]] - v[t[:, 0]])
    n = np.zeros_like(v)
    for k in range(3):
        np.add.at(n, t[:, k], fn)
    ln = np.linalg.norm(n, axis=1, keepdims=True)
    ln[ln < 1e-12] = 1.0
    n = n / ln
    bad = np.linalg.norm(n, axis=1) < 0.5
    n[bad] = [0.0, 1.0, 0.0]
    return n


def select_faces(part, keep):
    """A new part with only the triangles whose mask is true (vertices compacted)."""
    t = part.t[keep]
    used = np.unique(t)
    remap = -np.ones(len(part.v), dtype=np.int64)
    remap[used] = np.arange(len(used))
    return Part(part.v[used], remap[t], part.bones, part.material)


def inflate(part, dist):
    n = smooth_normals(part)
    return Part(part.v + n * dist, part.t.copy(), part.bones, part.material)
