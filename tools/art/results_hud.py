"""Pictures of the conquest results panel and HUD: the panel's veil, card and scan line, the gold
badge, six rank insignia, the three panel buttons, the experience bar's marker, and the HUD's
button icons and clock plate. Flat shapes in the interface palette (LOOK.md); words are drawn
by the game's own text, never baked into a picture.

Card, button and badge pictures map onto flat boxes with the top row at the box's far (+z) side;
icons map onto quads with the top row up."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from raster import (Canvas, box, capsule, circle, convex, cut, grown, hex_colour, ring,  # noqa: E402
                    shade, write_png)

INK = hex_colour("#1E2228")
PAPER = hex_colour("#F3EFE6")
GOLD = hex_colour("#E8B93C")
STEEL = hex_colour("#3D7BD9")
RED = hex_colour("#D9463D")


def union(*shapes):
    return lambda u, v: min(s(u, v) for s in shapes)


def both(a, b):
    return lambda u, v: max(a(u, v), b(u, v))


def star(x, y, outer, inner):
    """A five-pointed star, point up: five kites meeting in the middle."""
    kites = []
    for i in range(5):
        a = math.radians(90 + 72 * i)
        left, right = a + math.radians(36), a - math.radians(36)
        kites.append(convex([(x, y),
                             (x + inner * math.cos(right), y + inner * math.sin(right)),
                             (x + outer * math.cos(a), y + outer * math.sin(a)),
                             (x + inner * math.cos(left), y + inner * math.sin(left))]))
    return union(*kites)


def chevron(y, width, thickness):
    return union(capsule(-width, y - width * 0.7, 0, y, thickness), capsule(0, y, width, y - width * 0.7, thickness))


def with_alpha(colour, alpha):
    return colour[:3] + (alpha,)


# The card the results sit on: 20 by 13.6 panel units, 25 pixels each.
def card(path):
    unit = 25
    c = Canvas(20 * unit, 340)
    frame = (c.width / 2, c.height / 2, unit, 0)
    c.paint(box(0, -0.12, 10, 6.8, 0.6), with_alpha(INK, 0.35), frame)  # soft drop shadow
    c.paint(box(0, 0, 9.9, 6.7, 0.6), PAPER, frame)
    c.paint(cut(box(0, 0, 9.6, 6.4, 0.45), box(0, 0, 9.5, 6.3, 0.4)), with_alpha(INK, 0.25), frame)
    c.paint(box(0, 4.35, 8.6, 0.05), GOLD, frame)
    c.paint(box(0, 1.0, 0.025, 2.9), with_alpha(INK, 0.18), frame)
    c.save(path, PAPER[:3])


# The veil over the battlefield: dark ink with a faint map grid.
def veil(path):
    size = 128
    out = bytearray()
    for y in range(size):
        for x in range(size):
            line = 1.0 if (x % 32 == 0 or y % 32 == 0) else 0.0
            r, g, b, _ = shade(INK, 1.0 + 0.06 * line)
            out += bytes((round(r * 255), round(g * 255), round(b * 255), 255))
    write_png(path, size, size, bytes(out))


# The scan line: a gold glow that thins out towards both ends.
def scan_line(path):
    width, height = 256, 16
    out = bytearray()
    for y in range(height):
        across = math.exp(-((y + 0.5 - height / 2) / 2.2) ** 2)
        for x in range(width):
            along = math.sin(math.pi * (x + 0.5) / width) ** 0.6
            out += bytes((round(GOLD[0] * 255), round(GOLD[1] * 255), round(GOLD[2] * 255),
                          round(255 * 0.55 * across * along)))
    write_png(path, width, height, bytes(out))


# The gold badge, drawn upside down: it lands after half a turn.
def badge(path):
    c = Canvas(256, 256)
    frame = (128, 128, 110, 180)
    rays = union(*[convex([(0.08 * math.cos(math.radians(a + 90)), 0.08 * math.sin(math.radians(a + 90))),
                           (1.0 * math.cos(math.radians(a)), 1.0 * math.sin(math.radians(a))),
                           (0.08 * math.cos(math.radians(a - 90)), 0.08 * math.sin(math.radians(a - 90)))])
                   for a in range(0, 360, 30)])
    c.paint(rays, with_alpha(GOLD, 0.55), frame)
    c.paint(circle(0, 0, 0.78), shade(GOLD, 0.62), frame)
    c.paint(circle(0, 0, 0.72), GOLD, frame)
    c.paint(ring(0, 0, 0.6, 0.04), shade(GOLD, 0.7), frame)
    c.paint(grown(star(0, 0.02, 0.46, 0.19), 0.04), shade(GOLD, 0.7), frame)
    c.paint(star(0, 0.02, 0.46, 0.19), shade(GOLD, 1.55), frame)
    c.save(path, GOLD[:3])


RANK_MARKS = [
    lambda: chevron(0.2, 0.42, 0.09),
    lambda: union(chevron(0.36, 0.42, 0.09), chevron(0.02, 0.42, 0.09)),
    lambda: box(0, 0.05, 0.42, 0.11, 0.05),
    lambda: union(box(0, 0.22, 0.42, 0.1, 0.05), box(0, -0.12, 0.42, 0.1, 0.05)),
    lambda: star(0, 0.04, 0.46, 0.19),
    lambda: union(star(0, 0.22, 0.3, 0.12), star(-0.32, -0.2, 0.26, 0.1), star(0.32, -0.2, 0.26, 0.1)),
]


# Rank insignia: a round ink plate with a gold rim and the rank's marks.
def rank(path, index):
    c = Canvas(128, 128)
    frame = (64, 64, 58, 0)
    c.paint(circle(0, 0, 1.0), shade(GOLD, 0.7), frame)
    c.paint(circle(0, 0, 0.92), GOLD, frame)
    c.paint(circle(0, 0, 0.82), INK, frame)
    marks = RANK_MARKS[index]()
    c.paint(grown(marks, 0.05), shade(GOLD, 0.55), frame)
    c.paint(marks, GOLD if index < 4 else shade(GOLD, 1.4), frame)
    c.save(path, INK[:3])


def icon_play(x=0.0, y=0.0, s=1.0):
    return convex([(x - 0.3 * s, y - 0.36 * s), (x + 0.38 * s, y), (x - 0.3 * s, y + 0.36 * s)])


def icon_replay(x=0.0, y=0.0, s=1.0):
    arc = cut(ring(x, y, 0.3 * s, 0.11 * s), convex([(x, y), (x + 0.6 * s, y + 0.05 * s), (x + 0.6 * s, y + 0.6 * s)]))
    head = convex([(x + 0.12 * s, y + 0.42 * s), (x + 0.12 * s, y + 0.1 * s), (x + 0.4 * s, y + 0.3 * s)])
    return union(arc, head)


def icon_menu(x=0.0, y=0.0, s=1.0):
    return union(*[box(x, y + d * s, 0.34 * s, 0.055 * s, 0.05 * s) for d in (-0.22, 0, 0.22)])


def icon_back(x=0.0, y=0.0, s=1.0):
    return union(convex([(x - 0.38 * s, y), (x - 0.04 * s, y - 0.32 * s), (x - 0.04 * s, y + 0.32 * s)]),
                 box(x + 0.12 * s, y, 0.2 * s, 0.1 * s))


def icon_pause():
    return union(box(-0.16, 0, 0.08, 0.32, 0.03), box(0.16, 0, 0.08, 0.32, 0.03))


def speaker():
    return union(box(-0.3, 0, 0.09, 0.13, 0.02), convex([(-0.26, -0.13), (-0.04, -0.32), (-0.04, 0.32), (-0.26, 0.13)]))


def icon_sound_on():
    ahead = convex([(-0.08, 0), (0.6, -0.55), (0.6, 0.55)])
    waves = [both(ring(-0.08, 0, r, 0.07), ahead) for r in (0.2, 0.36)]
    return union(speaker(), *waves)


def icon_sound_off():
    cross = union(capsule(0.08, -0.14, 0.36, 0.14, 0.05), capsule(0.08, 0.14, 0.36, -0.14, 0.05))
    return union(speaker(), cross)


# HUD buttons: an ink tile with rounded corners and a paper icon; touch targets of 96 px.
def hud_icon(path, glyph, tile=INK):
    c = Canvas(128, 128)
    frame = (64, 64, 60, 0)
    c.paint(box(0, -0.03, 0.96, 0.96, 0.26), with_alpha(INK, 0.4), frame)
    c.paint(box(0, 0, 0.92, 0.92, 0.24), with_alpha(tile, 0.92), frame)
    c.paint(cut(box(0, 0, 0.92, 0.92, 0.24), box(0, 0, 0.86, 0.86, 0.2)), with_alpha(PAPER, 0.25), frame)
    c.paint(glyph, PAPER, frame)
    c.save(path, tile[:3])


# Results buttons: 3.5 by 1.45 panel units, the icon at the left end and room for the word.
def panel_button(path, fill, glyph_colour, glyph, outline):
    c = Canvas(256, 106)
    unit = 256 / 3.5
    frame = (128, 53, unit, 0)
    c.paint(box(0, 0, 1.72, 0.68, 0.3), fill, frame)
    c.paint(cut(box(0, 0, 1.72, 0.68, 0.3), box(0, 0, 1.64, 0.6, 0.24)), outline, frame)
    c.paint(glyph(-1.2, 0, 0.95), glyph_colour, frame)
    c.save(path, fill[:3])


# The experience marker: a gold pointer dropping onto the bar.
def xp_arrow(path):
    c = Canvas(64, 64)
    frame = (32, 32, 28, 0)
    pointer = convex([(-0.7, 0.6), (0, -0.75), (0.7, 0.6)])
    c.paint(grown(pointer, 0.12), INK, frame)
    c.paint(pointer, GOLD, frame)
    c.save(path, INK[:3])


def clock_plate(path):
    c = Canvas(256, 80)
    frame = (128, 40, 38, 0)
    c.paint(box(0, 0, 3.2, 0.9, 0.9), with_alpha(INK, 0.82), frame)
    c.paint(cut(box(0, 0, 3.2, 0.9, 0.9), box(0, 0, 3.1, 0.8, 0.8)), with_alpha(GOLD, 0.7), frame)
    c.save(path, INK[:3])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures")
    os.makedirs(out, exist_ok=True)
    card(os.path.join(out, "results_card.png"))
    veil(os.path.join(out, "results_veil.png"))
    scan_line(os.path.join(out, "results_scan_line.png"))
    badge(os.path.join(out, "results_gold_badge.png"))
    for index in range(6):
        rank(os.path.join(out, f"rank_{index}.png"), index)
    panel_button(os.path.join(out, "results_button_next.png"), STEEL, PAPER, icon_play, with_alpha(PAPER, 0.35))
    panel_button(os.path.join(out, "results_button_replay.png"), PAPER, INK, icon_replay, with_alpha(INK, 0.6))
    panel_button(os.path.join(out, "results_button_menu.png"), INK, PAPER, icon_menu, with_alpha(PAPER, 0.3))
    xp_arrow(os.path.join(out, "results_xp_arrow.png"))
    hud_icon(os.path.join(out, "hud_pause.png"), icon_pause())
    hud_icon(os.path.join(out, "hud_resume.png"), icon_play(0.04, 0, 1.0), STEEL)
    hud_icon(os.path.join(out, "hud_replay.png"), icon_replay())
    hud_icon(os.path.join(out, "hud_menu.png"), icon_menu())
    hud_icon(os.path.join(out, "hud_back.png"), icon_back())
    hud_icon(os.path.join(out, "hud_sound_on.png"), icon_sound_on())
    hud_icon(os.path.join(out, "hud_sound_off.png"), icon_sound_off(), shade(RED, 0.8))
    clock_plate(os.path.join(out, "hud_clock.png"))


if __name__ == "__main__":
    main()
