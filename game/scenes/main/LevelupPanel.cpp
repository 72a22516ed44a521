/*
 * Registers builders for the level-up window and its reward cards, so nothing is created until a
 * key or the address is asked for. The window's builder gives Levelup_UI the card keys, a
 * container that lines the cards up, and the marks for its opening move. It hands the panel back
 * with its canvas disabled, so loading it does not yet show it.
 */
#include "game/scenes/main/LevelupPanel.h"

#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/player/Levelup_UI.h"
#include "game/player/RoomLevelupCashElement_UI.h"
#include "game/player/RoomLevelupElement_UI.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

constexpr const char* kRoomElement = "ui/levelup_room";
constexpr const char* kMoneyElement = "ui/levelup_money";
constexpr const char* kGemsElement = "ui/levelup_gems";
// Over the details (55) and death (60) panels and under the fly-ins (80), which stay visible above
// the window.
constexpr int kSortingOrder = 70;

// The icon covers 15 to 205 from the card's top, and the name gets the remaining strip at the
// foot, 300 - 214 - 14 = 72 high.
engine::GameObject* RoomElement(engine::Transform* parent) {
    engine::RectTransform* card = Rect("RoomElement", parent, {0.5f, 0.5f}, {250, 300});
    Picture(card, "ui/slot", true);
    auto* element = card->gameObject()->AddComponent<RoomLevelupElement_UI>();
    element->shelterIcon = Picture(Rect("Icon", card, {0.5f, 1}, {190, 190}, {0, -110}), "ui/icon_room");
    element->shelterNameHolder = ShadowLabel(Fill("Name", card, 10, 14, 10, 214), "", 28, TextAnchor::MiddleCenter,
                                             colors::Cream, true);
    return card->gameObject();
}

// Shared by the money and gem cards, which differ in icon and colour alone. The amount goes into
// the field called shelterNameHolder; the icon is fixed here and is not passed to the component.
engine::GameObject* CashElement(engine::Transform* parent, const std::string& icon, engine::Color color) {
    engine::RectTransform* card = Rect("CashElement", parent, {0.5f, 0.5f}, {300, 300});
    Picture(card, "ui/slot", true);
    Picture(Rect("Icon", card, {0.5f, 1}, {170, 170}, {0, -110}), icon);
    auto* element = card->gameObject()->AddComponent<RoomLevelupCashElement_UI>();
    element->shelterNameHolder = ShadowLabel(Fill("Amount", card, 10, 20, 10, 210), "x 0", type::Number,
                                             TextAnchor::MiddleCenter, color, true);
    return card->gameObject();
}

engine::GameObject* BuildLevelupPanel(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("LevelupPanel", parent);
    engine::Canvas* canvas = ScreenCanvas(root, kSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* panel = root->AddComponent<Levelup_UI>();
    DimBackground(root->transform());
    engine::Transform* r = root->transform();
    // The marks for the opening move. At -1500 the top of the 1060-high window is 970 below the
    // middle of the screen; the upper mark is 60 above the place where the window is built.
    engine::RectTransform* hidden = Rect("InitOpenPos", r, {0.5f, 0.5f}, {10, 10}, {0, -1500});
    engine::RectTransform* peak = Rect("MaxOpenPos", r, {0.5f, 0.5f}, {10, 10}, {0, 40});
    engine::RectTransform* window = Window("Window", r, {0.5f, 0.5f}, {900, 1060}, {0, -20});
    TitleRibbon(window, "LEVEL UP!");
    engine::RectTransform* badge = Rect("Badge", window, {0.5f, 1}, {270, 270}, {0, -220});
    Picture(badge, "ui/level_badge");
    engine::Text* level = ShadowLabel(Fill("Level", badge, 10, 24, 10, 14), "1", 110, TextAnchor::MiddleCenter,
                                      engine::Color::white(), true);
    ShadowLabel(Rect("Caption", window, {0.5f, 1}, {760, 60}, {0, -400}), "Your survivor grows stronger", type::Body,
                TextAnchor::MiddleCenter, colors::Parchment);
    engine::RectTransform* container = Rect("Rewards", window, {0.5f, 0}, {800, 320}, {0, 400});
    // Control and expansion are off, so cards keep their own sizes and sit together in the middle:
    // a room card and a money card take 250 + 30 + 300 = 580 of the 800.
    auto* row = container->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 30;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    RaisedButton("ConfirmButton", window, {0.5f, 0}, {460, 140}, {0, 130}, "Great!", ButtonStyle::Action,
                 [panel] { panel->OnConfirmClick(); });

    panel->roomElementTemplate = kRoomElement;
    panel->moneyElementTemplate = kMoneyElement;
    panel->premiumElementTemplate = kGemsElement;
    panel->roomsContainer = container;
    panel->actualLvl = level;
    panel->myCanvas = canvas;
    panel->targetOpenAnim = window;
    panel->initOpenPos = hidden;
    panel->maxOpenPos = peak;
    panel->openAnimSpeed = 3.5f;
    panel->targetNextLvlAnim = badge;
    // Disables the drawing, not the object, so Levelup_UI stays active and can turn the canvas on.
    canvas->setEnabled(false);
    return root;
}

}  // namespace

// Has to run before the panel is loaded, and before Levelup_UI asks for a card by one of the three
// keys.
void RegisterLevelupPanel() {
    engine::Templates::Register(kRoomElement, RoomElement);
    engine::Templates::Register(kMoneyElement,
                                [](engine::Transform* p) { return CashElement(p, "ui/coin", colors::Amber); });
    // The wrapper fixes the icon and colour, because a template builder takes just the parent.
    engine::Templates::Register(kGemsElement, [](engine::Transform* p) { return CashElement(p, "ui/gem", colors::Teal); });
    engine::Addressables::RegisterTemplate("levelup_panel", BuildLevelupPanel);
}

}  // namespace game
