/*
 * Assembles a canvas of stacked full-size layers and hands every piece to two components.
 * MakePanel makes one variant of the window's content, and BuildTutorialOverlay calls it four
 * times, copying the returned object and texts into the fields of DefaultTutorialInfo_UI. That
 * component, the layers and the button then go to the Tutorial_UI that is returned. Header and
 * main text are left blank here, so they have to be set before a panel is shown.
 */
#include "game/scenes/quests/TutorialOverlay.h"

#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/quests/DefaultTutorialInfo_UI.h"
#include "game/quests/Tutorial_UI.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

struct InfoPanel {
    engine::GameObject* panel;
    engine::Text* header;
    engine::Text* main;
};

InfoPanel MakePanel(engine::Transform* window, const std::string& name, const std::string& icon, engine::Color headerColor) {
    engine::RectTransform* panel = Fill(name, window);
    Picture(Rect("Icon", panel, {0.5f, 1}, {150, 150}, {0, 4}), icon);
    engine::Text* header = ShadowLabel(Fill("Header", panel, 60, 400, 60, 110), "", type::Heading,
                                       TextAnchor::MiddleCenter, headerColor, true);
    engine::Text* main = Label(Fill("MainText", panel, 70, 200, 70, 210), "", type::Body, TextAnchor::MiddleCenter,
                               colors::Parchment);
    // The four variants fill the same window, so all of them start inactive, and one has to be
    // activated to be seen.
    panel->gameObject()->SetActive(false);
    return {panel->gameObject(), header, main};
}

}  // namespace

Tutorial_UI* BuildTutorialOverlay(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("TutorialOverlay", parent);
    // At 250 this canvas sorts above the shop's 52 and the package windows' 54.
    ScreenCanvas(root, 250);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* tutorial = root->AddComponent<Tutorial_UI>();

    // Starts fully transparent; the colour for the darkened state is passed separately as
    // darkBackroundColor, Ink at 0.78 alpha.
    engine::RectTransform* background = Fill("Background", root->transform());
    Panel(background, engine::Color::clear());
    engine::RectTransform* mainPanel = Fill("MainPanel", root->transform());
    // Created after the background and the main panel, because later siblings draw on top. Moving
    // this up would put focused elements under the window.
    engine::RectTransform* focusLayer = Fill("FocusLayer", root->transform());

    engine::RectTransform* window = Window("InfoWindow", mainPanel, {0.5f, 0.5f}, {880, 680}, {0, 0});
    auto* info = window->gameObject()->AddComponent<DefaultTutorialInfo_UI>();
    const InfoPanel welcome = MakePanel(window, "WelcomePanel", "ui/star", colors::Amber);
    const InfoPanel tip = MakePanel(window, "TipPanel", "ui/medallion_question", colors::Teal);
    const InfoPanel standard = MakePanel(window, "DefaultPanel", "ui/medallion_notice", colors::Cream);
    const InfoPanel mascot = MakePanel(window, "BunkardPanel", "ui/medallion_notice", colors::Amber);
    info->welcomePanel = welcome.panel;
    info->headerText_welcomePanel = welcome.header;
    info->mainText_welcomePanel = welcome.main;
    info->tipPanel = tip.panel;
    info->headerText_tipPanel = tip.header;
    info->mainText_tipPanel = tip.main;
    info->defaultPanel = standard.panel;
    info->headerText_defaultPanel = standard.header;
    info->mainText_deafaulPanel = standard.main;
    info->bunkardPanel = mascot.panel;
    info->headerText_bunkardPanel = mascot.header;
    info->mainText_bunkardPanel = mascot.main;
    info->confirmButton = RaisedButton("ConfirmButton", window, {0.5f, 0}, {420, 132}, {0, 108}, "OK", ButtonStyle::Action,
                                       [info] { info->OnConfirmClick(); });

    tutorial->defaultTutorialInfo_UI = info;
    tutorial->background = background->gameObject();
    tutorial->mainPanel = mainPanel->gameObject();
    tutorial->focusParent = focusLayer;
    tutorial->animTargetOpen = window;
    // The same button as info->confirmButton, so both components refer to one object.
    tutorial->ok_Buttons = {info->confirmButton};
    tutorial->darkBackroundColor = colors::Ink.WithAlpha(0.78f);
    tutorial->animationSpeed = 3;
    return tutorial;
}

}  // namespace game
