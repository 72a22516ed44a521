// 2D queries: ray casts find the nearest collider; overlaps and point hits respect layers,
// enabled flags, activity, rotation and scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;
using testing_support::EngineTest;

// Builds small scenes of box and circle colliders and asks Physics2D, or a collider itself, what
// lies on a ray, under a point or within a shape. The helpers return the collider they made, so a
// test can compare a query's answer by identity and later move, disable or destroy that same
// collider. Expected numbers come from the edges of the shapes, which sit half a size or one
// radius from the centre. No test registers anything with the physics code: adding the component
// is enough for the queries to find it.
class Physics2DTest : public EngineTest {
protected:
    // The object stands at the given position with no rotation, so a box at x 5 of width 2 covers
    // x 4 to 6. The z part does not move the outline but counts in the ordering of point hits.
    BoxCollider2D* Box(const char* name, Vector3 at, Vector2 size, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        go->setLayer(layer);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    CircleCollider2D* Circle(const char* name, Vector3 at, float radius, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        go->setLayer(layer);
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->radius = radius;
        return circle;
    }
};

// The far box is created first, so a query that answered in creation order would fail here. The
// near box is 2 wide around x 5, which puts the face the ray meets at x 4, with its normal
// pointing back along -x.
TEST_F(Physics2DTest, RaycastHitsTheNearestColliderWithItsPointAndNormal) {
    Box("far", {10, 0, 0}, {2, 2});
    BoxCollider2D* nearBox = Box("near", {5, 0, 0}, {2, 2});
    Circle("behind", {-5, 0, 0}, 1);
    const auto hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hit.transform(), nearBox->transform());

    // The list holds hits sorted by distance, near at 4 and far at 9. The circle at x -5 is on the
    // ray's line but behind its origin, so it is not counted.
    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->name(), "near");
    EXPECT_EQ(all[1].collider->name(), "far");

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.5f));  // too short
    // The direction has length 2, yet the distance is still 4, from the origin to the circle's
    // edge at x -4. Distances are world units, not multiples of the direction vector.
    const auto circleHit = Physics2D::Raycast({0, 0}, {-2, 0});  // direction need not be a unit
    ASSERT_TRUE(circleHit);
    EXPECT_NEAR(circleHit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(circleHit.normal.x, 1.0f, 1e-5f);
}

// Three boxes stand in one row, so each filter that removes the front one reveals the next. The
// same ray then has a different answer after every change.
TEST_F(Physics2DTest, RaycastRespectsLayersEnabledAndActivity) {
    const int enemies = LayerMask::AddLayer("Enemies");
    BoxCollider2D* first = Box("first", {2, 0, 0}, {1, 1});
    BoxCollider2D* enemy = Box("enemy", {4, 0, 0}, {1, 1}, enemies);
    Box("last", {6, 0, 0}, {1, 1});
    // The mask names the layers to hit. The box at x 2 is nearer but on layer 0, so the ray passes
    // through it to the enemy box.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, INFINITY, LayerMask::GetMask({"Enemies"})).collider, enemy);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, INFINITY, ~LayerMask::GetMask({"Enemies"})).collider, first);
    first->setEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, enemy);
    // Turning off the object hides its collider although the collider's own enabled flag is
    // untouched. With the first box still disabled, only the last one remains.
    enemy->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "last");
    // Enabling the collider again brings it back into the queries at once, with no step in
    // between.
    first->setEnabled(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, first);
}

// The room covers -2 to 2 on both axes. The 3D ray cast treats this case the other way: there a
// ray that starts inside a box misses it.
TEST_F(Physics2DTest, ARayStartingInsideHitsAtItsOriginAndAZeroDirectionTestsThePoint) {
    BoxCollider2D* room = Box("room", {0, 0, 0}, {4, 4});
    const auto inside = Physics2D::Raycast({1, 1}, {0, 1});
    EXPECT_EQ(inside.collider, room);
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.point, Vector2(1, 1));
    // A tap on the world casts along the camera's view, which has no 2D part.
    EXPECT_EQ(Physics2D::Raycast({1.5f, -1.5f}, Vector2::zero()).collider, room);
    // x 2.5 is past the room's edge at 2. A zero direction has no length to travel along, so only
    // the origin itself is tested.
    EXPECT_FALSE(Physics2D::Raycast({2.5f, 0}, Vector2::zero()));
}

TEST_F(Physics2DTest, CollidersFollowTheirTransformsRotationScaleAndOffset) {
    BoxCollider2D* bar = Box("bar", {0, 0, 0}, {4, 0.5f});
    // The half sizes 2 and 0.25 swap axes: 1.8 up is now within 2, while 1.8 to the side is far
    // beyond 0.25.
    bar->transform()->setEulerAngles({0, 0, 90});  // now tall and thin
    EXPECT_TRUE(bar->OverlapPoint({0, 1.8f}));
    EXPECT_FALSE(bar->OverlapPoint({1.8f, 0}));

    GameObject* parent = GameObject::Create("parent");
    parent->transform()->setLocalScale({2, 2, 1});
    parent->transform()->setPosition({10, 0, 0});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->setLocalPosition({0, 0, 0});
    // The parent's scale of 2 applies to both offset and radius: the centre is at 10 + 1 * 2 = 12
    // and the radius is 0.5 * 2 = 1. The circle therefore covers x 11 to 13, which holds 12.9 but
    // not 10.9.
    auto* circle = child->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    circle->offset = {1, 0};  // local: two world units right of the parent
    EXPECT_TRUE(circle->OverlapPoint({12.9f, 0}));
    EXPECT_FALSE(circle->OverlapPoint({11.0f - 0.1f, 0}));
    // The bounds are in world space, so they show the scaled circle: left edge 11, width 2.
    const engine::Rect b = circle->bounds();
    EXPECT_NEAR(b.xMin(), 11.0f, 1e-5f);
    EXPECT_NEAR(b.width, 2.0f, 1e-5f);

    auto* mirrored = Box("mirrored", {0, 10, 0}, {2, 2});
    // A negative scale flips the box but must not give it negative extents, or no point would
    // count as inside.
    mirrored->transform()->setLocalScale({-1, 1, 1});
    EXPECT_TRUE(mirrored->OverlapPoint({0.5f, 10.5f}));
}

