"""Skeletons: joints at rest (no rest turns, so a joint's bind is its position alone), forward
kinematics for a pose, a two-bone reach, and the humanoid every unit is built on."""

import math

from vecmath import (IDENTITY_QUAT, add, cross, dot, length, normalize, quat_conjugate,
                     quat_from_to, quat_mul, quat_rotate, scale, sub)


class Skeleton:
    def __init__(self):
        self.names, self.parents, self.rest = [], [], []

    def add(self, name, parent, at):
        """A joint at world position `at` in the bind pose, under the joint named `parent`."""
        self.names.append(name)
        self.parents.append(None if parent is None else self.index(parent))
        self.rest.append(tuple(at))

    def index(self, name):
        return self.names.index(name)

    def offset(self, i):
        """Where joint i sits in its parent's frame at rest."""
        parent = self.parents[i]
        return self.rest[i] if parent is None else sub(self.rest[i], self.rest[parent])

    def inverse_bind_matrices(self):
        return [(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0,
                 -p[0], -p[1], -p[2], 1.0) for p in self.rest]

    def world(self, pose):
        """World (position, turn) of every joint. `pose` maps joint names to a Joint; joints
        it leaves out stay at rest."""
        out = []
        for i, name in enumerate(self.names):
            joint = pose.get(name, REST)
            local = add(self.offset(i), joint.move)
            parent = self.parents[i]
            if parent is None:
                out.append((local, joint.turn))
            else:
                at, turn = out[parent]
                out.append((add(at, quat_rotate(turn, local)), quat_mul(turn, joint.turn)))
        return out


class Joint:
    """One joint's part of a pose: a turn and a move away from its rest position."""

    def __init__(self, turn=IDENTITY_QUAT, move=(0.0, 0.0, 0.0)):
        self.turn, self.move = turn, move


REST = Joint()
# How long a jump in a clip takes, in seconds.
CUT = 0.001


def reach(skeleton, pose, upper, lower, hand, target, pole):
    """Turns `upper` and `lower` so that `hand` reaches `target` (world), the elbow or knee
    bending towards the world direction `pole`. The rest of `pose` is kept."""
    iu, il, ih = skeleton.index(upper), skeleton.index(lower), skeleton.index(hand)
    world = skeleton.world(pose)
    start, parent_turn = world[iu][0], world[skeleton.parents[iu]][1]
    first = length(sub(skeleton.rest[il], skeleton.rest[iu]))
    second = length(sub(skeleton.rest[ih], skeleton.rest[il]))
    towards = sub(target, start)
    d = min(max(length(towards), abs(first - second) + 1e-3), first + second - 1e-4)
    u = normalize(towards)
    side = sub(pole, scale(u, dot(pole, u)))
    if length(side) < 1e-6:
        side = cross(u, (1, 0, 0))
    side = normalize(side)
    bend = math.acos((first * first + d * d - second * second) / (2 * first * d))
    elbow = add(start, scale(add(scale(u, math.cos(bend)), scale(side, math.sin(bend))), first))
    end = add(start, scale(u, d))
    upper_world = quat_from_to(sub(skeleton.rest[il], skeleton.rest[iu]), sub(elbow, start))
    lower_rest = quat_rotate(upper_world, sub(skeleton.rest[ih], skeleton.rest[il]))
    lower_world = quat_mul(quat_from_to(lower_rest, sub(end, elbow)), upper_world)
    pose[upper] = Joint(quat_mul(quat_conjugate(parent_turn), upper_world), pose.get(upper, REST).move)
    pose[lower] = Joint(quat_mul(quat_conjugate(upper_world), lower_world), pose.get(lower, REST).move)


HUMANOID = ("Root", "Hips", "Spine", "Head",
            "UpperArm.L", "LowerArm.L", "Hand.L", "UpperArm.R", "LowerArm.R", "Hand.R",
            "UpperLeg.L", "LowerLeg.L", "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R")


def humanoid(size=1.0, shoulders=0.27, hips=0.11):
    """The unit skeleton, facing +z with its left side on +x, arms hanging a little out from
    the body. `size` scales the height, `shoulders` and `hips` are half widths."""
    sk = Skeleton()

    def at(x, y):
        return (x, y * size, 0.0)

    sk.add("Root", None, at(0, 0))
    sk.add("Hips", "Root", at(0, 0.93))
    sk.add("Spine", "Hips", at(0, 1.08))
    sk.add("Head", "Spine", at(0, 1.47))
    for side, sign in (("L", 1), ("R", -1)):
        sk.add("UpperArm." + side, "Spine", at(sign * shoulders, 1.39))
        sk.add("LowerArm." + side, "UpperArm." + side, at(sign * (shoulders + 0.02), 1.12))
        sk.add("Hand." + side, "LowerArm." + side, at(sign * (shoulders + 0.03), 0.87))
    for side, sign in (("L", 1), ("R", -1)):
        sk.add("UpperLeg." + side, "Hips", at(sign * hips, 0.88))
        sk.add("LowerLeg." + side, "UpperLeg." + side, at(sign * hips, 0.5))
        sk.add("Foot." + side, "LowerLeg." + side, at(sign * hips, 0.1))
    assert tuple(sk.names) == HUMANOID
    return sk


def add_joint_nodes(gltf, skeleton):
    """The joints as nodes of `gltf`, the first at the top of the scene; gives their indices."""
    nodes = []
    for i, name in enumerate(skeleton.names):
        parent = skeleton.parents[i]
        nodes.append(gltf.node(name, None if parent is None else nodes[parent],
                               translation=skeleton.offset(i)))
    return nodes


def add_clip(gltf, skeleton, joint_nodes, name, pose_at, duration, fps, cuts=()):
    """An animation sampled from `pose_at(t)` (a pose: joint names to Joint) `fps` times a second,
    and on both sides of each time in `cuts`, where the pose jumps. Every joint gets a turn
    track; joints that move get a move track too. A track that never changes is kept to its
    two ends."""
    count = max(2, int(round(duration * fps)) + 1)
    times = sorted({duration * k / (count - 1) for k in range(count)} |
                   {c for cut in cuts for c in (cut - CUT, cut)})
    poses = [pose_at(t) for t in times]
    channels = []
    for i, joint in enumerate(skeleton.names):
        turns = _continuous([p.get(joint, REST).turn for p in poses])
        moves = [add(skeleton.offset(i), p.get(joint, REST).move) for p in poses]
        for path, values in (("rotation", turns), ("translation", moves)):
            if path == "translation" and not _varies(values):
                continue  # the node's own translation holds
            if _varies(values):
                channels.append((joint_nodes[i], path, times, values, "LINEAR"))
            else:
                channels.append((joint_nodes[i], path, [0.0, duration], [values[0]] * 2, "LINEAR"))
    gltf.animation(name, channels)


def _continuous(turns):
    # q and -q are the same turn; keep neighbours on the same side so that blending takes the
    # short way round.
    out = []
    for q in turns:
        if out and sum(a * b for a, b in zip(out[-1], q)) < 0:
            q = tuple(-c for c in q)
        out.append(q)
    return out


def _varies(values):
    return any(abs(a - b) > 1e-6 for v in values for a, b in zip(v, values[0]))
