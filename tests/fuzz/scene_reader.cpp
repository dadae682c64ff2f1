// Fuzzes the scene and template readers: the first byte picks which reads the rest.
#include "FuzzRuntime.h"

#include "platform/core/SceneManager.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tf;
    if (size == 0) return 0;
    const bool asTemplate = (data[0] & 1) != 0;
    const std::string_view text = fuzz::bytesOf(data + 1, size - 1);
    std::unique_ptr<Runtime> runtime = fuzz::makeRuntime();
    try {
        if (asTemplate) {
            fuzz::writeScratch("fuzz-template.json", text);
            const TemplateRef ref{"fuzz-template.json", runtime->service<Assets>().load<Template>("fuzz-template.json")};
            instantiate(*runtime, ref);
        } else {
            runtime->scenes().loadNow(fuzz::writeScratch("fuzz-scene.json", text), true);
        }
        // What was built also has to start, run and end.
        for (int frame = 0; frame < 3; ++frame) runtime->runFrame(1.0f / 60.0f);
    } catch (const LoadError&) {
        // The one way a bad file may end: an error naming it.
    }
    return 0;
}
