// Listing the moves of watched transforms, each once until taken.
#include "platform/core/MoveNotices.h"

#include "platform/core/Entity.h"

namespace tf {

void MoveNotices::watch(Transform& transform) {
    for (Transform* t = &transform; t; t = t->parent())
        if (t->watch_ == Transform::Watch::none) t->watch_ = Transform::Watch::watched;
}

void MoveNotices::moved(Transform& transform) {
    transform.watch_ = Transform::Watch::listed;
    moved_.push_back(transform.entity().handle());
}

void MoveNotices::take(std::vector<EntityHandle>& out) {
    out.clear();
    out.swap(moved_);
    for (const EntityHandle& h : out)
        if (Entity* e = h.get()) e->transform().watch_ = Transform::Watch::watched;
}

} // namespace tf
