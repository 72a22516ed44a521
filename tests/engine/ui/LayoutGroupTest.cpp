#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Bottom-left and size of a rect on the screen.
struct Box {
    float x, y, w, h;
};

Box BoxOf(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectBox(const RectTransform* rt, Box e) {
    const Box b = BoxOf(rt);
    EXPECT_NEAR(b.x, e.x, 1e-3) << rt->gameObject()->name();
    EXPECT_NEAR(b.y, e.y, 1e-3) << rt->gameObject()->name();
    EXPECT_NEAR(b.w, e.w, 1e-3) << rt->gameObject()->name();
    EXPECT_NEAR(b.h, e.h, 1e-3) << rt->gameObject()->name();
}

class LayoutGroupTest : public ui_test::UiFixture {
protected:
    // A 200 x 100 container at (100, 100) with `n` children of 30 x 20.
    template <class G>
    G* Container(int n, std::vector<RectTransform*>* children) {
        container = Make("Container", root(), {100, 100}, {200, 100});
        auto* g = container->gameObject()->AddComponent<G>();
        for (int i = 0; i < n; ++i) children->push_back(Make("Child" + std::to_string(i), container, {}, {30, 20}));
        return g;
    }
    void Layout() { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container); }
    RectTransform* container = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalPlacesChildrenInSiblingOrderWithPaddingSpacingAndAlignment) {
    std::vector<RectTransform*> kids;
    auto* g = Container<engine::HorizontalLayoutGroup>(3, &kids);
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    g->padding = {5, 7, 10, 4};
    g->spacing = 6;
    g->childAlignment = engine::TextAnchor::UpperLeft;
    Layout();
    // From the left padding, 30 wide and 6 apart; top-aligned under the top padding.
    ExpectBox(kids[0], {105, 170, 30, 20});
    ExpectBox(kids[1], {141, 170, 30, 20});
    ExpectBox(kids[2], {177, 170, 30, 20});

    // Moving a child to the front re-orders the row on the next pass.
    kids[2]->SetAsFirstSibling();
    Step();
    ExpectBox(kids[2], {105, 170, 30, 20});
    ExpectBox(kids[0], {141, 170, 30, 20});

    // Lower-right: the row ends at the right padding and sits on the bottom padding.
    g->childAlignment = engine::TextAnchor::LowerRight;
    Step();
    ExpectBox(kids[1], {100 + 200 - 7 - 30, 104, 30, 20});
    ExpectBox(kids[2], {100 + 200 - 7 - 30 - 36 - 36, 104, 30, 20});
}

TEST_F(LayoutGroupTest, VerticalControlsAndExpandsChildSizes) {
    std::vector<RectTransform*> kids;
    auto* g = Container<engine::VerticalLayoutGroup>(2, &kids);
    g->padding = {10, 10, 10, 10};
    g->spacing = 20;
    g->childControlWidth = g->childControlHeight = true;
    g->childForceExpandWidth = g->childForceExpandHeight = true;
    Layout();
    // Inner space 180 x 80; two rows share 80 - 20 = 60.
    ExpectBox(kids[0], {110, 160, 180, 30});
    ExpectBox(kids[1], {110, 110, 180, 30});

    // Preferred heights from layout elements, no expansion: rows keep them, centred.
    g->childForceExpandHeight = false;
    g->childAlignment = engine::TextAnchor::MiddleCenter;
    kids[0]->gameObject()->AddComponent<engine::LayoutElement>()->setPreferredHeight(15);
    auto* e1 = kids[1]->gameObject()->AddComponent<engine::LayoutElement>();
    e1->setPreferredHeight(25);
    Step();
    // 15 + 20 + 25 = 60 in an 80 high inner area: 10 above and below.
    ExpectBox(kids[0], {110, 100 + 100 - 10 - 10 - 15, 180, 15});
    ExpectBox(kids[1], {110, 100 + 10 + 10, 180, 25});

    // A flexible row takes the rest.
    e1->setFlexibleHeight(1);
    Step();
    ExpectBox(kids[1], {110, 110, 180, 45});

    // An ignored child is out of the layout: the remaining row is centred alone (65 spare
    // units, half of them above).
    const Box ignoredBefore = BoxOf(kids[1]);
    e1->setIgnoreLayout(true);
    Step();
    ExpectBox(kids[0], {110, 200 - 10 - 32.5f - 15, 180, 15});
    ExpectBox(kids[1], ignoredBefore);
}

