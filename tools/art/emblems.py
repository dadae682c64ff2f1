"""Base emblems and the small board textures.

An emblem covers the base's flat marker: ground bases are round, aerial bases hexagonal with a
wing mark; fortification shows as one to three light rings. Every emblem has a dark centre
plate so the garrison number reads on any side colour. Images map onto the marker with the top
row at the far side of the board (+z)."""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from raster import (Canvas, circle, convex, grown, hex_colour, hex_ring, hexagon, mirrored,  # noqa: E402
                    ring, shade)

SIZE = 256
HALF = SIZE / 2
FRAME = (HALF, HALF, HALF, 0.0)  # one shape unit reaches the edge of the marker

SIDES = {
    "neutral": hex_colour("#9A958C"),
    "player": hex_colour("#3D7BD9"),
    "enemy": hex_colour("#D9463D"),
    "outlander": hex_colour("#F29A2E"),
}
INK = hex_colour("#1E2228")
PAPER = hex_colour("#F3EFE6")
GOLD = hex_colour("#E8B93C")
RING_RADII = (0.75, 0.665, 0.58)
PLATE = 0.46


def outline_shape(kind):
    """The marker's outline at a given radius: a circle or a flat-topped hexagon."""
    if kind == "ground":
        return lambda r: circle(0, 0, r)
    return lambda r: hexagon(r)


def ring_shape(kind):
    if kind == "ground":
        return lambda r, w: ring(0, 0, r, w)
    return lambda r, w: hex_ring(r, w)


def wing_mark():
    """Swept wings either side of the centre plate."""
    feathers = [
        convex([(0.40, 0.16), (0.40, 0.02), (0.80, 0.17), (0.77, 0.26)]),
        convex([(0.40, 0.02), (0.40, -0.10), (0.72, 0.00), (0.70, 0.09)]),
        convex([(0.40, -0.10), (0.40, -0.20), (0.63, -0.14), (0.61, -0.06)]),
    ]
    return mirrored(lambda u, v: min(f(u, v) for f in feathers))


def emblem(side, kind, fortification):
    colour = SIDES[side]
    shape = outline_shape(kind)
    rings = ring_shape(kind)
    canvas = Canvas(SIZE, SIZE)
    canvas.paint(shape(0.995), shade(colour, 0.55), FRAME)
    canvas.paint(shape(0.92), colour, FRAME)
    canvas.paint(rings(0.875, 0.035), shade(colour, 1.3), FRAME)
    for radius in RING_RADII[:fortification]:
        canvas.paint(rings(radius, 0.05), PAPER, FRAME)
    if kind == "aerial":
        wings = wing_mark()
        canvas.paint(grown(wings, 0.03), INK, FRAME)
        canvas.paint(wings, PAPER, FRAME)
    canvas.paint(circle(0, 0, PLATE + 0.04), shade(colour, 1.35), FRAME)
    # Dark, but still the side's own colour, so a hidden garrison does not read as a hole.
    canvas.paint(circle(0, 0, PLATE), shade(colour, 0.28), FRAME)
    return canvas


def selection_ring():
    canvas = Canvas(SIZE, SIZE)
    for width, alpha in ((0.22, 0.25), (0.16, 0.45), (0.10, 1.0)):
        r, g, b, _ = GOLD
        canvas.paint(ring(0, 0, 0.84, width), (r, g, b, alpha), FRAME)
    return canvas


def badge():
    """The bubble that shows how many units the next order sends."""
    canvas = Canvas(SIZE, SIZE)
    canvas.paint(circle(0, 0, 0.99), INK, FRAME)
    canvas.paint(circle(0, 0, 0.86), GOLD, FRAME)
    canvas.paint(ring(0, 0, 0.74, 0.04), shade(GOLD, 1.4), FRAME)
    return canvas


def sand_tile(seed=7, size=256, cells=16):
    """Seamless, quiet grain so the matte ground does not look like flat paint."""
    rng = random.Random(seed)
    lattice = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def noise(x, y):
        gx, gy = x * cells / size, y * cells / size
        x0, y0 = int(gx), int(gy)
        fx, fy = gx - x0, gy - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = lattice[y0 % cells][x0 % cells]
        b = lattice[y0 % cells][(x0 + 1) % cells]
        c = lattice[(y0 + 1) % cells][x0 % cells]
        d = lattice[(y0 + 1) % cells][(x0 + 1) % cells]
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy

    canvas = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            v = 0.93 + 0.05 * noise(x, y) + 0.03 * (rng.random() - 0.5)
            i = (y * size + x) * 4
            canvas.px[i:i + 4] = [v, v, v, 1.0]
    return canvas


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for side in SIDES:
        for kind in ("ground", "aerial"):
            for level in (1, 2, 3):
                emblem(side, kind, level).save(os.path.join(out_dir, f"base_{side}_{kind}_{level}.png"), INK[:3])
    selection_ring().save(os.path.join(out_dir, "selection_ring.png"), GOLD[:3])
    badge().save(os.path.join(out_dir, "unit_badge.png"), INK[:3])
    sand_tile().save(os.path.join(out_dir, "ground_grain.png"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures"))
