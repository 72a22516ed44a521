/*
 * Builds the details panel for an item and the count panel that opens over it, then hands their
 * parts to two components, ItemDetails_UI and TakeCountPanel. No item is read here: the code lays
 * out pictures, labels and buttons with placeholder content, and taps travel through lambdas to
 * the components' handlers. The details component is made first because the buttons capture it and
 * the count panel keeps a pointer to it. The references are filled in once the widgets exist, and
 * the root is switched off last, so the caller receives a wired but closed panel.
 */
#include "game/scenes/items/ItemDetailsPanel.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Slider.h"
#include "game/items/DetailsInfo.h"
#include "game/items/ItemDetails_UI.h"
#include "game/items/TakeCountPanel.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

// Tied to the row's width: with the 76 step in StatRow the last icon is centred at 58 + 76 * 9 =
// 742 and ends at 770 of 800, leaving the same 30 margin as on the left. An eleventh icon would
// run past the edge.
constexpr int kRowIcons = 10;

// The component sits on the same object it gets as detailsHolder, so deactivating the holder also
// deactivates the DetailsInfo itself. The row receives an on and an off sprite for each of the
// four stats, to be swapped on shared icons.
DetailsInfo* StatRow(engine::Transform* parent) {
    engine::RectTransform* holder = Rect("DetailsInfo", parent, {0.5f, 1}, {800, 80}, {0, -470});
    Picture(holder, "ui/pill", true);
    auto* row = holder->gameObject()->AddComponent<DetailsInfo>();
    row->detailsHolder = holder->gameObject();
    const auto sprite = [](const char* name) { return engine::Sprites::Get(name); };
    row->foodActiv = sprite("ui/stat_food_on"), row->foodUnactiv = sprite("ui/stat_food_off");
    row->shieldActiv = sprite("ui/stat_shield_on"), row->shieldUnactiv = sprite("ui/stat_shield_off");
    row->ammoActiv = sprite("ui/stat_ammo_on"), row->ammoUnactiv = sprite("ui/stat_ammo_off");
    row->healthActiv = sprite("ui/stat_health_on"), row->healthUnactiv = sprite("ui/stat_health_off");
    // Icons are appended from left to right, so an index in imagesIcons is also a position in the
    // row. All start with the food-off sprite, whatever stat the row shows later.
    for (int i = 0; i < kRowIcons; ++i) {
        engine::RectTransform* cell = Rect("Icon" + std::to_string(i), holder, {0, 0.5f}, {56, 56}, {58 + 76.0f * i, 0});
        engine::Image* icon = Picture(cell, "ui/stat_food_off");
        icon->raycastTarget = false;
        row->imagesIcons.emplace_back(icon);
    }
    return row;
}

