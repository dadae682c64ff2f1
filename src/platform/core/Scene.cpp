#include "platform/core/Scene.h"

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace tf {

Scene::Scene(Runtime& runtime) : runtime_(runtime) {}

Scene::~Scene() {
    // Components may look at other entities in their destructors; keep every entity alive
    // until all components are gone.
    for (EntitySlot& slot : slots_)
        if (slot.entity) slot.entity->components_.clear();
}

bool Scene::activeComponent(const Component& c) { return c.entity_->activeInHierarchy(); }

bool Scene::runnable(const Component& c) { return c.started_ && c.enabled_ && c.entity_->activeInHierarchy(); }

Entity& Scene::createEntity(std::string name, Entity* parent) {
    EntityBatch batch(runtime_);
    Entity& made = batch.create(std::move(name), parent);
    adopt(std::move(batch));
    return made;
}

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
    for (auto& [field, target] : batch.links_) *field = target->handle();
    for (Entity* e : order)
        for (std::size_t i = 0; i < e->components_.size(); ++i) tryCreate(*e->components_[i]);
}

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
    e.generation_ = slots_[slot].generation;
    e.serial_ = nextEntitySerial_++;
    e.listIndex_ = entityList_.size();
    entityList_.push_back(&e);
    ++entityCount_;
    byTag_.add(e.tag_, e);
    byName_.add(e.name_, e);
    for (auto& c : e.components_) registerComponent(*c);
}

void Scene::registerComponent(Component& c) {
    c.serial_ = nextComponentSerial_++;
    for (std::size_t pass = 0; pass < kFramePassCount; ++pass) {
        if (!(c.passes_ & passBit(static_cast<FramePass>(pass)))) continue;
        c.passIndex_[pass] = passLists_[pass].size();
        passLists_[pass].push_back(&c);
    }
    // Serials only grow, so appending keeps the list in creation order.
    std::vector<Component*>& sameType = typeList(typeid(c)).components;
    c.typeIndex_ = sameType.size();
    sameType.push_back(&c);
}

Scene::TypeList& Scene::typeList(const std::type_info& type) {
    if (const auto it = byTypeInfo_.find(&type); it != byTypeInfo_.end()) return *it->second;
    // Lists are never removed, and a type may have more than one type_info: all share one list.
    TypeList& list = byType_[type];
    byTypeInfo_.emplace(&type, &list);
    return list;
}

void Scene::attached(Component& component) {
    registerComponent(component);
    tryCreate(component);
}

void Scene::tryCreate(Component& c) {
    if (c.created_ || !c.enabled_ || !c.entity_->activeInHierarchy()) return;
    c.created_ = true;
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

void Scene::renamed(Entity& e, const std::string& oldName) {
    byName_.remove(oldName, e);
    byName_.add(e.name_, e);
}

void Scene::retagged(Entity& e, const std::string& oldTag) {
    byTag_.remove(oldTag, e);
    byTag_.add(e.tag_, e);
}

void Scene::activationChanged(Entity& e) {
    const Entity* parent = e.parent();
    std::vector<Entity*> awakened;
    refreshActive(e, !parent || parent->activeInHierarchy_, awakened);
    // onCreate runs only after the whole subtree shows its new state.
    for (Entity* woke : awakened)
        for (std::size_t i = 0; i < woke->components_.size(); ++i) tryCreate(*woke->components_[i]);
}

void Scene::refreshActive(Entity& e, bool parentActive, std::vector<Entity*>& awakened) {
    const bool now = parentActive && e.activeSelf_;
    if (now == e.activeInHierarchy_) return;
    e.activeInHierarchy_ = now;
    if (now)
        awakened.push_back(&e);
    else
        for (auto& c : e.components_) runtime_.routines().stopAll(*c);
    for (Transform* child : e.transform_.children()) refreshActive(child->entity(), now, awakened);
}

void Scene::componentEnabled(Component& c) {
    if (c.enabled_) tryCreate(c);
}

void Scene::destroy(Entity& e, double delaySeconds) {
    if (delaySeconds > 0.0) {
        delayedDestroys_.push({runtime_.time().gameTime() + delaySeconds, destroySequence_++, e.handle()});
        return;
    }
    if (e.destroyPending_) return;
    e.destroyPending_ = true;
    destroyQueue_.push_back(e.handle());
}

template <class Fn>
void Scene::forEachRunnable(FramePass pass, Fn&& fn) {
    // Components added during the pass have not started, so the size taken here is enough.
    const std::vector<Component*>& list = passLists_[static_cast<std::size_t>(pass)];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && runnable(*c)) fn(*c);
    }
}

