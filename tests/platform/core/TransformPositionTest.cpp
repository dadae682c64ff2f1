// Tests of transforms: places, turns, scales and parents.
#include "platform/core/Entity.h"
#include "support/TestRuntime.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace tf::test {
namespace {

// The world matrix worked out from scratch, the long way.
glm::mat4 expectedWorld(const Transform& t) {
    // A point is scaled first, then rotated, then moved.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation());
    local = glm::scale(local, t.localScale());
    // The parent's matrix goes on the left, and the recursion ends at the transform without a
    // parent. Grouping the products in another way could round differently, which the bit for bit
    // comparison would report.
    return t.parent() ? expectedWorld(*t.parent()) * local : local;
}

class TransformPosition : public ::testing::Test {
protected:
    TestRuntime t;
    Entity* top = nullptr;
    Entity* middle = nullptr;
    Entity* leaf = nullptr;

    void SetUp() override {
        t.loadInline(Json{{"entities", Json::array()}});
        top = &t->scene().createEntity("top");
        middle = &t->scene().createEntity("middle", top);
        leaf = &t->scene().createEntity("leaf", middle);
        top->transform().setPosition({1.5f, -2.25f, 3.0f});
        middle->transform().setLocalPosition({0.3f, 0.7f, -1.1f});
        // A turn together with an uneven scale makes a wrong order of operations visible; with
        // plain offsets many mistakes would cancel out.
        middle->transform().setLocalEulerAngles({10.0f, 33.0f, -7.0f});
        middle->transform().setLocalScale({1.2f, 0.8f, 2.0f});
        leaf->transform().setLocalPosition({-0.4f, 0.25f, 0.9f});
    }
    // Bit for bit what the whole matrix says, whichever way it was read first.
    void expectExact(const Entity& e) {
        // Column 3 of the matrix holds its translation, which is where the transform's origin lies
        // in the world.
        const glm::vec3 expected(expectedWorld(e.transform())[3]);
        // Has to come before the matrix is asked for, or a position read on its own would go
        // untested.
        EXPECT_EQ(e.transform().position(), expected) << e.name();
        EXPECT_EQ(glm::vec3(e.transform().localToWorld()[3]), expected) << e.name();
        EXPECT_EQ(e.transform().position(), expected) << e.name() << " after the matrix";
    }
};

TEST_F(TransformPosition, MatchesTheWholeMatrixToTheBitAfterEveryKindOfChange) {
    expectExact(*leaf);
    // Each change lands on a transform whose position alone was read last.
    const std::function<void()> changes[] = {
        [&] { top->transform().setPosition({-4.0f, 0.5f, 2.0f}); },
        [&] { middle->transform().rotate({0.0f, 1.0f, 0.0f}, 25.0f); },
        [&] { middle->transform().setLocalScale({0.5f, 3.0f, 1.0f}); },
        [&] { leaf->transform().setLocalPosition({2.0f, -1.0f, 0.125f}); },
        [&] { top->transform().lookAt({10.0f, 1.0f, -3.0f}); },
        [&] { middle->transform().lookAlong({-2.0f, 0.5f, 1.0f}); },
        [&] { leaf->transform().setParent(&top->transform()); },
        [&] { leaf->transform().setParent(&middle->transform(), false); },
    };
    // The changes run on without a reset, so each starts from the pose the one before left behind.
    // The last one puts the leaf back under the middle, which gives the second round the same
    // hierarchy as the first.
    for (Entity* readFirst : {leaf, middle})
        for (const auto& change : changes) {
            // Moving the top leaves everything below with only its position read, once asked.
            const glm::vec3 scale = top->transform().localScale();
            // Two real changes are needed to get the starting scale back, since setting the held
            // value again counts as no change. Doubling and restoring is exact in floating point.
            top->transform().setLocalScale(scale * 2.0f);
            top->transform().setLocalScale(scale);
            (void)readFirst->transform().position();
            change();
            expectExact(*leaf);
            expectExact(*middle);
            expectExact(*top);
        }
}

TEST_F(TransformPosition, AParentMovedAfterOnlyTheChildPositionWasReadMovesTheGrandchild) {
    Entity& below = t->scene().createEntity("below", leaf);
    below.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    const glm::vec3 before = below.transform().position();
    (void)leaf->transform().position(); // the leaf's position is known, its matrix is not
    middle->transform().translate({0.0f, 0.0f, 5.0f}, Space::World);
    // A shift in world space is not turned or scaled by the parents, so the grandchild gains the
    // full 5 in z, up to rounding.
    EXPECT_NEAR(below.transform().position().z, before.z + 5.0f, 1e-4f);
    expectExact(below);
}

TEST_F(TransformPosition, ReapplyingTheHeldValuesIsNoChange) {
    Transform& middlePose = middle->transform();
    (void)leaf->transform().localToWorld();
    const unsigned before = middlePose.version();
    middlePose.setLocalPosition(middlePose.localPosition());
    middlePose.setLocalRotation(middlePose.localRotation());
    middlePose.setLocalScale(middlePose.localScale());
    // An unmoved version shows that none of the three setters took its own held value for a
    // change.
    EXPECT_EQ(middlePose.version(), before);
    // -0 in place of 0 is a different value to store.
    leaf->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    const unsigned atZero = leaf->transform().version();
    // The two zeros are equal under ==, so a setter that compared with it would skip this store.
    leaf->transform().setLocalPosition({-0.0f, 0.0f, 0.0f});
    EXPECT_NE(leaf->transform().version(), atZero);
}

TEST_F(TransformPosition, ALookTakesThePoseOfTheMomentItWasAsked) {
    Transform& turned = leaf->transform();
    // Made unit length because it is compared below with forward(), which is a unit vector.
    const glm::vec3 along = glm::normalize(glm::vec3(1.0f, 0.2f, -3.0f));
    turned.lookAlong(along);
    // The parent turns before anyone reads the look: the leaf turns with it.
    const glm::quat extra = glm::angleAxis(glm::radians(25.0f), glm::vec3(0, 1, 0));
    // Multiplied from the left, this is a turn in world space, so the leaf's direction becomes
    // extra * along. A look worked out only on the next read, against the parent's new turn, would
    // give along itself.
    middle->transform().setRotation(extra * middle->transform().rotation());
    EXPECT_NEAR(glm::distance(turned.forward(), extra * along), 0.0f, 1e-5f);

    // Setting back the turn held before a look undoes the look.
    const glm::quat held = turned.localRotation();
    turned.lookAlong({0.0f, 0.0f, 1.0f});
    // Nothing reads the rotation between the look and this line. A setter that compared held with
    // the turn stored before the look would see no change and leave the look in force.
    turned.setLocalRotation(held);
    EXPECT_EQ(turned.localRotation(), held);
    EXPECT_NEAR(glm::distance(turned.forward(), extra * along), 0.0f, 1e-5f);
}

TEST_F(TransformPosition, ATopLevelMinusZeroReadsAsZeroWhetherTheMatrixIsCachedOrNot) {
    top->transform().setPosition({-0.0f, 1.0f, 2.0f});
    // Read before the matrix is asked for; the same read after it must not differ even in the sign
    // of zero.
    const float fresh = top->transform().position().x;
    (void)top->transform().localToWorld();
    const float cached = top->transform().position().x;
    // The sign bit is tested because == cannot tell -0 from 0.
    EXPECT_FALSE(std::signbit(fresh));
    EXPECT_FALSE(std::signbit(cached));
}

} // namespace
} // namespace tf::test
