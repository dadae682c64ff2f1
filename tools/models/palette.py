"""The models' materials by name: colour (linear RGBA factors from sRGB hex), metalness and
roughness. "Side" carries the side's colour and is the one the game may tint."""

SIDES = {"blue": "#3D7BD9", "red": "#D9463D"}

# name: (sRGB colour, metallic, roughness); the order is the order in every file.
MATERIALS = {
    "Side": (None, 0.0, 0.7),
    "Skin": ("#E8B48A", 0.0, 0.8),
    "Cloth": ("#4A4440", 0.0, 0.9),
    "Leather": ("#7A4E2D", 0.0, 0.8),
    "Wood": ("#9C6B3C", 0.0, 0.8),
    "Metal": ("#C3C8CF", 0.5, 0.4),
    "Iron": ("#626A73", 0.5, 0.5),
    "Gold": ("#E8B93C", 0.6, 0.4),
    "Pale": ("#F3EFE6", 0.0, 0.8),
    "Dark": ("#1E2228", 0.0, 0.9),
    "Stone": ("#B8B1A5", 0.0, 0.95),
    "StoneDark": ("#8A8378", 0.0, 0.95),
}


def linear(hex_colour):
    """glTF colour factors are linear; the palette is written in sRGB."""
    out = []
    for i in (1, 3, 5):
        c = int(hex_colour[i:i + 2], 16) / 255
        out.append(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4)
    return tuple(out) + (1.0,)


def add_materials(gltf, used, side=None, double_sided=()):
    """The materials of `used` (names) in palette order, "Side" in the colour of `side`; gives
    a map from name to index."""
    out = {}
    for name, (colour, metallic, roughness) in MATERIALS.items():
        if name in used:
            out[name] = gltf.material(name, linear(SIDES[side] if colour is None else colour),
                                      metallic, roughness, name in double_sided)
    return out
