"""Writes conquest level scenes from compact map descriptions.

    python3 tools/levels/build_level.py tools/levels/conquest-One-01.map.json [out_dir]
    python3 tools/levels/build_level.py --all [out_dir]

A map lists bases (node number, side, type, fortification, capacity, starting garrison and
board position x, z) and roads between pairs of bases, each with a bend. Every road becomes two
routes, one each way along the same curve, whose points sit at the ground convoys' travel
height; the road itself is drawn once, on the ground. The camera is placed so the whole board
fits a 4:3 screen, and so any wider one, below a band at the top kept for the clock and the HUD.

Every level also gets the match kit (tools/levels/match-kit.json): the entities every match
needs, with "${name}" placeholders filled from the map's "match" object, the kit's defaults
and the values worked out here for the board. Entities only one level needs go into
"extraEntities" as they are written in a scene file."""

import glob
import json
import math
import os
import re
import sys

from camera_framing import FIELD_OF_VIEW, NARROWEST_ASPECT, PITCH, Framing

GROUND_TRAVEL_HEIGHT = 0.21  # ground convoys ride here and must pass within reach of route points
BASE_HEIGHT = 0.23           # between the two travel heights, so straight arrivals succeed too
ROAD_HEIGHT = 0.02
POINT_SPACING = 0.9          # route points along a road
ROAD_SAMPLE = 0.2            # road line resolution
HERE = os.path.dirname(os.path.abspath(__file__))
KIT_PATH = os.path.join(HERE, "match-kit.json")
PLACEHOLDER = re.compile(r"\$\{(\w+)\}")
# Where the tap handler parks the selection ring between selections; a rock covers it.
RING_PARKING = (-12.0, 10.0)

# Base marker width by capacity, as the base sizes itself.
SIZE_BANDS = ((30, 1.9), (60, 2.3), (100, 2.7), (1_000_000, 3.1))


def base_width(capacity):
    for highest, width in SIZE_BANDS:
        if capacity <= highest:
            return width
    return SIZE_BANDS[-1][1]


def curve(a, b, bend):
    """A quadratic curve from a to b bowed sideways by `bend` (a fraction of the length)."""
    mx, mz = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    dx, dz = b[0] - a[0], b[1] - a[1]
    # The side is taken from the lower node number's end so both directions bow alike.
    control = (mx - dz * bend * 0.5, mz + dx * bend * 0.5)

    def at(t):
        u = 1 - t
        return (u * u * a[0] + 2 * u * t * control[0] + t * t * b[0],
                u * u * a[1] + 2 * u * t * control[1] + t * t * b[1])
    return at


def arc_points(at, spacing, start=0.0, end=None):
    """Points along the curve about `spacing` apart, by arc length, from `start` to `end`."""
    samples = [at(i / 400) for i in range(401)]
    lengths = [0.0]
    for p, q in zip(samples, samples[1:]):
        lengths.append(lengths[-1] + math.dist(p, q))
    total = lengths[-1]
    end = total if end is None else end
    count = max(1, round((end - start) / spacing))
    points, j = [], 0
    for k in range(count + 1):
        wanted = start + (end - start) * k / count
        while j < len(lengths) - 2 and lengths[j + 1] < wanted:
            j += 1
        span = lengths[j + 1] - lengths[j]
        t = 0 if span == 0 else (wanted - lengths[j]) / span
        p, q = samples[j], samples[j + 1]
        points.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return points, total


def r4(v):
    return round(v, 4)


def route_name(a, b):
    return f"Route_{a}_to_{b}"


def make_routes(bases, road):
    a, b = road["between"]
    lo, hi = min(a, b), max(a, b)
    bend = road.get("bend", 0.0) if a == lo else -road.get("bend", 0.0)
    start, end = bases[lo]["at"], bases[hi]["at"]
    forward = curve(start, end, bend)
    points, total = arc_points(forward, POINT_SPACING)
    # The road stops at the markers' rims so the emblems stay clean.
    road_line, _ = arc_points(forward, ROAD_SAMPLE, base_width(bases[lo]["capacity"]) / 2,
                              total - base_width(bases[hi]["capacity"]) / 2)
    routes = []
    for origin, target, path, draws_road in ((lo, hi, points, True), (hi, lo, points[::-1], False)):
        # The first point would be the base itself; convoys start there anyway.
        children = [{"name": f"Point_{i}", "transform": {"position": [r4(x), GROUND_TRAVEL_HEIGHT, r4(z)]}}
                    for i, (x, z) in enumerate(path[1:])]
        line = {"type": "LineRenderer"}
        if draws_road:
            line["positions"] = [[r4(x), ROAD_HEIGHT, r4(z)] for x, z in road_line]
        else:
            line["enabled"] = False  # the way back is the same road, drawn once
        routes.append({"template": "templates/Route.json", "name": route_name(origin, target),
                       "components": [{"type": "pathManager", "fromNodeID": origin, "toNodeID": target}, line],
                       "children": children})
    return routes


def neighbours(bases, roads):
    out = {node: [] for node in bases}
    for road in roads:
        a, b = road["between"]
        out[a].append(b)
        out[b].append(a)
    return out


