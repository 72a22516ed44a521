/*
 * Builds the popup as one canvas with a dimmed background and five alternative windows, then hands
 * their panels and texts to a single Notifications_UI component. MakeLayout makes the window, its
 * medallion and its buttons, and Body adds the text areas between them. A press goes from the
 * button to the popup's click sound and then to its confirm or decline handler, the same two
 * handlers whichever window is open. The texts start empty, so a message is set through the
 * component's fields. Windows and canvas are left switched off, so a message shows only when both
 * its window and the canvas are on.
 */
#include "game/scenes/frame/NotificationsPopup.h"

#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/frame/Notifications_UI.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

constexpr float kWidth = 860;
// Two such buttons centred at -196 and 196 leave a gap of 32 and span 752 of the window's 860
// units, with 54 free on each side.
constexpr engine::Vector2 kButton{360, 132};

// Holds plain pointers to the parts that still have to be wired to the popup's fields; it owns
// none of them.
struct Layout {
    engine::RectTransform* window = nullptr;
    // Stays null in a layout with one button, so read it only after a call with twoButtons set.
    engine::Button* decline = nullptr;
    engine::Button* confirm = nullptr;
};

// One layout: a window with a medallion over its top edge and its buttons along the bottom.
Layout MakeLayout(engine::Transform* root, Notifications_UI* popup, const std::string& name, float height,
                  const std::string& medallion, bool twoButtons, ButtonStyle confirmStyle,
                  const std::string& declineCaption, const std::string& confirmCaption) {
    Layout layout;
    layout.window = Window(name, root, {0.5f, 0.5f}, {kWidth, height}, {0, 40});
    // The centre lies 10 above the window's top edge, so 95 of the 170 units stand over the edge
    // and 75 hang into the window. The texts start at least 120 below the top to clear it.
    Picture(Rect("Medallion", layout.window, {0.5f, 1}, {170, 170}, {0, 10}), medallion);
    // Both handlers keep the popup as a plain pointer. Its component sits on the root above the
    // buttons, so it must last as long as they can be pressed.
    const auto confirm = [popup] {
        popup->PlayClickAudio();
        popup->OnConfirmClick();
    };
    const auto decline = [popup] {
        popup->PlayClickAudio();
        popup->OnDeclineClick();
    };
    // In either case the buttons reach from 42 to 174 above the window's bottom edge, which is why
    // no text area begins lower than 200.
    if (twoButtons) {
        layout.decline = RaisedButton("DeclineButton", layout.window, {0.5f, 0}, kButton, {-196, 108}, declineCaption,
                                      ButtonStyle::Neutral, decline);
        layout.confirm =
            RaisedButton("ConfirmButton", layout.window, {0.5f, 0}, kButton, {196, 108}, confirmCaption, confirmStyle, confirm);
    } else {
        // A lone button is centred and wider, and declineCaption goes unused.
        layout.confirm = RaisedButton("ConfirmButton", layout.window, {0.5f, 0}, {420, 132}, {0, 108}, confirmCaption,
                                      confirmStyle, confirm);
    }
    return layout;
}

// The text area keeps 70 units free at the sides, and bottom and top are distances from the
// window's own edges, not a height. With 460 and 130 in a window 740 high, 150 units remain for
// the text.
engine::Text* Body(engine::RectTransform* window, const std::string& name, float bottom, float top, int size,
                   engine::Color color, bool bold, TextAnchor alignment = TextAnchor::MiddleCenter) {
    engine::RectTransform* rect = Fill(name, window, 70, bottom, 70, top);
    return bold ? ShadowLabel(rect, "", size, alignment, color, true) : Label(rect, "", size, alignment, color);
}

}  // namespace

Notifications_UI* BuildNotificationsPopup(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Notifications", parent);
    // The sorting order 500 puts the popup over the equipment screen, which uses 20.
    engine::Canvas* canvas = ScreenCanvas(root, 500);
    root->AddComponent<engine::GraphicRaycaster>();
    // Made before the windows, so as an earlier sibling it is drawn behind them.
    DimBackground(root->transform());
    auto* popup = root->AddComponent<Notifications_UI>();
    popup->myCanvas = canvas;
    engine::Transform* r = root->transform();

    // 1: header, content, decline and confirm ("Are you sure? You will lose:" and the losses).
    Layout one = MakeLayout(r, popup, "Notification1", 740, "ui/medallion_question", true, ButtonStyle::Action, "No", "Yes");
    popup->panel_Notification1 = one.window->gameObject();
    popup->header_Notification1 = Body(one.window, "Header", 460, 130, type::Heading, colors::Cream, true);
    popup->contentInfo_Notification1 = Body(one.window, "Content", 200, 290, type::Body, colors::Parchment, false);
    popup->redButtonText_Notification1 = ButtonCaption(one.decline);
    popup->greenButonText_Notification1 = ButtonCaption(one.confirm);

    // 2: a question with two buttons ("Do you really want to destroy this room?").
    Layout two = MakeLayout(r, popup, "Notification2", 520, "ui/medallion_question", true, ButtonStyle::Action, "No", "Yes");
    popup->panel_Notification2 = two.window->gameObject();
    popup->header_Notification2 = Body(two.window, "Header", 200, 120, type::Heading, colors::Cream, true);
    popup->redButtonText_Notification2 = ButtonCaption(two.decline);
    popup->greenButonText_Notification2 = ButtonCaption(two.confirm);

    // 3: bold header, header and advice ("Out of space!").
    Layout three = MakeLayout(r, popup, "Notification3", 680, "ui/medallion_notice", false, ButtonStyle::Action, "", "OK");
    // This layout has no decline button, so no captions are handed over and "OK" stays as given
    // above.
    popup->panel_Notification3 = three.window->gameObject();
    popup->headerBold_Notification3 = Body(three.window, "HeaderBold", 470, 130, type::Title, colors::Amber, true);
    popup->header_Notification3 = Body(three.window, "Header", 400, 220, type::Heading, colors::Cream, true);
    popup->contentInfo_Notification3 = Body(three.window, "Content", 210, 290, type::Body, colors::Parchment, false);

    // 4: one line and OK ("You do not have the required item!").
    Layout four = MakeLayout(r, popup, "Notification4", 480, "ui/medallion_notice", false, ButtonStyle::Action, "", "OK");
    popup->panel_Notification4 = four.window->gameObject();
    popup->header_Notification4 = Body(four.window, "Header", 200, 120, type::Heading, colors::Cream, true);

    // Special: the broken-equipment warning.
    Layout special = MakeLayout(r, popup, "SpecialNotification", 540, "ui/medallion_broken", true, ButtonStyle::Danger,
                                "Cancel", "Go anyway");
    // These two captions are not handed to the popup either, so their wording is fixed in the call
    // above.
    popup->panel_special_Notification1 = special.window->gameObject();
    popup->header_special_Notification1 = Body(special.window, "Header", 200, 120, type::Heading, colors::Cream, true);

    // Every message fits its window whole, however long the rule's text.
    for (engine::Text* text : {popup->header_Notification1.get(), popup->contentInfo_Notification1.get(),
                               popup->header_Notification2.get(), popup->headerBold_Notification3.get(),
                               popup->header_Notification3.get(), popup->contentInfo_Notification3.get(),
                               popup->header_Notification4.get(), popup->header_special_Notification1.get()})
        BestFit(text, 24);
    for (engine::RectTransform* window : {one.window, two.window, three.window, four.window, special.window})
        window->gameObject()->SetActive(false);
    // Only the canvas is switched off; the root object with the component stays active.
    canvas->setEnabled(false);
    return popup;
}

}  // namespace game
