// The scene: the entities of one runtime, their lookups and the frame passes over their components.
#include "platform/core/Scene.h"

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace tf {

Scene::Scene(Runtime& runtime)
    : runtime_(runtime), byTag_(&Entity::tag_, &Entity::tagPlace_), byName_(&Entity::name_, &Entity::namePlace_) {}

Scene::~Scene() {
    // Components may look at other entities in their destructors; keep every entity alive
    // until all components are gone.
    for (EntitySlot& slot : slots_)
        if (slot.entity) slot.entity->components_.clear();
}

bool Scene::activeComponent(const Component& c) { return c.entity_->activeInHierarchy(); }

// The same three conditions that decide a pass list's runnable entry, tested directly for events
// that are sent to one entity.
bool Scene::runnable(const Component& c) { return c.started_ && c.enabled_ && c.entity_->activeInHierarchy(); }

Entity& Scene::createEntity(std::string name, Entity* parent) {
    EntityBatch batch(runtime_);
    Entity& made = batch.create(std::move(name), parent);
    adopt(std::move(batch));
    return made;
}

// Takes over the batch in three steps: register the entities, fill in the links, create the
// components. A parent must already be in the scene or come earlier in the batch, since a child's
// active state is worked out from its parent's.
void Scene::adopt(EntityBatch&& batch) {
    std::vector<Entity*> order;
    order.reserve(batch.entities_.size());
    for (auto& e : batch.entities_) {
        Entity* parent = e->parent();
        e->activeInHierarchy_ = e->activeSelf_ && (!parent || parent->activeInHierarchy_);
        order.push_back(e.get());
        registerEntity(std::move(e));
    }
    batch.entities_.clear();
    // Done once the whole batch has slots and generations but before any onCreate, so that
    // onCreate can follow a link to an entity later in the batch.
    for (auto& [field, target] : batch.links_) *field = target->handle();
    for (Entity* e : order)
        for (std::size_t i = 0; i < e->components_.size(); ++i) tryCreate(*e->components_[i]);
}

// Gives the entity its slot, serial and list positions. The reference stays good after the move,
// as only ownership changes hands and the object itself stays put.
void Scene::registerEntity(std::unique_ptr<Entity> owned) {
    Entity& e = *owned;
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[slot].entity = std::move(owned);
    e.slot_ = slot;
    // The entity copies the slot's current generation; unregister raises the slot's number, so a
    // reused slot differs from what its former entity carried.
    e.generation_ = slots_[slot].generation;
    e.serial_ = nextEntitySerial_++;
    e.listIndex_ = entityList_.size();
    entityList_.push_back(&e);
    ++entityCount_;
    byTag_.add(e);
    byName_.add(e);
    for (auto& c : e.components_) registerComponent(*c);
}

void Scene::registerComponent(Component& c) {
    c.serial_ = nextComponentSerial_++;
    // Serials only grow, so appending keeps the list in creation order.
    TypeList& sameType = typeList(typeid(c));
    c.typeList_ = &sameType;
    c.typeIndex_ = static_cast<std::uint32_t>(sameType.components.size());
    sameType.components.push_back(&c);
}

Scene::TypeList& Scene::typeList(const std::type_info& type) {
    // The address of the type_info is a quick first key; the lookup by type behind it runs once
    // per address.
    if (const auto it = byTypeInfo_.find(&type); it != byTypeInfo_.end()) return *it->second;
    // Lists are never removed, and a type may have more than one type_info: all share one list.
    TypeList& list = byType_[type];
    byTypeInfo_.emplace(&type, &list);
    return list;
}

// Enters a starting component in the list of each pass it has a hook for. Its place in those lists
// is valid only from here on, so other code checks started_ before using it.
void Scene::place(Component& c) {
    for (std::size_t pass = 0; pass < kFramePassCount; ++pass)
        if (c.passes_ & passBit(static_cast<FramePass>(pass))) placeInside(passLists_[pass], pass, c);
}

// Keeps a pass list in serial order. Owners and runnable are parallel: owners says who holds an
// index, runnable repeats the pointer while its hook should run and is null otherwise.
void Scene::placeInside(PassList& list, std::size_t pass, Component& c) {
    // Components mostly start in the order they were made, so they mostly go last.
    if (c.serial_ > list.lastSerial) {
        list.lastSerial = c.serial_;
        c.passIndex_[pass] = static_cast<std::uint32_t>(list.owners.size());
        list.owners.push_back(&c);
        list.runnable.push_back(&c);
        return;
    }
    // Holes are null and the search below reads the serial of the entries it visits, so they have
    // to be closed up first.
    closeUp(list, pass);
    const auto at = std::lower_bound(list.owners.begin(), list.owners.end(), c.serial_,
                                     [](const Component* o, std::uint64_t serial) { return o->serial_ < serial; });
    const auto index = static_cast<std::size_t>(at - list.owners.begin());
    list.owners.insert(at, &c);
    list.runnable.insert(list.runnable.begin() + static_cast<std::ptrdiff_t>(index), &c);
    // With serials 3, 5 and 9 in the list, serial 7 goes in at index 2, and both it and the 9
    // behind it get new indexes.
    for (std::size_t i = index; i < list.owners.size(); ++i) list.owners[i]->passIndex_[pass] = static_cast<std::uint32_t>(i);
}

// Switches a started component on or off in its passes by rewriting one entry per pass. Nothing
// moves, so this may happen in the middle of a pass.
void Scene::setRunnable(Component& c, bool runnable) {
    for (std::size_t pass = 0; pass < kFramePassCount; ++pass)
        if (c.passes_ & passBit(static_cast<FramePass>(pass)))
            passLists_[pass].runnable[c.passIndex_[pass]] = runnable ? &c : nullptr;
}

// Packs both parallel lists in place, keeping their order; n is at most i, so no unread entry is
// overwritten. While a pass runs it does nothing, because the pass holds a raw pointer and a
// count.
void Scene::closeUp(PassList& list, std::size_t pass) {
    if (list.gone == 0 || list.running > 0) return;
    std::size_t n = 0;
    for (std::size_t i = 0; i < list.owners.size(); ++i) {
        Component* c = list.owners[i];
        if (!c) continue;
        c->passIndex_[pass] = static_cast<std::uint32_t>(n);
        list.runnable[n] = list.runnable[i];
        list.owners[n++] = c;
    }
    list.owners.resize(n);
    list.runnable.resize(n);
    list.gone = 0;
}

// For a component added to an entity that is already registered; adopt handles those that arrive
// with a batch.
void Scene::attached(Component& component) {
    registerComponent(component);
    tryCreate(component);
}

// Calls onCreate at most once, at the first moment the component is both enabled and active.
// Adopting, attaching, enabling and activating all come through here, so repeated calls must be
// harmless.
void Scene::tryCreate(Component& c) {
    if (c.created_ || !c.enabled_ || !c.entity_->activeInHierarchy()) return;
    // Set before the hook, which may itself switch things and lead back here. The component also
    // queues for its start first, ahead of those its onCreate makes.
    c.created_ = true;
    c.pendingIndex_ = static_cast<std::uint32_t>(pendingStart_.size());
    pendingStart_.push_back(&c);
    c.onCreate();
}

Entity* Scene::findWithTag(std::string_view tag) const { return byTag_.firstActive(tag); }
std::vector<Entity*> Scene::findAllWithTag(std::string_view tag) const { return byTag_.allActive(tag); }
Entity* Scene::find(std::string_view name) const { return byName_.firstActive(name); }
std::vector<Entity*> Scene::findAll(std::string_view name) const { return byName_.allActive(name); }

std::vector<Entity*> Scene::entities() const {
    std::vector<Entity*> all;
    all.reserve(entityCount_);
    for (Entity* e : entityList_)
        if (e) all.push_back(e);
    return all;
}

void Scene::renamed(Entity& e) {
    byName_.remove(e);
    byName_.add(e);
}

void Scene::retagged(Entity& e) {
    byTag_.remove(e);
    byTag_.add(e);
}

void Scene::activationChanged(Entity& e) {
    const Entity* parent = e.parent();
    std::vector<Entity*> awakened;
    refreshActive(e, !parent || parent->activeInHierarchy_, awakened);
    // onCreate runs only after the whole subtree shows its new state.
    for (Entity* woke : awakened)
        for (std::size_t i = 0; i < woke->components_.size(); ++i) tryCreate(*woke->components_[i]);
}

// Passes a change of active state down the tree and collects the entities that woke, parents
// before children. Where the state stays the same the walk stops, as nothing below can change: a
// child switched off itself stays inactive when its parent wakes, and its own children are not
// visited.
void Scene::refreshActive(Entity& e, bool parentActive, std::vector<Entity*>& awakened) {
    const bool now = parentActive && e.activeSelf_;
    if (now == e.activeInHierarchy_) return;
    e.activeInHierarchy_ = now;
    if (now)
        awakened.push_back(&e);
    else
        for (auto& c : e.components_) runtime_.routines().stopAll(*c);
    for (auto& c : e.components_) {
        // A component that has not started has no pass entry to switch; place makes one at its
        // start.
        if (c->started_) setRunnable(*c, now && c->enabled_);
        if (c->enabled_) c->onSwitched();
    }
    for (Transform* child : e.transform_.children()) refreshActive(child->entity(), now, awakened);
}

// Call after enabled_ has changed. The pass entry is updated before onSwitched, and a component
// enabled for the first time on an active entity is created last.
void Scene::componentEnabled(Component& c) {
    if (c.started_) setRunnable(c, c.enabled_ && c.entity_->activeInHierarchy());
    if (c.entity_->activeInHierarchy()) c.onSwitched();
    if (c.enabled_) tryCreate(c);
}

// A positive delay stores a handle with the due time, so the entity may go earlier by other means.
// Otherwise the entity is queued once, however often it is asked for, and lives on until
// processDestroys.
void Scene::destroy(Entity& e, double delaySeconds) {
    if (delaySeconds > 0.0) {
        delayedDestroys_.push({runtime_.time().gameTime() + delaySeconds, destroySequence_++, e.handle()});
        return;
    }
    if (e.destroyPending_) return;
    e.destroyPending_ = true;
    destroyQueue_.push_back(e.handle());
}

template <void (Component::*Hook)(), bool LookAhead>
void Scene::runPass(FramePass pass) {
    PassList& list = passLists_[static_cast<std::size_t>(pass)];
    // Hooks may disable, enable, (de)activate and destroy, which only rewrites entries; starts
    // and closing up, which move them, never happen inside a pass.
    struct Running {
        int& count;
        explicit Running(int& c) : count(c) { ++count; }
        ~Running() { --count; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(list.running);
    Component* const* const runnable = list.runnable.data();
    const std::size_t count = list.runnable.size();
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (LookAhead)
            if (i + 1 < count && runnable[i + 1]) runnable[i + 1]->aheadOfPhysicsStep();
        if (Component* c = runnable[i]) (c->*Hook)();
    }
}

// Starts the components waiting since before this call. The list is swapped out first, so that
// those created by an onStart collect in a fresh one and the batch is not changed while it is
// walked.
void Scene::runStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    std::vector<Component*> waiting;
    for (Component* c : batch) {
        if (!c) continue;
        if (c->enabled_ && c->entity_->activeInHierarchy()) {
            // Marked and placed before the hook, so an onStart that disables its own component
            // finds a pass entry to clear.
            c->started_ = true;
            place(*c);
            c->onStart();
        } else {
            waiting.push_back(c); // starts once it is active and enabled again
        }
    }
    // Components made during these onStart calls wait for the next frame.
    waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(waiting);
    // Positions changed in the merge; unregister uses pendingIndex_ to find and clear the entry of
    // a component destroyed before its start.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i)
        if (pendingStart_[i]) pendingStart_[i]->pendingIndex_ = static_cast<std::uint32_t>(i);
}

void Scene::runPhysicsSteps() { runPass<&Component::onPhysicsStep, true>(FramePass::physicsStep); }
void Scene::runUpdates() { runPass<&Component::onUpdate>(FramePass::update); }
void Scene::runLateUpdates() { runPass<&Component::onLateUpdate>(FramePass::lateUpdate); }
void Scene::runInterface() { runPass<&Component::onInterface>(FramePass::interface); }

// Walks by index since a hook may add components and move the vector's storage; the state is
// tested anew for each component.
void Scene::runTrigger(Entity& e, Entity& other) {
    for (std::size_t i = 0; i < e.components_.size(); ++i)
        if (runnable(*e.components_[i])) e.components_[i]->onTrigger(other);
}

void Scene::runPointerEvent(Entity& e, void (Component::*hook)()) {
    for (std::size_t i = 0; i < e.components_.size(); ++i)
        if (runnable(*e.components_[i])) (e.components_[i].get()->*hook)();
}

void Scene::processDestroys() {
    // The slack absorbs rounding: a destroy due at 5.0 happens when the clock reads 4.9999999995.
    const double now = runtime_.time().gameTime() + 1e-9;
    while (!delayedDestroys_.empty() && delayedDestroys_.top().time <= now) {
        if (Entity* e = delayedDestroys_.top().handle.get()) destroy(*e, 0.0);
        delayedDestroys_.pop();
    }
    // onDestroy may ask for more destroys; they happen in this same pass.
    while (!destroyQueue_.empty()) {
        std::vector<EntityHandle> queue;
        // Swapping leaves an empty queue for the hooks to add to, and the outer loop goes on until
        // a round adds nothing. A handle whose entity already went with its parent gives null and
        // is skipped.
        queue.swap(destroyQueue_);
        for (const EntityHandle& h : queue)
            if (Entity* e = h.get()) destroyNow(*e);
    }
    compact();
}

// Destroys the roots that do not survive loads, with all their descendants. Only roots are asked,
// so a child stays or goes with its root.
void Scene::clearForLoad() {
    // Roots are picked first: destroying one frees its children, which the list also holds.
    std::vector<EntityHandle> roots;
    for (Entity* e : entityList_)
        if (e && !e->parent() && !e->survivesLoads()) roots.push_back(e->handle());
    for (const EntityHandle& h : roots)
        if (Entity* e = h.get()) destroyNow(*e);
    // Destroys asked for by onDestroy during the clear, and any still queued, happen now too.
    processDestroys();
}

// Destroys a whole subtree in stages: stop the routines, call onDestroy, detach the root, free the
// entities. The hooks run while the full subtree still exists, so they can look at parents and
// children.
void Scene::destroyNow(Entity& root) {
    std::vector<Entity*> subtree;
    subtree.reserve(1 + root.transform_.children().size());
    subtree.push_back(&root);
    // The vector grows as it is walked, which lists the subtree level by level, parents before
    // children.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform_.children()) subtree.push_back(&child->entity());
    for (Entity* e : subtree) {
        e->destroyPending_ = true;
        for (auto& c : e->components_) runtime_.routines().stopAll(*c);
    }
    for (Entity* e : subtree)
        for (std::size_t i = 0; i < e->components_.size(); ++i)
            if (e->components_[i]->created_) e->components_[i]->onDestroy();
    // Only the root has a parent outside the subtree, whose child list would otherwise keep a
    // dangling pointer.
    if (root.transform_.parent()) {
        auto& siblings = root.transform_.parent()->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &root.transform_));
        root.transform_.parent_ = nullptr;
    }
    // Backwards through that order, so descendants are freed before their ancestors.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) unregister(**it);
}

