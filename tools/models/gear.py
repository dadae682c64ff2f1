"""What the units carry and wear: weapons, shields, the bow with its string, the quiver, the
arrow, and the headgear, each shaped in the bind pose around the joint that holds it."""

from shapes import ball, beam, box, prism, slab
from vecmath import add, length, quat_axis_angle, quat_euler, sub

# The point a hand grips, below its wrist joint.
GRIP = (0.0, -0.05, 0.0)
# How far in front of the grip the string sits when the bow is at rest, towards the elbow.
BRACE = 0.17


def grip_point(fig, hand):
    return fig.at(hand, *GRIP)


def sword(fig, hand="Hand.R"):
    """Held in the fist with the blade along +z: forward when the forearm hangs, up when it is
    raised level."""
    g, w = grip_point(fig, hand), fig.on(hand)
    box(fig.mb, "Leather", add(g, (0, 0, 0.02)), (0.035, 0.035, 0.16), w)
    box(fig.mb, "Gold", add(g, (0, 0, 0.11)), (0.05, 0.2, 0.045), w)
    box(fig.mb, "Gold", add(g, (0, 0, -0.075)), (0.05, 0.05, 0.05), w)
    box(fig.mb, "Metal", add(g, (0, 0, 0.45)), (0.025, 0.085, 0.62), w, top=(0.6, 1.0))
    prism(fig.mb, "Metal", add(g, (0, 0, 0.82)), 0.045, 0.12, 4, w,
          turn=quat_axis_angle((1, 0, 0), 90), top=0.0, squash=0.3, phase=0.0)


def heater_shield(fig, arm="LowerArm.L"):
    """Strapped to the forearm, its face to the front."""
    w = fig.on(arm)
    centre = fig.at(arm, 0.03, -0.13, 0.1)
    outline = [(-0.2, 0.25), (-0.2, 0.03), (-0.12, -0.17), (0.0, -0.28), (0.12, -0.17),
               (0.2, 0.03), (0.2, 0.25)]
    slab(fig.mb, "Side", add(centre, (0, 0, 0.015)), outline, 0.04, w)
    slab(fig.mb, "Metal", add(centre, (0, 0, -0.015)), [(x * 1.12, y * 1.1) for x, y in outline],
         0.03, w)
    prism(fig.mb, "Gold", add(centre, (0, 0.03, 0.04)), 0.055, 0.03, 6, w,
          turn=quat_axis_angle((1, 0, 0), 90), top=0.035)


def tower_shield(fig, arm="LowerArm.L"):
    """A tall square shield with gold bands and a boss, its face to the front."""
    w = fig.on(arm)
    centre = fig.at(arm, 0.03, -0.1, 0.12)
    slab(fig.mb, "Side", add(centre, (0, 0, 0.02)), [(-0.25, 0.36), (-0.25, -0.4), (0.25, -0.4),
                                                      (0.25, 0.36)], 0.04, w)
    slab(fig.mb, "Iron", add(centre, (0, 0, -0.01)), [(-0.28, 0.39), (-0.28, -0.43), (0.28, -0.43),
                                                       (0.28, 0.39)], 0.03, w)
    for y in (0.27, -0.31):
        box(fig.mb, "Gold", add(centre, (0, y, 0.045)), (0.5, 0.05, 0.02), w)
    prism(fig.mb, "Iron", add(centre, (0, -0.02, 0.06)), 0.09, 0.05, 8, w,
          turn=quat_axis_angle((1, 0, 0), 90), top=0.05)


def hammer(fig, hand="Hand.R"):
    """A war hammer, the haft along +z like the sword, the head striking along -y."""
    g, w = grip_point(fig, hand), fig.on(hand)
    box(fig.mb, "Wood", add(g, (0, 0, 0.3)), (0.05, 0.05, 0.8), w)
    box(fig.mb, "Iron", add(g, (0, 0, 0.72)), (0.17, 0.34, 0.19), w, top=(0.9, 0.9))
    box(fig.mb, "Gold", add(g, (0, 0, 0.58)), (0.07, 0.07, 0.07), w)
    box(fig.mb, "Iron", add(g, (0, 0, -0.1)), (0.07, 0.07, 0.06), w)


def spear(fig, hand="Hand.R"):
    """A long spear through the fist, point ahead along +z, with a pennant in the side's colour."""
    g, w = grip_point(fig, hand), fig.on(hand)
    box(fig.mb, "Wood", add(g, (0, 0, 0.35)), (0.04, 0.04, 1.9), w)
    prism(fig.mb, "Metal", add(g, (0, 0, 1.41)), 0.05, 0.22, 4, w,
          turn=quat_axis_angle((1, 0, 0), 90), top=0.0, squash=0.35, phase=0.0)
    slab(fig.mb, "Side", add(g, (0, 0.09, 1.13)), [(-0.1, 0.08), (-0.1, -0.08), (0.14, 0.0)], 0.015,
         w, turn=quat_axis_angle((0, 1, 0), 90))
    box(fig.mb, "Leather", add(g, (0, 0, 0.0)), (0.05, 0.05, 0.12), w)


