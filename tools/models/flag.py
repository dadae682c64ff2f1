"""The waving flag: a pole and a cloth in the side's colour skinned to a chain of five joints
along it, with the looping clip "Wave"."""

import math

from gltf_writer import Gltf
from palette import add_materials
from rig import Joint, Skeleton, add_clip, add_joint_nodes
from shapes import MeshBuilder, ball, prism
from vecmath import quat_euler

POLE_HEIGHT = 2.3
CLOTH_TOP, CLOTH_BOTTOM, CLOTH_LENGTH = 2.2, 1.5, 1.25
CLOTH_JOINTS = 5
WAVE_LENGTH = 1.6
COLUMNS = 15


def _skeleton():
    sk = Skeleton()
    sk.add("Pole", None, (0.0, 0.0, 0.0))
    step = CLOTH_LENGTH / CLOTH_JOINTS
    middle = (CLOTH_TOP + CLOTH_BOTTOM) / 2
    for k in range(CLOTH_JOINTS):
        sk.add("Cloth.%d" % (k + 1), "Pole" if k == 0 else "Cloth.%d" % k, (0.03 + k * step, middle, 0.0))
    return sk


def _cloth_weights(sk):
    """Each joint owns the middle of its piece of cloth; between two middles a point is shared
    in proportion, so that the cloth bends smoothly."""
    step = CLOTH_LENGTH / CLOTH_JOINTS
    first = sk.index("Cloth.1")

    def weights(p):
        u = (p[0] - 0.03) / step - 0.5
        if u <= 0:
            return [(first, 1.0)]
        if u >= CLOTH_JOINTS - 1:
            return [(first + CLOTH_JOINTS - 1, 1.0)]
        k = int(u)
        f = u - k
        return [(first + k, 1 - f), (first + k + 1, f)]

    return weights


def _wave(t):
    """A wave running from the pole to the free end, growing as it goes."""
    p = 2 * math.pi * t / WAVE_LENGTH
    pose = {}
    for k in range(CLOTH_JOINTS):
        swing = (7 + 3 * k) * math.sin(p - 1.1 * k)
        flutter = 4 * math.sin(2 * p - 0.9 * k)
        pose["Cloth.%d" % (k + 1)] = Joint(quat_euler(x=flutter, y=swing, z=-2.5))
    return pose


def build_flag(side):
    sk = _skeleton()
    mb = MeshBuilder()
    pole = [(sk.index("Pole"), 1.0)]
    prism(mb, "Wood", (0, POLE_HEIGHT / 2, 0), 0.035, POLE_HEIGHT, 6, pole)
    ball(mb, "Gold", (0, POLE_HEIGHT + 0.04, 0), 0.06, pole, rings=3, sides=6)
    weights = _cloth_weights(sk)
    xs = [0.03 + CLOTH_LENGTH * i / COLUMNS for i in range(COLUMNS + 1)]
    # The free end is cut in a swallowtail.
    notch = CLOTH_LENGTH * 0.16
    mid = (CLOTH_TOP + CLOTH_BOTTOM) / 2
    for a, b in zip(xs, xs[1:]):
        for top, bottom in ((CLOTH_TOP, mid), (mid, CLOTH_BOTTOM)):
            cut_a, cut_b = (_notched(x, mid, top, bottom, xs[-1], notch) for x in (a, b))
            mb.face("Side", [(a, cut_a[1], 0), (b, cut_b[1], 0), (b, cut_b[0], 0), (a, cut_a[0], 0)],
                    weights)

    g = Gltf()
    materials = add_materials(g, mb.materials_used(), side, double_sided=("Side",))
    joints = add_joint_nodes(g, sk)
    mesh = g.mesh("Flag", mb.primitives(g, materials))
    skin = g.skin("Flag", joints, sk.inverse_bind_matrices(), joints[0])
    g.node("Flag", mesh=mesh, skin=skin)
    add_clip(g, sk, joints, "Wave", _wave, WAVE_LENGTH, 20)
    return g.glb()


def _notched(x, mid, top, bottom, end, notch):
    """(top, bottom) of a half of the cloth at x; towards the end the edge at `mid` pulls back
    into a V."""
    into = max(0.0, x - (end - notch)) / notch
    if top > mid:
        return top, bottom + (top - bottom) * into * 0.9
    return top - (top - bottom) * into * 0.9, bottom
