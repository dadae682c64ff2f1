"""Materials of the conquest results panel and HUD: unlit, so the interface keeps its colours
whatever the board's light. The panel's veil starts clear; the panel fades it in."""

import json
import os
import sys

MATERIALS = {
    # The grid tiles every few units, so the veil's size does not stretch it.
    "results_veil": {"color": [1, 1, 1, 0.0], "mainTexture": "textures/results_veil.png", "mainTextureScale": [16, 8]},
    "results_card": {"mainTexture": "textures/results_card.png"},
    # Just under opaque, so the glow blends over the card instead of being cut out.
    "results_scan_line": {"color": [1, 1, 1, 0.99], "mainTexture": "textures/results_scan_line.png"},
    "results_gold_badge": {"mainTexture": "textures/results_gold_badge.png"},
    "results_rank": {"mainTexture": "textures/rank_0.png"},
    "results_button_next": {"mainTexture": "textures/results_button_next.png"},
    "results_button_replay": {"mainTexture": "textures/results_button_replay.png"},
    "results_button_menu": {"mainTexture": "textures/results_button_menu.png"},
    "results_xp_track": {"color": "#D8D2C4"},
    "results_xp_fill": {"color": "#3D7BD9"},
    "results_xp_arrow": {"mainTexture": "textures/results_xp_arrow.png"},
    "hud_pause": {"mainTexture": "textures/hud_pause.png"},
    "hud_resume": {"mainTexture": "textures/hud_resume.png"},
    "hud_replay": {"mainTexture": "textures/hud_replay.png"},
    "hud_menu": {"mainTexture": "textures/hud_menu.png"},
    "hud_back": {"mainTexture": "textures/hud_back.png"},
    "hud_sound_on": {"mainTexture": "textures/hud_sound_on.png"},
    "hud_clock": {"mainTexture": "textures/hud_clock.png"},
    # Opaque: the board's numbers are drawn after anything see-through and would shine through.
    "hud_pause_veil": {"mainTexture": "textures/results_veil.png", "mainTextureScale": [20, 6]},
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "materials")
    os.makedirs(out, exist_ok=True)
    for name, fields in MATERIALS.items():
        material = {"color": "#FFFFFF", **fields, "unlit": True}
        with open(os.path.join(out, name + ".json"), "w") as f:
            json.dump(material, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
