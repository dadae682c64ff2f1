"""The units' animation clips "Idle", "Running", "Attacking" and "Dying" as poses over time:
joint turns as angles in degrees (x: forward or back, y: twist, z: out to the side), eased
between key poses, with the feet kept on the ground."""

import math

from rig import Joint, reach
from vecmath import add, lerp, quat_conjugate, quat_euler, quat_rotate, sub

CLIP_LENGTHS = {"Idle": 2.0, "Running": 0.7, "Attacking": 1.0, "Dying": 1.2}
FPS = {"Idle": 12, "Running": 30, "Attacking": 30, "Dying": 25}
# Into an archer's "Attacking": the bow is fully drawn, and the string let go at once.
AIMED, RELEASE = 0.8, 0.95


def _ease(u):
    return u * u * (3 - 2 * u)


def mix(a, b, t):
    """Two sets of angles, `t` of the way from a to b."""
    zero = (0.0, 0.0, 0.0)
    return {k: lerp(a.get(k, zero), b.get(k, zero), t) for k in sorted(set(a) | set(b))}


def plus(a, b):
    """Two sets of angles added, joint by joint."""
    zero = (0.0, 0.0, 0.0)
    return {k: add(a.get(k, zero), b.get(k, zero)) for k in sorted(set(a) | set(b))}


def keyed(keys, t):
    """Angles at time t from (time, angles) keys, eased in and out between neighbours."""
    if t <= keys[0][0]:
        return dict(keys[0][1])
    for (t0, a), (t1, b) in zip(keys, keys[1:]):
        if t <= t1:
            return mix(a, b, _ease((t - t0) / (t1 - t0)))
    return dict(keys[-1][1])


def to_pose(angles, moves=None):
    """A pose from angles per joint and, for some joints, moves away from their rest places."""
    pose = {name: Joint(quat_euler(*a)) for name, a in angles.items()}
    for name, move in (moves or {}).items():
        pose[name] = Joint(pose[name].turn if name in pose else quat_euler(), move)
    return pose


