"""Fielder, wicketkeeper and umpire clips. Each faces +Z; the dive goes to his left (+X), the
keeper's dive to his right (-X); whole-body travel is on Root."""

from clips_bowling import run_cycle
from poser import Clip, flat_foot, pose, toe_foot

READY = pose(hips=[0, -0.16, -0.03, 30, 0, 0], spine=[10, 0, 0], chest=[8, 0, 0], neck=[-24, 0, 0], head=[-10, 0, 0],
             footL=flat_foot(0.22, 0.02, 12), footR=flat_foot(-0.22, 0.02, -12), kneeL=[0.4, 0, 1], kneeR=[-0.4, 0, 1],
             wristL=[0.14, 0.62, 0.42], handL=[-70, 0, 10], elbowL=[1, -0.5, -0.5],
             wristR=[-0.14, 0.62, 0.42], handR=[-70, 0, -10], elbowR=[-1, -0.5, -0.5])


def field_ready():
    c = Clip("FieldReady", 1.2, loop=True, arms=("ik", "ik"))
    c.key(0.0, READY)
    c.key(0.6, pose(READY, hips=[0, -0.19, -0.03, 32, 0, 0], wristL=[0.14, 0.58, 0.44], wristR=[-0.14, 0.58, 0.44]))
    c.meta = {"plant": [("L", 0.0, 1.2), ("R", 0.0, 1.2)]}
    return c


def field_run():
    return run_cycle("FieldRun", 0.64, 0.33, 0.24, 50, 16, 0.04)


def field_stop():
    c = Clip("FieldStop", 0.6, feet_world=True)
    c.key(0.0, pose(hips=[0, -0.05, 0, 14, 0, 0], footL=flat_foot(0.1, 0.3, 0), footR=[-0.1, 0.3, -0.3, 70, 0, 0],
                    uaL=[30, 0, 10], laL=[-80, 0, 0], uaR=[-30, 0, -10], laR=[-80, 0, 0]))
    brake = pose(root=[0, 0.35, 0], hips=[0, -0.2, -0.08, -6, 0, 0], spine=[-4, 0, 0], footL=flat_foot(0.22, 0.7, 20),
                 footR=flat_foot(-0.2, 0.3, -10), kneeL=[0.4, 0, 1], uaL=[-30, 0, 40], laL=[-50, 0, 0], uaR=[-30, 0, -40],
                 laR=[-50, 0, 0])
    c.key(0.3, brake)
    c.key(0.6, pose(brake, hips=[0, -0.14, -0.03, 18, 0, 0], spine=[8, 0, 0], uaL=[-20, 0, 20], uaR=[-20, 0, -20]))
    c.meta = {"plant": [("L", 0.2, 0.6), ("R", 0.28, 0.6)]}
    return c


def pick_up():
    c = Clip("PickUp", 0.9, arms=("ik", "ik"))
    c.key(0.0, READY)
    low = pose(READY, hips=[0.0, -0.32, 0.0, 55, -10, 0], spine=[20, -6, 0], chest=[14, -4, 0], neck=[-30, 0, 0],
               footL=flat_foot(0.3, 0.22, 10), footR=flat_foot(-0.16, -0.1, -20),
               wristR=[-0.12, 0.12, 0.62], handR=[-90, 0, 0], elbowR=[-1, 0, -0.4],
               wristL=[0.15, 0.35, 0.5], handL=[-80, 0, 0], elbowL=[1, 0, -0.4])
    c.key(0.35, low)
    up = pose(READY, hips=[0, -0.08, 0, 10, -30, 0], chest=[0, -20, 0], neck=[0, 30, 0], head=[0, 20, 0],
              footL=flat_foot(0.3, 0.22, 10), footR=flat_foot(-0.16, -0.1, -20),
              wristR=[-0.32, 1.25, -0.05], handR=[-30, 0, 0], elbowR=[-1, -0.2, -0.5],
              wristL=[0.25, 1.1, 0.3], handL=[-60, 0, 0], elbowL=[1, -0.5, 0])
    c.key(0.75, up)
    c.key(0.9, up)
    c.meta = {"gather": 0.35, "plant": [("L", 0.25, 0.9), ("R", 0.25, 0.9)]}
    return c


