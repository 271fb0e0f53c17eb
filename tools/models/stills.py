"""Poses the cricketer for a few still pictures: skins the mesh on the CPU at a clip time,
puts the bat in his hand and writes one static .glb a still plus a list of camera views for
render_stills.py (run by tools/models/shots.sh; the pictures are for looking, not committed).

    python3 tools/models/stills.py OUT_DIR"""

import json
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bat  # noqa: E402
import body  # noqa: E402
import clips  # noqa: E402
import clips_batting  # noqa: E402
import poser  # noqa: E402
import rig  # noqa: E402
from glb import ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER, FLOAT, UINT, Gltf  # noqa: E402
from make_cricketer import primitive_data, rest_globals  # noqa: E402
from shapes import ellipsoid, smooth_normals  # noqa: E402

BATSMAN = {"Skin", "Hair", "Shirt", "Trousers", "Shoes", "Helmet", "Pads", "Gloves", "Trim"}
BOWLER = {"Skin", "Hair", "Beard", "Shirt", "Trousers", "Shoes", "Trim", "Hoops"}
FIELDER = {"Skin", "Hair", "Shirt", "Trousers", "Shoes", "Cap", "Trim", "Sash"}
KEEPER = {"Skin", "Hair", "Shirt", "Trousers", "Shoes", "Cap", "Pads", "KeeperGloves", "Trim", "Half"}
UMPIRE = {"Skin", "Hair", "Beard", "Shirt", "Trousers", "Shoes", "Cap", "Trim"}

# name, clip, time (None: the clip's contact/release/gather), what he wears, bat?, camera eye, look-at
SHOTS = [
    ("stance", "Stance", 0.0, BATSMAN, True, (1.2, 1.3, 3.2), (0.0, 0.9, 0.2)),
    ("stance-side", "Stance", 0.0, BATSMAN, True, (3.4, 1.2, 0.4), (0.0, 0.9, 0.2)),
    ("stance-close", "Stance", 0.0, BATSMAN, True, (0.9, 1.1, 1.4), (0.0, 0.8, 0.25)),
    ("drive-contact", "Drive", None, BATSMAN, True, (2.2, 1.2, 3.0), (0.3, 0.8, 0.3)),
    ("cover-drive-contact", "CoverDrive", None, BATSMAN, True, (2.2, 1.2, 3.0), (0.3, 0.8, 0.3)),
    ("cut-contact", "Cut", None, BATSMAN, True, (2.6, 1.3, 2.6), (0.0, 0.9, 0.3)),
    ("pull", "Pull", None, BATSMAN, True, (2.6, 1.3, 2.6), (0.0, 0.9, 0.3)),
    ("sweep", "Sweep", None, BATSMAN, True, (2.6, 1.0, 2.6), (0.2, 0.5, 0.3)),
    ("loft-finish", "Loft", 1.2, BATSMAN, True, (2.6, 1.3, 2.6), (0.2, 1.0, 0.3)),
    ("defence", "Defence", None, BATSMAN, True, (2.6, 1.1, 2.6), (0.2, 0.7, 0.3)),
    ("leave", "Leave", 0.6, BATSMAN, True, (2.6, 1.2, 2.6), (0.0, 1.0, 0.2)),
    ("miss", "Miss", None, BATSMAN, True, (2.6, 1.1, 2.6), (0.2, 0.7, 0.3)),
    ("bowler-release", "PaceDelivery", None, BOWLER, False, (-3.0, 1.4, 3.2), (0.0, 1.1, 1.2)),
    ("bowler-gather", "PaceDelivery", 0.4, BOWLER, False, (-3.0, 1.4, 2.2), (0.0, 1.0, 0.6)),
    ("spin-release", "SpinDelivery", None, BOWLER, False, (-3.0, 1.4, 3.0), (0.0, 1.1, 0.8)),
    ("pace-run", "PaceRunUp", 0.1, BOWLER, False, (3.0, 1.2, 1.0), (0.0, 0.9, 0.0)),
    ("dive", "Dive", 0.5, FIELDER, False, (1.0, 1.3, 3.4), (0.9, 0.5, 0.0)),
    ("throw", "Throw", None, FIELDER, False, (2.5, 1.3, 2.5), (0.0, 1.0, 0.0)),
    ("catch", "Catch", None, FIELDER, False, (1.8, 1.3, 2.8), (0.0, 1.0, 0.0)),
    ("pickup", "PickUp", None, FIELDER, False, (2.2, 1.2, 2.4), (0.0, 0.6, 0.2)),
    ("ready", "FieldReady", 0.0, FIELDER, False, (1.8, 1.2, 2.8), (0.0, 0.7, 0.0)),
    ("keeper", "KeeperCrouch", 0.0, KEEPER, False, (1.6, 1.0, 2.6), (0.0, 0.5, 0.0)),
    ("keeper-dive", "KeeperDive", 0.5, KEEPER, False, (-1.0, 1.3, 3.4), (-0.9, 0.5, 0.0)),
    ("umpire-six", "UmpireSix", 1.0, UMPIRE, False, (1.2, 1.4, 3.2), (0.0, 1.1, 0.0)),
    ("umpire-four", "UmpireFour", 0.35, UMPIRE, False, (1.2, 1.4, 3.2), (0.0, 1.1, 0.0)),
    ("umpire-out", "UmpireOut", 1.0, UMPIRE, False, (1.2, 1.4, 3.2), (0.0, 1.1, 0.0)),
    ("rest", None, 0.0, BATSMAN | {"Hoops"}, False, (1.0, 1.2, 3.0), (0.0, 0.9, 0.0)),
    ("face", None, 0.0, {"Skin", "Hair", "Beard", "Shirt", "Trim", "Trousers"}, False, (0.35, 1.68, 0.6), (0.0, 1.63, 0.0)),
]


