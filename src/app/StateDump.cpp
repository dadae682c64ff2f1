// The state dump: the whole observable state of a runtime as one JSON object.
#include "app/StateDump.h"

#include "platform/core/Runtime.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/store/SettingsStore.h"

#include <fstream>

namespace tf {

namespace {

Json entityJson(const Entity& e) {
    const TypeRegistry& registry = TypeRegistry::instance();
    Json out = Json::object();
    out["id"] = e.id();
    out["name"] = e.name();
    out["tag"] = e.tag();
    out["active"] = e.activeSelf();
    // Entities form a flat list; the parent's id, or null for a root, is what lets a reader
    // rebuild the tree.
    out["parent"] = e.parent() ? Json(e.parent()->id()) : Json(nullptr);
    out["position"] = FieldCodec<glm::vec3>::write(e.transform().position());
    out["rotation"] = FieldCodec<glm::vec3>::write(e.transform().eulerAngles());
    out["scale"] = FieldCodec<glm::vec3>::write(e.transform().localScale());
    Json components = Json::array();
    for (const auto& c : e.components()) {
        const TypeInfo* info = registry.of(*c);
        if (!info) continue; // platform internals without a table
        Json cj = Json::object();
        cj["type"] = info->name;
        cj["enabled"] = c->enabled();
        // writeFields works on the pointer that fromComponent yields, not on the Component itself.
        cj["fields"] = info->writeFields(info->fromComponent(*c));
        components.push_back(std::move(cj));
    }
    out["components"] = std::move(components);
    return out;
}

// A runtime without a store gives an empty object, so the "store" key is present either way.
Json storeJson(Runtime& runtime) {
    Json out = Json::object();
    const SettingsStore* store = runtime.findService<SettingsStore>();
    if (!store) return out;
    // Entries hold a variant. Floats go through floatToJson like the clocks in the dump; the other
    // kinds are stored as they are.
    for (const SettingsStore::Entry& entry : store->entries())
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                    out[entry.key] = floatToJson(v);
                else
                    out[entry.key] = v;
            },
            entry.value);
    return out;
}

} // namespace

Json stateDump(Runtime& runtime) {
    const Time& time = runtime.time();
    Json dump = Json::object();
    dump["frame"] = time.frameCount();
    dump["levelTime"] = floatToJson(static_cast<float>(time.levelTime()));
    dump["gameTime"] = floatToJson(static_cast<float>(time.gameTime()));
    dump["timeScale"] = floatToJson(time.timeScale());
    dump["scene"] = runtime.scenes().currentScene();
    Json entities = Json::array();
    for (const Entity* e : runtime.scene().entities()) entities.push_back(entityJson(*e));
    dump["entities"] = std::move(entities);
    Json shared = Json::object();
    // Shared values belong to a runtime, so the registry supplies the types and each instance is
    // fetched from the runtime given.
    for (const TypeInfo* info : TypeRegistry::instance().sharedTypes())
        shared[info->name] = info->writeFields(info->sharedInstance(runtime));
    dump["shared"] = std::move(shared);
    dump["store"] = storeJson(runtime);
    Json log = Json::array();
    for (const Log::Line& line : runtime.log().lines()) log.push_back(Log::format(line));
    dump["log"] = std::move(log);
    return dump;
}

bool writeStateDump(Runtime& runtime, const std::string& path) {
    // Opening truncates, so an earlier dump at this path is gone before the new one is built.
    // Binary mode keeps line ends the same on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << stateDump(runtime).dump(1, '\t') << '\n';
    return static_cast<bool>(out);
}

} // namespace tf