def throw():
    c = Clip("Throw", 1.1)
    side = pose(root=[0, 0, -70], hips=[0, -0.06, 0, 0, 0, 8], chest=[0, 0, 6], neck=[0, 60, 0], head=[0, 10, 0],
                footL=flat_foot(0.3, 0.0, 0), footR=flat_foot(-0.28, 0.0, 0), kneeL=[1, 0, 0.3],
                uaL=[0, 0, 100], laL=[-20, 0, 0], uaR=[0, 0, -80], laR=[0, 0, 0])
    c.key(0.0, pose(side, uaR=[-60, 0, -30], laR=[-60, 0, 0], uaL=[-40, 0, 20]))
    wind = pose(side, uaR=[0, 0, -100], laR=[-90, 0, 0], hdR=[20, 0, 0])
    c.key(0.35, wind)
    rel = pose(side, hips=[0.04, -0.1, 0, 10, 40, -6], chest=[10, 14, -8], neck=[-6, 30, 6],
               footL=flat_foot(0.45, 0.02, -40), footR=toe_foot(-0.28, 0.0, 0, 40), toeR=[-40],
               uaL=[30, 0, 30], laL=[-80, 0, 0], uaR=[0, 0, -210], laR=[-20, 0, 0])
    c.key(0.55, rel)
    end = pose(rel, hips=[0.08, -0.14, 0, 30, 60, 0], chest=[20, 14, 0], neck=[-20, 10, 0],
               footR=[-0.05, 0.3, -0.1, 50, 0, 0], uaR=[-30, 0, -320], laR=[-30, 0, 0], uaL=[40, 0, 20])
    c.key(0.85, end)
    c.key(1.1, pose(end, footR=flat_foot(0.05, 0.25, -20), hips=[0.1, -0.08, 0, 14, 60, 0]))
    c.meta = {"throw": 0.55, "plant": [("R", 0.0, 0.6), ("L", 0.45, 1.1)]}
    return c


def dive():
    c = Clip("Dive", 1.3, arms=("ik", "ik"), feet_world=True)
    c.key(0.0, READY)
    load = pose(READY, hips=[0.05, -0.26, 0, 34, 0, -12],
                wristL=[0.4, 0.7, 0.35], wristR=[0.1, 0.7, 0.4])
    c.key(0.18, load)
    # full stretch in the air, body flat, both hands reaching out to his left
    air = pose(root=[0.9, 0, 0], hips=[0, -0.32, 0, 10, 0, -80], spine=[0, 0, -6], chest=[0, 0, -6], neck=[0, 0, 20],
               head=[0, 0, 10], footL=[1.0, 0.45, -0.1, 0, 0, -70], footR=[0.5, 0.6, -0.05, 0, 0, -80],
               kneeL=[0.3, 0.6, 1], kneeR=[0.3, 0.6, 1],
               wristL=[1.3, 0.72, 0.15], handL=[0, 0, 100], elbowL=[0, 1, -0.3],
               wristR=[1.25, 0.62, 0.25], handR=[0, 0, 80], elbowR=[0, 1, -0.3])
    c.key(0.5, air)
    ground = pose(air, root=[1.3, 0, 0], hips=[0, -0.74, 0, 8, 0, -88], footL=[1.3, 0.15, -0.08, 0, 0, -80],
                  footR=[0.85, 0.2, -0.05, 0, 0, -85], wristL=[1.35, 0.22, 0.18], wristR=[1.3, 0.18, 0.3])
    c.key(0.75, ground)
    c.key(1.3, pose(ground, head=[0, 0, 20], wristL=[1.2, 0.15, 0.3], wristR=[1.2, 0.12, 0.38]))
    c.meta = {"gather": 0.55, "plant": [("L", 0.0, 0.3), ("R", 0.0, 0.22)]}
    return c


