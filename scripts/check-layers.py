#!/usr/bin/env python3
"""Fails on an include that breaks the source layout's layering.

The order is the one src/platform/CMakeLists.txt and src/CMakeLists.txt build the modules in,
and the README's "Layout" section must list the same order. A module may include itself and
the modules before it; the games may include the whole platform, the app everything. A
library's headers, and a module's backend files (those that speak the library), stay inside
the module that owns them.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

# Third-party headers and the one module allowed to include each.
LIBRARIES = {
    r"SDL_mixer\.h": {"platform/audio"},
    r"SDL[_.]\w*": {"platform/window", "platform/audio"},
    r"epoxy/": {"platform/window", "platform/render"},
    r"(bt\w+\.h|LinearMath/|BulletCollision/|BulletDynamics/)": {"platform/physics"},
    r"(Recast|Detour)\w*\.h": {"platform/nav"},
    r"sqlite3\.h": {"platform/store"},
    r"enet/": {"platform/net"},
    r"httplib\.h": {"platform/net", "matchmaker"},
    r"tiny_gltf\.h": {"platform/render"},
    r"CLI/": {"app"},
}

# Files that speak a library for their module: nothing outside the module includes them.
BACKENDS = [
    r"platform/physics/Bullet\w+\.h",
    r"platform/nav/NavMeshBackend\.h",
    r"platform/store/Sqlite\w+\.h",
    r"platform/render/gl/\w+\.h",
    r"platform/audio/Sdl\w+\.h",
    r"platform/window/Sdl\w+\.h",
    r"platform/net/Enet\w+\.h",
]


def listed_order(cmake_file, variable):
    text = (SRC / cmake_file).read_text()
    match = re.search(r"foreach\(" + variable + r" ([^)]*)\)", text)
    if not match:
        sys.exit(f"check-layers: no foreach({variable} ...) in src/{cmake_file}")
    return match.group(1).split()


def layer_ranks():
    platform = ["platform/" + m for m in listed_order("platform/CMakeLists.txt", "module")]
    games = listed_order("CMakeLists.txt", "game")
    # A folder joins the order once it exists.
    platform = [m for m in platform if (SRC / m).is_dir()]
    games = [g for g in games if (SRC / g).is_dir()]
    ranks = {name: i for i, name in enumerate(platform + games + ["app"])}
    ranks["matchmaker"] = ranks["app"]
    return platform, games, ranks


def readme_agrees(platform, games):
    """The README's Layout names the modules and games in the build's order."""
    text = (ROOT / "README.md").read_text()
    section = text.split("## Layout", 1)[-1].split("\n## ", 1)[0]
    problems = []
    for kind, names in (("platform modules", [p.split("/")[1] for p in platform]), ("game folders", games)):
        places = []
        for name in names:
            found = re.search(r"`(?:src/)?(?:platform/)?" + re.escape(name) + r"/`", section)
            if not found:
                problems.append(f"README Layout does not name `{name}/`")
            else:
                places.append((found.start(), name))
        order = [n for _, n in sorted(places)]
        if order != [n for n in names if n in order]:
            problems.append(f"README Layout lists the {kind} as {order}, the build as {names}")
    return problems


def module_of(path):
    parts = path.relative_to(SRC).parts
    return "/".join(parts[:2]) if parts[0] == "platform" else parts[0]


def headers_beside_code():
    """A header sits beside the code that implements it."""
    sources = {}
    for path in SRC.rglob("*.cpp"):
        sources.setdefault(path.stem, []).append(path.parent)
    problems = []
    for header in SRC.rglob("*.h"):
        folders = sources.get(header.stem, [])
        if folders and header.parent not in folders:
            where = ", ".join(str(f.relative_to(ROOT)) for f in folders)
            problems.append(f"{header.relative_to(ROOT)}: its code is in {where}")
    return problems


def main():
    platform, games, ranks = layer_ranks()
    problems = readme_agrees(platform, games) + headers_beside_code()
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        here = module_of(path)
        rank = ranks.get(here)
        if rank is None:
            problems.append(f"{path.relative_to(ROOT)}: folder {here} is not in the build order")
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            where = f"{path.relative_to(ROOT)}:{number}"
            local = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            system = re.match(r"\s*#\s*include\s+<([^>]+)>", line)
            if local:
                target = local.group(1)
                there = module_of(SRC / target)
                if there not in ranks:
                    problems.append(f"{where}: includes {target} from outside the layout")
                elif ranks[there] > rank:
                    problems.append(f"{where}: {here} includes {target}, which {there} holds above it")
                elif there != here and any(re.fullmatch(b, target) for b in BACKENDS):
                    problems.append(f"{where}: {here} includes {target}, a backend file of {there}")
            elif system:
                for pattern, owners in LIBRARIES.items():
                    if re.match(pattern, system.group(1)) and here not in owners:
                        problems.append(f"{where}: {here} includes <{system.group(1)}>, which only "
                                        f"{', '.join(sorted(owners))} may")
                        break
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(f"check-layers: {len(problems)} include(s) break the layout")
    print(f"check-layers: {len(ranks) - 1} modules in order, every include keeps to it")


main()