// Builds the count panel under the details root but outside Main, so Main can be hidden while this
// one stays up. The lambdas hold `count` as a plain pointer, which relies on the slider and
// buttons living under the component's own object.
TakeCountPanel* CountPanel(engine::Transform* root, ItemDetails_UI* details) {
    // The component stays active; the panel under it shows and hides.
    auto* count = Fill("TakeCountPanel", root)->gameObject()->AddComponent<TakeCountPanel>();
    engine::RectTransform* holder = Fill("Panel", count->transform());
    // Centred on the same point as the details window and smaller, 880 x 760 against 940 x 1140,
    // so it covers the middle of that window.
    engine::RectTransform* window = Window("Window", holder, {0.5f, 0.5f}, {880, 760}, {0, -300});
    TitleRibbon(window, "HOW MANY?", 680);
    engine::RectTransform* well = Rect("IconWell", window, {0.5f, 1}, {200, 200}, {0, -190});
    Picture(well, "ui/slot", true);
    engine::Image* icon = Picture(Fill("Icon", well, 24, 24, 24, 24), "");
    engine::Text* actual = ShadowLabel(Rect("Actual", window, {0.5f, 1}, {300, 80}, {0, -340}), "1", type::Title,
                                       TextAnchor::MiddleCenter, colors::Amber, true);

    engine::RectTransform* area = Rect("Slider", window, {0.5f, 1}, {640, 60}, {0, -440});
    Picture(area, "ui/bar_background", true);
    auto* slider = area->gameObject()->AddComponent<engine::Slider>();
    engine::RectTransform* fillArea = Fill("FillArea", area, 6, 6, 6, 6);
    engine::RectTransform* fill = Fill("Fill", fillArea);
    // The fill and the handle ignore raycasts, which leaves touches to the track picture on the
    // slider's own object.
    Picture(fill, "ui/bar_fill", true, colors::Amber)->raycastTarget = false;
    // Inset by 20 at both ends, which leaves 600 of the track's 640 for the handle's anchor to
    // travel.
    engine::RectTransform* handleArea = Fill("HandleArea", area, 20, 0, 20, 0);
    engine::RectTransform* handle = Rect("Handle", handleArea, {0, 0.5f}, {76, 76});
    Picture(handle, "ui/button_round")->raycastTarget = false;
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Stacks are counted in whole items, so the slider must not stop between two numbers.
    slider->wholeNumbers = true;
    // The listener is attached before the fields of `count` are assigned below. Changing the
    // slider's value in between would reach OnSliderChange with those references still unset.
    slider->onValueChanged.AddListener([count](float) { count->OnSliderChange(); });
    engine::Text* min = ShadowLabel(Rect("Min", window, {0.5f, 1}, {120, 50}, {-320, -500}), "0", type::Small,
                                    TextAnchor::MiddleLeft, colors::Parchment, true);
    engine::Text* max = ShadowLabel(Rect("Max", window, {0.5f, 1}, {120, 50}, {320, -500}), "0", type::Small,
                                    TextAnchor::MiddleRight, colors::Parchment, true);

    // USE and DESTROY lie in the same place and both call OnUseClick, which is not told which one
    // was tapped. Both are active as built, and the component gets their objects separately so
    // that one can be shown at a time.
    engine::Button* use = RaisedButton("UseButton", window, {0.5f, 0}, {340, 130}, {180, 110}, "USE", ButtonStyle::Action,
                                       [count] { count->OnUseClick(); });
    engine::Button* destroy = RaisedButton("DestroyButton", window, {0.5f, 0}, {340, 130}, {180, 110}, "DESTROY",
                                           ButtonStyle::Danger, [count] { count->OnUseClick(); });
    RaisedButton("CancelButton", window, {0.5f, 0}, {340, 130}, {-180, 110}, "Cancel", ButtonStyle::Neutral,
                 [count] { count->OnCancelClick(); });
    count->panel = holder->gameObject();
    count->slider = slider;
    count->minCount = min;
    count->maxCount = max;
    count->actualCount = actual;
    count->iconHolder = icon;
    count->useButton = use->gameObject();
    count->destroyButton = destroy->gameObject();
    count->itemDetails_UI = details;
    return count;
}

}  // namespace