// The loot box's left edge is at x 2.5 and the coin's lowest point at y 2.5. The query shapes stop
// just short of those edges or just past them.
TEST_F(Physics2DTest, OverlapsFindShapesAndRespectLayers) {
    const int loot = LayerMask::AddLayer("Loot");
    BoxCollider2D* box = Box("box", {3, 0, 0}, {1, 1}, loot);
    CircleCollider2D* coin = Circle("coin", {0, 3, 0}, 0.5f, loot);
    Box("wall", {-3, 0, 0}, {1, 1});
    const int lootMask = LayerMask::GetMask({"Loot"});

    // This box reaches 2 + 0.6 = 2.6 and touches the edge at 2.5; the next reaches only 1.6 + 0.5
    // = 2.1.
    EXPECT_EQ(Physics2D::OverlapBox({2, 0}, {1.2f, 0.2f}, 0, lootMask), box);
    EXPECT_EQ(Physics2D::OverlapBox({1.6f, 0}, {1.0f, 0.2f}, 0, lootMask), nullptr);
    // Turned upright, a long thin box no longer reaches sideways.
    EXPECT_EQ(Physics2D::OverlapBox({1.2f, 0}, {2.8f, 0.2f}, 0, lootMask), box);
    // The angle is in degrees. Upright, the half width is 0.1, so the box ends at x 1.3 instead of
    // 2.6.
    EXPECT_EQ(Physics2D::OverlapBox({1.2f, 0}, {2.8f, 0.2f}, 90, lootMask), nullptr);
    // A radius of 0.6 reaches y 2.6 and meets the coin; 0.4 stops at 2.4.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 2.0f}, 0.6f, lootMask), coin);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 2.0f}, 0.4f, lootMask), nullptr);
    // The wall is right under this circle, but the mask leaves out its layer. The next call passes
    // no mask and finds it.
    EXPECT_EQ(Physics2D::OverlapCircle({-3, 0}, 1.0f, lootMask), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({-3, 0}, 1.0f)->name(), "wall");
    // Box, coin and wall each begin 2.5 from the origin, so a radius of 3.1 reaches all three even
    // though it barely passes their centres.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 3.1f).size(), 3u);
    box->setEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 3.1f).size(), 2u);
}

// Lower z is nearer the viewer. The colliders are created back, front, middle, so the expected
// order can only come from sorting by z.
TEST_F(Physics2DTest, PointHitsAreOrderedFrontFirst) {
    Box("back", {0, 0, 5}, {2, 2});
    Box("front", {0, 0, -1}, {2, 2});
    // The point is about 0.71 from the circle's centre, inside its radius of 1.
    Circle("middle", {0, 0, 0}, 1);
    Box("elsewhere", {5, 5, 0}, {1, 1});
    std::vector<std::string> names;
    for (Collider2D* c : Physics2D::OverlapPointAll({0.5f, 0.5f})) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"front", "middle", "back"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f})->name(), "front");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
}

TEST_F(Physics2DTest, DestroyedCollidersLeaveTheQueries) {
    BoxCollider2D* box = Box("box", {0, 0, 0}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    // Destruction is only checked after a step has run; the test makes no promise about queries
    // between the two calls.
    engine::Object::Destroy(box->gameObject());
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

// This test has no fixture, so it resets the runtime itself at both ends: added layer names are
// shared state and would otherwise change the numbers handed out here or in a later test.
TEST(LayerMaskTest, NamesAndMasks) {
    engine::Runtime::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    // An unknown name adds no bit and does not spoil the rest: bit 0 and bit 5 give 33.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Nope"}), 1 | (1 << 5));
    // Without an index, the name takes the first free user layer, which begins at 8.
    EXPECT_EQ(LayerMask::AddLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::AddLayer("Loot", 12), 12);
    EXPECT_EQ(LayerMask::AddLayer("Enemy"), 8);      // already known
    // A refused name gets -1, the same answer NameToLayer gives for an unknown one, so a result
    // must be checked before it is used as a shift count.
    EXPECT_EQ(LayerMask::AddLayer("Clash", 12), -1);  // taken
    EXPECT_EQ(LayerMask::AddLayer("Low", 3), -1);     // not a user layer
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Loot"}), (1 << 8) | (1 << 12));
    EXPECT_EQ(LayerMask::LayerToName(12), "Loot");
    engine::Runtime::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
}

}  // namespace
