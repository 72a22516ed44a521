/*
 * Assembles the equipment screen: a dimmed background, a window with the item containers, the
 * survivor with his use bars, the location strip, the details panel and the icon of a dragged
 * item. BuildItemContainers makes the cells and empty places and returns pointers to them; the
 * helpers here then fill those places. Almost everything ends up in the fields of one Equipment_UI
 * on the root, which the close, back and travel buttons call. The order of building matters twice:
 * the containers must exist before they are filled, and later siblings are drawn over earlier
 * ones. The canvas is left off at the end.
 */
#include "game/scenes/items/EquipmentScreen.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "game/frame/UI_background.h"
#include "game/items/CustomGridLayoutGroup.h"
#include "game/items/EatingEffect.h"
#include "game/items/EnergyEffect.h"
#include "game/items/Equipment_UI.h"
#include "game/items/EventsCatcher.h"
#include "game/items/HealingEffect.h"
#include "game/items/InfoStoreButton.h"
#include "game/items/ItemEffectsController.h"
#include "game/items/StorageEventsDetector.h"
#include "game/items/SwipeEquipmentSlots.h"
#include "game/items/YouFoundController.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/items/ItemContainers.h"
#include "game/scenes/items/ItemDetailsPanel.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

// One key serves both ends: the builder below is registered under it, and the screen gets it as
// infoStoreButtonPrefab. Change it only here.
constexpr const char* kPageDot = "ui/page_dot";
// Over the HUD (1) and the shelter's overlay layer (10: the build position, the rooms' bars and
// bubbles), under the room popups (30) and the shop (40) that the screen closes itself for.
constexpr int kSortingOrder = 20;
// The fill's width and its empty position are derived from this, so a bar can be resized here
// alone.
constexpr float kBarWidth = 190;

// Template builder for one page dot. The picture starts with the same sprite as unactiv, so a new
// dot looks unlit until its state is set.
engine::GameObject* PageDot(engine::Transform* parent) {
    engine::RectTransform* rect = Rect("PageDot", parent, {0.5f, 0.5f}, {34, 34});
    auto* dot = rect->gameObject()->AddComponent<InfoStoreButton>();
    dot->image = Picture(rect, "ui/dot_off");
    dot->activ = engine::Sprites::Get("ui/dot_on");
    dot->unactiv = engine::Sprites::Get("ui/dot_off");
    return rect->gameObject();
}

// The row only places its dots and never resizes them, so each keeps its own 34 units. Three dots
// take 3 * 34 + 2 * 14 = 130 and stand centred in the parent.
void RowOfDots(engine::RectTransform* parent) {
    auto* row = parent->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 14;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
}

// One use bar over the survivor's head: an icon, a clipped fill that slides in, and the target mark.
template <class Effect>
Effect* UseBar(engine::Transform* parent, const std::string& name, const std::string& icon, engine::Color color) {
    // The holder is 60 wider than the bar: the icon takes the left 56 units and the bar the right
    // 190. All three bars are given this same place over the stage, so two shown together would
    // overlap.
    engine::RectTransform* holder = Rect(name, parent, {0.5f, 1}, {kBarWidth + 60, 48}, {0, 30});
    auto* effect = holder->gameObject()->AddComponent<Effect>();
    engine::RectTransform* bar = Rect("Bar", holder, {1, 0.5f}, {kBarWidth, 34}, {-kBarWidth / 2, 0});
    Picture(bar, "ui/bar_background", true)->raycastTarget = false;
    engine::RectTransform* clip = Fill("Clip", bar, 3, 3, 3, 3);
    // Cuts off whatever part of the fill has been moved outside the bar's inner area, which is
    // what makes sliding look like filling.
    clip->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* fill = Rect("Fill", clip, {0.5f, 0.5f}, {kBarWidth - 6, 28});
    Picture(fill, "ui/bar_fill", true, color)->raycastTarget = false;
    engine::RectTransform* mark = Rect("Target", clip, {0.5f, 0.5f}, {6, 34});
    // The mark is made after the fill, so it stays visible on top of it.
    Panel(mark, engine::Color::white())->raycastTarget = false;
    Picture(Rect("Icon", holder, {0, 0.5f}, {56, 56}, {28, 0}), icon)->raycastTarget = false;
    effect->progressBar = holder->gameObject();
    effect->progressBarFillTransform = fill;
    effect->progressBarFillTargetTransform = mark;
    // The fill is as wide as the clip, 190 - 6 = 184. At x -184 it lies wholly outside on the
    // left, at -92 it covers the left half, and at 0 all of it.
    effect->progressBarEmptyPos = {-(kBarWidth - 6), 0, 0};
    effect->progressBarFullPos = {0, 0, 0};
    // The effect component sits on the very object that is hidden here, so it is reached through
    // the returned pointer.
    holder->gameObject()->SetActive(false);
    return effect;
}

