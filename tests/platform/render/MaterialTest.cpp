// Tests of materials: shared assets and renderers' own copies.
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/TypeRegistry.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

const std::string kAssets = std::string(TWOFRONTS_FIXTURES_DIR) + "/render/assets";

TEST(Material, ReadsEveryFieldAndNamesTheFaultyOne) {
    TestRuntime t(kAssets);
    Assets& assets = t->service<Assets>();
    const auto sheet = assets.load<Material>("materials/sheet.json");
    // Colour channels are bytes divided by 255, so 0x3D is 61 / 255, about 0.239.
    EXPECT_NEAR(sheet->color.r, 0x3D / 255.0f, 1e-6f);
    EXPECT_EQ(sheet->mainTextureOffset, glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(sheet->textureScale("_MainTex"), glm::vec2(0.1667f));
    EXPECT_EQ(sheet->textureScale("_BumpMap"), glm::vec2(1.0f));
    EXPECT_NEAR(sheet->emission.g, 0x10 / 255.0f, 1e-6f);
    EXPECT_TRUE(sheet->unlit);
    EXPECT_FALSE(sheet->transparent());
    EXPECT_TRUE(assets.load<Material>("materials/glass.json")->transparent());

    // The second string needs only to occur somewhere in the error. For the first two files it
    // includes the path and the JSON pointer of the faulty field.
    const std::pair<const char*, const char*> broken[] = {
        {"materials/typo.json", "materials/typo.json: /colour: unknown field of Material"},
        {"materials/bad-color.json", "materials/bad-color.json: /color: expected a colour"},
        {"materials/missing.json", "cannot be read"},
    };
    for (const auto& [path, message] : broken) {
        SCOPED_TRACE(path);
        try {
            assets.load<Material>(path);
            // Reached only if the load returns. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(Material, ChangesGoToTheRenderersOwnCopyAndSpareTheSharedOne) {
    TestRuntime t(kAssets);
    t.loadInline(Json::parse(R"({"entities": [
        {"name": "a", "components": [{"type": "MeshRenderer", "mesh": "cube", "material": "materials/red.json"}]},
        {"name": "b", "components": [{"type": "MeshRenderer", "mesh": "cube", "material": "materials/red.json"}]}]})"));
    auto& a = *t.entity("a").getComponent<MeshRenderer>();
    auto& b = *t.entity("b").getComponent<MeshRenderer>();
    const Material* shared = &a.sharedMaterial();
    ASSERT_EQ(shared, &b.sharedMaterial());
    EXPECT_FALSE(a.hasOwnMaterial());
    EXPECT_EQ(&a.drawnMaterial(), shared);

    // This call makes the copy, so the checks that nothing is copied yet have to come before it;
    // sharedMaterial() and drawnMaterial() leave the renderer as it was.
    Material& own = a.material();
    own.color = {0.0f, 0.0f, 1.0f, 0.5f};
    own.setTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(&a.material(), &own); // made once, then kept
    EXPECT_EQ(&a.drawnMaterial(), &own);
    // The alpha of 0.5 set on the copy is enough to make it count as transparent.
    EXPECT_TRUE(a.drawnMaterial().transparent());

    // The shared asset, the other renderer and a fresh load all keep the authored look.
    for (const Material* m : {&a.sharedMaterial(), &b.drawnMaterial(),
                              t->service<Assets>().load<Material>("materials/red.json").get()}) {
        EXPECT_EQ(m, shared);
        EXPECT_EQ(m->color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
        EXPECT_EQ(m->mainTextureOffset, glm::vec2(0.0f));
    }
    // The dump still names the shared asset, and shows what is drawn.
    const TypeInfo* info = TypeRegistry::instance().of(a);
    const Json dumped = info->writeFields(&a);
    // The path and the drawn values may disagree on purpose: the path tells which asset was
    // assigned, the drawn fields what the copy changed.
    EXPECT_EQ(dumped["material"], "materials/red.json");
    EXPECT_EQ(dumped["drawnColor"], FieldCodec<Color>::write(own.color));
    EXPECT_EQ(dumped["drawnTextureOffset"], FieldCodec<glm::vec2>::write(glm::vec2(0.25f, 0.5f)));
    EXPECT_EQ(info->writeFields(&b)["drawnColor"], FieldCodec<Color>::write({1.0f, 0.0f, 0.0f, 1.0f}));

    // Switching to another shared material drops the copy.
    a.setSharedMaterial({"materials/grey.json", t->service<Assets>().load<Material>("materials/grey.json")});
    // The reference own pointed at the discarded copy, so nothing from here on may use it.
    EXPECT_FALSE(a.hasOwnMaterial());
    EXPECT_NEAR(a.drawnMaterial().color.r, 128.0f / 255.0f, 1e-6f);
}

TEST(Material, RendererWithoutMaterialCopiesPlainWhite) {
    TestRuntime t(kAssets);
    t.loadInline(Json::parse(R"({"entities": [{"name": "a", "components": [{"type": "MeshRenderer", "mesh": "quad"}]}]})"));
    auto& a = *t.entity("a").getComponent<MeshRenderer>();
    EXPECT_EQ(a.drawnMaterial().color, Color{});
    // Writes through the copy. If material() handed out the fallback itself, the shared white
    // below would lose its green.
    a.material().color.g = 0.0f;
    EXPECT_EQ(a.sharedMaterial().color, Color{});
}

} // namespace
} // namespace tf::test
