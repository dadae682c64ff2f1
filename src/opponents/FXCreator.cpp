// Sends a cloud across the board now and then.
#include "opponents/FXCreator.h"

#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {
// Clouds enter from just outside the board on either side, a little apart in depth.
constexpr glm::vec3 kRightEntry{15.0f, 0.6f, -3.5f};
constexpr glm::vec3 kLeftEntry{-15.0f, 0.6f, -3.0f};
constexpr double kDelayStretch = 1.2;
} // namespace

void FXCreator::reflect(Reflector<FXCreator>& r) {
    r.field("cloudFX", &FXCreator::cloudFX)
        .field("cloudFxCreationChance", &FXCreator::cloudFxCreationChance)
        .field("canCreateCloud", &FXCreator::canCreateCloud)
        .field("cloudCreationDelay", &FXCreator::cloudCreationDelay);
}

void FXCreator::onStart() { startRoutine(decideOnClouds()); }

void FXCreator::onUpdate() {
    if (canCreateCloud) startRoutine(createCloud());
}

// Clouds only change pixels, so every draw here comes from the cosmetic source.
Routine FXCreator::decideOnClouds() {
    Random& random = runtime().cosmeticRandom();
    if (random.value() <= cloudFxCreationChance) co_return;
    canCreateCloud = false;
    co_await wait(random.range(5, 20));
    cloudCreationDelay = static_cast<float>(random.range(30, 60));
    canCreateCloud = true;
}

Routine FXCreator::createCloud() {
    canCreateCloud = false;
    const bool fromRight = runtime().cosmeticRandom().value() > 0.5f;
    if (!cloudFX.empty()) {
        const glm::quat turned = Transform::fromEuler({0.0f, 180.0f, 0.0f});
        if (Entity* cloud = instantiate(runtime(), cloudFX.front(), fromRight ? kRightEntry : kLeftEntry, turned))
            cloud->setName("CloudFX");
    }
    co_await wait(cloudCreationDelay * kDelayStretch);
    canCreateCloud = true;
}

} // namespace tf
