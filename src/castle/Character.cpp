// The battle unit: target choice, the three modes of a frame, damage, health bar, death and orders.
#include "castle/Character.h"

#include "castle/Castle.h"
#include "castle/CastleState.h"
#include "castle/HostileIndex.h"
#include "castle/LogOnce.h"
#include "castle/PointerCast.h"
#include "platform/anim/Animation.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/ui/widgets/UiSlider.h"

#include <limits>

namespace tf {

namespace {
// How far from the ordered point a move order counts as done, past the agent's own stop.
constexpr float kArrivalMargin = 1.0f;
// An archer ordered to a point stops this far short of it.
constexpr float kArcherOrderStop = 2.0f;
// Death effects rise from the unit's middle rather than its feet.
constexpr float kDeathEffectRise = 2.0f;

UiSlider* sliderOf(const EntityHandle& handle) {
    Entity* e = handle.get();
    return e ? e->getComponent<UiSlider>() : nullptr;
}
} // namespace

void Character::reflect(Reflector<Character>& r) {
    r.field("lives", &Character::lives)
        .field("damage", &Character::damage)
        .field("minAttackDistance", &Character::minAttackDistance)
        .field("castleStoppingDistance", &Character::castleStoppingDistance)
        .field("addGold", &Character::addGold)
        .field("attackTag", &Character::attackTag)
        .field("attackCastleTag", &Character::attackCastleTag)
        .field("dieParticles", &Character::dieParticles)
        .field("selected", &Character::selected)
        .field("currentTarget", &Character::currentTarget)
        .field("castleAttackPosition", &Character::castleAttackPosition)
        .shown("agent", &Character::agentEntity)
        .field("enemies", &Character::enemies)
        .field("health", &Character::health)
        .field("healthbar", &Character::healthbar)
        .field("selectedObject", &Character::selectedObject)
        .field("goingToClickedPos", &Character::goingToClickedPos)
        .field("startLives", &Character::startLives)
        .field("defaultStoppingDistance", &Character::defaultStoppingDistance)
        .field("castle", &Character::castle);
}

EntityHandle Character::agentEntity() const { return agent ? agent->entity().handle() : EntityHandle(); }

void Character::onCreate() { joinHostileIndex(runtime(), entity()); }

void Character::onStart() {
    selected = false;
    goingToClickedPos = false;
    agent = getComponent<NavMeshAgent>();
    // A model's clip player sits on the model, a bodiless unit's on the unit itself.
    animation_ = entity().getComponentInChildren<Animation>();
    if (!agent) logOnce(runtime(), "Character: '" + entity().name() + "' has no NavMeshAgent and stands where it is");

    Entity* holder = entity().findChild("Health");
    health = holder ? holder->handle() : EntityHandle();
    Entity* bar = holder ? holder->findChild("Healthbar") : nullptr;
    healthbar = bar ? bar->handle() : EntityHandle();
    if (holder) holder->setActive(false);
    Entity* marker = entity().findChild("selected object");
    selectedObject = marker ? marker->handle() : EntityHandle();
    if (marker) marker->setActive(false);

    if (UiSlider* slider = sliderOf(healthbar)) slider->maxValue = lives;
    startLives = lives;
    defaultStoppingDistance = agent ? agent->stoppingDistance : 0.0f;
    findClosestCastle();
}

void Character::findClosestCastle() {
    Entity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const glm::vec3 at = transform().position();
    for (Entity* candidate : runtime().scene().findAllWithTag(attackCastleTag)) {
        const float d = unitDistance(at, candidate->transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    if (!best) return;
    castle = best->handle();
    castleAttackPosition = best->transform().position();
}

void Character::findCurrentTarget() {
    enemies.clear();
    if (Entity* nearest = findNearestTagged(runtime(), attackTag, transform().position(), &enemies))
        currentTarget = nearest->handle();
}

void Character::onUpdate() {
    if (!castle.exists()) findClosestCastle();
    if (lives != startLives) showHealth();
    if (entity().compareTag("Knight"))
        if (Entity* marker = selectedObject.get()) marker->setActive(selected);
    findCurrentTarget();

    if (goingToClickedPos) {
        // A unit under a move order neither chases nor fights.
        const float stop = agent ? agent->stoppingDistance : 0.0f;
        const bool arrived =
            glm::distance(transform().position(), runtime().shared<DeploymentState>().clickedPos) < stop + kArrivalMargin;
        if (arrived || !runtime().shared<DeploymentState>().selectionMode) {
            goingToClickedPos = false;
            if (agent) agent->stoppingDistance = defaultStoppingDistance;
            resumeAgent();
        }
    } else if (Entity* target = currentTarget.get();
               target && unitDistance(transform().position(), target->transform().position()) < minAttackDistance) {
        fightTarget(*target);
    } else {
        marchOnCastle();
    }

    if (lives < 1.0f) die();
    checkForClickedPosition();
}

void Character::showHealth() {
    Entity* holder = health.get();
    if (!holder) return;
    holder->setActive(true);
    if (const Camera* camera = Camera::main(runtime()))
        holder->transform().lookAt(2.0f * transform().position() - camera->transform().position());
    if (UiSlider* slider = sliderOf(healthbar)) slider->setValue(lives);
}

void Character::fightTarget(Entity& target) {
    resumeAgent();
    const glm::vec3 at = target.transform().position();
    if (agent) agent->setDestination(at);
    const float stop = agent ? agent->stoppingDistance : 0.0f;
    if (unitDistance(transform().position(), at) <= stop) {
        transform().lookAt({at.x, transform().position().y, at.z});
        crossFade("Attacking");
        if (Character* victim = target.getComponent<Character>()) victim->lives -= damage * runtime().time().deltaTime();
    } else {
        crossFade("Running");
    }
}

void Character::marchOnCastle() {
    resumeAgent();
    if (agent) agent->setDestination(castleAttackPosition);
    Entity* target = castle.get();
    Castle* walls = target ? target->getComponent<Castle>() : nullptr;
    if (walls && glm::distance(transform().position(), castleAttackPosition) <= castleStoppingDistance + walls->size) {
        if (agent) agent->stop();
        crossFade("Attacking");
        walls->lives -= damage * runtime().time().deltaTime();
    } else {
        resumeAgent();
        crossFade("Running");
    }
}

void Character::die() {
    Entity* manager = runtime().scene().find("Manager");
    if (!manager) logOnce(runtime(), "Character: no entity named \"Manager\" to hold the death effects");
    const glm::vec3 at = transform().position() + glm::vec3(0.0f, kDeathEffectRise, 0.0f);
    instantiate(runtime(), dieParticles, at, transform().rotation(), manager);
    runtime().shared<DeploymentState>().gold += addGold;
    if (entity().compareTag("Enemy")) ++runtime().shared<BattleOutcome>().enemiesKilled;
    entity().destroy();
}

void Character::checkForClickedPosition() {
    if (!selected) return;
    const Input& input = runtime().service<Input>();
    const bool touchControls = runtime().scene().find("Mobile") != nullptr;
    const bool ordered = touchControls ? primaryPointerDown(input) && runtime().shared<TouchModes>().selectionModeMove
                                       : input.mouseButtonDown(1);
    if (!ordered) return;
    const std::optional<TapHit> hit = castPointer(runtime());
    Entity* ground = hit ? hit->entity.get() : nullptr;
    if (!ground || !ground->compareTag("Battle ground")) return;

    resumeAgent();
    if (agent) agent->setDestination(hit->point);
    DeploymentState& deployment = runtime().shared<DeploymentState>();
    deployment.clickedPos = hit->point;
    goingToClickedPos = true;
    if (agent && TypeRegistry::instance().findOn(entity(), "archer")) agent->stoppingDistance = kArcherOrderStop;
    crossFade("Running");
    if (Entity* marker = deployment.target.get()) {
        marker->transform().setPosition(hit->point);
        marker->setActive(true);
    }
}

void Character::resumeAgent() {
    if (agent) agent->resume();
}

void Character::crossFade(std::string_view clip) {
    if (animation_) animation_->crossFade(clip);
}

} // namespace tf
