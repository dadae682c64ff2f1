// The results panel of a conquest level.
#include "frontend/winPlane.h"

#include "battlefield/BattleClock.h"
#include "frontend/ResultsFigures.h"
#include "battlefield/ConquestState.h"
#include "battlefield/StoreKeys.h"
#include "frontend/nowLoading.h"
#include "frontend/rankManager.h"
#include "platform/ads/Advertising.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/core/Saturating.h"
#include "platform/input/Input.h"
#include "platform/physics/PrimitiveColliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TapRay.h"
#include "platform/render/TextMesh.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tf {

namespace {
constexpr glm::vec3 kHiddenAt{-25.0f, 5.0f, 0.0f};
constexpr glm::vec3 kShownAt{0.0f, 5.0f, 0.0f};
// The holder and the badge sit this far above or below the panel, in its own units.
constexpr float kAbovePanel = 1000.0f;
constexpr float kFadeSpeed = 0.9f;
constexpr float kBadgeSpeed = 1.25f;
constexpr float kScanSpeed = 0.15f;
constexpr float kScanReach = 0.7f;
constexpr double kLeaveDelay = 1.5;
constexpr glm::vec3 kPressedButton{3.75f, 0.001f, 1.55f};
// Where the replay button moves on a loss: the next button's place, which a loss hides.
constexpr glm::vec3 kLossReplayAt{6.145f, 0.0f, -4.35f};
constexpr int kTopReachedLevel = 10;

constexpr std::string_view kNextButton = "__nextLevel";
constexpr std::string_view kReloadButton = "__reloadLevel";
constexpr std::string_view kMenuButton = "__backToMenu";

// Slow at both ends: at t = 0.25 the value has covered only 0.156 of the way. The clamp makes a t
// past 1 end at the target instead of running beyond it.
float smoothStep(float from, float to, float t) {
    const float u = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * (3.0f * u * u - 2.0f * u * u * u);
}

void setLocalHeight(Entity& entity, float height) {
    glm::vec3 at = entity.transform().localPosition();
    at.y = height;
    entity.transform().setLocalPosition(at);
}

void setLocalYaw(Entity& entity, float degrees) {
    glm::vec3 angles = entity.transform().localEulerAngles();
    angles.y = degrees;
    entity.transform().setLocalEulerAngles(angles);
}
} // namespace

void winPlane::reflect(Reflector<winPlane>& r) {
    r.field("slideFlag", &winPlane::slideFlag)
        .field("saveFlag", &winPlane::saveFlag)
        .field("campaignMenuToLoad", &winPlane::campaignMenuToLoad)
        .field("tapOpen", &winPlane::tapOpen)
        .field("loadTapFlag", &winPlane::loadTapFlag)
        .field("scanLine", &winPlane::scanLine)
        .field("holder", &winPlane::holder)
        .field("xpBar", &winPlane::xpBar)
        .field("winLoseText", &winPlane::winLoseText)
        .field("unitDestroyedText", &winPlane::unitDestroyedText)
        .field("unitLostText", &winPlane::unitLostText)
        .field("baseConqueredText", &winPlane::baseConqueredText)
        .field("baseLostText", &winPlane::baseLostText)
        .field("successfullRetreatText", &winPlane::successfullRetreatText)
        .field("moneyCollectedText", &winPlane::moneyCollectedText)
        .field("experienceGainedText", &winPlane::experienceGainedText)
        .field("goldBadge", &winPlane::goldBadge)
        .field("battleDuration", &winPlane::battleDuration)
        .field("currentRankText", &winPlane::currentRankText)
        .field("experienceIntText", &winPlane::experienceIntText)
        .field("rankIcon", &winPlane::rankIcon)
        .field("nextButton", &winPlane::nextButton)
        .field("reloadButton", &winPlane::reloadButton)
        .field("experienceGained", &winPlane::experienceGained)
        .field("moneyCollected", &winPlane::moneyCollected)
        .field("rankTextures", &winPlane::rankTextures)
        .field("hitInfo", &winPlane::hitInfo)
        .field("ray", &winPlane::ray)
        .field("animateOnce", &winPlane::animateOnce)
        .field("particleFx", &winPlane::particleFx)
        .field("boomFx", &winPlane::boomFx)
        .field("resultsRecorded", &winPlane::resultsRecorded)
        .operation("moveScanLine", &winPlane::moveScanLine);
}

