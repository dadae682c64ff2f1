// Tests of particle systems.
#include "platform/render/WorldSprites.h"
#include "platform/render/particles/ParticleSystem.h"
#include "support/TestComponents.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace tf::test {
namespace {

constexpr int kSecond = 60; // frames

// The fields arrive by value, so setting the type here does not touch the caller's object. A type
// given by the caller is overwritten.
Json emitterEntity(Json fields, Json transform = Json::object()) {
    fields["type"] = "ParticleSystem";
    return Json{{"name", "fx"}, {"transform", transform}, {"components", Json::array({fields})}};
}

Json cameraEntity() {
    return Json{{"name", "camera"},
                {"tag", "MainCamera"},
                {"transform", {{"position", {0, 2, -10}}}},
                {"components", Json::array({Json{{"type", "Camera"}}})}};
}

class Particles : public ::testing::Test {
protected:
    TestRuntime t;

    // Puts the emitter first and the extra entities after it. The returned reference is good only
    // while the fx entity lives.
    ParticleSystem& load(Json fields, Json transform = Json::object(), Json extra = Json::array()) {
        Json entities = Json::array({emitterEntity(std::move(fields), std::move(transform))});
        for (const Json& e : extra) entities.push_back(e);
        t.loadInline(Json{{"entities", entities}});
        return system();
    }
    // Looks the entity up on each call and dereferences the component, so fx must exist and have a
    // ParticleSystem.
    ParticleSystem& system() { return *t.entity("fx").getComponent<ParticleSystem>(); }
    // Walks the entity list because system() cannot be used to ask about an emitter that may be
    // gone.
    bool emitterExists() {
        for (Entity* e : t->scene().entities())
            if (e->name() == "fx") return true;
        return false;
    }
};

TEST_F(Particles, BurstsComeAtEveryCycleStartUpToTheCap) {
    struct Case {
        int burst;
        int cap;
        std::size_t expected;
    };
    for (const Case c : {Case{25, 1000, 25}, Case{25, 10, 10}, Case{0, 1000, 0}}) {
        SCOPED_TRACE(testing::Message() << c.burst << " capped at " << c.cap);
        ParticleSystem& fx = load({{"burstCount", c.burst}, {"maxParticles", c.cap}, {"emissionRate", 0}, {"duration", 1},
                                   {"startLifetime", 0.75}});
        t.frames(1);
        EXPECT_EQ(fx.particles().size(), c.expected);
        t.frames(kSecond); // the first burst has died; the second cycle has burst again
        // Lives of 0.75 s end before the cycle of 1 s does, so after 61 frames one burst is alive
        // and not two: 25, not 50.
        EXPECT_EQ(fx.particles().size(), c.expected);
        // Even the case without any particles counts as playing, as its cycles go on.
        EXPECT_TRUE(fx.isPlaying());
    }
}

TEST_F(Particles, TheStreamFollowsTheEmissionRate) {
    // A lifetime and a cycle of 100 s keep deaths and a second cycle out of the count.
    ParticleSystem& fx = load({{"emissionRate", 30}, {"startLifetime", 100}, {"duration", 100}});
    t.frames(kSecond);
    // One at the start, then one every thirtieth of a second.
    EXPECT_NEAR(static_cast<float>(fx.particles().size()), 31.0f, 1.0f);
    // Newborns are spread over the frame, not stacked at its end.
    float youngest = 1e9f, oldest = 0.0f;
    for (const Particle& p : fx.particles()) {
        youngest = std::min(youngest, p.age);
        oldest = std::max(oldest, p.age);
    }
    // A birth is due every 1/30 s, so the youngest particle can't be older than that.
    EXPECT_LT(youngest, 1.0f / 30.0f);
    // The first particle was born at time zero and is as old as the 60 frames that have run.
    EXPECT_NEAR(oldest, 1.0f, 1e-3f);
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& fx = load({{"burstCount", 12}, {"emissionRate", 0}, {"looping", false}, {"duration", 0.1}, {"startLifetime", 0.5}});
    t.frames(29); // 0.483 s
    EXPECT_EQ(fx.particles().size(), 12u);
    EXPECT_TRUE(fx.isPlaying());
    // The single cycle ended at 0.1 s. What keeps the system playing is only the particles still
    // alive.
    EXPECT_FALSE(fx.isEmitting());
    // This makes 31 frames, or 0.517 s, just past the lifetime of 0.5 s.
    t.frames(2);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(emitterExists()) << "no stop action: the entity stays";
}

TEST_F(Particles, DestroyOnFinishRemovesTheEntityAfterTheLastParticle) {
    load({{"burstCount", 5}, {"emissionRate", 0}, {"looping", false}, {"duration", 0.2}, {"startLifetime", 1}, {"stopAction", "destroy"}});
    // After 58 frames emission has been over since 0.2 s, but the particles of the burst have a
    // little of their 1 s left.
    t.frames(kSecond - 2);
    EXPECT_TRUE(emitterExists()) << "particles still alive";
    // At 61 frames the particles have died and the removal has had its frame as well.
    t.frames(3);
    EXPECT_FALSE(emitterExists());

    // A looping system finishes once stopped.
    ParticleSystem& looping = load({{"emissionRate", 20}, {"startLifetime", 0.5}, {"stopAction", "destroy"}});
    t.frames(2 * kSecond);
    EXPECT_TRUE(emitterExists());
    looping.stop();
    // A particle born just before the stop lives another 0.5 s, which is 30 frames; one more
    // leaves time for the removal.
    t.frames(kSecond / 2 + 1);
    EXPECT_FALSE(emitterExists());
}

TEST_F(Particles, PlayStopAndClearFromCodeAndButtons) {
    ParticleSystem& fx = load({{"playOnAwake", false}, {"burstCount", 8}, {"emissionRate", 10}, {"startLifetime", 5}});
    t.frames(10);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_FALSE(fx.isPlaying());
    // Goes by name through the type registry, while the stop below is a direct call.
    ASSERT_EQ(TypeRegistry::instance().call(fx, "play", {}), "");
    t.frames(1);
    EXPECT_EQ(fx.particles().size(), 9u) << "the burst and the stream's first";
    fx.stop();
    // One second is well inside the lifetime of 5 s, so nothing dies and only a new birth could
    // change the count.
    t.frames(kSecond);
    EXPECT_EQ(fx.particles().size(), 9u) << "nothing new after stop; the living play on";
    EXPECT_TRUE(fx.isPlaying());
    ASSERT_EQ(TypeRegistry::instance().call(fx, "clear", {}), "");
    EXPECT_TRUE(fx.particles().empty());
    // The list is empty right after the clear, but the end of playing is checked only once a frame
    // has run.
    t.frames(1);
    EXPECT_FALSE(fx.isPlaying());
}

TEST_F(Particles, TimeScaleZeroFreezesEverything) {
    ParticleSystem& fx = load({{"emissionRate", 20}, {"startLifetime", 3}, {"gravity", 1}});
    t.frames(20);
    // A copy, so that later frames can't alter what they are compared with.
    const std::vector<Particle> before = fx.particles();
    t->time().setTimeScale(0.0f);
    t.frames(kSecond);
    ASSERT_EQ(fx.particles().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Compared exactly: a frame of zero length must add nothing at all, not merely very
        // little.
        EXPECT_EQ(fx.particles()[i].position, before[i].position);
        EXPECT_EQ(fx.particles()[i].age, before[i].age);
    }
    t->time().setTimeScale(1.0f);
    t.frames(1);
    // A birth is due every 0.05 s. The first 20 frames reach 0.333 s and so pass the one at 0.30;
    // frame 21 reaches 0.35, when the next is due.
    EXPECT_GT(fx.particles().size(), before.size());
}

TEST_F(Particles, ShapesSetWhereParticlesStartAndWhichWayTheyFly) {
    struct Case {
        const char* shape;
        Json transform;
    };
    const Case cases[] = {
        {"sphere", {{"position", {3, 1, 0}}}},
        {"cone", {{"position", {0, 2, 0}}, {"rotation", {-90, 0, 0}}}}, // pointing up
        {"box", {{"position", {0, 0, 4}}, {"rotation", {0, 90, 0}}}},   // pointing along +x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        ParticleSystem& fx = load({{"shape", c.shape}, {"shapeRadius", 2}, {"shapeAngle", 30}, {"shapeBox", {2, 4, 6}},
                                   {"burstCount", 200}, {"emissionRate", 0}, {"startSpeed", 5}},
                                  c.transform);
        t.frames(1);
        const Transform& at = t.entity("fx").transform();
        ASSERT_EQ(fx.particles().size(), 200u);
        for (const Particle& p : fx.particles()) {
            // Follows the straight flight back to the birth, then goes into the emitter's own
            // space, so that the same limits hold however the emitter is placed and turned.
            const glm::vec3 start = at.inverseTransformPoint(p.position - p.velocity * p.age);
            // A direction has no place, so only the rotation is undone here.
            const glm::vec3 heading = glm::inverse(at.rotation()) * glm::normalize(p.velocity);
            EXPECT_NEAR(glm::length(p.velocity), 5.0f, 1e-3f);
            if (std::string(c.shape) == "sphere") {
                EXPECT_LE(glm::length(start), 2.0f + 1e-3f);
                // Starting point and heading must lie on the same side of the centre. A start
                // close to the centre gives almost 0, hence the small allowance.
                EXPECT_GT(glm::dot(start, heading), -1e-3f) << "outward";
            } else if (std::string(c.shape) == "cone") {
                EXPECT_NEAR(start.z, 0.0f, 1e-3f);
                EXPECT_LE(glm::length(glm::vec2(start)), 2.0f + 1e-3f);
                // The heading has unit length, so its z is the cosine of its angle to the cone's
                // axis. An angle of 30 thus allows 30 degrees to each side, a z of at least 0.866.
                EXPECT_GE(heading.z, std::cos(glm::radians(30.0f)) - 1e-3f);
            } else {
                // The box is given by its full edges, so edges of 2, 4 and 6 reach 1, 2 and 3 from
                // the centre.
                EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(start), glm::vec3(1, 2, 3) + 1e-3f)));
                EXPECT_NEAR(heading.z, 1.0f, 1e-4f);
            }
        }
    }
}

