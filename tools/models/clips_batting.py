"""The batsman's clips, for a right-hander. Clip frame: he faces +Z (the off side), the bowler
is toward +X, the ball comes along a line about 0.5 m in front of his toes from +X to -X.

Each shot keys the bat (top of the handle, blade direction, face) and the feet; the arms are
solved onto the handle every frame."""

from poser import Clip, bat_from_tip, bat_from_top, flat_foot, pose, toe_foot

BALL_Z = 0.62

STANCE = pose(
    hips=[0.0, -0.06, 0.02, 15, 14, 0], spine=[5, 4, 0], chest=[4, 6, -2], neck=[-8, 30, 0],
    head=[-4, 38, -6], footL=flat_foot(0.2, 0.03, 12), footR=flat_foot(-0.21, -0.02, 2),
    kneeL=[0.3, 0, 1], kneeR=[-0.2, 0, 1], bat=bat_from_tip((-0.13, 0.0, 0.33), (-0.2, -1, 0.04), (0.8, 0, 0.6)),
    elbowL=[1, -0.2, -0.2], elbowR=[-0.4, -0.6, -0.5])

# the top of the backlift: hands by the back hip, toe of the bat up behind him
BACKLIFT = pose(STANCE, bat=bat_from_top((-0.12, 1.12, 0.22), (-0.45, 0.85, -0.05), (0.1, -0.3, 1)),
                chest=[6, 2, -2], elbowL=[0.8, -0.3, 0.5], elbowR=[-0.6, -0.8, -0.3])


def batting_clip(name, seconds, arms=("bat", "bat")):
    return Clip(name, seconds, arms=arms)


def stride_front(x, z, yaw):
    return dict(footL=flat_foot(x, z, yaw))


def stance():
    c = Clip("Stance", 2.0, loop=True, arms=("bat", "bat"))
    c.key(0.0, STANCE)
    # a slight settle of the knees and a tap of the bat
    c.key(0.7, pose(STANCE, hips=[0.0, -0.07, 0.02, 16, 14, 0],
                    bat=bat_from_tip((-0.13, 0.05, 0.33), (-0.2, -1, 0.04), (0.8, 0, 0.6))))
    c.key(1.0, STANCE)
    c.key(1.5, pose(STANCE, hips=[0.0, -0.065, 0.02, 15, 14, 0], head=[-6, 40, -6]))
    c.meta = {"plant": [("L", 0.0, 2.0), ("R", 0.0, 2.0)]}
    return c


def trigger():
    c = batting_clip("Trigger", 0.3)
    c.key(0.0, STANCE)
    mid = pose(STANCE, footR=toe_foot(-0.19, 0.04, 10, 20), hips=[0.02, -0.07, 0.04, 22, 16, 0])
    c.key(0.15, mid)
    c.key(0.3, pose(STANCE, footR=flat_foot(-0.17, 0.09, 12), footL=flat_foot(0.22, 0.06, 14),
                    hips=[0.03, -0.08, 0.06, 22, 16, 0],
                    bat=bat_from_tip((-0.1, 0.12, 0.36), (-0.3, -1, 0.05), (0.8, 0, 0.6))))
    c.meta = {"plant": [("L", 0.0, 0.3), ("R", 0.22, 0.3)]}
    return c


def front_foot_shot(name, contact, front, body, down, at, through, finish, shot, seconds=1.5, extra=None):
    """Backlift, a stride with the front foot, the bat down through the ball and on.

    front: the planted front foot; body: hips/chest at contact; down/at/through/finish: bat
    keys (top, direction, face) before, at and after contact."""
    c = batting_clip(name, seconds)
    c.key(0.0, STANCE)
    c.key(contact * 0.45, pose(BACKLIFT, footL=toe_foot(0.26, 0.08, 20, 25)))
    lift = pose(BACKLIFT, footL=[(front[0] + 0.2) / 2, 0.16, (front[1] + 0.03) / 2, -10, front[2], 0],
                hips=[0.06, -0.1, 0.04, 22, 18, 0])
    c.key(contact * 0.7, pose(lift, bat=bat_from_top(*down)))
    hit = pose(STANCE, footL=flat_foot(*front), footR=toe_foot(-0.21, -0.02, 10, 30), toeR=[-30], **body)
    c.key(contact, pose(hit, bat=bat_from_top(*at)))
    c.key(contact + 0.15, pose(hit, bat=bat_from_top(*through)))
    end = pose(hit, bat=bat_from_top(*finish), **(extra or {}))
    c.key(contact + 0.45, end)
    c.key(seconds, end)
    c.meta = {"contact": contact, "plant": [("R", 0.0, seconds), ("L", contact - 0.05, seconds)]}
    if shot is not None:
        c.meta["shot"] = shot
    return c


