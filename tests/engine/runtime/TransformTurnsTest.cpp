// Turning objects: look rotations, turns about an axis in the object's own or the world's axes,
// and looking at a point, as thrown items, turrets and icon animations use them.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector3;
using testing_support::EngineTest;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(QuaternionLookRotation, TurnsTheForwardAxisOntoTheDirectionWithUpKeptUp) {
    struct Case {
        Vector3 forward, up;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {0, 1, 0}}, {{-3, 0, 4}, {0, 1, 0}},
        {{1, 2, 3}, {0, 1, 0}},  {{0, -1, 0.2f}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}},  {{-1, -1, -1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::forward(), c.forward.normalized());
        const Vector3 up = q * Vector3::up();
        // Up lies in the plane of forward and the requested up, on the requested side, at a right angle.
        EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0, 1e-4f);
        EXPECT_GT(Vector3::Dot(up, c.up), -1e-4f);
        EXPECT_NEAR(Vector3::Dot(Vector3::Cross(c.forward, c.up), up), 0, 1e-4f);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5f);
    }
}

TEST(QuaternionLookRotation, DegenerateInputsStillGiveAProperRotation) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Looking straight up with up as the hint: forward is still met and the result is a rotation.
    const Quaternion q = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    ExpectNear(q * Vector3::forward(), Vector3::up());
    EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::up(), Vector3::up()), 0, 1e-4f);
}

class TransformTurnsTest : public EngineTest {};

TEST_F(TransformTurnsTest, RotateAboutAnAxisInOwnOrWorldAxes) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->setRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = GameObject::Create("child", parent->transform());

    // Own axes: the child's z axis is the world's x axis, so a turn about its own z spins around world x.
    child->transform()->Rotate(Vector3::forward(), 90, Space::Self);
    ExpectNear(child->transform()->rotation() * Vector3::up(), {0, 0, 1});
    ExpectNear(child->transform()->rotation() * Vector3::forward(), {1, 0, 0});

    // World axes: a turn about world y whatever the parent does.
    child->transform()->setRotation(Quaternion::identity());
    child->transform()->Rotate(Vector3::up(), 90, Space::World);
    ExpectNear(child->transform()->rotation() * Vector3::forward(), {1, 0, 0});

    // Repeated small turns add up (a spinning bottle) and stay normalised.
    child->transform()->setRotation(Quaternion::identity());
    for (int i = 0; i < 360; ++i) child->transform()->Rotate(Vector3::forward(), 1);
    ExpectNear(child->transform()->rotation() * Vector3::right(), {1, 0, 0}, 1e-3f);
    const Quaternion q = child->transform()->localRotation();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5f);

    child->transform()->setLocalRotation(Quaternion::identity());
    child->transform()->Rotate(Vector3{0, 0, 30});
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 30, 1e-3f);
}

TEST_F(TransformTurnsTest, LookAtPointsForwardAtTheTargetUnderARotatedParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->setPosition({1, 0, 0});
    parent->transform()->setRotation(Quaternion::Euler(0, 0, 45));
    GameObject* turret = GameObject::Create("turret", parent->transform());
    turret->transform()->setLocalPosition({0, 2, 0});
    GameObject* target = GameObject::Create("target");
    target->transform()->setPosition({5, 5, 5});

    turret->transform()->LookAt(*target->transform());
    const Vector3 toTarget = (target->transform()->position() - turret->transform()->position()).normalized();
    ExpectNear(turret->transform()->rotation() * Vector3::forward(), toTarget);

    // A target at the object's own position keeps the rotation.
    const Quaternion before = turret->transform()->rotation();
    turret->transform()->LookAt(turret->transform()->position());
    EXPECT_EQ(turret->transform()->rotation(), before);
}

TEST_F(TransformTurnsTest, TranslateInOwnAxesFollowsTheRotation) {
    GameObject* go = GameObject::Create("mover");
    go->transform()->setRotation(Quaternion::Euler(0, 0, 90));
    go->transform()->Translate({1, 0, 0}, Space::Self);
    ExpectNear(go->transform()->position(), {0, 1, 0});
    go->transform()->Translate({1, 0, 0}, Space::World);
    ExpectNear(go->transform()->position(), {1, 1, 0});
}

}  // namespace
