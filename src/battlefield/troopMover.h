// A convoy on its way to a base: travel, arrival, combat and capture.
#pragma once

#include "battlefield/ComponentOf.h"
#include "battlefield/Sides.h"
#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/render/Material.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace tf {

class MeshRenderer;
class TextMesh;

// A convoy on its way to a base: it drives along a route (ground) or flies straight (aerial),
// turns its sprite to the heading, and on arrival reinforces a friendly base or attacks.
//
// Whoever makes a convoy sets destination, startPoint, troopAlliance, troopPower, pathToFollow,
// speed and troopAppliance in the same frame; the convoy first reads them 0.05 s later.
class troopMover final : public Component {
    // The yaw step the sprite fields show, -1 before the first turn. First, so that it takes the
    // base's last four bytes: it sits on the line every step reads anyway.
    int shownYawSteps_ = -1;

public:
    EntityHandle destination;
    EntityHandle startPoint;
    EntityHandle pathToFollow; // none: straight to the destination
    std::vector<EntityHandle> waypoints;
    float speed = 0.0f; // units per second
    int troopPower = 0;
    troopSide troopAlliance = troopSide::player;
    troopType troopAppliance = troopType::ground;
    EntityHandle troopNumberIndicator;
    EntityHandle troopBody;
    EntityHandle rotationDummy;
    EntityHandle smokeFX;
    EntityHandle trailFX_L;
    EntityHandle trailFX_R;
    TemplateRef baseCaptureFx;
    TemplateRef retreatFX;
    std::vector<AssetRef<Material>> troopMaterials; // sprite sheets: ground, aerial
    EntityHandle globalTouchManagerGO;
    float startDelay = 0.0f;
    bool activeToMove = false;
    float waypointRadius = 0.1f;
    bool faceHeading = true;
    float damping = 16.0f;
    glm::vec3 targetHeading{0.0f};
    glm::vec3 currentHeading{0.0f};
    glm::vec3 moveDirection{0.0f};
    int targetwaypoint = 0;
    int index = 0;
    glm::vec2 size{0.0f};
    float uIndex = 0.0f;
    float vIndex = 0.0f;
    glm::vec2 offset{0.0f};

    static void reflect(Reflector<troopMover>& r);

    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void aheadOfPhysicsStep() const override;

    void init();
    void activate();
    void setupTroopsMovement(troopType _type, int _xTiles, int _yTiles, float _yOffset);
    void unloadAndDestroy(Entity& _targetBase);
    void resolvePostAttack(Entity& _dest, int _attPower, int _defenceMutliplyer, const std::string& _newName,
                           const std::string& _newType);
    void createRetreatTextMesh(Entity& _targetBase, int _unitDestroyed);
    void showUnitsInsideBaseForGlance(Entity& _destinationBase);
    void updateBaseMaterial(Entity& _targetBase, int _level);
    EntityHandle getPath(const Entity& _end, const Entity& _start) const;

private:
    Routine startUp();
    Routine waitStartDelay();
    bool followsRoute(troopType type) const;
    // The point a step moves toward: the route's current point, or the destination.
    const Entity* aimOf(bool onRoute) const;
    void turnSprite(glm::vec3 convoyPosition, int xTiles, int yTiles);
    void clearPlayerSelection();
    void showPower();

    CachedComponent<TextMesh> indicatorText_;
    CachedComponent<MeshRenderer> bodySprite_;
    // What the indicator shows now, so the number is only written when it changes.
    const TextMesh* shownOn_ = nullptr;
    EntityHandle powerShownFor_; // the indicator reference shownOn_ was found through
    int shownPower_ = 0;
    // Where the last step read and turned. The look-ahead only prefetches them, so one left
    // dangling by a destroy is harmless.
    const Transform* lastAim_ = nullptr;
    const Transform* lastTurned_ = nullptr;
};

} // namespace tf