def drive():
    body = dict(hips=[0.2, -0.16, 0.16, 30, 34, -6], spine=[12, 6, -4], chest=[10, 6, -4], neck=[-6, 18, 0],
                head=[14, 30, -4], elbowL=[1, 0.6, -0.2], elbowR=[-0.2, -1, -0.3])
    return front_foot_shot(
        "Drive", 0.5, (0.52, 0.3, 30), body,
        down=((0.2, 1.05, 0.5), (-0.5, 0.6, 0.05), (0.3, -0.2, 0.9)),
        at=((0.62, 0.84, 0.6), (-0.18, -1, 0.0), (1, 0, 0.05)),
        through=((0.72, 1.05, 0.58), (0.6, -0.7, 0.0), (0.8, 0.5, 0.05)),
        finish=((0.55, 1.45, 0.48), (0.6, 0.7, -0.1), (0.3, 0.2, 1)), shot=(0.0, False))


def cover_drive():
    body = dict(hips=[0.14, -0.19, 0.38, 34, 52, -4], spine=[16, 8, -4], chest=[16, 10, -2], neck=[-4, 10, 0],
                head=[14, 22, -4], elbowL=[1, 0.5, 0.3], elbowR=[-0.3, -1, -0.2])
    # the front foot goes across toward the ball outside off and the bat reaches out to it
    return front_foot_shot(
        "CoverDrive", 0.52, (0.4, 0.6, 55), body,
        down=((0.15, 1.05, 0.55), (-0.5, 0.6, 0.2), (0.3, -0.2, 0.9)),
        at=((0.46, 0.86, 0.82), (-0.25, -1, -0.15), (0.7, 0, 0.7)),
        through=((0.58, 1.05, 0.84), (0.6, -0.6, 0.5), (0.5, 0.5, 0.6)),
        finish=((0.45, 1.45, 0.6), (0.3, 0.75, -0.6), (0.5, 0.2, 0.8)), shot=(45.0, False))


def loft():
    body = dict(hips=[0.2, -0.14, 0.15, 24, 34, -6], spine=[8, 6, -6], chest=[6, 6, -6], neck=[-14, 18, 0],
                head=[0, 30, -4], elbowL=[1, 0.8, -0.2], elbowR=[-0.2, -1, -0.3])
    extra = dict(hips=[0.22, -0.1, 0.12, 6, 40, -4], chest=[-4, -8, -6], spine=[2, -4, -4], head=[-20, 40, -4],
                 elbowL=[1, 1, 0], elbowR=[0, -1, 0.4])
    return front_foot_shot(
        "Loft", 0.52, (0.5, 0.28, 30), body,
        down=((0.15, 1.15, 0.5), (-0.6, 0.6, 0.05), (0.3, -0.2, 0.9)),
        at=((0.58, 0.86, 0.6), (-0.05, -1, 0.0), (1, 0.25, 0.05)),
        through=((0.7, 1.2, 0.56), (0.8, -0.3, 0.0), (0.4, 0.9, 0.05)),
        finish=((0.32, 1.7, 0.32), (-0.7, 0.4, -0.4), (0.0, 0.6, -0.8)), shot=(0.0, True), extra=extra)


