// Holding Escape goes back to the castle battle's main menu after a short tap sound and fade.
#include "frontend/BACKTOMENU.h"

#include "frontend/MenuSound.h"
#include "frontend/nowLoading.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace tf {

namespace {
// Long enough for the tap sound and the veil's fade.
constexpr double kChangeDelay = 0.5;
} // namespace

void BACKTOMENU::reflect(Reflector<BACKTOMENU>& r) { r.field("menuTapSfx", &BACKTOMENU::menuTapSfx); }

void BACKTOMENU::onUpdate() {
    // Every held frame starts its own change; the first to finish wins, the rest end with the scene.
    if (runtime().service<Input>().key("escape")) startRoutine(quitLevel("menu"));
}

void BACKTOMENU::playSfx(const AssetRef<AudioClip>& _sfx) { playMenuSound(*this, _sfx); }

Routine BACKTOMENU::quitLevel(std::string _level) {
    playSfx(menuTapSfx);
    runtime().shared<nowLoading>().canFade = true;
    co_await wait(kChangeDelay);
    runtime().scenes().loadScene(_level);
}

} // namespace tf