def make_base(base, reach):
    node = base["node"]
    x, z = base["at"]
    width = base_width(base["capacity"])
    entry = {"template": "templates/Base.json", "name": f"Base_{node}",
             "transform": {"position": [x, BASE_HEIGHT, z], "scale": [width, 0.001, width]},
             "components": [{"type": "baseManager", "baseAlliance": base["side"], "baseAppliance": base["type"],
                             "nodeID": node, "nodesInReach": reach,
                             "pathsToNodesInReach": [route_name(node, other) for other in reach],
                             "baseCapacity": base["capacity"], "baseStartingPopulation": base["garrison"],
                             "baseFortification": base["fortification"]}]}
    if base["type"] == "aerial":
        entry["components"].append({"type": "MeshRenderer", "mesh": "meshes/hexagon.obj"})
    return entry


def place_camera(bases):
    return [r4(v) for v in Framing(bases, base_width, BASE_HEIGHT).place()]


def make_rock(index, rock):
    x, z = rock["at"]
    sx, sy, sz = rock.get("size", [1.6, 0.7, 1.3])
    return {"name": f"Rock_{index}",
            "transform": {"position": [x, 0.0, z], "rotation": [0, rock.get("turn", 0), 0], "scale": [sx, sy, sz]},
            "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": "materials/board_rock.json"}]}


def build(description):
    bases = {b["node"]: b for b in description["bases"]}
    roads = description["roads"]
    for road in roads:
        for node in road["between"]:
            if node not in bases:
                raise SystemExit(f"road {road['between']} names no base {node}")
    reach = neighbours(bases, roads)
    camera = place_camera(bases)
    entities = [
        {"name": "Main Camera", "tag": "MainCamera",
         "transform": {"position": camera, "rotation": [PITCH, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": FIELD_OF_VIEW, "narrowestAspect": NARROWEST_ASPECT,
                         "backgroundColor": "#C9B27C"},
                        {"type": "AudioListener"}]},
        {"name": "Sun", "transform": {"rotation": [55, 150, 0]},
         "components": [{"type": "Light", "lightType": "directional", "color": "#FFF4E0", "intensity": 1.0,
                         "shadows": True},
                        {"type": "SceneLighting", "ambientColor": [0.52, 0.52, 0.56, 1]}]},
        {"template": "templates/Deactivator.json", "name": "Ground",
         "components": [{"type": "MeshRenderer", "material": description.get("ground", "materials/board_sand.json")}]},
        {"template": "templates/SelectionRing.json", "name": "SelectionRing"},
        {"name": "TapHandler", "tag": "GlobalTouchManager",
         "components": [{"type": "globalTouchManager", "selectionCircle": "SelectionRing"}]},
        # The experience bar tells a level from a menu by this name.
        {"name": "___SceneGraph", "components": [{"type": "sceneGraph"}]},
    ]
    entities += [make_base(bases[node], reach[node]) for node in sorted(bases)]
    for road in roads:
        entities += make_routes(bases, road)
    # Wide enough to hide the ring stretched for the largest base.
    rocks = [{"at": list(RING_PARKING), "size": [4.4, 1.4, 2.4], "turn": 0}] + description.get("scenery", [])
    entities += [make_rock(i, rock) for i, rock in enumerate(rocks)]
    entities += match_kit(description)
    entities += description.get("extraEntities", [])
    return {"entities": entities}


def fill(value, values):
    """The value with its placeholders filled: a string that is one placeholder takes the
    value's own type; placeholders inside a longer string are written as text."""
    if isinstance(value, dict):
        return {key: fill(item, values) for key, item in value.items()}
    if isinstance(value, list):
        return [fill(item, values) for item in value]
    if not isinstance(value, str):
        return value

    def known(name):
        if name not in values:
            raise SystemExit(f"the match kit asks for ${{{name}}}, which nothing provides")
        return values[name]
    whole = PLACEHOLDER.fullmatch(value)
    if whole:
        return known(whole.group(1))
    return PLACEHOLDER.sub(lambda m: as_text(known(m.group(1))), value)


def as_text(value):
    return value if isinstance(value, str) else json.dumps(value)


def match_kit(description):
    with open(KIT_PATH) as f:
        kit = json.load(f)
    values = dict(kit["defaults"])
    values.update({"scene": description["scene"], "facingCamera": [PITCH, 0, 0]})
    match = description.get("match", {})
    for key in match:
        if key not in kit["defaults"]:
            raise SystemExit(f"{description['scene']}: the match kit has no setting \"{key}\"")
    values.update(match)
    # Worked out from the map, so a level cannot say otherwise.
    values["outlanders"] = any(base["side"] == "outlander" for base in description["bases"])
    values["numberOfWaves"] = len(values["wavesPower"])
    values["wavesSendFlag"] = [False] * len(values["wavesPower"])
    # An entity with "onlyIf" joins the level only when that setting is on.
    chosen = [entity for entity in kit["entities"] if "onlyIf" not in entity or values[entity["onlyIf"]]]
    return fill([{k: v for k, v in entity.items() if k != "onlyIf"} for entity in chosen], values)


def write_level(map_path, out_dir):
    with open(map_path) as f:
        description = json.load(f)
    scene = build(description)
    out = os.path.join(out_dir, description["scene"] + ".json")
    with open(out, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print(out)


def main(args):
    if not args:
        raise SystemExit(__doc__)
    maps = sorted(glob.glob(os.path.join(HERE, "*.map.json"))) if args[0] == "--all" else [args[0]]
    out_dir = args[1] if len(args) > 1 else os.path.join(HERE, "..", "..", "assets", "scenes")
    os.makedirs(out_dir, exist_ok=True)
    for map_path in maps:
        write_level(map_path, out_dir)


if __name__ == "__main__":
    main(sys.argv[1:])