def defence():
    c = batting_clip("Defence", 1.3)
    c.key(0.0, STANCE)
    c.key(0.2, pose(STANCE, bat=bat_from_top((-0.02, 1.0, 0.3), (-0.5, -0.6, 0.0), (0.7, -0.3, 0.6)),
                    footL=[0.33, 0.14, 0.12, -10, 25, 0]))
    hit = pose(STANCE, footL=flat_foot(0.45, 0.28, 25), footR=toe_foot(-0.21, -0.02, 8, 22), toeR=[-22],
               hips=[0.16, -0.15, 0.15, 30, 28, -6], spine=[12, 6, -4], chest=[12, 6, -4], neck=[-6, 20, 0],
               head=[18, 28, -4], elbowL=[1, 0.9, -0.2], elbowR=[-0.2, -1, -0.4])
    # a dead bat: the handle ahead of the blade, the face angled down, hands soft and still
    at = pose(hit, bat=bat_from_top((0.56, 0.84, 0.52), (-0.32, -1, 0.0), (1, -0.25, 0.05)))
    c.key(0.45, at)
    c.key(0.7, pose(at, bat=bat_from_top((0.54, 0.82, 0.52), (-0.36, -1, 0.0), (1, -0.3, 0.05))))
    c.key(1.3, pose(at, bat=bat_from_top((0.54, 0.82, 0.52), (-0.36, -1, 0.0), (1, -0.3, 0.05))))
    c.meta = {"contact": 0.45, "plant": [("R", 0.0, 1.3), ("L", 0.38, 1.3)], "shot": (8.0, False)}
    return c


def leave():
    c = batting_clip("Leave", 1.3)
    c.key(0.0, STANCE)
    up = pose(STANCE, footL=flat_foot(0.36, 0.2, 25), hips=[0.1, -0.1, 0.1, 14, 6, -4], spine=[2, -6, 0],
              chest=[-2, -10, 0], neck=[-10, 40, 0], head=[0, 46, 0], elbowL=[1, 1, 0], elbowR=[-0.3, 0.2, -1],
              bat=bat_from_top((-0.05, 1.55, 0.2), (-0.6, 0.75, -0.2), (0.2, 0.3, 1)))
    c.key(0.35, up)
    c.key(0.8, pose(up, bat=bat_from_top((-0.05, 1.6, 0.18), (-0.55, 0.8, -0.2), (0.2, 0.3, 1))))
    c.key(1.3, pose(STANCE, bat=bat_from_tip((-0.1, 0.05, 0.3), (-0.2, -1, 0.04), (0.8, 0, 0.6))))
    c.meta = {"plant": [("R", 0.0, 1.3), ("L", 0.3, 1.3)]}
    return c


def cut():
    c = batting_clip("Cut", 1.4)
    c.key(0.0, STANCE)
    c.key(0.22, pose(STANCE, bat=bat_from_top((-0.05, 1.35, 0.3), (-0.35, 0.9, 0.2), (0.2, 0.0, 1)),
                     footR=[-0.25, 0.14, 0.12, -5, 40, 0], elbowL=[1, 0.5, 0.3], elbowR=[-0.6, -0.3, -0.5]))
    hit = pose(STANCE, footR=flat_foot(-0.3, 0.3, 70), footL=toe_foot(0.2, 0.03, 12, 20), toeL=[-20],
               hips=[-0.1, -0.12, 0.2, 20, 30, 6], spine=[8, 10, 6], chest=[6, 14, 4], neck=[-8, 6, 0],
               head=[10, 20, 0], kneeR=[-0.2, 0, 1], elbowL=[0.6, 0.6, 0.8], elbowR=[-0.6, -0.4, -0.3])
    # high over the back shoulder, then slashed down and out at the ball on the off side
    c.key(0.36, pose(hit, bat=bat_from_top((-0.05, 1.35, 0.45), (-0.2, 0.95, -0.2), (0.3, 0.0, 1))))
    c.key(0.48, pose(hit, bat=bat_from_top((0.02, 0.98, 0.6), (0.9, -0.3, 0.25), (-0.1, -0.3, 1))))
    c.key(0.62, pose(hit, bat=bat_from_top((0.1, 0.85, 0.72), (0.3, -0.5, 0.8), (-0.3, -0.6, 0.6))))
    end = pose(hit, bat=bat_from_top((0.12, 1.1, 0.35), (-0.2, -0.5, -0.9), (-0.9, 0, 0.2)))
    c.key(0.95, end)
    c.key(1.4, end)
    c.meta = {"contact": 0.48, "plant": [("L", 0.0, 1.4), ("R", 0.34, 1.4)], "shot": (100.0, False)}
    return c