def skin(parts_by_mat, keep, pose):
    gl = rest_globals()
    mats = [pose_matrix(pose, n) @ np.linalg.inv(gl[n]) for n in rig.NAMES]
    out = []
    for name in body.MATERIALS:
        if name not in keep:
            continue
        v, n, j, w, t = primitive_data(parts_by_mat[name])
        vh = np.hstack([v, np.ones((len(v), 1))])
        pv = np.zeros_like(v)
        pn = np.zeros_like(n)
        for k in range(4):
            m = np.array([mats[i] for i in j[:, k]])
            pv += w[:, k:k + 1] * np.einsum("nij,nj->ni", m, vh)[:, :3]
            pn += w[:, k:k + 1] * np.einsum("nij,nj->ni", m[:, :3, :3], n)
        pn /= np.linalg.norm(pn, axis=1, keepdims=True) + 1e-12
        out.append((name, body.COLOURS[name], pv, pn, t))
    return out


def pose_matrix(pose, name):
    m = np.eye(4)
    m[:3, :3] = pose.R[name]
    m[:3, 3] = pose.p[name]
    return m


def write(path, prims):
    g = Gltf("stills")
    out = []
    for name, colour, v, n, t in prims:
        mat = g.material(name, colour)
        out.append({"attributes": {"POSITION": g.accessor(v, FLOAT, ARRAY_BUFFER, bounds=True),
                                   "NORMAL": g.accessor(n, FLOAT, ARRAY_BUFFER)},
                    "indices": g.accessor(np.asarray(t).reshape(-1), UINT, ELEMENT_ARRAY_BUFFER), "material": mat})
    g.doc["meshes"].append({"name": "Still", "primitives": out})
    g.node(name="Still", mesh=0)
    g.doc["scenes"].append({"nodes": [0]})
    g.write(path)


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    parts = body.build()
    by_mat = {m: [p for p in parts if p.material == m] for m in body.MATERIALS}
    clip_map = {c.name: c for c in clips.all_clips()}
    views = []
    for name, clip_name, t, keep, with_bat, eye, at in SHOTS:
        if clip_name is None:
            ps = poser.solve(poser.Clip("rest", 1.0), poser.pose())
            for n in rig.NAMES:
                ps.R[n] = rest_globals()[n][:3, :3]
                ps.p[n] = rest_globals()[n][:3, 3]
        else:
            clip = clip_map[clip_name]
            if t is None:
                t = next(clip.meta[k] for k in ("contact", "release", "throw", "gather", "catch") if k in clip.meta)
            ps = poser.solve(clip, clip.params_at(t))
        prims = skin(by_mat, keep, ps)
        if with_bat:
            r, p = ps.R["Grip.R"], ps.p["Grip.R"]
            for bname, part, nrm in bat.build():
                prims.append((bname, bat.COLOURS[bname], part.v @ r.T + p, nrm @ r.T, part.t))
            if clip_name and "contact" in clip.meta:
                face = p + r @ np.array(bat.FACE_CENTRE)
                ball = ellipsoid((face[0], face[1], clips_batting.BALL_Z), (0.036, 0.036, 0.036), 10, 6)
                prims.append(("Ball", (0.7, 0.05, 0.05), ball.v, smooth_normals(ball), ball.t))
        # the ground, and the line the ball travels along in batting stills
        g = np.array([[-3, 0, -3], [3, 0, -3], [3, 0, 3], [-3, 0, 3]], dtype=float)
        prims.append(("Ground", (0.35, 0.55, 0.3), g, np.tile([0, 1.0, 0], (4, 1)), np.array([[0, 2, 1], [0, 3, 2]])))
        if with_bat:
            z = clips_batting.BALL_Z
            line = np.array([[-3, 0.003, z - 0.01], [3, 0.003, z - 0.01], [3, 0.003, z + 0.01], [-3, 0.003, z + 0.01]])
            prims.append(("Line", (0.95, 0.95, 0.95), line, np.tile([0, 1.0, 0], (4, 1)), np.array([[0, 2, 1], [0, 3, 2]])))
        write(os.path.join(out_dir, name + ".glb"), prims)
        views.append({"name": name, "eye": eye, "at": at})
    with open(os.path.join(out_dir, "views.json"), "w") as f:
        json.dump(views, f, indent=1)


if __name__ == "__main__":
    main()
