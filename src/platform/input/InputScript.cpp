// Replays a JSON array of timed input events (see --help of the binary for the event forms).
#include "platform/input/InputScript.h"

#include "platform/core/Runtime.h"
#include "platform/scene/Assets.h"
#include "platform/scene/JsonText.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf {

namespace {

// A number as a float; beyond the float range the conversion would be undefined.
std::optional<float> floatOf(const Json& json) {
    if (!json.is_number()) return std::nullopt;
    const double value = json.get<double>();
    if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(value);
}

// A whole number that fits an int, read without the library's silent narrowing.
std::optional<int> intOf(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<unsigned long long>();
        if (value > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    if (!json.is_number_integer()) return std::nullopt;
    const auto value = json.get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

glm::vec2 readPoint(const Json& json) {
    const std::optional<float> x = json.is_array() && json.size() == 2 ? floatOf(json[0]) : std::nullopt;
    const std::optional<float> y = json.is_array() && json.size() == 2 ? floatOf(json[1]) : std::nullopt;
    if (!x || !y) throw std::invalid_argument("expected a screen point [x, y]");
    return {*x, *y};
}

int readButton(const Json& json) {
    if (!json.contains("button")) return 0;
    const std::optional<int> b = intOf(json["button"]);
    if (!b || *b < 0 || *b >= Input::kMouseButtons) throw std::invalid_argument("\"button\" is 0, 1 or 2");
    return *b;
}

std::string readKey(const Json& json) {
    if (!json.is_string() || json.get<std::string>().empty()) throw std::invalid_argument("a key is a name such as \"escape\"");
    return json.get<std::string>();
}

// A value that is not a string reads as "", which matches no phase and so throws; a touch without
// a phase is therefore an error.
TouchPhase readPhase(const Json& json) {
    const std::string phase = json.is_string() ? json.get<std::string>() : "";
    if (phase == "began") return TouchPhase::Began;
    if (phase == "moved") return TouchPhase::Moved;
    if (phase == "stationary") return TouchPhase::Stationary;
    if (phase == "ended") return TouchPhase::Ended;
    if (phase == "canceled") return TouchPhase::Canceled;
    throw std::invalid_argument("a touch phase is began, moved, stationary, ended or canceled");
}

// An entity argument is a selector, found when the call is made; the rest is taken as it is.
OperationArg readArg(const Json& args, std::optional<EntitySelector>& entity) {
    if (!args.is_array() || args.size() > 1) throw std::invalid_argument("\"args\" is an array of at most one value");
    if (args.empty()) return std::monostate{};
    const Json& arg = args[0];
    if (arg.is_string()) return arg.get<std::string>();
    if (arg.is_number_integer()) {
        if (const std::optional<int> number = intOf(arg)) return *number;
        throw std::invalid_argument("a whole-number argument fits in 32 bits");
    }
    if (const std::optional<float> number = floatOf(arg)) return *number;
    if (arg.is_boolean()) return arg.get<bool>();
    if (arg.is_array() && arg.size() == 3) {
        const std::optional<float> x = floatOf(arg[0]), y = floatOf(arg[1]), z = floatOf(arg[2]);
        if (x && y && z) return glm::vec3(*x, *y, *z);
    }
    if (arg.is_object()) {
        entity.emplace(arg);
        return EntityHandle{};
    }
    throw std::invalid_argument("an argument is a string, a number, true or false, [x, y, z] or an entity selector");
}

constexpr long long kLastFrame = std::numeric_limits<long long>::max();

// The actions an event may have, exactly one each. A new one needs an entry here and a branch in
// addEvent, whose final else takes whatever is left as "call".
constexpr const char* kEventKeys[] = {"tap",   "click",  "mouseDown", "mouseUp", "mouseMove", "scroll",
                                      "touch", "key",    "keyDown",   "keyUp",   "press",     "call"};

} // namespace

std::unique_ptr<InputScript> InputScript::load(const std::string& path, Runtime& runtime) {
    Json json;
    try {
        json = parseJsonText(readTextFile(path), path);
    } catch (const LoadError& e) {
        throw ScriptError(e.what());
    }
    return parse(json, path, runtime);
}

std::unique_ptr<InputScript> InputScript::parse(const Json& events, const std::string& name, Runtime& runtime) {
    std::unique_ptr<InputScript> script(new InputScript(runtime, name));
    if (!events.is_array()) throw ScriptError(name + ": expected an array of events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        try {
            script->addEvent(events[i], i);
        } catch (const std::invalid_argument& e) {
            throw ScriptError(name + ": event " + std::to_string(i) + ": " + e.what());
        } catch (const Json::exception& e) {
            throw ScriptError(name + ": event " + std::to_string(i) + ": " + describeJsonError(e));
        }
    }
    std::stable_sort(script->events_.begin(), script->events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::addEvent(const Json& json, std::size_t index) {
    if (!json.is_object()) throw std::invalid_argument("an event is an object");
    // Unsigned frames past the signed range would read back negative.
    if (!json.contains("frame") || !json["frame"].is_number_integer() ||
        (json["frame"].is_number_unsigned() && json["frame"].get<unsigned long long>() > static_cast<unsigned long long>(kLastFrame)) ||
        json["frame"].get<long long>() < 0)
        throw std::invalid_argument("an event needs a \"frame\" (a whole number)");
    Event e;
    e.frame = std::max(1LL, json["frame"].get<long long>());
    e.index = index;

    const char* kind = nullptr;
    for (const char* k : kEventKeys)
        if (json.contains(k)) {
            if (kind) throw std::invalid_argument(std::string("an event has one action, not both ") + kind + " and " + k);
            kind = k;
        }
    if (!kind) throw std::invalid_argument("an event needs an action such as \"tap\" or \"key\"");
    for (const auto& [key, value] : json.items())
        if (key != "frame" && key != "button" && key != kind) throw std::invalid_argument("unknown event key \"" + key + "\"");

    const std::string action = kind;
    const Json& value = json[action];
    auto push = [this](Event ev) { events_.push_back(std::move(ev)); };
    // The release of a press at the last frame there is falls on that frame too.
    auto nextFrame = [](Event ev) {
        if (ev.frame < kLastFrame) ++ev.frame;
        return ev;
    };

    if (action == "tap") {
        if (value.is_object()) {
            e.kind = Kind::TapOn;
            e.selector.emplace(value);
        } else {
            e.kind = Kind::TapAt;
            e.position = readPoint(value);
        }
        push(e);
    } else if (action == "click") {
        e.position = readPoint(value);
        e.button = readButton(json);
        e.kind = Kind::MouseDown;
        push(e);
        e.kind = Kind::MouseUp;
        push(nextFrame(e));
    } else if (action == "mouseDown" || action == "mouseUp") {
        e.position = readPoint(value);
        e.button = readButton(json);
        e.kind = action == "mouseDown" ? Kind::MouseDown : Kind::MouseUp;
        push(e);
    } else if (action == "mouseMove") {
        e.kind = Kind::MouseMove;
        e.position = readPoint(value);
        push(e);
    } else if (action == "scroll") {
        const std::optional<float> amount = floatOf(value);
        if (!amount) throw std::invalid_argument("\"scroll\" is a number");
        e.kind = Kind::Scroll;
        e.amount = *amount;
        push(e);
    } else if (action == "touch") {
        if (!value.is_object() || !value.contains("pos")) throw std::invalid_argument("\"touch\" has \"id\", \"phase\" and \"pos\"");
        e.kind = Kind::Touch;
        if (value.contains("id") && !intOf(value["id"])) throw std::invalid_argument("a touch \"id\" is a whole number");
        e.touchId = value.contains("id") ? *intOf(value["id"]) : 0;
        e.phase = readPhase(value.contains("phase") ? value["phase"] : Json());
        e.position = readPoint(value["pos"]);
        push(e);
    } else if (action == "key") {
        e.key = readKey(value);
        e.kind = Kind::KeyDown;
        push(e);
        e.kind = Kind::KeyUp;
        push(nextFrame(e));
    } else if (action == "keyDown" || action == "keyUp") {
        e.key = readKey(value);
        e.kind = action == "keyDown" ? Kind::KeyDown : Kind::KeyUp;
        push(e);
    } else if (action == "press") {
        e.kind = Kind::Press;
        e.selector.emplace(value);
        push(e);
    } else { // call
        if (!value.is_object() || !value.contains("entity") || !value.contains("component") || !value.contains("method") ||
            !value["component"].is_string() || !value["method"].is_string())
            throw std::invalid_argument("\"call\" has \"entity\", \"component\", \"method\" and optional \"args\"");
        e.kind = Kind::Call;
        e.selector.emplace(value["entity"]);
        e.component = value["component"].get<std::string>();
        e.method = value["method"].get<std::string>();
        e.arg = value.contains("args") ? readArg(value["args"], e.argEntity) : OperationArg{};
        push(e);
    }
}

// Performs everything due up to now, including events of frames that were passed over. next_ moves
// on before the event runs, so each runs once, even if it fails.
void InputScript::poll(Input& input) {
    const long long frame = runtime_.time().frameCount();
    while (next_ < events_.size() && events_[next_].frame <= frame) perform(events_[next_++], input);
}

void InputScript::fail(const Event& event, const std::string& message) {
    const std::string line = name_ + ": event " + std::to_string(event.index) + " (frame " + std::to_string(event.frame) + "): " + message;
    runtime_.log().error(line);
    // Later failures are only logged; failure() keeps the first.
    if (!failure_) failure_ = line;
}

// Reports its own failures, so on an empty result the caller just skips the tap.
std::optional<glm::vec2> InputScript::screenPoint(const Event& event) {
    Entity* target = event.selector->find(runtime_);
    if (!target) {
        fail(event, "no active entity matches " + event.selector->describe());
        return std::nullopt;
    }
    Input& input = runtime_.service<Input>();
    if (!input.screenPointOf) {
        fail(event, "tapping an entity needs a camera");
        return std::nullopt;
    }
    std::optional<glm::vec2> point = input.screenPointOf(*target);
    if (!point) fail(event, target->name() + " is not in front of the main camera");
    return point;
}

void InputScript::perform(const Event& e, Input& input) {
    switch (e.kind) {
    case Kind::TapAt:
        input.touch(0, TouchPhase::Ended, e.position);
        break;
    case Kind::TapOn:
        if (const auto point = screenPoint(e)) input.touch(0, TouchPhase::Ended, *point);
        break;
    case Kind::MouseDown:
        input.moveMouse(e.position);
        input.pressMouse(e.button);
        break;
    case Kind::MouseUp:
        input.moveMouse(e.position);
        input.releaseMouse(e.button);
        break;
    case Kind::MouseMove:
        input.moveMouse(e.position);
        break;
    case Kind::Scroll:
        input.addScroll(e.amount);
        break;
    case Kind::Touch:
        input.touch(e.touchId, e.phase, e.position);
        break;
    case Kind::KeyDown:
        input.pressKey(e.key);
        break;
    case Kind::KeyUp:
        input.releaseKey(e.key);
        break;
    case Kind::Press: {
        Entity* target = e.selector->find(runtime_);
        if (!target)
            fail(e, "no active entity matches " + e.selector->describe());
        else if (!input.pressWidget)
            fail(e, "pressing a widget needs the interface");
        else if (std::string error = input.pressWidget(*target); !error.empty())
            fail(e, error);
        break;
    }
    case Kind::Call: {
        Entity* target = e.selector->find(runtime_);
        if (!target) {
            fail(e, "no active entity matches " + e.selector->describe());
            break;
        }
        OperationArg arg = e.arg;
        if (e.argEntity) {
            Entity* given = e.argEntity->find(runtime_);
            if (!given) {
                fail(e, "no active entity matches the argument " + e.argEntity->describe());
                break;
            }
            arg = given->handle();
        }
        const TypeRegistry& registry = TypeRegistry::instance();
        Component* c = registry.findOn(*target, e.component);
        if (!c)
            fail(e, target->name() + " has no " + e.component);
        else if (std::string error = registry.call(*c, e.method, arg); !error.empty())
            fail(e, error);
        break;
    }
    }
}

} // namespace tf
