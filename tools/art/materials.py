"""Material files for the conquest board. Base looks carry their colour in the texture and a
white tint, so the selection tint and the reach pulse act on the emblem itself."""

import json
import os
import sys

SIDES = ("neutral", "player", "enemy", "outlander")
SHEET = 1 / 6
# The ground is wide enough to fill the widest view; the grain repeats this often across it so
# a grain keeps its size.
GROUND_GRAIN_SCALE = [48, 48]


def write(out_dir, name, material):
    with open(os.path.join(out_dir, name + ".json"), "w") as f:
        json.dump(material, f, indent=2)
        f.write("\n")


def base_look_names(side):
    """The six looks of a side in the order bases index them: type + 2 * (fortification - 1)."""
    return [f"base_{side}_{kind}_{level}" for level in (1, 2, 3) for kind in ("ground", "aerial")]


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for side in SIDES:
        for name in base_look_names(side):
            write(out_dir, name, {"color": "#FFFFFF", "mainTexture": f"textures/{name}.png", "smoothness": 0.15})
    # Sprite sheets start on frame 0 (top left); the convoy moves the offset as it turns.
    for name, sheet in (("convoy_tank", "tank_sheet"), ("convoy_plane", "plane_sheet")):
        write(out_dir, name, {"color": "#FFFFFF", "mainTexture": f"textures/{sheet}.png",
                              "mainTextureScale": [SHEET, SHEET], "mainTextureOffset": [0, 1 - SHEET],
                              "unlit": True})
    write(out_dir, "board_sand", {"color": "#D8C08A", "mainTexture": "textures/ground_grain.png",
                                  "mainTextureScale": GROUND_GRAIN_SCALE, "smoothness": 0.0})
    write(out_dir, "board_grass", {"color": "#7FA653", "mainTexture": "textures/ground_grain.png",
                                   "mainTextureScale": GROUND_GRAIN_SCALE, "smoothness": 0.0})
    write(out_dir, "board_snow", {"color": "#E6EBF0", "mainTexture": "textures/ground_grain.png",
                                  "mainTextureScale": GROUND_GRAIN_SCALE, "smoothness": 0.05})
    write(out_dir, "board_rock", {"color": "#A88F66", "mainTexture": "textures/ground_grain.png",
                                  "mainTextureScale": [2, 2], "smoothness": 0.05})
    # Under 1 alpha draws blended, so the ring's clear middle stays clear.
    write(out_dir, "selection_ring", {"color": [1, 1, 1, 0.98], "mainTexture": "textures/selection_ring.png",
                                      "unlit": True})
    write(out_dir, "unit_badge", {"color": "#FFFFFF", "mainTexture": "textures/unit_badge.png", "unlit": True})
    # The light plate under a convoy's number, so it reads over any base or ground.
    write(out_dir, "convoy_count", {"color": "#F3EFE6", "unlit": True})


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "materials"))
