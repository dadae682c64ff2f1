"""The marks of an enemy reinforcement wave: the red circle laid under the base the wave flies
to, and the red wash that flashes over the board while the siren sounds. Writes the circle's
texture and both materials under an assets folder (the repository's by default)."""

import json
import math
import os
import sys

from raster import Canvas, hex_colour, ring, shade

SIZE = 256
FRAME = (SIZE / 2, SIZE / 2, SIZE / 2 * 0.96, 0)
ENEMY = hex_colour("#D9463D")
DASHES = 16


def dashed(radius, width, count, fill):
    """A ring cut into `count` dashes, each `fill` of its slot long."""
    band = ring(0, 0, radius, width)
    slot = 2 * math.pi / count

    def sdf(u, v):
        angle = math.atan2(v, u) % slot
        # Distance along the ring to the nearest dash, as a length in shape units.
        gap = max(0.0, abs(angle - slot / 2) - slot * fill / 2) * radius
        return max(band(u, v), gap - width / 2) if gap > 0 else band(u, v)
    return sdf


def wave_circle():
    canvas = Canvas(SIZE, SIZE)
    r, g, b, _ = ENEMY
    # A soft glow inside, a solid inner line and a dashed outer line: reads as a target mark.
    for width, alpha in ((0.5, 0.10), (0.3, 0.16), (0.16, 0.22)):
        canvas.paint(ring(0, 0, 0.62, width), (r, g, b, alpha), FRAME)
    canvas.paint(ring(0, 0, 0.70, 0.07), shade(ENEMY, 1.15), FRAME)
    canvas.paint(dashed(0.88, 0.12, DASHES, 0.6), ENEMY, FRAME)
    return canvas


def write_material(out_dir, name, material):
    with open(os.path.join(out_dir, name + ".json"), "w") as f:
        json.dump(material, f, indent=2)
        f.write("\n")


def main(assets_dir):
    textures = os.path.join(assets_dir, "textures")
    materials = os.path.join(assets_dir, "materials")
    os.makedirs(textures, exist_ok=True)
    os.makedirs(materials, exist_ok=True)
    wave_circle().save(os.path.join(textures, "wave_circle.png"), ENEMY[:3])
    write_material(materials, "wave_circle", {"color": [1, 1, 1, 0.95], "mainTexture": "textures/wave_circle.png",
                                              "unlit": True})
    # The siren's wash starts clear; the siren sets its alpha every frame.
    write_material(materials, "siren_flash", {"color": "#D9463D00", "unlit": True})


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