// The survivor on the equipment screen: the item-use effects play on him and he wears the armour.
void Survivor(engine::RectTransform* stage, engine::GameObject* host) {
    // The stage comes empty from BuildHands. The figure is placed by its centre first, and the
    // next two lines move it to stand on the stage's bottom edge.
    engine::RectTransform* figure = Rect("Survivor", stage, {0.5f, 0}, {170, 300}, {0, 0});
    // With the pivot at the feet, the scale of 1.55 below grows the figure upwards and sideways
    // while the feet stay put. The position has to be set again because it now refers to the new
    // pivot.
    figure->setPivot({0.5f, 0});
    figure->setAnchoredPosition({0, 0});
    auto* skeleton = figure->gameObject()->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataAsset = "survivor";
    skeleton->startingAnimation = "idle/idle";
    skeleton->loop = true;
    skeleton->raycastTarget = false;
    figure->setLocalScale({1.55f, 1.55f, 1});
    engine::RectTransform* hand = Rect("HandSprite", figure, {0.5f, 0}, {22, 22});
    engine::Image* handSprite = Picture(hand, "");
    handSprite->raycastTarget = false;
    // Off at the start, so the survivor's hand is empty until the image is enabled.
    handSprite->setEnabled(false);

    // The controller goes on the host, the screen's root, and not on a bar, because the bars are
    // inactive while unused.
    auto* effects = host->AddComponent<ItemEffectsController>();
    effects->skeletonAnimation = skeleton;
    effects->foodSpriteRenderer = handSprite;
    effects->eatingEffect = UseBar<EatingEffect>(stage, "EatingEffect", "ui/icon_food", colors::Amber);
    effects->energyEffect = UseBar<EnergyEffect>(stage, "EnergyEffect", "ui/icon_energy", colors::Teal);
    effects->healingEffect = UseBar<HealingEffect>(stage, "HealingEffect", "ui/icon_health", colors::Danger);
}

void LocationPanel(engine::RectTransform* place, Equipment_UI* screen) {
    // Negative insets let the strip reach 10 past the sides of its place and 14 below it, so 792 x
    // 144 becomes 812 x 158 and covers the third row of cells completely.
    engine::RectTransform* element = Fill("LocationElement", place, -10, -14, -10, 0);
    Picture(element, "ui/slot", true, engine::Color::FromRgba8(150, 176, 200));
    engine::Image* icon = Picture(Rect("Icon", element, {0, 0.5f}, {120, 120}, {80, 0}), "");
    engine::Text* name = ShadowLabel(Rect("Name", element, {0, 0.5f}, {330, 60}, {320, 26}), "", type::Body,
                                     TextAnchor::MiddleLeft, colors::Cream, true);
    engine::Text* difficulty = ShadowLabel(Rect("Difficulty", element, {0, 0.5f}, {160, 44}, {235, -30}), "", 26,
                                           TextAnchor::MiddleLeft, colors::Amber, true);
    engine::Text* trips = ShadowLabel(Rect("Trips", element, {0, 0.5f}, {170, 44}, {400, -30}), "", 26,
                                      TextAnchor::MiddleLeft, colors::Parchment, true);
    // The texts end 485 from the left edge and the button begins at 812 - 285 = 527, so a longer
    // name has about 40 units before it meets the button.
    screen->travelButton = RaisedButton("TravelButton", element, {1, 0.5f}, {270, 120}, {-150, 4}, "Travel",
                                        ButtonStyle::Action, [screen] { screen->OnTravelClick(); });
    screen->locationElement = element->gameObject();
    screen->locationName = name;
    screen->tripsCount = trips;
    screen->locationDificultyName = difficulty;
    screen->locationIcon = icon;
    // Hidden at the start, since in the shelter this place belongs to the third row of storage
    // cells.
    element->gameObject()->SetActive(false);
}

}  // namespace

