"""The bowler's clips, right-arm over. He runs toward +Z; the run-ups run in place (the game
moves him), the deliveries carry him forward on Root."""

from poser import Clip, flat_foot, pose, toe_foot


def run_cycle(name, period, stride, lift, arm_swing, lean, bob, root_z=0.0):
    """An in-place running loop: left foot down at 0, right foot down at half the period."""
    c = Clip(name, period, loop=True)
    body = dict(spine=[lean * 0.4, 0, 0], chest=[lean * 0.3, 0, 0], neck=[-lean * 0.6, 0, 0], head=[-lean * 0.2, 0, 0])

    def key(t, down, up, down_z, up_z, up_h, hips_dy, swing, yaw):
        s = 1 if down == "L" else -1
        p = pose(hips=[0.0, hips_dy, 0.0, lean * 0.5, yaw * s, 0.0], **body)
        p["foot" + down] = flat_foot(0.1 * s, down_z, 0)
        p["foot" + up] = [-0.1 * s, 0.085 + up_h, up_z, 40 + 40 * (up_z < 0), 0, 0]
        p["knee" + up] = [-0.1 * s, 0.0, 1.0]
        # arms swing against the legs, elbows bent
        p["uaL"] = [swing * s, 0, 10]
        p["uaR"] = [-swing * s, 0, -10]
        p["laL"] = [-75 - 10 * s, 0, 0]
        p["laR"] = [-75 + 10 * s, 0, 0]
        return p

    c.key(0.0, key(0.0, "L", "R", stride, -stride * 0.8, lift * 0.7, -0.05, arm_swing, 8))
    c.key(period * 0.2, key(0.0, "L", "R", 0.0, 0.0, lift, -0.03 - bob, arm_swing * 0.1, 0))
    c.key(period * 0.5, key(0.0, "R", "L", stride, -stride * 0.8, lift * 0.7, -0.05, arm_swing, 8))
    c.key(period * 0.7, key(0.0, "R", "L", 0.0, 0.0, lift, -0.03 - bob, arm_swing * 0.1, 0))
    # stance: the planted foot slides back under the body as he runs on the spot
    c.meta = {"plant": [("L", 0.0, period * 0.4), ("R", period * 0.5, period * 0.9)]}
    return c


def pace_run_up():
    return run_cycle("PaceRunUp", 0.7, 0.32, 0.22, 45, 20, 0.04)


def spin_run_up():
    return run_cycle("SpinRunUp", 0.9, 0.24, 0.12, 25, 10, 0.02)


