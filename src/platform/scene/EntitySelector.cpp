// Picks one active entity by name, by tag and index, or by a component's field.
#include "platform/scene/EntitySelector.h"

#include "platform/core/Runtime.h"
#include "platform/scene/TypeRegistry.h"

#include <stdexcept>

namespace tf {

EntitySelector::EntitySelector(const Json& json) : json_(json) {
    if (!json.is_object()) throw std::invalid_argument("a selector is an object");
    const bool byName = json.contains("name"), byTag = json.contains("tag"), byField = json.contains("component");
    // The flags add up as integers: {} gives 0 and a selector with both name and tag gives 2, and
    // both are refused.
    if (byName + byTag + byField != 1) throw std::invalid_argument("a selector has one of \"name\", \"tag\" or \"component\"");
    if ((byName && !json["name"].is_string()) || (byTag && !json["tag"].is_string()))
        throw std::invalid_argument("a selector's name or tag is a string");
    if (byField && (!json["component"].is_string() || !json.contains("field") || !json["field"].is_string() ||
                    !json.contains("value")))
        throw std::invalid_argument("a component selector has \"component\", \"field\" and \"value\"");
    if (json.contains("index")) {
        // In parsed JSON, 2 passes while -1 and 2.0 are refused.
        if (!json["index"].is_number_unsigned()) throw std::invalid_argument("a selector's index is a whole number");
        index_ = json["index"].get<std::size_t>();
    }
    for (const auto& [key, value] : json.items())
        if (key != "name" && key != "tag" && key != "component" && key != "field" && key != "value" && key != "index")
            throw std::invalid_argument("unknown selector key \"" + key + "\"");
}

Entity* EntitySelector::find(Runtime& runtime) const {
    std::vector<Entity*> matches;
    Scene& scene = runtime.scene();
    if (json_.contains("name")) {
        matches = scene.findAll(json_["name"].get<std::string>());
    } else if (json_.contains("tag")) {
        matches = scene.findAllWithTag(json_["tag"].get<std::string>());
    } else {
        const TypeRegistry& registry = TypeRegistry::instance();
        const std::string component = json_["component"].get<std::string>();
        const std::string field = json_["field"].get<std::string>();
        const TypeInfo* info = registry.byName(component);
        const FieldInfo* fieldInfo = info ? info->field(field) : nullptr;
        if (!fieldInfo) return nullptr;
        for (Entity* e : scene.entities()) {
            if (!e->activeInHierarchy()) continue;
            // Compares in the JSON form that the field's writer produces, so "value" must be given
            // in that form.
            if (Component* c = registry.findOn(*e, component); c && fieldInfo->write(info->fromComponent(*c)) == json_["value"])
                matches.push_back(e);
        }
    }
    // Too few matches give null rather than an error: index 2 needs at least three.
    return index_ < matches.size() ? matches[index_] : nullptr;
}

} // namespace tf
