// Position, rotation and scale relative to the parent, with a cached world matrix.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tf {

class Entity;

enum class Space { Self, World };

// Position, rotation and scale relative to the parent, with a cached world matrix.
// Axes: x right, y up, z forward.
class Transform {
public:
    explicit Transform(Entity& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Entity& entity() const { return owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    // Setting the very value a transform holds, bit for bit, is no change: children keep their
    // cached poses and services watching version() have nothing to do. Inline, as it runs for
    // every moving thing every step.
    void setLocalPosition(const glm::vec3& position) {
        if (bitwiseEqual(position, localPosition_)) return;
        localPosition_ = position;
        changed();
    }
    glm::quat localRotation() const { return turn(); }
    void setLocalRotation(const glm::quat& rotation);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& scale);

    // Inline, as it is asked for everywhere, most often of a transform whose place is known or
    // that has no parent. Shortcuts that give what the matrix product would: the top level sits
    // where it says (adding zero turns -0 into 0, as the product does).
    glm::vec3 position() const {
        if (positionKnown_) return worldPosition_;
        if (!parent_) return localPosition_ + glm::vec3(0.0f);
        return positionUnderParent();
    }
    void setPosition(const glm::vec3& position) {
        if (parent_)
            setPositionUnderParent(position);
        else
            setLocalPosition(position);
    }
    glm::quat rotation() const { return parent_ ? rotationUnderParent() : turn(); }
    void setRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    void setPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    const glm::mat4& localToWorld() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    // Turns so that forward points at the target, keeping up as close to worldUp as possible.
    void lookAt(const glm::vec3& target, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});
    // The same for a world direction rather than a point. The turn is worked out when it is
    // first read: a heading is often set every step and looked at far less often.
    void lookAlong(const glm::vec3& direction, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f}) {
        if (glm::dot(direction, direction) < 1e-12f) return;
        // Field by field: a whole new look copied in goes through the stack.
        pendingLook_.direction = direction;
        pendingLook_.worldUp = worldUp;
        pendingLook_.above = parentTurn();
        lookPending_ = true;
        changed();
    }
    void rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void translate(const glm::vec3& delta, Space space = Space::Self);

    Transform* parent() const { return parent_; }
    // Reparents; by default the world pose stays where it is.
    void setParent(Transform* parent, bool keepWorldPose = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // A child by name, or a path of names separated by '/'; inactive children count.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

    // Bumped whenever this transform's own values change; lets services notice moves.
    unsigned version() const { return version_; }

    // Conversions in the x-pitch, y-yaw, z-roll convention (applied z, then x, then y).
    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& rotation);

private:
    friend class Entity;
    friend class MoveNotices;
    friend class Scene;
    // Whether MoveNotices hears of this transform's changes, and whether it already has.
    enum class Watch : std::uint8_t { none, watched, listed };
    // Bit for bit, so that -0 replacing 0 still counts as a change. Component by component: a
    // value just worked out sits in registers, and comparing its bytes would store it first,
    // only to read it straight back.
    template <class V>
    static bool bitwiseEqual(const V& a, const V& b) {
        bool same = true;
        for (typename V::length_type i = 0; i < V::length(); ++i)
            same &= std::bit_cast<std::uint32_t>(a[i]) == std::bit_cast<std::uint32_t>(b[i]);
        return same;
    }
    void changed() {
        ++version_;
        if (watch_ == Watch::watched) noticeMove();
        // Most moves find the place unknown already, and so the children's: no call for those.
        if (positionKnown_) markWorldDirty();
    }
    void noticeMove();
    void markWorldDirty();
    void setPositionUnderParent(const glm::vec3& position);
    // position() of a child whose matrix and place are not known: one at its parent's origin sits
    // where the parent does, any other works out and keeps just the last column of its matrix.
    glm::vec3 positionUnderParent() const;
    glm::quat rotationUnderParent() const;
    glm::quat parentTurn() const { return parent_ ? parent_->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
    const glm::quat& turn() const {
        if (lookPending_) settleLook();
        return localRotation_;
    }
    void settleLook() const;

    // What lookAlong() was asked, with the parent's turn at the time, until it is worked out.
    struct PendingLook {
        glm::vec3 direction;
        glm::vec3 worldUp;
        glm::quat above;
    };

    // Ordered so that asking and setting a place touches one cache line, a turn (or a look
    // along a heading) the next.
    Entity& owner_;
    Transform* parent_ = nullptr;
    glm::vec3 localPosition_{0.0f};
    mutable bool worldDirty_ = true;
    mutable bool positionKnown_ = false;
    mutable bool lookPending_ = false;
    Watch watch_ = Watch::none;
    unsigned version_ = 0;
    // Kept whenever it is known, with or without the matrix, so asking where a transform is
    // reads this first cache line only.
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable PendingLook pendingLook_{}; // read only while lookPending_
    glm::vec3 localScale_{1.0f};
    std::vector<Transform*> children_;
    mutable glm::mat4 world_{1.0f};
};

} // namespace tf
