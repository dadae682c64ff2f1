"""The four unit models (knight, archer, heavy, fast): a skinned figure with its gear, the
"Health" holder above the head, the archer's held arrow under "ArrowSpawn", and the clips."""

import clips
import figure
import gear
from gltf_writer import Gltf
from palette import add_materials
from rig import add_clip, add_joint_nodes, humanoid
from shapes import MeshBuilder
from vecmath import add, normalize, quat_conjugate, quat_euler, quat_from_to, quat_rotate, sub

# The health bar's holder floats this far over the top of the model.
HEALTH_GAP = 0.3
# A strap across the chest, from the left shoulder down to the right hip.
STRAP = quat_euler(z=40)


def _knight(fig):
    figure.body(fig, torso="Metal", arms="Metal", boots="Iron")
    fig.block("Side", "Spine", (0, 0.17, 0), (0.3, 0.44, 0.34), top=(1.1, 1.0))
    figure.pauldrons(fig, "Metal")
    gear.great_helm(fig)
    gear.sword(fig)
    gear.heater_shield(fig)


def _archer(fig):
    figure.body(fig, torso="Side", arms="Side")
    for side in ("L", "R"):
        fig.block("Leather", "LowerArm." + side, (0, -0.13, 0), (0.12, 0.16, 0.13))
    fig.block("Leather", "Spine", (0, 0.2, 0), (0.43, 0.06, 0.3), turn=STRAP)
    gear.hood(fig)
    gear.quiver(fig)
    gear.bow(fig, "String")


def _heavy(fig):
    figure.body(fig, torso="Iron", arms="Iron", legs="Iron", boots="Iron")
    fig.block("Side", "Spine", (0, 0.15, 0), (0.32, 0.44, 0.35), top=(1.1, 1.0))
    figure.pauldrons(fig, "Metal", wide=1.25)
    gear.horned_helm(fig)
    gear.hammer(fig)
    gear.tower_shield(fig)


def _fast(fig):
    figure.body(fig, torso="Side", arms="Skin")
    fig.block("Leather", "Spine", (0, 0.2, 0), (0.43, 0.06, 0.3), turn=STRAP)
    figure.face(fig)
    gear.cap(fig)
    gear.spear(fig)


class Kind:
    """One kind of unit: its name, height scale, build, how it dresses, how it holds its gear
    when standing (angles per joint), its attack style and how much each arm swings running."""

    def __init__(self, name, size, bulk, dress, hold, attack, swing):
        self.name, self.size, self.bulk, self.dress = name, size, bulk, dress
        self.hold, self.attack, self.swing = hold, attack, swing


KINDS = {
    "knight": Kind("Knight", 1.0, 1.0, _knight,
                   {"UpperArm.R": (-15, 0, -8), "LowerArm.R": (-40, 0, 0),
                    "UpperArm.L": (-15, 0, 8), "LowerArm.L": (-25, 0, 0)},
                   "chop", {"L": 0.4, "R": 0.6}),
    "archer": Kind("Archer", 0.98, 0.92, _archer,
                   {"UpperArm.L": (-20, 0, 6), "LowerArm.L": (-70, 0, 0),
                    "UpperArm.R": (-4, 0, -8), "LowerArm.R": (-15, 0, 0)},
                   "draw", {"L": 0.4, "R": 1.0}),
    "heavy": Kind("Heavy", 1.1, 1.3, _heavy,
                  {"UpperArm.R": (-10, 0, -10), "LowerArm.R": (-50, 0, 0),
                   "UpperArm.L": (-12, 0, 10), "LowerArm.L": (-20, 0, 0)},
                  "heavy_chop", {"L": 0.3, "R": 0.5}),
    "fast": Kind("Fast", 0.97, 0.85, _fast,
                 {"UpperArm.R": (-12, 0, -14), "LowerArm.R": (-78, 0, 0),
                  "UpperArm.L": (-5, 0, 8), "LowerArm.L": (-20, 0, 0)},
                 "thrust", {"L": 1.0, "R": 0.5}),
}


def build_unit(kind_name, side):
    kind = KINDS[kind_name]
    sk = humanoid(kind.size, shoulders=0.27 * kind.bulk, hips=0.11 * kind.bulk)
    mb = MeshBuilder()
    fig = figure.Figure(mb, sk, kind.size, kind.bulk)
    string = None
    if kind.attack == "draw":
        _, _, _, nock = gear.bow_points(fig)
        sk.add("String", "Hand.L", nock)
        string = (sk.index("String"), sk.offset(sk.index("String")))
    kind.dress(fig)

    points = [(j[0], p) for g in mb.groups.values() for p, j in zip(g["positions"], g["joints"])]
    feet = [(j, p) for j, p in points if sk.names[j] in ("Foot.L", "Foot.R")]
    motion = clips.Clips(clips.Body(sk, feet, points, string), kind.hold, kind.attack, kind.swing)

    g = Gltf()
    used = mb.materials_used()
    arrow_mb = None
    if string is not None:
        arrow_mb = MeshBuilder(skinned=False)
        gear.arrow(arrow_mb)
        used |= arrow_mb.materials_used()
    materials = add_materials(g, used, side)
    joints = add_joint_nodes(g, sk)
    mesh = g.mesh(kind.name, mb.primitives(g, materials))
    skin = g.skin(kind.name, joints, sk.inverse_bind_matrices(), joints[0])
    g.node(kind.name, mesh=mesh, skin=skin)
    top = max(p[1] for _, p in points)
    g.node("Health", translation=(0.0, top + HEALTH_GAP, 0.0))
    if arrow_mb is not None:
        arrow = g.mesh("Arrow", arrow_mb.primitives(g, materials))
        offset, turn = _arrow_hold(sk, motion)
        g.node("ArrowSpawn", joints[sk.index("Hand.R")], translation=offset, rotation=turn,
               mesh=arrow)
    for name, length in clips.CLIP_LENGTHS.items():
        add_clip(g, sk, joints, name, lambda t, name=name: motion.pose(name, t), length,
                 clips.FPS[name], cuts=motion.cuts(name))
    return g.glb()


def _arrow_hold(sk, motion):
    """The held arrow sits in the right fist and, at full draw, points at the bow's grip."""
    world = sk.world(motion.pose("Attacking", (clips.AIMED + clips.RELEASE) / 2))
    hand_at, hand_turn = world[sk.index("Hand.R")]
    bow_at, bow_turn = world[sk.index("Hand.L")]
    nock = add(hand_at, quat_rotate(hand_turn, gear.GRIP))
    grip = add(bow_at, quat_rotate(bow_turn, gear.GRIP))
    ahead = quat_rotate(quat_conjugate(hand_turn), normalize(sub(grip, nock)))
    return gear.GRIP, quat_from_to((0, 0, 1), ahead)


def build_arrow():
    """The flying arrow: the held one's mesh on its own, nock at the origin, point along +z."""
    mb = MeshBuilder(skinned=False)
    gear.arrow(mb)
    g = Gltf()
    materials = add_materials(g, mb.materials_used())
    g.node("Arrow", mesh=g.mesh("Arrow", mb.primitives(g, materials)))
    return g.glb()
