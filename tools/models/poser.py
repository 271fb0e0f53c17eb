"""Turns a clip's keyed pose parameters into joint rotations, frame by frame.

A key holds named parameter arrays (see BASE). Keys are blended with a Catmull-Rom curve,
then each sampled frame is solved: feet by the leg solver (so planted feet stay put),
hands either by joint angles or on targets, or both on the bat handle."""

import copy

import numpy as np

import rig

FPS = 30

BASE = {
    "root": [0.0, 0.0, 0.0],  # x, z on the ground, yaw (deg)
    "hips": [0.0, 0.0, 0.0, 0.0, 0.0, 0.0],  # offset x y z, pitch yaw roll
    "spine": [0.0, 0.0, 0.0],
    "chest": [0.0, 0.0, 0.0],
    "neck": [0.0, 0.0, 0.0],
    "head": [0.0, 0.0, 0.0],
    "shL": [0.0, 0.0, 0.0],
    "shR": [0.0, 0.0, 0.0],
    "uaL": [0.0, 0.0, 0.0],
    "laL": [0.0, 0.0, 0.0],
    "hdL": [0.0, 0.0, 0.0],
    "uaR": [0.0, 0.0, 0.0],
    "laR": [0.0, 0.0, 0.0],
    "hdR": [0.0, 0.0, 0.0],
    # hand targets (root frame): wrist position, hand orientation, elbow direction
    "wristL": [0.3, 0.9, 0.0],
    "handL": [0.0, 0.0, 0.0],
    "elbowL": [0.5, -0.3, -1.0],
    "wristR": [-0.3, 0.9, 0.0],
    "handR": [0.0, 0.0, 0.0],
    "elbowR": [-0.5, -0.3, -1.0],
    # the bat: top of the handle, direction of the blade, the way the face looks
    "bat": [0.0, 0.8, 0.3, 0.0, -1.0, 0.0, 1.0, 0.0, 0.0],
    # ankles (root frame) and foot orientation (pitch = heel up, yaw = toes toward +X)
    "footL": [0.102, rig.ANKLE_HEIGHT, -0.015, 0.0, 0.0, 0.0],
    "footR": [-0.102, rig.ANKLE_HEIGHT, -0.015, 0.0, 0.0, 0.0],
    "toeL": [0.0],
    "toeR": [0.0],
    "kneeL": [0.15, 0.0, 1.0],
    "kneeR": [-0.15, 0.0, 1.0],
}


def pose(base=None, **over):
    """A full parameter set: a copy of base (or BASE) with the given entries replaced."""
    p = copy.deepcopy(base if base is not None else BASE)
    for k, v in over.items():
        assert k in BASE, k
        assert len(v) == len(BASE[k]), k
        p[k] = [float(x) for x in v]
    return p


def flat_foot(x, z, yaw=0.0):
    return [x, rig.ANKLE_HEIGHT, z, 0.0, yaw, 0.0]


def toe_foot(x, z, yaw, heel_deg):
    """A foot up on its toes: the ball of the foot stays where it is when flat at (x, z)."""
    ry = rig.rot_y(yaw)
    ball = np.array([x, rig.ANKLE_HEIGHT, z]) + ry @ rig.ANKLE_TO_TOE
    ankle = ball - ry @ rig.rot_x(heel_deg) @ rig.ANKLE_TO_TOE
    return [ankle[0], ankle[1], ankle[2], heel_deg, yaw, 0.0]


def bat_from_tip(tip, direction, face):
    """Bat parameters from where its toe is, which way the blade runs and the face looks."""
    d = rig.normalize(np.array(direction, dtype=float))
    top = np.array(tip, dtype=float) - 0.86 * d
    return [*top, *d, *face]


def bat_from_top(top, direction, face):
    d = rig.normalize(np.array(direction, dtype=float))
    return [*top, *d, *face]


class Clip:
    def __init__(self, name, seconds, loop=False, arms=("fk", "fk"), feet_world=False):
        self.name = name
        # feet keyed in the clip frame rather than Root's, so a planted foot stays put while
        # Root carries the body over it
        self.feet_world = feet_world
        self.seconds = float(seconds)
        self.loop = loop
        self.arms = arms  # left, right: "fk", "ik" or "bat"
        self.keys = []
        self.meta = {}

    def key(self, t, p):
        self.keys.append((float(t), p))
        return p

    def params_at(self, t):
        keys = sorted(self.keys, key=lambda k: k[0])
        if self.loop:
            first = keys[0]
            keys = [(keys[-1][0] - self.seconds, keys[-1][1])] + keys + [
                (first[0] + self.seconds, first[1]), (keys[1][0] + self.seconds, keys[1][1])]
        times = [k[0] for k in keys]
        if t <= times[0]:
            return keys[0][1]
        if t >= times[-1]:
            return keys[-1][1]
        i = max(j for j in range(len(times) - 1) if times[j] <= t)
        t0, t1 = times[i], times[i + 1]
        s = (t - t0) / (t1 - t0)
        h00, h10 = 2 * s**3 - 3 * s**2 + 1, s**3 - 2 * s**2 + s
        h01, h11 = -2 * s**3 + 3 * s**2, s**3 - s**2
        dt = t1 - t0
        out = {}
        for name in BASE:
            vals = [np.array(k[1][name]) for k in keys]
            out[name] = (h00 * vals[i] + h10 * dt * _slope(times, vals, i) + h01 * vals[i + 1] +
                         h11 * dt * _slope(times, vals, i + 1))
        # the bat turns as one rotation between its keys, so its face never flips over on the way
        quats = []
        for k in keys:
            q = rig.quat_from_matrix(bat_rotation(k[1]))
            if quats and np.dot(q, quats[-1]) < 0:
                q = -q
            quats.append(q)
        q = (h00 * quats[i] + h10 * dt * _slope(times, quats, i) + h01 * quats[i + 1] +
             h11 * dt * _slope(times, quats, i + 1))
        out["bat_q"] = q / np.linalg.norm(q)
        return out

    def frame_times(self):
        n = max(2, int(round(self.seconds * FPS)) + 1)
        return [self.seconds * i / (n - 1) for i in range(n)]


