// Picks one active entity by name, by tag and index, or by a component's field.
#pragma once

#include "platform/scene/Json.h"

#include <string>

namespace tf {

class Entity;
class Runtime;

// Picks one active entity: {"name": "X"}, {"tag": "Base", "index": 0} or
// {"component": "baseManager", "field": "nodeID", "value": 3} (an optional "index" picks among
// several matches, in creation order).
class EntitySelector {
public:
    // Throws std::invalid_argument with a reason when the JSON is not a selector.
    explicit EntitySelector(const Json& json);

    Entity* find(Runtime& runtime) const;
    std::string describe() const { return json_.dump(); }

private:
    Json json_;
    std::size_t index_ = 0;
};

} // namespace tf
