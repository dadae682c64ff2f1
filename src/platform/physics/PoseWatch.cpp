// Tells whether a transform's world pose can differ from the one it had when noted.
#include "platform/physics/PoseWatch.h"

namespace tf {

void PoseWatch::note(const Transform& transform) {
    links_.clear();
    for (const Transform* t = &transform; t; t = t->parent())
        links_.push_back({t, t->entity().id(), t->version()});
}

} // namespace tf
