#pragma once
// A screen-space canvas on a known screen, and helpers to build widgets under it.
#include <string>

#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

namespace ui_test {

class UiFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(400, 300);
        canvas = MakeCanvas("Canvas", 0);
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortingOrder = sortingOrder;
        engine::UiSystem::UpdateCanvases();
        return c;
    }

    // A rect of `size` whose bottom-left corner sits at `bottomLeft` in its parent's rect,
    // measured from the parent's bottom-left corner.
    engine::RectTransform* Make(const std::string& name, engine::Transform* parent, engine::Vector2 bottomLeft,
                                engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(bottomLeft);
        return rt;
    }

    engine::RectTransform* root() const { return canvas->rectTransform(); }

    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