def catch():
    c = Clip("Catch", 1.1, arms=("ik", "ik"))
    c.key(0.0, READY)
    reach = pose(READY, hips=[0, -0.08, 0, 8, 0, 0], spine=[0, 0, 0], chest=[-6, 0, 0], neck=[-10, 0, 0], head=[-16, 0, 0],
                 wristL=[0.06, 1.28, 0.42], handL=[-80, 0, 100], elbowL=[1, -1, 0],
                 wristR=[-0.06, 1.28, 0.42], handR=[-80, 0, -100], elbowR=[-1, -1, 0])
    c.key(0.4, reach)
    # hands together, then drawn in to the chest as he takes it
    c.key(0.5, pose(reach, wristL=[0.05, 1.22, 0.36], wristR=[-0.05, 1.22, 0.36]))
    hug = pose(reach, chest=[10, 0, 0], head=[14, 0, 0], wristL=[0.06, 1.12, 0.2], wristR=[-0.06, 1.12, 0.2])
    c.key(0.85, hug)
    c.key(1.1, hug)
    c.meta = {"catch": 0.5, "plant": [("L", 0.0, 1.1), ("R", 0.0, 1.1)]}
    return c


def appeal():
    c = Clip("Appeal", 1.3)
    c.key(0.0, pose(uaL=[-20, 0, 20], uaR=[-20, 0, -20]))
    shout = pose(hips=[0, -0.04, 0, -8, 0, 0], chest=[-14, 0, 0], neck=[-10, 0, 0], head=[-20, 0, 0],
                 footL=flat_foot(0.16, 0.1, 10), footR=toe_foot(-0.14, -0.1, -10, 20), toeR=[-20],
                 uaL=[25, 0, 150], laL=[-10, 0, 0], uaR=[25, 0, -150], laR=[-10, 0, 0])
    c.key(0.35, shout)
    c.key(0.9, pose(shout, uaL=[30, 0, 160], uaR=[30, 0, -160]))
    c.key(1.3, pose(shout, uaL=[20, 0, 140], uaR=[20, 0, -140]))
    c.meta = {"plant": [("L", 0.3, 1.3)]}
    return c


KEEPER = pose(hips=[0, -0.52, -0.08, 40, 0, 0], spine=[16, 0, 0], chest=[6, 0, 0], neck=[-36, 0, 0], head=[-14, 0, 0],
              footL=toe_foot(0.25, 0.02, 16, 25), footR=toe_foot(-0.25, 0.02, -16, 25), toeL=[-25], toeR=[-25],
              kneeL=[0.8, 0.2, 1], kneeR=[-0.8, 0.2, 1],
              wristL=[0.09, 0.26, 0.46], handL=[-90, 0, 60], elbowL=[1, 0, -0.3],
              wristR=[-0.09, 0.26, 0.46], handR=[-90, 0, -60], elbowR=[-1, 0, -0.3])


def keeper_crouch():
    c = Clip("KeeperCrouch", 1.4, loop=True, arms=("ik", "ik"))
    c.key(0.0, KEEPER)
    c.key(0.7, pose(KEEPER, hips=[0, -0.5, -0.08, 38, 0, 0], wristL=[0.09, 0.29, 0.46], wristR=[-0.09, 0.29, 0.46]))
    c.meta = {"plant": [("L", 0.0, 1.4), ("R", 0.0, 1.4)]}
    return c


def keeper_gather():
    c = Clip("KeeperGather", 0.9, arms=("ik", "ik"))
    c.key(0.0, KEEPER)
    rise = pose(KEEPER, hips=[0, -0.3, -0.04, 24, 0, 0], footL=flat_foot(0.25, 0.02, 16), footR=flat_foot(-0.25, 0.02, -16),
                toeL=[0], toeR=[0], wristL=[0.08, 0.92, 0.45], wristR=[-0.08, 0.92, 0.45])
    c.key(0.35, rise)
    hold = pose(rise, hips=[0, -0.16, -0.02, 10, 0, 0], chest=[0, 0, 0], neck=[-10, 0, 0], wristL=[0.08, 1.0, 0.25],
                wristR=[-0.08, 1.0, 0.25], handL=[-60, 0, 70], handR=[-60, 0, -70])
    c.key(0.65, hold)
    c.key(0.9, hold)
    c.meta = {"gather": 0.35, "plant": [("L", 0.0, 0.9), ("R", 0.0, 0.9)]}
    return c