void Scene::runStarts() {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    std::vector<Component*> waiting;
    for (Component* c : batch) {
        if (!c) continue;
        if (c->enabled_ && c->entity_->activeInHierarchy()) {
            c->started_ = true;
            c->onStart();
        } else {
            waiting.push_back(c); // starts once it is active and enabled again
        }
    }
    // Components made during these onStart calls wait for the next frame.
    waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(waiting);
}

void Scene::runPhysicsSteps() {
    forEachRunnable(FramePass::physicsStep, [](Component& c) { c.onPhysicsStep(); });
}
void Scene::runUpdates() {
    forEachRunnable(FramePass::update, [](Component& c) { c.onUpdate(); });
}
void Scene::runLateUpdates() {
    forEachRunnable(FramePass::lateUpdate, [](Component& c) { c.onLateUpdate(); });
}
void Scene::runInterface() {
    forEachRunnable(FramePass::interface, [](Component& c) { c.onInterface(); });
}

void Scene::runTrigger(Entity& e, Entity& other) {
    for (std::size_t i = 0; i < e.components_.size(); ++i)
        if (runnable(*e.components_[i])) e.components_[i]->onTrigger(other);
}

void Scene::runPointerEvent(Entity& e, void (Component::*hook)()) {
    for (std::size_t i = 0; i < e.components_.size(); ++i)
        if (runnable(*e.components_[i])) (e.components_[i].get()->*hook)();
}

void Scene::processDestroys() {
    const double now = runtime_.time().gameTime() + 1e-9;
    while (!delayedDestroys_.empty() && delayedDestroys_.top().time <= now) {
        if (Entity* e = delayedDestroys_.top().handle.get()) destroy(*e, 0.0);
        delayedDestroys_.pop();
    }
    // onDestroy may ask for more destroys; they happen in this same pass.
    while (!destroyQueue_.empty()) {
        std::vector<EntityHandle> queue;
        queue.swap(destroyQueue_);
        for (const EntityHandle& h : queue)
            if (Entity* e = h.get()) destroyNow(*e);
    }
    compact();
}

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

void Scene::destroyNow(Entity& root) {
    std::vector<Entity*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform_.children()) subtree.push_back(&child->entity());
    for (Entity* e : subtree) {
        e->destroyPending_ = true;
        for (auto& c : e->components_) runtime_.routines().stopAll(*c);
    }
    for (Entity* e : subtree)
        for (std::size_t i = 0; i < e->components_.size(); ++i)
            if (e->components_[i]->created_) e->components_[i]->onDestroy();
    if (root.transform_.parent()) {
        auto& siblings = root.transform_.parent()->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &root.transform_));
        root.transform_.parent_ = nullptr;
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) unregister(**it);
}

void Scene::unregister(Entity& e) {
    for (auto& c : e.components_) {
        runtime_.routines().stopAll(*c); // routines started by onDestroy end too
        for (std::size_t pass = 0; pass < kFramePassCount; ++pass)
            if (c->passes_ & passBit(static_cast<FramePass>(pass))) passLists_[pass][c->passIndex_[pass]] = nullptr;
        TypeList& sameType = typeList(typeid(*c));
        sameType.components[c->typeIndex_] = nullptr;
        if (!sameType.holes) typeListsWithHoles_.push_back(&sameType);
        sameType.holes = true;
        if (!c->started_) std::replace(pendingStart_.begin(), pendingStart_.end(), c.get(), static_cast<Component*>(nullptr));
    }
    byTag_.remove(e.tag_, e);
    byName_.remove(e.name_, e);
    entityList_[e.listIndex_] = nullptr;
    ++holes_;
    --entityCount_;
    const std::uint32_t slot = e.slot_;
    std::unique_ptr<Entity> owned = std::move(slots_[slot].entity);
    ++slots_[slot].generation;
    freeSlots_.push_back(slot);
    owned.reset();
}

void Scene::compact() {
    // Every walk skips holes, so closing them can wait until they are a fair share of the lists.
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
                c->typeIndex_ = n;
                sameType->components[n++] = c;
            }
        sameType->components.resize(n);
        sameType->holes = false;
    }
    typeListsWithHoles_.clear();
    for (std::size_t pass = 0; pass < kFramePassCount; ++pass) {
        std::vector<Component*>& list = passLists_[pass];
        n = 0;
        for (Component* c : list)
            if (c) {
                c->passIndex_[pass] = n;
                list[n++] = c;
            }
        list.resize(n);
    }
    std::erase(pendingStart_, nullptr);
}

} // namespace tf
