"""Writes assets/models/cricketer.glb (skinned cricketer and all his clips), bat.glb and the
sidecar cricketer.json the game reads. Deterministic: no randomness anywhere.

    python3 tools/models/make_cricketer.py [output folder]"""

import json
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bat  # noqa: E402
import body  # noqa: E402
import clips  # noqa: E402
import poser  # noqa: E402
import rig  # noqa: E402
from glb import ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER, FLOAT, UBYTE, USHORT, Gltf  # noqa: E402
from shapes import smooth_normals  # noqa: E402

BUILDS = [{"name": "slim", "height": 1.74, "width": 0.93}, {"name": "medium", "height": 1.80, "width": 1.0},
          {"name": "broad", "height": 1.86, "width": 1.08}, {"name": "tall", "height": 1.92, "width": 1.0}]


def mat4_cols(r, t):
    m = np.eye(4)
    m[:3, :3] = r
    m[:3, 3] = t
    return m.T.reshape(-1)


def rest_globals():
    g = {}
    for name in rig.NAMES:
        par = rig.PARENT[name]
        local = np.eye(4)
        local[:3, :3] = rig.REST_ROT[name]
        local[:3, 3] = rig.REST_LOCAL_T[name]
        g[name] = local if par is None else g[par] @ local
    return g


def primitive_data(parts):
    """Merged positions, normals, joints, weights and indices of one material's parts."""
    vs, ns, js, ws, ts, off = [], [], [], [], [], 0
    for p in parts:
        j, w = body.weights(p)
        vs.append(p.v)
        ns.append(smooth_normals(p))
        js.append(j)
        ws.append(w)
        ts.append(p.t + off)
        off += len(p.v)
    w = np.vstack(ws).astype(np.float32)
    # renormalise in single precision, putting any rounding on the largest weight
    w[:, 0] += 1.0 - w.sum(axis=1)
    return np.vstack(vs), np.vstack(ns), np.vstack(js), w, np.vstack(ts)


def write_cricketer(path, baked):
    g = Gltf("tools/models/make_cricketer.py")
    parts = body.build()
    prims = []
    for name in body.MATERIALS:
        mine = [p for p in parts if p.material == name]
        assert mine, name
        v, n, j, w, t = primitive_data(mine)
        mat = g.material(name, body.COLOURS[name])
        attrs = {"POSITION": g.accessor(v, FLOAT, ARRAY_BUFFER, bounds=True),
                 "NORMAL": g.accessor(n, FLOAT, ARRAY_BUFFER),
                 "JOINTS_0": g.accessor(j, UBYTE, ARRAY_BUFFER),
                 "WEIGHTS_0": g.accessor(w, FLOAT, ARRAY_BUFFER)}
        idx = g.accessor(t.reshape(-1), USHORT, ELEMENT_ARRAY_BUFFER)
        prims.append({"attributes": attrs, "indices": idx, "material": mat})
    g.doc["meshes"].append({"name": "Cricketer", "primitives": prims})

    # joints first, so a joint's node index is its index in the skin
    for name in rig.NAMES:
        q = rig.quat_from_matrix(rig.REST_ROT[name])
        node = {"name": name, "translation": [float(x) for x in rig.REST_LOCAL_T[name]]}
        if abs(q[3]) < 0.999999:
            node["rotation"] = [float(x) for x in q]
        kids = [rig.INDEX[c] for c in rig.NAMES if rig.PARENT[c] == name]
        if kids:
            node["children"] = kids
        g.node(**node)
    gl = rest_globals()
    ibm = np.array([np.linalg.inv(gl[n]).T.reshape(-1) for n in rig.NAMES])
    g.doc["skins"] = [{"name": "Cricketer", "joints": list(range(len(rig.NAMES))), "skeleton": 0,
                       "inverseBindMatrices": g.accessor(ibm, FLOAT, width=16)}]
    mesh_node = g.node(name="Cricketer", mesh=0, skin=0)
    g.doc["scenes"].append({"name": "Scene", "nodes": [0, mesh_node]})

    anims = []
    for clip, (times, poses) in baked:
        tin = g.accessor(np.array(times), FLOAT, bounds=True)
        samplers, channels = [], []
        for ji, name in enumerate(rig.NAMES):
            qs = []
            prev = None
            for ps in poses:
                q = rig.quat_from_matrix(ps.local[name])
                if prev is not None and np.dot(q, prev) < 0:
                    q = -q  # keep neighbouring keys on the same side for a short blend
                qs.append(q)
                prev = q
            samplers.append({"input": tin, "output": g.accessor(np.array(qs), FLOAT), "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": ji, "path": "rotation"}})
        for name, get in (("Root", lambda ps: ps.root_t), ("Hips", lambda ps: ps.hips_t)):
            ts = np.array([get(ps) for ps in poses])
            samplers.append({"input": tin, "output": g.accessor(ts, FLOAT), "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": rig.INDEX[name], "path": "translation"}})
        anims.append({"name": clip.name, "samplers": samplers, "channels": channels})
    g.doc["animations"] = anims
    g.write(path)