TEST_F(Particles, GravityBendsTheFlightAndColourAndSizeFollowTheAge) {
    // Without start speed or radius the particle begins at rest in the emitter's origin, which
    // leaves gravity as the only thing that moves it.
    ParticleSystem& fx = load({{"burstCount", 1}, {"emissionRate", 0}, {"gravity", 2}, {"startSpeed", 0}, {"shapeRadius", 0}, {"startLifetime", 2},
                               {"startSize", 1}, {"endSizeScale", 3}, {"startColor", {1, 0, 0, 1}}, {"endColor", {0, 0, 1, 0}}});
    t.frames(kSecond);
    ASSERT_EQ(fx.particles().size(), 1u);
    const Particle& p = fx.particles()[0];
    EXPECT_NEAR(p.velocity.y, -2.0f * 9.81f * p.age, 1e-3f);
    // The exact parabola is asked for. Adding the new velocity times the frame time in each frame
    // would end about 0.16 too low after one second, far outside this tolerance.
    EXPECT_NEAR(p.position.y, -0.5f * 2.0f * 9.81f * p.age * p.age, 1e-3f);
    const float f = p.age / 2.0f;
    // The size grows in a straight line from 1 to 3: at an age of 1 s of the 2 s, f is 0.5 and the
    // size 2.
    EXPECT_NEAR(fx.sizeOf(p), 1.0f + 2.0f * f, 1e-4f);
    const Color c = fx.colorOf(p);
    EXPECT_NEAR(c.r, 1.0f - f, 1e-4f);
    EXPECT_NEAR(c.b, f, 1e-4f);
    EXPECT_NEAR(c.a, 1.0f - f, 1e-4f);
}

