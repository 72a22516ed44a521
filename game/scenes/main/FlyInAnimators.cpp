/*
 * Sets up the objects behind two reward animations and hands them to the components that move
 * them. Three small prefabs are registered as builder functions under string keys, and the item
 * animator receives those same keys instead of objects, so RegisterFlyInTemplates has to run
 * before a key is looked up. BuildFlyInAnimators then makes one canvas holding the item panel, the
 * money panel, the coins and the empty rects that mark where things start and stop. The flight's
 * goal on the HUD comes in from outside as the storage button.
 */
#include "game/scenes/main/FlyInAnimators.h"

#include <string>

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "game/frame/AddCashAnimator_UI.h"
#include "game/frame/AddToStorageAnimator_UI.h"
#include "game/frame/SafeAreaHelper.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

constexpr const char* kTravelIcon = "ui/fly_item";
constexpr const char* kFadingImage = "ui/fly_fading_image";
constexpr const char* kFadingText = "ui/fly_fading_text";
// Above the HUD (1) and the details, death and level-up panels (55, 60, 70), so a reward in flight
// is drawn over them, yet under the consent panel at 100.
constexpr int kSortingOrder = 80;
constexpr int kCoins = 8;

// Raycasts are off because the icon crosses the screen and would otherwise catch taps meant for
// what lies under it.
engine::GameObject* TravelIcon(engine::Transform* parent) {
    engine::RectTransform* rect = Rect("TravelItem", parent, {0.5f, 0.5f}, {130, 130});
    engine::Image* image = Picture(rect, "");
    image->raycastTarget = false;
    auto* icon = rect->gameObject()->AddComponent<TravelStorageItem>();
    icon->image = image;
    icon->moveSpeed = 2600;
    return rect->gameObject();
}

// Anchored to the parent's lower left corner, unlike the centred travel icon, so an anchored
// position given to it counts from that corner.
engine::GameObject* FadingImage(engine::Transform* parent) {
    engine::RectTransform* rect = Rect("FadingImage", parent, {0, 0}, {100, 100});
    auto* anim = rect->gameObject()->AddComponent<DisappearingImageTypeAnim>();
    anim->myImage = Picture(rect, "");
    anim->myImage->raycastTarget = false;
    anim->myRectTransform = rect;
    return rect->gameObject();
}

engine::GameObject* FadingText(engine::Transform* parent) {
    engine::RectTransform* rect = Rect("FadingText", parent, {0, 0}, {400, 100});
    auto* anim = rect->gameObject()->AddComponent<DisappearingTextTypeAnim>();
    anim->myText = Label(rect, "", type::Body, TextAnchor::MiddleCenter, colors::Cream);
    anim->myText->fontStyle = engine::FontStyle::Bold;
    anim->myRectTransform = rect;
    return rect->gameObject();
}

}  // namespace

void RegisterFlyInTemplates() {
    engine::Templates::Register(kTravelIcon, TravelIcon);
    engine::Templates::Register(kFadingImage, FadingImage);
    engine::Templates::Register(kFadingText, FadingText);
}

// A null storageButton is allowed: the item then travels to the hidden mark above the screen.
void BuildFlyInAnimators(engine::RectTransform* storageButton) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("FlyIn");
    ScreenCanvas(root, kSortingOrder);
    engine::Transform* r = root->transform();

    // The item fly-in: the top panel slides down from above the screen.
    auto* items = Fill("ItemFlyIn", r)->gameObject()->AddComponent<AddToStorageAnimator_UI>();
    engine::RectTransform* hidden = Rect("HiddenPos", r, {0.5f, 1}, {10, 10}, {0, 140});
    engine::RectTransform* shown = Rect("ShownPos", r, {0.5f, 1}, {10, 10}, {0, -420});
    // Starts exactly on HiddenPos. The panel is 190 high and centred 140 above the screen's top
    // edge, so its lower edge is 45 above it and nothing shows before the slide.
    engine::RectTransform* top = Rect("TopElements", r, {0.5f, 1}, {360, 190}, {0, 140});
    Picture(top, "ui/panel", true);
    engine::RectTransform* element = Rect("ItemElement", top, {0.5f, 0.5f}, {150, 150}, {-70, 0});
    Picture(element, "ui/slot", true)->raycastTarget = false;
    engine::Image* icon = Picture(Fill("Icon", element, 16, 16, 16, 16), "");
    icon->raycastTarget = false;
    engine::Text* count = ShadowLabel(Rect("Count", top, {0.5f, 0.5f}, {160, 90}, {90, 0}), "x0", type::Number,
                                      TextAnchor::MiddleLeft, colors::Cream, true);
    items->travelStorageItemPrefab = kTravelIcon;
    items->disappearingImageTypeAnimPrefab = kFadingImage;
    items->disappearingTextTypeAnimPrefab = kFadingText;
    items->topElements = top;
    items->itemElement = element;
    items->itemCountText = count;
    items->hideStorageIconPos = hidden;
    items->displayStorageIconPos = shown;
    items->travelPos = storageButton ? storageButton : hidden;
    items->itemIcon = icon;

    // The money fly-in: a counter slides in from the right into the top corner, where the HUD
    // keeps money and gems (under a tall phone's notch as the HUD is), and coins fly into it.
    auto* cash = Fill("CashFlyIn", r)->gameObject()->AddComponent<AddCashAnimator_UI>();
    // The panel, its two marks and the coin target share this parent, so a safe-area shift moves
    // them together and their offsets stay comparable.
    engine::RectTransform* corner = Fill("TopCorner", r);
    corner->gameObject()->AddComponent<SafeAreaHelper>();
    engine::RectTransform* closed = Rect("ClosePos", corner, {1, 1}, {10, 10}, {230, -110});
    engine::RectTransform* open = Rect("OpenPos", corner, {1, 1}, {10, 10}, {-200, -110});
    // Starts on ClosePos: 380 wide and centred 230 past the right edge, it begins 40 off screen.
    // At OpenPos (-200) its right side stands 10 inside the edge.
    engine::RectTransform* panel = Rect("MoneyPanel", corner, {1, 1}, {380, 200}, {230, -110});
    Picture(panel, "ui/panel", true);
    engine::Text* money = Counter("Money", panel, {0.5f, 0.5f}, {330, 76}, {0, 42}, "ui/coin", colors::Amber);
    engine::Text* gems = Counter("Gems", panel, {0.5f, 0.5f}, {330, 76}, {0, -44}, "ui/gem", colors::Teal);
    // The coins take their target when they set off, before the counter has slid in: they fly to
    // where it will stand, not to the panel's place off screen.
    engine::RectTransform* target = Rect("CoinTarget", corner, {1, 1}, {10, 10}, {-200 - 135, -110 + 42});
    // Created after the corner, so the coins are drawn over the money panel they fly into.
    engine::RectTransform* coins = Rect("Coins", r, {0.5f, 0.5f}, {10, 10});
    for (int i = 0; i < kCoins; ++i) Picture(Rect("Coin" + std::to_string(i), coins, {0.5f, 0.5f}, {84, 84}), "ui/coin");
    cash->animationSpeed = 4;
    cash->cashFlySpeed = 1.6f;
    cash->cashFlyFrequency = 0.08f;
    cash->cashValueHolder = money;
    cash->premiumValueHolder = gems;
    cash->animationTarget = panel;
    cash->cashObjectsParent = coins;
    cash->closePosition = closed;
    cash->openPosition = open;
    // The mark works out to (-335, -68): level with the money counter, and 30 in from the left end
    // of its 330 width once the panel is open.
    cash->currencyTravelPosition = target;
}

}  // namespace game
