// A convoy on its way to a base: travel, arrival, combat and capture.
#include "battlefield/troopMover.h"

#include "battlefield/ComponentOf.h"
#include "battlefield/EntityNames.h"
#include "battlefield/RouteLookup.h"
#include "battlefield/SpriteSheet.h"
#include "battlefield/baseManager.h"
#include "battlefield/ConquestState.h"
#include "battlefield/globalTextMeshManager.h"
#include "battlefield/globalTouchManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/core/Saturating.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace tf {

namespace {
// Gives the creator time to fill in the convoy's fields.
constexpr double kSettleTime = 0.05;
constexpr int kSheetColumns = 6;
constexpr int kSheetRows = 6;
constexpr float kGroundHeight = 0.21f;
constexpr float kAerialHeight = 0.25f;
// Tanks are drawn a little larger than planes.
constexpr float kGroundBodyScale = 1.15f;
constexpr float kAerialBodyScale = 0.85f;
constexpr Color kPlayerTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kEnemyTint{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kOutlanderTint{1.0f, 0.6f, 0.0f, 1.0f};

Color tintOf(troopSide side) {
    switch (side) {
    case troopSide::enemy: return kEnemyTint;
    case troopSide::outlander: return kOutlanderTint;
    case troopSide::player: break;
    }
    return kPlayerTint;
}

// A step of `distance` along v, none when v is too short to have a direction. One division
// for the whole step, so that the move waits on as little as it can.
glm::vec3 stepAlong(const glm::vec3& v, float distance) {
    const float length = glm::length(v);
    return length > 1e-5f ? v * (distance / length) : glm::vec3(0.0f);
}

// Squared, so that the test waits on no root; a negative radius is never reached.
bool withinRadius(const glm::vec3& a, const glm::vec3& b, float radius) {
    const glm::vec3 d = a - b;
    return !(radius < 0.0f) && !(glm::dot(d, d) > radius * radius);
}

// Whether a heading has a yaw of its own: one too short to turn to, or straight up or down,
// leaves the turn to lookAlong's fallbacks, which only the turn itself can tell.
bool hasGroundYaw(const glm::vec3& facing) {
    const float length = glm::length(facing);
    return length >= 1e-6f && std::abs(facing.y / length) <= 0.99999f;
}

int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void hide(const EntityHandle& handle) {
    if (Entity* e = handle.get()) e->setActive(false);
}
} // namespace

void troopMover::reflect(Reflector<troopMover>& r) {
    r.field("destination", &troopMover::destination)
        .field("startPoint", &troopMover::startPoint)
        .field("pathToFollow", &troopMover::pathToFollow)
        .field("waypoints", &troopMover::waypoints)
        .field("speed", &troopMover::speed)
        .field("troopPower", &troopMover::troopPower)
        .field("troopAlliance", &troopMover::troopAlliance)
        .field("troopAppliance", &troopMover::troopAppliance)
        .field("troopNumberIndicator", &troopMover::troopNumberIndicator)
        .field("troopBody", &troopMover::troopBody)
        .field("rotationDummy", &troopMover::rotationDummy)
        .field("smokeFX", &troopMover::smokeFX)
        .field("trailFX_L", &troopMover::trailFX_L)
        .field("trailFX_R", &troopMover::trailFX_R)
        .field("baseCaptureFx", &troopMover::baseCaptureFx)
        .field("retreatFX", &troopMover::retreatFX)
        .field("troopMaterials", &troopMover::troopMaterials)
        .field("globalTouchManagerGO", &troopMover::globalTouchManagerGO)
        .field("startDelay", &troopMover::startDelay)
        .field("activeToMove", &troopMover::activeToMove)
        .field("waypointRadius", &troopMover::waypointRadius)
        .field("faceHeading", &troopMover::faceHeading)
        .field("damping", &troopMover::damping)
        .field("targetHeading", &troopMover::targetHeading)
        .field("currentHeading", &troopMover::currentHeading)
        .field("moveDirection", &troopMover::moveDirection)
        .field("targetwaypoint", &troopMover::targetwaypoint)
        .field("index", &troopMover::index)
        .field("size", &troopMover::size)
        .field("uIndex", &troopMover::uIndex)
        .field("vIndex", &troopMover::vIndex)
        .field("offset", &troopMover::offset)
        .operation("init", &troopMover::init)
        .operation("activate", &troopMover::activate);
}

void troopMover::onStart() { startRoutine(startUp()); }

Routine troopMover::startUp() {
    co_await wait(kSettleTime);
    if (startDelay > 0.0f)
        activate();
    else
        activeToMove = true;
    globalTouchManagerGO = runtime().scene().findWithTag("GlobalTouchManager");
    init();
}

void troopMover::activate() { startRoutine(waitStartDelay()); }

Routine troopMover::waitStartDelay() {
    co_await wait(startDelay);
    activeToMove = true;
}

void troopMover::showPower() {
    TextMesh* indicator = indicatorText_.of(troopNumberIndicator);
    if (!indicator) return;
    if (indicator != shownOn_ || troopPower != shownPower_) {
        indicator->text = std::to_string(troopPower);
        shownOn_ = indicator;
        shownPower_ = troopPower;
    }
    powerShownFor_ = troopNumberIndicator;
}

void troopMover::init() {
    showPower();
    currentHeading = transform().forward();

    if (troopAppliance == troopType::ground && pathToFollow) {
        waypoints.clear();
        for (const Transform* point : pathToFollow->transform().children()) waypoints.emplace_back(&point->entity());
        if (waypoints.empty()) {
            // Stays where it was made for the rest of the level.
            runtime().log().info("No waypoints on " + entity().name());
            setEnabled(false);
        }
        targetwaypoint = 0;
    }

    Entity* body = troopBody.get();
    MeshRenderer* sprite = bodySprite_.of(troopBody);
    const bool ground = troopAppliance == troopType::ground;
    const std::size_t sheet = ground ? 0 : 1;
    if (sprite && sheet < troopMaterials.size()) sprite->setSharedMaterial(troopMaterials[sheet]);
    if (body) {
        Transform& drawn = body->transform();
        drawn.setLocalScale(drawn.localScale() * (ground ? kGroundBodyScale : kAerialBodyScale));
    }
    if (ground) {
        hide(trailFX_L);
        hide(trailFX_R);
    } else {
        hide(smokeFX);
    }
    if (sprite) sprite->material().color = tintOf(troopAlliance);
}

void troopMover::onUpdate() {
    // Most frames the power is the one shown through the same indicator: nothing to look up.
    if (troopPower != shownPower_ || !(troopNumberIndicator == powerShownFor_)) showPower();
    if (troopPower <= 0) entity().destroy();
}

void troopMover::onPhysicsStep() {
    // Picked from a table rather than by a branch: tanks and planes come in any order.
    const float heights[] = {kAerialHeight, kGroundHeight};
    setupTroopsMovement(troopAppliance, kSheetColumns, kSheetRows, heights[troopAppliance == troopType::ground]);
}

void troopMover::aheadOfPhysicsStep() const {
    // The step's waits are on the point it aims at and on the heading dummy it turns: asking for
    // them now lets them load while the convoy before moves. The last step's poses are asked for
    // as they are, unchecked: a prefetch never faults, and a stale one only costs the load.
    const auto routePoint = reinterpret_cast<std::uintptr_t>(waypoints.data()) +
                            sizeof(EntityHandle) * static_cast<std::size_t>(targetwaypoint);
    __builtin_prefetch(reinterpret_cast<const void*>(routePoint));
    __builtin_prefetch(lastAim_);
    __builtin_prefetch(lastTurned_, 1);
}

bool troopMover::followsRoute(troopType type) const {
    return type == troopType::ground && pathToFollow && !waypoints.empty();
}

const Entity* troopMover::aimOf(bool onRoute) const {
    return onRoute ? waypoints[static_cast<std::size_t>(targetwaypoint)].get() : destination.get();
}

void troopMover::setupTroopsMovement(troopType _type, int _xTiles, int _yTiles, float _yOffset) {
    // A convoy that has arrived is gone, even if the frame holds another physics step.
    if (!activeToMove || entity().destroyPending()) return;
    const bool onRoute = followsRoute(_type);
    const Entity* aim = aimOf(onRoute);
    if (!aim) return;

    Transform& self = transform();
    const float dt = runtime().time().physicsStep();
    // Nothing before the move changes either pose, so each is read once.
    const Transform& aimed = aim->transform();
    lastAim_ = &aimed;
    const glm::vec3 aimAt = aimed.position();
    const glm::vec3 here = self.position();
    const glm::vec3 displacement = stepAlong(aimAt - here, dt * speed);
    moveDirection = displacement;
    currentHeading = glm::mix(currentHeading, displacement, std::clamp(damping * dt, 0.0f, 1.0f));
    const glm::vec3 moved = here + displacement;
    // Held at the travel height; the heading, and so the sprite, does not depend on it. Made
    // whole rather than changed in place, which would keep it in memory.
    self.setPosition({moved.x, faceHeading ? _yOffset : moved.y, moved.z});
    const glm::vec3 arrived = self.position();
    if (faceHeading) turnSprite(arrived, _xTiles, _yTiles);

    if (!withinRadius(arrived, aimAt, waypointRadius)) return;
    if (onRoute) {
        if (++targetwaypoint < static_cast<int>(waypoints.size())) return;
        targetwaypoint = 0;
    }
    if (Entity* target = destination.get()) unloadAndDestroy(*target);
}

// Inline, as its one caller runs for every convoy every step.
[[gnu::always_inline]] inline void troopMover::turnSprite(glm::vec3 convoyPosition, int xTiles, int yTiles) {
    Entity* dummy = rotationDummy.get();
    if (!dummy) return;
    Transform& turned = dummy->transform();
    lastTurned_ = &turned;
    // A dummy riding at the convoy's centre looks along the heading itself; any other works out
    // the way from where it is.
    const bool atCentre = turned.parent() == &transform() && turned.localPosition() == glm::vec3(0.0f);
    const glm::vec3 facing = atCentre ? currentHeading : convoyPosition + currentHeading - turned.position();
    turned.lookAlong(facing);
    // Most steps turn the heading by a hair and leave the frame as it is.
    if (headingWithinStep(facing, shownYawSteps_)) return;
    // The frame is worked out from the direction, as reading the turn back costs a matrix
    // decomposition; only a heading without a yaw of its own needs the turn.
    const int steps = hasGroundYaw(facing) ? yawStepsOfDirection(facing.x, facing.z) : yawStepsOf(turned.eulerAngles().y);
    // Steep or short, but still inside the step.
    if (steps == shownYawSteps_) return;
    shownYawSteps_ = steps;
    const SpriteFrame frame = spriteFrameAfterSteps(shownYawSteps_, xTiles, yTiles);
    index = frame.index;
    uIndex = frame.column;
    vIndex = frame.row;
    size = frame.size;
    offset = frame.offset;
    if (MeshRenderer* sprite = bodySprite_.of(troopBody)) sprite->material().setTextureOffset("_MainTex", offset);
}

void troopMover::unloadAndDestroy(Entity& _targetBase) {
    runtime().log().info("We have " + std::to_string(troopPower) +
                         " unit inside and have reached to our destinaton base: " + _targetBase.name() +
                         ". What's next?");
    // Judged by the side the base holds now, which may have changed on the way.
    if (baseManager* base = _targetBase.getComponent<baseManager>()) {
        const bool sameKind = sameType(troopAppliance, base->baseAppliance);
        if (sameSide(troopAlliance, base->baseAlliance)) {
            // Tanks entering an air base, or planes a ground base, bring half.
            base->baseCurrentPopulation = saturatingAdd(base->baseCurrentPopulation, sameKind ? troopPower : troopPower / 2);
        } else {
            resolvePostAttack(_targetBase, troopPower, sameKind ? 1 : 2, std::string(sideWord(troopAlliance)),
                              std::string(typeWord(base->baseAppliance)));
        }
    }
    entity().destroy();
}

void troopMover::resolvePostAttack(Entity& _dest, int _attPower, int _defenceMutliplyer, const std::string& _newName,
                                   const std::string& _newType) {
    baseManager* base = _dest.getComponent<baseManager>();
    if (!base) return;
    MatchState& tally = runtime().shared<MatchState>();
    const int garrison = base->baseCurrentPopulation;
    const int fortification = base->baseFortification;
    const baseSide side = base->baseAlliance;

    if (base->goodRetreatBonus) {
        tally.successfullRetreat = saturatingAdd(tally.successfullRetreat, 1);
        _attPower /= 2;
        createRetreatTextMesh(_dest, _attPower);
    }
    // Each defender stops `defence` attackers. Worked out in 64 bits, where any garrison and
    // fortification fit, so that extreme ones still fight by the same rule.
    const std::int64_t defence = saturatingMul<std::int64_t>(_defenceMutliplyer, fortification);
    const std::int64_t rest = saturatingSub<std::int64_t>(saturatingMul<std::int64_t>(defence, garrison), _attPower);
    base->baseCurrentPopulation = clampToInt(rest);

    const Entity* lastTapped = runtime().shared<globalTouchManager>().objectTapped.get();
    const bool tapped = lastTapped && lastTapped->name() == _dest.name();

    if (rest < 0) {
        if (tapped) {
            clearPlayerSelection();
            hide(base->selectedUnitBubble);
            hide(base->selectedUnitCounter);
        }
        if (troopAlliance == troopSide::player) {
            tally.baseCaptured = saturatingAdd(tally.baseCaptured, 1);
            tally.unitDestroyed = saturatingAdd(tally.unitDestroyed, garrison);
        } else if (side == baseSide::captured) {
            tally.baseLost = saturatingAdd(tally.baseLost, 1);
            tally.unitLost = saturatingAdd(tally.unitLost, garrison);
        }
        base->baseAlliance = baseSideOf(troopAlliance);
        const int number = drawNameNumber(runtime().random(), kCapturedBaseNumberMax);
        _dest.setName(baseEntityName(_newName, _newType, number));
        // The attackers left over take the base.
        base->baseCurrentPopulation = clampToInt(saturatingSub<std::int64_t>(0, rest));
        updateBaseMaterial(_dest, fortification);
        instantiate(runtime(), baseCaptureFx, _dest.transform().position(), _dest.transform().rotation());
        return;
    }

    if (tapped) clearPlayerSelection();
    // A defender only part used up is lost as well. Fortification 0 would leave no defence to
    // divide by; the garrison then keeps what is left, which is nothing.
    base->baseCurrentPopulation = clampToInt(defence != 0 ? saturatingDiv(rest, defence) : rest);
    const int fallen = saturatingSub(garrison, base->baseCurrentPopulation);
    if (troopAlliance == troopSide::player) {
        showUnitsInsideBaseForGlance(_dest);
        tally.unitDestroyed = saturatingAdd(tally.unitDestroyed, fallen);
    } else if (side == baseSide::captured) {
        tally.unitLost = saturatingAdd(tally.unitLost, fallen);
    }
}

void troopMover::clearPlayerSelection() {
    if (globalTouchManager* taps = componentOf<globalTouchManager>(globalTouchManagerGO)) taps->deactiveSelection();
}

void troopMover::createRetreatTextMesh(Entity& _targetBase, int _unitDestroyed) {
    // Lies flat on the ground over the base.
    const glm::quat flat = Transform::fromEuler({90.0f, 0.0f, 0.0f});
    Entity* text = instantiate(runtime(), retreatFX, _targetBase.transform().position(), flat);
    if (!text) return;
    text->setName("RetreatText");
    if (globalTextMeshManager* floating = text->getComponent<globalTextMeshManager>())
        floating->textOutput = std::to_string(_unitDestroyed) + " Killed in Retreat!";
}

void troopMover::showUnitsInsideBaseForGlance(Entity& _destinationBase) {
    if (baseManager* base = _destinationBase.getComponent<baseManager>()) base->showPopulationAfterAttack = true;
}

void troopMover::updateBaseMaterial(Entity& _targetBase, int _level) {
    baseManager* base = _targetBase.getComponent<baseManager>();
    if (!base || base->baseAlliance == baseSide::neutral) return;
    const int look = baseManager::lookIndex(base->baseAppliance, _level).value_or(0);
    base->applyMaterial(base->materialsOf(base->baseAlliance), look);
}

EntityHandle troopMover::getPath(const Entity& _end, const Entity& _start) const {
    const baseManager* start = _start.getComponent<baseManager>();
    return start ? tf::getPath(start->pathsToNodesInReach, _end, _start) : EntityHandle{};
}

} // namespace tf
