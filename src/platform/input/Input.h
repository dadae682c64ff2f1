// The frame's input state: touches, mouse, keys, filled by the input sources.
#pragma once

#include "platform/core/Service.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};      // pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f}; // since the previous frame
};

class Entity;
class Input;
class Time;

// Something that feeds raw events into a frame: the window's devices or an input script.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void poll(Input& input) = 0;
};

// The frame's input state: touches, mouse, wheel and keys, with "this frame" edges.
class Input : public Service {
public:
    static constexpr int kMouseButtons = 3;
    // More fingers than any screen tells apart. Past it the oldest touch makes room: a script
    // of a million fingers that never lift stays as cheap as ten, and a device that lost some
    // lifts still takes new touches.
    static constexpr std::size_t kMaxTouches = 64;

    explicit Input(const Time& time) : time_(time) {}

    void addSource(std::unique_ptr<InputSource> source) { sources_.push_back(std::move(source)); }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    glm::vec2 mousePosition() const { return mousePosition_; }
    bool mouseButton(int button) const { return valid(button) && held_[button]; }
    bool mouseButtonDown(int button) const { return valid(button) && down_[button]; }
    bool mouseButtonUp(int button) const { return valid(button) && up_[button]; }
    float scroll() const { return scroll_; }
    bool key(std::string_view name) const { return keysHeld_.contains(std::string(name)); }
    bool keyDown(std::string_view name) const { return keysDown_.contains(std::string(name)); }
    bool keyUp(std::string_view name) const { return keysUp_.contains(std::string(name)); }
    // "Horizontal" (a/d, left/right) and "Vertical" (s/w, down/up), eased towards -1, 0 or 1;
    // unknown axes read 0.
    float axis(std::string_view name) const;
    bool anyKeyDown() const { return !keysDown_.empty() || down_[0] || down_[1] || down_[2]; }

    // Raw events, as sources report them during poll.
    void moveMouse(glm::vec2 position) { mousePosition_ = position; }
    void pressMouse(int button);
    void releaseMouse(int button);
    void addScroll(float amount) { scroll_ += amount; }
    void touch(int id, TouchPhase phase, glm::vec2 position);
    void pressKey(const std::string& name);
    void releaseKey(const std::string& name);

    void beginFrame() override;
    // A press that began before the scene was shown belongs to the scene it was aimed at: the
    // rest of that click or touch (its hold, moves and release) is dropped from the new one.
    void sceneLoaded() override;

    // Filled in by the camera and interface modules so scripts can aim at entities and
    // press widgets: the screen point of an entity, and a press that returns an error or "".
    std::function<std::optional<glm::vec2>(const Entity&)> screenPointOf;
    std::function<std::string(Entity&)> pressWidget;
    // Filled in by the interface module: whether a widget that stops pointers covers a screen
    // point, so that a tap there is the widget's and not the 3D scene's below it.
    std::function<bool(glm::vec2)> interfaceCovers;

private:
    static bool valid(int button) { return button >= 0 && button < kMouseButtons; }
    void easeAxes();

    struct Axis {
        const char* name;
        const char* negative[2];
        const char* positive[2];
        float value = 0.0f;
    };

    const Time& time_;
    std::vector<std::unique_ptr<InputSource>> sources_;
    Axis axes_[2] = {{"Horizontal", {"a", "left"}, {"d", "right"}}, {"Vertical", {"s", "down"}, {"w", "up"}}};
    std::vector<Touch> touches_;
    glm::vec2 mousePosition_{0.0f};
    bool held_[kMouseButtons] = {};
    bool down_[kMouseButtons] = {};
    bool up_[kMouseButtons] = {};
    std::vector<int> staleTouches_; // down across a scene change, until lifted
    float scroll_ = 0.0f;
    std::unordered_set<std::string> keysHeld_;
    std::unordered_set<std::string> keysDown_;
    std::unordered_set<std::string> keysUp_;
};

} // namespace tf
