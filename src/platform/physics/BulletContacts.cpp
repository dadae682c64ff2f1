// Tells the scene about the trigger contacts that started in the dispatcher's latest pass.
#include "platform/physics/BulletContacts.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/physics/BulletPiece.h"
#include "platform/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace tf {

namespace {

// Bullet keeps points a little apart from each other too; only overlap counts as touching.
bool touching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= 0.0f) return true;
    return false;
}

struct Touch {
    ContactTracker::Pair pair;
    const Piece* a; // the one with the lower member number, told first
    const Piece* b;
    bool operator<(const Touch& other) const { return pair < other.pair; }
};

std::vector<Touch> triggerTouches(btDispatcher& dispatcher) {
    std::vector<Touch> touches;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const Piece& a = pieceOf(*manifold.getBody0());
        const Piece& b = pieceOf(*manifold.getBody1());
        if ((!a.trigger && !b.trigger) || a.entity == b.entity || !touching(manifold)) continue;
        // Bullet may hold the two bodies in either order: members 7 and 3 become the pair {3, 7},
        // with a pointing to piece 3.
        if (a.member < b.member)
            touches.push_back({{a.member, b.member}, &a, &b});
        else
            touches.push_back({{b.member, a.member}, &b, &a});
    }
    std::sort(touches.begin(), touches.end());
    return touches;
}

} // namespace

void deliverTriggerStarts(btDispatcher& dispatcher, ContactTracker& tracker, Scene& scene) {
    const std::vector<Touch> touches = triggerTouches(dispatcher);
    std::vector<ContactTracker::Pair> pairs;
    for (const Touch& t : touches) pairs.push_back(t.pair);

    // Collected first: the handlers may change the world that the touches point into.
    struct Delivery {
        EntityHandle trigger;
        EntityHandle other;
    };
    std::vector<Delivery> deliveries;
    for (const ContactTracker::Pair& pair : tracker.advance(std::move(pairs))) {
        // Only the pair is compared, so a key with null pieces will do. The result is dereferenced
        // without an end check, which relies on advance returning pairs out of the list it was
        // just given.
        const Touch& t = *std::lower_bound(touches.begin(), touches.end(), Touch{pair, nullptr, nullptr});
        if (t.a->trigger) deliveries.push_back({t.a->entity, t.b->entity});
        if (t.b->trigger) deliveries.push_back({t.b->entity, t.a->entity});
    }
    // Handles are tested right before each call because an earlier handler may have removed either
    // entity.
    for (const Delivery& d : deliveries)
        if (d.trigger && d.other) scene.runTrigger(*d.trigger.get(), *d.other.get());
}

} // namespace tf
