// Fuzzes the input-script reader and the replay of what it read.
#include "FuzzRuntime.h"

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tf;
    std::unique_ptr<Runtime> runtime = fuzz::makeRuntime();
    try {
        std::unique_ptr<InputScript> script = InputScript::load(fuzz::writeScratch("fuzz-script.json", fuzz::bytesOf(data, size)), *runtime);
        runtime->service<Input>().addSource(std::move(script));
        for (int frame = 0; frame < 4; ++frame) runtime->runFrame(1.0f / 60.0f);
    } catch (const ScriptError&) {
        // The one way a bad script may end: an error naming it.
    }
    return 0;
}
