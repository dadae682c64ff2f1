"""Writes the castle battle's scene, unit templates, effects and materials from a description.

    python3 tools/castle/build_battle.py [out_dir]

tools/castle/battle.json gives the field, the camera, the two sides' colours and tags, the
castles, the enemy spawn points, the rocks units walk around, the economy and the unit kinds
(four for each side: their model or weapon shape, price, lives, damage, speed, sight and reach).
A unit's body is its kind's rigged model in its side's colour, or, without one, primitives in
that colour told apart by their weapon (sword, bow, shield, spear) and size; each has a navigation agent, a body collider, a clip player with "Running"
and "Attacking", a world-space health bar and, for the player's, a selection ring. The scene
gets the deployment on "Manager", the enemy spawner, the move marker, the bomb's range light and
the battle's interface. Writes into the assets folder, or into out_dir for a trial."""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DESCRIPTION = os.path.join(HERE, "battle.json")

INK = "#1E2228"
PAPER = "#F3EFE6"
GOLD = "#E8B93C"
STONE = "#B8B2A7"
UNIT_HEIGHT = 1.9
HEALTH_BAR_HEIGHT = 2.4  # above the head, per metre of unit scale


def hex_rgb(color):
    return [round(int(color[i:i + 2], 16) / 255, 3) for i in (1, 3, 5)]


def darker(color, by):
    return "#%02X%02X%02X" % tuple(int(int(color[i:i + 2], 16) * by) for i in (1, 3, 5))


def pose(position=None, rotation=None, scale=None):
    out = {}
    if position is not None:
        out["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        out["rotation"] = [round(v, 3) for v in rotation]
    if scale is not None:
        out["scale"] = [round(v, 3) for v in scale]
    return out


def shape(name, mesh, material, position, scale, rotation=None, shadows=True):
    entity = {"name": name, "transform": pose(position, rotation, scale),
              "components": [{"type": "MeshRenderer", "mesh": mesh, "material": material}]}
    if not shadows:
        entity["components"][0]["castShadows"] = False
    return entity


def materials(d):
    player, enemy = d["sides"]["player"]["color"], d["sides"]["enemy"]["color"]
    return {
        "castle_blue.json": {"color": player, "smoothness": 0.3},
        "castle_red.json": {"color": enemy, "smoothness": 0.3},
        "castle_blue_dark.json": {"color": darker(player, 0.6), "smoothness": 0.2},
        "castle_red_dark.json": {"color": darker(enemy, 0.6), "smoothness": 0.2},
        "castle_grass.json": {"color": "#6E9C45", "smoothness": 0.0},
        "castle_stone.json": {"color": STONE, "smoothness": 0.1},
        "castle_rock.json": {"color": "#8A8378", "smoothness": 0.05},
        "castle_steel.json": {"color": "#D5D9DE", "smoothness": 0.7},
        "castle_wood.json": {"color": "#8A5A2B", "smoothness": 0.1},
        "castle_skin.json": {"color": "#E9C9A3", "smoothness": 0.2},
        "castle_gate.json": {"color": "#3A2F26", "smoothness": 0.1},
        "castle_gold.json": {"color": GOLD, "unlit": True},
    }


def weapon(kind, steel, wood, side_dark):
    """The silhouette: what the unit holds."""
    if kind == "sword":
        return [shape("Sword", "cube", steel, [0.48, 1.05, 0.3], [0.1, 1.0, 0.06], [20, 0, 0]),
                shape("Guard", "cube", wood, [0.48, 0.62, 0.17], [0.3, 0.07, 0.08], [20, 0, 0])]
    if kind == "bow":
        return [shape("Bow", "cylinder", wood, [0.5, 1.1, 0.22], [0.07, 0.55, 0.07], [0, 0, 12]),
                shape("Quiver", "cylinder", wood, [-0.2, 1.2, -0.38], [0.18, 0.3, 0.18], [-20, 0, 0])]
    if kind == "shield":
        return [shape("Shield", "cube", side_dark, [-0.55, 0.95, 0.2], [0.12, 1.0, 0.8]),
                shape("Mace", "cube", steel, [0.5, 1.0, 0.3], [0.16, 0.8, 0.16], [25, 0, 0])]
    if kind == "spear":
        return [shape("Spear", "cylinder", wood, [0.42, 1.2, 0.45], [0.06, 1.2, 0.06], [35, 0, 0]),
                shape("Tip", "cone", steel, [0.42, 2.18, 1.13], [0.14, 0.3, 0.14], [35, 0, 0])]
    raise SystemExit("build_battle: unknown weapon shape " + kind)


def health_bar(color, scale):
    background = {"name": "Background", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "UiImage", "color": INK + "CC", "cornerRadius": 3, "raycastTarget": False}]}
    fill = {"name": "Fill", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-4, -4]},
        {"type": "UiImage", "color": color, "cornerRadius": 2, "raycastTarget": False}]}
    bar = {"name": "Healthbar", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "UiSlider", "interactable": False, "fillRect": "Health/Healthbar/Fill", "minValue": 0, "maxValue": 1,
         "value": 1}],
           "children": [background, fill]}
    return {"name": "Health", "transform": pose([0, HEALTH_BAR_HEIGHT * scale, 0]), "components": [
        {"type": "Canvas", "sortOrder": -10},
        {"type": "WorldCanvas", "size": [220, 34], "unitsPerMetre": 100},
        {"type": "CanvasGroup", "interactable": False, "blocksRaycasts": False}],
            "children": [bar]}


