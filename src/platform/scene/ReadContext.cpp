// What a field needs while a scene or template file is read.
#include "platform/scene/ReadContext.h"

#include "platform/core/Entity.h"

namespace tf {

namespace {
// Escapes as JSON Pointer does: the key "a/b" becomes "a~1b", so it can't be taken for two
// segments.
std::string escapePointer(const std::string& segment) {
    std::string out;
    for (char c : segment) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}
} // namespace

std::string ReadContext::path() const {
    if (path_.empty()) return "/";
    std::string out;
    for (const std::string& s : path_) {
        out += '/';
        out += escapePointer(s);
    }
    return out;
}

void ReadContext::fail(const std::string& message) const { failAt(path(), message); }

void ReadContext::failAt(const std::string& jsonPath, const std::string& message) const {
    throw LoadError(file_ + ": " + jsonPath + ": " + message);
}

void ReadContext::referEntity(EntityHandle& field, const std::string& entityPath,
                              std::function<void(Entity&)> check) {
    // Copies the path, as the stack will have unwound by the time link() runs. The field is kept
    // by address, so it must not move until then.
    refs_.push_back({&field, entityPath, path_, std::move(check)});
}

Entity* ReadContext::resolve(const std::string& entityPath, const std::vector<Entity*>& topLevel,
                             bool templateScope) const {
    if (templateScope) {
        if (topLevel.empty()) return nullptr;
        if (entityPath.empty() || entityPath == ".") return topLevel.front();
        return topLevel.front()->findChild(entityPath);
    }
    const std::size_t slash = entityPath.find('/');
    const std::string head = entityPath.substr(0, slash);
    for (Entity* top : topLevel) {
        if (top->name() != head) continue;
        if (slash == std::string::npos) return top;
        // Top-level names may repeat. For "Canvas/Menu", a first Canvas without a Menu does not
        // end the search.
        if (Entity* found = top->findChild(entityPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

void ReadContext::link(const std::vector<Entity*>& topLevel, bool templateScope) {
    std::vector<PendingRef> refs;
    // Empties the queue first, so a check that queues a reference does not disturb this loop.
    refs.swap(refs_);
    for (const PendingRef& ref : refs) {
        // Brings back the field's own path, so errors here and in the check name that field.
        path_ = ref.jsonPath;
        Entity* target = resolve(ref.entityPath, topLevel, templateScope);
        if (!target) fail("no entity at \"" + ref.entityPath + "\"");
        if (ref.check) ref.check(*target);
        batch_.link(*ref.field, *target);
    }
    path_.clear();
}

} // namespace tf