def delivery(name, seconds, release, run, side_yaw, arm_top, wrist, stride):
    """Gather, the back foot landing side-on, the front foot's stride, release over the top and
    the follow-through across the body. Root carries him forward along +Z; the feet are keyed
    in the clip frame so each stays where it lands."""
    c = Clip(name, seconds, feet_world=True)
    gather_t, land_t = release * 0.45, release * 0.72
    back_z = run * 0.55  # where the back foot lands
    front_z = back_z + stride
    approach = pose(hips=[0, -0.04, 0, 10, 0, 0], spine=[6, 0, 0], chest=[4, 0, 0],
                    footL=flat_foot(0.1, 0.2, 0), footR=[-0.1, 0.28, -0.25, 60, 0, 0], uaL=[-30, 0, 10], laL=[-80, 0, 0],
                    uaR=[30, 0, -10], laR=[-70, 0, 0])
    c.key(0.0, approach)
    # the gather: a bound off the left foot, both arms up, turning side-on in the air
    gather = pose(root=[0, run * 0.3, -side_yaw * 0.5], hips=[0, 0.06, 0, 0, -side_yaw * 0.3, 0],
                  spine=[-4, -side_yaw * 0.1, 0], chest=[-8, -side_yaw * 0.2, 0], neck=[0, side_yaw * 0.3, 0],
                  head=[0, side_yaw * 0.3, 0],
                  footL=[0.1, 0.32, run * 0.3 + 0.25, -20, -side_yaw * 0.3, 0],
                  footR=[-0.08, 0.3, run * 0.3 - 0.1, 40, -side_yaw * 0.5, 0], kneeL=[0.2, 0.3, 1],
                  uaL=[0, 0, 140], laL=[-30, 0, 0], uaR=[0, 0, -60], laR=[-40, 0, 0])
    c.key(gather_t, gather)
    # back foot lands parallel to the crease, front arm high pointing at the batsman
    land = pose(root=[0.02, back_z + 0.02, -side_yaw], hips=[0, -0.06, 0, -4, 0, 6], spine=[-8, 0, 6],
                chest=[-10, 0, 8], neck=[0, side_yaw * 0.6, -6], head=[4, side_yaw * 0.4, 0],
                footR=flat_foot(-0.02, back_z, -side_yaw), footL=[0.05, 0.3, back_z + 0.45, -20, -side_yaw * 0.6, 0],
                kneeL=[-0.3, 0.4, 1], kneeR=[-1, 0, 0.3],
                uaL=[0, 0, 160], laL=[-10, 0, 0], uaR=[0, 0, -90], laR=[-20, 0, 0])
    c.key(land_t, land)
    # release: front foot planted a stride ahead, bowling arm straight up over the head
    rel = pose(root=[0.02, back_z + stride * 0.58, -side_yaw * 0.75], hips=[0, -0.18, 0, 8, side_yaw * 0.25, -4],
               spine=[10, side_yaw * 0.1, -6], chest=[12, side_yaw * 0.2, -10], neck=[-8, side_yaw * 0.3, 6],
               head=[-4, side_yaw * 0.2, 6],
               footL=flat_foot(0.02, front_z, -side_yaw * 0.4), footR=toe_foot(-0.02, back_z, -side_yaw, 40),
               toeR=[-40], kneeL=[0, 0.2, 1], kneeR=[-1, 0, 0.4],
               uaL=[10, 0, 40], laL=[-60, 0, 0], uaR=[0, 0, arm_top], laR=[0, 0, 0], hdR=[0, wrist, 10])
    c.key(release, rel)
    # the front foot lands a moment before the ball goes
    planted = {k: [float(x) for x in v] for k, v in c.params_at(release - 0.07).items()}
    planted.update(footL=rel["footL"], kneeL=rel["kneeL"])
    c.key(release - 0.07, planted)
    # follow-through: the arm sweeps down across to the left hip, right leg comes through
    mid_t = release + 0.28
    mid = pose(root=[0.0, front_z + 0.05, -side_yaw * 0.3], hips=[0, -0.14, 0, 30, side_yaw * 0.3, 0],
               spine=[18, side_yaw * 0.2, 0], chest=[18, side_yaw * 0.25, 0], neck=[-20, 0, 0], head=[-10, 0, 0],
               footL=flat_foot(0.02, front_z, -side_yaw * 0.4), footR=[-0.05, 0.3, front_z + 0.1, 50, -side_yaw * 0.2, 0],
               kneeR=[0, 0, 1], kneeL=[0, 0.2, 1],
               uaL=[30, 0, 20], laL=[-80, 0, 0], uaR=[-30, 0, -320], laR=[-30, 0, 0], hdR=[0, 0, 0])
    c.key(mid_t, mid)
    stop_z = front_z + 0.45
    end = pose(root=[0, stop_z, 0], hips=[0, -0.06, 0, 14, 0, 0], spine=[8, 0, 0], chest=[6, 0, 0],
               neck=[-10, 0, 0], head=[-6, 0, 0], footR=flat_foot(-0.12, stop_z + 0.15, 0),
               footL=toe_foot(0.12, stop_z - 0.22, 0, 30), toeL=[-30], kneeL=[0.1, 0, 1], kneeR=[-0.1, 0, 1],
               uaL=[-10, 0, 12], laL=[-40, 0, 0], uaR=[-20, 0, -372], laR=[-40, 0, 0])
    c.key(seconds - 0.35, end)
    c.key(seconds, end)
    c.meta = {"release": release}
    return c


def pace_delivery():
    return delivery("PaceDelivery", 2.0, 0.85, 1.6, 90, -200, 0, 0.85)


