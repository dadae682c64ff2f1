// The deployment: purse, unit buttons, deploying on the ground, the bomb and selecting units.
#include "castle/CharacterManager.h"

#include "castle/Character.h"
#include "castle/LogOnce.h"
#include "castle/PointerCast.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/widgets/UiButton.h"
#include "platform/ui/widgets/UiImage.h"
#include "platform/ui/widgets/UiOutline.h"
#include "platform/ui/widgets/UiText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tf {

namespace {

constexpr int kIncome = 100;
constexpr double kFirstIncome = 1.0;
constexpr double kIncomePeriod = 5.0;
constexpr double kAddedGoldShown = 0.7;
constexpr double kGoldWarningShown = 2.0;
// The range light hangs this high above where the bomb would fall.
constexpr float kBombLightHeight = 75.0f;
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kCharged{0.0f, 1.0f, 1.0f, 1.0f};

template <class T>
T* componentOn(const EntityHandle& handle) {
    Entity* e = handle.get();
    return e ? e->getComponent<T>() : nullptr;
}

void show(const EntityHandle& handle, bool shown) {
    if (Entity* e = handle.get()) e->setActive(shown);
}

EntityHandle found(Runtime& runtime, const char* name) {
    Entity* e = runtime.scene().find(name);
    if (!e) logOnce(runtime, std::string("CharacterManager: no entity named \"") + name + "\"");
    return e ? e->handle() : EntityHandle();
}

// The shortest decimal that reads back as the same float: 25 shows as "25", 2.5 as "2.5".
std::string shortest(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

int nameAsNumber(const std::string& name) {
    int value = 0;
    std::from_chars(name.data(), name.data() + name.size(), value);
    return value;
}

bool touchControls(Runtime& runtime) { return runtime.scene().find("Mobile") != nullptr; }

// A turn whose forward (+z) axis points along the direction, kept upright where it can be.
glm::quat facingAlong(const glm::vec3& direction) {
    if (glm::dot(direction, direction) < 1e-12f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 r = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), f);
    r = glm::normalize(r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
}

} // namespace

void CharacterManager::reflect(Reflector<CharacterManager>& r) {
    r.field("startGold", &CharacterManager::startGold)
        .field("rectangleStyle", &CharacterManager::rectangleStyle)
        .field("newUnitEffect", &CharacterManager::newUnitEffect)
        .field("cursorTexture", &CharacterManager::cursorTexture)
        .field("cursorTexture1", &CharacterManager::cursorTexture1)
        .field("highlightSelectedButton", &CharacterManager::highlightSelectedButton)
        .field("buttonHighlight", &CharacterManager::buttonHighlight)
        .field("button", &CharacterManager::button)
        .field("bombLoadingSpeed", &CharacterManager::bombLoadingSpeed)
        .field("BombRange", &CharacterManager::BombRange)
        .field("bombExplosion", &CharacterManager::bombExplosion)
        .field("troops", &CharacterManager::troops)
        .field("mouseDownPos", &CharacterManager::mouseDownPos)
        .field("mouseLastPos", &CharacterManager::mouseLastPos)
        .field("visible", &CharacterManager::visible)
        .field("isDown", &CharacterManager::isDown)
        .field("knights", &CharacterManager::knights)
        .field("selectedUnit", &CharacterManager::selectedUnit)
        .field("goldText", &CharacterManager::goldText)
        .field("goldWarning", &CharacterManager::goldWarning)
        .field("addedGoldText", &CharacterManager::addedGoldText)
        .field("characterList", &CharacterManager::characterList)
        .field("characterParent", &CharacterManager::characterParent)
        .field("selectButton", &CharacterManager::selectButton)
        .field("bombLoadingBar", &CharacterManager::bombLoadingBar)
        .field("bombButton", &CharacterManager::bombButton)
        .field("bombProgress", &CharacterManager::bombProgress)
        .field("isPlacingBomb", &CharacterManager::isPlacingBomb)
        .field("bombRange", &CharacterManager::bombRange)
        .operation("selectUnit", &CharacterManager::selectUnit)
        .operation("selectCharacters", &CharacterManager::selectCharacters)
        .operation("placeBomb", &CharacterManager::placeBomb)
        .operation("AddGold", &CharacterManager::AddGold);
}

void CharacterManager::onCreate() {
    characterParent = runtime().scene().createEntity("Characters").handle();
    selectButton = found(runtime(), "Character selection button");
    const EntityHandle marker = found(runtime(), "target");
    runtime().shared<CharacterManager>().target = marker;
    show(marker, false);
}

void CharacterManager::onStart() {
    setCursor(cursorTexture);
    characterList = found(runtime(), "Character buttons");
    buildButtons();
    runtime().shared<CharacterManager>().gold = startGold;
    goldText = found(runtime(), "gold text");
    addedGoldText = found(runtime(), "added gold text");
    show(addedGoldText, false);
    goldWarning = found(runtime(), "gold warning");
    show(goldWarning, false);
    startRoutine(repeatIncome());
    bombLoadingBar = found(runtime(), "Loading bar");
    bombButton = found(runtime(), "Bomb button");
    bombRange = found(runtime(), "Bomb range");
    hideBombRange();
    if (troops.empty()) logOnce(runtime(), "CharacterManager: no troops to deploy: taps on the ground deploy nothing");
}

void CharacterManager::buildButtons() {
    facts_.clear();
    for (std::size_t i = 0; i < troops.size(); ++i) {
        Troop& kind = troops[i];
        const std::optional<UnitTemplateFacts> facts = readUnitTemplate(runtime(), kind.deployableTroops);
        facts_.push_back(facts.value_or(UnitTemplateFacts{}));
        if (!facts) logOnce(runtime(), "CharacterManager: troop " + std::to_string(i) + " has no unit template");
        else if (!facts->hasCharacter)
            logOnce(runtime(), "CharacterManager: the unit template " + kind.deployableTroops.path + " has no Character");

        Entity* made = instantiate(runtime(), button, characterList.get());
        if (!made) {
            logOnce(runtime(), "CharacterManager: no button template: the units have no buttons");
            continue;
        }
        if (UiOutline* outline = made->getComponent<UiOutline>()) {
            outline->effectColor = buttonHighlight;
            outline->setEnabled(i == 0 && highlightSelectedButton);
        }
        if (UiImage* image = made->getComponent<UiImage>()) image->sprite = kind.buttonImage;
        made->setName(std::to_string(i));
        if (UiButton* pressable = made->getComponent<UiButton>())
            pressable->onClick = {entity().handle(), "CharacterManager", "selectUnit", nameAsNumber(made->name())};
        if (UiText* label = made->getComponentInChildren<UiText>()) {
            label->text = "Price: " + std::to_string(kind.troopCosts);
            if (facts && facts->hasCharacter)
                label->text += "\n Damage: " + shortest(facts->damage) + "\n Lives: " + shortest(facts->lives);
        }
        kind.button = made->handle();
    }
}

void CharacterManager::selectUnit(int unit) {
    if (highlightSelectedButton) {
        for (const Troop& kind : troops)
            if (UiOutline* outline = componentOn<UiOutline>(kind.button)) outline->setEnabled(false);
        // The pressed button is the one named after the kind it chooses.
        if (unit >= 0 && static_cast<std::size_t>(unit) < troops.size())
            if (UiOutline* outline = componentOn<UiOutline>(troops[static_cast<std::size_t>(unit)].button))
                outline->setEnabled(true);
    }
    selectedUnit = unit;
}

void CharacterManager::AddGold() {
    runtime().shared<CharacterManager>().gold += kIncome;
    startRoutine(AddedGoldText());
}

Routine CharacterManager::repeatIncome() {
    co_await wait(kFirstIncome);
    for (;;) {
        AddGold();
        co_await wait(kIncomePeriod);
    }
}

Routine CharacterManager::AddedGoldText() {
    show(addedGoldText, true);
    co_await wait(kAddedGoldShown);
    show(addedGoldText, false);
}

Routine CharacterManager::GoldWarning() {
    Entity* warning = goldWarning.get();
    if (!warning || warning->activeSelf()) co_return;
    warning->setActive(true);
    co_await wait(kGoldWarningShown);
    show(goldWarning, false);
}

void CharacterManager::placeBomb() { isPlacingBomb = true; }

bool CharacterManager::IsPointerOverUIObject() const {
    const UserInterface* ui = runtime().findService<UserInterface>();
    return ui && ui->blocksPointerAt(pointerPosition(runtime().service<Input>()));
}

const Troop* CharacterManager::chosenKind() const {
    if (selectedUnit < 0 || static_cast<std::size_t>(selectedUnit) >= troops.size()) return nullptr;
    return &troops[static_cast<std::size_t>(selectedUnit)];
}

void CharacterManager::onUpdate() {
    chargeBomb();
    if (UiText* label = componentOn<UiText>(goldText)) label->text = std::to_string(runtime().shared<CharacterManager>().gold);
    pointerPressed();
    dragSelection();
}

void CharacterManager::chargeBomb() {
    UiImage* bar = componentOn<UiImage>(bombLoadingBar);
    UiButton* trigger = componentOn<UiButton>(bombButton);
    if (bombProgress < 1.0f) {
        bombProgress += bombLoadingSpeed * runtime().time().deltaTime();
        if (bar) bar->color = kRed;
        if (trigger) trigger->interactable = false;
    } else {
        bombProgress = 1.0f;
        if (bar) bar->color = kCharged;
        if (trigger) trigger->interactable = true;
    }
    if (bar) bar->fillAmount = bombProgress;
}

void CharacterManager::pointerPressed() {
    const std::optional<TapHit> hit = castPointer(runtime());
    Entity* struck = hit ? hit->entity.get() : nullptr;
    if (!struck) return;
    const bool overInterface = IsPointerOverUIObject();
    if (primaryPointerDown(runtime().service<Input>())) {
        DeploymentState& purse = runtime().shared<CharacterManager>();
        const Troop* kind = chosenKind();
        if (!kind && !troops.empty())
            logOnce(runtime(), "CharacterManager: no troop at index " + std::to_string(selectedUnit) + " to deploy");
        if (kind && purse.gold < kind->troopCosts && !overInterface) startRoutine(GoldWarning());
        const bool deployMode = !touchControls(runtime()) || runtime().shared<TouchModes>().deployMode;
        if (kind && struck->compareTag("Battle ground") && !purse.selectionMode && !isPlacingBomb && !overInterface &&
            purse.gold >= kind->troopCosts && deployMode)
            deploy(*kind, hit->point, hit->normal);
        if (isPlacingBomb && !overInterface)
            dropBomb(hit->point);
        else if (struck->compareTag("Battle ground") && isPlacingBomb && overInterface) {
            isPlacingBomb = false;
            hideBombRange();
        }
    }
    if (isPlacingBomb && !overInterface) showBombRange(hit->point);
}

void CharacterManager::deploy(const Troop& kind, const glm::vec3& point, const glm::vec3& normal) {
    const auto at = static_cast<std::size_t>(&kind - troops.data());
    const glm::quat rotation = at < facts_.size() ? facts_[at].rotation : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    Entity* unit = instantiate(runtime(), kind.deployableTroops, point, rotation, characterParent.get());
    instantiate(runtime(), newUnitEffect, point, facingAlong(normal));
    if (unit) runtime().shared<CharacterManager>().gold -= kind.troopCosts;
}

void CharacterManager::dropBomb(const glm::vec3& point) {
    instantiate(runtime(), bombExplosion, point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    bombProgress = 0.0f;
    isPlacingBomb = false;
    hideBombRange();
    const float reach = BombRange * 0.5f;
    for (Entity* enemy : runtime().scene().findAllWithTag("Enemy"))
        if (glm::distance(enemy->transform().position(), point) <= reach)
            if (Character* unit = enemy->getComponent<Character>()) unit->lives = 0.0f;
}

void CharacterManager::showBombRange(const glm::vec3& point) {
    Entity* marker = bombRange.get();
    if (!marker) return;
    marker->transform().setPosition({point.x, kBombLightHeight, point.z});
    if (Light* light = marker->getComponent<Light>()) light->spotAngle = BombRange;
    marker->setActive(true);
}

void CharacterManager::hideBombRange() { show(bombRange, false); }

void CharacterManager::dragSelection() {
    const Input& input = runtime().service<Input>();
    const DeploymentState& state = runtime().shared<CharacterManager>();
    const bool touchMoves = touchControls(runtime()) && runtime().shared<TouchModes>().selectionModeMove;
    if (primaryPointerDown(input) && state.selectionMode && !isPlacingBomb && !touchMoves) {
        mouseDownPos = pointerPosition(input);
        visible = true;
        isDown = true;
    }
    if (isDown) {
        mouseLastPos = pointerPosition(input);
        const bool released =
            input.mouseButtonUp(0) || (input.touchCount() > 0 && input.touches()[0].phase == TouchPhase::Ended);
        if (released) visible = isDown = false;
    }
    knights.clear();
    for (Entity* knight : runtime().scene().findAllWithTag("Knight")) knights.push_back(knight->handle());
    if (input.key("x"))
        for (const EntityHandle& knight : knights)
            if (Character* unit = componentOn<Character>(knight)) unit->selected = false;
    if (input.keyDown("space")) selectCharacters();
}

void CharacterManager::onInterface() {
    if (!visible) return;
    const float screenHeight = static_cast<float>(runtime().screenSize().y);
    // The rectangle in interface coordinates, which run down from the top of the screen.
    const float left = std::min(mouseDownPos.x, mouseLastPos.x);
    const float top = screenHeight - std::max(mouseDownPos.y, mouseLastPos.y);
    const float width = std::abs(mouseDownPos.x - mouseLastPos.x);
    const float height = std::abs(mouseDownPos.y - mouseLastPos.y);
    if (UserInterface* ui = runtime().findService<UserInterface>())
        ui->immediate().box(ScreenRect::fromSize(left, screenHeight - top - height, width, height), {}, rectangleStyle);
    const Camera* camera = Camera::main(runtime());
    if (!camera) return;
    for (const EntityHandle& knight : knights) {
        Entity* e = knight.get();
        Character* unit = e ? e->getComponent<Character>() : nullptr;
        if (!unit) continue;
        const std::optional<glm::vec3> onScreen = camera->worldToScreenPoint(e->transform().position());
        if (!onScreen) continue;
        const float x = onScreen->x;
        const float y = screenHeight - onScreen->y;
        if (x >= left && x < left + width && y >= top && y < top + height) unit->selected = true;
    }
}

void CharacterManager::selectCharacters() {
    DeploymentState& state = runtime().shared<CharacterManager>();
    state.selectionMode = !state.selectionMode;
    UiImage* image = componentOn<UiImage>(selectButton);
    const bool touch = touchControls(runtime());
    TouchModes& modes = runtime().shared<TouchModes>();
    if (state.selectionMode) {
        if (image) image->color = kRed;
        setCursor(cursorTexture1);
        if (touch) {
            if (modes.deployMode) {
                Entity* mobile = runtime().scene().find("Mobile");
                const TypeRegistry& registry = TypeRegistry::instance();
                if (Component* controls = mobile ? registry.findOn(*mobile, "Mobile") : nullptr)
                    registry.call(*controls, "toggleDeployMode", {});
            }
            modes.camEnabled = false;
        }
    } else {
        if (image) image->color = kWhite;
        setCursor(cursorTexture);
        for (const EntityHandle& knight : knights)
            if (Character* unit = componentOn<Character>(knight)) unit->selected = false;
        show(state.target, false);
        if (touch) modes.camEnabled = true;
    }
}

void CharacterManager::setCursor(const AssetRef<Image>& image) const {
    if (UserInterface* ui = runtime().findService<UserInterface>()) ui->setCursor(image.asset, {0.0f, 0.0f});
}

} // namespace tf
