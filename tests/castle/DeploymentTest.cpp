// The deployment: buttons, income, deploying, the bomb, and selecting units.
#include "CastleBattle.h"

#include "castle/CastleState.h"
#include "castle/CharacterManager.h"
#include "frontend/MenuInput.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/widgets/UiButton.h"
#include "platform/ui/widgets/UiImage.h"
#include "platform/ui/widgets/UiOutline.h"
#include "platform/ui/widgets/UiText.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

Json widget(const std::string& name, glm::vec2 at, glm::vec2 size, Json more = Json::array()) {
    Json components = Json::array({{{"type", "UiRect"},
                                    {"anchorMin", {0, 0}},
                                    {"anchorMax", {0, 0}},
                                    {"pivot", {0, 0}},
                                    {"anchoredPosition", {at.x, at.y}},
                                    {"sizeDelta", {size.x, size.y}}}});
    for (const Json& c : more) components.push_back(c);
    return {{"name", name}, {"components", components}};
}

Json pressCalls(const char* operation) {
    return {{"type", "UiButton"},
            {"onClick", {{"entity", "Manager"}, {"component", "CharacterManager"}, {"operation", operation}}}};
}

// The deployment's scene: the manager, its interface along the bottom-left, the move marker and
// the bomb's range light.
std::vector<Json> deploymentScene(Json manager = Json::object()) {
    Json fields = {{"type", "CharacterManager"}, {"startGold", 100}, {"highlightSelectedButton", true},
                   {"buttonHighlight", "#E8B93C"}, {"bombLoadingSpeed", 0.5}, {"BombRange", 10}};
    fields.update(manager);
    const Json image = {{"type", "UiImage"}};
    Json canvas = {{"name", "Canvas"},
                   {"components", Json::array({{{"type", "Canvas"}, {"scaleMode", "constantPixelSize"}}})},
                   {"children",
                    Json::array({widget("Character buttons", {0, 0}, {400, 80}),
                                 widget("gold text", {0, 100}, {100, 30}, Json::array({{{"type", "UiText"}}})),
                                 widget("added gold text", {0, 140}, {100, 30}, Json::array({{{"type", "UiText"}}})),
                                 widget("gold warning", {0, 180}, {100, 30}, Json::array({{{"type", "UiText"}}})),
                                 widget("Loading bar", {500, 0}, {100, 20}, Json::array({image})),
                                 widget("Bomb button", {500, 30}, {60, 60}, Json::array({image, pressCalls("placeBomb")})),
                                 widget("Character selection button", {600, 30}, {60, 60},
                                        Json::array({image, pressCalls("selectCharacters")}))})}};
    return {{{"name", "Manager"}, {"components", Json::array({fields})}},
            canvas,
            {{"name", "target"}},
            {{"name", "Bomb range"}, {"components", Json::array({{{"type", "Light"}, {"lightType", "spot"}}})}}};
}

TemplateRef buttonTemplate() {
    return inlineTemplate("button.json",
                          {{"name", "Button"},
                           {"components", Json::array({{{"type", "UiRect"}, {"sizeDelta", {90, 70}}},
                                                       {{"type", "UiImage"}},
                                                       {{"type", "UiButton"}},
                                                       {{"type", "UiOutline"}}})},
                           {"children", Json::array({{{"name", "Label"}, {"components", Json::array({{{"type", "UiText"}}})}}})}});
}

Troop troop(const UnitSetup& setup, int price) {
    Troop t;
    t.deployableTroops = unitTemplate(setup);
    t.troopCosts = price;
    return t;
}

class Deployment {
public:
    explicit Deployment(std::vector<Troop> troops = {troop({"Knight", "Knight", {}, {{"damage", 25}, {"lives", 2.5}}}, 100),
                                                     troop({"Heavy", "Knight", {}, {{"damage", 4}, {"lives", 60}}}, 250)},
                        Json manager = Json::object(), std::vector<Json> more = {}) {
        std::vector<Json> entities = deploymentScene(std::move(manager));
        for (Json& e : more) entities.push_back(std::move(e));
        b.load(entities);
        cm = b.find("Manager")->getComponent<CharacterManager>();
        cm->button = buttonTemplate();
        cm->troops = std::move(troops);
        cm->newUnitEffect = inlineTemplate("dust.json", {{"name", "Dust"}});
        cm->bombExplosion = inlineTemplate("boom.json", {{"name", "Boom"}});
        b.frames(1);
    }

