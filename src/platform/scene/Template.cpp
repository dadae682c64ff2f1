// A template file: one entity description with its children, checked when first loaded.
#include "platform/scene/Template.h"

#include "platform/core/EntityBatch.h"
#include "platform/core/Runtime.h"
#include "platform/scene/EntityBuilder.h"
#include "platform/scene/JsonText.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/TemplatePlan.h"

namespace tf {

Entity& Template::buildInto(EntityBatch& batch, Entity* parent) const {
    if (plan) return plan->buildInto(batch, parent);
    ReadContext ctx(batch.runtime(), batch, path);
    Entity& made = EntityBuilder(ctx).build(root, parent);
    ctx.link({&made}, true);
    return made;
}

void addTemplateKind(Assets& assets) {
    assets.addKind<Template>([](Assets& a, const std::string& path) {
        auto t = std::make_shared<Template>();
        t->path = path;
        t->root = parseJsonText(readTextFile(a.fullPath(path)), path);
        // Built once off-stage so a broken template fails the scene that names it, not a later
        // instantiate in the middle of play; every later copy is built from what that build saw.
        try {
            t->plan = TemplatePlan::make(a.runtime(), path, t->root);
        } catch (const Json::exception& e) {
            throw LoadError(path + ": " + describeJsonError(e));
        }
        return t;
    });
}

namespace {
// The pose is set before the batch joins, so onCreate already sees it.
Entity* instantiateWith(Runtime& runtime, const TemplateRef& ref, Entity* parent, const glm::vec3* position,
                        const glm::quat* rotation) {
    if (!ref) return nullptr;
    EntityBatch batch(runtime);
    Entity& root = ref->buildInto(batch, parent);
    if (position) root.transform().setPositionAndRotation(*position, *rotation);
    runtime.scene().adopt(std::move(batch));
    return &root;
}
} // namespace

Entity* instantiate(Runtime& runtime, const TemplateRef& ref, const glm::vec3& position, const glm::quat& rotation,
                    Entity* parent) {
    return instantiateWith(runtime, ref, parent, &position, &rotation);
}

Entity* instantiate(Runtime& runtime, const TemplateRef& ref, Entity* parent) {
    return instantiateWith(runtime, ref, parent, nullptr, nullptr);
}

} // namespace tf
