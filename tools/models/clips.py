"""Every clip of the cricketer, and a printed check of how well the hands hold the bat."""

import numpy as np

import bat
import clips_batting
import clips_bowling
import clips_fielding
import poser
import rig


def all_clips():
    return clips_batting.clips() + clips_bowling.clips() + clips_fielding.clips()


def bat_points(ps):
    r, t = ps.R["Grip.R"], ps.p["Grip.R"]
    face = t + r @ np.array(bat.FACE_CENTRE)
    tip = t + r @ np.array([0.0, -bat.LENGTH, 0.0])
    return face, tip


def report(baked):
    """Prints, for each clip, how far the hands miss their targets and where the bat meets the ball."""
    for clip, (times, poses) in baked:
        miss_l = miss_r = feet = 0.0
        low = 9.0
        for t, ps in zip(times, poses):
            p = clip.params_at(t)
            root_r = rig.rot_y(p["root"][2])
            root_t = np.array([p["root"][0], 0.0, p["root"][1]])
            for side in "LR":
                a = np.array(p["foot" + side][0:3])
                want = a if clip.feet_world else root_r @ a + root_t
                feet = max(feet, np.linalg.norm(want - ps.p["Foot." + side]))
            if clip.arms[1] == "bat":
                want = root_r @ np.array(p["bat"][0:3]) + root_t
                miss_r = max(miss_r, np.linalg.norm(want - ps.p["Grip.R"]))
                _, tip = bat_points(ps)
                low = min(low, tip[1])
            if clip.arms[0] == "bat":
                r = ps.R["Grip.R"]
                fist = ps.p["Grip.R"] - rig.GRIP_TO_TOP_HAND * r[:, 1]
                got = ps.p["Hand.L"] + ps.R["Hand.L"] @ rig.FIST_L
                miss_l = max(miss_l, np.linalg.norm(fist - got))
        # the largest turn of any joint from one frame to the next: a jump shows as a flicker
        jump = 0.0
        for a, b in zip(poses[:-1], poses[1:]):
            for n in rig.NAMES:
                c = (np.trace(a.local[n].T @ b.local[n]) - 1) / 2
                jump = max(jump, float(np.degrees(np.arccos(np.clip(c, -1, 1)))))
        line = f"{clip.name:16s} {clip.seconds:4.2f}s  feet off by {feet * 100:4.1f} cm  turn/frame {jump:5.1f} deg"
        if clip.arms[1] == "bat":
            line += f"  bottom hand off by {miss_r * 100:4.1f} cm  bat toe lowest {low:+.2f} m"
        if clip.arms[0] == "bat":
            line += f"  top hand off by {miss_l * 100:4.1f} cm"
        if "contact" in clip.meta:
            ps = poser.solve(clip, clip.params_at(clip.meta["contact"]))
            face, _ = bat_points(ps)
            line += "  face at contact (%.2f %.2f %.2f)" % tuple(face)
        print(line)
