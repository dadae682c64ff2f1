// Scenes as JSON files under assets/scenes/.
#pragma once

#include "platform/core/SceneManager.h"

#include <string>

namespace tf {

class Runtime;

// Scenes as JSON files: the scene "X" is assets/scenes/X.json, a file of the form
// {"entities": [entity descriptions...]}.
class SceneFiles : public SceneSource {
public:
    explicit SceneFiles(Runtime& runtime) : runtime_(runtime) {}
    std::unique_ptr<SceneBuild> begin(const std::string& path) override;
    std::string pathOfScene(const std::string& name) const override;

private:
    Runtime& runtime_;
};

} // namespace tf
