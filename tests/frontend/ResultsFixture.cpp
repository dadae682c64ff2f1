// A results panel with stand-in levels, for the results tests.
#include "ResultsFixture.h"

#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/TextMesh.h"

namespace tf::test {

namespace {
// Enough frames at 1/60 s for the fade (about 1.1 s) and the fill-in after it.
constexpr int kRevealFrames = 75;

Json textEntity(const std::string& name) {
    return {{"name", name}, {"components", Json::array({{{"type", "TextMesh"}}})}};
}

// The BoxCollider gives a tap something to hit. Tests compare against these sizes: a tapped reload
// button grows from 3.5 by 1.45 to 3.75 by 1.55.
Json button(const std::string& name, float x) {
    return {{"name", name},
            {"transform", {{"position", {x, 0, -4.35}}, {"scale", {3.5, 0.001, 1.45}}}},
            {"components", Json::array({{{"type", "BoxCollider"}}})}};
}
} // namespace

void ResultsBoard::load(const std::string& sceneName, bool referee) {
    // The child names must agree with the Panel/Holder/... paths handed to winPlane below and with
    // the names the tests look up.
    Json holder = {{"name", "Holder"}, {"children", Json::array()}};
    for (const char* name : {"Title", "Destroyed", "Lost", "Captured", "BasesLost", "Retreats", "Money", "Experience",
                             "Duration", "Rank", "TotalExperience"})
        holder["children"].push_back(textEntity(name));
    holder["children"].push_back(button("__backToMenu", -6.145f));
    holder["children"].push_back(button("__reloadLevel", 0.0f));
    holder["children"].push_back(button("__nextLevel", 6.145f));
    holder["children"].push_back({{"name", "RankIcon"}, {"components", Json::array({{{"type", "MeshRenderer"}}})}});

    Json panel = {
        {"name", "Panel"},
        {"transform", {{"scale", {1, 0.001, 1}}}},
        {"components",
         Json::array({{{"type", "winPlane"},
                       {"campaignMenuToLoad", "campaign-levels"},
                       {"particleFx", "templates/burst.json"},
                       {"scanLine", "Panel/ScanLine"},
                       {"holder", "Panel/Holder"},
                       {"winLoseText", "Panel/Holder/Title"},
                       {"unitDestroyedText", "Panel/Holder/Destroyed"},
                       {"unitLostText", "Panel/Holder/Lost"},
                       {"baseConqueredText", "Panel/Holder/Captured"},
                       {"baseLostText", "Panel/Holder/BasesLost"},
                       {"successfullRetreatText", "Panel/Holder/Retreats"},
                       {"moneyCollectedText", "Panel/Holder/Money"},
                       {"experienceGainedText", "Panel/Holder/Experience"},
                       {"battleDuration", "Panel/Holder/Duration"},
                       {"currentRankText", "Panel/Holder/Rank"},
                       {"experienceIntText", "Panel/Holder/TotalExperience"},
                       {"rankIcon", "Panel/Holder/RankIcon"},
                       {"goldBadge", "Panel/Badge"},
                       {"nextButton", "Panel/Holder/__nextLevel"},
                       {"reloadButton", "Panel/Holder/__reloadLevel"}},
                      {{"type", "MeshRenderer"}},
                      {{"type", "BoxCollider"}, {"size", {20, 1, 12}}},
                      {{"type", "AudioSource"}, {"playOnAwake", false}}})},
        {"children", Json::array({holder, {{"name", "Badge"}}, {{"name", "ScanLine"}}})}};
    Json camera = {{"name", "Camera"},
                   {"tag", "MainCamera"},
                   {"transform", {{"position", {0, 30, 0}}, {"rotation", {90, 0, 0}}}},
                   {"components", Json::array({{{"type", "Camera"}, {"fieldOfView", 50}}})}};
    Json entities = Json::array({camera, panel});
    if (referee) entities.push_back({{"name", "Referee"}, {"components", Json::array({{{"type", "gameManager"}}})}});
    // The scene name matters to the results: the record and the reached level are stored under its
    // level and campaign, so conquest-One-03 counts as level 3 of campaign 1.
    t.loadInline({{"entities", entities}}, sceneName);
    // One frame lets the panel set itself up and hide its contents before a test acts on it.
    frames(1);
}

void ResultsBoard::decide(const std::string& verdict, float seconds, Tallies tallies) {
    // All of the match state is set between two frames, so the panel never sees a verdict without
    // its time and tallies.
    setTallies(rt(), tallies);
    // These statics belong to the runtime and not to a gameManager component, so they can be set
    // in a scene without a referee.
    gameManager::Statics& match = rt().shared<gameManager>();
    match.GameIsFinished = true;
    match.winOrLose = verdict;
    match.gameFinishTime = seconds;
    // The same flag that is up after a real referee's verdict; it brings the panel in.
    rt().shared<winPlane>().isActiveToSlideIn = true;
    frames(kRevealFrames);
}

// Waits out a whole reveal, since the key used by the tests ends the battle or shows the results
// again.
void ResultsBoard::key(const std::string& name) {
    const Json script = Json::array({{{"frame", rt().time().frameCount() + 1}, {"key", name}}});
    rt().service<Input>().addSource(InputScript::parse(script, "test input", rt()));
    frames(kRevealFrames);
}

// Runs just the frame of the tap, so that a test can look at the button and the panel before any
// scene change it starts.
void ResultsBoard::tap(const std::string& entityName) {
    const Json script = Json::array({{{"frame", rt().time().frameCount() + 1}, {"tap", {{"name", entityName}}}}});
    rt().service<Input>().addSource(InputScript::parse(script, "test input", rt()));
    frames(1);
}

// Looked up on each call because reloading the level creates a new panel; don't keep the reference
// across a reload.
winPlane& ResultsBoard::panel() { return *t.entity("Panel").getComponent<winPlane>(); }

// The entity must have a TextMesh, as the result is used without a null check.
std::string ResultsBoard::text(const std::string& entityName) {
    return t.entity(entityName).getComponent<TextMesh>()->text;
}

} // namespace tf::test