void winPlane::onStart() {
    // The flag is shared state and not part of this panel, so one left raised by an earlier battle
    // would open the new panel at once.
    runtime().shared<winPlane>().isActiveToSlideIn = false;
    slideFlag = true;
    loadTapFlag = false;
    transform().setPosition(kHiddenAt);
    if (Entity* contents = holder.get()) {
        setLocalHeight(*contents, -kAbovePanel);
        activateAllChildrens(*contents, false);
    }
    if (Entity* bar = xpBar.get()) activateAllChildrens(*bar, false);
    if (auto* collider = getComponent<BoxCollider>()) collider->setEnabled(false);
    experienceGained = 0;
    moneyCollected = 0.0f;
    saveFlag = true;
    if (Entity* badge = goldBadge.get()) {
        badge->setActive(false);
        setLocalHeight(*badge, kAbovePanel);
        setLocalYaw(*badge, -45.0f);
        badge->transform().setLocalScale({0.7f, 0.001f, 0.7f});
    }
}

void winPlane::onUpdate() {
    const bool slideIn = runtime().shared<winPlane>().isActiveToSlideIn;
    // animateWinPlane lowers slideFlag as its first step, so a flag that stays raised does not
    // start it again on every frame.
    if (slideIn && slideFlag) startRoutine(animateWinPlane(saveFlag ? 1 : 0));
    // The first accepted tap raises loadTapFlag, and no further tap is looked for while the scene
    // change waits.
    if (!loadTapFlag) startRoutine(tapManager());
    if (slideIn) moveScanLine();
    if (runtime().service<Input>().keyDown("w")) startRoutine(animateWinPlane(1));
}

void winPlane::moveScanLine() {
    Entity* line = scanLine.get();
    if (!line) return;
    glm::vec3 at = line->transform().localPosition();
    at.z += runtime().time().deltaTime() * kScanSpeed;
    // The line jumps back to the other edge; one pass covers 1.4 units at 0.15 a second, a little
    // over 9 seconds.
    if (at.z > kScanReach) at.z = -kScanReach;
    line->transform().setLocalPosition(at);
}

// Sets the flag on every descendant as well as on the parent, so showing the holder also brings
// back entities that had been hidden one by one, such as the next button after a loss.
void winPlane::activateAllChildrens(Entity& _Parent, bool _Status) {
    _Parent.setActive(_Status);
    for (Transform* child : _Parent.transform().children()) activateAllChildrens(child->entity(), _Status);
}