class Clips:
    """The four clips of one unit. `body` holds the skeleton and the bind positions of its
    vertices; `hold` is how the unit carries its gear when standing; `attack` one of the
    attack styles below."""

    def __init__(self, body, hold, attack, swing):
        self.body, self.hold, self.attack_style, self.swing = body, hold, attack, swing

    def pose(self, clip, t):
        if clip == "Idle":
            return self.body.on_ground(to_pose(self.idle(t)))
        if clip == "Running":
            return self.body.on_ground(to_pose(self.running(t)))
        if clip == "Attacking":
            return ATTACKS[self.attack_style](self, t)
        return self.dying(t)

    def cuts(self, clip):
        """Times in `clip` where the pose jumps."""
        return (RELEASE,) if clip == "Attacking" and self.attack_style == "draw" else ()

    STANCE = {"UpperLeg.L": (-4, 0, 4), "UpperLeg.R": (4, 0, -4), "LowerLeg.L": (6, 0, 0),
              "LowerLeg.R": (6, 0, 0), "Foot.L": (-2, 0, 0), "Foot.R": (-10, 0, 0)}

    def idle(self, t):
        p = 2 * math.pi * t / CLIP_LENGTHS["Idle"]
        breath = {"Spine": (3 + 2 * math.sin(p), 3 * math.sin(p), 0),
                  "Head": (-2 * math.sin(p), 10 * math.sin(p), 0),
                  "UpperArm.L": (2 * math.sin(p), 0, 2 * math.sin(p)),
                  "UpperArm.R": (2 * math.sin(p + 1), 0, -2 * math.sin(p))}
        return plus(plus(self.STANCE, self.hold), breath)

    def running(self, t):
        p = 2 * math.pi * t / CLIP_LENGTHS["Running"]
        s, c = math.sin(p), math.cos(p)
        stride = {"UpperLeg.L": (-42 * s, 0, 3), "UpperLeg.R": (42 * s, 0, -3),
                  "LowerLeg.L": (18 + 50 * (0.5 + 0.5 * c), 0, 0),
                  "LowerLeg.R": (18 + 50 * (0.5 - 0.5 * c), 0, 0),
                  "Foot.L": (-12 * s, 0, 0), "Foot.R": (12 * s, 0, 0),
                  "Hips": (0, 10 * s, 0), "Spine": (14 + 3 * math.cos(2 * p), -16 * s, 0),
                  "Head": (-10, 6 * s, 0),
                  "UpperArm.L": (36 * s * self.swing.get("L", 1), 0, 0),
                  "UpperArm.R": (-36 * s * self.swing.get("R", 1), 0, 0),
                  "LowerArm.L": (-25, 0, 0), "LowerArm.R": (-25, 0, 0)}
        return plus(self.hold, stride)

    def dying(self, t):
        fall = {"Hips": (-88, 8, 4), "Spine": (-8, 10, 0), "Head": (-15, 25, 0),
                "UpperArm.L": (5, 0, 70), "LowerArm.L": (-20, 0, 0), "Hand.L": (90, 0, 0),
                "UpperArm.R": (12, 0, -80), "LowerArm.R": (-5, 0, 0), "Hand.R": (95, 0, 0),
                "UpperLeg.L": (-12, 0, 10), "UpperLeg.R": (-4, 0, -6),
                "LowerLeg.L": (25, 0, 0), "LowerLeg.R": (8, 0, 0), "Foot.L": (30, 0, 0),
                "Foot.R": (25, 0, 0)}
        start = plus(self.STANCE, self.hold)
        keys = [(0.0, start),
                (0.15, plus(start, {"Spine": (-18, 0, 0), "Head": (-25, 0, 0),
                                    "UpperArm.L": (10, 0, 15), "UpperArm.R": (10, 0, -15)})),
                (0.45, plus(mix(start, fall, 0.25), {"UpperLeg.L": (-45, 0, 0),
                                                     "UpperLeg.R": (-35, 0, 0),
                                                     "LowerLeg.L": (75, 0, 0),
                                                     "LowerLeg.R": (65, 0, 0)})),
                (0.9, plus(fall, {"Hips": (-6, 0, 0), "Spine": (6, 0, 0)})),
                (1.02, plus(fall, {"Hips": (4, 0, 0), "Head": (8, 0, 0)})),
                (1.2, fall)]
        sink = [(0.0, 0.0), (0.15, 0.02), (0.45, -0.35), (0.9, -1.0), (1.2, -1.0)]
        drop = keyed([(k, {"Hips": (0, y, 0)}) for k, y in sink], t)
        return self.body.above_ground(to_pose(keyed(keys, t), drop))

    # --- attacks

    def chop(self, t, windup=0.3, strike=0.5):
        """An overhead blow with the right hand, stepping in with the left foot."""
        guard = plus(self.STANCE, self.hold)
        up = plus(guard, {"UpperArm.R": (-160 - self.hold["UpperArm.R"][0], 0, -10),
                          "LowerArm.R": (-20 - self.hold["LowerArm.R"][0], 0, 0),
                          "Spine": (-10, -22, 0), "Head": (-5, 15, 0),
                          "UpperArm.L": (-20, 0, 8), "LowerArm.L": (-20, 0, 0),
                          "UpperLeg.R": (8, 0, 0)})
        down = plus(guard, {"UpperArm.R": (-35 - self.hold["UpperArm.R"][0], 0, 0),
                            "LowerArm.R": (-5 - self.hold["LowerArm.R"][0], 0, 0),
                            "Hand.R": (45, 0, 0), "Spine": (20, 18, 0), "Head": (-12, -12, 0),
                            "UpperLeg.L": (-30, 0, 0), "LowerLeg.L": (25, 0, 0),
                            "UpperLeg.R": (18, 0, 0), "LowerLeg.R": (10, 0, 0)})
        after = plus(down, {"UpperArm.R": (12, 0, 0), "Hand.R": (10, 0, 0), "Spine": (4, 6, 0)})
        keys = [(0.0, guard), (windup, up), (strike, down), (strike + 0.14, after), (1.0, guard)]
        return self.body.on_ground(to_pose(keyed(keys, t)))

    def heavy_chop(self, t):
        return self.chop(t, windup=0.42, strike=0.6)

    def thrust(self, t):
        """A spear thrust from the hip, the point kept level."""
        guard = plus(self.STANCE, {"UpperArm.R": (-10, 0, -10), "LowerArm.R": (-40, 0, 0),
                                   "Hand.R": (50, 0, 0), "UpperArm.L": (-35, 0, 12),
                                   "LowerArm.L": (-45, 0, 0), "Spine": (6, 0, 0)})
        back = plus(guard, {"UpperArm.R": (45, 0, -4), "LowerArm.R": (-5, 0, 0),
                            "Hand.R": (-40, 0, 0), "Spine": (-4, -25, 0), "Head": (0, 20, 0),
                            "UpperLeg.R": (10, 0, 0)})
        lunge = plus(guard, {"UpperArm.R": (-60, 0, 4), "LowerArm.R": (35, 0, 0),
                             "Hand.R": (5, 0, 0), "UpperArm.L": (60, 0, 0),
                             "LowerArm.L": (20, 0, 0), "Spine": (18, 22, 0), "Head": (-14, -18, 0),
                             "UpperLeg.L": (-40, 0, 0), "LowerLeg.L": (40, 0, 0),
                             "UpperLeg.R": (25, 0, 0), "LowerLeg.R": (5, 0, 0)})
        keys = [(0.0, guard), (0.32, back), (0.48, lunge), (0.66, lunge), (1.0, guard)]
        return self.body.on_ground(to_pose(keyed(keys, t)))

    def draw(self, t):
        """Raise the bow, hook the string, pull it back to the chin, hold, let go."""
        ready = plus(self.STANCE, {"Hips": (0, -20, 0), "Spine": (4, -25, 0), "Head": (0, 25, 0),
                                   "UpperArm.L": (-55, 0, 5), "LowerArm.L": (-35, 0, 0),
                                   "UpperLeg.L": (-14, 0, 0), "UpperLeg.R": (10, 0, 0)})
        aim = plus(ready, {"Spine": (-4, -20, 0), "Head": (0, 20, 0), "UpperArm.L": (-35, 0, 0),
                           "LowerArm.L": (35, 0, 0)})
        keys = [(0.0, ready), (0.25, ready), (AIMED, aim), (1.0, ready)]
        pose = to_pose(keyed(keys, t))
        sk = self.body.skeleton
        # Where the right hand goes: back from the last shot, to the string, then to the chin.
        world = sk.world(pose)
        nock = self.body.string_rest(world)
        chest, chest_turn = world[sk.index("Spine")]
        anchor = add(chest, quat_rotate(chest_turn, (-0.05, 0.42, 0.2)))
        after = add(chest, quat_rotate(chest_turn, (-0.25, 0.4, -0.2)))
        if t < 0.22:
            target = lerp(after, nock, _ease(t / 0.22))
        elif t < 0.25:
            target = nock
        elif t < AIMED:
            target = lerp(nock, anchor, _ease((t - 0.25) / (AIMED - 0.25)))
        elif t < RELEASE:
            target = anchor
        else:
            target = lerp(anchor, after, _ease((t - RELEASE) / (1 - RELEASE)))
        reach(sk, pose, "UpperArm.R", "LowerArm.R", "Hand.R", target,
              quat_rotate(chest_turn, (-1.0, 0.3, -1.0)))
        if 0.2 <= t < RELEASE:
            pose = self.body.pull_string(pose, min(1.0, (t - 0.2) / 0.05))
        return self.body.on_ground(pose)


