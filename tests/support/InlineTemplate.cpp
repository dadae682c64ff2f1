// A template built from its JSON on each copy, as one without a plan is.
#include "support/InlineTemplate.h"

#include <memory>

namespace tf::test {

TemplateRef inlineTemplate(const std::string& name, Json root) {
    auto made = std::make_shared<Template>();
    made->path = "inline/" + name;
    made->root = std::move(root);
    return {made->path, made};
}

} // namespace tf::test
