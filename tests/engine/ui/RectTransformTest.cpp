/*
 * Checks where rects end up on a 400 x 300 screen once anchors, pivot, anchored position and size
 * have been combined. Most tests build a small tree under the fixture's root with Make, change one
 * or two properties and compare world corners, which are in screen pixels with y counted upwards.
 * Make hands back a rect anchored and pivoted at its parent's bottom-left, and the expected
 * numbers build on that. The last tests cover screen-point queries and the canvas scale, where
 * rect units and pixels differ.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using ui_test::UiFixture;

// Corners run clockwise from the bottom-left: 0 bottom-left, 1 top-left, 2 top-right, 3
// bottom-right. The check holds only for upright rects, because a turned one no longer shares its
// x and y values between corners.
void ExpectCorners(const RectTransform* rt, Vector2 min, Vector2 max) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, min.x, 1e-3);
    EXPECT_NEAR(c[0].y, min.y, 1e-3);
    EXPECT_NEAR(c[1].x, min.x, 1e-3);
    EXPECT_NEAR(c[1].y, max.y, 1e-3);
    EXPECT_NEAR(c[2].x, max.x, 1e-3);
    EXPECT_NEAR(c[2].y, max.y, 1e-3);
    EXPECT_NEAR(c[3].x, max.x, 1e-3);
    EXPECT_NEAR(c[3].y, min.y, 1e-3);
}

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, RootCanvasSpansTheScreenInPixels) {
    ExpectCorners(root(), {0, 0}, {400, 300});
}

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector2 min, max;  // expected world corners on the 400 x 300 screen
    };
    // sizeDelta is added to the span between the anchors: stretched over 400 with -20 gives 380,
    // centred from 10 to 390. The anchored position places the pivot: in the last case the pivot
    // lies 10 right of and 30 above the bottom-left of a 40 x 40 rect, so at (100, 100) the rect
    // starts at (90, 70).
    const Case cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 125}, {250, 175}},
        {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {40, 30}, {350, 250}, {390, 280}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {390, 280}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 60}, {0, 5}, {400, 65}},
        {"offset pivot moves the rect", {0, 0}, {0, 0}, {0.25f, 0.75f}, {100, 100}, {40, 40}, {90, 70}, {130, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Make(c.name, root(), {}, {});
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchoredPosition);
        ExpectCorners(rt, c.min, c.max);
    }
}

TEST_F(RectTransformTest, ChildFollowsWhenTheParentResizes) {
    RectTransform* panel = Make("Panel", root(), {100, 100}, {200, 100});
    RectTransform* child = Make("Child", panel, {}, {});
    child->SetAnchors({1, 0}, {1, 1});  // a strip along the right edge
    child->setPivot({1, 0.5f});
    // With the anchors spread vertically, a height delta of 0 means exactly the parent's height,
    // while the width of 20 is absolute because both anchors share x = 1.
    child->setSizeDelta({20, 0});
    ExpectCorners(child, {280, 100}, {300, 200});
    // The panel grows from its bottom-left pivot, so its right edge moves to 100 + 300 = 400 and
    // its top to 250. The child's corners are read again without an update step in between.
    panel->setSizeDelta({300, 150});
    ExpectCorners(child, {380, 100}, {400, 250});
}

TEST_F(RectTransformTest, WorldPositionMovesTheAnchoredPosition) {
    RectTransform* panel = Make("Panel", root(), {50, 50}, {200, 100});
    RectTransform* icon = Make("Icon", panel, {10, 10}, {20, 20});
    icon->setPivot({0.5f, 0.5f});
    // The world position is that of the pivot, not of a corner, so the 20 x 20 icon ends up
    // reaching 10 to each side of (200, 120).
    icon->setPosition({200, 120, 0});  // what a move tween does
    EXPECT_NEAR(icon->position().x, 200, 1e-3);
    EXPECT_NEAR(icon->position().y, 120, 1e-3);
    // The pivot now sits 150, 70 from the panel's bottom-left, where the anchor is.
    EXPECT_NEAR(icon->anchoredPosition().x, 150, 1e-3);
    EXPECT_NEAR(icon->anchoredPosition().y, 70, 1e-3);
    ExpectCorners(icon, {190, 110}, {210, 130});
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacement) {
    RectTransform* a = Make("A", root(), {0, 0}, {100, 100});
    RectTransform* b = Make("B", root(), {200, 100}, {100, 100});
    RectTransform* item = Make("Item", a, {30, 40}, {10, 10});
    // Keeping the world placement rewrites the anchored position against the new parent: 30 - 200
    // = -170 across and 40 - 100 = -60 up.
    item->SetParent(b, true);
    ExpectCorners(item, {30, 40}, {40, 50});
    EXPECT_NEAR(item->anchoredPosition().x, -170, 1e-3);
    item->SetParent(a, false);  // keeps its anchored values instead
    ExpectCorners(item, {-170, -60}, {-160, -50});
}

TEST_F(RectTransformTest, OffsetsAndInsetsFromEdges) {
    RectTransform* rt = Make("R", root(), {}, {});
    rt->Stretch();
    // Offsets are measured from the anchors, here the parent's corners, so a margin at the right
    // or top is negative: 400 - 30 = 370 and 300 - 40 = 260.
    rt->setOffsetMin({10, 20});
    rt->setOffsetMax({-30, -40});
    ExpectCorners(rt, {10, 20}, {370, 260});
    // An inset changes one axis only. The top edge goes to 300 - 15 = 285 and the bottom to 285 -
    // 50 = 235, while the horizontal margins stay until the Left call replaces them.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    ExpectCorners(rt, {10, 235}, {370, 285});
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 25);
    ExpectCorners(rt, {5, 235}, {30, 285});
}

TEST_F(RectTransformTest, ScreenPointsInsideRectsAndLocalPoints) {
    RectTransform* rt = Make("R", root(), {100, 100}, {50, 40});
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rt, {100, 100}));
    // This is exactly the top-right corner, so the far edges count as inside.
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rt, {150, 140}));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rt, {151, 120}));
    Vector2 local;
    // The local point is relative to the pivot, still at the bottom-left here, hence (110 - 100,
    // 130 - 100).
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {110, 130}, nullptr, &local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 30, 1e-3);
    // A turned rect: a quarter turn about its centre (a pivot change keeps the anchored
    // position, so the rect is put back where it was).
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition({125, 120});
    // Turned, the 50 x 40 rect covers x 105 to 145 and y 95 to 145. Each point below would give
    // the opposite answer on the unturned rect, so a test against the upright bounds fails both.
    rt->setLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rt, {125, 142}));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rt, {148, 120}));
}

TEST_F(RectTransformTest, CanvasScalerMatchesTheReferenceResolution) {
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    // 0 matches the width alone: 400 / 800 = 0.5. The root's rect is then 800 x 600 in canvas
    // units, though its world corners still span the screen's pixels.
    scaler->matchWidthOrHeight = 0;
    engine::UiSystem::UpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_NEAR(root()->rect().width, 800, 1e-3);
    EXPECT_NEAR(root()->rect().height, 600, 1e-3);
    ExpectCorners(root(), {0, 0}, {400, 300});
    // Matching the height of a 400-high reference on a 300-high screen.
    scaler->referenceResolution = {800, 400};
    // 1 matches the height alone: 300 / 400 = 0.75, so a child of 100 units covers 75 pixels.
    scaler->matchWidthOrHeight = 1;
    engine::UiSystem::UpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.75f);
    RectTransform* child = Make("C", root(), {0, 0}, {100, 100});
    ExpectCorners(child, {0, 0}, {75, 75});
}

}  // namespace
