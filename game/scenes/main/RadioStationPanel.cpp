/*
 * Builds the radio station's trade window, the templates its offers are made from, and the
 * station's room object with its quick button. The window and the offer hold only template ids, so
 * BuildOffer and BuildLine run when an offer or a line is asked for by id;
 * RegisterRadioStationTemplates therefore has to come before the first offer is listed. Each
 * builder makes the widgets, adds the view component and stores the widgets in its fields, after
 * which the view does the work.
 */
#include "game/scenes/main/RadioStationPanel.h"

#include <string>

#include "engine/assets/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/player/Currency_UI.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/main/ShelterLayout.h"
#include "game/scenes/main/ShelterSceneArt.h"
#include "game/shelter/QuickCraftButton.h"
#include "game/shelter/rooms/radio/RadioStationShelter.h"
#include "game/shelter/rooms/radio/OfferElement_UI.h"
#include "game/shelter/rooms/radio/OfferSlot_UI.h"
#include "game/shelter/rooms/radio/RadioStation_UI.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using namespace ui;

// Between the action popup's 30 and the room shop's 40 and upgrade window's 45, so those two cover
// this window when they are open together with it.
constexpr int kSortingOrder = 35;
// Serves as both the line's own height and its preferred height; the column sizes its children by
// the preferred one.
constexpr float kLineHeight = 132;
constexpr float kOfferWidth = 900;
// These ids are the only link between the registration and the views that ask for the templates,
// so both sides use the constants.
const char* const kOfferTemplate = "ui/radio_offer";
const char* const kBuyLine = "ui/radio_buy_line";
const char* const kSellLine = "ui/radio_sell_line";