def keeper_dive():
    c = Clip("KeeperDive", 1.3, arms=("ik", "ik"), feet_world=True)
    c.key(0.0, KEEPER)
    push = pose(KEEPER, hips=[-0.1, -0.42, -0.05, 30, 0, 14], footR=flat_foot(-0.35, 0.02, -20), toeR=[0],
                wristL=[-0.2, 0.5, 0.45], wristR=[-0.35, 0.5, 0.42])
    c.key(0.2, push)
    air = pose(root=[-0.8, 0, 0], hips=[0, -0.35, 0, 10, 0, 80], spine=[0, 0, 6], chest=[0, 0, 6], neck=[0, 0, -20],
               head=[0, 0, -10], footR=[-0.9, 0.45, -0.1, 0, 0, 70], footL=[-0.4, 0.6, -0.05, 0, 0, 80],
               kneeL=[-0.3, 0.6, 1], kneeR=[-0.3, 0.6, 1],
               wristR=[-1.3, 0.72, 0.15], handR=[0, 0, -100], elbowR=[0, 1, -0.3],
               wristL=[-1.25, 0.62, 0.25], handL=[0, 0, -80], elbowL=[0, 1, -0.3])
    c.key(0.5, air)
    ground = pose(air, root=[-1.2, 0, 0], hips=[0, -0.74, 0, 8, 0, 88], footR=[-1.2, 0.15, -0.08, 0, 0, 80],
                  footL=[-0.75, 0.2, -0.05, 0, 0, 85], wristR=[-1.35, 0.22, 0.18], wristL=[-1.3, 0.18, 0.3])
    c.key(0.75, ground)
    c.key(1.3, ground)
    c.meta = {"gather": 0.5, "plant": [("L", 0.0, 0.2), ("R", 0.0, 0.28)]}
    return c


UMPIRE = pose(footL=flat_foot(0.13, 0.0, 8), footR=flat_foot(-0.13, 0.0, -8), chest=[-2, 0, 0],
              uaL=[-10, 0, -4], laL=[-70, 0, -10], uaR=[-10, 0, 4], laR=[-70, 0, 10])


def umpire_idle():
    c = Clip("UmpireIdle", 3.0, loop=True)
    c.key(0.0, UMPIRE)
    c.key(1.5, pose(UMPIRE, hips=[0.01, -0.005, 0, 0, 3, 1], head=[4, 10, 0]))
    c.meta = {"plant": [("L", 0.0, 3.0), ("R", 0.0, 3.0)]}
    return c


def umpire_four():
    c = Clip("UmpireFour", 2.0)
    c.key(0.0, UMPIRE)
    # the right arm out straight in front, waved side to side across the chest
    a = pose(UMPIRE, uaR=[-88, -30, 0], laR=[-12, 0, 0], hdR=[0, 0, 0])
    b = pose(UMPIRE, uaR=[-84, 62, 0], laR=[-12, 0, 0], hdR=[0, 0, 0])
    c.key(0.35, a)
    c.key(0.7, b)
    c.key(1.05, a)
    c.key(1.4, b)
    c.key(2.0, UMPIRE)
    c.meta = {"plant": [("L", 0.0, 2.0), ("R", 0.0, 2.0)]}
    return c


def umpire_six():
    c = Clip("UmpireSix", 2.0)
    c.key(0.0, UMPIRE)
    up = pose(UMPIRE, uaL=[0, 0, 152], laL=[0, 0, 0], uaR=[0, 0, -152], laR=[0, 0, 0], head=[-6, 0, 0])
    c.key(0.4, up)
    c.key(1.5, up)
    c.key(2.0, UMPIRE)
    c.meta = {"plant": [("L", 0.0, 2.0), ("R", 0.0, 2.0)]}
    return c


def umpire_out():
    c = Clip("UmpireOut", 2.0)
    c.key(0.0, UMPIRE)
    # the right arm raised high in front, the hand up, one finger's worth of fist pointing skyward
    up = pose(UMPIRE, uaR=[-160, 0, -8], laR=[-10, 0, 0], hdR=[0, 90, 0], head=[-4, 0, 0])
    c.key(0.45, up)
    c.key(1.5, up)
    c.key(2.0, UMPIRE)
    c.meta = {"plant": [("L", 0.0, 2.0), ("R", 0.0, 2.0)]}
    return c


def clips():
    return [field_ready(), field_run(), field_stop(), pick_up(), throw(), dive(), catch(), appeal(), keeper_crouch(),
            keeper_gather(), keeper_dive(), umpire_idle(), umpire_four(), umpire_six(), umpire_out()]
