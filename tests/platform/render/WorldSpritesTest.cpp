// Tests of world sprites and deferred text.
#include "platform/render/TextMesh.h"
#include "platform/render/WorldSprites.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tf::test {
namespace {

WorldBatch batchAt(float x) { return WorldBatch{nullptr, {WorldVertex{{x, 0.0f, 0.0f}, {}, {}}}, {}}; }

// Makes one batch at its own x, and counts how often it was asked.
class CountingMaker : public DeferredWorldBatches {
public:
    explicit CountingMaker(float x) : x_(x) {}
    void makeBatches(std::vector<WorldBatch>& out) const override {
        ++made;
        out.push_back(batchAt(x_));
    }
    // Mutable because makeBatches is const and still has to count.
    mutable int made = 0;

private:
    float x_;
};

// Boils each batch down to its mark, in order; at() throws if a batch has no vertices.
std::vector<float> xs(const std::vector<WorldBatch>& batches) {
    std::vector<float> out;
    for (const WorldBatch& b : batches) out.push_back(b.triangles.at(0).position.x);
    return out;
}

TEST(WorldSprites, DeferredBatchesAreMadeOnTheFirstReadInTheirPlace) {
    WorldSprites sprites;
    CountingMaker first(1.0f);
    CountingMaker second(3.0f);
    sprites.beginFrame();
    // The queue calls back into this very object when it is read, as the counter on it shows, so
    // the maker has to be alive until then.
    sprites.addDeferred(first);
    sprites.add(batchAt(2.0f));
    sprites.addDeferred(second);
    sprites.add(batchAt(4.0f));
    EXPECT_EQ(first.made + second.made, 0) << "nothing read yet";
    EXPECT_EQ(xs(sprites.batches()), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    // The second read must reuse what the first one made, which is why both counters stop at 1.
    EXPECT_EQ(xs(sprites.batches()), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(first.made, 1);
    EXPECT_EQ(second.made, 1);

    // A frame nobody reads makes nothing, and the next frame starts empty.
    sprites.beginFrame();
    sprites.addDeferred(first);
    // Drops the maker that is still waiting, so its counter stays at 1 from the earlier frame.
    sprites.beginFrame();
    EXPECT_TRUE(sprites.batches().empty());
    EXPECT_EQ(first.made, 1);
}

class DeferredText : public ::testing::Test {
protected:
    TestRuntime t;
    void SetUp() override {
        t.loadInline(Json::parse(R"({"entities": [{"name": "label",
            "components": [{"type": "TextMesh", "text": "1", "fontSize": 10}]}]})"));
    }
    TextMesh& text() { return *t.entity("label").getComponent<TextMesh>(); }
    // Returns copies, so a result can still be compared after later frames have replaced the
    // batches.
    std::vector<WorldVertex> vertices() {
        std::vector<WorldVertex> all;
        for (const WorldBatch& b : t->service<WorldSprites>().batches())
            all.insert(all.end(), b.triangles.begin(), b.triangles.end());
        return all;
    }
    static float meanX(const std::vector<WorldVertex>& v) {
        float sum = 0.0f;
        for (const WorldVertex& w : v) sum += w.position.x;
        // An empty list gives 0 instead of a division by zero.
        return v.empty() ? 0.0f : sum / static_cast<float>(v.size());
    }
};

TEST_F(DeferredText, GlyphsFollowTheTextAndTheTransformWhetherOrNotFramesWereRead) {
    t.frames(1);
    const std::vector<WorldVertex> one = vertices();
    // One glyph is a quad of two triangles, so six vertices; "11" doubles that.
    ASSERT_EQ(one.size(), 6u);

    // Changed over frames nobody reads: the read shows the latest text and place.
    text().text = "11";
    t.frames(1);
    t.entity("label").transform().setPosition({5.0f, 0.0f, 0.0f});
    t.frames(1);
    const std::vector<WorldVertex> eleven = vertices();
    ASSERT_EQ(eleven.size(), 12u);
    t.entity("label").transform().setPosition({0.0f, 0.0f, 0.0f});
    t.frames(1);
    // Moving the label back and reading again gives the same glyphs without the shift, so the two
    // means differ by exactly the 5 units moved.
    EXPECT_NEAR(meanX(eleven), meanX(vertices()) + 5.0f, 1e-3f);

    // Colour and size changes show on the next read too.
    text().color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    text().characterSize = 2.0f;
    t.frames(1);
    const std::vector<WorldVertex> big = vertices();
    ASSERT_EQ(big.size(), 12u);
    EXPECT_EQ(big[0].color.g, 0.0f);
    const auto widthOf = [](const std::vector<WorldVertex>& v) {
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end(), [](const WorldVertex& a, const WorldVertex& b) {
            return a.position.x < b.position.x;
        });
        return hi->position.x - lo->position.x;
    };
    // Both reads show "11", and a width is a difference of positions, so the label's move in
    // between does not matter and doubling characterSize doubles it.
    EXPECT_NEAR(widthOf(big), 2.0f * widthOf(eleven), 1e-3f);

    text().setEnabled(false);
    // Batches belong to a frame, so it takes a new one for the disabled text to disappear.
    t.frames(1);
    EXPECT_TRUE(vertices().empty());
}

TEST_F(DeferredText, AnUnreadableFontIsReportedAtTheEndOfTheFrameEvenWhenNothingDraws) {
    text().font = "fonts/missing.ttf";
    // The batches are not read here, so the frame itself has to find the fault.
    t.frames(1);
    const auto& lines = t->log().lines();
    // Exactly one line: reporting the same font twice in a frame would fail as well.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Log::Line& l) {
                                return l.level == Log::Level::Error && l.text.find("fonts/missing.ttf") != std::string::npos;
                            }),
              1);
}

} // namespace
} // namespace tf::test