def selection_ring(s):
    return {"name": "selected object", "children": [
        shape("Ring", "cylinder", "materials/castle_gold.json", [0, 0.04, 0], [1.5 * s, 0.02, 1.5 * s], shadows=False)]}


def unit_template(kind, side_name, side):
    color_material = "materials/castle_%s.json" % ("blue" if side_name == "player" else "red")
    dark_material = "materials/castle_%s_dark.json" % ("blue" if side_name == "player" else "red")
    player = side_name == "player"
    s = kind["scale"]
    model = kind.get("model")
    if model:
        return unit_from_model(kind, side_name, side, model)
    body = [shape("Body", "capsule", color_material, [0, 0.8 * s, 0], [0.8 * s, 0.55 * s, 0.8 * s]),
            shape("Head", "sphere", "materials/castle_skin.json", [0, 1.62 * s, 0], [0.5 * s] * 3),
            shape("Helmet", "cone" if not player else "sphere", dark_material, [0, 1.86 * s, 0],
                  [0.52 * s, 0.35 * s, 0.52 * s])]
    parts = []
    for part in weapon(kind["shape"], "materials/castle_steel.json", "materials/castle_wood.json", dark_material):
        part["transform"]["position"] = [round(v * s, 3) for v in part["transform"]["position"]]
        part["transform"]["scale"] = [round(v * s, 3) for v in part["transform"]["scale"]]
        parts.append(part)
    children = body + parts + [health_bar(side["color"], s)]
    if player:
        children.append(selection_ring(s))
    return {"name": kind["name"], "tag": side["unitTag"], "components": unit_components(kind, side_name, True),
            "children": children}


def unit_components(kind, side_name, with_clips):
    s = kind["scale"]
    enemy_side = "enemy" if side_name == "player" else "player"
    components = [
        {"type": "NavMeshAgent", "speed": kind["speed"], "acceleration": 12, "angularSpeed": 360,
         "stoppingDistance": kind["stoppingDistance"], "radius": round(0.45 * s, 3), "height": UNIT_HEIGHT},
        {"type": "CapsuleCollider", "radius": round(0.45 * s, 3), "height": round(UNIT_HEIGHT * s, 3),
         "center": [0, round(UNIT_HEIGHT * s / 2, 3), 0]},
        {"type": "Character", "lives": kind["lives"], "damage": kind["damage"],
         "minAttackDistance": kind["minAttackDistance"], "castleStoppingDistance": kind["castleStoppingDistance"],
         "addGold": kind["addGold"], "attackTag": DESC["sides"][enemy_side]["unitTag"],
         "attackCastleTag": DESC["sides"][enemy_side]["castleTag"],
         "dieParticles": "templates/castle/DeathFlash.json"},
    ]
    if with_clips:
        components.append({"type": "Animation", "clips": [{"name": "Running", "length": 0.7},
                                                          {"name": "Attacking", "length": 1.0}], "clip": "Running"})
    return components


def unit_from_model(kind, side_name, side, model):
    """A unit whose body is its kind's rigged model in its side's colour, playing the model's clips."""
    s = kind["scale"]
    colour = "blue" if side_name == "player" else "red"
    body = {"name": "Model", "model": "models/%s_%s.glb" % (model, colour), "transform": pose(scale=[s, s, s]),
            "components": [{"type": "Animation", "clip": "Running"}]}
    children = [body, health_bar(side["color"], s)]
    if side_name == "player":
        children.append(selection_ring(s))
    return {"name": kind["name"], "tag": side["unitTag"], "components": unit_components(kind, side_name, False),
            "children": children}


