#include "game/scenes/loading/SaveErrorNotice.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

// Over the consent panel (100) and the withdrawal confirmation (110).
constexpr int kSortingOrder = 120;

// What is on screen, for the copy: when it appeared (real time) and what it says.
struct Shown {
    double since = -1;
    std::string text;
};
Shown& Current() {
    static Shown s;
    return s;
}

}  // namespace

engine::Text* SaveErrorNotice::Build(engine::Transform* parent, bool withNotice) {
    using engine::Color;
    // At the top of the screen, clear of the consent panel's window.
    engine::RectTransform* rect = ui::Rect("ErrorText", parent, {0.5f, 1}, {1000, 170}, {0, -170});
    auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    // A danger-red ribbon, drawn under the text on the same object, so both show and hide together.
    ui::Panel(rect, Color::FromRgba8(150, 36, 28, 245));
    engine::Text* text = ui::Label(rect, "", 40, engine::TextAnchor::MiddleCenter, Color::FromRgba8(255, 232, 222));
    text->fontStyle = engine::FontStyle::Bold;
    if (withNotice) {
        rect->gameObject()->AddComponent<SaveErrorNotice>()->text = text;
        Current() = Shown{};  // a new loading screen: nothing shown yet
    }
    return text;
}

void SaveErrorNotice::OnEnable() {
    Current().since = engine::Time::realtimeSinceStartup();
    Current().text.clear();
}

void SaveErrorNotice::LateUpdate() {
    if (text) Current().text = text->text;
}

void SaveErrorNotice::CarryOver() {
    Shown& shown = Current();
    const double left = shown.since < 0 ? 0 : ShownSeconds - (engine::Time::realtimeSinceStartup() - shown.since);
    shown.since = -1;
    if (left <= 0 || shown.text.empty()) return;
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(CarriedName);
    engine::GameObject::DontDestroyOnLoad(root);
    ui::ScreenCanvas(root, kSortingOrder);
    Build(root->transform(), false)->text = shown.text;
    engine::Ref<engine::GameObject> self(root);
    engine::Tweens::DelayedCall(static_cast<float>(left), [self] {
        if (self) engine::Object::Destroy(self.get());
    }).SetLink(root);
}

}  // namespace game