    int& gold() { return b.rt().shared<DeploymentState>().gold; }
    // A press of the primary button at a world point, released the next frame.
    void clickAt(const glm::vec3& world) { clickAtScreen(b.screenPointOf(world)); }
    void clickAtScreen(glm::vec2 p) { b.input({{"click", {p.x, p.y}}}, 2); }
    std::vector<Entity*> deployed() {
        std::vector<Entity*> units;
        for (const Transform* child : b.find("Characters")->transform().children()) units.push_back(&child->entity());
        return units;
    }
    glm::vec2 widgetCentre(const std::string& name) {
        return b.rt().service<UserInterface>().rectOf(*b.find(name))->center();
    }

    CastleBattle b;
    CharacterManager* cm = nullptr;
};

TEST(Deployment, EveryKindGetsAButtonWithItsPriceAndValues) {
    Deployment d;
    ASSERT_EQ(d.deployed().size(), 0u);
    const auto& buttons = d.b.find("Character buttons")->transform().children();
    ASSERT_EQ(buttons.size(), 2u);
    const char* labels[] = {"Price: 100\n Damage: 25\n Lives: 2.5", "Price: 250\n Damage: 4\n Lives: 60"};
    for (std::size_t i = 0; i < 2; ++i) {
        Entity& button = buttons[i]->entity();
        EXPECT_EQ(button.name(), std::to_string(i));
        EXPECT_EQ(button.getComponentInChildren<UiText>()->text, labels[i]);
        EXPECT_EQ(button.getComponent<UiOutline>()->enabled(), i == 0);
        EXPECT_EQ(button.getComponent<UiOutline>()->effectColor, d.cm->buttonHighlight);
        EXPECT_EQ(d.cm->troops[i].button.get(), &button);
    }
    // A press on the second button chooses its kind and moves the outline.
    ASSERT_EQ(pressNow(d.b.t, "1"), std::nullopt);
    EXPECT_EQ(d.cm->selectedUnit, 1);
    EXPECT_FALSE(buttons[0]->entity().getComponent<UiOutline>()->enabled());
    EXPECT_TRUE(buttons[1]->entity().getComponent<UiOutline>()->enabled());
}

TEST(Deployment, IncomeComesAfterOneSecondThenEveryFive) {
    Deployment d;
    EXPECT_EQ(d.gold(), 100);
    struct Reading {
        double at;
        int gold;
        bool flashing;
    };
    // The frame that started the battle already counted one step.
    const Reading readings[] = {{0.75, 100, false}, {1.25, 200, true}, {2.0, 200, false}, {5.75, 200, false},
                                {6.5, 300, true},   {11.5, 400, true}, {12.5, 400, false}};
    for (const Reading& r : readings) {
        while (d.b.rt().time().levelTime() + 1e-9 < r.at) d.b.frames(1, 0.25f);
        EXPECT_EQ(d.gold(), r.gold) << r.at;
        EXPECT_EQ(d.b.find("added gold text") != nullptr, r.flashing) << r.at;
    }
    EXPECT_EQ(d.b.find("gold text")->getComponent<UiText>()->text, "400");
}

