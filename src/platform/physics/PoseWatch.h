#pragma once

#include "platform/core/Entity.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <bit>
#include <cstdint>
#include <vector>

namespace tf {

// Tells whether a transform's world pose can differ from the one it had when noted, without
// working the pose out: it is made of the transform's own local values and those of each
// ancestor. A transform's version moves whenever its values or its parent are set, so an
// unchanged version settles a link at once; a changed one is settled by the values, which
// catches entities set to where they already were.
class PoseWatch {
public:
    // True only when every link is still the one noted, with the same values bit for bit.
    // Inline: it runs for every static collider each physics step.
    bool unchanged(const Transform& transform) {
        auto link = links_.begin();
        for (const Transform* t = &transform; t; t = t->parent(), ++link) {
            if (link == links_.end() || link->transform != t || link->entity != t->entity().id()) return false;
            if (link->version == t->version()) continue;
            if (!sameValues(*link, *t)) return false;
            link->version = t->version();
        }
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
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    // Bits, not float equality: -0 and 0 may make different matrices, and NaN never matches.
    template <class V>
    static std::uint32_t bitsApart(const V& a, const V& b) {
        std::uint32_t apart = 0;
        for (int i = 0; i < V::length(); ++i) apart |= std::bit_cast<std::uint32_t>(a[i]) ^ std::bit_cast<std::uint32_t>(b[i]);
        return apart;
    }
    static bool sameValues(const Link& link, const Transform& t) {
        return (bitsApart(link.position, t.localPosition()) | bitsApart(link.rotation, t.localRotation()) |
                bitsApart(link.scale, t.localScale())) == 0;
    }

    std::vector<Link> links_; // the transform first, then its parent and on up to the top
};

} // namespace tf
