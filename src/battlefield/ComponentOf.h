// The component of type T on a referenced entity, or nullptr when the entity is gone or has none.
#pragma once

#include "platform/core/Entity.h"
#include "platform/core/EntityHandle.h"

namespace tf {

// The component of type T on a referenced entity, or nullptr when the entity is gone or has none.
template <class T>
T* componentOf(const EntityHandle& handle) {
    Entity* entity = handle.get();
    return entity ? entity->getComponent<T>() : nullptr;
}

// componentOf for a reference read every physics step: the search is redone only when the
// reference changes. Components stay on their entity for its whole life, so a live entity
// still holds the one found.
template <class T>
class CachedComponent {
public:
    T* of(const EntityHandle& handle) {
        if (!(handle == handle_)) {
            handle_ = handle;
            component_ = componentOf<T>(handle);
        }
        return handle_.exists() ? component_ : nullptr;
    }

private:
    EntityHandle handle_;
    T* component_ = nullptr;
};

} // namespace tf