def bow_points(fig, hand="Hand.L"):
    """Grip, the two tips and the rest position of the nock, all in the bind pose. The bow lies
    along the hand's z (up once the arm is raised level), its belly towards -y (ahead)."""
    g = grip_point(fig, hand)
    tip_up, tip_down = add(g, (0, BRACE, 0.52)), add(g, (0, BRACE, -0.52))
    return g, tip_up, tip_down, add(g, (0, BRACE, 0))


def bow(fig, string_joint, hand="Hand.L"):
    """The bow in the hand, and its string in two pieces whose middle follows `string_joint`."""
    g, tip_up, tip_down, nock = bow_points(fig, hand)
    w = fig.on(hand)
    stave = [add(g, (0, BRACE * s * s * 1.0 + 0.01 * s ** 4, 0.52 * s)) for s in
             (-1.0, -0.7, -0.4, -0.12, 0.12, 0.4, 0.7, 1.0)]
    for a, b in zip(stave, stave[1:]):
        thick = 0.05 if abs(a[2] - g[2]) < 0.2 and abs(b[2] - g[2]) < 0.2 else 0.035
        beam(fig.mb, "Wood", a, b, thick, w, sides=4)
    box(fig.mb, "Leather", g, (0.06, 0.06, 0.12), w)
    s = fig.sk.index(string_joint)

    def on_string(p):
        return [(s, 1.0)] if length(sub(p, nock)) < 0.05 else w

    for tip in (tip_up, tip_down):
        beam(fig.mb, "Pale", tip, nock, 0.012, on_string, sides=3)


def quiver(fig):
    """On the back, leaning, with feathers showing over the shoulder."""
    w = fig.on("Spine")
    turn = quat_euler(x=-12, z=-22)
    centre = fig.at("Spine", 0.06, 0.25, -0.19)
    prism(fig.mb, "Leather", centre, 0.07, 0.42, 6, w, turn=turn)
    for dx in (-0.03, 0.03):
        box(fig.mb, "Pale", add(centre, (dx - 0.09, 0.25, -0.04)), (0.02, 0.1, 0.05), w,
            turn=turn)


def arrow(mb, weights=None):
    """An arrow from its nock at the origin to its point at +z 0.78."""
    beam(mb, "Wood", (0, 0, 0.0), (0, 0, 0.7), 0.02, weights, sides=4)
    prism(mb, "Iron", (0, 0, 0.73), 0.025, 0.09, 4, weights, turn=quat_axis_angle((1, 0, 0), 90),
          top=0.0, phase=0.0)
    for turn in (0, 90):
        slab(mb, "Pale", (0, 0, 0.08), [(-0.035, -0.07), (0.035, -0.07), (0.0, 0.07)], 0.005,
             weights, turn=quat_euler(x=90, y=turn))


def great_helm(fig):
    w = fig.on("Head")
    fig.block("Metal", "Head", (0, 0.15, 0), (0.3, 0.31, 0.3), bulky=False, top=(0.9, 0.9))
    fig.block("Dark", "Head", (0, 0.17, 0.15), (0.22, 0.035, 0.012), bulky=False)
    fig.block("Dark", "Head", (0, 0.1, 0.15), (0.03, 0.08, 0.012), bulky=False)
    box(fig.mb, "Side", fig.at("Head", 0, 0.34, -0.02), (0.05, 0.1, 0.3), w, top=(0.8, 0.7))


def horned_helm(fig):
    w = fig.on("Head")
    fig.block("Iron", "Head", (0, 0.15, 0), (0.3, 0.32, 0.3), bulky=False, top=(0.85, 0.85))
    fig.block("Gold", "Head", (0, 0.21, 0), (0.31, 0.05, 0.31), bulky=False)
    fig.block("Dark", "Head", (0, 0.14, 0.135), (0.2, 0.04, 0.04), bulky=False)
    for sign in (1, -1):
        prism(fig.mb, "Pale", fig.at("Head", sign * 0.2, 0.3, 0), 0.06, 0.28, 5, w,
              turn=quat_euler(z=-sign * 35), top=0.0)


def hood(fig):
    """A hood in the side's colour around the face, its point falling back."""
    w = fig.on("Head")
    fig.block("Side", "Head", (0, 0.15, -0.015), (0.29, 0.3, 0.28), bulky=False, top=(0.85, 0.85))
    fig.block("Skin", "Head", (0, 0.12, 0.12), (0.19, 0.17, 0.03), bulky=False)
    for sign in (1, -1):
        fig.block("Dark", "Head", (sign * 0.05, 0.14, 0.137), (0.035, 0.045, 0.01), bulky=False)
    prism(fig.mb, "Side", fig.at("Head", 0, 0.22, -0.18), 0.08, 0.2, 4, w, turn=quat_euler(x=-70),
          top=0.0)


def cap(fig):
    """A light leather cap with a band in the side's colour."""
    w = fig.on("Head")
    prism(fig.mb, "Leather", fig.at("Head", 0, 0.3, 0), 0.14, 0.08, 6, w, top=0.09)
    prism(fig.mb, "Side", fig.at("Head", 0, 0.25, 0), 0.145, 0.04, 6, w)
    ball(fig.mb, "Leather", fig.at("Head", 0, 0.35, -0.0), 0.03, w, rings=2, sides=4)
