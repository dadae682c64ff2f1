// Tests of line geometry and the line renderer.
#include "platform/render/LineGeometry.h"
#include "platform/render/LineRenderer.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

// A piece is a flat strip of two triangles that share no vertices.
constexpr std::size_t kVerticesPerPiece = 6;

TEST(LineGeometry, DashesRunOnAcrossCornersAndFaceTheViewer) {
    struct Case {
        std::vector<glm::vec3> points;
        float dash, gap;
        std::size_t pieces;
    };
    // Ten units with dash 1 and gap 1 start dashes at 0, 2, 4, 6 and 8, hence five pieces. The
    // bent path is 4.5 long: dashes start at 0, 2 and 4, the last one cut to half a unit by the
    // end of the line.
    const Case cases[] = {
        {{{0, 0, 0}, {10, 0, 0}}, 0.0f, 0.0f, 1},                // solid: one piece per segment
        {{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, 0.0f, 0.0f, 2},
        {{{0, 0, 0}, {10, 0, 0}}, 1.0f, 1.0f, 5},                // dash, gap, dash...
        {{{0, 0, 0}, {1.5f, 0, 0}, {1.5f, 0, 3}}, 1.0f, 1.0f, 3}, // the second dash starts round the corner
        {{{0, 0, 0}, {0, 0, 0}}, 0.0f, 0.0f, 0},                 // nothing to draw
    };
    const glm::vec3 viewer{0, 20, 0};
    for (const Case& c : cases) {
        std::vector<LineVertex> out;
        appendLine(out, c.points, {0.5f, {1, 1, 1, 1}, c.dash, c.gap}, viewer);
        EXPECT_EQ(out.size(), c.pieces * kVerticesPerPiece);
        // Within a piece, vertices 0 and 1 are the two sides of its start, and 2 and 5 the two
        // sides of its end. The bound is written as v + 1 so that an empty result skips the loop
        // without wrapping below zero.
        for (std::size_t v = 0; v + 1 < out.size(); v += kVerticesPerPiece) {
            // Each piece spreads half the width to either side, square to its run and to the viewer.
            const glm::vec3 side = out[v + 1].position - out[v].position;
            const glm::vec3 start = (out[v].position + out[v + 1].position) * 0.5f;
            const glm::vec3 end = (out[v + 2].position + out[v + 5].position) * 0.5f;
            EXPECT_NEAR(glm::length(side), 0.5f, 1e-5f);
            EXPECT_NEAR(glm::dot(side, end - start), 0.0f, 1e-5f);
            EXPECT_NEAR(glm::dot(side, viewer - (start + end) * 0.5f), 0.0f, 1e-4f);
            // The two sides carry opposite values.
            EXPECT_EQ(out[v].across, -out[v + 1].across);
        }
    }
    // Dash 1 ends 1 along, the gap runs on round the corner, dash 2 covers z 0.5 to 1.5.
    std::vector<LineVertex> dashed;
    appendLine(dashed, {{0, 0, 0}, {1.5f, 0, 0}, {1.5f, 0, 3}}, {0.5f, {}, 1.0f, 1.0f}, viewer);
    // Averaging the two sides gives a point on the centre line: 2 and 5 end the first dash, 6 and
    // 7 start the second, 8 and 11 end it.
    const auto middle = [&](std::size_t a, std::size_t b) { return (dashed[a].position + dashed[b].position) * 0.5f; };
    EXPECT_NEAR(glm::distance(middle(2, 5), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(middle(6, 7), glm::vec3(1.5f, 0, 0.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(middle(8, 11), glm::vec3(1.5f, 0, 1.5f)), 0.0f, 1e-5f);
}

TEST(LineRenderer, PointsComeFromTheListOrTheChildren) {
    TestRuntime t;
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "listed", "transform": {"position": [10, 0, 0]},
         "components": [{"type": "LineRenderer", "positions": [[0, 0, 0], [1, 0, 0]], "useWorldSpace": false}]},
        {"name": "route", "components": [{"type": "LineRenderer", "useChildTransforms": true, "dashed": true}],
         "children": [{"name": "a", "transform": {"position": [1, 0, 0]}}, {"name": "b", "transform": {"position": [2, 0, 5]}}]}]})"));
    EXPECT_EQ(t.entity("listed").getComponent<LineRenderer>()->worldPoints(),
              (std::vector<glm::vec3>{{10, 0, 0}, {11, 0, 0}}));
    // Moving the parent after the load shows that the points follow the children's current world
    // positions.
    t.entity("route").transform().setPosition({0, 1, 0});
    EXPECT_EQ(t.entity("route").getComponent<LineRenderer>()->worldPoints(),
              (std::vector<glm::vec3>{{1, 1, 0}, {2, 1, 5}}));
}

} // namespace
} // namespace tf::test
