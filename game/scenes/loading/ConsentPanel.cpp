/*
 * Builds two privacy screens and registers each as a template: the consent panel under an address,
 * and the notice of a withdrawn consent under a fixed name. The consent panel lays out its text
 * and passes the two answers to RODOInfoPanelController, which decides what they mean. The notice
 * has no buttons and closes itself after a delay. Callbacks in both hold a Ref and test it first,
 * because a tap or a timer may arrive after the component is gone.
 */
#include "game/scenes/loading/ConsentPanel.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/runtime/Ref.h"
#include "game/scenes/UiParts.h"
#include "game/services/RODOInfoPanelController.h"
#include "game/services/RODOPrivacyMenu.h"

namespace game {

namespace {
// The text has to fit the well on a single page, since the page counter below is hidden and no
// paging buttons are built.
constexpr const char* TermsText =
    "Holdout keeps your progress on this device and records anonymous statistics of how the game is "
    "played, so that we can balance and improve it. Advertisements you choose to watch come from our "
    "advertising partner. Nothing you type or store is shared.\n\n"
    "By tapping Agree you accept our privacy policy. You can read it, and withdraw your consent, at any "
    "time from the privacy menu in the settings.";
}

// Sorting order 100 puts the panel over the loading screen, which uses 95, and under the
// withdrawal notice at 110. The root carries its own canvas, so this order does not depend on the
// parent.
engine::GameObject* BuildConsentPanel(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("RODO_Info", parent);
    engine::Canvas* canvas = ui::ScreenCanvas(root, 100);
    // The panel switches its canvas on when it starts.
    canvas->setEnabled(false);
    auto* controller = root->AddComponent<RODOInfoPanelController>();
    engine::Ref<RODOInfoPanelController> panel(controller);

    engine::RectTransform* shade = ui::Rect("Background", root->transform(), {0.5f, 0.5f}, {0, 0});
    // The rect is created with no size and gets its extent here; without the stretch the shade
    // would cover nothing.
    shade->Stretch();
    ui::Panel(shade, ui::colors::Dim);

    engine::RectTransform* window = ui::Window("Window", root->transform(), {0.5f, 0.5f}, {940, 1120}, {0, -90});
    ui::TitleRibbon(window, "Privacy");
    // The insets leave room for the title ribbon above and the buttons below: the well ends 280
    // above the window's bottom edge, while the buttons reach up to 150 + 75 = 225.
    engine::RectTransform* terms = ui::Well("TermsWell", window, 56, 280, 56, 130);
    ui::Label(ui::Fill("Terms", terms, 36, 30, 36, 34), TermsText, ui::type::Body, engine::TextAnchor::UpperLeft,
              ui::colors::Cream);
    // The terms are one page: the panel keeps its page count, but a "1 / 1" under them would only
    // look like a pager that does nothing.
    controller->agreementCounter = ui::Label(ui::Rect("Counter", window, {0.5f, 0}, {300, 60}, {0, 280}), "",
                                             ui::type::Small, engine::TextAnchor::MiddleCenter, ui::colors::Parchment);
    controller->agreementCounter->gameObject()->SetActive(false);
    ui::RaisedButton("DisagreeButton", window, {0.5f, 0}, {380, 150}, {-210, 150}, "Disagree", ui::ButtonStyle::Danger,
                     [panel] { if (panel) panel->OnDisagreeButtonPressed(); });
    ui::RaisedButton("AgreeButton", window, {0.5f, 0}, {380, 150}, {210, 150}, "Agree", ui::ButtonStyle::Action,
                     [panel] { if (panel) panel->OnAgreeButtonPressed(); });
    return root;
}

void RegisterConsentPanel(const std::string& address) {
    // With no address there is nothing to load the panel by, so the call registers nothing and
    // reports nothing.
    if (address.empty()) return;
    engine::Addressables::RegisterTemplate(address, [](engine::Transform* parent) { return BuildConsentPanel(parent); });
}

}  // namespace game

namespace game {

namespace {
// Its "animation": shown for a moment, then it removes itself as the animation's end event would.
constexpr float ConfirmationSeconds = 2.0f;

engine::GameObject* BuildCancelConsentConfirmation(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("RODOCancelConsentSucessfully", parent);
    // Under a parent the notice is drawn by the parent's canvas; without one it needs a canvas of
    // its own to be visible.
    if (!parent) ui::ScreenCanvas(root, 110);
    auto* confirmation = root->AddComponent<RODOCancelConsentSucessfully>();
    engine::RectTransform* window = ui::Window("Window", root->transform(), {0.5f, 0.5f}, {820, 320});
    ui::ShadowLabel(ui::Rect("Text", window, {0.5f, 0.5f}, {740, 240}), "Your consent has been withdrawn.",
                    ui::type::Heading - 6);
    engine::Ref<RODOCancelConsentSucessfully> self(confirmation);
    // The link ties the delayed call to the root, so destroying the notice early also drops the
    // timer. The Ref covers the case where the component alone has gone.
    engine::Tweens::DelayedCall(ConfirmationSeconds, [self] { if (self) self->OnEndAnimation(); }).SetLink(root);
    return root;
}
}  // namespace

// Has to run before the notice is first requested by this name; the loading scene's registration
// does it.
void RegisterCancelConsentConfirmation() {
    engine::Templates::Register("RODOCancelConsentSucessfully", BuildCancelConsentConfirmation);
}

}  // namespace game
