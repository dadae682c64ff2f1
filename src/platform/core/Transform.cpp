// Position, rotation and scale relative to the parent, with a cached world matrix.
#include "platform/core/Transform.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace tf {

namespace {

float normalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Values within a hair of a full turn read as 0, and -0 as 0, so dumps stay tidy.
    if (d >= 359.9999f || std::abs(d) < 1e-4f) d = 0.0f;
    return d;
}

constexpr glm::quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// The local turn that gives a world turn under a parent turned by `above`. Under an unturned
// parent the two are the same; no need to undo anything.
glm::quat turnUnder(const glm::quat& above, const glm::quat& world) {
    return above == kNoTurn ? world : glm::inverse(above) * world;
}

} // namespace

glm::quat Transform::fromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::toEuler(const glm::quat& rotation) {
    // m = Ry * Rx * Rz; glm indexes columns first, so m[c][r].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(sinX * m[1][0], m[0][0]);
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {normalizeDegrees(d.x), normalizeDegrees(d.y), normalizeDegrees(d.z)};
}

void Transform::noticeMove() { owner_.runtime().scene().moveNotices().moved(*this); }

void Transform::markWorldDirty() {
    // A clean matrix or a place read makes a place known; the children of a transform whose
    // place is not known do not know theirs either.
    if (!positionKnown_) return;
    worldDirty_ = true;
    positionKnown_ = false;
    for (Transform* c : children_) c->markWorldDirty();
}

// As with places, the very turn or scale a transform holds is no change.
void Transform::setLocalRotation(const glm::quat& rotation) {
    const glm::quat normalized = glm::normalize(rotation);
    if (!lookPending_ && bitwiseEqual(normalized, localRotation_)) return;
    lookPending_ = false;
    localRotation_ = normalized;
    changed();
}

glm::vec3 Transform::localEulerAngles() const { return toEuler(turn()); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(fromEuler(degrees)); }

void Transform::setLocalScale(const glm::vec3& scale) {
    if (bitwiseEqual(scale, localScale_)) return;
    localScale_ = scale;
    changed();
}

const glm::mat4& Transform::localToWorld() const {
    if (worldDirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(turn());
        local = glm::scale(local, localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
        worldPosition_ = glm::vec3(world_[3]);
        positionKnown_ = true;
    }
    return world_;
}

glm::vec3 Transform::positionUnderParent() const {
    if (localPosition_ == glm::vec3(0.0f)) return parent_->position();
    // The last column of localToWorld() alone: rotation and scale do not reach it. The sums run
    // in the same order as the full product, so the result is the same to the bit.
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), localPosition_);
    const glm::vec4 local = moved[0] * 0.0f + moved[1] * 0.0f + moved[2] * 0.0f + moved[3] * 1.0f;
    const glm::mat4& above = parent_->localToWorld();
    worldPosition_ = glm::vec3(above[0] * local[0] + above[1] * local[1] + above[2] * local[2] + above[3] * local[3]);
    positionKnown_ = true;
    return worldPosition_;
}

void Transform::setPositionUnderParent(const glm::vec3& position) {
    setLocalPosition(parent_->inverseTransformPoint(position));
}

glm::quat Transform::rotationUnderParent() const { return glm::normalize(parent_->rotation() * turn()); }

void Transform::setRotation(const glm::quat& rotation) { setLocalRotation(turnUnder(parentTurn(), rotation)); }

void Transform::setPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    setPosition(position);
    setRotation(rotation);
}

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(fromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) { lookAlong(target - position(), worldUp); }

void Transform::settleLook() const {
    const PendingLook& look = pendingLook_;
    lookPending_ = false;
    const glm::vec3 f = glm::normalize(look.direction);
    glm::vec3 r = glm::cross(look.worldUp, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    localRotation_ = glm::normalize(turnUnder(look.above, glm::quat_cast(glm::mat3(r, u, f))));
}

void Transform::rotate(const glm::vec3& axis, float degrees, Space space) {
    if (glm::dot(axis, axis) < 1e-12f) return;
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        setLocalRotation(turn() * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat q = fromEuler(eulerDegrees);
    if (space == Space::Self)
        setLocalRotation(turn() * q);
    else
        setRotation(q * rotation());
}

void Transform::translate(const glm::vec3& delta, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // Worked out only when it is kept: entities built under a parent come by the hundred.
    const glm::vec3 worldPosition = keepWorldPose ? position() : glm::vec3(0.0f);
    const glm::quat worldRotation = keepWorldPose ? rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 worldScale = keepWorldPose ? lossyScale() : glm::vec3(1.0f);
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-9f)) * glm::sign(parentScale);
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
    positionKnown_ = true; // force the flag down the subtree
    changed();
    owner_.parentChanged();
}

Transform* Transform::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* found = c->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

} // namespace tf
