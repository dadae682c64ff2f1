"""Draws a model at moments of a clip to a PNG, to look at shapes and poses without the game:
orthographic views, flat colours lit from one side, nearest triangle wins at each pixel.

    python3 tools/models/preview.py MODEL.glb CLIP TIMES OUT.png [--yaws 30,90] [--size 240]

CLIP is a clip name or "-" for the bind pose; TIMES is one time in seconds or several, comma
separated, drawn side by side (one row per yaw). --frame 2.4 sets the height of world shown.
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from gltf_reader import Glb  # noqa: E402
from posing import triangles  # noqa: E402
from raster import write_png  # noqa: E402
from vecmath import cross, dot, normalize, sub  # noqa: E402

BACKGROUND = (236, 233, 226)
GROUND = (0.55, 0.68, 0.45)
LIGHT = normalize((0.4, 0.8, 0.5))


def _srgb(c):
    c = max(0.0, min(1.0, c))
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def _camera(yaw, pitch):
    """Turns a world point into (screen x, screen y, depth) for a camera circling the model."""
    cy, sy = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    cp, sp = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))

    def view(p):
        x = p[0] * cy - p[2] * sy
        z = p[0] * sy + p[2] * cy
        y = p[1] * cp - z * sp
        depth = p[1] * sp + z * cp
        return x, y, depth

    return view


def _ground(half):
    a, b, c, d = (-half, 0, -half), (half, 0, -half), (half, 0, half), (-half, 0, half)
    return [(a, c, b, GROUND + (1.0,), True), (a, d, c, GROUND + (1.0,), True)]


def render(tris, yaw, pitch, size, frame, centre_y):
    """One view as rows of RGB pixels."""
    view = _camera(yaw, pitch)
    unit = size / frame
    pixels = [list(BACKGROUND) * size for _ in range(size)]
    eye = (math.sin(math.radians(yaw)) * math.cos(math.radians(pitch)), math.sin(math.radians(pitch)),
           math.cos(math.radians(yaw)) * math.cos(math.radians(pitch)))
    drawn = []
    for a, b, c, colour, double_sided in tris:
        n = cross(sub(b, a), sub(c, a))
        if dot(n, n) < 1e-16:
            continue
        n = normalize(n)
        if dot(n, eye) <= 0:
            if not double_sided:
                continue
            n = (-n[0], -n[1], -n[2])
        light = 0.45 + 0.55 * max(0.0, dot(n, LIGHT))
        rgb = tuple(int(255 * _srgb(colour[i] * light)) for i in range(3))
        pts = [view(p) for p in (a, b, c)]
        screen = [(size / 2 + x * unit, size / 2 - (y - centre_y) * unit, d) for x, y, d in pts]
        drawn.append((screen, rgb))
    depth = [[-math.inf] * size for _ in range(size)]
    for screen, rgb in drawn:
        _fill(pixels, depth, size, screen, rgb)
    return pixels


def _fill(pixels, depth, size, pts, rgb):
    (x0, y0, d0), (x1, y1, d1), (x2, y2, d2) = pts
    area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
    if abs(area) < 1e-9:
        return
    left, right = max(0, int(min(x0, x1, x2))), min(size - 1, int(max(x0, x1, x2)) + 1)
    top, bottom = max(0, int(min(y0, y1, y2))), min(size - 1, int(max(y0, y1, y2)) + 1)
    for py in range(top, bottom + 1):
        row, near = pixels[py], depth[py]
        y = py + 0.5
        for px in range(left, right + 1):
            x = px + 0.5
            w0 = ((x1 - x) * (y2 - y) - (x2 - x) * (y1 - y)) / area
            w1 = ((x2 - x) * (y0 - y) - (x0 - x) * (y2 - y)) / area
            if w0 >= 0 and w1 >= 0 and w0 + w1 <= 1:
                d = w0 * d0 + w1 * d1 + (1 - w0 - w1) * d2
                if d > near[px]:
                    near[px] = d
                    row[3 * px:3 * px + 3] = rgb


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("model")
    parser.add_argument("clip")
    parser.add_argument("times")
    parser.add_argument("out")
    parser.add_argument("--yaws", default="30")
    parser.add_argument("--pitch", type=float, default=20.0)
    parser.add_argument("--size", type=int, default=240)
    parser.add_argument("--frame", type=float, default=2.4, help="world height in view")
    parser.add_argument("--centre", type=float, default=None, help="world height at the middle")
    args = parser.parse_args()

    glb = Glb(args.model)
    clip = None if args.clip == "-" else args.clip
    times = [float(t) for t in args.times.split(",")]
    yaws = [float(y) for y in args.yaws.split(",")]
    centre = args.frame * 0.42 if args.centre is None else args.centre
    size = args.size
    sheet = [[0] * (3 * size * len(times)) for _ in range(size * len(yaws))]
    for col, t in enumerate(times):
        tris = _ground(args.frame * 0.45) + triangles(glb, clip, t)
        for row, yaw in enumerate(yaws):
            pixels = render(tris, yaw, args.pitch, size, args.frame, centre)
            for y in range(size):
                sheet[row * size + y][3 * size * col:3 * size * (col + 1)] = pixels[y]
    width, height = size * len(times), size * len(yaws)
    rgba = bytearray()
    for line in sheet:
        for i in range(0, len(line), 3):
            rgba.extend((line[i], line[i + 1], line[i + 2], 255))
    write_png(args.out, width, height, bytes(rgba))


if __name__ == "__main__":
    main()
