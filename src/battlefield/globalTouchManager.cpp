// Turns the player's taps into selections and orders.
#include "battlefield/globalTouchManager.h"

#include "battlefield/ComponentOf.h"
#include "battlefield/TimeText.h"
#include "battlefield/baseManager.h"
#include "battlefield/ConquestState.h"
#include "battlefield/sceneGraph.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/TapRay.h"

namespace tf {

namespace {
// Where the ring waits while nothing is selected: off the battlefield.
constexpr glm::vec3 kRingParking{-12.0f, 0.19f, 10.0f};
// The ring sits a little below and in front of the base it marks.
constexpr glm::vec3 kRingOffset{0.0f, 0.05f, 0.35f};
constexpr float kRingWidth = 1.3f;
constexpr float kRingDepth = 0.6f;
// Long enough for the selected base to make its convoy before the selection is cleared.
constexpr double kOrderHold = 0.02;
} // namespace

void globalTouchManager::reflect(Reflector<globalTouchManager>& r) {
    r.field("selectionCircle", &globalTouchManager::selectionCircle)
        .field("hitInfo", &globalTouchManager::hitInfo)
        .field("ray", &globalTouchManager::ray)
        .operation("touchManager", &globalTouchManager::touchManager)
        .operation("makeBaseHalfSelected", &globalTouchManager::makeBaseHalfSelected)
        .operation("makeBaseFullSelected", &globalTouchManager::makeBaseFullSelected)
        .operation("deactiveSelection", &globalTouchManager::deactiveSelection);
}

void globalTouchManager::onCreate() {
    // The Statics belong to the runtime rather than to this component, so the list is emptied
    // before it is filled; otherwise bases would pile up if another manager were created. Until
    // the first tap, objectTapped holds the entity tagged Deactivator.
    Statics& s = runtime().shared<globalTouchManager>();
    s.tapEnabled = true;
    s.baseObjects.clear();
    for (Entity* base : runtime().scene().findAllWithTag("Base")) s.baseObjects.emplace_back(base);
    s.objectTapped = runtime().scene().findWithTag("Deactivator");
}

void globalTouchManager::onStart() { startRoutine(clearSelectionAtStart()); }

Routine globalTouchManager::clearSelectionAtStart() {
    Statics& s = runtime().shared<globalTouchManager>();
    s.selectedBase = {};
    s.selectionLevel = 0;
    s.selectionCircleTarget = {};
    co_await wait(1.0);
}

void globalTouchManager::onUpdate() {
    if (!runtime().shared<MatchState>().GameIsFinished) touchManager();
}

// Most of these routines end in their first step, for want of a tap. One that has given an order
// lives on through its hold while later frames start their own.
void globalTouchManager::touchManager() { startRoutine(handleTap()); }

Routine globalTouchManager::handleTap() {
    Statics& s = runtime().shared<globalTouchManager>();
    if (!s.tapEnabled) co_return;
    // Unlike the menus, the battlefield takes a click as its button goes down.
    const std::optional<TapRay> tap = castTap(runtime(), TapEdge::Press);
    if (!tap) co_return;
    ray = tap->ray;
    hitInfo = tapHitOf(tap->hit);
    if (!tap->hit) co_return;

    Entity& tapped = *tap->hit->entity;
    s.objectTapped = &tapped;
    baseManager* tappedBase = tapped.compareTag("Base") ? tapped.getComponent<baseManager>() : nullptr;

    if (tappedBase && !s.selectedBase && tappedBase->baseAlliance != baseSide::neutral) markWithRing(tapped);
    if (tapped.compareTag("Deactivator")) deactiveSelection();

    const bool ownBase = tappedBase && tappedBase->baseAlliance == baseSide::captured;
    if (ownBase && !s.selectedBase) {
        makeBaseHalfSelected();
        co_return;
    }
    if (ownBase && s.selectedBase.get() == &tapped) {
        makeBaseFullSelected();
        co_return;
    }

    baseManager* from = componentOf<baseManager>(s.selectedBase);
    if (!tappedBase || !from || from->baseAlliance != baseSide::captured || &from->entity() == &tapped) co_return;
    // Air bases reach every base; ground bases only those in their reach list.
    if (from->baseAppliance == baseType::ground && !sceneGraph::checkPathBetweenBases(tapped, from->entity())) {
        runtime().log().info("There is no way!");
        deactiveSelection();
        co_return;
    }
    from->canCreateTroops = true;
    // One selection, one order: a second tap within the hold finds nothing selected.
    s.selectedBase = {};
    co_await wait(kOrderHold);
    deactiveSelection();
}

void globalTouchManager::markWithRing(Entity& base) {
    runtime().log().info("Tapped base name: " + base.name() + " - " + secondsText(runtime().time().gameTime()));
    if (Entity* ring = selectionCircle.get()) {
        Transform& ringTransform = ring->transform();
        const glm::vec3 baseScale = base.transform().localScale();
        // The offset is subtracted: a base at (2, 0.2, 3) puts the ring at (2, 0.15, 2.65). With a
        // base scale of 2 on x and z, the ring becomes 2.6 wide and 1.2 deep and keeps its own
        // height.
        ringTransform.setPosition(base.transform().position() - kRingOffset);
        ringTransform.setLocalScale({baseScale.x * kRingWidth, ringTransform.localScale().y, baseScale.z * kRingDepth});
    }
    runtime().shared<globalTouchManager>().selectionCircleTarget = &base;
}

void globalTouchManager::makeBaseHalfSelected() { select(false); }
void globalTouchManager::makeBaseFullSelected() { select(true); }

void globalTouchManager::select(bool whole) {
    Statics& s = runtime().shared<globalTouchManager>();
    baseManager* base = componentOf<baseManager>(s.objectTapped);
    if (!base) return;
    // A whole selection leaves the half flag set; the count follows the whole garrison.
    (whole ? base->isDoubleSelected : base->isHalfSelected) = true;
    // Asked for once the flag above is set, so the count is taken with the new choice in place.
    base->getTotalSelectedUnits();
    sceneGraph::highlightNeighbours(runtime(), base->entity());
    s.selectedBase = s.objectTapped;
    s.selectionLevel = whole ? 2 : 1;
}

void globalTouchManager::deactiveSelection() {
    Statics& s = runtime().shared<globalTouchManager>();
    // Goes through all listed bases, not just the selected one, because highlighting has also
    // marked its neighbours. Handles that yield no baseManager are skipped.
    for (const EntityHandle& handle : s.baseObjects) {
        if (baseManager* base = componentOf<baseManager>(handle)) {
            base->isHalfSelected = false;
            base->isDoubleSelected = false;
            base->isHighlighted = false;
        }
    }
    s.selectedBase = {};
    s.selectionLevel = 0;
    if (Entity* ring = selectionCircle.get()) ring->transform().setPosition(kRingParking);
    s.selectionCircleTarget = {};
    runtime().log().info("Deselected all bases !");
}

} // namespace tf
