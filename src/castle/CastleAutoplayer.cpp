// The castle bot: deploying as the gold allows and dropping the bomb on bunched enemies.
#include "castle/CastleAutoplayer.h"

#include "castle/CastleState.h"
#include "castle/CharacterManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

namespace tf {

namespace {
// Frames between a button press and the click it leads to, and between press and release.
constexpr long long kPressToClick = 2;
// Enemies that must stand within the bomb's circle before it is worth dropping.
constexpr int kBunch = 3;
// How far in front of a castle (towards the enemy) units are put down, and the spread.
constexpr float kDeployAhead = 9.0f;
constexpr float kDeploySpread = 6.0f;
} // namespace

void CastleAutoplayer::poll(Input& input) {
    const Time& time = runtime_.time();
    if (time.levelTime() < lastLevelTime_) { // a new battle starts the bot afresh
        steps_.clear();
        nextThought_ = 0.0;
    }
    lastLevelTime_ = time.levelTime();
    const CharacterManager* deployment = runtime_.scene().findObjectOfType<CharacterManager>();
    if (!deployment) return;
    const BattleOutcome& outcome = runtime_.shared<BattleOutcome>();
    if (outcome.victory || outcome.gameOver) return;

    const long long frame = time.frameCount() + 1; // the frame about to run
    if (steps_.empty() && time.levelTime() >= nextThought_) {
        nextThought_ = time.levelTime() + thinkSeconds_;
        plan(*deployment, frame);
    }
    while (!steps_.empty() && steps_.front().frame <= frame) {
        const Step step = steps_.front();
        steps_.pop_front();
        switch (step.kind) {
        case Step::Kind::press:
            if (Entity* widget = step.widget.get(); widget && input.pressWidget) input.pressWidget(*widget);
            break;
        case Step::Kind::down:
            input.moveMouse(step.at);
            input.pressMouse(0);
            break;
        case Step::Kind::up:
            input.moveMouse(step.at);
            input.releaseMouse(0);
            break;
        }
    }
}

void CastleAutoplayer::plan(const CharacterManager& deployment, long long frame) {
    if (planBomb(deployment, frame)) return;
    planDeployment(deployment, frame);
}

bool CastleAutoplayer::planBomb(const CharacterManager& deployment, long long frame) {
    Entity* button = deployment.bombButton.get();
    if (!button || deployment.bombProgress < 1.0f || deployment.isPlacingBomb) return false;
    const float reach = deployment.BombRange * 0.5f;
    const std::vector<Entity*> enemies = runtime_.scene().findAllWithTag("Enemy");
    const Entity* best = nullptr;
    int bestCount = 0;
    for (const Entity* e : enemies) {
        int count = 0;
        for (const Entity* other : enemies)
            if (glm::distance(e->transform().position(), other->transform().position()) <= reach) ++count;
        if (count > bestCount) {
            bestCount = count;
            best = e;
        }
    }
    if (!best || bestCount < kBunch) return false;
    steps_.push_back({Step::Kind::press, frame, button->handle()});
    click(best->transform().position(), frame + kPressToClick);
    ++bombs_;
    return true;
}

void CastleAutoplayer::planDeployment(const CharacterManager& deployment, long long frame) {
    const int gold = runtime_.shared<CharacterManager>().gold;
    int dearest = -1, cheapest = -1;
    for (std::size_t i = 0; i < deployment.troops.size(); ++i) {
        const int price = deployment.troops[i].troopCosts;
        if (price > gold) continue;
        const int k = static_cast<int>(i);
        if (dearest < 0 || price > deployment.troops[static_cast<std::size_t>(dearest)].troopCosts) dearest = k;
        if (cheapest < 0 || price < deployment.troops[static_cast<std::size_t>(cheapest)].troopCosts) cheapest = k;
    }
    if (dearest < 0) return;
    const int kind = deployments_ % 2 == 0 ? dearest : cheapest;
    Entity* button = deployment.troops[static_cast<std::size_t>(kind)].button.get();
    if (!button) return;
    steps_.push_back({Step::Kind::press, frame, button->handle()});
    click(deployPoint(), frame + kPressToClick);
    ++deployments_;
}

void CastleAutoplayer::click(const glm::vec3& world, long long frame) {
    const Camera* camera = Camera::main(runtime_);
    const std::optional<glm::vec3> onScreen = camera ? camera->worldToScreenPoint(world) : std::nullopt;
    if (!onScreen) return;
    const glm::vec2 at(onScreen->x, onScreen->y);
    // A point under the interface would press a widget instead of the field.
    if (const UserInterface* ui = runtime_.findService<UserInterface>(); ui && ui->blocksPointerAt(at)) return;
    steps_.push_back({Step::Kind::down, frame, {}, at});
    steps_.push_back({Step::Kind::up, frame + 1, {}, at});
}

glm::vec3 CastleAutoplayer::deployPoint() {
    std::vector<Entity*> castles = runtime_.scene().findAllWithTag("Player Castle");
    const std::vector<Entity*> targets = runtime_.scene().findAllWithTag("Enemy Castle");
    draw_ = draw_ * 1664525u + 1013904223u;
    const float spread = (static_cast<float>(draw_ >> 8) / static_cast<float>(1u << 24) - 0.5f) * 2.0f * kDeploySpread;
    if (castles.empty()) return {spread, 0.0f, 0.0f};
    const Entity& home = *castles[static_cast<std::size_t>(deployments_) % castles.size()];
    const glm::vec3 from = home.transform().position();
    // Towards the nearest enemy castle, or simply ahead.
    glm::vec3 ahead(0.0f, 0.0f, 1.0f);
    float nearest = 1e30f;
    for (const Entity* t : targets) {
        const glm::vec3 d = t->transform().position() - from;
        if (glm::length(d) < nearest && glm::length(d) > 1e-3f) {
            nearest = glm::length(d);
            ahead = glm::normalize(glm::vec3(d.x, 0.0f, d.z));
        }
    }
    const glm::vec3 side(ahead.z, 0.0f, -ahead.x);
    return from + ahead * kDeployAhead + side * spread;
}

} // namespace tf
