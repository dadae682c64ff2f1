// Tells whether a transform's world pose can differ from the one it had when noted.
#pragma once

#include "platform/core/Entity.h"

#include <cstdint>
#include <vector>

namespace tf {

// Tells whether a transform's world pose can differ from the one it had when noted, without
// working the pose out: it is made of the transform's own local values and those of each
// ancestor, and a transform's version moves whenever its values or its parent change.
class PoseWatch {
public:
    // True only when every link is still the one noted, at the same version.
    // Inline: it runs for every static collider each physics step.
    bool unchanged(const Transform& transform) const {
        auto link = links_.begin();
        for (const Transform* t = &transform; t; t = t->parent(), ++link)
            if (link == links_.end() || link->transform != t || link->entity != t->entity().id() ||
                link->version != t->version())
                return false;
        return link == links_.end();
    }
    void note(const Transform& transform);
    // Until the next note, unchanged() is false.
    void forget() { links_.clear(); }

private:
    struct Link {
        const Transform* transform;
        std::uint64_t entity; // ids are never reused, so a new transform at an old address differs
        unsigned version;
    };

    std::vector<Link> links_; // the transform first, then its parent and on up to the top
};

} // namespace tf
