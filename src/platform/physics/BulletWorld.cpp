// The physics service on Bullet: each entity with colliders or a rigid body gets Bullet objects,
// rebuilt whenever what they are made of changes and moved whenever the entity moves.
#include "platform/physics/Physics.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BulletContacts.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletPiece.h"
#include "platform/physics/BulletRaycast.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PoseWatch.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tf {

namespace {

btTransform poseOf(const Transform& t) { return btTransform(toBullet(t.rotation()), toBullet(t.position())); }
btTransform offsetBy(const btTransform& pose, const glm::vec3& offset) {
    return pose * btTransform(btQuaternion::getIdentity(), toBullet(offset));
}

// Bodies below this mass would make Bullet divide by nearly nothing.
constexpr float kLightestBody = 1e-4f;
// Spinning bodies slow down a little, as they would in air.
constexpr float kAngularDamping = 0.05f;

// Bullet scales a body's velocity by (1 - damping)^step every step; this damping makes that the
// drag factor 1 / (1 + drag * step).
btScalar dampingFor(float drag) {
    const float perStep = 1.0f / (1.0f + std::max(drag, 0.0f) * Time::kPhysicsStep);
    return 1.0f - std::pow(perStep, 1.0f / Time::kPhysicsStep);
}

// A rigid body: its solid colliders merged into one compound shape.
struct BodyPiece {
    std::vector<BulletShape> parts;
    btCompoundShape compound;
    Piece piece;

    btRigidBody& rigid() const { return static_cast<btRigidBody&>(*piece.object); }
};

struct BodySettings {
    bool kinematic = false;
    float mass = 1.0f;
    bool useGravity = true;
    float drag = 0.0f;
    bool operator==(const BodySettings&) const = default;
};

BodySettings settingsOf(const Rigidbody& body) {
    return {body.isKinematic, body.mass, body.useGravity, body.drag};
}

} // namespace

class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime)
        : runtime_(runtime), dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(toBullet(Physics::gravity()));
        // Only objects that move get their bounds refreshed each step; the rest are refreshed
        // when they are moved by hand.
        world_.setForceUpdateAllAabbs(false);
    }

    ~PhysicsWorld() {
        for (Presence& p : presences_) teardown(p);
    }

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void join(Collider& collider) {
        Presence& p = presenceOf(collider.entity());
        p.colliders.push_back({&collider, nextMember_++});
        homes_[&collider] = p.entity->id();
        markDirty(p);
    }

    void join(Rigidbody& body) {
        Presence& p = presenceOf(body.entity());
        if (p.body) {
            runtime_.log().error("\"" + p.entity->name() + "\" has a second Rigidbody; only the first one moves it");
            return;
        }
        p.body = &body;
        p.bodyMember = nextMember_++;
        homes_[&body] = p.entity->id();
        markDirty(p);
    }

    void leave(const Component& member) {
        const auto home = homes_.find(&member);
        if (home == homes_.end()) return;
        const auto it = placeOf(home->second);
        homes_.erase(home);
        Presence& p = *it;
        teardown(p);
        if (p.body == &member) {
            tracker_.forget(p.bodyMember);
            p.body = nullptr;
            p.bodyBuilt = false;
        }
        std::erase_if(p.colliders, [&](const Joined& j) {
            if (j.collider != &member) return false;
            tracker_.forget(j.member);
            return true;
        });
        if (p.colliders.empty() && !p.body)
            presences_.erase(it);
        else
            markDirty(p);
    }

    void step(float seconds) {
        sync();
        bool anyBody = false;
        for (Presence& p : presences_)
            if (p.bodyPiece) {
                pushForce(p);
                anyBody = true;
            }
        if (anyBody) {
            world_.stepSimulation(seconds, 0);
            for (Presence& p : presences_)
                if (p.bodyPiece) pullMotion(p);
        } else if (contactsHold_) {
            // Nothing moves by itself and nothing was moved, built or taken away: the touches
            // are the ones already delivered.
            return;
        }
        // Contacts are taken at the poses the step ended with, the ones the game now sees.
        world_.performDiscreteCollisionDetection();
        contactsHold_ = !anyBody;
        deliverTriggerStarts(dispatcher_, tracker_, runtime_.scene());
    }

    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) {
        refresh();
        return nearestSolidHit(world_, ray, maxDistance);
    }

