"""Top-down convoy sprite sheets: 6 x 6 frames, one per 10 degrees of heading.

Frame k sits at column k % 6 and row k // 6, rows counted from the top of the image, and shows
the heading band that the convoy picks it for: yaw from 10 * (k - 1) to 10 * k degrees, so
frame 0 is the band just short of 360. Yaw 0 faces the top of the image (the far side of the
board) and grows clockwise. The art is light grey so the side's tint colours it."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from raster import Canvas, box, capsule, circle, convex, cut, grown, mirrored  # noqa: E402

FRAME = 128
GRID = 6
UNIT = FRAME * 0.46  # shape units of +-1 keep a clear margin inside each frame

INK = (0.10, 0.11, 0.13, 1.0)
LIGHT = (0.96, 0.96, 0.96, 1.0)
MID = (0.78, 0.78, 0.79, 1.0)
DARK = (0.40, 0.40, 0.42, 1.0)
GLASS = (0.16, 0.20, 0.26, 1.0)


def frame_heading(k):
    """The middle of the yaw band that frame k is shown for."""
    return (10 * k - 5) % 360


def tank_parts():
    hull = box(0, -0.04, 0.40, 0.62, 0.10)
    treads = mirrored(box(0.47, -0.04, 0.14, 0.70, 0.06))
    turret = circle(0, -0.10, 0.28)
    barrel = capsule(0, 0.05, 0, 0.92, 0.065)
    links = mirrored(lambda u, v: max(abs(u - 0.47) - 0.10, abs(((v + 0.74) % 0.16) - 0.08) - 0.025,
                                      abs(v + 0.04) - 0.66))
    hatch = circle(0.08, -0.18, 0.09)
    deck = box(0, -0.48, 0.28, 0.09, 0.03)
    outline = 0.06
    return [
        (grown(treads, outline), INK), (grown(hull, outline), INK), (grown(barrel, outline), INK),
        (treads, DARK), (links, INK), (hull, MID), (deck, DARK),
        (grown(turret, outline), INK), (barrel, LIGHT), (turret, LIGHT), (hatch, DARK),
    ]


def plane_parts():
    fuselage = capsule(0, -0.72, 0, 0.70, 0.13)
    wing = mirrored(convex([(0.0, 0.30), (0.0, -0.14), (0.92, -0.24), (0.92, -0.08)]))
    tail = mirrored(convex([(0.0, -0.54), (0.0, -0.78), (0.38, -0.84), (0.36, -0.74)]))
    fin = capsule(0, -0.56, 0, -0.86, 0.045)
    engines = mirrored(capsule(0.42, 0.08, 0.42, -0.16, 0.07))
    cockpit = cut(capsule(0, 0.30, 0, 0.52, 0.075), circle(0, 0.70, 0.10))
    outline = 0.06
    return [
        (grown(wing, outline), INK), (grown(tail, outline), INK), (grown(fuselage, outline), INK),
        (grown(engines, outline), INK),
        (wing, MID), (tail, MID), (engines, DARK), (fuselage, LIGHT), (fin, DARK),
        (cockpit, GLASS),
    ]


def draw_sheet(parts, path):
    canvas = Canvas(FRAME * GRID, FRAME * GRID)
    for k in range(GRID * GRID):
        centre_x = (k % GRID + 0.5) * FRAME
        centre_y = (k // GRID + 0.5) * FRAME
        frame = (centre_x, centre_y, UNIT, frame_heading(k))
        for sdf, colour in parts:
            canvas.paint(sdf, colour, frame, reach=1.05)
    canvas.save(path, hidden=INK[:3])


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    draw_sheet(tank_parts(), os.path.join(out_dir, "tank_sheet.png"))
    draw_sheet(plane_parts(), os.path.join(out_dir, "plane_sheet.png"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures"))
