// One base of the battlefield: its side, garrison, growth, looks and sends.
#pragma once

#include "battlefield/ComponentOf.h"
#include "battlefield/NumberText.h"
#include "battlefield/Sides.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/render/Material.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

namespace tf {

class MeshRenderer;

// One base of the battlefield: its side and type, its garrison and how it grows, its size and
// look, the player's selection on it, and turning the player's order into a convoy.
class baseManager final : public Component {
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
    MeshRenderer* renderer();
    const bool* matchFlag();
    void takeCounter();
    void resize(Entity* counter);
    void showSelectedMarks(bool selected);
    // The per-frame steps, inline in onUpdate, which looks the counter and the look up once for
    // the whole frame. The operations of the same names run them on their own.
    // The garrison counter's entity, or none; a new reference to it is noticed here.
    inline Entity* currentCounter();
    // The base's own copy of its material, made on the first call.
    inline Material* ownLook();
    inline bool sizeSettled(const Entity* counter) const;
    inline void grow();
    inline void showGarrison(TextMesh* counter);
    inline void showSelection(Material* look);
    inline void showHighlight(Material& look) const;

    // Found once: the renderer stays on the base for its whole life.
    MeshRenderer* renderer_ = nullptr;
    // Kept while the renderer still holds it: a new shared look drops the copy.
    Material* ownLook_ = nullptr;
    // What the last sizing read, kept when doing it again would change nothing: while none of it
    // has changed, the sizing is skipped.
    struct Sizing {
        // Out of the range of int while there is nothing to skip, so that no capacity matches.
        static constexpr std::int64_t kUnsettled = INT64_MIN;
        std::int64_t capacity = kUnsettled;
        std::uint32_t correctionBits = 0;
        unsigned baseVersion = 0;
        unsigned counterVersion = 0;
    };
    Sizing sized_;
    // The counter's text, found when the reference was last set.
    EntityHandle counterRef_;
    TextMesh* counterMesh_ = nullptr;
    NumberText garrisonText_;
    NumberText selectedText_;
    // The match's flag, kept from the first growth on: shared values live as long as the runtime.
    const bool* gameIsFinished_ = nullptr;
};

} // namespace tf
