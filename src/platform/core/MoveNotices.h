// Moves of the transforms a service asked to hear about.
#pragma once

#include "platform/core/EntityHandle.h"

#include <vector>

namespace tf {

class Transform;

// A transform that is watched and changes (its own values or its parent) is listed here once,
// until the list is taken: physics hears of static colliders moved by script this way, without
// looking over every collider it has. Watching a transform watches its ancestors too, whose
// moves carry it along.
class MoveNotices {
public:
    void watch(Transform& transform);
    // The entities listed since the last take, each once, in the order they moved; their
    // transforms are listed again at their next change.
    void take(std::vector<EntityHandle>& out);
    bool empty() const { return moved_.empty(); }

private:
    friend class Transform;
    void moved(Transform& transform);

    std::vector<EntityHandle> moved_;
};

} // namespace tf