TEST_F(Particles, BillboardsFaceTheMainCameraAndNeedOne) {
    ParticleSystem& headless = load({{"burstCount", 4}, {"emissionRate", 0}, {"startSize", 0.5}});
    t.frames(3);
    EXPECT_EQ(headless.particles().size(), 4u) << "simulates without a camera";
    EXPECT_TRUE(t->service<WorldSprites>().batches().empty()) << "but draws nothing";

    ParticleSystem& fx = load({{"burstCount", 4}, {"emissionRate", 0}, {"startSize", 0.5}, {"endSizeScale", 1}},
                              {{"rotation", {0, 0, 0}}}, Json::array({cameraEntity()}));
    t.frames(3);
    const std::vector<WorldBatch>& batches = t->service<WorldSprites>().batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].image, fx.image()) << "the soft dot";
    // Each particle is a square of two triangles, which makes six vertices.
    ASSERT_EQ(batches[0].triangles.size(), 4u * 6u);
    const glm::vec3 cameraAt{0, 2, -10};
    float lastDepth = 1e9f;
    for (std::size_t q = 0; q < 4; ++q) {
        // The first triangle holds three corners of the square: 0 to 1 runs up one side and 1 to 2
        // runs across. Corners 0 and 2 lie opposite each other, so their mean is the centre.
        const WorldVertex* v = &batches[0].triangles[q * 6];
        const glm::vec3 across = v[2].position - v[1].position;
        const glm::vec3 upward = v[1].position - v[0].position;
        EXPECT_NEAR(glm::length(across), 0.5f, 1e-4f);
        EXPECT_NEAR(glm::length(upward), 0.5f, 1e-4f);
        EXPECT_NEAR(across.z, 0.0f, 1e-5f) << "square to the camera's view";
        EXPECT_NEAR(upward.z, 0.0f, 1e-5f);
        // The camera is not turned and looks along +z, so the depth is the difference in z alone.
        const float depth = (v[0].position.z + v[2].position.z) * 0.5f - cameraAt.z;
        // Translucent squares blend properly only when the far ones are drawn before the near
        // ones.
        EXPECT_LE(depth, lastDepth + 1e-5f) << "farthest first";
        lastDepth = depth;
    }
}

