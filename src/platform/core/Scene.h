// The scene: the entities of one runtime, their lookups and the frame passes over their components.
#pragma once

#include "platform/core/EntityBatch.h"
#include "platform/core/EntityHandle.h"
#include "platform/core/EntityIndex.h"
#include "platform/core/MoveNotices.h"
#include "platform/core/FramePasses.h"

#include <array>
#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace tf {

class Component;
class Entity;
class Runtime;

// The components of one type in creation order, with holes; each component knows its list.
struct ComponentTypeList {
    std::vector<Component*> components;
    bool holes = false;
};

// Every live entity of a runtime, with indexed lookups and the per-frame hook passes.
class Scene {
public:
    explicit Scene(Runtime& runtime);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Entity& createEntity(std::string name = "Entity", Entity* parent = nullptr);
    MoveNotices& moveNotices() { return moveNotices_; }
    // Joins a batch to the scene and runs onCreate on all of it.
    void adopt(EntityBatch&& batch);

    // The handle of the entity in a slot of this scene.
    EntityHandle handleAt(std::uint32_t slot, std::uint32_t generation) const { return {&slots_, slot, generation}; }

    // Lookups over active entities, in creation order.
    Entity* findWithTag(std::string_view tag) const;
    std::vector<Entity*> findAllWithTag(std::string_view tag) const;
    Entity* find(std::string_view name) const;
    std::vector<Entity*> findAll(std::string_view name) const;
    template <class T>
    T* findObjectOfType() const {
        const auto it = byType_.find(typeid(T));
        if (it == byType_.end()) return nullptr;
        for (Component* c : it->second.components)
            if (c && activeComponent(*c)) return static_cast<T*>(c);
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> found;
        forEachObjectOfType<T>([&](T& c) { found.push_back(&c); });
        return found;
    }
    // The same visit without building a list; fn must not add or remove components of type T.
    template <class T, class Fn>
    void forEachObjectOfType(Fn&& fn) const {
        const auto it = byType_.find(typeid(T));
        if (it == byType_.end()) return;
        for (Component* c : it->second.components)
            if (c && activeComponent(*c)) fn(*static_cast<T*>(c));
    }

    // Every entity in creation order, active or not.
    std::vector<Entity*> entities() const;
    std::size_t entityCount() const { return entityCount_; }

    void destroy(Entity& entity, double delaySeconds);

    // Frame passes, run by the runtime in its fixed order.
    void runStarts();
    void runPhysicsSteps();
    void runUpdates();
    void runLateUpdates();
    void runInterface();
    void runTrigger(Entity& entity, Entity& other);
    void runPointerEvent(Entity& entity, void (Component::*hook)());
    void processDestroys();
    // Ends everything that does not survive loads, at once.
    void clearForLoad();

    // Called by entities and components when something indexed changes.
    void attached(Component& component);
    void renamed(Entity& entity);
    void retagged(Entity& entity);
    void activationChanged(Entity& entity);
    void componentEnabled(Component& component);

private:
    struct DelayedDestroy {
        double time;
        std::uint64_t sequence;
        EntityHandle handle;
        bool operator>(const DelayedDestroy& o) const { return time != o.time ? time > o.time : sequence > o.sequence; }
    };
    // The started components of one pass, in creation order. A component keeps its place from its
    // start until it is destroyed; `runnable` holds it only while it can run (enabled, entity
    // active), so a pass tests one pointer and nothing moves while a pass runs.
    struct PassList {
        std::vector<Component*> runnable;
        std::vector<Component*> owners; // null where a component was destroyed
        std::uint64_t lastSerial = 0;   // the newest component ever placed
        std::size_t gone = 0;
        int running = 0; // passes under way over this list: no closing up until they end
    };
    using TypeList = ComponentTypeList;

    static bool activeComponent(const Component& c);
    static bool runnable(const Component& c);
    void registerEntity(std::unique_ptr<Entity> entity);
    void registerComponent(Component& component);
    TypeList& typeList(const std::type_info& type);
    void tryCreate(Component& component);
    void place(Component& component);
    void placeInside(PassList& list, std::size_t pass, Component& component);
    void setRunnable(Component& component, bool runnable);
    static void closeUp(PassList& list, std::size_t pass);
    void refreshActive(Entity& entity, bool parentActive, std::vector<Entity*>& awakened);
    void destroyNow(Entity& entity);
    void unregister(Entity& entity);
    void compact();
    // LookAhead: each component is asked to get ready while the one before runs (physics steps).
    template <void (Component::*Hook)(), bool LookAhead = false>
    void runPass(FramePass pass);

    Runtime& runtime_;
    EntitySlots slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t nextEntitySerial_ = 1;
    std::uint64_t nextComponentSerial_ = 1;
    std::size_t entityCount_ = 0;
    std::vector<Entity*> entityList_; // creation order, with holes where entities went
    // Per pass, the started components whose type has that hook.
    std::array<PassList, kFramePassCount> passLists_;
    std::size_t holes_ = 0; // entities gone since the lists were last closed up
    std::vector<Component*> pendingStart_; // each knows its place, so a destroy takes it out at once
    EntityIndex byTag_;
    EntityIndex byName_;
    std::unordered_map<std::type_index, TypeList> byType_;
    // The same lists by the address of the type's type_info: a type_index hashes the type's
    // whole name, and components join and leave by the thousand.
    std::unordered_map<const std::type_info*, TypeList*> byTypeInfo_;
    std::vector<TypeList*> typeListsWithHoles_;
    std::vector<EntityHandle> destroyQueue_;
    std::priority_queue<DelayedDestroy, std::vector<DelayedDestroy>, std::greater<>> delayedDestroys_;
    std::uint64_t destroySequence_ = 0;
    MoveNotices moveNotices_;
};

} // namespace tf
