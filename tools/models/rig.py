"""The cricketer's skeleton: rest joints, rotation maths, forward kinematics and the
two-bone solver the clips use to plant feet and put both hands on the bat handle.

Axes are glTF's: metres, +Y up, the character faces +Z, his left is +X."""

import math

import numpy as np

# (name, parent, rest position in the model frame)
JOINTS = [
    ("Root", None, (0.0, 0.0, 0.0)),
    ("Hips", "Root", (0.0, 0.98, 0.0)),
    ("Spine", "Hips", (0.0, 1.08, 0.0)),
    ("Chest", "Spine", (0.0, 1.25, 0.0)),
    ("Neck", "Chest", (0.0, 1.48, -0.01)),
    ("Head", "Neck", (0.0, 1.585, 0.0)),
    ("Shoulder.L", "Chest", (0.035, 1.435, -0.01)),
    ("UpperArm.L", "Shoulder.L", (0.185, 1.425, -0.015)),
    ("LowerArm.L", "UpperArm.L", (0.2388, 1.1197, -0.02)),
    ("Hand.L", "LowerArm.L", (0.2857, 0.8538, -0.01)),
    ("Shoulder.R", "Chest", (-0.035, 1.435, -0.01)),
    ("UpperArm.R", "Shoulder.R", (-0.185, 1.425, -0.015)),
    ("LowerArm.R", "UpperArm.R", (-0.2388, 1.1197, -0.02)),
    ("Hand.R", "LowerArm.R", (-0.2857, 0.8538, -0.01)),
    ("UpperLeg.L", "Hips", (0.092, 0.915, 0.0)),
    ("LowerLeg.L", "UpperLeg.L", (0.098, 0.50, 0.015)),
    ("Foot.L", "LowerLeg.L", (0.102, 0.085, -0.015)),
    ("Toe.L", "Foot.L", (0.105, 0.02, 0.125)),
    ("UpperLeg.R", "Hips", (-0.092, 0.915, 0.0)),
    ("LowerLeg.R", "UpperLeg.R", (-0.098, 0.50, 0.015)),
    ("Foot.R", "LowerLeg.R", (-0.102, 0.085, -0.015)),
    ("Toe.R", "Foot.R", (-0.105, 0.02, 0.125)),
    ("Grip.R", "Hand.R", None),  # placed below from the fist
]

NAMES = [j[0] for j in JOINTS]
INDEX = {n: i for i, n in enumerate(NAMES)}
PARENT = {j[0]: j[1] for j in JOINTS}

# Where the bat handle runs through a closed fist, in the hand's rest frame (the hand hangs
# down, palm toward the body, the curled fingers make a tunnel running front to back).
FIST_L = np.array([-0.024, -0.085, 0.0])
FIST_R = np.array([0.024, -0.085, 0.0])
# The bat socket sits this far up the handle from the bottom (right) hand; the top (left)
# hand holds just under the socket.
GRIP_TO_BOTTOM_HAND = 0.135
GRIP_TO_TOP_HAND = 0.045


def rot_x(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])


def rot_y(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, 0, s], [0, 1, 0], [-s, 0, c]])


def rot_z(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]])


def euler(e):
    """Yaw about Y outermost, then pitch about X, then roll about Z (degrees)."""
    return rot_y(e[1]) @ rot_x(e[0]) @ rot_z(e[2])


def normalize(v):
    n = np.linalg.norm(v)
    return v / n if n > 1e-12 else v


def quat_from_matrix(m):
    """Unit quaternion [x, y, z, w] of a rotation matrix."""
    t = m[0, 0] + m[1, 1] + m[2, 2]
    if t > 0:
        s = math.sqrt(t + 1.0) * 2
        q = [(m[2, 1] - m[1, 2]) / s, (m[0, 2] - m[2, 0]) / s, (m[1, 0] - m[0, 1]) / s, 0.25 * s]
    elif m[0, 0] > m[1, 1] and m[0, 0] > m[2, 2]:
        s = math.sqrt(1.0 + m[0, 0] - m[1, 1] - m[2, 2]) * 2
        q = [0.25 * s, (m[0, 1] + m[1, 0]) / s, (m[0, 2] + m[2, 0]) / s, (m[2, 1] - m[1, 2]) / s]
    elif m[1, 1] > m[2, 2]:
        s = math.sqrt(1.0 + m[1, 1] - m[0, 0] - m[2, 2]) * 2
        q = [(m[0, 1] + m[1, 0]) / s, 0.25 * s, (m[1, 2] + m[2, 1]) / s, (m[0, 2] - m[2, 0]) / s]
    else:
        s = math.sqrt(1.0 + m[2, 2] - m[0, 0] - m[1, 1]) * 2
        q = [(m[0, 2] + m[2, 0]) / s, (m[1, 2] + m[2, 1]) / s, 0.25 * s, (m[1, 0] - m[0, 1]) / s]
    q = np.array(q)
    return q / np.linalg.norm(q)


