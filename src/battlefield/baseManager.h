#pragma once

#include "battlefield/ComponentOf.h"
#include "battlefield/Sides.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/render/Material.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <optional>
#include <vector>

namespace tf {

class MeshRenderer;
class TextMesh;

// One base of the battlefield: its side and type, its garrison and how it grows, its size and
// look, the player's selection on it, and turning the player's order into a convoy.
class baseManager : public Component {
public:
    baseSide baseAlliance = baseSide::captured;
    baseType baseAppliance = baseType::ground;
    int nodeID = 0;
    std::vector<int> nodesInReach;
    std::vector<EntityHandle> pathsToNodesInReach;
    int baseCapacity = 0;
    int baseStartingPopulation = 0;
    int baseCurrentPopulation = 0;
    float baseProductionSpeed = 1.0f; // units per second
    int totalSelectedUnit = 0;
    int baseFortification = 1; // 1, 2 or 3
    float baseScaleCorrection = 1.0f;
    bool isHalfSelected = false;
    bool isDoubleSelected = false;
    bool isHighlighted = false;
    bool canCreateTroops = false;
    bool showPopulationAfterAttack = false;
    EntityHandle populationCounter;
    EntityHandle capacityFullFlag;
    EntityHandle selectedUnitBubble;
    EntityHandle selectedUnitCounter;
    TemplateRef troops;
    float breedFactor = 0.0f;
    bool goodRetreatBonus = false;
    float goodRetreatTimer = 2.0f;
    bool showPopulationAfterAttackFlag = true;
    // Six looks per side: ground 1, aerial 1, ground 2, aerial 2, ground 3, aerial 3.
    std::vector<AssetRef<Material>> neutralBaseMeterial;
    std::vector<AssetRef<Material>> capturedBaseMeterial;
    std::vector<AssetRef<Material>> enemyBaseMeterial;
    std::vector<AssetRef<Material>> outlanderBaseMeterial;

    static void reflect(Reflector<baseManager>& r);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void increaseBasePopulation();
    void updatePopulation();
    void manageBaseSizeBasedOnCapacity();
    void manageBaseMaterial();
    void changeMaterial(const std::vector<AssetRef<Material>>& _baseMeterial);
    void updateSelectionStatus();
    void manageHighlight();
    void getTotalSelectedUnits();
    void manageTroops();
    void activateGoodRetreat();
    void deactiveShowingUnitsInsideBaseAfterAttack();
    void fillNodesInReachArray();
    EntityHandle getPath(const Entity& _end, const Entity& _start) const;

    // Where a type's look for fortification level 1, 2 or 3 sits in a side's six; none for
    // other levels, for which each caller has its own fallback.
    static std::optional<int> lookIndex(baseType type, int level);
    // The side's six looks.
    const std::vector<AssetRef<Material>>& materialsOf(baseSide side) const;
    // Puts a shared look on the base, dropping its own tinted copy; a missing entry keeps the
    // look it has and says so in the log.
    void applyMaterial(const std::vector<AssetRef<Material>>& looks, int index);

private:
    Routine holdRetreatBonus();
    Routine hideGarrisonAfterGlance();
    MeshRenderer* renderer() const;
    void showCounter(bool shown, bool withGarrison);
    // The garrison counter's text, written every frame.
    TextMesh* counterText();

    CachedComponent<TextMesh> counterText_;
};

} // namespace tf
