// The nearest-hostile grid against the plain scan: the same unit every time, ties included.
#include "CastleBattle.h"

#include "castle/HostileIndex.h"
#include "castle/PointGrid.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tf::test {
namespace {

// What a scan in order keeping only strictly nearer points finds.
std::optional<std::uint32_t> scanNearest(const std::vector<PointGrid::Point>& points, const glm::vec3& from) {
    std::optional<std::uint32_t> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const float d = unitDistance(from, points[i].position);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

TEST(PointGrid, FindsWhatAScanFindsOnLatticesFullOfTies) {
    Random random(11);
    for (int round = 0; round < 40; ++round) {
        // Whole and half metres, so many points lie at exactly the same distance.
        std::vector<PointGrid::Point> points;
        const int count = random.range(1, 300);
        const float spread = random.range(4.0f, 200.0f);
        for (int i = 0; i < count; ++i) {
            const glm::vec3 at(std::round(random.range(-spread, spread) * 2.0f) * 0.5f, 0.0f,
                               std::round(random.range(-spread, spread) * 2.0f) * 0.5f);
            points.push_back({at, static_cast<std::uint64_t>(i)});
        }
        PointGrid grid(random.range(0.5f, 10.0f));
        grid.rebuild(points);
        for (int q = 0; q < 200; ++q) {
            // From on the lattice, off it, and far outside the points.
            const float reach = q % 10 == 0 ? spread * 5.0f : spread;
            glm::vec3 from(std::round(random.range(-reach, reach)), 0.0f, std::round(random.range(-reach, reach)));
            if (q % 3 == 0) from += glm::vec3(random.range(-1.0f, 1.0f), 0.0f, random.range(-1.0f, 1.0f));
            ASSERT_EQ(grid.nearest(from), scanNearest(points, from)) << "round " << round << " query " << q;
        }
    }
}

TEST(PointGrid, EmptyAndUnmeasurablePointsAreNeverNearest) {
    PointGrid grid;
    grid.rebuild({});
    EXPECT_EQ(grid.nearest({0, 0, 0}), std::nullopt);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    grid.rebuild({{{nan, 0, 0}, 0}, {{3, 0, 0}, 1}, {{0, std::numeric_limits<float>::infinity(), 0}, 2}});
    EXPECT_EQ(grid.nearest({0, 0, 0}), std::optional<std::uint32_t>(1));
    // Points far apart grow the cells rather than the grid.
    grid.rebuild({{{-1e6f, 0, -1e6f}, 0}, {{1e6f, 0, 1e6f}, 1}, {{5, 0, 5}, 2}});
    EXPECT_EQ(grid.nearest({4, 0, 4}), std::optional<std::uint32_t>(2));
    EXPECT_EQ(grid.nearest({9e5f, 0, 9e5f}), std::optional<std::uint32_t>(1));
}

// Runs in the update pass beside the units: for every unit it asks both searches, at the same
// moment and from the same place, and notes any difference. Every few frames it first adds an
// enemy, so the grid also has units made after it was built.
class SearchCheck : public Component {
public:
    TemplateRef reinforcement;
    int checks = 0;
    std::vector<std::string> differences;

    void onUpdate() override {
        Runtime& rt = runtime();
        if (rt.time().frameCount() % 7 == 0) {
            const glm::vec3 at(static_cast<float>(rt.random().range(-20, 21)), 0.0f,
                               static_cast<float>(rt.random().range(-20, 21)));
            instantiate(rt, reinforcement, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        for (Character* unit : rt.scene().findObjectsOfType<Character>()) {
            const glm::vec3 from = unit->transform().position();
            const Entity* scanned = scanNearestTagged(rt, unit->attackTag, from);
            const Entity* indexed = gridNearestTagged(rt, unit->attackTag, from);
            ++checks;
            if (scanned != indexed)
                differences.push_back("frame " + std::to_string(rt.time().frameCount()) + ": " + unit->entity().name());
        }
    }
};

TEST(HostileSearch, TheGridAndTheScanChooseTheSameTargetsEveryFrame) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        CastleBattle b(seed);
        Random layout(seed);
        std::vector<Json> units;
        for (int i = 0; i < 90; ++i) {
            // On a one-metre lattice: equal distances are everywhere.
            const glm::vec3 at(static_cast<float>(layout.range(-25, 26)), 0.0f, static_cast<float>(layout.range(-25, 26)));
            const bool player = i % 2 == 0;
            units.push_back(unit({(player ? "K" : "E") + std::to_string(i), player ? "Knight" : "Enemy", at,
                                  {{"minAttackDistance", 15}, {"damage", 4}}, {{"speed", 2.5}}}));
        }
        units.push_back(castleAt("Blue", "Player Castle", {0, 0, -35}, 500));
        units.push_back(castleAt("Red", "Enemy Castle", {0, 0, 35}, 500));
        b.load(units);
        Entity& checker = b.rt().scene().createEntity("checker");
        SearchCheck& check = checker.addComponent<SearchCheck>();
        check.reinforcement = unitTemplate({"Late", "Enemy", {0, 0, 0}, {{"minAttackDistance", 15}}, {{"speed", 2.5}}});
        b.frames(400);
        EXPECT_TRUE(check.differences.empty()) << check.differences.front();
        EXPECT_GT(check.checks, 400 * 40);
        EXPECT_LT(b.rt().scene().findObjectsOfType<Character>().size(), 90u + 400u / 7u) << "the battle was fought";
    }
}

TEST(HostileSearch, UnitsChooseTheSameWayWhicheverSearchTheyUse) {
    // The same seeded battle, once with each search: every unit ends where the other run left it.
    auto play = [](HostileSearch search) {
        CastleBattle b(5);
        b.rt().shared<HostileIndex>().search = search;
        Random layout(5);
        std::vector<Json> units;
        for (int i = 0; i < 60; ++i) {
            const glm::vec3 at(static_cast<float>(layout.range(-20, 21)), 0.0f, static_cast<float>(layout.range(-20, 21)));
            units.push_back(unit({"U" + std::to_string(i), i % 2 ? "Enemy" : "Knight", at, {{"minAttackDistance", 14}}}));
        }
        b.load(units);
        b.frames(240);
        std::vector<std::string> state;
        for (Character* c : b.rt().scene().findObjectsOfType<Character>()) {
            const glm::vec3 p = c->transform().position();
            const Entity* target = c->currentTarget.get();
            state.push_back(c->entity().name() + " " + std::to_string(c->lives) + " " + std::to_string(p.x) + "," +
                            std::to_string(p.z) + " -> " + (target ? target->name() : "-"));
        }
        return state;
    };
    const std::vector<std::string> scanned = play(HostileSearch::scan);
    EXPECT_EQ(play(HostileSearch::grid), scanned);
    EXPECT_LT(scanned.size(), 60u);
}

} // namespace
} // namespace tf::test
