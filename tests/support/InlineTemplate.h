// Templates made from JSON inside a test rather than read from files.
#pragma once

#include "platform/scene/Json.h"
#include "platform/scene/Template.h"

#include <string>

namespace tf::test {

TemplateRef inlineTemplate(const std::string& name, Json root);

} // namespace tf::test
