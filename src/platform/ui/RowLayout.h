// Lines a widget's children up from left to right, for rows of buttons made at run time.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tf {

// Before every layout, each active child with a UiRect is pinned to the row's left edge, middle
// height, after the widths of the children before it and `spacing` between them (canvas units).
// The children keep their own sizes.
class RowLayout : public Component {
public:
    float padding = 0.0f;
    float spacing = 8.0f;

    static void reflect(Reflector<RowLayout>& r) {
        r.field("padding", &RowLayout::padding).field("spacing", &RowLayout::spacing);
    }

    void arrange() const;
};

} // namespace tf
