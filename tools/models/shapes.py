"""Flat-shaded low-poly building blocks (boxes, prisms, balls, extruded outlines), gathered per
material into the primitives of one mesh, each vertex bound to up to four joints."""

import math

from vecmath import IDENTITY_QUAT, add, dot, length, normalize, quat_from_to, quat_rotate, scale, sub


def bind(joints):
    """Skin weights as four joint numbers and four bytes summing to 255. `joints` is a list of
    (joint, weight); the four heaviest are kept."""
    merged = {}
    for joint, weight in joints:
        if weight > 0:
            merged[joint] = merged.get(joint, 0.0) + weight
    best = sorted(merged.items(), key=lambda jw: (-jw[1], jw[0]))[:4]
    total = sum(w for _, w in best)
    numbers = [j for j, _ in best]
    shares = [int(round(255 * w / total)) for _, w in best]
    shares[0] += 255 - sum(shares)  # rounding slack goes to the heaviest
    kept = [(j, s) for j, s in zip(numbers, shares) if s > 0]
    numbers = [j for j, _ in kept] + [0] * (4 - len(kept))
    shares = [s for _, s in kept] + [0] * (4 - len(kept))
    return tuple(numbers), tuple(shares)


class MeshBuilder:
    """Faces gathered per material. Each face gets its own vertices and its own normal, which
    is what gives the faceted look."""

    def __init__(self, skinned=True):
        self.skinned = skinned
        self.groups = {}

    def face(self, material, points, weights=None):
        """A flat convex polygon, counter-clockwise seen from outside. `weights` is a list of
        (joint, weight) for the whole face, or a function of a point giving one."""
        pts = [p for i, p in enumerate(points) if i == 0 or _far(p, points[i - 1])]
        if len(pts) > 1 and not _far(pts[0], pts[-1]):
            pts.pop()
        if len(pts) < 3:
            return
        normal = _newell(pts)
        if normal is None:
            return
        group = self.groups.setdefault(material, {"positions": [], "normals": [], "indices": [],
                                                   "joints": [], "weights": []})
        first = len(group["positions"])
        for p in pts:
            group["positions"].append(p)
            group["normals"].append(normal)
            if self.skinned:
                joints, shares = bind(weights(p) if callable(weights) else weights)
                group["joints"].append(joints)
                group["weights"].append(shares)
        for i in range(1, len(pts) - 1):
            group["indices"].extend((first, first + i, first + i + 1))

    def solid(self, material, faces, centre, weights):
        """Faces of a convex solid, each turned to face away from `centre`."""
        for pts in faces:
            mid = scale(_sum(pts), 1 / len(pts))
            normal = _newell(pts)
            if normal is not None and dot(normal, sub(mid, centre)) < 0:
                pts = pts[::-1]
            self.face(material, pts, weights)

    def primitives(self, gltf, materials):
        """The gathered faces as primitives for Gltf.mesh, in the order of `materials`, which maps
        each material name to its index in the file."""
        out = []
        for name in sorted(self.groups, key=lambda n: materials[n]):
            group = self.groups[name]
            entry = {"material": materials[name], "positions": group["positions"],
                     "normals": group["normals"], "indices": group["indices"]}
            if self.skinned:
                entry["joints"], entry["weights"] = group["joints"], group["weights"]
            out.append(entry)
        return out

    def materials_used(self):
        return set(self.groups)


def _far(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) > 1e-14


def _sum(points):
    out = (0.0, 0.0, 0.0)
    for p in points:
        out = add(out, p)
    return out


def _newell(points):
    n = [0.0, 0.0, 0.0]
    for i, a in enumerate(points):
        b = points[(i + 1) % len(points)]
        n[0] += (a[1] - b[1]) * (a[2] + b[2])
        n[1] += (a[2] - b[2]) * (a[0] + b[0])
        n[2] += (a[0] - b[0]) * (a[1] + b[1])
    if math.sqrt(sum(c * c for c in n)) < 1e-10:
        return None
    return normalize(n)


