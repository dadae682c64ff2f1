"""Builds the castle battle's models (units, arrow, castles, flags) as .glb files.

    python3 tools/models/build_models.py [out_dir]   writes them (default assets/models)
    python3 tools/models/build_models.py --check     fails when the committed files differ
"""

import filecmp
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import castle  # noqa: E402
import flag  # noqa: E402
import units  # noqa: E402
from palette import SIDES  # noqa: E402

DEFAULT_OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "models")


def models():
    """File name to a function making its bytes, in a fixed order."""
    out = {}
    for kind in units.KINDS:
        for side in SIDES:
            out["%s_%s.glb" % (kind, side)] = lambda kind=kind, side=side: units.build_unit(kind, side)
    out["arrow.glb"] = units.build_arrow
    for side in SIDES:
        out["castle_%s.glb" % side] = lambda side=side: castle.build_castle(side)
        out["flag_%s.glb" % side] = lambda side=side: flag.build_flag(side)
    return out


def write_all(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for name, make in models().items():
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(make())


def check(committed):
    """Names of the files that a fresh build would change, add or leave behind."""
    with tempfile.TemporaryDirectory() as fresh:
        write_all(fresh)
        names = sorted(set(os.listdir(fresh)) | {n for n in os.listdir(committed) if n.endswith(".glb")})
        return [n for n in names if not (os.path.exists(os.path.join(committed, n)) and
                                         os.path.exists(os.path.join(fresh, n)) and
                                         filecmp.cmp(os.path.join(committed, n),
                                                     os.path.join(fresh, n), shallow=False))]


if __name__ == "__main__":
    args = sys.argv[1:]
    if args and args[0] == "--check":
        stale = check(args[1] if len(args) > 1 else DEFAULT_OUT)
        for name in stale:
            print("models: %s is not what the generator makes; run tools/models/build_models.py" % name)
        sys.exit(1 if stale else 0)
    write_all(args[0] if args else DEFAULT_OUT)