def pull():
    c = batting_clip("Pull", 1.4)
    c.key(0.0, STANCE)
    c.key(0.22, pose(STANCE, bat=bat_from_top((-0.1, 1.3, 0.35), (-0.4, 0.85, 0.4), (0.3, 0.0, 1)),
                     footR=[-0.23, 0.13, 0.05, -5, 20, 0], elbowL=[1, 0.2, 0.3], elbowR=[-0.6, -0.5, -0.5]))
    hit = pose(STANCE, footR=flat_foot(-0.25, 0.12, 40), footL=flat_foot(0.3, -0.05, -20),
               hips=[-0.02, -0.08, 0.08, 10, -10, 0], spine=[4, -10, 0], chest=[2, -16, 0], neck=[-8, 40, 0],
               head=[0, 46, 0], kneeL=[0.6, 0, 0.6], elbowL=[0.9, 0.3, -0.3], elbowR=[-0.2, -1, -0.2])
    c.key(0.36, pose(hit, bat=bat_from_top((-0.05, 1.25, 0.55), (0.3, 0.2, 0.95), (0.9, 0.2, -0.2)),
                     hips=[0.0, -0.08, 0.08, 10, 10, 0], chest=[2, 4, 0]))
    c.key(0.48, pose(hit, bat=bat_from_top((-0.12, 1.12, 0.58), (1, 0.05, -0.05), (0.1, 0.2, -1))))
    c.key(0.62, pose(hit, bat=bat_from_top((-0.2, 1.2, 0.35), (0.2, 0.1, -1), (-0.9, 0.2, -0.3)),
                     chest=[2, -30, 0], hips=[-0.02, -0.08, 0.08, 10, -24, 0]))
    end = pose(hit, bat=bat_from_top((0.05, 1.45, 0.15), (-0.6, 0.2, -0.7), (-0.6, 0.6, 0.4)),
               chest=[0, -40, 0], hips=[-0.02, -0.08, 0.08, 8, -34, 0], neck=[-8, 50, 0])
    c.key(0.95, end)
    c.key(1.4, end)
    c.meta = {"contact": 0.48, "plant": [("L", 0.3, 1.4), ("R", 0.32, 1.4)], "shot": (-95.0, False)}
    return c


def sweep():
    c = batting_clip("Sweep", 1.6)
    c.key(0.0, STANCE)
    down = pose(STANCE, footL=flat_foot(0.55, 0.3, 30), footR=toe_foot(-0.32, -0.12, 10, 60), toeR=[-60],
                hips=[0.15, -0.43, 0.05, 30, 30, -4], spine=[16, 4, -4], chest=[12, 4, -4], neck=[-8, 24, 0],
                head=[6, 30, 0], kneeR=[0, -1, 0.4], kneeL=[0.4, 0.2, 1], elbowL=[1, 0.6, 0.2], elbowR=[-0.3, -0.8, -0.3])
    c.key(0.3, pose(down, bat=bat_from_top((0.15, 0.75, 0.5), (0.1, 0.3, 0.95), (0.4, -0.2, 0.6)),
                    hips=[0.1, -0.3, 0.05, 26, 26, -4]))
    c.key(0.55, pose(down, bat=bat_from_top((0.36, 0.55, 0.62), (0.8, -0.35, 0.0), (0.2, 0.3, -1))))
    c.key(0.72, pose(down, bat=bat_from_top((0.3, 0.62, 0.3), (0.1, -0.1, -1), (-0.8, 0.3, -0.2)),
                     chest=[12, -10, -4]))
    end = pose(down, bat=bat_from_top((0.2, 0.9, 0.15), (-0.6, 0.4, -0.6), (-0.6, 0.6, 0.4)), chest=[10, -20, -4])
    c.key(1.05, end)
    c.key(1.6, end)
    c.meta = {"contact": 0.55, "plant": [("L", 0.25, 1.6), ("R", 0.3, 1.6)], "shot": (-100.0, False)}
    return c