TEST(Deployment, APressOnTheGroundDeploysWhenTheGoldIsExactlyThePrice) {
    Deployment d;
    d.gold() = 100;
    d.clickAt({6, 0, -4});
    const std::vector<Entity*> units = d.deployed();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->name(), "Knight");
    EXPECT_NEAR(glm::distance(units[0]->transform().position(), glm::vec3(6, 0, -4)), 0.0f, 0.05f);
    EXPECT_EQ(d.gold(), 0);
    ASSERT_NE(d.b.find("Dust"), nullptr);
    EXPECT_NEAR(glm::dot(d.b.find("Dust")->transform().forward(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
    EXPECT_EQ(d.b.find("gold warning"), nullptr);
}

TEST(Deployment, TooLittleGoldFlashesTheWarningOnceForTwoSeconds) {
    Deployment d;
    d.gold() = 99;
    d.clickAt({6, 0, -4});
    EXPECT_TRUE(d.deployed().empty());
    EXPECT_EQ(d.gold(), 99);
    ASSERT_NE(d.b.find("gold warning"), nullptr);
    const double shownAt = d.b.rt().time().levelTime();
    d.b.frames(60); // a second tap while it shows does not start it again
    d.gold() = 50;
    d.clickAt({0, 0, 0});
    while (d.b.find("gold warning")) d.b.frames(1);
    EXPECT_NEAR(d.b.rt().time().levelTime() - shownAt, 2.0, 2.5 / 60.0);
    EXPECT_TRUE(d.deployed().empty());
}

TEST(Deployment, PressesOverTheInterfaceOrInTheSelectionModeDeployNothing) {
    Deployment d;
    d.gold() = 1000;
    d.clickAtScreen(d.widgetCentre("Loading bar"));
    EXPECT_TRUE(d.deployed().empty());
    EXPECT_EQ(d.b.find("gold warning"), nullptr);
    d.cm->selectCharacters();
    d.clickAt({6, 0, -4});
    EXPECT_TRUE(d.deployed().empty());
    EXPECT_EQ(d.gold(), 1000);
}

TEST(Deployment, TheBombChargesThenKillsEveryEnemyWithinHalfItsRange) {
    Deployment d({troop({"Knight", "Knight"}, 100)}, Json::object(),
                 {unit({"AtTheEdge", "Enemy", {5, 0, 0}, Json::object(), {{"speed", 0}}}),
                  unit({"Inside", "Enemy", {1, 0, -2}, Json::object(), {{"speed", 0}}}),
                  unit({"Outside", "Enemy", {5.25f, 0, 0}, Json::object(), {{"speed", 0}}}),
                  unit({"Friend", "Knight", {0, 0, 2}, Json::object(), {{"speed", 0}}})});
    UiImage& bar = *d.b.find("Loading bar")->getComponent<UiImage>();
    UiButton& trigger = *d.b.find("Bomb button")->getComponent<UiButton>();
    EXPECT_FALSE(trigger.interactable);
    EXPECT_EQ(bar.color, Color(1, 0, 0, 1));
    d.b.frames(60);
    EXPECT_NEAR(d.cm->bombProgress, 61 * 0.5f / 60, 1e-4f);
    EXPECT_FLOAT_EQ(bar.fillAmount, d.cm->bombProgress);
    d.b.frames(70);
    EXPECT_FLOAT_EQ(d.cm->bombProgress, 1.0f);
    EXPECT_TRUE(trigger.interactable);
    EXPECT_EQ(bar.color, Color(0, 1, 1, 1));

    ASSERT_EQ(pressNow(d.b.t, "Bomb button"), std::nullopt);
    EXPECT_TRUE(d.cm->isPlacingBomb);
    // The range light follows the pointer over the ground, high above it.
    const glm::vec2 centre = d.b.screenPointOf({0, 0, 0});
    d.b.input({{"mouseMove", {centre.x, centre.y}}});
    Entity* range = d.b.find("Bomb range");
    ASSERT_NE(range, nullptr);
    EXPECT_NEAR(range->transform().position().y, 75.0f, 1e-4f);
    EXPECT_FLOAT_EQ(range->getComponent<Light>()->spotAngle, 10.0f);

    const int goldBefore = d.gold();
    d.clickAt({0, 0, 0});
    EXPECT_FALSE(d.cm->isPlacingBomb);
    EXPECT_EQ(d.b.find("Bomb range"), nullptr);
    ASSERT_NE(d.b.find("Boom"), nullptr);
    EXPECT_FLOAT_EQ(d.cm->bombProgress < 0.1f, true);
    EXPECT_TRUE(d.deployed().empty()) << "the drop deploys nothing";
    EXPECT_EQ(d.b.find("AtTheEdge"), nullptr);
    EXPECT_EQ(d.b.find("Inside"), nullptr);
    EXPECT_NE(d.b.find("Outside"), nullptr);
    EXPECT_NE(d.b.find("Friend"), nullptr);
    EXPECT_EQ(d.b.rt().shared<BattleOutcome>().enemiesKilled, 2);
    EXPECT_EQ(d.gold(), goldBefore + 2 * 5);
}

TEST(Deployment, TheBombFallsOnAUnitTooAndAPressOverTheInterfaceCancelsIt) {
    Deployment d({troop({"Knight", "Knight"}, 100)}, Json::object(),
                 {unit({"Target", "Enemy", {-10, 0, 0}, Json::object(), {{"speed", 0}}}),
                  unit({"Near", "Enemy", {-12, 0, 0}, Json::object(), {{"speed", 0}}})});
    d.cm->bombProgress = 1.0f;
    d.cm->placeBomb();
    d.gold() = 1000;
    d.clickAt(d.b.find("Target")->transform().position() + glm::vec3(0, 1.8f, 0)); // the top of its body
    EXPECT_EQ(d.b.find("Target"), nullptr);
    EXPECT_EQ(d.b.find("Near"), nullptr);
    EXPECT_TRUE(d.deployed().empty());
    EXPECT_EQ(d.gold(), 1000 + 2 * 5);

    d.cm->bombProgress = 1.0f;
    d.cm->placeBomb();
    d.clickAtScreen(d.widgetCentre("Loading bar"));
    EXPECT_FALSE(d.cm->isPlacingBomb);
    EXPECT_EQ(d.b.rt().scene().findAll("Boom").size(), 1u) << "only the first bomb fell";
    EXPECT_FLOAT_EQ(d.cm->bombProgress, 1.0f);
}

TEST(Deployment, BrokenKindsAreReportedOnceAndNothingBreaks) {
    {
        Deployment d(std::vector<Troop>{});
        d.gold() = 1000;
        d.clickAt({6, 0, -4});
        d.clickAt({-6, 0, 4});
        EXPECT_TRUE(d.deployed().empty());
        EXPECT_EQ(d.b.find("gold warning"), nullptr);
        EXPECT_EQ(d.b.logged("no troops to deploy"), 1);
        d.cm->selectUnit(3);
        d.clickAt({6, 0, -4});
        EXPECT_TRUE(d.deployed().empty());
    }
    {
        Troop rock;
        rock.deployableTroops = inlineTemplate("rock.json", {{"name", "Rock"}});
        rock.troopCosts = 10;
        Deployment d({rock});
        EXPECT_EQ(d.b.logged("has no Character"), 1);
        EXPECT_EQ(d.b.find("0")->getComponentInChildren<UiText>()->text, "Price: 10");
        d.clickAt({6, 0, -4});
        d.clickAt({-6, 0, 4});
        EXPECT_EQ(d.deployed().size(), 2u);
        EXPECT_EQ(d.b.logged("has no Character"), 1);
    }
    {
        Deployment d({troop({"Knight", "Knight"}, 100)});
        d.cm->selectUnit(5); // no such kind
        d.gold() = 1000;
        d.clickAt({6, 0, -4});
        EXPECT_TRUE(d.deployed().empty());
        EXPECT_EQ(d.b.logged("no troop at index 5"), 1);
    }
}

TEST(Deployment, WithTouchControlsTheirModesDecideWhatATouchDoes) {
    Deployment d({troop({"Knight", "Knight"}, 100)}, Json::object(),
                 {{{"name", "Mobile"}}, unit({"K", "Knight", {-10, 0, 0}, Json::object(), {{"speed", 4}}})});
    TouchModes& modes = d.b.rt().shared<TouchModes>();
    auto touch = [&](const glm::vec3& world) {
        const glm::vec2 p = d.b.screenPointOf(world);
        d.b.input({{"touch", {{"id", 0}, {"phase", "began"}, {"pos", {p.x, p.y}}}}});
        d.b.input({{"touch", {{"id", 0}, {"phase", "ended"}, {"pos", {p.x, p.y}}}}});
    };
    d.gold() = 1000;
    touch({6, 0, -4});
    EXPECT_EQ(d.deployed().size(), 1u) << "deploying is the touch controls' first mode";
    modes.deployMode = false;
    touch({-6, 0, 4});
    EXPECT_EQ(d.deployed().size(), 1u);

    d.cm->selectCharacters();
    EXPECT_FALSE(modes.camEnabled) << "selecting holds the touch camera";
    d.b.unit("K").selected = true;
    modes.selectionModeMove = true;
    touch({10, 0, 10});
    EXPECT_TRUE(d.b.unit("K").goingToClickedPos) << "in the move mode a touch sends the selected";
    EXPECT_FALSE(d.cm->visible) << "and starts no rectangle";
    d.cm->selectCharacters();
    EXPECT_TRUE(modes.camEnabled);
}

struct Selection : Deployment {
    Selection()
        : Deployment({troop({"Knight", "Knight"}, 100)}, Json::object(),
                     {unit({"A", "Knight", {-10, 0, 0}, Json::object(), {{"speed", 0}}}),
                      unit({"B", "Knight", {10, 0, 0}, Json::object(), {{"speed", 0}}}),
                      unit({"C", "Knight", {0, 0, 15}, Json::object(), {{"speed", 0}}})}) {}
    bool selected(const char* name) { return b.unit(name).selected; }
    // Presses at one world point, drags to another and holds there.
    void dragFrom(const glm::vec3& from, const glm::vec3& to) {
        const glm::vec2 p = b.screenPointOf(from), q = b.screenPointOf(to);
        b.input({{"mouseDown", {p.x, p.y}}});
        b.input({{"mouseMove", {q.x, q.y}}});
    }
    void release() {
        const glm::vec2 p = b.rt().service<Input>().mousePosition();
        b.input({{"mouseUp", {p.x, p.y}}});
    }
};

TEST(Selection, SpaceTogglesTheModeAndADragOnlyAddsToTheSelection) {
    Selection s;
    keyNow(s.b.t, "space");
    EXPECT_TRUE(s.b.rt().shared<DeploymentState>().selectionMode);
    EXPECT_EQ(s.b.find("Character selection button")->getComponent<UiImage>()->color, Color(1, 0, 0, 1));
    s.dragFrom({-14, 0, -4}, {-6, 0, 4});
    EXPECT_TRUE(s.cm->visible);
    EXPECT_TRUE(s.selected("A"));
    EXPECT_FALSE(s.selected("B"));
    s.release();
    EXPECT_FALSE(s.cm->visible);
    s.dragFrom({14, 0, 4}, {6, 0, -4}); // dragged the other way round
    s.release();
    EXPECT_TRUE(s.selected("A")) << "a new rectangle never clears";
    EXPECT_TRUE(s.selected("B"));
    EXPECT_FALSE(s.selected("C"));
    EXPECT_TRUE(s.b.find("Characters")->transform().children().empty()) << "the presses deployed nothing";

    keyNow(s.b.t, "space");
    EXPECT_FALSE(s.b.rt().shared<DeploymentState>().selectionMode);
    EXPECT_FALSE(s.selected("A"));
    EXPECT_FALSE(s.selected("B"));
    EXPECT_EQ(s.b.find("Character selection button")->getComponent<UiImage>()->color, Color(1, 1, 1, 1));
}

TEST(Selection, HoldingXClearsEveryFrameWhileTheRectangleSelectsAgain) {
    Selection s;
    s.cm->selectCharacters();
    s.b.unit("C").selected = true;
    s.b.input({{"keyDown", "x"}});
    EXPECT_FALSE(s.selected("C"));
    s.dragFrom({-14, 0, -4}, {-6, 0, 4});
    for (int i = 0; i < 3; ++i) {
        s.b.frames(1);
        // Cleared in the frame's update, selected again in its interface pass.
        EXPECT_TRUE(s.selected("A"));
        EXPECT_FALSE(s.selected("C"));
    }
    s.release();
    s.b.frames(1);
    EXPECT_FALSE(s.selected("A")) << "with the rectangle gone only the clearing is left";
}

TEST(Selection, LeavingTheModeEndsEveryMoveOrderAndHidesTheMarker) {
    Selection s;
    s.cm->selectCharacters();
    s.dragFrom({-14, 0, -4}, {14, 0, 4});
    s.release();
    ASSERT_TRUE(s.selected("A") && s.selected("B"));
    const glm::vec2 to = s.b.screenPointOf({0, 0, -20});
    s.b.input({{"click", {to.x, to.y}}, {"button", 1}});
    EXPECT_TRUE(s.b.unit("A").goingToClickedPos);
    EXPECT_TRUE(s.b.unit("B").goingToClickedPos);
    EXPECT_NE(s.b.find("target"), nullptr);
    s.cm->selectCharacters();
    EXPECT_EQ(s.b.find("target"), nullptr);
    s.b.frames(1);
    EXPECT_FALSE(s.b.unit("A").goingToClickedPos);
    EXPECT_FALSE(s.b.unit("B").goingToClickedPos);
}

TEST(Selection, TheModeOutlivesTheBattle) {
    Selection s;
    s.cm->selectCharacters();
    Selection next; // another scene in a fresh runtime starts off; the same runtime keeps it
    EXPECT_FALSE(next.b.rt().shared<DeploymentState>().selectionMode);
    s.b.load(deploymentScene());
    s.b.frames(2);
    EXPECT_TRUE(s.b.rt().shared<DeploymentState>().selectionMode);
}

} // namespace
} // namespace tf::test
