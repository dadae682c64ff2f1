// Places the experience bar and its arrow for an experience total.
#include "frontend/xpBarScaler.h"

#include "battlefield/ConquestState.h"
#include "battlefield/StoreKeys.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>

namespace tf {

namespace {
// Every conquest level holds this entity; the bar uses it to tell a battle from a menu.
constexpr std::string_view kConquestMarker = "___SceneGraph";
constexpr double kFetchDelay = 0.5;
constexpr float kBarStart = -4.3f; // depth of an empty bar and its arrow
} // namespace

XpBarDepths xpBarDepths(float xp) {
    XpBarDepths d;
    d.barPosition = std::min(xp / 4650.0f + kBarStart, 0.0f);
    d.barScale = std::min(xp / 2000.0f, 10.0f);
    d.arrowPosition = std::min(xp / 2450.0f + kBarStart, 3.9f);
    return d;
}

void xpBarScaler::reflect(Reflector<xpBarScaler>& r) {
    r.field("xp", &xpBarScaler::xp).field("arrowObject", &xpBarScaler::arrowObject).field("fetchPrefs", &xpBarScaler::fetchPrefs);
}

void xpBarScaler::onStart() { readExperience(); }

void xpBarScaler::onUpdate() {
    // Until a fetch lands each frame starts another one; they all read the same total.
    if (runtime().scene().find(kConquestMarker) && runtime().shared<MatchState>().GameIsFinished && !fetchPrefs)
        startRoutine(delayedFetch());

    const XpBarDepths depths = xpBarDepths(xp);
    glm::vec3 position = transform().localPosition();
    position.z = depths.barPosition;
    transform().setLocalPosition(position);
    glm::vec3 scale = transform().localScale();
    scale.z = depths.barScale;
    transform().setLocalScale(scale);
    if (Entity* arrow = arrowObject.get()) {
        glm::vec3 arrowAt = arrow->transform().localPosition();
        arrowAt.z = depths.arrowPosition;
        arrow->transform().setLocalPosition(arrowAt);
    }
}

Routine xpBarScaler::delayedFetch() {
    co_await wait(kFetchDelay);
    fetchPrefs = true;
    readExperience();
}

void xpBarScaler::readExperience() {
    xp = static_cast<float>(read(runtime().service<SettingsStore>(), keys::userExperience));
}

} // namespace tf
