"""The bat: handle with its rubber grip, the blade with a flat face and a raised spine, and
the paint parts (band, stickers, stripe). Origin at the top of the handle, blade down -Y,
face toward +Z, width along X."""

import numpy as np

from shapes import Part, loft, merge, ring, smooth_normals, tube

LENGTH = 0.86
HANDLE_END = -0.30
HALF_WIDTH = 0.054
FACE_Z = 0.022
FACE_CENTRE = [0.0, -0.64, FACE_Z]

COLOURS = {"Blade": (0.86, 0.74, 0.52), "Grip": (0.12, 0.12, 0.14), "Band": (0.75, 0.1, 0.1),
           "Sticker": (0.1, 0.2, 0.55), "BatStripe": (0.9, 0.75, 0.1)}


def spine_depth(y):
    """Thickness from the face to the back of the spine along the blade."""
    t = (HANDLE_END - y) / (LENGTH + HANDLE_END)
    return 0.030 + 0.03 * np.clip(np.sin(np.clip(t * 1.25, 0, 1) * np.pi * 0.95), 0, 1) + 0.004 * t


def blade_section(y, half_w, edge, spine, n=14):
    """Points round the blade at height y: the flat face, then back over the spine."""
    pts = []
    m = n // 2
    for j in range(m):  # the face, from -X to +X
        x = -half_w + 2 * half_w * j / (m - 1)
        pts.append((x, y, FACE_Z))
    for j in range(m):  # the back, from +X to -X
        x = half_w - 2 * half_w * j / (m - 1)
        f = 1 - (x / half_w) ** 2
        pts.append((x * 0.98, y, FACE_Z - edge - (spine - edge) * f))
    return np.array(pts)


def blade():
    ys = np.linspace(HANDLE_END, -LENGTH + 0.004, 14)
    rings = []
    for i, y in enumerate(ys):
        u = (HANDLE_END - y) / 0.05
        hw = HALF_WIDTH * (0.35 + 0.65 * min(1.0, u) ** 0.5)
        spine = spine_depth(y)
        edge = 0.036 if u > 1 else 0.02 + 0.016 * u
        rings.append(blade_section(y, hw, edge, spine))
    # the toe is slightly rounded at its corners
    last = rings[-1].copy()
    last[:, 1] -= 0.004
    last[:, 0] *= 0.9
    rings.append(last)
    # ring points run -X to +X along the face (+Z side), so the rings go up the blade to keep
    # the faces outward
    return loft(rings[::-1])


def handle():
    return tube([(0, 0.0, 0), (0, -0.02, 0), (0, HANDLE_END + 0.01, 0), (0, HANDLE_END - 0.02, 0)],
                [0.015, 0.0165, 0.0165, 0.016], n=10)


def grip_sleeve():
    return tube([(0, 0.002, 0), (0, -0.01, 0), (0, -0.245, 0), (0, -0.255, 0)],
                [0.016, 0.0185, 0.0185, 0.017], n=12)


def band():
    return tube([(0, -0.255, 0), (0, -0.275, 0)], [0.0178, 0.0178], n=12)


def stickers():
    parts = []
    # a panel on the face below the shoulder and another on the back of the blade
    y0, y1 = -0.36, -0.47
    face = [(-0.04, y0, FACE_Z + 0.0015), (0.04, y0, FACE_Z + 0.0015), (0.04, y1, FACE_Z + 0.0015),
            (-0.04, y1, FACE_Z + 0.0015)]
    parts.append(Part(face, [(0, 2, 1), (0, 3, 2)]))
    parts.append(back_strip(-0.40, -0.58, 0.028))
    return merge(parts)


def back_strip(y0, y1, half_w, n=8):
    """A strip that follows the back of the blade between two heights."""
    verts, tris = [], []
    ys = np.linspace(y0, y1, 5)
    for y in ys:
        spine = spine_depth(y)
        for j in range(n):
            x = -half_w + 2 * half_w * j / (n - 1)
            f = 1 - (x / HALF_WIDTH) ** 2
            verts.append((x, y, FACE_Z - 0.036 - (spine - 0.036) * f - 0.0015))
    for i in range(len(ys) - 1):
        for j in range(n - 1):
            a, b = i * n + j, i * n + j + 1
            c, d = a + n, b + n
            tris.append((a, b, c))
            tris.append((b, d, c))
    return Part(verts, tris)


def stripe():
    """A band across the lower blade, face and back."""
    y0, y1 = -0.74, -0.765
    z = FACE_Z + 0.0015
    w = HALF_WIDTH * 0.98
    face = Part([(-w, y0, z), (w, y0, z), (w, y1, z), (-w, y1, z)], [(0, 2, 1), (0, 3, 2)])
    return merge([face, back_strip(y0, y1, w * 0.97)])


def build():
    """(material, part, normals) for each primitive of the bat."""
    out = []
    for name, p in (("Blade", merge([blade(), handle()])), ("Grip", grip_sleeve()), ("Band", band()),
                    ("Sticker", stickers()), ("BatStripe", stripe())):
        out.append((name, p, smooth_normals(p)))
    return out