// Clears the entity and its components out of the lists by their stored positions, then frees
// them. Entries become null instead of being erased, so the positions kept by others stay right.
void Scene::unregister(Entity& e) {
    for (auto& c : e.components_) {
        runtime_.routines().stopAll(*c); // routines started by onDestroy end too
        if (c->started_)
            for (std::size_t pass = 0; pass < kFramePassCount; ++pass) {
                if (!(c->passes_ & passBit(static_cast<FramePass>(pass)))) continue;
                PassList& list = passLists_[pass];
                list.runnable[c->passIndex_[pass]] = nullptr;
                list.owners[c->passIndex_[pass]] = nullptr;
                ++list.gone;
            }
        TypeList& sameType = *c->typeList_;
        sameType.components[c->typeIndex_] = nullptr;
        // The flag puts a type list on the repair list once, however many of its components go.
        if (!sameType.holes) typeListsWithHoles_.push_back(&sameType);
        sameType.holes = true;
        // Made but not started: it waits in the list, at the place it knows.
        if (c->created_ && !c->started_ && c->pendingIndex_ < pendingStart_.size() &&
            pendingStart_[c->pendingIndex_] == c.get())
            pendingStart_[c->pendingIndex_] = nullptr;
    }
    byTag_.remove(e);
    byName_.remove(e);
    entityList_[e.listIndex_] = nullptr;
    ++holes_;
    --entityCount_;
    const std::uint32_t slot = e.slot_;
    // Moved out first, so the slot is already empty, renumbered and free if a destructor calls
    // back into the scene.
    std::unique_ptr<Entity> owned = std::move(slots_[slot].entity);
    ++slots_[slot].generation;
    freeSlots_.push_back(slot);
    owned.reset();
}

void Scene::compact() {
    // Every walk skips holes, but where they fall is a branch no walk can foresee: a list is
    // closed up once one entry in sixteen is a hole, which is still rare next to the walks.
    for (std::size_t pass = 0; pass < kFramePassCount; ++pass)
        if (passLists_[pass].gone * 16 >= passLists_[pass].owners.size()) closeUp(passLists_[pass], pass);
    // The entity list waits until a quarter of it is holes: 25 of 100 go on, 24 return. The type
    // lists are closed up on the same occasion, and only those that lost a component.
    if (holes_ == 0 || holes_ * 4 < entityList_.size()) return;
    holes_ = 0;
    std::size_t n = 0;
    for (Entity* e : entityList_)
        if (e) {
            e->listIndex_ = n;
            entityList_[n++] = e;
        }
    entityList_.resize(n);
    for (TypeList* sameType : typeListsWithHoles_) {
        n = 0;
        for (Component* c : sameType->components)
            if (c) {
                c->typeIndex_ = static_cast<std::uint32_t>(n);
                sameType->components[n++] = c;
            }
        sameType->components.resize(n);
        sameType->holes = false;
    }
    typeListsWithHoles_.clear();
}

} // namespace tf
