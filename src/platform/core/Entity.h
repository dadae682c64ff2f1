// A named, tagged node of the scene with a transform and components.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/core/EntityIndex.h"
#include "platform/core/ObjectSlabs.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace tf {

class Runtime;

// A named, tagged node of the scene with a transform and components.
class Entity : public FromObjectSlabs {
public:
    Entity(Runtime& runtime, std::string name);
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Runtime& runtime() const { return runtime_; }
    // Creation-order number, unique within a runtime; 0 until the entity joins the scene.
    std::uint64_t id() const { return serial_; }
    EntityHandle handle() const;
    bool inScene() const { return serial_ != 0; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Entity* parent() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component), framePassesOf<T>());
        return ref;
    }
    // `passes` names the frame passes the component's type has hooks for; all by default.
    void attach(std::unique_ptr<Component> component, FramePassSet passes = kEveryFramePass);
    // Makes room for that many more components and children, for a builder that knows them.
    void reserve(std::size_t components, std::size_t children);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            // The exact type is the usual case and needs no walk up the class tree.
            if (&typeid(*c) == &typeid(T)) return static_cast<T*>(c.get());
            if constexpr (std::is_final_v<T>) {
                // Nothing else can be one, so no walk either: only the names are compared, in
                // case the type's record was not merged into one.
                if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
            } else if (auto* typed = dynamic_cast<T*>(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }
    // This entity first, then its children depth first; inactive ones included.
    template <class T>
    T* getComponentInChildren() const {
        if (T* own = getComponent<T>()) return own;
        for (const Transform* child : transform_.children())
            if (T* found = child->entity().getComponentInChildren<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A child by name or by a '/' path of names; inactive children count.
    Entity* findChild(std::string_view path) const;

    // Survives every later scene load (a child is moved to the top level first).
    void keepAcrossLoads();
    bool survivesLoads() const;

    // Deferred to the end of the frame, or after a delay in scaled seconds.
    void destroy(double delaySeconds = 0.0);
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    friend class Transform;
    void parentChanged();

    // What a frame asks of every moving entity comes first, so it shares the first cache lines.
    Runtime& runtime_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keepAcrossLoads_ = false;
    bool destroyPending_ = false;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t serial_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    std::size_t listIndex_ = 0;
    EntityIndex::Place namePlace_;
    EntityIndex::Place tagPlace_;
};

// Asked by every component every step, so they stay inline.
inline Transform& Component::transform() const { return entity_->transform(); }
inline Runtime& Component::runtime() const { return entity_->runtime(); }

template <class T>
T* Component::getComponent() const {
    return entity_->getComponent<T>();
}

// Inline: audio and physics ask it of every source and collider each frame.
inline bool Component::isActiveAndEnabled() const { return enabled_ && entity_->activeInHierarchy(); }

} // namespace tf
