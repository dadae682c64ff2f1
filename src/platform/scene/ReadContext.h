// What a field needs while a scene or template file is read.
#pragma once

#include "platform/core/EntityBatch.h"
#include "platform/core/SceneManager.h"
#include "platform/scene/Json.h"

#include <functional>
#include <string>
#include <vector>

namespace tf {

class Runtime;
class Entity;

// What a field needs while a scene or template file is read: where it is (for error messages),
// the runtime (for assets), and a place to leave entity references until every entity exists.
class ReadContext {
public:
    ReadContext(Runtime& runtime, EntityBatch& batch, std::string file)
        : runtime_(runtime), batch_(batch), file_(std::move(file)) {}

    Runtime& runtime() const { return runtime_; }
    EntityBatch& batch() const { return batch_; }
    const std::string& file() const { return file_; }

    // The JSON path of the value being read, kept as a stack of segments.
    void push(const std::string& segment) { path_.push_back(segment); }
    void push(std::size_t index) { path_.push_back(std::to_string(index)); }
    void pop() { path_.pop_back(); }
    std::string path() const;

    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void failAt(const std::string& jsonPath, const std::string& message) const;

    // An entity path, resolved once the whole file is built. The optional check sees the target
    // (a button checks its operation there) and may fail(): the error names this field.
    void referEntity(EntityHandle& field, const std::string& entityPath,
                     std::function<void(Entity&)> check = {});

    // Resolves the references and runs their checks. Paths start at the given top-level entities;
    // in a template the top level is the root itself and paths start below it.
    void link(const std::vector<Entity*>& topLevel, bool templateScope);

private:
    struct PendingRef {
        EntityHandle* field;
        std::string entityPath;
        std::vector<std::string> jsonPath;
        std::function<void(Entity&)> check;
    };
    Entity* resolve(const std::string& entityPath, const std::vector<Entity*>& topLevel, bool templateScope) const;

    Runtime& runtime_;
    EntityBatch& batch_;
    std::string file_;
    std::vector<std::string> path_;
    std::vector<PendingRef> refs_;
};

// Pushes a JSON path segment for the lifetime of a scope.
class PathSegment {
public:
    template <class S>
    PathSegment(ReadContext& ctx, const S& segment) : ctx_(ctx) {
        ctx_.push(segment);
    }
    ~PathSegment() { ctx_.pop(); }
    PathSegment(const PathSegment&) = delete;
    PathSegment& operator=(const PathSegment&) = delete;

private:
    ReadContext& ctx_;
};

} // namespace tf
