// 3D queries: rays against boxes and planes, and picking through a perspective camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Plane;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;
using testing_support::EngineTest;

// Places boxes in a 3D scene and checks which one a ray meets, how far along and on which face.
// The helper returns the collider, so tests can identify a hit and then change the box it belongs
// to. Planes are tested as plain values without any scene object. The last test joins the parts,
// going from a world point to the screen and back through a camera ray to both a box and a plane.
class Physics3DTest : public EngineTest {
protected:
    BoxCollider* Box(const char* name, Vector3 at, Vector3 size = {1, 1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
};

// A unit box at z 5 has its front face at 4.5, with the normal facing the ray's origin. The box
// behind the origin never counts, so the full list has two entries.
TEST_F(Physics3DTest, RayHitsTheNearestBoxAhead) {
    Box("behind", {0, 0, -5});
    BoxCollider* nearBox = Box("near", {0, 0, 5});
    Box("far", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    EXPECT_EQ(Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}).size(), 2u);
    // The limit of 4 ends the ray half a unit before the near box.
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 4.0f));
    nearBox->setEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->name(), "far");
}

// The 2D ray cast reports such a start as a hit at distance 0, so code moved between the two must
// not rely on that.
TEST_F(Physics3DTest, ARayFromInsideABoxDoesNotHitIt) {
    Box("around", {0, 0, 0}, {4, 4, 4});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, hit));
}

TEST_F(Physics3DTest, BoxesFollowRotationScaleAndCentre) {
    BoxCollider* plank = Box("plank", {0, 0, 5}, {4, 0.2f, 0.2f});
    // The half length of 2 now lies along y and only 0.1 along x, so a ray at height 1.5 hits and
    // one 1.5 to the side misses.
    plank->transform()->setEulerAngles({0, 0, 90});  // stands upright
    EXPECT_TRUE(Physics::Raycast(Ray{{0, 1.5f, 0}, {0, 0, 1}}));
    EXPECT_FALSE(Physics::Raycast(Ray{{1.5f, 0, 0}, {0, 0, 1}}));
    // Scale applies before rotation: the local height 0.2 becomes 2, giving a half width of 1 in
    // world x, which takes in 0.9.
    plank->transform()->setLocalScale({1, 10, 1});  // local y is now world x
    EXPECT_TRUE(Physics::Raycast(Ray{{0.9f, 0, 0}, {0, 0, 1}}));
    // The centre is a local offset. Neither the turn about z nor the z scale of 1 alters it, so
    // the box's middle is at 5 + 3 = 8 and its front at 7.9.
    plank->center = {0, 0, 3};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 7.9f, 1e-4f);
}

TEST_F(Physics3DTest, PlaneRaycast) {
    const Plane ground({0, 1, 0}, {0, 2, 0});
    float enter = 0;
    // The ray falls 8 units at 45 degrees, so it travels 8 * sqrt(2), about 11.31, to the plane at
    // y 2.
    EXPECT_TRUE(ground.Raycast(Ray{{0, 10, 0}, Vector3{0, -1, 1}.normalized()}, enter));
    EXPECT_NEAR(enter, 8.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray{{0, 10, 0}, {1, 0, 0}}, enter));  // parallel
    EXPECT_EQ(enter, 0.0f);
    // The result is false, yet the distance is still written, as -8. Callers must test the
    // returned value rather than the distance alone.
    EXPECT_FALSE(ground.Raycast(Ray{{0, 10, 0}, {0, 1, 0}}, enter));  // pointing away
    EXPECT_NEAR(enter, -8.0f, 1e-5f);
    EXPECT_NEAR(ground.GetDistanceToPoint({5, 5, 5}), 3.0f, 1e-5f);
}

TEST_F(Physics3DTest, AScreenPointRayPicksTheBoxDrawnThere) {
    engine::Screen::SetSize(400, 800);
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->setTag("MainCamera");
    camObject->transform()->setPosition({0, 10, -10});
    camObject->transform()->setEulerAngles({45, 0, 0});
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->orthographic = false;
    // The two boxes mirror each other in x, so a ray with left and right swapped would pick the
    // wrong one.
    BoxCollider* slot = Box("slot", {2, 0, 3});
    Box("other", {-2, 0, 3});
    // The point is the middle of the slot's top face: the box is 1 high around y 0.
    const Vector3 screen = camera->WorldToScreenPoint({2, 0.5f, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y}), hit));
    EXPECT_EQ(hit.collider, slot);
    // The same ray reaches the ground plane where the box stands.
    float enter = 0;
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    // The plane lies level with that top face, so the ray must come back to the very point that
    // was projected.
    ASSERT_TRUE(Plane({0, 1, 0}, {0, 0.5f, 0}).Raycast(ray, enter));
    EXPECT_NEAR(Vector3::Distance(ray.GetPoint(enter), {2, 0.5f, 3}), 0.0f, 1e-3f);
}

}  // namespace