def spin_delivery():
    # shorter stride, a slower arm and the wrist turning hard through the release
    c = delivery("SpinDelivery", 1.8, 0.8, 1.0, 80, -185, 90, 0.7)
    return c


def bowler_celebrate():
    c = Clip("BowlerCelebrate", 2.0)
    c.key(0.0, pose())
    jump = pose(hips=[0, 0.12, 0, -6, 0, 0], chest=[-12, 0, 0], head=[-20, 0, 0], footL=[0.14, 0.25, 0.05, 20, 0, 0],
                footR=[-0.14, 0.2, -0.05, 25, 0, 0], uaL=[0, 0, 150], laL=[-20, 0, 0], uaR=[0, 0, -150], laR=[-20, 0, 0])
    c.key(0.35, pose(hips=[0, -0.12, 0, 14, 0, 0],
                     uaL=[-20, 0, 60], laL=[-90, 0, 0], uaR=[-20, 0, -60], laR=[-90, 0, 0]))
    c.key(0.65, jump)
    land = pose(hips=[0, -0.05, 0, 4, 0, 0], chest=[-10, 0, 0], head=[-16, 0, 0], footL=flat_foot(0.16, 0.04, 10),
                footR=flat_foot(-0.16, -0.04, -10), uaL=[-10, 0, 80], laL=[-100, 0, 0], uaR=[-10, 0, -80], laR=[-100, 0, 0])
    c.key(1.0, land)
    c.key(1.4, pose(land, uaL=[-20, 0, 130], laL=[-40, 0, 0], uaR=[-20, 0, -130], laR=[-40, 0, 0]))
    c.key(2.0, land)
    c.meta = {"plant": [("L", 0.0, 0.5), ("R", 0.0, 0.5), ("L", 0.9, 2.0), ("R", 0.9, 2.0)]}
    return c


def bowler_dejected():
    c = Clip("BowlerDejected", 2.0, arms=("ik", "ik"))
    stand = pose(wristL=[0.25, 0.95, 0.05], handL=[0, 0, 10], elbowL=[1, -0.5, -0.5], wristR=[-0.25, 0.95, 0.05],
                 handR=[0, 0, -10], elbowR=[-1, -0.5, -0.5])
    c.key(0.0, stand)
    # hands on his head, then bent over
    head = pose(stand, wristL=[0.09, 1.74, 0.02], handL=[0, 0, 150], elbowL=[1, 0.2, -0.6], wristR=[-0.09, 1.74, 0.02],
                handR=[0, 0, -150], elbowR=[-1, 0.2, -0.6], chest=[-10, 0, 0], head=[-10, 0, 0])
    c.key(0.45, head)
    c.key(1.2, pose(head, chest=[-14, 0, 0], head=[-18, 0, 0]))
    # the hands come down off his head past his face
    c.key(1.45, pose(stand, hips=[0, -0.04, -0.01, 14, 0, 0], spine=[6, 0, 0], chest=[4, 0, 0], head=[10, 0, 0],
                     wristL=[0.16, 1.25, 0.3], handL=[-90, 0, 60], elbowL=[1, -0.6, -0.3], wristR=[-0.16, 1.25, 0.3],
                     handR=[-90, 0, -60], elbowR=[-1, -0.6, -0.3]))
    bent = pose(stand, hips=[0, -0.08, -0.02, 30, 0, 0], spine=[10, 0, 0], chest=[10, 0, 0], head=[20, 0, 0],
                wristL=[0.14, 0.58, 0.25], handL=[-60, 0, 0], elbowL=[1, 0, -0.6], wristR=[-0.14, 0.58, 0.25],
                handR=[-60, 0, 0], elbowR=[-1, 0, -0.6])
    c.key(1.7, bent)
    c.key(2.0, bent)
    c.meta = {"plant": [("L", 0.0, 2.0), ("R", 0.0, 2.0)]}
    return c


def clips():
    return [pace_run_up(), pace_delivery(), spin_run_up(), spin_delivery(), bowler_celebrate(), bowler_dejected()]
