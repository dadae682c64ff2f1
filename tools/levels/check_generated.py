"""Checks that the quick standard-library generators still write exactly the committed assets.

    python3 tools/levels/check_generated.py

Left out: the sound and music scripts (they need espeak-ng and sox) and the two slow picture
generators, tools/art/emblems.py and tools/art/vehicles.py (several seconds each)."""

import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Each generator: its script, the arguments before the output folder, and the committed folder
# that stands for the output folder.
GENERATORS = (
    ("tools/levels/build_level.py", ["--all"], "assets/scenes"),
    ("tools/levels/build_level_select.py", [], "assets/scenes"),
    ("tools/ui/tutorial.py", [], "assets/templates"),
    ("tools/art/materials.py", [], "assets/materials"),
    ("tools/art/results_materials.py", [], "assets/materials"),
    ("tools/art/hex_mesh.py", [], "assets/meshes"),
    ("tools/art/ambience.py", [], "assets"),
    ("tools/art/wave_markers.py", [], "assets"),
    ("tools/art/results_hud.py", [], "assets/textures"),
    ("tools/showcase/make_textures.py", [], "assets/textures/showcase"),
)


def same_bytes(a, b):
    with open(a, "rb") as first, open(b, "rb") as second:
        return first.read() == second.read()


def compare(written, committed):
    """The problems with one generator's output, and how many files it wrote."""
    problems, count = [], 0
    for folder, _, names in os.walk(written):
        for name in sorted(names):
            count += 1
            inside = os.path.relpath(os.path.join(folder, name), written)
            shipped = os.path.join(committed, inside)
            shown = os.path.relpath(shipped, ROOT)
            if not os.path.isfile(shipped):
                problems.append(f"not committed: {shown}")
            elif not same_bytes(os.path.join(folder, name), shipped):
                problems.append(f"differs: {shown}")
    return problems, count


def main():
    problems, checked = [], 0
    with tempfile.TemporaryDirectory() as scratch:
        # Every generator gets a folder of its own and they all run at once.
        runs = []
        for index, (script, args, committed) in enumerate(GENERATORS):
            out = os.path.join(scratch, str(index))
            os.makedirs(out)
            process = subprocess.Popen([sys.executable, script, *args, out], cwd=ROOT,
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            runs.append((script, committed, out, process))
        for script, committed, out, process in runs:
            output, _ = process.communicate()
            if process.returncode != 0:
                problems.append(f"{script} failed:\n{output}")
                continue
            found, count = compare(out, os.path.join(ROOT, committed))
            # A generator that ignores its output folder would write over the committed files.
            if count == 0:
                found.append(f"{script} wrote nothing into the folder it was given")
            problems += found
            checked += count
    for problem in problems:
        print(problem)
    if problems:
        print(f"generated assets: {len(problems)} out of step; run the generators and commit what they write")
        return 1
    print(f"generated assets: all {checked} files match their generators")
    return 0


if __name__ == "__main__":
    sys.exit(main())
