"""The first board's how-to-play overlay: four short pages on a dimmed board, each with a
picture, a title, two lines and a button to the next page. The overlay holds the game still
(the DESTROY component) until the last page's button is pressed."""

import json
import os
import sys

INK, PAPER, GOLD, STEEL = "#1E2228", "#F3EFE6", "#E8B93C", "#3D7BD9"

# (title, text, pictures left to right, the sign between two pictures)
PAGES = [
    ("Pick a base",
     "Tap one of your blue bases to ready half of its troops. Tap it again to ready all of them.",
     ["textures/base_player_ground_1.png"], None),
    ("Send a convoy",
     "With a base picked, tap a base it can reach along a road. Your readied troops set off.",
     ["textures/base_player_ground_1.png", "textures/base_neutral_ground_1.png"], "\u2192"),
    ("Capture",
     "A convoy that outnumbers a garrison takes the base. Rings mean a stronger defence: send more.",
     ["textures/base_enemy_ground_3.png"], None),
    ("Hold the front",
     "Take every red and amber base and stop their convoys. Lose all of yours and the battle is lost.",
     ["textures/base_enemy_ground_1.png", "textures/base_outlander_ground_1.png"], "+"),
]
PANEL = (700, 440)
PICTURE = 132


def rect(position, size, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def label(name, position, size, text, font_size, colour, bold=False, align="middleCenter"):
    return {"name": name, "components": [
        rect(position, size),
        {"type": "UiText", "text": text, "fontSize": font_size, "color": colour, "bold": bold,
         "alignment": align}]}


def pictures(paths, sign):
    """Side by side, with the sign between two of them."""
    gap = 70
    width = PICTURE * len(paths) + gap * (len(paths) - 1)
    left = -width / 2 + PICTURE / 2
    out = []
    for i, path in enumerate(paths):
        x = left + i * (PICTURE + gap)
        out.append({"name": f"Picture{i + 1}", "components": [
            rect((x, 84), (PICTURE, PICTURE)), {"type": "UiImage", "sprite": path, "raycastTarget": False}]})
    if sign:
        out.append(label("Sign", (0, 84), (gap, 60), sign, 44, INK, bold=True))
    return out


def page(number, title, text, paths, sign):
    last = number == len(PAGES)
    # Each button turns to the next page; the last one lets the battle start.
    operation = "DestroyObject6" if last else ("DestroyObject" if number == 1 else f"DestroyObject{number}")
    button = {"name": "Next", "components": [
        rect((PANEL[0] / 2 - 130, -PANEL[1] / 2 + 52), (220, 64)),
        {"type": "UiImage", "color": STEEL, "cornerRadius": 16},
        {"type": "UiText", "text": "Play" if last else "Next", "fontSize": 28, "bold": True, "color": PAPER,
         "alignment": "middleCenter", "wrap": False},
        {"type": "UiButton", "onClick": {"entity": ".", "component": "DESTROY", "operation": operation}}]}
    dots = [{"name": f"Dot{i + 1}", "components": [
        rect((-PANEL[0] / 2 + 48 + i * 26, -PANEL[1] / 2 + 52), (14, 14)),
        {"type": "UiImage", "color": GOLD if i + 1 == number else "#C9C3B6", "cornerRadius": 7,
         "raycastTarget": False}]} for i in range(len(PAGES))]
    panel = {"name": "Panel", "components": [
        rect((0, 0), PANEL), {"type": "UiImage", "color": PAPER, "cornerRadius": 22}],
        "children": pictures(paths, sign) + [
            label("Step", (-PANEL[0] / 2 + 70, PANEL[1] / 2 - 34), (110, 30), f"{number} / {len(PAGES)}", 20,
                  "#8A8478", bold=True),
            label("Title", (0, -22), (PANEL[0] - 80, 50), title, 38, INK, bold=True),
            label("Text", (0, -82), (PANEL[0] - 110, 64), text, 22, "#3A3F47"),
        ] + dots + [button]}
    # Each page dims the board behind it, so the last page takes the dimming with it.
    return {"name": f"Page{number}", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "UiImage", "color": INK + "B0"}], "children": [panel]}


def overlay():
    pages = [page(i + 1, *p) for i, p in enumerate(PAGES)]
    names = [p["name"] for p in pages]
    # Six page slots: the spare ones point at the last page, so its button both hides it and
    # ends the overlay.
    slots = names + [names[-1]] * (6 - len(names))
    destroy = {"type": "DESTROY", "image": slots[0]}
    destroy.update({f"image{i}": slots[i - 1] for i in range(2, 7)})
    return {"name": "Tutorial", "components": [
        {"type": "Canvas", "scaleMode": "scaleWithScreenSize", "referenceResolution": [1280, 720], "sortOrder": 20},
        destroy], "children": pages}


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, "Tutorial.json"), "w") as f:
        json.dump(overlay(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "templates"))