def matrix_from_quat(q):
    x, y, z, w = q
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def orthonormal(m):
    u, _, vt = np.linalg.svd(m)
    r = u @ vt
    if np.linalg.det(r) < 0:
        u[:, 2] *= -1
        r = u @ vt
    return r


# The bat's frame in a hand's rest frame: the face looks toward +X (the bottom hand's palm,
# the back of the top hand), the handle runs up out of the thumb side (+Z), laid diagonally
# across the fingers so the wrist sits up the handle from the fist.
_GRIP_TILT = math.radians(40)
HAND_R_FROM_BAT = np.array([[0, 0, 1], [math.cos(_GRIP_TILT), math.sin(_GRIP_TILT), 0],
                            [-math.sin(_GRIP_TILT), math.cos(_GRIP_TILT), 0]], dtype=float)

REST_POS = {}
for _n, _p, _pos in JOINTS:
    if _pos is not None:
        REST_POS[_n] = np.array(_pos, dtype=float)
REST_POS["Grip.R"] = REST_POS["Hand.R"] + FIST_R + HAND_R_FROM_BAT @ np.array([0, GRIP_TO_BOTTOM_HAND, 0])
# Rest rotation of each joint relative to its parent (all identity but the bat socket).
REST_ROT = {n: np.eye(3) for n in NAMES}
REST_ROT["Grip.R"] = HAND_R_FROM_BAT
REST_LOCAL_T = {}
for _n in NAMES:
    _par = PARENT[_n]
    REST_LOCAL_T[_n] = REST_POS[_n] - (REST_POS[_par] if _par else 0.0)

# Bone tails for weighting: each bone runs from its joint to here.
TAILS = {
    "Hips": REST_POS["Spine"],
    "Spine": REST_POS["Chest"],
    "Chest": REST_POS["Neck"],
    "Neck": REST_POS["Head"],
    "Head": np.array([0.0, 1.76, 0.01]),
    "Shoulder.L": REST_POS["UpperArm.L"],
    "UpperArm.L": REST_POS["LowerArm.L"],
    "LowerArm.L": REST_POS["Hand.L"],
    "Hand.L": REST_POS["Hand.L"] + np.array([0.0, -0.16, 0.0]),
    "Shoulder.R": REST_POS["UpperArm.R"],
    "UpperArm.R": REST_POS["LowerArm.R"],
    "LowerArm.R": REST_POS["Hand.R"],
    "Hand.R": REST_POS["Hand.R"] + np.array([0.0, -0.16, 0.0]),
    "UpperLeg.L": REST_POS["LowerLeg.L"],
    "LowerLeg.L": REST_POS["Foot.L"],
    "Foot.L": REST_POS["Toe.L"],
    "Toe.L": REST_POS["Toe.L"] + np.array([0.0, 0.0, 0.075]),
    "UpperLeg.R": REST_POS["LowerLeg.R"],
    "LowerLeg.R": REST_POS["Foot.R"],
    "Foot.R": REST_POS["Toe.R"],
    "Toe.R": REST_POS["Toe.R"] + np.array([0.0, 0.0, 0.075]),
}

# Ankle above the ground and toe joint offset when the foot is flat.
ANKLE_HEIGHT = 0.085
ANKLE_TO_TOE = REST_POS["Toe.L"] - REST_POS["Foot.L"]


