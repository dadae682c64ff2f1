// Keeps the entity at a fixed offset from another one.
#include "opponents/followTarget.h"

#include "platform/core/Entity.h"

namespace tf {

void followTarget::reflect(Reflector<followTarget>& r) {
    r.field("targetToFollow", &followTarget::targetToFollow).field("offset", &followTarget::offset);
}

void followTarget::onUpdate() {
    if (Entity* target = targetToFollow.get()) transform().setPosition(target->transform().position() + offset);
}

} // namespace tf