TEST_F(LayoutGroupTest, GridFillsFromTheStartCornerAlongTheStartAxis) {
    struct Case {
        const char* name;
        engine::GridLayoutGroup::Corner corner;
        engine::GridLayoutGroup::Axis axis;
        int expectedColumnOfChild1, expectedRowOfChild1;  // where the second child goes
        int expectedColumnOfChild3, expectedRowOfChild3;
    };
    const Case cases[] = {
        {"upper-left, horizontal", engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Horizontal, 1, 0, 0, 1},
        {"upper-left, vertical", engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Vertical, 0, 1, 1, 1},
        {"upper-right, horizontal", engine::GridLayoutGroup::Corner::UpperRight, engine::GridLayoutGroup::Axis::Horizontal, 1, 0, 2, 1},
        {"lower-left, horizontal", engine::GridLayoutGroup::Corner::LowerLeft, engine::GridLayoutGroup::Axis::Horizontal, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RectTransform*> kids;
        auto* g = Container<engine::GridLayoutGroup>(5, &kids);
        g->cellSize = {40, 30};
        g->spacing = {4, 6};
        g->padding = {2, 0, 3, 0};
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        g->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        g->constraintCount = 3;
        Layout();
        // Three columns by two rows; cells counted from the upper-left of the grid.
        auto expectCell = [&](RectTransform* rt, int col, int row) {
            ExpectBox(rt, {100 + 2 + col * 44.0f, 200 - 3 - 30 - row * 36.0f, 40, 30});
        };
        if (c.axis == engine::GridLayoutGroup::Axis::Horizontal && c.corner == engine::GridLayoutGroup::Corner::UpperLeft)
            expectCell(kids[0], 0, 0);
        expectCell(kids[1], c.expectedColumnOfChild1, c.expectedRowOfChild1);
        expectCell(kids[3], c.expectedColumnOfChild3, c.expectedRowOfChild3);
        engine::Object::Destroy(container->gameObject());
        Step();
    }
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAContainerToItsChildren) {
    std::vector<RectTransform*> kids;
    auto* g = Container<engine::VerticalLayoutGroup>(4, &kids);
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    g->spacing = 5;
    g->padding = {0, 0, 8, 2};
    container->setPivot({0, 1});  // grows downwards from its top edge
    container->setAnchoredPosition({100, 200});
    auto* fitter = container->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    Layout();
    // 8 + 4 x 20 + 3 x 5 + 2 = 105 tall, top edge kept.
    ExpectBox(container, {100, 200 - 105, 200, 105});
    ExpectBox(kids[3], {100, 200 - 8 - 3 * 25 - 20, 30, 20});
    // One more row grows it again without being asked.
    Make("Extra", container, {}, {30, 20});
    Step();
    ExpectBox(container, {100, 200 - 130, 200, 130});
}

TEST_F(LayoutGroupTest, AspectRatioFitterKeepsTheRatio) {
    RectTransform* parent = Make("Parent", root(), {0, 0}, {300, 100});
    RectTransform* pic = Make("Pic", parent, {}, {50, 50});
    auto* f = pic->gameObject()->AddComponent<engine::AspectRatioFitter>();
    f->aspectRatio = 2;
    f->aspectMode = engine::AspectRatioFitter::AspectMode::FitInParent;
    Step();
    EXPECT_NEAR(pic->rect().width, 200, 1e-3);
    EXPECT_NEAR(pic->rect().height, 100, 1e-3);
    f->aspectMode = engine::AspectRatioFitter::AspectMode::EnvelopeParent;
    Step();
    EXPECT_NEAR(pic->rect().width, 300, 1e-3);
    EXPECT_NEAR(pic->rect().height, 150, 1e-3);
    f->aspectMode = engine::AspectRatioFitter::AspectMode::WidthControlsHeight;
    pic->SetAnchors({0, 0}, {0, 0});
    pic->setSizeDelta({80, 10});
    Step();
    EXPECT_NEAR(pic->rect().height, 40, 1e-3);
}

TEST_F(LayoutGroupTest, LayoutRunsOnlyWhenSomethingChanged) {
    std::vector<RectTransform*> kids;
    auto* g = Container<engine::HorizontalLayoutGroup>(3, &kids);
    Step();
    const auto before = engine::UiSystem::layoutRebuildCount();
    Step(5);
    EXPECT_EQ(engine::UiSystem::layoutRebuildCount(), before);
    // Moving a child is not a layout change; resizing the container or a setting is.
    kids[0]->setAnchoredPosition({1, 2});
    Step();
    EXPECT_EQ(engine::UiSystem::layoutRebuildCount(), before);
    container->setSizeDelta({250, 100});
    Step();
    EXPECT_EQ(engine::UiSystem::layoutRebuildCount(), before + 1);
    g->spacing = 3;
    Step();
    EXPECT_EQ(engine::UiSystem::layoutRebuildCount(), before + 2);
    kids[1]->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(engine::UiSystem::layoutRebuildCount(), before + 3);
}

}  // namespace
