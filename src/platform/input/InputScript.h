// Replays a JSON array of timed input events (see --help of the binary for the event forms).
#pragma once

#include "platform/input/Input.h"
#include "platform/scene/EntitySelector.h"
#include "platform/scene/Json.h"
#include "platform/scene/Operation.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tf {

class Runtime;

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replays a JSON array of timed input events (see --help of the binary for the event forms).
// Frames count from 1, the first frame run.
class InputScript : public InputSource {
public:
    // Throws ScriptError naming the file and the event.
    static std::unique_ptr<InputScript> load(const std::string& path, Runtime& runtime);
    static std::unique_ptr<InputScript> parse(const Json& events, const std::string& name, Runtime& runtime);

    void poll(Input& input) override;

    // Set when an event could not be carried out (no entity matched, a call failed).
    const std::optional<std::string>& failure() const { return failure_; }

private:
    enum class Kind { TapAt, TapOn, MouseDown, MouseUp, MouseMove, Scroll, Touch, KeyDown, KeyUp, Press, Call };
    struct Event {
        long long frame = 1;
        Kind kind = Kind::TapAt;
        glm::vec2 position{0.0f};
        int button = 0;
        float amount = 0.0f;
        int touchId = 0;
        TouchPhase phase = TouchPhase::Began;
        std::string key;
        std::optional<EntitySelector> selector;
        std::string component;
        std::string method;
        OperationArg arg;
        std::optional<EntitySelector> argEntity; // an entity argument, found at the call
        std::size_t index = 0; // position in the file, for messages
    };

    InputScript(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}
    void addEvent(const Json& json, std::size_t index);
    void perform(const Event& event, Input& input);
    std::optional<glm::vec2> screenPoint(const Event& event);
    void fail(const Event& event, const std::string& message);

    Runtime& runtime_;
    std::string name_;
    std::vector<Event> events_; // sorted by frame, file order within a frame
    std::size_t next_ = 0;
    std::optional<std::string> failure_;
};

} // namespace tf
