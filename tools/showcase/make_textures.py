#!/usr/bin/env python3
"""Pictures for the showcase scene: a waving banner sprite sheet, a coin icon and a charge
ring. Each pixel averages a 4 x 4 grid of samples, so edges come out smooth; only the
standard library is used. Writes into assets/textures/showcase/ unless given a folder."""

import math
import os
import struct
import sys
import zlib

SAMPLES = 4
STEEL = (0x3D, 0x7B, 0xD9)
GOLD = (0xE8, 0xB9, 0x3C)
INK = (0x1E, 0x22, 0x28)
PAPER = (0xF3, 0xEF, 0xE6)


def save_png(path, width, height, pixels):
    """pixels: a list of (r, g, b, a) tuples in 0..255, top row first."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for r, g, b, a in pixels[y * width:(y + 1) * width]:
            rows += bytes((r, g, b, a))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        f.write(chunk(b"IEND", b""))


def render(width, height, colour_at):
    """colour_at(x, y) -> (r, g, b, a) with a in 0..1 or None, for a point in pixels (y down).
    Colours are averaged with their coverage, so edges blend into clear."""
    pixels = []
    step = 1.0 / SAMPLES
    for py in range(height):
        for px in range(width):
            r = g = b = cover = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    hit = colour_at(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    if hit:
                        r += hit[0] * hit[3]
                        g += hit[1] * hit[3]
                        b += hit[2] * hit[3]
                        cover += hit[3]
            n = SAMPLES * SAMPLES
            if cover <= 0.0:
                pixels.append((0, 0, 0, 0))
            else:
                pixels.append((round(r / cover), round(g / cover), round(b / cover), round(255 * cover / n)))
    return pixels


def scaled(colour, factor):
    return tuple(max(0, min(255, c * factor)) for c in colour)


def banner_frame(phase):
    """One 128 x 128 frame: a pole with a steel-blue banner rippling away from it and a gold
    ring riding the ripple. `phase` is the wave's position in turns."""
    pole_left, pole_right, top, bottom = 14.0, 21.0, 10.0, 124.0
    cloth_top, cloth_height, cloth_end = 16.0, 58.0, 118.0

    def wave(x):
        reach = (x - pole_right) / (cloth_end - pole_right)
        return 6.0 * reach * math.sin(2 * math.pi * (x / 70.0 - phase))

    def colour_at(x, y):
        if pole_left <= x <= pole_right and top <= y <= bottom:
            return scaled(INK, 1.4 if x < pole_left + 2 else 1.0) + (1.0,)
        if pole_left - 2 <= x <= pole_right + 2 and top - 5 <= y <= top:
            return GOLD + (1.0,)  # finial
        if not pole_right < x <= cloth_end:
            return None
        shift = wave(x)
        # The loose end tapers into a swallowtail.
        notch = max(0.0, x - (cloth_end - 16)) * 1.6
        inside = cloth_top + shift <= y <= cloth_top + cloth_height + shift
        centre = cloth_top + cloth_height / 2 + shift
        if not inside or abs(y - centre) < notch:
            return None
        light = 1.0 + 0.09 * (wave(x + 0.5) - wave(x - 0.5))
        ring_x, ring_y = 66.0, centre
        d = math.hypot(x - ring_x, (y - ring_y) * 1.05)
        if 11.0 <= d <= 16.0:
            return scaled(GOLD, light) + (1.0,)
        if d <= 5.5:
            return scaled(GOLD, light) + (1.0,)
        return scaled(STEEL, light) + (1.0,)

    return colour_at


def banner_sheet(columns=4, rows=2, cell=128):
    frames = [banner_frame(i / (columns * rows)) for i in range(columns * rows)]

    def colour_at(x, y):
        column, row = int(x // cell), int(y // cell)
        return frames[row * columns + column](x - column * cell, y - row * cell)

    return columns * cell, rows * cell, colour_at


def coin(size=64):
    c = size / 2

    def colour_at(x, y):
        d = math.hypot(x - c, y - c)
        if d > c - 2:
            return None
        if d > c - 7:
            return scaled(GOLD, 0.8) + (1.0,)
        # A raised bar across the face, lit from the top-left.
        if abs(y - c) < 5 and abs(x - c) < 13:
            return scaled(GOLD, 1.25) + (1.0,)
        return scaled(GOLD, 1.0 + 0.15 * (c - y) / c) + (1.0,)

    return size, size, colour_at


def ring(size=128):
    c = size / 2

    def colour_at(x, y):
        d = math.hypot(x - c, y - c)
        return (255, 255, 255, 1.0) if c * 0.72 <= d <= c - 2 else None

    return size, size, colour_at


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "textures", "showcase")
    os.makedirs(out, exist_ok=True)
    for name, (width, height, colour_at) in {"banner_sheet": banner_sheet(), "coin": coin(), "ring": ring()}.items():
        save_png(os.path.join(out, name + ".png"), width, height, render(width, height, colour_at))
        print("wrote", name + ".png", width, "x", height)


if __name__ == "__main__":
    main()