TEST_F(Particles, LocalSpaceParticlesTravelWithTheirEntity) {
    load({{"burstCount", 3}, {"emissionRate", 0}, {"startSpeed", 0}, {"simulateInWorldSpace", false}, {"shapeRadius", 0}},
         Json::object(), Json::array({cameraEntity()}));
    t.frames(1);
    // Moved only after the burst. Particles simulated in world space would stay behind at x = 0.
    t.entity("fx").transform().setPosition({7, 0, 0});
    t.frames(1);
    // The tolerance leaves room for the corners, which lie around the particle's centre.
    for (const WorldVertex& v : t->service<WorldSprites>().batches().at(0).triangles) EXPECT_NEAR(v.position.x, 7.0f, 0.3f);
}

TEST_F(Particles, JitterComesFromTheCosmeticSourceOnly) {
    // Each call has a runtime of its own, so nothing carries over from one run to the next.
    const auto run = [](bool withParticles) {
        TestRuntime r;
        Json entities = Json::array({Json{{"name", "walker"}, {"components", Json::array({Json{{"type", "Wanderer"}}})}}});
        if (withParticles) entities.push_back(emitterEntity({{"emissionRate", 50}, {"burstCount", 20}, {"variation", 0.5}, {"shape", "sphere"}}));
        r.loadInline(Json{{"entities", entities}});
        r.frames(kSecond);
        std::vector<glm::vec3> spread;
        if (withParticles)
            for (const Particle& p : r.entity("fx").getComponent<ParticleSystem>()->particles()) spread.push_back(p.position);
        // The next number of a source tells whether it was drawn from equally often in both runs:
        // a single extra draw would shift the sequence.
        return std::tuple(r.entity("walker").transform().position(), r->random().nextU32(), r->cosmeticRandom().nextU32(), spread);
    };
    const auto [walkedWithout, nextWithout, cosmeticWithout, none] = run(false);
    const auto [walkedWith, nextWith, cosmeticWith, spread] = run(true);
    // The walker must end in the same place whether or not particles are about.
    EXPECT_EQ(walkedWith, walkedWithout);
    EXPECT_EQ(nextWith, nextWithout);
    EXPECT_NE(cosmeticWith, cosmeticWithout) << "the particles drew their jitter from the cosmetic source";
    ASSERT_GT(spread.size(), 2u);
    EXPECT_NE(spread[0], spread[1]);
    // And the same seed gives the same effect.
    EXPECT_EQ(std::get<3>(run(true)), spread);
}

} // namespace
} // namespace tf::test