def write_bat(path):
    g = Gltf("tools/models/make_cricketer.py")
    prims = []
    for name, p, n in bat.build():
        mat = g.material(name, bat.COLOURS[name])
        prims.append({"attributes": {"POSITION": g.accessor(p.v, FLOAT, ARRAY_BUFFER, bounds=True),
                                     "NORMAL": g.accessor(n, FLOAT, ARRAY_BUFFER)},
                      "indices": g.accessor(p.t.reshape(-1), USHORT, ELEMENT_ARRAY_BUFFER), "material": mat})
    g.doc["meshes"].append({"name": "Bat", "primitives": prims})
    g.node(name="Bat", mesh=0)
    g.doc["scenes"].append({"name": "Scene", "nodes": [0]})
    g.write(path)


def rounded(x):
    return float(round(float(x), 4))


def sidecar(path, clip_list):
    out = {"joints": rig.NAMES, "clips": {}}
    for c in clip_list:
        entry = {"seconds": rounded(c.seconds), "loop": c.loop}
        for k, v in c.meta.items():
            if k == "plant":
                entry[k] = [{"foot": f, "from": rounded(a), "to": rounded(b)} for f, a, b in v]
            elif k == "shot":
                entry[k] = {"direction_deg": rounded(v[0]), "lofted": bool(v[1])}
            else:
                entry[k] = rounded(v)
        out["clips"][c.name] = entry
    out["bat"] = {"faceCentre": [rounded(x) for x in bat.FACE_CENTRE], "faceNormal": [0.0, 0.0, 1.0]}
    out["builds"] = BUILDS
    with open(path, "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


def planted_spans(clip, times, poses):
    """When each foot is on the ground and still: the ball of the foot low and (outside the
    in-place loops) hardly moving."""
    spans = []
    for side in "LR":
        pts = np.array([ps.p["Toe." + side] for ps in poses])
        speed = np.zeros(len(pts))
        speed[1:] = np.linalg.norm((pts[1:] - pts[:-1])[:, [0, 2]], axis=1) / np.diff(times)
        speed[0] = speed[1] if len(speed) > 1 else 0.0
        down = (pts[:, 1] < 0.035) & (clip.loop | (speed < 0.35))
        i = 0
        while i < len(down):
            if not down[i]:
                i += 1
                continue
            j = i
            # a foot that slides more than a couple of centimetres is no longer planted
            while j + 1 < len(down) and down[j + 1] and (
                    clip.loop or np.linalg.norm((pts[j + 1] - pts[i])[[0, 2]]) < 0.02):
                j += 1
            if times[j] - times[i] >= 0.1:
                spans.append((side, times[i], times[j]))
            i = j + 1
    return sorted(spans, key=lambda s: (s[1], s[0]))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "models")
    os.makedirs(out_dir, exist_ok=True)
    clip_list = clips.all_clips()
    baked = [(c, poser.bake(c)) for c in clip_list]
    for c, (times, poses) in baked:
        c.meta["plant"] = planted_spans(c, times, poses)
    clips.report(baked)
    write_cricketer(os.path.join(out_dir, "cricketer.glb"), baked)
    write_bat(os.path.join(out_dir, "bat.glb"))
    sidecar(os.path.join(out_dir, "cricketer.json"), clip_list)


if __name__ == "__main__":
    main()
