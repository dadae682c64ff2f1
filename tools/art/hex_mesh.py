"""The aerial base marker: a flat hexagon one unit across its corners, facing up, with
texture coordinates laid like the built-in disc's (u along +x, v along +z)."""

import math
import os
import sys


def hexagon_obj():
    lines = ["# flat hexagon, corners on +x and -x, facing +y", "v 0 0 0", "vt 0.5 0.5"]
    for i in range(6):
        a = math.radians(60 * i)
        x, z = 0.5 * math.cos(a), 0.5 * math.sin(a)
        lines.append(f"v {x:.6f} 0 {z:.6f}")
        lines.append(f"vt {0.5 + x:.6f} {0.5 + z:.6f}")
    lines.append("vn 0 1 0")
    for i in range(6):
        here, ahead = 2 + i, 2 + (i + 1) % 6
        # Centre, next corner, this corner: the turn faces up.
        lines.append(f"f 1/1/1 {ahead}/{ahead}/1 {here}/{here}/1")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "meshes")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "hexagon.obj"), "w") as f:
        f.write(hexagon_obj())
