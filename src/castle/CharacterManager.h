// The player's side of a castle battle: gold, unit buttons, deploying, the bomb and the selection.
#pragma once

#include "castle/CastleState.h"
#include "castle/Troop.h"
#include "castle/UnitTemplate.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/render/Image.h"
#include "platform/scene/AssetCodec.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiStyle.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace tf {

// Sits on "Manager". A press on the battle ground deploys the chosen kind where it lands, if the
// gold suffices; the bomb, once charged, kills every enemy unit within half its range of where
// it is dropped; in the selection mode a drag rectangle selects the player's units for move
// orders. Income is 100 gold every 5 s of game time, the first after 1 s.
class CharacterManager : public Component {
public:
    using Statics = DeploymentState;

    std::int32_t startGold = 0;
    UiStyle rectangleStyle;
    TemplateRef newUnitEffect;
    AssetRef<Image> cursorTexture;  // outside the selection mode
    AssetRef<Image> cursorTexture1; // in the selection mode
    bool highlightSelectedButton = false;
    Color buttonHighlight;
    TemplateRef button;
    float bombLoadingSpeed = 0.0f; // charge per second, the charge running from 0 to 1
    float BombRange = 0.0f;        // kill circle diameter, and the range light's cone angle
    TemplateRef bombExplosion;
    std::vector<Troop> troops;
    glm::vec2 mouseDownPos{0.0f};
    glm::vec2 mouseLastPos{0.0f};
    bool visible = false; // the selection rectangle is shown
    bool isDown = false;  // a selection drag is under way
    std::vector<EntityHandle> knights;
    std::int32_t selectedUnit = 0;
    EntityHandle goldText;
    EntityHandle goldWarning;
    EntityHandle addedGoldText;
    EntityHandle characterList;
    EntityHandle characterParent;
    EntityHandle selectButton;
    EntityHandle bombLoadingBar;
    EntityHandle bombButton;
    float bombProgress = 0.0f;
    bool isPlacingBomb = false;
    EntityHandle bombRange;

    static void reflect(Reflector<CharacterManager>& r);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onInterface() override;

    bool IsPointerOverUIObject() const;
    void selectUnit(int unit);
    void selectCharacters();
    void placeBomb();
    void AddGold();

private:
    Routine repeatIncome();
    Routine GoldWarning();
    Routine AddedGoldText();
    void buildButtons();
    void chargeBomb();
    void pointerPressed();
    void deploy(const Troop& kind, const glm::vec3& point, const glm::vec3& normal);
    void dropBomb(const glm::vec3& point);
    void showBombRange(const glm::vec3& point);
    void hideBombRange();
    void dragSelection();
    void setCursor(const AssetRef<Image>& image) const;
    const Troop* chosenKind() const;

    std::vector<UnitTemplateFacts> facts_; // per kind of `troops`, read when the buttons are made
};

} // namespace tf
