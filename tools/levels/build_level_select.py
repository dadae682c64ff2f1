"""Writes the conquest level selection scene: a row of ten level buttons for each campaign and
the endless level, with a way back to the conquest menu.

    python3 tools/levels/build_level_select.py

Each level button carries a ConquestLevelButton naming its level scene; the component opens or
locks it from the stored progress and fills in the best time. The children it looks for are
"Number" (shown while open), "Lock" (shown while locked) and "BestTime" (shown with a record)."""

import json
import os
import sys

CAMPAIGNS = ("One", "Two")
LEVELS_PER_CAMPAIGN = 10
ENDLESS = "endless-01"
SCENE = "conquest-levels"

INK, PAPER, GOLD, STEEL, RED = "#1E2228", "#F3EFE6", "#E8B93C", "#3D7BD9", "#D9463D"
BUTTON = (96, 104)
BUTTON_GAP = 16
# Locked buttons are drawn through this tint, so they read as switched off.
LOCKED_TINT = [0.45, 0.45, 0.5, 1]


def rect(position=(0, 0), size=(100, 100), anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}


def panel(color, radius=0, target=False):
    return {"type": "UiImage", "color": color, "cornerRadius": radius, "raycastTarget": target}


def label(text, size, color, bold=True, alignment="middleCenter"):
    return {"type": "UiText", "text": text, "fontSize": size, "bold": bold, "color": color,
            "alignment": alignment, "wrap": False}


def padlock():
    """A padlock built from flat pieces: a shackle of three bars over a body with a keyhole."""
    def piece(name, position, size, color, radius):
        return {"name": name, "components": [rect(position, size), panel(color, radius)]}
    return {"name": "Lock", "components": [rect((0, 6), (36, 46))],
            "children": [piece("ShackleLeft", (-11, 10), (6, 20), PAPER, 3),
                         piece("ShackleRight", (11, 10), (6, 20), PAPER, 3),
                         piece("ShackleTop", (0, 19), (28, 6), PAPER, 3),
                         piece("Body", (0, -10), (36, 26), PAPER, 6),
                         piece("Keyhole", (0, -10), (7, 10), INK, 3.5)]}


def level_button(path, scene, text, position, size, color, best_time=True, hint=None, number_size=40):
    children = [{"name": "Number", "components": [rect((0, 10 if best_time or hint else 0), size), label(text, number_size, PAPER)]},
                padlock()]
    if best_time:
        # Gold on a dark pill reads on the button's blue at any size; shown once there is a time.
        children.append({"name": "BestTime", "components": [rect((0, 6), (88, 28), (0.5, 0), (0.5, 0), (0.5, 0)),
                                                            panel("#1E2228D9", 14), label("", 22, GOLD)]})
    if hint:
        children.append({"name": "Hint", "components": [rect((0, 8), (0, 24), (0, 0), (1, 0), (0.5, 0)), label(hint, 20, PAPER, False)]})
    return {"name": path.rsplit("/", 1)[-1],
            "components": [rect(position, size), panel(color, 16, True),
                           {"type": "UiButton", "disabledColor": LOCKED_TINT,
                            "onClick": {"entity": path, "component": "ConquestLevelButton", "operation": "play"}},
                           {"type": "ConquestLevelButton", "levelScene": scene}],
            "children": children}


def campaign_panel(campaign, y):
    name = f"Campaign{campaign}"
    width = LEVELS_PER_CAMPAIGN * BUTTON[0] + (LEVELS_PER_CAMPAIGN - 1) * BUTTON_GAP + 64
    first_x = -(LEVELS_PER_CAMPAIGN - 1) * (BUTTON[0] + BUTTON_GAP) / 2
    buttons = [level_button(f"Canvas/{name}/{campaign}_{n:02d}", f"conquest-{campaign}-{n:02d}", str(n),
                            (first_x + (n - 1) * (BUTTON[0] + BUTTON_GAP), -20), BUTTON, STEEL)
               for n in range(1, LEVELS_PER_CAMPAIGN + 1)]
    heading = {"name": "Heading", "components": [rect((32, -12), (400, 34), (0, 1), (0, 1), (0, 1)),
                                                 label(f"Campaign {campaign}", 24, INK, alignment="middleLeft")]}
    return {"name": name, "components": [rect((0, y), (width, 190)), panel(PAPER, 22, True)],
            "children": [heading] + buttons}


def build():
    back = {"name": "MenuButton",
            "components": [rect((28, -28), (210, 56), (0, 1), (0, 1), (0, 1)), panel("#4A4F57", 14, True),
                           label("\u2039  Menu", 24, PAPER),
                           {"type": "UiButton", "onClick": {"entity": "Selection", "component": "ConquestLevelSelect",
                                                            "operation": "back"}}]}
    heading = {"name": "Heading", "components": [rect((0, 292), (800, 70)), label("Choose a battle", 48, PAPER),
                                                 {"type": "UiOutline", "effectColor": "#00000080", "effectDistance": [2, -2]}]}
    endless = level_button("Canvas/Endless", ENDLESS, "Endless", (0, -262), (440, 96), RED, best_time=False,
                           hint="wave after wave", number_size=32)
    canvas = {"name": "Canvas",
              "components": [{"type": "Canvas", "scaleMode": "fitInsideScreen", "referenceResolution": [1280, 720]}],
              "children": [{"name": "WestFront", "components": [rect((0, 0), (0, 0), (0, 0), (0.5, 1)), panel("#3D7BD91A")]},
                           heading, back, campaign_panel("One", 140), campaign_panel("Two", -70), endless]}
    return {"entities": [
        {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 6, -10], "rotation": [25, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": 50, "backgroundColor": INK}]},
        {"name": "Selection", "components": [{"type": "ConquestLevelSelect", "backScene": "conquest-menu"}]},
        {"template": "templates/Music.json"},
        {"template": "templates/LoadingVeil.json"},
        canvas]}


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    out = os.path.join(out_dir, SCENE + ".json")
    with open(out, "w") as f:
        json.dump(build(), f, indent=1)
        f.write("\n")
    print(out)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "scenes"))
