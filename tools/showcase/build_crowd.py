#!/usr/bin/env python3
"""Writes assets/scenes/showcase-crowd.json: 200 soldiers of the four unit kinds, both sides,
in ranks on a field, each cross-fading through its clips on a cycle of its own.

Run from the repository's root: python3 tools/showcase/build_crowd.py [OUTPUT_FOLDER]
"""

import json
import pathlib
import sys

KINDS = ["knight", "archer", "heavy", "fast"]
CLIPS = ["Running", "Attacking", "Idle"]
COLUMNS, ROWS, SPACING = 20, 10, 1.6


def soldier(column, row):
    kind = KINDS[(column // 5 + row) % len(KINDS)]
    side = "blue" if row < ROWS // 2 else "red"
    # The two sides face each other across the middle of the field.
    facing = 0 if side == "blue" else 180
    x = (column - (COLUMNS - 1) / 2) * SPACING
    z = (row - (ROWS - 1) / 2) * SPACING + (-1.2 if side == "blue" else 1.2)
    return {
        "name": f"{kind}-{column}-{row}",
        "model": f"models/{kind}_{side}.glb",
        "transform": {"position": [round(x, 3), 0, round(z, 3)], "rotation": [0, facing, 0]},
        "components": [
            {"type": "Animation", "playAutomatically": False},
            # Offsets spread over the cycle, so neighbours are never in step.
            {"type": "ClipCycle", "clips": CLIPS, "hold": 2.5, "fade": 0.4,
             "offset": round(((column * 7 + row * 13) % 30) * 0.25, 2)},
        ],
    }


def scene():
    entities = [
        {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 14, -24], "rotation": [30, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": 50, "backgroundColor": "#8DB4DA"}]},
        {"name": "Lighting", "components": [{"type": "SceneLighting", "ambientColor": [0.42, 0.45, 0.5]}]},
        {"name": "Sun", "transform": {"rotation": [50, -35, 0]},
         "components": [{"type": "Light", "color": "#FFF4E0", "intensity": 1.0, "shadows": True}]},
        {"name": "Ground", "transform": {"scale": [5, 1, 3]},
         "components": [{"type": "MeshRenderer", "mesh": "plane", "material": "materials/grass.json", "castShadows": False}]},
    ]
    entities += [soldier(c, r) for r in range(ROWS) for c in range(COLUMNS)]
    return {"entities": entities}


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/scenes")
    out.mkdir(parents=True, exist_ok=True)
    with open(out / "showcase-crowd.json", "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