def effect_templates():
    dust = {"name": "Deploy dust", "components": [
        {"type": "ParticleSystem", "looping": False, "duration": 0.1, "burstCount": 36, "emissionRate": 0,
         "shape": "cone", "shapeRadius": 0.6, "shapeAngle": 70, "startSpeed": 3.2, "variation": 0.4,
         "startLifetime": 0.8, "gravity": 0.35, "startSize": 0.7, "endSizeScale": 1.8,
         "startColor": [0.85, 0.76, 0.58, 0.85], "endColor": [0.9, 0.84, 0.7, 0], "stopAction": "destroy"}]}
    flash = {"name": "Death flash", "components": [
        {"type": "ParticleSystem", "looping": False, "duration": 0.1, "burstCount": 40, "emissionRate": 0,
         "shape": "sphere", "shapeRadius": 0.3, "startSpeed": 4.5, "variation": 0.4, "startLifetime": 0.45,
         "gravity": 0.2, "startSize": 0.55, "endSizeScale": 0.2,
         "startColor": [1, 0.97, 0.8, 1], "endColor": [1, 0.6, 0.2, 0], "stopAction": "destroy"}]}
    blast = {"name": "Bomb blast", "components": [
        {"type": "ParticleSystem", "looping": False, "duration": 0.1, "burstCount": 260, "emissionRate": 0,
         "shape": "sphere", "shapeRadius": 1.0, "startSpeed": 13, "variation": 0.35, "startLifetime": 0.9,
         "gravity": 0.1, "startSize": 1.6, "endSizeScale": 0.4, "maxParticles": 400,
         "startColor": [1, 0.86, 0.45, 1], "endColor": [0.85, 0.25, 0.1, 0], "stopAction": "destroy"}],
             "children": [{"name": "Smoke", "transform": pose([0, 0.5, 0], [-90, 0, 0]), "components": [
                 {"type": "ParticleSystem", "looping": False, "duration": 0.1, "burstCount": 60, "emissionRate": 0,
                  "shape": "cone", "shapeRadius": 2.5, "shapeAngle": 80, "startSpeed": 4, "variation": 0.5,
                  "startLifetime": 1.6, "gravity": -0.05, "startSize": 2.6, "endSizeScale": 2.0,
                  "startColor": [0.35, 0.32, 0.3, 0.8], "endColor": [0.5, 0.48, 0.45, 0],
                  "stopAction": "destroy"}]}]}
    button = {"name": "Unit button", "components": [
        {"type": "UiRect", "sizeDelta": [178, 92]},
        {"type": "UiImage", "color": PAPER, "cornerRadius": 10},
        {"type": "UiButton", "highlightedColor": [0.93, 0.9, 0.82, 1], "pressedColor": [0.8, 0.76, 0.68, 1]},
        {"type": "UiOutline", "effectDistance": [4, -4]}],
              "children": [{"name": "Label", "components": [
                  {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-18, -12]},
                  {"type": "UiText", "fontSize": 19, "color": INK, "alignment": "middleLeft", "bold": True,
                   "wrap": False, "lineSpacing": 1.05}]}]}
    return {"DeployDust.json": dust, "DeathFlash.json": flash, "BombBlast.json": blast, "UnitButton.json": button}


def castle_entity(c, side):
    x, z = c["at"]
    color = "materials/castle_%s.json" % ("blue" if c["side"] == "player" else "red")
    facing = 0 if c["side"] == "player" else 180
    towers = []
    for i, (tx, tz) in enumerate([(-3.2, -3.2), (3.2, -3.2), (-3.2, 3.2), (3.2, 3.2)]):
        towers.append(shape("Tower %d" % (i + 1), "cylinder", "materials/castle_stone.json", [tx, 4, tz], [2.4, 4, 2.4]))
        towers.append(shape("Roof %d" % (i + 1), "cone", color, [tx, 9.2, tz], [3.0, 2.4, 3.0]))
    flag = [shape("Pole", "cylinder", "materials/castle_wood.json", [0, 9.5, 0], [0.15, 3.5, 0.15]),
            shape("Flag", "cube", color, [1.1, 12, 0], [2.0, 1.2, 0.06])]
    body = [shape("Keep", "cube", "materials/castle_stone.json", [0, 3, 0], [7, 6, 7]),
            shape("Battlement", "cube", color, [0, 6.2, 0], [7.4, 0.5, 7.4]),
            shape("Gate", "cube", "materials/castle_gate.json", [0, 1.4, -3.52], [2.2, 2.8, 0.1], shadows=False)]
    return {"name": c["name"], "tag": side["castleTag"], "transform": pose([x, 0, z], [0, facing, 0]),
            "components": [{"type": "Castle", "lives": c["lives"], "size": c["size"]},
                           {"type": "BoxCollider", "size": [8.6, 8, 8.6], "center": [0, 4, 0], "obstacle": True}],
            "children": body + towers + flag}


