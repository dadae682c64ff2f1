"""Board ambience: a soft cloud sprite with its ground shadow, the sweeping scan line, and the
materials that show them, the loading veil and the board's back button. Everything else about them lives in the
templates (CloudFX, ScanLine, LoadingVeil)."""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import raster  # noqa: E402

# Puffs of the cloud as (x, y, radius) in a frame 2 units wide and 1.2 high, flat along the
# bottom like a cumulus seen from a little off vertical.
PUFFS = [(-0.62, -0.10, 0.30), (-0.28, 0.08, 0.38), (0.10, 0.16, 0.42), (0.48, 0.02, 0.32),
         (0.74, -0.14, 0.20), (-0.05, -0.18, 0.34), (0.34, -0.20, 0.28), (-0.45, -0.22, 0.24)]
CLOUD_SIZE = (256, 160)
SOFTNESS = 0.09  # shape units of feathered edge


def smoothstep(e0, e1, x):
    t = min(max((x - e0) / (e1 - e0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def cloud_field(u, v):
    """Signed distance to the union of puffs, negative inside."""
    return min(math.hypot(u - x, v - y) - r for x, y, r in PUFFS)


def cloud_image(shadow):
    width, height = CLOUD_SIZE
    unit = width / 2.2
    out = bytearray(width * height * 4)
    for py in range(height):
        v = (height / 2 - (py + 0.5)) / unit
        for px in range(width):
            u = (px + 0.5 - width / 2) / unit
            d = cloud_field(u, v)
            alpha = 1 - smoothstep(-SOFTNESS, SOFTNESS, d)
            if shadow:
                rgb = (0.16, 0.15, 0.14)
                alpha *= 0.9
            else:
                # Lit from the top: brighter crowns, a cool grey underside.
                lift = smoothstep(-0.45, 0.35, v) * 0.6 + smoothstep(-0.3, 0.0, -d) * 0.4
                rgb = tuple(lo + (hi - lo) * lift for lo, hi in zip((0.80, 0.83, 0.88), (1.0, 1.0, 1.0)))
            i = (py * width + px) * 4
            out[i:i + 4] = bytes(round(min(max(c, 0), 1) * 255) for c in (*rgb, alpha))
    return width, height, bytes(out)


def scan_line_image():
    """A bright core with a steel-blue glow across the line, fading out at both ends."""
    width, height = 256, 32
    core = raster.hex_colour("#F3EFE6")
    glow = raster.hex_colour("#3D7BD9")
    out = bytearray(width * height * 4)
    for py in range(height):
        across = abs((py + 0.5) / height - 0.5) * 2  # 0 in the middle, 1 at the edges
        core_k = math.exp(-(across / 0.12) ** 2)
        glow_k = math.exp(-(across / 0.45) ** 2) * 0.55
        for px in range(width):
            along = (px + 0.5) / width
            ends = smoothstep(0.0, 0.12, along) * smoothstep(1.0, 0.88, along)
            alpha = min(core_k + glow_k, 1.0) * ends
            mix = core_k / (core_k + glow_k + 1e-6)
            rgb = [g + (c - g) * mix for c, g in zip(core[:3], glow[:3])]
            i = (py * width + px) * 4
            out[i:i + 4] = bytes(round(min(max(c, 0), 1) * 255) for c in (*rgb, alpha))
    return width, height, bytes(out)


def write_material(out_dir, name, material):
    with open(os.path.join(out_dir, "materials", name + ".json"), "w") as f:
        json.dump(material, f, indent=2)
        f.write("\n")


def main(out_dir):
    for sub in ("textures", "materials"):
        os.makedirs(os.path.join(out_dir, sub), exist_ok=True)
    for name, image in (("cloud", cloud_image(False)), ("cloud_shadow", cloud_image(True)),
                        ("scan_line", scan_line_image())):
        raster.write_png(os.path.join(out_dir, "textures", name + ".png"), *image)
    # A colour alpha below 1 draws them blended, so their feathered edges stay soft.
    write_material(out_dir, "cloud", {"color": "#FFFFFFE0", "mainTexture": "textures/cloud.png", "unlit": True})
    write_material(out_dir, "cloud_shadow", {"color": "#FFFFFF40", "mainTexture": "textures/cloud_shadow.png",
                                             "unlit": True})
    write_material(out_dir, "scan_line", {"color": "#FFFFFFD8", "mainTexture": "textures/scan_line.png",
                                          "unlit": True})
    write_material(out_dir, "back_button", {"color": "#1E2228", "smoothness": 0.3})
    # The veil's alpha is driven by the loading overlay; it starts clear.
    write_material(out_dir, "loading_veil", {"color": "#1E222800", "unlit": True})


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
