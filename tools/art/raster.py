"""A tiny anti-aliased rasteriser: shapes are signed distance functions, painted over an RGBA
canvas, and written out as PNG with nothing but zlib."""

import math
import struct
import zlib


def write_png(path, width, height, rgba):
    """rgba: bytes of width * height * 4, first row at the top."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    stride = width * 4
    raw = b"".join(b"\x00" + rgba[y * stride:(y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, alpha)


def shade(colour, factor):
    """Darker below 1, towards white above 1."""
    r, g, b, a = colour
    if factor <= 1:
        return (r * factor, g * factor, b * factor, a)
    t = min(factor - 1, 1)
    return (r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a)


class Canvas:
    """Premultiplied RGBA floats. Shapes are painted in a local frame: `unit` pixels per shape
    unit, origin at `centre`, y pointing up, optionally turned clockwise by `turn` degrees."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [0.0] * (width * height * 4)

    def paint(self, sdf, colour, frame, reach=None):
        cx, cy, unit, turn = frame
        s, c = math.sin(math.radians(turn)), math.cos(math.radians(turn))
        r, g, b, a = colour
        # Only pixels within `reach` shape units of the centre can be touched.
        x0, x1, y0, y1 = 0, self.width, 0, self.height
        if reach is not None:
            x0, x1 = max(0, int(cx - reach * unit) - 1), min(self.width, int(cx + reach * unit) + 2)
            y0, y1 = max(0, int(cy - reach * unit) - 1), min(self.height, int(cy + reach * unit) + 2)
        px = self.px
        for y in range(y0, y1):
            dy = (cy - (y + 0.5)) / unit
            for x in range(x0, x1):
                dx = (x + 0.5 - cx) / unit
                # Into the shape's frame: its "up" is the heading, turned clockwise on the image.
                u = dx * c - dy * s
                v = dx * s + dy * c
                coverage = 0.5 - sdf(u, v) * unit
                if coverage <= 0:
                    continue
                k = a * (coverage if coverage < 1 else 1.0)
                i = (y * self.width + x) * 4
                keep = 1 - k
                px[i] = r * k + px[i] * keep
                px[i + 1] = g * k + px[i + 1] * keep
                px[i + 2] = b * k + px[i + 2] * keep
                px[i + 3] = k + px[i + 3] * keep

    def rgba_bytes(self, hidden=(0.0, 0.0, 0.0)):
        """Straight-alpha bytes; fully clear pixels carry `hidden` as their colour."""
        out = bytearray(self.width * self.height * 4)
        px = self.px
        for i in range(0, len(px), 4):
            a = px[i + 3]
            if a <= 1e-6:
                rgb = hidden
            else:
                rgb = (px[i] / a, px[i + 1] / a, px[i + 2] / a)
            out[i] = round(min(max(rgb[0], 0), 1) * 255)
            out[i + 1] = round(min(max(rgb[1], 0), 1) * 255)
            out[i + 2] = round(min(max(rgb[2], 0), 1) * 255)
            out[i + 3] = round(min(max(a, 0), 1) * 255)
        return bytes(out)

    def save(self, path, hidden=(0.0, 0.0, 0.0)):
        write_png(path, self.width, self.height, self.rgba_bytes(hidden))


# Signed distance functions in shape units: negative inside.

def circle(x, y, radius):
    return lambda u, v: math.hypot(u - x, v - y) - radius


def ring(x, y, radius, width):
    return lambda u, v: abs(math.hypot(u - x, v - y) - radius) - width / 2


def box(x, y, half_w, half_h, corner=0.0):
    def sdf(u, v):
        qx = abs(u - x) - half_w + corner
        qy = abs(v - y) - half_h + corner
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - corner
    return sdf


def capsule(ax, ay, bx, by, radius):
    ex, ey = bx - ax, by - ay
    length2 = ex * ex + ey * ey

    def sdf(u, v):
        t = ((u - ax) * ex + (v - ay) * ey) / length2
        t = 0 if t < 0 else 1 if t > 1 else t
        return math.hypot(u - ax - ex * t, v - ay - ey * t) - radius
    return sdf


def convex(points):
    """A convex polygon, corners listed counter-clockwise."""
    edges = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        length = math.hypot(x1 - x0, y1 - y0)
        # Outward normal of a counter-clockwise edge.
        edges.append(((y1 - y0) / length, -(x1 - x0) / length, x0, y0))

    def sdf(u, v):
        return max(nx * (u - x0) + ny * (v - y0) for nx, ny, x0, y0 in edges)
    return sdf


def hexagon(radius, flat_top=True):
    start = 0 if flat_top else 30
    return convex([(radius * math.cos(math.radians(start + 60 * i)),
                    radius * math.sin(math.radians(start + 60 * i))) for i in range(6)])


def hex_ring(radius, width, flat_top=True):
    outer = hexagon(radius + width / 2, flat_top)
    inner = hexagon(radius - width / 2, flat_top)
    return lambda u, v: max(outer(u, v), -inner(u, v))


def mirrored(sdf):
    """The shape and its mirror image across the vertical axis."""
    return lambda u, v: sdf(abs(u), v)


def grown(sdf, by):
    return lambda u, v: sdf(u, v) - by


def cut(sdf, away):
    return lambda u, v: max(sdf(u, v), -away(u, v))