def rect(anchor, pivot, at, size, stretch=None):
    out = {"type": "UiRect", "anchorMin": stretch[0] if stretch else anchor, "anchorMax": stretch[1] if stretch else anchor,
           "pivot": pivot, "anchoredPosition": at, "sizeDelta": size}
    return out


def label(text, size, color, align="middleCenter", bold=True):
    return {"type": "UiText", "text": text, "fontSize": size, "color": color, "alignment": align, "bold": bold,
            "wrap": False}


def outline():
    return {"type": "UiOutline", "effectColor": [0.118, 0.133, 0.157, 0.9], "effectDistance": [2, -2]}


def interface():
    def call(operation):
        return {"type": "UiButton", "onClick": {"entity": "Manager", "component": "CharacterManager",
                                                "operation": operation}}

    gold_panel = {"name": "Gold panel", "components": [rect([0, 1], [0, 1], [20, -18], [250, 64]),
                                                       {"type": "UiImage", "color": INK + "D8", "cornerRadius": 12}],
                  "children": [
                      {"name": "Coin", "components": [rect([0, 0.5], [0, 0.5], [14, 0], [40, 40]),
                                                      {"type": "UiImage", "color": GOLD, "cornerRadius": 20}]},
                      {"name": "gold text", "components": [rect([0, 0.5], [0, 0.5], [66, 0], [120, 48]),
                                                           label("0", 34, GOLD, "middleLeft")]},
                      {"name": "added gold text", "components": [rect([0, 0.5], [0, 0.5], [170, 0], [80, 40]),
                                                                 label("+100", 24, PAPER, "middleLeft")]}]}
    warning = {"name": "gold warning", "components": [rect([0.5, 1], [0.5, 1], [0, -20], [380, 56]),
                                                      {"type": "UiImage", "color": "#D9463DE8", "cornerRadius": 12}],
               "children": [{"name": "Text", "components": [rect(None, [0.5, 0.5], [0, 0], [0, 0], ([0, 0], [1, 1])),
                                                            label("Not enough gold", 26, PAPER)]}]}
    buttons = {"name": "Character buttons", "components": [rect([0, 0], [0, 0], [20, 20], [760, 92]),
                                                           {"type": "RowLayout", "spacing": 12}]}
    select = {"name": "Character selection button", "components": [
        rect([1, 0], [1, 0], [-128, 20], [150, 92]), {"type": "UiImage", "color": "#FFFFFF", "cornerRadius": 10},
        call("selectCharacters")],
              "children": [{"name": "Text", "components": [rect(None, [0.5, 0.5], [0, 0], [0, 0], ([0, 0], [1, 1])),
                                                           label("Select\n(space)", 21, INK)]}]}
    bomb = {"name": "Bomb button", "components": [
        rect([1, 0], [1, 0], [-20, 40], [96, 72]), {"type": "UiImage", "color": "#F29A2E", "cornerRadius": 10},
        {**call("placeBomb"), "disabledColor": [0.6, 0.6, 0.6, 0.7]}],
            "children": [{"name": "Text", "components": [rect(None, [0.5, 0.5], [0, 0], [0, 0], ([0, 0], [1, 1])),
                                                         label("BOMB", 22, INK)]}]}
    bar_back = {"name": "Bomb bar back", "components": [rect([1, 0], [1, 0], [-20, 20], [96, 14]),
                                                        {"type": "UiImage", "color": INK + "D8", "cornerRadius": 7}]}
    bar = {"name": "Loading bar", "components": [rect([1, 0], [1, 0], [-22, 22], [92, 10]),
                                                 {"type": "UiImage", "color": [1, 0, 0, 1], "cornerRadius": 5,
                                                  "fillMethod": "horizontal", "fillOrigin": "left", "fillAmount": 0}]}
    hint = {"name": "Hint", "components": [rect([0, 0], [0, 0], [24, 118], [900, 26]),
                                           label("Click the field to deploy  -  space: select units, drag a box, "
                                                 "right click to send them  -  x: clear", 17, PAPER, "middleLeft",
                                                 bold=False),
                                           outline()]}
    return {"name": "Battle interface",
            "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
            "children": [gold_panel, warning, buttons, select, bar_back, bar, bomb, hint]}


