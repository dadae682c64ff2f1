// Scripted input for menu tests: one event in the next frame.
#include "frontend/MenuInput.h"

#include "frontend/nowLoading.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/ui/UserInterface.h"

#include <stdexcept>

namespace tf::test {

std::optional<std::string> inputNow(TestRuntime& t, Json event, int frames) {
    // Scripts go by frame number, so the event is dated for the first frame that frames() runs
    // below.
    event["frame"] = t->time().frameCount() + 1;
    auto script = InputScript::parse(Json::array({event}), "menu-input", t.rt());
    // Taken before the move, which leaves `script` empty; the object itself then belongs to Input.
    const InputScript& kept = *script;
    t->service<Input>().addSource(std::move(script));
    t.frames(frames);
    return kept.failure();
}

std::optional<std::string> pressNow(TestRuntime& t, const std::string& widget) {
    return inputNow(t, {{"press", {{"name", widget}}}});
}

void clickNow(TestRuntime& t, const std::string& widget) {
    const auto rect = t->service<UserInterface>().rectOf(t.entity(widget));
    if (!rect) throw std::runtime_error(widget + " is not on screen");
    const glm::vec2 at = rect->center();
    inputNow(t, {{"click", {at.x, at.y}}}, 2);
}

void keyNow(TestRuntime& t, const std::string& key) { inputNow(t, {{"key", key}}, 2); }

void throughTheVeil(TestRuntime& t) {
    t.frames(static_cast<int>(nowLoading::kCoverSeconds / TestRuntime::kFrame) + 1);
}

} // namespace tf::test