ATTACKS = {"chop": Clips.chop, "heavy_chop": Clips.heavy_chop, "thrust": Clips.thrust,
           "draw": Clips.draw}


class Body:
    """What the clips need to know of a unit's build: its skeleton, the bind positions of its
    feet and of every vertex (with the joint each follows), and for an archer where its string
    sits."""

    def __init__(self, skeleton, feet, points, string=None):
        self.skeleton, self.feet, self.points, self.string = skeleton, feet, points, string

    def _lowest(self, pose, points):
        world = self.skeleton.world(pose)
        low = math.inf
        for joint, p in points:
            at, turn = world[joint]
            y = at[1] + quat_rotate(turn, sub(p, self.skeleton.rest[joint]))[1]
            low = min(low, y)
        return low

    def _lift(self, pose, dy):
        hips = pose.get("Hips", Joint())
        pose["Hips"] = Joint(hips.turn, add(hips.move, (0, dy, 0)))
        return pose

    def on_ground(self, pose):
        """The pose moved up or down until the lowest foot touches the ground."""
        return self._lift(pose, -self._lowest(pose, self.feet))

    def above_ground(self, pose):
        """The pose lifted where any part of the body would be under the ground."""
        return self._lift(pose, max(0.0, -self._lowest(pose, self.points)))

    def string_rest(self, world):
        joint, offset = self.string
        at, turn = world[self.skeleton.parents[joint]]
        return add(at, quat_rotate(turn, offset))

    def pull_string(self, pose, share):
        """The string's middle moved `share` of the way from rest to the right hand's grip."""
        sk = self.skeleton
        world = sk.world(pose)
        joint, offset = self.string
        at, turn = world[sk.index("Hand.R")]
        grip = add(at, quat_rotate(turn, (0.0, -0.05, 0.0)))
        bow_at, bow_turn = world[sk.parents[joint]]
        local = quat_rotate(quat_conjugate(bow_turn), sub(grip, bow_at))
        pose[sk.names[joint]] = Joint(move=sub(lerp(offset, local, share), offset))
        return pose
