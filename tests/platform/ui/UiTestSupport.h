// Widget entities for the interface tests.
#pragma once

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Overlay.h"
#include "platform/scene/Json.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UserInterface.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf::test {

// A widget entity: a UiRect placed by anchors, pivot, position and size, plus components.
inline Json widget(const std::string& name, Json rect, Json components = Json::array(), Json children = Json::array()) {
    rect["type"] = "UiRect";
    Json all = Json::array({rect});
    for (const Json& c : components) all.push_back(c);
    return Json{{"name", name}, {"components", all}, {"children", children}};
}

// A rect pinned at the canvas's bottom-left corner: x, y, width, height in canvas units.
inline Json at(float x, float y, float width, float height) {
    return Json{{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}}, {"anchoredPosition", {x, y}},
                {"sizeDelta", {width, height}}};
}

// A scene of one canvas holding the given widgets; constant pixel size unless fields say else.
inline Json canvasScene(Json widgets, Json canvasFields = Json::object(), Json extraEntities = Json::array()) {
    Json canvas = Json{{"type", "Canvas"}, {"scaleMode", "constantPixelSize"}};
    for (const auto& [key, value] : canvasFields.items()) canvas[key] = value;
    Json entities = Json::array({Json{{"name", "Canvas"}, {"components", Json::array({canvas})}, {"children", widgets}}});
    for (const Json& e : extraEntities) entities.push_back(e);
    return Json{{"entities", entities}};
}

// A binding that bumps the test journal's call count.
inline Json poke() { return Json{{"entity", "Target"}, {"component", "Everything"}, {"operation", "poke"}}; }
inline Json target() { return Json{{"name", "Target"}, {"components", Json::array({Json{{"type", "Everything"}}})}}; }

inline void script(TestRuntime& t, const Json& events) {
    t->service<Input>().addSource(InputScript::parse(events, "ui-test", t.rt()));
}

inline UserInterface& ui(TestRuntime& t) { return t->service<UserInterface>(); }

inline ScreenRect rectOf(TestRuntime& t, const std::string& name) {
    const auto rect = ui(t).rectOf(t.entity(name));
    if (!rect) ADD_FAILURE() << name << " is not laid out";
    return rect.value_or(ScreenRect{});
}

// The overlay's vertices drawn with one colour, in order.
inline std::vector<OverlayVertex> verticesColored(TestRuntime& t, const Color& color) {
    std::vector<OverlayVertex> found;
    for (const OverlayCommand& c : t->service<Overlay>().commands())
        for (const OverlayVertex& v : c.triangles)
            if (v.color == color) found.push_back(v);
    return found;
}

// Area covered by triangles (three vertices each).
inline float area(const std::vector<OverlayVertex>& triangles) {
    float sum = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 a = triangles[i + 1].position - triangles[i].position;
        const glm::vec2 b = triangles[i + 2].position - triangles[i].position;
        sum += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return sum;
}

inline ScreenRect bounds(const std::vector<OverlayVertex>& vertices) {
    ScreenRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const OverlayVertex& v : vertices) {
        r.min = glm::min(r.min, v.position);
        r.max = glm::max(r.max, v.position);
    }
    return r;
}

} // namespace tf::test