ItemDetails_UI* BuildItemDetailsPanel(engine::Transform* parent) {
    engine::RectTransform* root = Fill("ItemDetails", parent);
    auto* details = root->gameObject()->AddComponent<ItemDetails_UI>();
    DimBackground(root);
    // Main is a separate layer from the root: hiding it removes the details window but keeps the
    // dimmed background and the count panel.
    engine::RectTransform* main = Fill("Main", root);
    // Below the survivor's bars, which show the prediction while the panel is open.
    engine::RectTransform* window = Window("Window", main, {0.5f, 0.5f}, {940, 1140}, {0, -300});
    CloseButton(window, [details] { details->OnCloseClick(); });

    engine::RectTransform* well = Rect("IconWell", window, {0.5f, 1}, {270, 270}, {0, -180});
    Picture(well, "ui/slot", true);
    engine::RectTransform* iconRect = Fill("Icon", well, 26, 26, 26, 26);
    engine::Image* icon = Picture(iconRect, "");
    auto* fitter = iconRect->gameObject()->AddComponent<engine::AspectRatioFitter>();
    // Keeps an icon's proportions inside the well. The inner square is 270 - 2 * 26 = 218, so an
    // icon twice as wide as it is high is shown at 218 x 109. The ratio belongs to the item, which
    // is why the fitter is handed over together with the image.
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::FitInParent;
    engine::Text* name = ShadowLabel(Rect("Name", window, {0.5f, 1}, {820, 80}, {0, -360}), "", type::Title,
                                     TextAnchor::MiddleCenter, colors::Cream, true);
    engine::RectTransform* bar = Rect("ConditionBar", window, {0.5f, 1}, {560, 34}, {0, -418});
    Picture(bar, "ui/bar_background", true);
    engine::Image* condition = Picture(Fill("Fill", bar, 3, 3, 3, 3), "ui/bar_fill", true, colors::Healthy);
    // A filled image is cut off at its fill amount instead of being resized: half condition shows
    // 277 of the 554 units inside the bar's border.
    condition->type = engine::Image::Type::Filled;
    condition->fillMethod = engine::Image::FillMethod::Horizontal;
    DetailsInfo* row = StatRow(window);

    // A broken weapon or armour: its condition back for an advertisement.
    engine::RectTransform* broken = Rect("BrokenGear", window, {0.5f, 1}, {820, 170}, {0, -620});
    Picture(broken, "ui/slot", true, engine::Color::FromRgba8(255, 150, 130));
    Picture(Rect("Icon", broken, {0, 0.5f}, {110, 110}, {80, 0}), "ui/medallion_broken");
    ShadowLabel(Rect("Text", broken, {0, 0.5f}, {300, 120}, {290, 0}), "BROKEN!", type::Heading, TextAnchor::MiddleLeft,
                colors::Danger, true);
    // The caption is a starting value; its label is handed over below as addConditionValue.
    engine::Button* repair = RaisedButton("RepairByAdButton", broken, {1, 0.5f}, {300, 124}, {-170, 0}, "+0%",
                                          ButtonStyle::Premium, [details] { details->OnAdWatchWeponConditionClick(); },
                                          "ui/ad_video");

    engine::RectTransform* useGroup = Rect("UseButtons", window, {0.5f, 0}, {860, 150}, {0, 130});
    engine::Button* destroy = RaisedButton("DestroyButton", useGroup, {0.5f, 0.5f}, {380, 136}, {-210, 0}, "DESTROY",
                                           ButtonStyle::Danger, [details] { details->OnDestroyClick(); });
    engine::Button* use = RaisedButton("UseButton", useGroup, {0.5f, 0.5f}, {380, 136}, {210, 0}, "USE", ButtonStyle::Action,
                                       [details] { details->OnUseClick(); });
    // Lies exactly over the use buttons, and its 520 wide button would overlap both of them, so
    // one group has to be hidden whenever the other is shown. The panel starts with the use group.
    engine::RectTransform* adGroup = Rect("WatchAdButtons", window, {0.5f, 0}, {860, 150}, {0, 130});
    RaisedButton("WatchAdButton", adGroup, {0.5f, 0.5f}, {520, 136}, {0, 0}, "Watch & take", ButtonStyle::Premium,
                 [details] { details->OnAdWatchClick(); }, "ui/ad_video");
    adGroup->gameObject()->SetActive(false);

    details->root = root->gameObject();
    details->mainPanel = main->gameObject();
    details->useButtonGroup = useGroup->gameObject();
    details->watchadButtonGroup = adGroup->gameObject();
    details->addConditionValue = ButtonCaption(repair);
    details->weaponArmorConditionInfo = broken->gameObject();
    details->detailsInfo = row;
    details->itemIconImage = icon;
    details->iconAspectRatio = fitter;
    details->itemNameText = name;
    details->itemConditionFillImage = condition;
    details->destoyButton = destroy->gameObject();
    details->useButton = use;
    details->useButtonText = ButtonCaption(use);
    // Made after Main, so it is the later sibling and is drawn over the details window.
    details->takeCountPanel = CountPanel(root, details);
    // Hides the inner panel and not the component's object. It has to follow the call above, which
    // is where `panel` gets its value.
    details->takeCountPanel->panel->SetActive(false);
    root->gameObject()->SetActive(false);
    return details;
}

}  // namespace game
