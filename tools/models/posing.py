"""Poses a model read from a .glb at one moment of one clip, skinning its meshes on the CPU,
and gives its triangles in world space with their material colours."""

import bisect

from vecmath import IDENTITY_QUAT, lerp, mat4_mul, mat4_point, mat4_trs, quat_slerp


def _local_transforms(glb, clip, time):
    nodes = glb.json["nodes"]
    trs = [[n.get("translation", (0, 0, 0)), n.get("rotation", IDENTITY_QUAT), n.get("scale", (1, 1, 1))]
           for n in nodes]
    if clip is not None:
        anims = [a for a in glb.json.get("animations", []) if a.get("name") == clip]
        if not anims:
            raise KeyError("no clip named %r" % clip)
        anim = anims[0]
        for channel in anim["channels"]:
            sampler = anim["samplers"][channel["sampler"]]
            times, values = glb.accessor(sampler["input"]), glb.accessor(sampler["output"])
            path = channel["target"]["path"]
            slot = {"translation": 0, "rotation": 1, "scale": 2}[path]
            trs[channel["target"]["node"]][slot] = _sample(times, values, time, sampler["interpolation"],
                                                           path == "rotation")
    return [mat4_trs(t, r, s) for t, r, s in trs]


def _sample(times, values, time, interpolation, rotation):
    if time <= times[0]:
        return values[0]
    if time >= times[-1]:
        return values[-1]
    k = bisect.bisect_right(times, time) - 1
    if interpolation == "STEP":
        return values[k]
    u = (time - times[k]) / (times[k + 1] - times[k])
    return quat_slerp(values[k], values[k + 1], u) if rotation else lerp(values[k], values[k + 1], u)


def node_matrices(glb, clip=None, time=0.0):
    """Every node's world matrix at `time` of `clip` (None: as the nodes stand)."""
    local = _local_transforms(glb, clip, time)
    world = [None] * len(local)

    def visit(i, parent):
        world[i] = local[i] if parent is None else mat4_mul(parent, local[i])
        for child in glb.json["nodes"][i].get("children", []):
            visit(child, world[i])

    for root in glb.json["scenes"][glb.json.get("scene", 0)]["nodes"]:
        visit(root, None)
    return world


def triangles(glb, clip=None, time=0.0, leave_out=()):
    """[(a, b, c, colour, double_sided)] in world space, colour the material's linear RGBA;
    the meshes of nodes named in `leave_out` are not drawn."""
    world = node_matrices(glb, clip, time)
    materials = glb.json.get("materials", [])
    out = []
    for i, node in enumerate(glb.json["nodes"]):
        if "mesh" not in node or node.get("name") in leave_out:
            continue
        skin_mats = None
        if "skin" in node:
            skin = glb.json["skins"][node["skin"]]
            ibm = glb.accessor(skin["inverseBindMatrices"])
            skin_mats = [mat4_mul(world[j], m) for j, m in zip(skin["joints"], ibm)]
        for prim in glb.json["meshes"][node["mesh"]]["primitives"]:
            attrs = prim["attributes"]
            positions = glb.accessor(attrs["POSITION"])
            if skin_mats is None:
                posed = [mat4_point(world[i], p) for p in positions]
            else:
                joints, weights = glb.accessor(attrs["JOINTS_0"]), glb.accessor(attrs["WEIGHTS_0"])
                posed = []
                for p, js, ws in zip(positions, joints, weights):
                    acc = [0.0, 0.0, 0.0]
                    for j, w in zip(js, ws):
                        if w > 0:
                            q = mat4_point(skin_mats[j], p)
                            acc = [a + w * c for a, c in zip(acc, q)]
                    posed.append(tuple(acc))
            material = materials[prim["material"]] if "material" in prim else {}
            colour = material.get("pbrMetallicRoughness", {}).get("baseColorFactor", (1, 1, 1, 1))
            indices = glb.accessor(prim["indices"]) if "indices" in prim else list(range(len(posed)))
            for k in range(0, len(indices), 3):
                out.append((posed[indices[k]], posed[indices[k + 1]], posed[indices[k + 2]], colour,
                            material.get("doubleSided", False)))
    return out