def scene(d):
    width, depth = d["field"]["width"], d["field"]["depth"]
    cam = d["camera"]
    entities = [
        {"name": "Camera", "tag": "MainCamera", "transform": pose(cam["position"], [cam["pitch"], 0, 0]),
         "components": [{"type": "Camera", "fieldOfView": cam["fieldOfView"], "backgroundColor": "#8DB4DA",
                         "farClipPlane": 400, "narrowestAspect": 1.5}]},
        {"name": "Lighting", "components": [{"type": "SceneLighting", "ambientColor": [0.46, 0.48, 0.54]},
                                            {"type": "NavigationSettings", "agentRadius": 0.8}]},
        {"name": "Sun", "transform": pose(rotation=[42, 35, 0]),
         "components": [{"type": "Light", "color": "#FFF4E0", "intensity": 1.05, "shadows": True}]},
        {"name": "Battle ground", "tag": "Battle ground",
         "components": [{"type": "PlaneCollider", "size": [width, depth], "walkable": True}],
         # The lawn reaches past the walkable field, so no edge of the world shows.
         "children": [shape("Grass", "plane", d["field"]["material"], [0, 0, 0],
                            [width * d["field"]["lawn"] / 10, 1, depth * d["field"]["lawn"] / 10], shadows=False)]},
    ]
    for i, r in enumerate(d["rocks"]):
        x, z = r["at"]
        sx, sy, sz = r["size"]
        # The look sits on a scaled child; the collider keeps its own size.
        entities.append({"name": "Rock %d" % (i + 1), "transform": pose([x, sy / 2, z], [0, r["turn"], 0]),
                         "components": [{"type": "BoxCollider", "size": [sx, sy, sz], "obstacle": True}],
                         "children": [shape("Stone", "cube", "materials/castle_rock.json", [0, 0, 0], [sx, sy, sz])]})
    for c in d["castles"]:
        entities.append(castle_entity(c, d["sides"][c["side"]]))
    for i, (x, z) in enumerate(d["spawnPoints"]):
        entities.append({"name": "Spawn %d" % (i + 1), "tag": "Enemy spawn position",
                         "transform": pose([x, 0, z], [0, 180, 0]),
                         "children": [shape("Mark", "cylinder", "materials/castle_red_dark.json", [0, 0.03, 0],
                                            [2.2, 0.02, 2.2], shadows=False)]})
    player_units = d["units"]["player"]
    enemy_units = d["units"]["enemy"]
    entities.append({"name": "Manager", "components": [{
        "type": "CharacterManager", "startGold": d["economy"]["startGold"],
        "rectangleStyle": {"background": "#3D7BD940", "cornerRadius": 2, "padding": 0},
        "newUnitEffect": "templates/castle/DeployDust.json", "highlightSelectedButton": True,
        "buttonHighlight": GOLD, "button": "templates/castle/UnitButton.json",
        "bombLoadingSpeed": d["economy"]["bombLoadingSpeed"], "BombRange": d["economy"]["BombRange"],
        "bombExplosion": "templates/castle/BombBlast.json",
        "troops": [{"deployableTroops": "templates/castle/%s.json" % u["name"], "troopCosts": u["price"]}
                   for u in player_units]}]})
    spawner = {"type": "EnemySpawner"}
    for slot, u in zip(["enemy", "enemy2", "enemy3", "enemy4"], enemy_units):
        spawner[slot] = "templates/castle/%s.json" % u["name"]
    entities.append({"name": "Enemy spawner", "components": [spawner]})
    entities.append({"name": "target", "children": [
        shape("Marker", "cylinder", "materials/castle_gold.json", [0, 0.05, 0], [1.4, 0.03, 1.4], shadows=False),
        shape("Pin", "cone", "materials/castle_gold.json", [0, 1.4, 0], [0.6, -1.0, 0.6], shadows=False)]})
    entities.append({"name": "Bomb range", "transform": pose([0, 75, 0], [90, 0, 0]),
                     "components": [{"type": "Light", "lightType": "spot", "color": "#FF5A3C", "intensity": 4,
                                     "range": 120, "spotAngle": d["economy"]["BombRange"]}]})
    entities.append(interface())
    return {"entities": entities}


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(ROOT, "assets")
    for name, material in materials(DESC).items():
        write(os.path.join(out, "materials", name), material)
    for side_name in ("player", "enemy"):
        for kind in DESC["units"][side_name]:
            write(os.path.join(out, "templates", "castle", kind["name"] + ".json"),
                  unit_template(kind, side_name, DESC["sides"][side_name]))
    for name, template in effect_templates().items():
        write(os.path.join(out, "templates", "castle", name), template)
    write(os.path.join(out, "scenes", DESC["scene"] + ".json"), scene(DESC))


with open(DESCRIPTION) as f:
    DESC = json.load(f)

if __name__ == "__main__":
    main(sys.argv)