def two_bone(a, l1, l2, u1, u2, pole0, target, pole, prev_bend=None):
    """World rotations of the upper and lower bone that put the chain's end on the target,
    and the direction the middle joint bends toward.

    a: world position of the upper joint; u1, u2: rest directions of the two bones; pole0:
    the rest direction the middle joint points; pole: the wanted one; prev_bend: last
    frame's bend, leaned on when the chain points almost along the pole (where the pole
    alone would swing the elbow or knee round in a single frame)."""
    d_vec = target - a
    d = np.linalg.norm(d_vec)
    d = min(max(d, abs(l1 - l2) + 1e-4), l1 + l2 - 1e-4)
    dh = normalize(d_vec)
    p = pole - np.dot(pole, dh) * dh
    strength = np.linalg.norm(p) / max(np.linalg.norm(pole), 1e-9)
    if np.linalg.norm(p) < 1e-6:
        p = np.cross(dh, [1.0, 0.0, 0.0])
    p = normalize(p)
    if prev_bend is not None:
        q = prev_bend - np.dot(prev_bend, dh) * dh
        if np.linalg.norm(q) > 1e-6:
            w = min(1.0, max(0.0, (0.6 - strength) / 0.6))
            p = p * (1 - w) + normalize(q) * w
    ph = normalize(p)
    ca = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    sa = math.sqrt(max(0.0, 1 - ca * ca))
    elbow = a + l1 * (ca * dh + sa * ph)
    end = a + d * dh

    def basis(u, front):
        f = front - np.dot(front, u) * u
        f = normalize(f)
        return np.column_stack([u, f, np.cross(u, f)])

    rest1 = basis(u1, pole0)
    rest2 = basis(u2, pole0)
    # both bones turn about one hinge, square to the plane of the chain and the pole (taken
    # from the chain itself, so it stays steady however far the joint bends)
    hinge = normalize(np.cross(dh, ph))
    f1 = normalize(elbow - a)
    g1 = normalize(end - elbow)
    want1 = np.column_stack([f1, np.cross(hinge, f1), hinge])
    want2 = np.column_stack([g1, np.cross(hinge, g1), hinge])
    return want1 @ rest1.T, want2 @ rest2.T, ph


class Pose:
    """World rotations and positions of every joint for one frame."""

    def __init__(self):
        self.R = {}
        self.p = {}
        self.local = {}
        self.root_t = np.zeros(3)
        self.hips_t = REST_POS["Hips"].copy()
        self.bend = {}  # which way each elbow and knee bends, for the next frame
        self.prev_bend = {}

    def set_local(self, name, local_r):
        par = PARENT[name]
        self.local[name] = local_r
        if par is None:
            self.R[name] = local_r
            self.p[name] = self.root_t.copy()
        else:
            t = self.hips_t if name == "Hips" else REST_LOCAL_T[name]
            self.R[name] = self.R[par] @ local_r
            self.p[name] = self.p[par] + self.R[par] @ t

    def set_world(self, name, world_r):
        par = PARENT[name]
        self.set_local(name, self.R[par].T @ world_r)

    def joint_pos(self, name):
        """Where a joint would sit from its parent (before its own rotation is chosen)."""
        par = PARENT[name]
        return self.p[par] + self.R[par] @ REST_LOCAL_T[name]


def rest_dir(a, b):
    return normalize(REST_POS[b] - REST_POS[a])


def length(a, b):
    return float(np.linalg.norm(REST_POS[b] - REST_POS[a]))


def solve_leg(pose, side, ankle_world, foot_world_r, knee_pole):
    up, lo, ft = "UpperLeg." + side, "LowerLeg." + side, "Foot." + side
    a = pose.joint_pos(up)
    r1, r2, pose.bend[up] = two_bone(a, length(up, lo), length(lo, ft), rest_dir(up, lo), rest_dir(lo, ft),
                                     np.array([0.0, 0.0, 1.0]), ankle_world, knee_pole, pose.prev_bend.get(up))
    pose.set_world(up, r1)
    pose.set_world(lo, r2)
    pose.set_world(ft, foot_world_r)


def solve_arm(pose, side, wrist_world, hand_world_r, elbow_pole):
    up, lo, hd = "UpperArm." + side, "LowerArm." + side, "Hand." + side
    a = pose.joint_pos(up)
    r1, r2, pose.bend[up] = two_bone(a, length(up, lo), length(lo, hd), rest_dir(up, lo), rest_dir(lo, hd),
                                     np.array([0.0, 0.0, -1.0]), wrist_world, elbow_pole, pose.prev_bend.get(up))
    pose.set_world(up, r1)
    pose.set_world(lo, r2)
    pose.set_world(hd, hand_world_r)
