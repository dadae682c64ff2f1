// Scenes as JSON files under assets/scenes/.
#include "platform/scene/SceneFiles.h"

#include "platform/core/Runtime.h"
#include "platform/scene/Assets.h"
#include "platform/scene/EntityBuilder.h"
#include "platform/scene/Json.h"
#include "platform/scene/JsonText.h"
#include "platform/scene/ReadContext.h"

#include <optional>

namespace tf {

namespace {

// Builds the top-level entities a few at a time so background loads spread over frames.
class SceneFileBuild final : public SceneBuild {
public:
    SceneFileBuild(Runtime& runtime, std::string path) : path_(std::move(path)), batch_(runtime), ctx_(runtime, batch_, path_) {}

    bool advance(std::size_t budget) override {
        if (!parsed_) parse();
        std::size_t spent = 0;
        while (next_ < entities().size() && spent < budget) {
            PathSegment list(ctx_, "entities");
            PathSegment index(ctx_, next_);
            const std::size_t made = EntityBuilder::count(entities()[next_]);
            try {
                topLevel_.push_back(&EntityBuilder(ctx_).build(entities()[next_], nullptr));
            } catch (const Json::exception& e) {
                // A value the readers took for granted; still one line, and the old scene stays.
                ctx_.fail(describeJsonError(e));
            }
            built_ += made;
            spent += made;
            ++next_;
        }
        if (next_ < entities().size()) return false;
        if (!linked_) {
            ctx_.link(topLevel_, false);
            linked_ = true;
        }
        return true;
    }

    float progress() const override {
        if (!parsed_) return 0.0f;
        // Both numbers come from the same count, so 5 of 20 entities gives 0.25 and a finished
        // build gives 1.
        return total_ == 0 ? 1.0f : static_cast<float>(built_) / static_cast<float>(total_);
    }

    EntityBatch take() override { return std::move(batch_); }

private:
    const Json& entities() const { return json_["entities"]; }

    void parse() {
        json_ = parseJsonText(readTextFile(path_), path_);
        if (!json_.is_object()) ctx_.fail("expected an object with \"entities\"");
        for (const auto& [key, value] : json_.items())
            if (key != "entities") {
                PathSegment segment(ctx_, key);
                ctx_.fail("unknown scene key");
            }
        if (!json_.contains("entities")) json_["entities"] = Json::array();
        if (!entities().is_array()) {
            PathSegment segment(ctx_, "entities");
            ctx_.fail("expected an array");
        }
        for (const Json& e : entities()) total_ += EntityBuilder::count(e);
        parsed_ = true;
    }

    // Members are initialised in this order, and ctx_ is made from path_ and batch_, so both must
    // stay above it.
    std::string path_;
    EntityBatch batch_;
    ReadContext ctx_;
    Json json_;
    bool parsed_ = false;
    bool linked_ = false;
    std::size_t next_ = 0;
    std::size_t built_ = 0;
    std::size_t total_ = 0;
    std::vector<Entity*> topLevel_;
};

} // namespace

std::unique_ptr<SceneBuild> SceneFiles::begin(const std::string& path) {
    return std::make_unique<SceneFileBuild>(runtime_, path);
}

std::string SceneFiles::pathOfScene(const std::string& name) const {
    // Scene names may carry spaces ("Multiplayer demo") but never leave the scenes folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
        name == "..")
        throw LoadError("not a scene name: \"" + name + "\"");
    // The name "Multiplayer demo" becomes "scenes/Multiplayer demo.json".
    return runtime_.service<Assets>().fullPath("scenes/" + name + ".json");
}

} // namespace tf