// A scene name without a digit counts as level 1.
std::int32_t winPlane::convertToInt(std::string_view stringContainingNumber) {
    const bool hasDigit = std::any_of(stringContainingNumber.begin(), stringContainingNumber.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
    return hasDigit ? conquestLevelOf(stringContainingNumber).level : 1;
}

void winPlane::playSfx(const AssetRef<AudioClip>& _sfx) {
    AudioSource* source = getComponent<AudioSource>();
    if (!source) return;
    source->clip = _sfx;
    if (!source->isPlaying()) source->play();
}

Routine winPlane::animateWinPlane(int _saveProgress) {
    slideFlag = false;
    MatchState& match = runtime().shared<MatchState>();
    // A match the results end without a verdict finishes now; one with a verdict keeps its time.
    if (!match.GameIsFinished) match.gameFinishTime = static_cast<float>(runtime().time().levelTime());
    match.GameIsFinished = true;
    transform().setPosition(kShownAt);
    setAlpha(0.0f);
    if (auto* collider = getComponent<BoxCollider>()) collider->setEnabled(true);
    float t = 0.0f;
    do {
        t += runtime().time().deltaTime() * kFadeSpeed;
        setAlpha(t);
        co_await nextFrame();
    } while (t < 1.0f);

    setAlpha(1.0f);
    if (Entity* contents = holder.get()) {
        setLocalHeight(*contents, kAbovePanel);
        activateAllChildrens(*contents, true);
    }
    if (Entity* bar = xpBar.get()) activateAllChildrens(*bar, true);
    fillIn(_saveProgress == 1);
}

void winPlane::fillIn(bool saveProgress) {
    const MatchState& match = runtime().shared<MatchState>();
    // One battle, one entry in the store: showing the panel again leaves texts and store alone,
    // but the contents were just all shown, so a lost battle hides its next button again.
    if (resultsRecorded) {
        if (match.winOrLose != "WIN") showLossButtons();
        return;
    }
    resultsRecorded = true;

    const int seconds = saturatingCast<int>(std::ceil(static_cast<double>(match.gameFinishTime)));
    setText(battleDuration, readClock(static_cast<float>(seconds)).text);
    setText(unitDestroyedText, std::to_string(match.unitDestroyed));
    setText(unitLostText, std::to_string(match.unitLost));
    setText(baseConqueredText, std::to_string(match.baseCaptured));
    setText(baseLostText, std::to_string(match.baseLost));
    setText(successfullRetreatText, std::to_string(match.successfullRetreat));
    moneyCollected =
        baseMoney(match.unitDestroyed, match.unitLost, match.baseCaptured, match.baseLost, match.successfullRetreat);

    if (match.winOrLose == "WIN")
        applyWin(seconds, saveProgress);
    else
        applyLoss();
    if (saveProgress) saveResults();
}

void winPlane::applyWin(int seconds, bool saveProgress) {
    setText(winLoseText, "You Win");
    Random& random = runtime().random();
    if (seconds <= 60) {
        experienceGained = random.range(600, 800);
        moneyCollected = moneyCollected * 2.0f + 220.0f;
    } else if (seconds <= 150) {
        experienceGained = random.range(300, 600);
        moneyCollected = moneyCollected * 1.3f + 100.0f;
    } else {
        experienceGained = random.range(100, 250);
        moneyCollected = moneyCollected * 1.05f;
    }
    if (moneyCollected < 0.0f) moneyCollected = static_cast<float>(random.range(10, 70));
    if (moneyCollected > 1200.0f) moneyCollected = static_cast<float>(1200 - random.range(5, 75));
    if (!saveProgress) return;

    const std::string& scene = runtime().scenes().currentScene();
    int campaign = 1;
    if (scene.find("One") != std::string::npos) runtime().log().info("currentCampaignID is: 1");
    if (scene.find("Two") != std::string::npos) {
        campaign = 2;
        runtime().log().info("currentCampaignID is: 2");
    }
    const int level = convertToInt(scene);
    // The endless level keeps its own best time and opens no campaign level.
    const bool endless = conquestLevelOf(scene).endless;

    SettingsStore& store = runtime().service<SettingsStore>();
    const std::string recordName = endless ? std::string(keys::endlessBestTime.name) : keys::userRecord(level, campaign);
    const StoreKey<float> record{recordName};
    const float best = read(store, record);
    if (best == 0.0f || best > static_cast<float>(seconds)) {
        write(store, record, static_cast<float>(seconds));
        moneyCollected += static_cast<float>(random.range(100, 200));
        experienceGained += random.range(50, 200);
    }
    if (seconds <= read(store, keys::tmpLevelGoldTime)) {
        moneyCollected += static_cast<float>(random.range(200, 400));
        experienceGained += random.range(150, 300);
        startRoutine(animateGoldBadge(transform().position(), 0.0f, transform().localScale()));
    }
    setText(experienceGainedText, std::to_string(experienceGained));
    setText(moneyCollectedText, moneyText(moneyCollected));

    const std::string reachedName = keys::playerLevelForCampaign(campaign);
    const StoreKey<std::int32_t> reached{reachedName};
    if (!endless && level >= read(store, reached)) write(store, reached, level >= kTopReachedLevel ? kTopReachedLevel : level + 1);
}

void winPlane::applyLoss() {
    setText(winLoseText, "You Have Been Defeated !!");
    showLossButtons();
    // A loss pays nothing, whatever the battle's figures came to, but still gives a little
    // experience.
    moneyCollected = 0.0f;
    experienceGained = runtime().random().range(10, 100);
    setText(experienceGainedText, std::to_string(experienceGained));
    setText(moneyCollectedText, moneyText(moneyCollected));
}

void winPlane::showLossButtons() {
    if (Entity* next = nextButton.get()) next->setActive(false);
    if (Entity* reload = reloadButton.get()) reload->transform().setLocalPosition(kLossReplayAt);
}

void winPlane::saveResults() {
    SettingsStore& store = runtime().service<SettingsStore>();
    // Totals only ever grow, and hold at the top of their range rather than wrap below zero.
    const std::int32_t experience = growTotal(read(store, keys::userExperience), experienceGained);
    setText(experienceIntText, std::to_string(experience));
    rankManager::updateRankState(store, experience);
    setText(currentRankText, read(store, keys::currentRank));
    const std::int32_t rank = read(store, keys::rankIndex);
    Entity* icon = rankIcon.get();
    MeshRenderer* picture = icon ? icon->getComponent<MeshRenderer>() : nullptr;
    if (picture && rank >= 0 && static_cast<std::size_t>(rank) < rankTextures.size())
        picture->material().mainTexture = rankTextures[static_cast<std::size_t>(rank)];

    const MatchState& match = runtime().shared<MatchState>();
    write(store, keys::userMoney,
          growTotal(read(store, keys::userMoney), saturatingCast<std::int32_t>(static_cast<double>(moneyCollected))));
    write(store, keys::userExperience, experience);
    // The play time is the referee's to count, as it goes; adding the battle here counted it twice.
    write(store, keys::totalUnitDestroyed, growTotal(read(store, keys::totalUnitDestroyed), match.unitDestroyed));
    write(store, keys::totalUnitLost, growTotal(read(store, keys::totalUnitLost), match.unitLost));
    write(store, keys::totalCapturedBase, growTotal(read(store, keys::totalCapturedBase), match.baseCaptured));
    write(store, keys::totalLostBase, growTotal(read(store, keys::totalLostBase), match.baseLost));
    write(store, keys::totalRetreat, growTotal(read(store, keys::totalRetreat), match.successfullRetreat));
}

// Shrinks the badge from the given x and z scale to 0.2 by 0.4 while turning it from 330 to 180
// degrees, in about 0.8 seconds.
Routine winPlane::animateGoldBadge(glm::vec3 /*_pos*/, float /*_rot*/, glm::vec3 _scale) {
    Entity* badge = goldBadge.get();
    if (!badge) co_return;
    // The badge may be destroyed between frames, so it is looked up through the handle after each
    // wait, and the routine ends once it is gone.
    const EntityHandle badgeHandle = badge;
    badge->setActive(true);
    float t = 0.0f;
    do {
        badge = badgeHandle.get();
        if (!badge) co_return;
        t += runtime().time().deltaTime() * kBadgeSpeed;
        Transform& shape = badge->transform();
        shape.setLocalScale({smoothStep(_scale.x, 0.2f, t), shape.localScale().y, smoothStep(_scale.z, 0.4f, t)});
        // The angle is kept as set: read back from the rotation it could come out as -30.
        const float yaw = smoothStep(330.0f, 180.0f, t);
        setLocalYaw(*badge, yaw);
        // The boom and the particles go off once, late in the turn: the yaw falls to 200 at a t of
        // about 0.77, some 0.6 seconds in.
        if (yaw <= 200.0f && !animateOnce) {
            playSfx(boomFx);
            instantiate(runtime(), particleFx, shape.position(), transform().rotation());
            animateOnce = true;
        }
        co_await nextFrame();
    } while (t < 1.0f);
}

Routine winPlane::tapManager() {
    const std::optional<TapRay> tap = castTap(runtime(), TapEdge::Release);
    if (!tap) co_return;
    ray = tap->ray;
    hitInfo = tapHitOf(tap->hit);
    Entity* button = hitInfo.entity.get();
    if (!button) co_return;
    const std::string name = button->name();
    if (name != kNextButton && name != kReloadButton && name != kMenuButton) co_return;
    if (nowLoading::changePending(runtime())) co_return;

    loadTapFlag = true;
    button->transform().setLocalScale(kPressedButton);
    runtime().shared<nowLoading>().canFade = true;
    playSfx(tapOpen);
    // Real time: the leave is chosen, and no pause may stretch it.
    co_await waitRealtime(kLeaveDelay);

    if (auto* ads = runtime().findService<Advertising>()) ads->showFullScreen();
    if (name == kReloadButton)
        runtime().scenes().reloadScene();
    else
        runtime().scenes().loadScene(campaignMenuToLoad);
}

// An unset handle or an entity without a TextMesh is skipped, so a panel can do without some of
// its texts.
void winPlane::setText(const EntityHandle& target, const std::string& text) {
    Entity* entity = target.get();
    if (TextMesh* mesh = entity ? entity->getComponent<TextMesh>() : nullptr) mesh->text = text;
}

void winPlane::setAlpha(float alpha) {
    if (auto* renderer = getComponent<MeshRenderer>()) renderer->material().color.a = alpha;
}

} // namespace tf