def swing_early():
    body = dict(hips=[0.2, -0.14, 0.14, 26, 40, -6], spine=[10, 8, -4], chest=[8, 10, -4], neck=[-6, 14, 0],
                head=[10, 24, -4], elbowL=[1, 0.8, -0.4], elbowR=[-0.2, -1, -0.3])
    c = front_foot_shot(
        "SwingEarly", 0.38, (0.48, 0.28, 30), body,
        down=((0.2, 1.05, 0.45), (-0.5, 0.6, 0.05), (0.3, -0.2, 0.9)),
        # the bat is already through and closing when the ball arrives
        at=((0.75, 0.95, 0.45), (0.55, -0.8, 0.15), (0.6, 0.2, -0.7)),
        through=((0.6, 1.2, 0.3), (0.5, 0.2, -0.8), (0.3, 0.6, -0.7)),
        finish=((0.3, 1.45, 0.2), (-0.2, 0.8, -0.5), (0.0, 0.5, -0.9)), shot=(-45.0, False), seconds=1.4)
    return c


def swing_late():
    c = batting_clip("SwingLate", 1.4)
    c.key(0.0, STANCE)
    c.key(0.35, pose(BACKLIFT, footL=flat_foot(0.3, 0.12, 20), bat=bat_from_top((-0.15, 1.18, 0.2), (-0.45, 0.85, -0.05), (0.1, -0.3, 1))))
    hit = pose(STANCE, footL=flat_foot(0.42, 0.22, 25), hips=[0.1, -0.12, 0.1, 24, 16, -4], spine=[10, 2, -4],
               chest=[8, 0, -4], neck=[-8, 36, 0], head=[8, 40, -4], elbowL=[1, 0.3, 0.2], elbowR=[-0.4, -0.8, -0.3])
    # still coming down with the face open as the ball goes by
    c.key(0.62, pose(hit, bat=bat_from_top((0.05, 0.95, 0.52), (-0.75, -0.6, 0.2), (0.2, -0.2, 1))))
    c.key(0.8, pose(hit, bat=bat_from_top((0.3, 0.85, 0.58), (-0.1, -1, 0.2), (0.5, 0, 0.9))))
    end = pose(hit, bat=bat_from_top((0.5, 1.2, 0.5), (0.7, -0.4, 0.2), (0.6, 0.5, 0.6)))
    c.key(1.05, end)
    c.key(1.4, end)
    c.meta = {"contact": 0.62, "plant": [("R", 0.0, 1.4), ("L", 0.3, 1.4)], "shot": (75.0, False)}
    return c


def miss():
    body = dict(hips=[0.16, -0.13, 0.08, 26, 24, -6], spine=[10, 2, -4], chest=[8, 2, -4], neck=[-6, 22, 0],
                head=[12, 30, -4], elbowL=[1, 0.6, -0.4], elbowR=[-0.2, -1, -0.5])
    # the bat comes down well inside the line of the ball, past the front pad
    return front_foot_shot(
        "Miss", 0.5, (0.46, 0.14, 20), body,
        down=((0.15, 1.05, 0.35), (-0.5, 0.6, 0.0), (0.3, -0.2, 0.9)),
        at=((0.5, 0.84, 0.32), (-0.15, -1, 0.1), (1, 0, 0.3)),
        through=((0.62, 1.08, 0.28), (0.6, -0.7, 0.0), (0.8, 0.5, 0.2)),
        finish=((0.45, 1.45, 0.3), (0.6, 0.7, -0.2), (0.3, 0.2, 1)), shot=None, seconds=1.4)


