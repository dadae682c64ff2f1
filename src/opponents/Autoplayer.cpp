#include "opponents/Autoplayer.h"

#include "battlefield/baseManager.h"
#include "battlefield/gameManager.h"
#include "battlefield/sceneGraph.h"
#include "battlefield/troopMover.h"
#include "opponents/DESTROY.h"
#include "platform/core/Runtime.h"
#include "platform/ui/widgets/UiButton.h"

#include <map>

namespace tf {

namespace {

// Frames between the taps of one order, so that each tap is its own frame's tap. The next
// order comes a thought later, long after this one has cleared the selection.
constexpr long long kTapGap = 2;
// Frames spent on each how-to-play page before turning it.
constexpr long long kReadingFrames = 45;

bool isInside(const Entity& entity, const Entity& ancestor) {
    for (const Entity* e = &entity; e; e = e->parent())
        if (e == &ancestor) return true;
    return false;
}

} // namespace

std::vector<BaseView> Autoplayer::survey(std::vector<EntityHandle>& entities) const {
    std::vector<BaseView> board;
    std::map<int, int> idOfNode;
    std::vector<const baseManager*> bases;
    for (Entity* e : runtime_.scene().findAllWithTag("Base")) {
        const baseManager* base = e->getComponent<baseManager>();
        if (!base || !e->activeInHierarchy()) continue;
        BaseView view;
        view.id = static_cast<int>(board.size());
        view.side = base->baseAlliance;
        view.type = base->baseAppliance;
        view.garrison = base->baseCurrentPopulation;
        view.capacity = base->baseCapacity;
        view.fortification = base->baseFortification;
        view.production = base->baseProductionSpeed;
        const glm::vec3 p = e->transform().position();
        view.at = {p.x, p.z};
        idOfNode[base->nodeID] = view.id;
        board.push_back(view);
        bases.push_back(base);
        entities.push_back(e->handle());
    }
    for (std::size_t i = 0; i < board.size(); ++i)
        for (std::size_t j = 0; j < board.size(); ++j)
            if (i != j && sceneGraph::checkPathBetweenBases(*entities[j].get(), *entities[i].get()))
                board[i].reach.push_back(static_cast<int>(j));
    for (const troopMover* convoy : runtime_.scene().findObjectsOfType<troopMover>()) {
        if (convoy->troopAlliance != troopSide::player) continue;
        const Entity* target = convoy->destination.get();
        for (std::size_t i = 0; i < entities.size(); ++i)
            if (entities[i].get() == target && board[i].side != baseSide::captured)
                board[i].incoming += defendersRemoved(convoy->troopAppliance, convoy->troopPower, board[i]);
    }
    return board;
}

void Autoplayer::plan(long long frame) {
    std::vector<EntityHandle> entities;
    const std::vector<BaseView> board = survey(entities);
    const std::optional<BotOrder> order = chooseOrder(board);
    if (!order) return;
    taps_.push_back({entities[order->from], frame});
    if (order->whole) taps_.push_back({entities[order->from], frame + kTapGap});
    taps_.push_back({entities[order->to], taps_.back().frame + kTapGap});
    ++ordersGiven_;
}

bool Autoplayer::readTutorial(Input& input, long long frame) {
    // The overlay switches itself off once its last page is turned.
    const DESTROY* tutorial = runtime_.scene().findObjectOfType<DESTROY>();
    if (!tutorial || !tutorial->isActiveAndEnabled()) return false;
    if (frame < nextPage_) return true;
    nextPage_ = frame + kReadingFrames;
    for (UiButton* button : runtime_.scene().findObjectsOfType<UiButton>())
        if (button->entity().name() == "Next" && isInside(button->entity(), tutorial->entity()) && input.pressWidget) {
            input.pressWidget(button->entity());
            break;
        }
    return true;
}

void Autoplayer::poll(Input& input) {
    const Time& time = runtime_.time();
    // A new level starts the bot afresh.
    if (time.levelTime() < lastLevelTime_) {
        taps_.clear();
        nextThought_ = 0.0;
    }
    lastLevelTime_ = time.levelTime();
    if (runtime_.shared<gameManager>().GameIsFinished) return;

    const long long frame = time.frameCount() + 1; // the frame about to run
    if (readTutorial(input, frame) || !givesOrders_) return;
    if (taps_.empty()) {
        if (time.levelTime() < nextThought_) return;
        nextThought_ = time.levelTime() + thinkSeconds_;
        plan(frame);
        if (taps_.empty()) return;
    }
    if (taps_.front().frame > frame) return;
    const Tap tap = taps_.front();
    taps_.pop_front();
    Entity* base = tap.base.get();
    if (!base || !input.screenPointOf) {
        taps_.clear();
        return;
    }
    if (const std::optional<glm::vec2> point = input.screenPointOf(*base)) input.touch(0, TouchPhase::Ended, *point);
    else taps_.clear();
}

} // namespace tf
