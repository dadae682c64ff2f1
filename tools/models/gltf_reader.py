"""Reads a .glb back: its JSON and the values of its accessors."""

import json
import struct

_FORMATS = {5126: ("f", 4), 5121: ("B", 1), 5123: ("H", 2), 5125: ("I", 4)}
_WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
_SCALE = {5121: 255.0, 5123: 65535.0}


class Glb:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        magic, version, _ = struct.unpack_from("<4sII", data, 0)
        if magic != b"glTF" or version != 2:
            raise ValueError("%s is not a glTF 2.0 binary" % path)
        at, self.json, self.binary = 12, None, b""
        while at < len(data):
            size, kind = struct.unpack_from("<I4s", data, at)
            chunk = data[at + 8:at + 8 + size]
            if kind == b"JSON":
                self.json = json.loads(chunk)
            elif kind == b"BIN\0":
                self.binary = chunk
            at += 8 + size

    def accessor(self, index):
        """The accessor's elements, as tuples (or numbers for scalars), normalised ones in 0..1."""
        acc = self.json["accessors"][index]
        view = self.json["bufferViews"][acc["bufferView"]]
        fmt, size = _FORMATS[acc["componentType"]]
        width = _WIDTHS[acc["type"]]
        stride = view.get("byteStride", size * width)
        start = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
        scale = _SCALE.get(acc["componentType"]) if acc.get("normalized") else None
        out = []
        for i in range(acc["count"]):
            values = struct.unpack_from("<%d%s" % (width, fmt), self.binary, start + i * stride)
            if scale:
                values = tuple(v / scale for v in values)
            out.append(values[0] if width == 1 else values)
        return out