def _slope(times, vals, k):
    """A monotone cubic's tangent at key k: flat where the value turns or holds, so keys are
    never overshot and a value keyed twice stays still between (a planted foot stays down)."""
    if k == 0 or k == len(vals) - 1:
        return np.zeros_like(vals[k])
    h0, h1 = times[k] - times[k - 1], times[k + 1] - times[k]
    d0 = (vals[k] - vals[k - 1]) / h0
    d1 = (vals[k + 1] - vals[k]) / h1
    w1, w2 = 2 * h1 + h0, h1 + 2 * h0
    same = d0 * d1 > 0
    safe0 = np.where(same, d0, 1.0)
    safe1 = np.where(same, d1, 1.0)
    return np.where(same, (w1 + w2) / (w1 / safe0 + w2 / safe1), 0.0)


def bat_rotation(p):
    if "bat_q" in p:
        return rig.matrix_from_quat(p["bat_q"])
    d = rig.normalize(np.array(p["bat"][3:6]))
    y = -d
    f = np.array(p["bat"][6:9])
    z = rig.normalize(f - np.dot(f, y) * y)
    x = np.cross(y, z)
    return np.column_stack([x, y, z])


def solve(clip, p, prev=None):
    """One frame: a rig.Pose from interpolated parameters (prev: the frame before)."""
    ps = rig.Pose()
    if prev is not None:
        ps.prev_bend = prev.bend
    root_r = rig.rot_y(p["root"][2])
    ps.root_t = np.array([p["root"][0], 0.0, p["root"][1]])
    ps.set_local("Root", root_r)
    ps.hips_t = rig.REST_POS["Hips"] + np.array(p["hips"][0:3])
    ps.set_local("Hips", rig.euler(p["hips"][3:6]))
    ps.set_local("Spine", rig.euler(p["spine"]))
    ps.set_local("Chest", rig.euler(p["chest"]))
    ps.set_local("Neck", rig.euler(p["neck"]))
    ps.set_local("Head", rig.euler(p["head"]))
    ps.set_local("Shoulder.L", rig.euler(p["shL"]))
    ps.set_local("Shoulder.R", rig.euler(p["shR"]))

    def to_world(v):
        return root_r @ np.array(v) + ps.root_t

    def arm(side, mode):
        if mode == "fk":
            ps.set_local("UpperArm." + side, rig.euler(p["ua" + side]))
            ps.set_local("LowerArm." + side, rig.euler(p["la" + side]))
            ps.set_local("Hand." + side, rig.euler(p["hd" + side]))
        elif mode == "ik":
            rig.solve_arm(ps, side, to_world(p["wrist" + side]), root_r @ rig.euler(p["hand" + side]),
                          root_r @ np.array(p["elbow" + side]))
        else:
            bat_r = root_r @ bat_rotation(p)
            if side == "R":
                top = to_world(p["bat"][0:3])
                hand_r = bat_r @ rig.HAND_R_FROM_BAT.T
                fist = top - rig.GRIP_TO_BOTTOM_HAND * bat_r[:, 1]
                wrist = fist - hand_r @ rig.FIST_R
            else:
                # the top hand goes where the bat really is, held by the bottom hand
                grip_r = ps.R["Grip.R"]
                top = ps.p["Grip.R"]
                hand_r = grip_r @ rig.HAND_R_FROM_BAT.T
                fist = top - rig.GRIP_TO_TOP_HAND * grip_r[:, 1]
                wrist = fist - hand_r @ rig.FIST_L
            rig.solve_arm(ps, side, wrist, hand_r, root_r @ np.array(p["elbow" + side]))

    arm("R", clip.arms[1])
    ps.set_local("Grip.R", rig.REST_ROT["Grip.R"])
    arm("L", clip.arms[0])
    for side in "LR":
        f = p["foot" + side]
        if clip.feet_world:
            ankle, foot_r, knee = np.array(f[0:3]), rig.euler([f[3], f[4], f[5]]), np.array(p["knee" + side])
        else:
            ankle = to_world(f[0:3])
            foot_r = root_r @ rig.euler([f[3], f[4], f[5]])
            knee = root_r @ np.array(p["knee" + side])
        rig.solve_leg(ps, side, ankle, foot_r, knee)
        ps.set_local("Toe." + side, rig.rot_x(p["toe" + side][0]))
    return ps


def bake(clip):
    """Frame times and the solved poses of a clip."""
    times = clip.frame_times()
    poses = []
    for t in times:
        poses.append(solve(clip, clip.params_at(t), poses[-1] if poses else None))
    return times, poses
