// A soldier of the castle battle, the player's or the enemy's: its whole brain.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/EntityHandle.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Animation;
class NavMeshAgent;

// Each frame it picks the nearest hostile unit and fights it when in sight, else marches on the
// nearest hostile castle and hurts that, or follows the player's move order. Damage is per
// second of game time. It shows a health bar once hurt and dies when its lives fall below 1,
// paying its gold to the player's purse whichever side it is on.
class Character : public Component {
public:
    float lives = 0.0f;
    float damage = 0.0f;            // per second
    float minAttackDistance = 0.0f; // hostile units strictly closer than this are chased
    float castleStoppingDistance = 0.0f;
    std::int32_t addGold = 0;
    std::string attackTag;       // "Enemy" or "Knight"
    std::string attackCastleTag; // "Enemy Castle" or "Player Castle"
    TemplateRef dieParticles;
    bool selected = false;
    EntityHandle currentTarget; // may be gone, which counts as no target
    glm::vec3 castleAttackPosition{0.0f};
    NavMeshAgent* agent = nullptr;
    std::vector<EntityHandle> enemies; // the hostile units the last search found (see HostileIndex)
    EntityHandle health;               // child "Health", holding the bar
    EntityHandle healthbar;            // its child "Healthbar", a slider
    EntityHandle selectedObject;       // child "selected object"
    bool goingToClickedPos = false;
    float startLives = 0.0f;
    float defaultStoppingDistance = 0.0f;
    EntityHandle castle;

    static void reflect(Reflector<Character>& r);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void findClosestCastle();
    void findCurrentTarget();
    void checkForClickedPosition();

private:
    EntityHandle agentEntity() const;
    void showHealth();
    void fightTarget(Entity& target);
    void marchOnCastle();
    void die();
    void crossFade(std::string_view clip);
    void resumeAgent();

    Animation* animation_ = nullptr;
};

} // namespace tf
