// A component's place in its runtime's physics world.
#pragma once

#include "platform/core/Runtime.h"
#include "platform/physics/Physics.h"

namespace tf {

// A component's place in its runtime's physics world, held from the component's creation until
// it is destroyed, or simply deleted as at shutdown. A runtime without physics has nothing to join.
class PhysicsMembership {
public:
    PhysicsMembership() = default;
    PhysicsMembership(const PhysicsMembership&) = delete;
    PhysicsMembership& operator=(const PhysicsMembership&) = delete;
    ~PhysicsMembership() { leave(); }

    template <class Member>
    void join(Member& member) {
        physics_ = member.runtime().template findService<Physics>();
        if (!physics_) return;
        member_ = &member;
        physics_->join(member);
    }

    void leave() {
        if (physics_) physics_->leave(*member_);
        physics_ = nullptr;
    }

private:
    Physics* physics_ = nullptr;
    const Component* member_ = nullptr;
};

} // namespace tf
