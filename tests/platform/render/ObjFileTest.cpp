// Tests of the OBJ mesh reader.
#include "MeshChecks.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ObjFile.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

const std::string kAssets = std::string(TWOFRONTS_FIXTURES_DIR) + "/render/assets";

TEST(ObjFile, PolygonsBecomeFansAndMissingNormalsAreWorkedOut) {
    TestRuntime t(kAssets);
    const auto wedge = t->service<Assets>().load<MeshData>("meshes/wedge.obj");
    // Corners with a uv and corners without are separate vertices: 4 + 6.
    EXPECT_EQ(wedge->positions.size(), 10u);
    // A fan cuts a face of n corners into n - 2 triangles, so a quad adds six indices; eight
    // triangles make 24.
    EXPECT_EQ(wedge->indices.size(), 8u * 3);
    expectWellFormed(*wedge);
    EXPECT_EQ(openEdges(*wedge), 0);
    EXPECT_NEAR(enclosedVolume(*wedge), 0.5f, 1e-5f);
    EXPECT_EQ(wedge->uvs[2], glm::vec2(1.0f, 1.0f));
}

TEST(ObjFile, NegativeIndicesCountBackAndGivenNormalsAreKept) {
    // With three positions read so far, -3 is the first and -1 the latest, so the face visits the
    // first, third and second vertex. That is why corner 1 is checked against (1, 0, 1) and uv (1,
    // 1).
    const MeshData tile = parseObj("tile.obj", "v 0 0 0\nv 1 0 0\nv 1 0 1\nvn 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\n"
                                               "o tile\ns off\nf -3/-3/-1 -1/-1/-1 -2/-2/-1 # one triangle\n");
    ASSERT_EQ(tile.indices.size(), 3u);
    EXPECT_EQ(tile.positions[tile.indices[1]], glm::vec3(1, 0, 1));
    EXPECT_EQ(tile.uvs[tile.indices[1]], glm::vec2(1, 1));
    for (const glm::vec3& n : tile.normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
}

TEST(ObjFile, FaultsNameTheFileAndLine) {
    // Positions count from 1, so index 3 fails when two exist. A missing face belongs to no line,
    // hence the last message has no number.
    const std::pair<const char*, const char*> cases[] = {
        {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "bad.obj: line 3: position index 3 out of range"},
        {"v 0 0\n", "bad.obj: line 1: expected 3 numbers"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n", "bad.obj: line 4: a face needs at least three corners"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/x 2 3\n", "bad.obj: line 4: bad uv index \"x\""},
        {"v 0 0 0\n", "bad.obj: no faces"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            parseObj("bad.obj", text);
            // Without this, text that parses without a throw would pass unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const LoadError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(ObjFile, SceneNamesMeshesByShapeOrFileAndReportsOthers) {
    TestRuntime t(kAssets);
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "a", "components": [{"type": "MeshRenderer", "mesh": "meshes/wedge.obj"}]},
        {"name": "b", "components": [{"type": "MeshRenderer", "mesh": "sphere"}]}]})"));
    EXPECT_EQ(t.entity("a").getComponent<MeshRenderer>()->mesh->indices.size(), 24u);
    EXPECT_EQ(t.entity("b").getComponent<MeshRenderer>()->mesh.get(),
              t->service<Assets>().load<MeshData>("sphere").get()); // shared, not rebuilt

    for (const char* mesh : {"meshes/missing.obj", "meshes/wedge.png", "teapot"}) {
        SCOPED_TRACE(mesh);
        const Json scene = {{"entities", {{{"name", "c"}, {"components", {{{"type", "MeshRenderer"}, {"mesh", mesh}}}}}}}};
        try {
            t.loadInline(scene, "broken");
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            // The path counts from zero and leads to the faulty field.
            EXPECT_NE(std::string(e.what()).find("/entities/0/components/0/mesh"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace tf::test