// Call it once for a scene. The slot template must already be registered, because the hand cells
// are instantiated from it during this call.
void BuildEquipmentScreen() {
    engine::Templates::Register(kPageDot, PageDot);
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("EquipmentScreen");
    engine::Canvas* canvas = ScreenCanvas(root, kSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* screen = root->AddComponent<Equipment_UI>();
    // Built before the window so that it lies behind it. UI_background gets the same image, and
    // the screen receives that component as fadeOutBackground.
    engine::Image* dim = DimBackground(root->transform());
    auto* fade = dim->gameObject()->AddComponent<UI_background>();
    fade->image = dim;
    // Below the survivor's bars, which stay in view over the screen.
    engine::RectTransform* window = Window("Window", root->transform(), {0.5f, 0.5f}, {1000, 1540}, {0, -150});
    TitleRibbon(window, "EQUIPMENT");
    // The two ways back to where the screen was opened from: the close button, and the back arrow
    // that the trip layout hides (the trip screen is left by its close button or by travelling).
    engine::RectTransform* topButtons = Fill("TopButtons", window);
    // One handler, copied into both buttons, so the two ways out cannot drift apart.
    const auto closeScreen = [screen] {
        screen->CloseEquipmentAudio();
        screen->OnCloseEquipmentClick();
    };
    engine::Button* close = CloseButton(topButtons, closeScreen);
    engine::Button* back = BackArrowButton(topButtons, closeScreen);

    // The insets leave an area of 920 x 1390. The container panels are measured from its top and
    // end at 1376, so only 14 units are to spare when one of them grows.
    const ItemContainers containers = BuildItemContainers(Fill("Containers", window, 40, 40, 40, 110));

    // Paging of the storage strip and the touches on it.
    auto* swiper = containers.storageStrip->gameObject()->AddComponent<SwipeEquipmentSlots>();
    // The strip is what slides; its viewport and the catcher over it stay still.
    swiper->content = containers.storageStrip;
    swiper->contentGridLayout = containers.storageGrid;
    // Touches are linked in a chain: the catcher receives them, the detector holds the catcher,
    // and the swiper holds the detector.
    auto* detector = containers.storageCatcher->gameObject()->AddComponent<StorageEventsDetector>();
    detector->eventsCatcher = containers.storageCatcher;
    swiper->storageEventsDetector = detector;
    // Both rows lie at the same place, and only one is meant to be active at a time.
    RowOfDots(containers.pageDots);
    RowOfDots(containers.locationPageDots);

    LocationPanel(containers.belowStrip, screen);
    Survivor(containers.survivorStage, root);
    ItemDetails_UI* details = BuildItemDetailsPanel(root->transform());

    // The dragged item's icon follows the pointer above everything else of the screen.
    engine::RectTransform* drag = Rect("DragIcon", root->transform(), {0.5f, 0.5f}, {130, 130});
    engine::Image* dragImage = Picture(drag, "");
    // The icon lies under the pointer, so if it took raycasts it would itself be hit instead of
    // the cell beneath it.
    dragImage->raycastTarget = false;

    screen->myCanvas = canvas;
    screen->itemDetails_UI = details;
    screen->swiper = swiper;
    screen->takAllButton = containers.takeAllButton->gameObject();
    screen->backArrowButton = back->gameObject();
    // Closing the screen while finds wait would leave the location with neither its panel nor a way on.
    containers.found->topBackButton = topButtons->gameObject();
    (void)close;
    screen->backPackLocationBackground = containers.backpackLocationBackground;
    screen->backPackStorageBackground = containers.backpackBackground;
    screen->storageLocationBackground = containers.storageLocationBackground;
    screen->storageStorageBackground = containers.storageBackground;
    screen->holdDragItem = drag->gameObject();
    screen->dragItemIconHolder = dragImage;
    screen->iconRectTransform = drag;
    screen->pageInfoParent = containers.pageDots;
    screen->pageInfoParentLocation = containers.locationPageDots;
    // Starts with the storage row because that is the active one after building; the location row
    // is hidden.
    screen->actualPageInfoParent = containers.pageDots;
    screen->infoStoreButtonPrefab = kPageDot;
    // The window alone is given as the target. The dimmed background is its sibling, so moving or
    // scaling the window leaves it filling the screen.
    screen->targetOpenAnim = window;
    screen->fadeOutBackground = fade;
    canvas->setEnabled(false);
}

}  // namespace game
