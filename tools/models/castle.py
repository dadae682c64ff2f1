"""The castle: four round towers with roofs in the side's colour, battlemented walls, a gate
house facing +z and a keep, with empty "FlagMount.*" nodes where the flags stand."""

from gltf_writer import Gltf
from palette import add_materials
from shapes import MeshBuilder, box, prism, slab
from vecmath import quat_euler

HALF_X, HALF_Z = 3.6, 3.0
WALL_HEIGHT, WALL_THICK = 2.4, 0.7
TOWER_RADIUS, TOWER_HEIGHT = 0.95, 3.6
ROOF_HEIGHT = 1.7
KEEP_AT, KEEP_SIZE, KEEP_HEIGHT = (0.0, -0.7), 2.6, 4.6


def _battlements(mb, start, end, height, step=0.7):
    """Merlons along a wall top from `start` to `end` (x, z)."""
    dx, dz = end[0] - start[0], end[1] - start[1]
    span = (dx * dx + dz * dz) ** 0.5
    count = int(span / step)
    along_x = abs(dx) > abs(dz)
    for i in range(count):
        u = (i + 0.5) / count
        x, z = start[0] + dx * u, start[1] + dz * u
        size = (step * 0.5, 0.4, WALL_THICK) if along_x else (WALL_THICK, 0.4, step * 0.5)
        box(mb, "Stone", (x, height + 0.2, z), size, None)


def _tower(mb, x, z):
    prism(mb, "Stone", (x, TOWER_HEIGHT / 2, z), TOWER_RADIUS, TOWER_HEIGHT, 8, None,
          top=TOWER_RADIUS * 0.94)
    prism(mb, "StoneDark", (x, TOWER_HEIGHT + 0.2, z), TOWER_RADIUS * 1.15, 0.4, 8, None)
    prism(mb, "Side", (x, TOWER_HEIGHT + 0.4 + ROOF_HEIGHT / 2, z), TOWER_RADIUS * 1.22, ROOF_HEIGHT,
          8, None, top=0.0)
    # Arrow slits on the two faces looking out of the castle.
    for sx, sz in ((1 if x > 0 else -1, 0), (0, 1 if z > 0 else -1)):
        r = TOWER_RADIUS * 0.95
        turn = quat_euler(y=90 if sx else 0)
        box(mb, "Dark", (x + sx * r, TOWER_HEIGHT * 0.62, z + sz * r), (0.16, 0.6, 0.12), None,
            turn=turn)


def _keep(mb):
    x, z = KEEP_AT
    box(mb, "Stone", (x, KEEP_HEIGHT / 2, z), (KEEP_SIZE, KEEP_HEIGHT, KEEP_SIZE), None,
        top=(0.96, 0.96))
    box(mb, "StoneDark", (x, KEEP_HEIGHT + 0.15, z), (KEEP_SIZE + 0.3, 0.3, KEEP_SIZE + 0.3), None)
    prism(mb, "Side", (x, KEEP_HEIGHT + 0.3 + 1.0, z), (KEEP_SIZE + 0.2) * 0.72, 2.0, 4, None,
          top=0.0)
    for wx in (-0.6, 0.6):
        box(mb, "Dark", (x + wx, KEEP_HEIGHT * 0.72, z + KEEP_SIZE / 2 - 0.02), (0.3, 0.55, 0.1), None)


def _gate(mb):
    z = HALF_Z
    box(mb, "Stone", (0, 1.6, z), (2.2, 3.2, 1.2), None)
    box(mb, "StoneDark", (0, 3.3, z), (2.5, 0.25, 1.4), None)
    for gx in (-0.9, -0.3, 0.3, 0.9):
        box(mb, "Stone", (gx, 3.62, z), (0.35, 0.4, 1.2), None)
    slab(mb, "Wood", (0, 0.0, z + 0.58), [(-0.55, 0.0), (0.55, 0.0), (0.55, 1.4), (0.35, 1.7),
                                         (0.0, 1.8), (-0.35, 1.7), (-0.55, 1.4)], 0.08, None)
    box(mb, "Iron", (0, 0.8, z + 0.63), (1.1, 0.08, 0.04), None)
    # Banners in the side's colour hang beside the gate.
    for bx in (-0.85, 0.85):
        slab(mb, "Side", (bx, 2.3, z + 0.62), [(-0.2, 0.7), (-0.2, -0.5), (0.0, -0.7), (0.2, -0.5),
                                                (0.2, 0.7)], 0.04, None)
        box(mb, "Gold", (bx, 2.95, z + 0.65), (0.46, 0.06, 0.06), None)


def build_castle(side):
    mb = MeshBuilder(skinned=False)
    corners = [(x, z) for z in (HALF_Z, -HALF_Z) for x in (HALF_X, -HALF_X)]
    for x, z in corners:
        _tower(mb, x, z)
    inner = HALF_X - TOWER_RADIUS * 0.6, HALF_Z - TOWER_RADIUS * 0.6
    for z in (HALF_Z, -HALF_Z):
        box(mb, "Stone", (0, WALL_HEIGHT / 2, z), (2 * inner[0], WALL_HEIGHT, WALL_THICK), None)
    for x in (HALF_X, -HALF_X):
        box(mb, "Stone", (x, WALL_HEIGHT / 2, 0), (WALL_THICK, WALL_HEIGHT, 2 * inner[1]), None)
    # Merlons stop short of the towers and, in front, of the gate house.
    reach_x, reach_z = HALF_X - TOWER_RADIUS - 0.1, HALF_Z - TOWER_RADIUS - 0.1
    _battlements(mb, (-reach_x, -HALF_Z), (reach_x, -HALF_Z), WALL_HEIGHT)
    for sign in (1, -1):
        _battlements(mb, (sign * 1.2, HALF_Z), (sign * reach_x, HALF_Z), WALL_HEIGHT)
        _battlements(mb, (sign * HALF_X, -reach_z), (sign * HALF_X, reach_z), WALL_HEIGHT)
    _keep(mb)
    _gate(mb)
    box(mb, "StoneDark", (0, 0.05, 0), (2 * HALF_X + 0.4, 0.1, 2 * HALF_Z + 0.4), None)

    g = Gltf()
    materials = add_materials(g, mb.materials_used(), side)
    castle = g.node("Castle", mesh=g.mesh("Castle", mb.primitives(g, materials)))
    tower_top = TOWER_HEIGHT + 0.4 + ROOF_HEIGHT
    mounts = [("Keep", (KEEP_AT[0], KEEP_HEIGHT + 2.3, KEEP_AT[1])),
              ("FrontLeft", (HALF_X, tower_top, HALF_Z)), ("FrontRight", (-HALF_X, tower_top, HALF_Z)),
              ("BackLeft", (HALF_X, tower_top, -HALF_Z)), ("BackRight", (-HALF_X, tower_top, -HALF_Z))]
    for name, at in mounts:
        g.node("FlagMount." + name, castle, translation=at)
    return g.glb()