private:
    struct Joined {
        Collider* collider;
        std::uint64_t member;
        bool built = false; // was live when the objects were last built
    };

    // One entity's part in the world.
    struct Presence {
        std::uint64_t id = 0; // the entity's
        Entity* entity = nullptr;
        std::vector<Joined> colliders; // in joining order
        Rigidbody* body = nullptr;
        std::uint64_t bodyMember = 0;
        bool dirty = false; // members came or went since the objects were built
        // What the objects were built from, and what the entity looked like since.
        bool bodyBuilt = false;
        BodySettings settings;
        glm::vec3 scale{1.0f};
        glm::mat4 seenWorld{0.0f};
        PoseWatch seenFrom; // what seenWorld was worked out from, while it still holds
        unsigned seenVersion = 0;
        glm::vec3 writtenVelocity{0.0f};
        glm::vec3 spin{0.0f}; // a body's angular velocity, kept across rebuilds
        std::vector<std::unique_ptr<Piece>> pieces;
        std::unique_ptr<BodyPiece> bodyPiece;
    };

    // Where the entity's presence is, or would go, in id order.
    std::vector<Presence>::iterator placeOf(std::uint64_t id) {
        return std::lower_bound(presences_.begin(), presences_.end(), id,
                                [](const Presence& p, std::uint64_t wanted) { return p.id < wanted; });
    }

    Presence& presenceOf(Entity& entity) {
        auto it = placeOf(entity.id());
        if (it == presences_.end() || it->id != entity.id()) {
            it = presences_.emplace(it);
            it->id = entity.id();
        }
        it->entity = &entity;
        return *it;
    }

    bool bodyLive(const Presence& p) const { return p.body && p.body->isActiveAndEnabled(); }

    // Whether what the objects are made of changed: members, activity, body settings.
    bool makeupChanged(const Presence& p) const {
        if (p.dirty || bodyLive(p) != p.bodyBuilt) return true;
        for (const Joined& j : p.colliders)
            if (j.built != j.collider->isActiveAndEnabled()) return true;
        return p.bodyBuilt && settingsOf(*p.body) != p.settings;
    }

    bool dormant(const Presence& p) const {
        if (p.body && !p.bodyBuilt) return true;
        return std::any_of(p.colliders.begin(), p.colliders.end(), [](const Joined& j) { return !j.built; });
    }

    void markDirty(Presence& p) {
        contactsHold_ = false;
        if (!p.dirty) waiting_.push_back(p.entity->id());
        p.dirty = true;
    }

    // Brings every object in line with its entity (activity, makeup, scale and pose) and notes
    // the entities that wait outside the world.
    void sync() {
        waiting_.clear();
        // This walk sees every move; what was noticed since the last one is settled by it.
        runtime_.scene().moveNotices().take(moved_);
        for (Presence& p : presences_) {
            if (makeupChanged(p))
                rebuild(p);
            else if (!unmoved(p))
                follow(p);
            if (dormant(p)) waiting_.push_back(p.id);
        }
    }

    // What a ray cast needs between steps: new members and entities that came back into play.
    // Objects that went out of play are passed over by the ray itself, and moves wait for the
    // step, so a cast costs no walk over the whole world.
    void refresh() {
        std::erase_if(waiting_, [this](std::uint64_t id) {
            const auto it = placeOf(id);
            if (it == presences_.end() || it->id != id) return true;
            if (makeupChanged(*it)) rebuild(*it);
            return !dormant(*it);
        });
        // Static colliders that a script moved since the step are placed where they are now;
        // the transforms that moved tell which, so the cast still looks at no others.
        MoveNotices& notices = runtime_.scene().moveNotices();
        if (notices.empty()) return;
        notices.take(moved_);
        for (const EntityHandle& h : moved_)
            if (Entity* e = h.get()) followStatics(e->transform());
    }

    // The static colliders at and under a moved transform.
    void followStatics(const Transform& t) {
        const auto it = placeOf(t.entity().id());
        if (it != presences_.end() && it->id == t.entity().id() && !it->body && !makeupChanged(*it) && !unmoved(*it))
            follow(*it);
        for (const Transform* child : t.children()) followStatics(*child);
    }

    void teardown(Presence& p) {
        contactsHold_ = false;
        if (p.bodyPiece) {
            p.spin = toGlm(p.bodyPiece->rigid().getAngularVelocity());
            world_.removeRigidBody(&p.bodyPiece->rigid());
            p.bodyPiece.reset();
        }
        for (const auto& piece : p.pieces) world_.removeCollisionObject(piece->object.get());
        p.pieces.clear();
    }

    void rebuild(Presence& p) {
        teardown(p);
        p.dirty = false;
        for (Joined& j : p.colliders) {
            const bool live = j.collider->isActiveAndEnabled();
            if (j.built && !live) tracker_.forget(j.member);
            j.built = live;
        }
        const bool body = bodyLive(p);
        if (p.bodyBuilt && !body) tracker_.forget(p.bodyMember);
        p.bodyBuilt = body;
        Transform& t = p.entity->transform();
        p.scale = t.lossyScale();
        p.seenWorld = t.localToWorld();
        noteSeen(p);
        p.seenVersion = t.version();
        const btTransform pose = poseOf(t);
        if (body) buildBody(p, pose);
        for (const Joined& j : p.colliders)
            if (j.built && (!body || j.collider->isTrigger)) addPiece(p, j, pose);
    }

    void buildBody(Presence& p, const btTransform& pose) {
        Rigidbody& body = *p.body;
        p.settings = settingsOf(body);
        auto made = std::make_unique<BodyPiece>();
        for (const Joined& j : p.colliders) {
            if (!j.built || j.collider->isTrigger) continue;
            const ColliderShape geometry = j.collider->shape();
            BulletShape part = makeBulletShape(geometry, true);
            if (!part.shape) continue;
            made->compound.addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(geometry.center)),
                                         part.shape.get());
            made->parts.push_back(std::move(part));
            made->piece.colliders.push_back(j.collider);
        }
        const float mass = p.settings.kinematic ? 0.0f : std::max(p.settings.mass, kLightestBody);
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f && made->compound.getNumChildShapes() > 0) made->compound.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &made->compound, inertia);
        info.m_startWorldTransform = pose;
        info.m_linearDamping = dampingFor(p.settings.drag);
        info.m_angularDamping = kAngularDamping;
        auto rigid = std::make_unique<btRigidBody>(info);
        if (p.settings.kinematic) rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (!p.settings.useGravity) {
            rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rigid->setGravity(btVector3(0, 0, 0));
        }
        // Bodies never fall asleep: a sleeping pair reports no contact, and waking it would look
        // like a new one.
        rigid->setActivationState(DISABLE_DEACTIVATION);
        if (!p.settings.kinematic) {
            rigid->setLinearVelocity(toBullet(body.velocity));
            rigid->setAngularVelocity(toBullet(p.spin));
        }
        p.writtenVelocity = body.velocity;
        made->piece.entity = p.entity;
        made->piece.member = p.bodyMember;
        made->piece.object = std::move(rigid);
        made->piece.object->setUserPointer(&made->piece);
        world_.addRigidBody(&made->rigid(), kBodyGroup, kStaticGroup | kBodyGroup);
        p.bodyPiece = std::move(made);
    }

    // A collider on its own: a static one, or a trigger riding on a body.
    void addPiece(Presence& p, const Joined& j, const btTransform& pose) {
        const ColliderShape geometry = j.collider->shape();
        auto piece = std::make_unique<Piece>();
        piece->shape = makeBulletShape(geometry, p.bodyBuilt);
        if (!piece->shape.shape) return;
        piece->entity = p.entity;
        piece->member = j.member;
        piece->trigger = j.collider->isTrigger;
        piece->colliders = {j.collider};
        piece->offset = geometry.center;
        piece->object = std::make_unique<btCollisionObject>();
        btCollisionObject& object = *piece->object;
        object.setCollisionShape(piece->shape.shape.get());
        object.setWorldTransform(offsetBy(pose, piece->offset));
        object.setUserPointer(piece.get());
        int flags = p.bodyBuilt ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (piece->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.setCollisionFlags(flags);
        if (p.bodyBuilt) {
            object.setActivationState(DISABLE_DEACTIVATION);
            world_.addCollisionObject(&object, kBodyGroup, kStaticGroup | kBodyGroup);
        } else {
            // Asleep, so Bullet leaves its bounds alone until the entity moves.
            object.setActivationState(ISLAND_SLEEPING);
            world_.addCollisionObject(&object, kStaticGroup, kBodyGroup);
        }
        p.pieces.push_back(std::move(piece));
    }

    // Unchanged transforms give the same matrix again, which equals seenWorld unless it holds a
    // NaN: then every step must look, as a NaN never equals itself.
    void noteSeen(Presence& p) {
        if (p.seenWorld == p.seenWorld)
            p.seenFrom.note(p.entity->transform());
        else
            p.seenFrom.forget();
        // A static collider's moves are heard of at once, so a ray cast between steps finds it.
        if (!p.body) runtime_.scene().moveNotices().watch(p.entity->transform());
    }

    void placePieces(Presence& p, const btTransform& pose) {
        contactsHold_ = false;
        for (const auto& piece : p.pieces) {
            piece->object->setWorldTransform(offsetBy(pose, piece->offset));
            world_.updateSingleAabb(piece->object.get());
        }
    }

    // A static collider or kinematic body whose transform and ancestors have not changed since
    // its objects were placed; most of a level's colliders, most steps.
    bool unmoved(const Presence& p) const {
        return (!p.bodyPiece || p.settings.kinematic) && p.seenFrom.unchanged(p.entity->transform());
    }

    // Moves the objects after their entity. A dynamic body only follows its own transform being
    // set (a teleport): a parent's move does not drag it along.
    void follow(Presence& p) {
        Transform& t = p.entity->transform();
        if (p.bodyPiece && !p.settings.kinematic) {
            btRigidBody& rigid = p.bodyPiece->rigid();
            if (t.version() != p.seenVersion) {
                if (t.lossyScale() != p.scale) {
                    rebuild(p);
                    return;
                }
                p.seenVersion = t.version();
                const btTransform pose = poseOf(t);
                rigid.setWorldTransform(pose);
                rigid.setInterpolationWorldTransform(pose);
                world_.updateSingleAabb(&rigid);
                placePieces(p, pose);
            }
            if (p.body->velocity != p.writtenVelocity) {
                p.writtenVelocity = p.body->velocity;
                rigid.setLinearVelocity(toBullet(p.body->velocity));
            }
            return;
        }
        const glm::mat4& world = t.localToWorld();
        if (world == p.seenWorld) {
            noteSeen(p);
            return;
        }
        if (t.lossyScale() != p.scale) {
            rebuild(p);
            return;
        }
        p.seenWorld = world;
        noteSeen(p);
        const btTransform pose = poseOf(t);
        if (p.bodyPiece) {
            // Bullet works out a kinematic body's velocity from how far it moved since the last step.
            p.bodyPiece->rigid().setWorldTransform(pose);
            world_.updateSingleAabb(&p.bodyPiece->rigid());
        }
        placePieces(p, pose);
    }

    void pushForce(Presence& p) {
        Rigidbody& body = *p.body;
        if (!p.settings.kinematic && body.pendingForce_ != glm::vec3(0.0f))
            p.bodyPiece->rigid().applyCentralForce(toBullet(body.pendingForce_));
        body.pendingForce_ = glm::vec3(0.0f);
    }

    void pullMotion(Presence& p) {
        btRigidBody& rigid = p.bodyPiece->rigid();
        if (!p.settings.kinematic) {
            const btTransform& pose = rigid.getWorldTransform();
            Transform& t = p.entity->transform();
            t.setPositionAndRotation(toGlm(pose.getOrigin()), toGlm(pose.getRotation()));
            p.seenVersion = t.version();
            placePieces(p, pose);
        }
        p.body->velocity = toGlm(rigid.getLinearVelocity());
        p.writtenVelocity = p.body->velocity;
    }

    Runtime& runtime_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<Presence> presences_; // by entity id: creation order, so runs repeat
    std::unordered_map<const Component*, std::uint64_t> homes_; // member → entity id
    std::vector<std::uint64_t> waiting_; // entities a ray cast looks at first
    std::vector<EntityHandle> moved_;    // scratch for the moves noticed
    // Whether the last contact pass still describes the world: no bodies, and nothing joined,
    // left, moved or rebuilt since.
    bool contactsHold_ = false;
    std::uint64_t nextMember_ = 1;
    ContactTracker tracker_;
};

Physics::Physics(Runtime& runtime) : world_(std::make_unique<PhysicsWorld>(runtime)) {}
Physics::~Physics() = default;

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance) const {
    return world_->raycast(ray, maxDistance);
}

void Physics::physicsStep() { world_->step(Time::kPhysicsStep); }
void Physics::join(Collider& collider) { world_->join(collider); }
void Physics::join(Rigidbody& body) { world_->join(body); }
void Physics::leave(const Component& member) { world_->leave(member); }

Physics& physicsOf(Runtime& runtime) { return runtime.service<Physics>(); }

} // namespace tf