// The sprite keeps its proportions inside the rect, and the image takes no raycasts, so an icon
// cannot catch a tap meant for what lies under it.
engine::Image* Icon(engine::RectTransform* rect, const std::string& sprite) {
    engine::Image* image = Picture(rect, sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// One line: the item in its well, "done / count", the price with its coin and the trade button.
engine::GameObject* BuildLine(engine::Transform* parent, bool buy) {
    // The same layout serves both sides of a trade; buy picks the art, the caption and the look of
    // the floating text. Content and None are the two faces of the line, laid over each other.
    engine::RectTransform* rect = Rect(buy ? "BuyLine" : "SellLine", parent, {0.5f, 1}, {420, kLineHeight});
    rect->gameObject()->AddComponent<engine::LayoutElement>()->setPreferredHeight(kLineHeight);
    auto* line = rect->gameObject()->AddComponent<OfferElement_UI>();
    engine::RectTransform* content = Fill("Content", rect);
    Picture(Fill("Background", content), buy ? "shop/radio_line_buy" : "shop/radio_line_sell", true)->raycastTarget = false;
    engine::RectTransform* well = Rect("Well", content, {0, 0.5f}, {112, 112}, {64, 0});
    Picture(well, "ui/slot", true)->raycastTarget = false;
    line->iconImage = Icon(Rect("Icon", well, {0.5f, 0.5f}, {92, 92}), "");
    // The two figures grow away from the slash: the left one is right-aligned and ends at -36 + 25
    // = -11, the slash covers -10 to 10, and the right one starts at 36 - 25 = 11. More digits
    // therefore do not shift the slash.
    engine::RectTransform* count = Rect("Count", content, {0, 0.5f}, {110, 40}, {184, -30});
    line->actualText = ShadowLabel(Rect("Done", count, {0.5f, 0.5f}, {50, 40}, {-36, 0}), "0", type::Small - 2,
                                   TextAnchor::MiddleRight, colors::Cream, true);
    ShadowLabel(Rect("Slash", count, {0.5f, 0.5f}, {20, 40}, {0, 0}), "/", type::Small - 2, TextAnchor::MiddleCenter,
                colors::Parchment, true);
    line->maxText = ShadowLabel(Rect("Max", count, {0.5f, 0.5f}, {50, 40}, {36, 0}), "0", type::Small - 2,
                                TextAnchor::MiddleLeft, colors::Parchment, true);
    engine::RectTransform* price = Rect("Price", content, {0, 0.5f}, {130, 56}, {194, 24});
    line->cashIcon = Icon(Rect("Coin", price, {0, 0.5f}, {50, 50}, {25, 0}), "ui/coin");
    line->priceText = ShadowLabel(Fill("Value", price, 54, 0, 0, 0), "0", type::Body, TextAnchor::MiddleLeft,
                                  colors::Amber, true);
    // The handler keeps a plain pointer to the line's component. The button is a descendant of
    // that component's object, so the two belong to one tree.
    engine::Button* button = RaisedButton("Button", content, {1, 0.5f}, {180, 84}, {-96, -16}, buy ? "BUY" : "SELL",
                                          buy ? ButtonStyle::Action : ButtonStyle::Neutral,
                                          [line] { line->OnButtonClick(); });
    line->buttonText = ButtonCaption(button);
    // A sibling of Content and not its child, because hiding Content would otherwise hide this
    // note too.
    engine::RectTransform* none = Fill("None", rect);
    ShadowLabel(Fill("Text", none), "SOLD OUT", type::Body, TextAnchor::MiddleCenter, colors::Parchment, true);
    none->gameObject()->SetActive(false);
    line->nonePanel = none->gameObject();
    line->contentPanel = content->gameObject();
    // A buy line gets a minus in the danger colour and a sell line a plus in the healthy one,
    // matching money that leaves or reaches the player.
    line->addAnimation = buy;
    line->textBeforeTextAnim = buy ? "-" : "+";
    line->animatedTextColor = buy ? colors::Danger : colors::Healthy;
    line->moveDistance = 60;
    return rect->gameObject();
}

// Returns the empty column that the offer's view fills with lines. The title is put beside the
// column, under the same parent; inside it the layout group would stack it as one more line.
engine::Transform* LineColumn(engine::Transform* parent, const std::string& name, const std::string& title, float x) {
    engine::RectTransform* column = Rect(name, parent, {0.5f, 1}, {420, 0}, {x, -120});
    // With the pivot on the top edge the column grows downwards only. The position is written
    // again because it is the pivot's position, and the pivot has just moved.
    column->setPivot({0.5f, 1});
    column->setAnchoredPosition({x, -120});
    ShadowLabel(Rect("Title", parent, {0.5f, 1}, {420, 44}, {x, -96}), title, type::Small, TextAnchor::MiddleCenter,
                colors::Parchment, true);
    // The group stacks the lines and the fitter below takes their total as the column's height,
    // which starts at 0. Three lines need 3 * 132 + 2 * 10 = 416, within the 440 that a 560 high
    // offer has below the column's top at 120.
    auto* layout = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childForceExpandHeight = false;
    layout->childControlHeight = true;
    column->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    return column;
}

// An offer: the trader's name plate and countdown over the buy column (left) and the sell
// column (right); or, as the last entry, the note that more offers come.
engine::GameObject* BuildOffer(engine::Transform* parent) {
    // Background, Content and Soon are separate layers over the whole offer, so the view can
    // switch between a real offer and the closing note without rebuilding anything.
    engine::RectTransform* rect = Rect("Offer", parent, {0.5f, 1}, {kOfferWidth, 560});
    rect->gameObject()->AddComponent<engine::LayoutElement>()->setPreferredHeight(560);
    auto* view = rect->gameObject()->AddComponent<OfferSlot_UI>();
    engine::RectTransform* background = Fill("Background", rect);
    Picture(background, "ui/frame", true)->raycastTarget = false;
    engine::RectTransform* content = Fill("Content", rect);
    engine::RectTransform* plate = Rect("Plate", content, {0.5f, 1}, {860, 76}, {0, -46});
    Picture(plate, "shop/section_plate", true)->raycastTarget = false;
    Icon(Rect("Antenna", plate, {0, 0.5f}, {64, 64}, {44, 2}), "shop/icon_radio");
    view->offerNameText = ShadowLabel(Rect("Name", plate, {0, 0.5f}, {460, 66}, {320, 2}), "", type::Body,
                                      TextAnchor::MiddleLeft, colors::Cream, true);
    engine::RectTransform* time = Rect("Time", plate, {1, 0.5f}, {280, 60}, {-150, 2});
    Icon(Rect("Clock", time, {0, 0.5f}, {52, 52}, {26, 0}), "shelter/ui/clock");
    view->timeText = ShadowLabel(Fill("Value", time, 56, 0, 0, 0), "", type::Body, TextAnchor::MiddleLeft, colors::Amber, true);
    // At 420 wide and 220 off the centre, the columns cover -430 to -10 and 10 to 430, inside the
    // 900 of the offer. The titles speak from the trader's side, the fields and buttons from the
    // player's: what they sell is what the player buys.
    view->offerBuyElementParent = LineColumn(content, "BuyLines", "THEY SELL", -220);
    view->offerSellElementParent = LineColumn(content, "SellLines", "THEY BUY", 220);
    view->offerElement_UI_buy = kBuyLine;
    view->offerElement_UI_sell = kSellLine;
    // Brings its own frame, so it looks complete with the background off. It is not hidden here;
    // the view receives all three layers.
    engine::RectTransform* soon = Fill("Soon", rect);
    Picture(Fill("Frame", soon), "ui/frame", true)->raycastTarget = false;
    Icon(Rect("Icon", soon, {0.5f, 0.5f}, {150, 150}, {0, 60}), "shop/icon_radio");
    ShadowLabel(Rect("Text", soon, {0.5f, 0.5f}, {800, 120}, {0, -80}), "More offers are on the air soon", type::Heading,
                TextAnchor::MiddleCenter, colors::Parchment, true);
    view->noSlotsSoonPanel = soon->gameObject();
    view->contentPanel = content->gameObject();
    view->backgroundTransform = background->gameObject();
    return rect->gameObject();
}

}  // namespace

// The quick button is a child of the room, so it moves with it. Station and button are linked both
// ways: the button knows which room it acts for, and the station can show or hide the button.
Shelter* AddRadioStation(engine::GameObject* room) {
    auto* station = room->AddComponent<RadioStationShelter>();
    engine::GameObject* quick = engine::GameObject::Create("QuickButton", room->transform());
    // In front of the room (nearer the camera), so that a tap on it reaches it first.
    quick->transform()->setLocalPosition({shelter::InteriorX + 5.4f, 1.7f, -0.2f});
    auto* picture = quick->AddComponent<DeferredSpriteRenderer>();
    picture->spriteName = "shop/radio_quick";
    picture->setSortingOrder(shelter::order::Light + 1);
    // This is a scene object and not part of a canvas, so taps find it through a collider measured
    // in world units.
    quick->AddComponent<engine::BoxCollider2D>()->size = {2.1f, 2.1f};
    auto* button = quick->AddComponent<QuickCraftButton>();
    button->myShelter = station;
    button->spriteRenderer = picture;
    station->quickCraftButton = button;
    quick->SetActive(false);
    return station;
}

void RegisterRadioStationTemplates() {
    engine::Templates::Register(kOfferTemplate, BuildOffer);
    // A template builder takes only the parent, so the lambdas fix the side of the trade.
    engine::Templates::Register(kBuyLine, [](engine::Transform* parent) { return BuildLine(parent, true); });
    engine::Templates::Register(kSellLine, [](engine::Transform* parent) { return BuildLine(parent, false); });
}

void BuildRadioStationPanel(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("RadioStation", parent);
    engine::Canvas* canvas = ScreenCanvas(root, kSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    // Made before the window, so it is drawn behind it.
    DimBackground(root->transform());
    engine::RectTransform* window = Window("Window", root->transform(), {0.5f, 0.5f}, {1000, 1600}, {0, -50});
    TitleRibbon(window, "RADIO STATION", 720);
    engine::Text* money = Counter("Money", window, {0.5f, 1}, {420, 84}, {0, -126}, "ui/coin", colors::Amber);
    auto* counter = window->gameObject()->AddComponent<Currency_UI>();
    counter->moneyHolder = money;

    // The 190 at the top clears the money counter, whose lower edge is 126 + 42 = 168 below the
    // window's top.
    engine::RectTransform* view = Well("Offers", window, 30, 36, 30, 190);
    engine::RectTransform* content = ScrollList(view, {10, 10, 14, 14}, 18);

    auto* panel = root->AddComponent<RadioStation_UI>();
    panel->myCanvas = canvas;
    panel->offerSlotsParent = content;
    panel->offerSlot_UI = kOfferTemplate;
    RaisedButton("CloseButton", window, {1, 1}, {110, 110}, {-40, -20}, "", ButtonStyle::Danger,
                 [panel] { panel->OnCloseClick(); }, "ui/close");
    // The canvas is switched off and not the object, so RadioStation_UI on the root stays active
    // and can show the window again through myCanvas.
    canvas->setEnabled(false);
}

}  // namespace game
