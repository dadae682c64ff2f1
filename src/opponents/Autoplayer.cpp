// The player-side bot of a conquest level, which plays through taps.
#include "opponents/Autoplayer.h"

#include "battlefield/baseManager.h"
#include "opponents/gameManager.h"
#include "battlefield/sceneGraph.h"
#include "battlefield/troopMover.h"
#include "frontend/ConquestLevelButton.h"
#include "battlefield/StoreKeys.h"
#include "opponents/DESTROY.h"
#include "platform/core/Runtime.h"
#include "platform/core/Saturating.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/widgets/UiButton.h"

#include <map>

namespace tf {

namespace {

// Frames between the taps of one order, so that each tap is its own frame's tap. The next
// order comes a thought later, long after this one has cleared the selection.
constexpr long long kTapGap = 2;
// Frames spent on each how-to-play page before turning it, and on the results before going on.
constexpr long long kReadingFrames = 45;
constexpr long long kResultsFrames = 300;

// An entity counts as inside itself, since the walk up the parents starts at the entity.
bool isInside(const Entity& entity, const Entity& ancestor) {
    for (const Entity* e = &entity; e; e = e->parent())
        if (e == &ancestor) return true;
    return false;
}

} // namespace

// The returned board and entities run in parallel: a view's id is its index in both, which lets
// plan() turn an order's ids back into entities. The caller passes entities in empty.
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
    // Only the player's convoys towards bases not yet captured count as incoming. Ten ground units
    // heading for a ground base of fortification 2 add 5 defenders removed, for an aerial base
    // 2.5.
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
    if (order->whole) taps_.push_back({entities[order->from], saturatingAdd(frame, kTapGap)});
    taps_.push_back({entities[order->to], saturatingAdd(taps_.back().frame, kTapGap)});
    ++ordersGiven_;
}

bool Autoplayer::readTutorial(Input& input, long long frame) {
    // The overlay switches itself off once its last page is turned.
    const DESTROY* tutorial = runtime_.scene().findObjectOfType<DESTROY>();
    if (!tutorial || !tutorial->isActiveAndEnabled()) return false;
    if (frame < nextPage_) return true;
    nextPage_ = saturatingAdd(frame, kReadingFrames);
    for (UiButton* button : runtime_.scene().findObjectsOfType<UiButton>())
        if (button->entity().name() == "Next" && isInside(button->entity(), tutorial->entity()) && input.pressWidget) {
            input.pressWidget(button->entity());
            break;
        }
    return true;
}

void Autoplayer::leaveResults(Input& input, long long frame) {
    if (finishedAt_ == 0) finishedAt_ = frame;
    if (leftResults_ || frame < saturatingAdd(finishedAt_, kResultsFrames) || !input.screenPointOf) return;
    // On to the next level after a win; a lost level is played again.
    Entity* button = runtime_.scene().find("__nextLevel");
    if (!button) button = runtime_.scene().find("__reloadLevel");
    if (!button) return;
    if (const std::optional<glm::vec2> point = input.screenPointOf(*button)) {
        input.touch(0, TouchPhase::Ended, *point);
        leftResults_ = true;
    }
}

bool Autoplayer::chooseLevel(Input& input, long long frame) {
    const std::vector<ConquestLevelButton*> buttons = runtime_.scene().findObjectsOfType<ConquestLevelButton>();
    if (buttons.empty()) return false;
    if (frame < nextPage_) return true;
    nextPage_ = saturatingAdd(frame, kReadingFrames);
    // The furthest open level of the first campaign, then of the second once the first is won.
    ConquestLevelButton* furthestOne = nullptr;
    ConquestLevelButton* furthestTwo = nullptr;
    int openInOne = 0;
    for (ConquestLevelButton* button : buttons) {
        if (!button->isOpen()) continue;
        if (button->levelScene.find("-One-") != std::string::npos) {
            furthestOne = button;
            ++openInOne;
        } else if (button->levelScene.find("-Two-") != std::string::npos) {
            furthestTwo = button;
        }
    }
    const bool firstWon = openInOne == 10 && runtime_.service<SettingsStore>().getFloat(keys::userRecord(10, 1)) > 0.0f;
    ConquestLevelButton* chosen = firstWon && furthestTwo ? furthestTwo : furthestOne;
    if (chosen && input.pressWidget) input.pressWidget(chosen->entity());
    return true;
}

void Autoplayer::poll(Input& input) {
    const Time& time = runtime_.time();
    // A new level starts the bot afresh.
    if (time.levelTime() < lastLevelTime_) {
        taps_.clear();
        nextThought_ = 0.0;
        finishedAt_ = 0;
        leftResults_ = false;
    }
    lastLevelTime_ = time.levelTime();
    const long long frame = time.frameCount() + 1; // the frame about to run
    if (readTutorial(input, frame) || !givesOrders_) return;
    if (chooseLevel(input, frame)) return;
    if (runtime_.shared<gameManager>().GameIsFinished) {
        leaveResults(input, frame);
        return;
    }
    if (taps_.empty()) {
        if (time.levelTime() < nextThought_) return;
        // Set before planning, so a board that offers no order also waits a full thought before
        // the next survey.
        nextThought_ = time.levelTime() + thinkSeconds_;
        plan(frame);
        if (taps_.empty()) return;
    }
    // The first tap of a fresh plan is due at once and goes out in this same poll.
    if (taps_.front().frame > frame) return;
    const Tap tap = taps_.front();
    taps_.pop_front();
    Entity* base = tap.base.get();
    if (!base || !input.screenPointOf) {
        // If one tap cannot be made the rest of the order goes too, so a target is not tapped
        // without its source.
        taps_.clear();
        return;
    }
    if (const std::optional<glm::vec2> point = input.screenPointOf(*base)) input.touch(0, TouchPhase::Ended, *point);
    else taps_.clear();
}

} // namespace tf