class Place:
    """Where a shape goes: its centre and turn."""

    def __init__(self, centre, turn=IDENTITY_QUAT):
        self.centre, self.turn = centre, turn

    def __call__(self, local):
        return add(self.centre, quat_rotate(self.turn, local))


def box(mb, material, centre, size, weights, turn=IDENTITY_QUAT, top=(1.0, 1.0)):
    """A box of `size` (x, y, z) about `centre`, its top face scaled by `top` (in x and z)
    for tapered blocks."""
    place = Place(centre, turn)
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    bottom = [(-hx, -hy, -hz), (hx, -hy, -hz), (hx, -hy, hz), (-hx, -hy, hz)]
    upper = [(x * top[0], hy, z * top[1]) for x, _, z in bottom]
    b, u = [place(p) for p in bottom], [place(p) for p in upper]
    faces = [b, u] + [[b[i], b[(i + 1) % 4], u[(i + 1) % 4], u[i]] for i in range(4)]
    mb.solid(material, faces, centre, weights)


def prism(mb, material, centre, radius, height, sides, weights, turn=IDENTITY_QUAT, top=None,
          squash=1.0, phase=0.5):
    """An upright prism (a cylinder when `sides` is large) along local y, `top` the radius of its
    upper face (0 makes a cone), `squash` the depth against the width."""
    place = Place(centre, turn)
    top = radius if top is None else top
    ring = [(math.cos(2 * math.pi * (i + phase) / sides), math.sin(2 * math.pi * (i + phase) / sides))
            for i in range(sides)]
    b = [place((radius * c, -height / 2, radius * s * squash)) for c, s in ring]
    u = [place((top * c, height / 2, top * s * squash)) for c, s in ring]
    faces = [b] + ([u] if top > 0 else [])
    faces += [[b[i], b[(i + 1) % sides], u[(i + 1) % sides], u[i]] for i in range(sides)]
    mb.solid(material, faces, centre, weights)


def ball(mb, material, centre, radius, weights, rings=3, sides=6, stretch=(1.0, 1.0, 1.0)):
    """A low-poly ball, `stretch` scaling it along x, y and z."""

    def point(ring, i):
        a = math.pi * ring / rings
        b = 2 * math.pi * (i + 0.5 * (ring % 2)) / sides
        return add(centre, (radius * stretch[0] * math.sin(a) * math.cos(b),
                            radius * stretch[1] * math.cos(a),
                            radius * stretch[2] * math.sin(a) * math.sin(b)))

    faces = []
    for ring in range(rings):
        for i in range(sides):
            a, b = point(ring, i), point(ring, i + 1)
            c, d = point(ring + 1, i + 1), point(ring + 1, i)
            if ring == 0:
                faces.append([a, d, c])
            elif ring == rings - 1:
                faces.append([a, d, b])
            else:
                faces += [[a, d, c], [a, c, b]]
    mb.solid(material, faces, centre, weights)


def slab(mb, material, centre, outline, depth, weights, turn=IDENTITY_QUAT):
    """A convex outline (x, y points, counter-clockwise) extruded `depth` along local z."""
    place = Place(centre, turn)
    front = [place((x, y, depth / 2)) for x, y in outline]
    back = [place((x, y, -depth / 2)) for x, y in outline]
    n = len(outline)
    faces = [front, back] + [[front[i], back[i], back[(i + 1) % n], front[(i + 1) % n]] for i in range(n)]
    mb.solid(material, faces, centre, weights)


def beam(mb, material, start, end, width, weights, sides=4):
    """A thin prism from `start` to `end` (a limb of a bow, a shaft, a string)."""
    axis = sub(end, start)
    prism(mb, material, scale(add(start, end), 0.5), width / 2, length(axis), sides, weights,
          turn=quat_from_to((0, 1, 0), axis))

