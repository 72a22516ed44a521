/*
 * Builds the room shop: a window with a scrolling list, and the card template for one room on
 * sale. The window's controller gets the card's id and the list's parts and makes the cards
 * itself, so RegisterRoomShopTemplates has to run before it fills the list. Three room records are
 * looked up while the window is built, so the game data has to be loaded by then.
 */
#include "game/scenes/main/RoomShop.h"

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/ShelterKinds.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/main/ShelterUiParts.h"
#include "game/shelter/ShelterShopElement_UI.h"
#include "game/shelter/SheltersManager.h"
#include "game/shelter/SheltersShopController.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using namespace ui;

constexpr float kCardHeight = 300;

// The lower right corner holds three alternatives in nearly the same place: the buy button, the
// required level and the built mark. The button starts visible and the other two hidden; showing
// one means hiding the others, or they overlap.
engine::GameObject* BuildCard(engine::Transform* parent) {
    engine::RectTransform* card = Rect("Card", parent, {0.5f, 1}, {880, kCardHeight});
    card->gameObject()->AddComponent<engine::LayoutElement>()->setPreferredHeight(kCardHeight);
    auto* element = card->gameObject()->AddComponent<ShelterShopElement_UI>();
    Picture(Fill("Frame", card), "ui/frame", true);

    engine::RectTransform* well = Rect("IconWell", card, {0, 0.5f}, {236, 236}, {148, 0});
    Picture(well, "ui/slot", true);
    element->iconHolder = Picture(Rect("Icon", well, {0.5f, 0.5f}, {206, 206}), "");
    element->iconHolder->preserveAspect = true;

    element->nameHolder = ShadowLabel(Rect("Name", card, {0, 1}, {560, 64}, {560, -52}), "", type::Heading,
                                      TextAnchor::MiddleLeft, colors::Cream, true);
    shelter::FitToWidth(element->nameHolder);
    element->descriptionHolder = Label(Rect("Description", card, {0, 1}, {560, 108}, {560, -132}), "", type::Small,
                                       TextAnchor::UpperLeft, colors::Parchment);
    BestFit(element->descriptionHolder, 22);  // a long description takes a smaller size, not a cut
    engine::RectTransform* time = Rect("BuildTime", card, {0, 0}, {190, 64}, {380, 62});
    Picture(time, "ui/pill", true);
    Picture(Rect("Clock", time, {0, 0.5f}, {58, 58}, {30, 0}), "shelter/ui/clock");
    element->buidlTimeHolder = ShadowLabel(Fill("Value", time, 62, 0, 10, 0), "0m", type::Body, TextAnchor::MiddleCenter,
                                           colors::Cream, true);

    engine::Button* buy = RaisedButton("BuyButton", card, {1, 0}, {280, 110}, {-170, 70}, "0", ButtonStyle::Action,
                                       [element] { element->OnBuyClick(); }, "ui/coin");
    element->buyButton = buy;
    element->buyButtonElement = buy->gameObject();
    element->priceHolder = ButtonCaption(buy);
    // The price is the button's only caption, so one label serves both fields: its text is the
    // price, and its colour tells whether the button is active.
    element->buyButtonText = element->priceHolder;
    // Both looks are fetched once here, so the element can swap them without a lookup by name.
    element->activButtonSprite = engine::Sprites::Get("ui/button_amber");
    element->deactivButtonSprite = engine::Sprites::Get("ui/button_slate");
    element->activColorButtonText = engine::Color::white();
    element->deactivColorButtonText = colors::Danger;

    // Covers 20 to 320 from the right edge, a little wider than the button's 30 to 310, because it
    // holds a lock beside its text.
    engine::RectTransform* required = Rect("RequiredLevel", card, {1, 0}, {300, 130}, {-170, 76});
    Picture(required, "ui/pill", true);
    Picture(Rect("Lock", required, {0, 0.5f}, {72, 72}, {48, 0}), "ui/lock");
    element->requiredText = ShadowLabel(Fill("Text", required, 86, 8, 12, 8), "", type::Small, TextAnchor::MiddleCenter,
                                        colors::Amber, true);
    element->requiredLvLPanel = required->gameObject();
    required->gameObject()->SetActive(false);

    engine::RectTransform* max = Rect("MaxNumber", card, {1, 0}, {280, 100}, {-170, 70});
    Picture(max, "ui/pill", true);
    ShadowLabel(Fill("Text", max), "BUILT", type::Body, TextAnchor::MiddleCenter, colors::Healthy, true);
    element->maxNubmerPanel = max->gameObject();
    max->gameObject()->SetActive(false);
    return card->gameObject();
}

// Returns the first record of the kind in data order, so with several of one kind the earliest
// wins. Null entries are skipped, and the result is null when the kind is absent. The record still
// belongs to the game data.
const ShelterData* FirstOfKind(ShelterType type) {
    for (const ShelterData* data : GameDataLoader::Get().sheltersGameData.shelters)
        if (data && data->type == type) return data;
    return nullptr;
}

}  // namespace

void RegisterRoomShopTemplates() { engine::Templates::Register("ui/room_shop_card", BuildCard); }

void BuildRoomShop() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("RoomShop");
    ScreenCanvas(root, 40);
    root->AddComponent<engine::GraphicRaycaster>();
    DimBackground(root->transform());
    engine::RectTransform* window = Window("Window", root->transform(), {0.5f, 0.5f}, {1000, 1560}, {0, -40});
    TitleRibbon(window, "BUILD A ROOM", 700);
    // Closing goes through the manager, which is looked up at the tap and not while the window is
    // built.
    RaisedButton("Close", window, {1, 1}, {110, 110}, {-40, -20}, "", ButtonStyle::Danger,
                 [] { SheltersManager::instance().CloseShop(); }, "ui/close");

    engine::RectTransform* view = Well("List", window, 40, 50, 40, 130);
    engine::RectTransform* content = ScrollList(view, {18, 18, 14, 14}, 18);
    // Read after ScrollList has set up the list: the scroll rect sits on the view itself, and the
    // content's direct parent is the viewport. The cast below relies on that parent being a
    // RectTransform, so no plain object may be put between them.
    auto* scroll = view->gameObject()->GetComponent<engine::ScrollRect>();
    auto* viewport = static_cast<engine::RectTransform*>(content->parent());
    // A child of the window and not of the list, so it neither scrolls nor takes a place among the
    // cards.
    engine::Text* soon = ShadowLabel(Rect("ComingSoon", window, {0.5f, 0.5f}, {800, 120}), "More rooms are coming soon",
                                     type::Heading, TextAnchor::MiddleCenter, colors::Parchment, true);

    auto* shop = root->AddComponent<SheltersShopController>();
    shop->shelterShopElemParent = content;
    shop->shelterShopElementUiPrefab = "ui/room_shop_card";
    shop->scrollRect = scroll;
    shop->scrollRectTransform = view;
    shop->contentRect = content;
    shop->maskTransform = viewport;
    shop->comingSoon = soon->gameObject();
    // Each of these is null if the data has no room of that kind.
    shop->storage = FirstOfKind(ShelterType::Storage);
    shop->weapon = FirstOfKind(ShelterType::WeaponStorage);
    shop->fridge = FirstOfKind(ShelterType::Fridge);
    // Only the window is animated; the dimmed background, its sibling, stays still.
    shop->animTargetOpen = window;
}

}  // namespace game
