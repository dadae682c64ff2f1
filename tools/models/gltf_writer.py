"""A small glTF 2.0 writer: nodes, meshes of several primitives, materials, skins and animations,
packed into one binary .glb with every buffer view aligned to 4 bytes."""

import json
import struct

FLOAT, UNSIGNED_BYTE, UNSIGNED_SHORT = 5126, 5121, 5123
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
_FORMATS = {FLOAT: "f", UNSIGNED_BYTE: "B", UNSIGNED_SHORT: "H"}
_WIDTHS = {"SCALAR": 1, "VEC3": 3, "VEC4": 4, "MAT4": 16}


def f32(x):
    """x as the nearest 32-bit float, so that bounds written in the JSON match the data exactly."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def _tidy(x):
    # Short, stable numbers in the JSON; -0.0 would print as "-0.0".
    x = round(x, 6)
    return 0.0 if x == 0 else x


class Gltf:
    def __init__(self, generator="Two Fronts tools/models"):
        self.doc = {"asset": {"version": "2.0", "generator": generator}, "scene": 0,
                    "scenes": [{"nodes": []}], "nodes": [], "meshes": [], "materials": [],
                    "skins": [], "animations": [], "accessors": [], "bufferViews": [],
                    "buffers": []}
        self.binary = bytearray()
        self._materials = {}
        self._shared_inputs = {}

    # --- raw data

    def _view(self, data, target=None):
        self.binary.extend(b"\0" * (-len(self.binary) % 4))
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
        if target is not None:
            view["target"] = target
        self.binary.extend(data)
        self.doc["bufferViews"].append(view)
        return len(self.doc["bufferViews"]) - 1

    def accessor(self, values, kind, component=FLOAT, normalized=False, target=None, bounds=False):
        """values: one number (SCALAR) or one tuple (VEC3, VEC4, MAT4) per element."""
        width = _WIDTHS[kind]
        flat = list(values) if width == 1 else [c for v in values for c in v]
        data = struct.pack("<%d%s" % (len(flat), _FORMATS[component]), *flat)
        entry = {"bufferView": self._view(data, target), "componentType": component,
                 "count": len(flat) // width, "type": kind}
        if normalized:
            entry["normalized"] = True
        if bounds:
            columns = [flat[i::width] for i in range(width)]
            cast = f32 if component == FLOAT else int
            entry["min"] = [cast(min(c)) for c in columns]
            entry["max"] = [cast(max(c)) for c in columns]
        self.doc["accessors"].append(entry)
        return len(self.doc["accessors"]) - 1

    # --- scene objects

    def material(self, name, colour, metallic=0.0, roughness=0.8, double_sided=False):
        """One material per name; asking again for the same name gives the same one."""
        if name in self._materials:
            return self._materials[name]
        entry = {"name": name, "pbrMetallicRoughness": {
            "baseColorFactor": [_tidy(c) for c in colour], "metallicFactor": metallic,
            "roughnessFactor": roughness}}
        if double_sided:
            entry["doubleSided"] = True
        self.doc["materials"].append(entry)
        self._materials[name] = len(self.doc["materials"]) - 1
        return self._materials[name]

    def mesh(self, name, primitives):
        """primitives: dicts with material, positions, normals, indices and, when skinned, joints
        (four joint numbers a vertex) and weights (four bytes a vertex summing to 255)."""
        out = []
        for p in primitives:
            attributes = {
                "POSITION": self.accessor([tuple(f32(c) for c in v) for v in p["positions"]],
                                          "VEC3", target=ARRAY_BUFFER, bounds=True),
                "NORMAL": self.accessor(p["normals"], "VEC3", target=ARRAY_BUFFER)}
            if "joints" in p:
                attributes["JOINTS_0"] = self.accessor(p["joints"], "VEC4", UNSIGNED_BYTE,
                                                       target=ARRAY_BUFFER)
                attributes["WEIGHTS_0"] = self.accessor(p["weights"], "VEC4", UNSIGNED_BYTE,
                                                        normalized=True, target=ARRAY_BUFFER)
            indices = self.accessor(p["indices"], "SCALAR", UNSIGNED_SHORT,
                                    target=ELEMENT_ARRAY_BUFFER)
            out.append({"attributes": attributes, "indices": indices, "material": p["material"]})
        self.doc["meshes"].append({"name": name, "primitives": out})
        return len(self.doc["meshes"]) - 1

    def node(self, name, parent=None, translation=None, rotation=None, mesh=None, skin=None):
        """A node under `parent`, or at the top of the scene when there is none."""
        entry = {"name": name}
        if translation is not None and any(abs(c) > 1e-9 for c in translation):
            entry["translation"] = [_tidy(c) for c in translation]
        if rotation is not None and abs(rotation[3]) < 1 - 1e-9:
            entry["rotation"] = [_tidy(c) for c in rotation]
        if mesh is not None:
            entry["mesh"] = mesh
        if skin is not None:
            entry["skin"] = skin
        self.doc["nodes"].append(entry)
        index = len(self.doc["nodes"]) - 1
        if parent is None:
            self.doc["scenes"][0]["nodes"].append(index)
        else:
            self.doc["nodes"][parent].setdefault("children", []).append(index)
        return index

    def skin(self, name, joints, inverse_bind_matrices, skeleton):
        ibm = self.accessor(inverse_bind_matrices, "MAT4")
        self.doc["skins"].append({"name": name, "inverseBindMatrices": ibm, "joints": joints,
                                  "skeleton": skeleton})
        return len(self.doc["skins"]) - 1

    def _input(self, times):
        # Channels keyed at the same times share one input accessor.
        key = tuple(times)
        if key not in self._shared_inputs:
            self._shared_inputs[key] = self.accessor([f32(t) for t in times], "SCALAR", bounds=True)
        return self._shared_inputs[key]

    def animation(self, name, channels):
        """channels: (node, "translation" or "rotation", times, values, "LINEAR" or "STEP")."""
        samplers, targets = [], []
        for node, path, times, values, interpolation in channels:
            kind = "VEC3" if path == "translation" else "VEC4"
            samplers.append({"input": self._input(times), "interpolation": interpolation,
                             "output": self.accessor(values, kind)})
            targets.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})
        self.doc["animations"].append({"name": name, "channels": targets, "samplers": samplers})

    # --- output

    def glb(self):
        doc = dict(self.doc)
        doc["buffers"] = [{"byteLength": len(self.binary)}]
        doc = {k: v for k, v in doc.items() if v != []}
        text = json.dumps(doc, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        binary = bytes(self.binary) + b"\0" * (-len(self.binary) % 4)
        total = 12 + 8 + len(text) + 8 + len(binary)
        return (struct.pack("<4sII", b"glTF", 2, total)
                + struct.pack("<I4s", len(text), b"JSON") + text
                + struct.pack("<I4s", len(binary), b"BIN\0") + binary)