def run_between():
    c = Clip("RunBetween", 0.72, loop=True, arms=("fk", "bat"))
    T = 0.72
    lean = dict(hips=[0.0, -0.06, 0.0, 18, 0, 0], spine=[6, 0, 0], chest=[4, 0, 0], neck=[-16, 0, 0], head=[-4, 0, 0])
    held = bat_from_top((-0.26, 0.85, 0.3), (0.05, -0.45, 1), (-0.9, 0, 0))
    a = pose(footL=flat_foot(0.1, 0.32, 0), footR=[-0.1, 0.3, -0.3, 70, 0, 0], toeR=[0], kneeR=[-0.1, 0, 1],
             uaL=[40, 0, 8], laL=[-80, 0, 0], bat=held, elbowR=[-0.6, -0.3, -0.5], **lean)
    b = pose(footL=flat_foot(0.1, -0.05, 0), footR=[-0.1, 0.35, 0.15, -10, 0, 0], hips=[0.0, -0.1, 0.0, 18, 0, 0],
             uaL=[10, 0, 8], laL=[-80, 0, 0], bat=held, elbowR=[-0.6, -0.3, -0.5],
             **{k: v for k, v in lean.items() if k != "hips"})
    cc = pose(footR=flat_foot(-0.1, 0.32, 0), footL=[0.1, 0.3, -0.3, 70, 0, 0], kneeL=[0.1, 0, 1],
              uaL=[-40, 0, 8], laL=[-80, 0, 0], bat=bat_from_top((-0.26, 0.88, 0.26), (0.05, -0.45, 1), (-0.9, 0, 0)),
              elbowR=[-0.6, -0.3, -0.5], **lean)
    d = pose(footR=flat_foot(-0.1, -0.05, 0), footL=[0.1, 0.35, 0.15, -10, 0, 0], hips=[0.0, -0.1, 0.0, 18, 0, 0],
             uaL=[10, 0, 8], laL=[-80, 0, 0], bat=held, elbowR=[-0.6, -0.3, -0.5],
             **{k: v for k, v in lean.items() if k != "hips"})
    c.key(0.0, a)
    c.key(T * 0.25, b)
    c.key(T * 0.5, cc)
    c.key(T * 0.75, d)
    c.meta = {"plant": [("L", 0.0, T * 0.38), ("R", T * 0.5, T * 0.88)]}
    return c


def celebrate():
    c = Clip("Celebrate", 2.2, arms=("fk", "bat"))
    base = pose(STANCE, uaL=[0, 0, 20], laL=[-20, 0, 0])
    c.key(0.0, base)
    up = pose(footL=STANCE["footL"], footR=STANCE["footR"], chest=[-8, 0, 0], head=[-16, 0, 0],
              uaL=[15, 0, 150], laL=[-30, 0, 0], hdL=[0, 0, 0], elbowR=[-1, 0.3, -0.5],
              bat=bat_from_top((-0.3, 1.85, 0.12), (-0.1, 0.95, 0.2), (0, 0, 1)))
    c.key(0.5, up)
    c.key(0.9, pose(up, uaL=[15, 0, 140], laL=[-90, 0, 0], bat=bat_from_top((-0.3, 1.82, 0.16), (-0.3, 0.9, 0.3), (0, 0, 1))))
    c.key(1.3, pose(up, uaL=[15, 0, 155], laL=[-20, 0, 0]))
    c.key(1.7, pose(up, uaL=[15, 0, 140], laL=[-90, 0, 0]))
    c.key(2.2, pose(up, uaL=[15, 0, 150], laL=[-30, 0, 0]))
    c.meta = {"plant": [("L", 0.5, 2.2), ("R", 0.5, 2.2)]}
    return c


def dejected():
    c = Clip("Dejected", 2.2, arms=("fk", "bat"))
    c.key(0.0, STANCE)
    slump = pose(footL=STANCE["footL"], footR=STANCE["footR"], hips=[0, -0.03, 0, 4, 0, 0],
                 spine=[10, 0, 0], chest=[12, 0, 0], neck=[20, 0, 0], head=[24, -10, 4], shL=[10, 0, -6], shR=[10, 0, 6],
                 uaL=[-10, 0, 6], laL=[-10, 0, 0], elbowR=[-0.4, -0.2, -1],
                 bat=bat_from_top((-0.27, 0.9, 0.06), (-0.05, -1, 0.15), (0, 0, 1)))
    c.key(0.7, slump)
    c.key(1.4, pose(slump, head=[28, 8, -4]))
    c.key(2.2, pose(slump, head=[26, -6, 2]))
    c.meta = {"plant": [("L", 0.7, 2.2), ("R", 0.7, 2.2)]}
    return c


def clips():
    return [stance(), trigger(), drive(), cover_drive(), cut(), pull(), sweep(), loft(), defence(), leave(),
            swing_early(), swing_late(), miss(), run_between(), celebrate(), dejected()]
