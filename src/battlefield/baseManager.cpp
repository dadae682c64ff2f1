// One base of the battlefield: its side, garrison, growth, looks and sends.
#include "battlefield/baseManager.h"

#include "battlefield/ComponentOf.h"
#include "battlefield/EntityNames.h"
#include "battlefield/RouteLookup.h"
#include "battlefield/ConquestState.h"
#include "battlefield/globalTouchManager.h"
#include "battlefield/troopMover.h"
#include "platform/core/Entity.h"
#include "platform/core/PingPong.h"
#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

namespace tf {

namespace {

// How big a base and its counter are drawn, by capacity. Bases lie flat on the ground.
struct SizeBand {
    int highestCapacity;
    float baseScale;
    // Falls as the base scale rises, so that the product of the two stays near 1: 1.9 x 0.5 is
    // 0.95 and 3.1 x 0.32 is 0.99.
    float counterScale;
};
// Must stay in rising order of capacity, because bandOf takes the first band that fits: 30 gives
// scale 1.9, 31 gives 2.3 and 101 gives 3.1.
constexpr SizeBand kSizeBands[] = {{30, 1.9f, 0.5f}, {60, 2.3f, 0.41f}, {100, 2.7f, 0.36f}, {1'000'000, 3.1f, 0.32f}};
constexpr float kFlatHeight = 0.001f;

} // namespace

void baseManager::reflect(Reflector<baseManager>& r) {
    r.field("baseAlliance", &baseManager::baseAlliance)
        .field("baseAppliance", &baseManager::baseAppliance)
        .field("nodeID", &baseManager::nodeID)
        .field("nodesInReach", &baseManager::nodesInReach)
        .field("pathsToNodesInReach", &baseManager::pathsToNodesInReach)
        .field("baseCapacity", &baseManager::baseCapacity)
        .field("baseStartingPopulation", &baseManager::baseStartingPopulation)
        .field("baseCurrentPopulation", &baseManager::baseCurrentPopulation)
        .field("baseProductionSpeed", &baseManager::baseProductionSpeed)
        .field("totalSelectedUnit", &baseManager::totalSelectedUnit)
        .field("baseFortification", &baseManager::baseFortification)
        .field("baseScaleCorrection", &baseManager::baseScaleCorrection)
        .field("isHalfSelected", &baseManager::isHalfSelected)
        .field("isDoubleSelected", &baseManager::isDoubleSelected)
        .field("isHighlighted", &baseManager::isHighlighted)
        .field("canCreateTroops", &baseManager::canCreateTroops)
        .field("showPopulationAfterAttack", &baseManager::showPopulationAfterAttack)
        .field("populationCounter", &baseManager::populationCounter)
        .field("capacityFullFlag", &baseManager::capacityFullFlag)
        .field("selectedUnitBubble", &baseManager::selectedUnitBubble)
        .field("selectedUnitCounter", &baseManager::selectedUnitCounter)
        .field("troops", &baseManager::troops)
        .field("breedFactor", &baseManager::breedFactor)
        .field("goodRetreatBonus", &baseManager::goodRetreatBonus)
        .field("goodRetreatTimer", &baseManager::goodRetreatTimer)
        .field("showPopulationAfterAttackFlag", &baseManager::showPopulationAfterAttackFlag)
        .field("neutralBaseMeterial", &baseManager::neutralBaseMeterial)
        .field("capturedBaseMeterial", &baseManager::capturedBaseMeterial)
        .field("enemyBaseMeterial", &baseManager::enemyBaseMeterial)
        .field("outlanderBaseMeterial", &baseManager::outlanderBaseMeterial)
        .operation("increaseBasePopulation", &baseManager::increaseBasePopulation)
        .operation("updatePopulation", &baseManager::updatePopulation)
        .operation("manageBaseSizeBasedOnCapacity", &baseManager::manageBaseSizeBasedOnCapacity)
        .operation("manageBaseMaterial", &baseManager::manageBaseMaterial)
        .operation("updateSelectionStatus", &baseManager::updateSelectionStatus)
        .operation("manageHighlight", &baseManager::manageHighlight)
        .operation("getTotalSelectedUnits", &baseManager::getTotalSelectedUnits)
        .operation("manageTroops", &baseManager::manageTroops)
        .operation("activateGoodRetreat", &baseManager::activateGoodRetreat)
        .operation("deactiveShowingUnitsInsideBaseAfterAttack", &baseManager::deactiveShowingUnitsInsideBaseAfterAttack)
        .operation("fillNodesInReachArray", &baseManager::fillNodesInReachArray);
}

void baseManager::onCreate() {
    // Overwrites whatever baseCurrentPopulation was set to beforehand; the starting population
    // decides.
    baseCurrentPopulation = baseStartingPopulation;
    // Only captured bases run showSelection in onUpdate, so only they have their marks put into a
    // known state here.
    if (baseAlliance == baseSide::captured) {
        totalSelectedUnit = 0;
        if (Entity* bubble = selectedUnitBubble.get()) bubble->setActive(false);
        if (Entity* counter = selectedUnitCounter.get()) counter->setActive(false);
    }
    const int number = drawNameNumber(runtime().random(), kStartingBaseNumberMax);
    // The name has to be in place before fillNodesInReachArray runs, which leaves out the base by
    // comparing names.
    entity().setName(baseEntityName(sideWord(baseAlliance), typeWord(baseAppliance), number));
    manageBaseMaterial();
}

void baseManager::onStart() {
    // Other bases keep the nodesInReach they were given.
    if (baseAppliance == baseType::aerial) fillNodesInReachArray();
}

// The per-frame steps, in the order onUpdate runs them.

Entity* baseManager::currentCounter() {
    // Callers go through here before using counterMesh_: a changed reference refreshes that
    // pointer, and a null result tells them not to use it.
    if (!(populationCounter == counterRef_)) takeCounter();
    return populationCounter.get();
}

// Most frames nothing the size depends on has changed since it was last set.
bool baseManager::sizeSettled(const Entity* counter) const {
    // The correction is compared by its bits, so 0.0 and -0.0 count as different and a NaN can
    // match itself. A transform version other than the recorded one also makes the sizing run
    // again. Without a counter its version is ignored.
    return sized_.capacity == baseCapacity &&
           sized_.correctionBits == std::bit_cast<std::uint32_t>(baseScaleCorrection) &&
           sized_.baseVersion == entity().transform().version() &&
           (!counter || sized_.counterVersion == counter->transform().version());
}

Material* baseManager::ownLook() {
    // The kept pointer may be stale once a shared look has replaced the copy, so it is only
    // compared by address until the renderer proves to hold that very material.
    if (renderer_ && renderer_->hasOwnMaterial() && &renderer_->drawnMaterial() == ownLook_) return ownLook_;
    MeshRenderer* drawn = renderer();
    ownLook_ = drawn ? &drawn->material() : nullptr;
    return ownLook_;
}

void baseManager::grow() {
    // A base at or above its capacity keeps its breedFactor, so growth resumes from there once
    // units leave. A garrison above capacity is not cut down.
    if (baseAlliance == baseSide::neutral || baseCurrentPopulation >= baseCapacity) return;
    // Only the address is kept; the flag itself is read through it on every call, so a verdict
    // stops growth at once.
    if (!gameIsFinished_) gameIsFinished_ = matchFlag();
    if (*gameIsFinished_) return;
    breedFactor += baseProductionSpeed * entity().runtime().time().deltaTime();
    // The overshoot is dropped: at most one unit a frame, a little under one a second at speed 1.
    if (breedFactor > 1.0f) {
        // Set to 0 rather than lowered by 1: at speed 2 with frames of 0.4 seconds the factor goes
        // 0.8, then 1.6, which yields one unit and loses 0.6.
        breedFactor = 0.0f;
        ++baseCurrentPopulation;
    }
}

void baseManager::showGarrison(TextMesh* counter) {
    // A negative garrison becomes 1, not 0, even when there is no counter to show it; exactly 0
    // stays 0.
    if (baseCurrentPopulation < 0) baseCurrentPopulation = 1;
    const bool glance = showPopulationAfterAttack;
    if (counter) {
        // The player always sees its own garrisons and the neutral ones, the others only for a
        // glance after an attack.
        const bool always = baseAlliance == baseSide::neutral || baseAlliance == baseSide::captured;
        // One always shown is hidden and shown again, which only a counter not yet made can
        // tell: showing is what makes it.
        if (!glance && always && counter->enabled() && !counter->hasStarted()) counter->setEnabled(false);
        const bool shown = glance || always;
        if (counter->enabled() != shown) counter->setEnabled(shown);
        // A hidden counter gets no new text; it catches up on the first frame it is shown.
        if (shown) garrisonText_.show(*counter, baseCurrentPopulation);
    }
    // This is reached on every frame of a glance, and the flag lets only the first of them start
    // the routine that ends it.
    if (glance && showPopulationAfterAttackFlag) deactiveShowingUnitsInsideBaseAfterAttack();
}

void baseManager::showSelection(Material* look) {
    const bool selected = isDoubleSelected || isHalfSelected;
    if (look) {
        // Alpha is left alone throughout because showHighlight sets it. A selection changes only
        // green, with the double one winning when both flags are set, and deselecting puts back
        // full white.
        Color& color = look->color;
        if (isDoubleSelected)
            color.g = 0.0f;
        else if (isHalfSelected)
            color.g = 0.5f;
        else
            color = {1.0f, 1.0f, 1.0f, color.a};
    }
    // Hidden as they are already, with nothing to write, they are left alone.
    const Entity* bubble = selectedUnitBubble.get();
    const Entity* counter = selectedUnitCounter.get();
    if (selected || (bubble && bubble->activeSelf()) || (counter && counter->activeSelf())) showSelectedMarks(selected);
}

void baseManager::showSelectedMarks(bool selected) {
    if (Entity* bubble = selectedUnitBubble.get()) bubble->setActive(selected);
    if (Entity* counter = selectedUnitCounter.get()) {
        counter->setActive(selected);
        TextMesh* text = counter->getComponent<TextMesh>();
        // Shows totalSelectedUnit as it stands; nothing here works it out anew from a garrison
        // that has grown since.
        if (text && selected) selectedText_.show(*text, totalSelectedUnit);
    }
}

// At 0.6 seconds the ping-pong is at its top of 0.5 and alpha is 1; at 1.2 seconds it is back at 0
// and alpha is 0.5. Without a highlight alpha returns to 1, which also ends a pulse cut off
// midway.
void baseManager::showHighlight(Material& look) const {
    // Highlighted bases pulse between half and full opacity every 1.2 seconds.
    look.color.a = isHighlighted ? 0.5f + pingPong(entity().runtime().time().gameTime() / 1.2, 0.5) : 1.0f;
}

void baseManager::onUpdate() {
    // Nothing a frame step does takes the counter or the renderer away, so each is looked up once.
    Entity* counterEntity = currentCounter();
    // The mesh pointer is used only while its entity still exists.
    TextMesh* counter = counterEntity ? counterMesh_ : nullptr;
    if (!sizeSettled(counterEntity)) resize(counterEntity);
    Material* look = ownLook();
    const baseSide side = baseAlliance;
    switch (side) {
    case baseSide::neutral:
        // Neutral bases do not go through showGarrison, so their counter is neither switched on or
        // off nor is a negative garrison corrected.
        if (counter) garrisonText_.show(*counter, baseCurrentPopulation);
        if (look) showHighlight(*look);
        break;
    case baseSide::captured:
    case baseSide::enemy:
    case baseSide::outlander:
        // Growth comes before the display, so a new unit shows in the same frame. Convoys leave
        // last, so the counter shows the smaller garrison from the next frame on.
        grow();
        showGarrison(counter);
        if (side == baseSide::captured) showSelection(look);
        if (look) showHighlight(*look);
        if (side == baseSide::captured && canCreateTroops) manageTroops();
        break;
    }
}

// The same steps as operations of their own.

void baseManager::increaseBasePopulation() { grow(); }

// currentCounter has to run first, since it may replace counterMesh_.
void baseManager::updatePopulation() { showGarrison(currentCounter() ? counterMesh_ : nullptr); }

void baseManager::manageBaseSizeBasedOnCapacity() {
    Entity* counter = currentCounter();
    if (!sizeSettled(counter)) resize(counter);
}

void baseManager::updateSelectionStatus() { showSelection(ownLook()); }

void baseManager::manageHighlight() {
    if (Material* look = ownLook()) showHighlight(*look);
}

// A counter once gone stays gone, so only a new reference needs its text and its size anew.
void baseManager::takeCounter() {
    counterRef_ = populationCounter;
    counterMesh_ = componentOf<TextMesh>(populationCounter);
    // Makes the next size check fail, so that the new counter gets its scale even though the base
    // has not changed.
    sized_.capacity = Sizing::kUnsettled;
}

const bool* baseManager::matchFlag() { return &runtime().shared<MatchState>().GameIsFinished; }

MeshRenderer* baseManager::renderer() {
    // A failed search is not remembered: while there is no renderer, each call looks again.
    if (!renderer_) renderer_ = getComponent<MeshRenderer>();
    return renderer_;
}

namespace {

// A transform told the scale it has already does nothing, so the call is left out.
bool sameScale(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void setScale(Transform& transform, const glm::vec3& scale) {
    if (!sameScale(transform.localScale(), scale)) transform.setLocalScale(scale);
}

const SizeBand* bandOf(int capacity) {
    // Capacities below 1 have no band, and neither do those above 1,000,000, which fall through
    // the loop.
    if (capacity < 1) return nullptr;
    for (const SizeBand& band : kSizeBands)
        if (capacity <= band.highestCapacity) return &band;
    return nullptr;
}

} // namespace

void baseManager::resize(Entity* counter) {
    Transform& self = entity().transform();
    const SizeBand* band = bandOf(baseCapacity);
    const glm::vec3 bandScale = band ? glm::vec3(band->baseScale, kFlatHeight, band->baseScale) : glm::vec3(0.0f);
    if (band) {
        // Going back to the band's scale first keeps the correction from piling up: with capacity
        // 50 and correction 1.1, each run goes from 2.3 to about 2.53.
        setScale(self, bandScale);
        if (counter) setScale(counter->transform(), glm::vec3(band->counterScale));
    }
    // Applied every frame, band or not.
    setScale(self, self.localScale() * baseScaleCorrection);

    const glm::vec3 now = self.localScale();
    // Settled means that another run would change nothing. Capacity 50 with correction 1 ends on
    // the band's 2.3 and settles. With 1.1 it ends near 2.53, which differs from the band's scale,
    // so the sizing runs again next frame. Without a band, only the correction has to leave the
    // scale as it is.
    const bool settled = (!band || sameScale(now, bandScale)) && sameScale(now * baseScaleCorrection, now);
    // The versions are read after the scales are written; taken earlier, this function's own
    // changes would look like someone else's and force another run.
    sized_ = {.capacity = settled ? baseCapacity : Sizing::kUnsettled,
              .correctionBits = std::bit_cast<std::uint32_t>(baseScaleCorrection),
              .baseVersion = self.version(),
              .counterVersion = counter ? counter->transform().version() : 0u};
}

const std::vector<AssetRef<Material>>& baseManager::materialsOf(baseSide side) const {
    switch (side) {
    case baseSide::captured: return capturedBaseMeterial;
    case baseSide::enemy: return enemyBaseMeterial;
    case baseSide::outlander: return outlanderBaseMeterial;
    case baseSide::neutral: break;
    }
    // Also the answer for a side value outside the four named ones.
    return neutralBaseMeterial;
}

std::optional<int> baseManager::lookIndex(baseType type, int level) {
    if (level < 1 || level > 3) return std::nullopt;
    // Relies on ground being 0 and aerial 1, to match the order of the lists: aerial at level 2
    // gives 1 + 2 x 1 = 3, the fourth entry.
    return static_cast<int>(type) + 2 * (level - 1);
}

void baseManager::manageBaseMaterial() { changeMaterial(materialsOf(baseAlliance)); }

void baseManager::changeMaterial(const std::vector<AssetRef<Material>>& _baseMeterial) {
    // A fortification outside 1 to 3 falls back to the type's level 1 look.
    applyMaterial(_baseMeterial, lookIndex(baseAppliance, baseFortification).value_or(static_cast<int>(baseAppliance)));
}

void baseManager::applyMaterial(const std::vector<AssetRef<Material>>& looks, int index) {
    MeshRenderer* drawn = renderer();
    if (!drawn) return;
    // The index test must come first, since the last operand reads the list at that index.
    if (index < 0 || index >= static_cast<int>(looks.size()) || !looks[static_cast<std::size_t>(index)]) {
        runtime().log().error(entity().name() + " has no base look at index " + std::to_string(index));
        return;
    }
    // ownLook makes a fresh copy of this look when next called, and the highlight and selection
    // colours are then applied to that copy.
    drawn->setSharedMaterial(looks[static_cast<std::size_t>(index)]);
}

void baseManager::getTotalSelectedUnits() {
    // Halves round down: 7 units select 3, and 1 selects 0, which manageTroops refuses to send.
    // With neither flag set the previous total stays.
    if (isDoubleSelected)
        totalSelectedUnit = baseCurrentPopulation;
    else if (isHalfSelected)
        totalSelectedUnit = baseCurrentPopulation / 2;
}

void baseManager::manageTroops() {
    canCreateTroops = false;
    Log& log = runtime().log();
    // Never more than the base holds: a garrison that shrank since the selection sends what is left.
    const int sent = std::min(totalSelectedUnit, baseCurrentPopulation);
    if (sent <= 0) {
        log.info("there is no troop in the base. please wait a little ;)");
        return;
    }
    log.info("troops created");
    Entity* convoy = instantiate(runtime(), troops, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    troopMover* mover = convoy ? convoy->getComponent<troopMover>() : nullptr;
    if (!mover) {
        log.error(entity().name() + " has no convoy template with a troopMover");
        if (convoy) convoy->destroy();
        return;
    }
    const globalTouchManager::Statics& selection = runtime().shared<globalTouchManager>();
    mover->destination = selection.objectTapped;
    mover->startPoint = &entity();
    mover->troopAlliance = troopSide::player;
    mover->troopPower = sent;
    const int number = drawNameNumber(runtime().random(), kConvoyNumberMax);
    if (baseAppliance == baseType::aerial) {
        convoy->setName(convoyEntityName(sideWord(troopSide::player), typeWord(troopType::aerial), number));
        mover->speed = 2.0f;
        mover->troopAppliance = troopType::aerial;
    } else {
        convoy->setName(convoyEntityName(sideWord(troopSide::player), typeWord(troopType::ground), number));
        const Entity* target = selection.objectTapped.get();
        mover->pathToFollow = target ? getPath(*target, entity()) : EntityHandle{};
        mover->speed = 1.0f;
        mover->troopAppliance = troopType::ground;
    }
    // Sending the whole garrison earns a short retreat bonus against the next attacks.
    if (baseCurrentPopulation == sent) activateGoodRetreat();
    baseCurrentPopulation -= sent;
}

void baseManager::activateGoodRetreat() { startRoutine(holdRetreatBonus()); }

Routine baseManager::holdRetreatBonus() {
    goodRetreatBonus = true;
    // Only the routine waits here; the base's own updates go on with the bonus set.
    co_await wait(goodRetreatTimer);
    goodRetreatBonus = false;
}

void baseManager::deactiveShowingUnitsInsideBaseAfterAttack() { startRoutine(hideGarrisonAfterGlance()); }

Routine baseManager::hideGarrisonAfterGlance() {
    // A second attack within the three seconds does not lengthen the glance.
    showPopulationAfterAttackFlag = false;
    co_await wait(3.0);
    showPopulationAfterAttack = false;
    // Restored together with the end of the glance: left false, it would keep showGarrison from
    // starting the routine for the next one, which would then stay visible.
    showPopulationAfterAttackFlag = true;
}

void baseManager::fillNodesInReachArray() {
    // Collected apart and moved in at the end, so a repeated call replaces the list instead of
    // adding to it.
    std::vector<int> reach;
    for (const Entity* base : runtime().scene().findAllWithTag("Base")) {
        if (base->name() == entity().name()) continue;
        // Tagged entities without a baseManager are passed over. Neither side nor distance
        // matters, so an aerial base reaches all the others found.
        if (const baseManager* other = base->getComponent<baseManager>()) reach.push_back(other->nodeID);
    }
    nodesInReach = std::move(reach);
}

EntityHandle baseManager::getPath(const Entity& _end, const Entity& _start) const {
    // The tf:: is needed: inside the class the plain name finds this member, which hides the free
    // function.
    return tf::getPath(pathsToNodesInReach, _end, _start);
}

} // namespace tf
