// A clip authored by name and length on an Animation, for entities without a model.
#pragma once

#include "platform/scene/FieldCodec.h"

#include <string>

namespace tf {

// In files: {"name": "Running", "length": 0.7, "loop": true}. Naming a clip of the model sets
// only its wrap mode; the model's keyframes keep their length.
struct ClipEntry {
    std::string name;
    float length = 0.0f;
    bool loop = true;
};

template <>
struct FieldCodec<ClipEntry> {
    static void read(const Json& json, ClipEntry& out, ReadContext& ctx);
    static Json write(const ClipEntry& value);
};

} // namespace tf
