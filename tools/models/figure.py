"""The body shared by every unit: legs, hips, torso, arms, hands and head on the humanoid
skeleton, each block bound to the one joint it moves with."""

from shapes import ball, box, prism
from vecmath import add


class Figure:
    """Shapes placed relative to joints. `bulk` widens the body, `size` is the skeleton's
    height scale."""

    def __init__(self, mb, skeleton, size, bulk):
        self.mb, self.sk, self.size, self.bulk = mb, skeleton, size, bulk

    def on(self, joint):
        return [(self.sk.index(joint), 1.0)]

    def at(self, joint, dx=0.0, dy=0.0, dz=0.0):
        return add(self.sk.rest[self.sk.index(joint)], (dx, dy * self.size, dz))

    def block(self, material, joint, offset, size, bulky=True, **shape):
        """A box centred `offset` (x, y, z) from `joint`, scaled with the figure (heads keep
        their width: `bulky` off)."""
        b, s = (self.bulk if bulky else 1.0), self.size
        box(self.mb, material, self.at(joint, offset[0] * b, offset[1], offset[2] * b),
            (size[0] * b, size[1] * s, size[2] * b), self.on(joint), **shape)


def body(fig, torso="Side", arms="Side", legs="Cloth", boots="Leather", belt="Leather"):
    """Legs, hips, torso and arms in the given materials; the head is left to the headgear."""
    for side, sign in (("L", 1), ("R", -1)):
        fig.block(legs, "UpperLeg." + side, (0, -0.19, 0), (0.15, 0.4, 0.16), top=(1.08, 1.08))
        fig.block(boots, "LowerLeg." + side, (0, -0.2, 0), (0.13, 0.38, 0.14), top=(1.12, 1.1))
        fig.block(boots, "Foot." + side, (0, -0.05, 0.05), (0.15, 0.1, 0.27), top=(0.9, 0.85))
        fig.block(arms, "UpperArm." + side, (sign * 0.01, -0.13, 0), (0.12, 0.28, 0.13))
        fig.block(arms, "LowerArm." + side, (sign * 0.005, -0.12, 0), (0.11, 0.25, 0.12),
                  top=(1.1, 1.1))
        ball(fig.mb, "Skin", fig.at("Hand." + side, 0, -0.05, 0), 0.065 * fig.bulk ** 0.5,
             fig.on("Hand." + side), rings=3, sides=5, stretch=(1.0, 1.1, 1.0))
    # The skirt of the tabard hangs from the hips and covers the tops of the legs.
    fig.block(torso, "Hips", (0, -0.04, 0), (0.44, 0.22, 0.29), top=(0.92, 0.95))
    fig.block(belt, "Hips", (0, 0.085, 0), (0.43, 0.07, 0.3))
    fig.block(torso, "Spine", (0, 0.2, 0), (0.4, 0.42, 0.28), top=(1.2, 1.05))
    fig.block("Gold", "Hips", (0, 0.085, 0.15), (0.07, 0.06, 0.02))


def face(fig, skin="Skin"):
    """A bare head with two dark eyes, for units without a closed helmet."""
    fig.block(skin, "Head", (0, 0.14, 0), (0.24, 0.26, 0.24), bulky=False, top=(0.95, 0.95))
    for sign in (1, -1):
        fig.block("Dark", "Head", (sign * 0.055, 0.15, 0.121), (0.04, 0.05, 0.01), bulky=False)


def pauldrons(fig, material, wide=1.0):
    for side, sign in (("L", 1), ("R", -1)):
        fig.block(material, "UpperArm." + side, (sign * 0.02, 0.0, 0), (0.18 * wide, 0.12, 0.21),
                  top=(0.7, 0.8))

