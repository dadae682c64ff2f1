// Components the tests use to record what happened, in order.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Entity.h"
#include "platform/core/Runtime.h"
#include "platform/scene/ButtonBinding.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

#include <string>
#include <vector>

namespace tf::test {

// Shared values the test components write to: what happened, in order.
struct Journal {
    std::vector<std::string> events;
    int calls = 0;
    std::string lastArg;
    static void reflect(Reflector<Journal>& r) { r.field("calls", &Journal::calls).field("lastArg", &Journal::lastArg); }
};

enum class Mood { calm, angry, sleepy };

} // namespace tf::test

// Names go in the enumerators' order, so index 1 is angry in both. The specialisation must stand
// outside tf::test and before the first use of these names, which is why the namespace closes
// above and opens again below.
template <>
struct tf::EnumNames<tf::test::Mood> {
    static constexpr std::array<std::string_view, 3> names{"calm", "angry", "sleepy"};
};

namespace tf::test {

// Writes every hook it gets into the journal as "label:hook"; with `routine` set it also runs
// a routine that waits one frame and then `waitSeconds`.
class Recorder : public Component {
public:
    std::string label = "r";
    bool routine = false;
    float waitSeconds = 0.05f;
    bool deactivateOnCreate = false;

    static void reflect(Reflector<Recorder>& r) {
        r.field("label", &Recorder::label)
            .field("routine", &Recorder::routine)
            .field("waitSeconds", &Recorder::waitSeconds)
            .field("deactivateOnCreate", &Recorder::deactivateOnCreate);
    }

    // With the default label, onCreate adds "r:create". Notes of several recorders mix in the
    // order in which they happen; labels tell them apart.
    void note(const std::string& what) { runtime().shared<Journal>().events.push_back(label + ":" + what); }
    void onCreate() override {
        note("create");
        if (deactivateOnCreate) entity().setActive(false);
    }
    void onStart() override {
        note("start");
        // Started after the start note, so "routine-begin" cannot come before "start".
        if (routine) startRoutine(run());
    }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onPhysicsStep() override { note("physics"); }
    void onDestroy() override { note("destroy"); }

    Routine run() {
        note("routine-begin");
        co_await nextFrame();
        note("routine-next-frame");
        // The field is read when this wait begins, so a change made before then still counts. At
        // 1/60 s a frame, the default 0.05 s is three frames long.
        co_await wait(waitSeconds);
        note("routine-waited");
    }
};

// Every field kind the files know, and operations for bindings and scripted calls.
class Everything : public Component {
public:
    bool flag = false;
    int count = 0;
    float ratio = 0.0f;
    std::string text;
    glm::vec2 point{0.0f};
    glm::vec3 offset{0.0f};
    Color tint;
    Mood mood = Mood::calm;
    EntityHandle target;
    TemplateRef spawn;
    std::vector<int> numbers;
    std::vector<EntityHandle> targets;
    std::vector<Mood> moods;
    ButtonBinding onPress;

    static void reflect(Reflector<Everything>& r) {
        r.field("flag", &Everything::flag)
            .field("count", &Everything::count)
            .field("ratio", &Everything::ratio)
            .field("text", &Everything::text)
            .field("point", &Everything::point)
            .field("offset", &Everything::offset)
            .field("tint", &Everything::tint)
            .field("mood", &Everything::mood)
            .field("target", &Everything::target)
            .field("spawn", &Everything::spawn)
            .field("numbers", &Everything::numbers)
            .field("targets", &Everything::targets)
            .field("moods", &Everything::moods)
            .field("onPress", &Everything::onPress)
            .operation("poke", &Everything::poke)
            .operation("pokeWith", &Everything::pokeWith)
            .operation("add", &Everything::add)
            .operation("setRatio", &Everything::setRatio)
            .operation("setFlag", &Everything::setFlag)
            .operation("moveTo", &Everything::moveTo)
            .operation("aimAt", &Everything::aimAt);
    }

    void poke() { ++runtime().shared<Journal>().calls; }
    void pokeWith(const std::string& arg) {
        poke();
        runtime().shared<Journal>().lastArg = arg;
    }
    void add(int amount) { count += amount; }
    void setRatio(float value) { ratio = value; }
    void setFlag(bool value) { flag = value; }
    void moveTo(const glm::vec3& destination) { offset = destination; }
    void aimAt(Entity* entity) { target = entity->handle(); }
};

// Walks at random every frame: its path is a pure function of the seed.
class Wanderer : public Component {
public:
    int steps = 0;
    static void reflect(Reflector<Wanderer>& r) { r.field("steps", &Wanderer::steps); }
    void onUpdate() override {
        Random& random = runtime().random();
        // Items in braces are evaluated left to right, so x is drawn before z. As plain function
        // arguments their order would be open, and the path for a seed could differ between
        // compilers.
        transform().translate({random.range(-1.0f, 1.0f), 0.0f, random.range(-1.0f, 1.0f)}, Space::World);
        steps += random.range(0, 3);
    }
};

// Registers the test types once per test program.
void registerTestTypes();

} // namespace tf::test

