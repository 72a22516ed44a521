/*
 * Makes the widget trees of the room popups in code and hands the widgets to the view component on
 * each tree's root. The component is added before the buttons, since their handlers capture a
 * pointer to it. ButtonSet and InfoRow each run twice, so one layout fills two groups of fields.
 * The entries of the upgrade window are made later, from a template asked for by id, so
 * RegisterRoomPopupTemplates has to run before the window lists items.
 */
#include "game/scenes/main/RoomPopups.h"

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/main/RadioStationPanel.h"
#include "game/scenes/main/ShelterUiParts.h"
#include "game/shelter/ItemIconPanel_UI.h"
#include "game/shelter/ShelterSelect_UI.h"
#include "game/shelter/ShelterUpgrade_UI.h"
#include "game/shelter/rooms/crafting/ShelterCrafting_UI.h"
#include "game/shelter/rooms/distillery/Distillery_UI.h"
#include "game/shelter/rooms/garden/Garden_UI.h"
#include "game/shelter/rooms/gym/Gym_UI.h"
#include "game/shelter/rooms/repair/RepairWorkshop_UI.h"
#include "game/shelter/rooms/workshop/ShelterWorkshop_UI.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using namespace ui;

constexpr float kPopupButtonHeight = 116;

// One button set of the action popup: the room's action and the upgrade, and on the deepest room
// the destroy action.
engine::GameObject* ButtonSet(engine::Transform* body, ShelterSelect_UI* popup, bool extended) {
    // Both sets fill the same body and lie over each other; the popup gets each set's root object
    // to show the one that fits the room.
    engine::RectTransform* set = Fill(extended ? "ExtendedButtons" : "StandardButtons", body);
    // The sets are spaced for their button count. Extended: 250 wide at -245, 300 at 40 and 150 at
    // 295 cover -370 to -120, -110 to 190 and 220 to 370, even about the centre of the 840 wide
    // body. Standard: the two buttons cover -285 to -35 and 10 to 310.
    const float actionX = extended ? -245 : -160;
    const float upgradeX = extended ? 40 : 160;
    // No handler is given here, unlike the other buttons, because the action differs from room to
    // room; the popup gets the button and its caption through its fields.
    engine::Button* action = RaisedButton("Action", set, {0.5f, 0}, {250, kPopupButtonHeight}, {actionX, 80}, "CHECK",
                                          ButtonStyle::Action, nullptr);
    engine::Button* upgrade = RaisedButton("Upgrade", set, {0.5f, 0}, {300, kPopupButtonHeight}, {upgradeX, 80}, "UPGRADE",
                                           ButtonStyle::Premium, [popup] { popup->OnUpgradeClick(); }, "shelter/ui/upgrade_arrow");
    shelter::FitCaption(action);
    shelter::FitCaption(upgrade);
    if (extended) {
        RaisedButton("Destroy", set, {0.5f, 0}, {150, kPopupButtonHeight}, {295, 80}, "", ButtonStyle::Danger,
                     [popup] { popup->OnDestroyClick(); }, "shelter/ui/trash");
        // The two branches fill parallel fields. A widget added to both sets needs a field in each
        // branch, or the popup would reach it in one set only.
        popup->actionButtonExtend = action;
        popup->actionButtonTextExtend = ButtonCaption(action);
        popup->upgradeButtonExtend = upgrade;
        popup->upgradeButtonText2 = ButtonCaption(upgrade);
        popup->extendSelectButtons = set->gameObject();
    } else {
        popup->actionButton = action;
        popup->actionButtonText = ButtonCaption(action);
        popup->upgradeButtonStandard = upgrade;
        popup->upgradeButtonText1 = ButtonCaption(upgrade);
        popup->standardSelectButtons = set->gameObject();
    }
    return set->gameObject();
}

// There is no dimmed background, so the room the popup belongs to stays in view.
void BuildActionPopup() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("ShelterSelect");
    // The lowest order of the room windows, so the upgrade window at 45 opens over this popup.
    ScreenCanvas(root, 30);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* popup = root->AddComponent<ShelterSelect_UI>();
    // The body follows the room; the popup's first child.
    engine::RectTransform* body = Rect("Body", root->transform(), {0.5f, 0.5f}, {840, 250});
    // Position and scale are kept on two objects: the body is moved to the room, while the opening
    // animation scales only this child. Visible parts go under the pulse, or they would not scale
    // with the rest.
    engine::RectTransform* pulse = Fill("Pulse", body);
    // Negative insets push the shadow out past the frame, furthest at the bottom. It is made first
    // so that the frame covers its middle.
    Picture(Fill("Shadow", pulse, -24, -36, -24, -14), "ui/shadow", true);
    Picture(Fill("Frame", pulse), "ui/window", true);
    engine::RectTransform* ribbon = Rect("Ribbon", pulse, {0.5f, 1}, {560, 100}, {0, 10});
    Picture(ribbon, "ui/ribbon", true);
    popup->shelterInfoHolderName = ShadowLabel(Fill("Name", ribbon, 60, 22, 60, 8), "", type::Heading,
                                               TextAnchor::MiddleCenter, engine::Color::white(), true);
    // Room names differ in length, and the ribbon has a fixed width of 560.
    shelter::FitToWidth(popup->shelterInfoHolderName);
    engine::RectTransform* star = Rect("Level", pulse, {0, 1}, {110, 110}, {56, -24});
    Picture(star, "shelter/ui/level_star");
    popup->shelterInfoHolderLvl = ShadowLabel(Fill("Value", star, 0, 0, 0, 6), "1", type::Body, TextAnchor::MiddleCenter,
                                              colors::Ink, true);
    // Each call fills its own half of the popup's button fields, so both are needed whichever set
    // is shown first.
    ButtonSet(pulse, popup, true);
    ButtonSet(pulse, popup, false);
    RaisedButton("Close", pulse, {1, 1}, {96, 96}, {-16, -16}, "", ButtonStyle::Neutral, [popup] { popup->CloseSelectPanel(); },
                 "ui/close");
    popup->errorMessage = ShadowLabel(Rect("Error", pulse, {0.5f, 1}, {700, 50}, {0, -78}), "", type::Small,
                                      TextAnchor::MiddleCenter, colors::Danger, true);
    popup->activColor = engine::Color::white();
    popup->deacticColor = colors::Parchment.WithAlpha(0.5f);
    popup->animTargetOpen = pulse;
    // At its largest the 840 wide popup measures about 890.
    popup->maxScaleAnimOpen = {1.06f, 1.06f, 1};
    popup->openAnimSpeed = 9;
}

// One line of what the next level brings: a text, and a bar with its figure.
void InfoRow(engine::Transform* parent, const char* name, float y, engine::Ref<engine::GameObject>& row,
             engine::Ref<engine::Text>& text, engine::Ref<engine::Text>& figure, engine::Ref<engine::Image>& fill) {
    engine::RectTransform* rect = Rect(name, parent, {0.5f, 1}, {780, 150}, {0, y});
    // The last four parameters refer to the panel's own fields, so assigning them here wires one
    // numbered row of the panel.
    row = rect->gameObject();
    text = ShadowLabel(Rect("Text", rect, {0.5f, 1}, {760, 60}, {0, -30}), "", type::Heading, TextAnchor::MiddleCenter,
                       colors::Cream, true);
    engine::RectTransform* bar = Rect("Bar", rect, {0.5f, 0}, {700, 56}, {0, 38});
    Picture(bar, "ui/bar_background", true);
    // The fill spans the whole bar, less 5 on each side, and is cut horizontally by the image's
    // fill amount; progress is shown without resizing the rect.
    fill = Picture(Fill("Fill", bar, 5, 5, 5, 5), "ui/bar_fill", false, colors::Healthy);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    // Made after the fill, so the figure is drawn on top of it.
    figure = ShadowLabel(Fill("Figure", bar), "0/0", type::Body, TextAnchor::MiddleCenter, engine::Color::white(), true);
}

void BuildUpgradePanel() {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("ShelterUpgrade");
    // Above the action popup at 30, the radio station at 35 and the room shop at 40.
    ScreenCanvas(root, 45);
    root->AddComponent<engine::GraphicRaycaster>();
    DimBackground(root->transform());
    // Two empty marks for the opening slide: it starts 1500 below the centre, passes to 70 above
    // it, and the body's own place is 0. They are siblings of the body with the same anchor; as
    // its children they would move along with it.
    engine::RectTransform* start = Rect("SlideFrom", root->transform(), {0.5f, 0.5f}, {1, 1}, {0, -1500});
    engine::RectTransform* over = Rect("SlideOver", root->transform(), {0.5f, 0.5f}, {1, 1}, {0, 70});
    engine::RectTransform* body = Window("Body", root->transform(), {0.5f, 0.5f}, {960, 1060}, {0, 0});
    auto* panel = root->AddComponent<ShelterUpgrade_UI>();
    TitleRibbon(body, "UPGRADE", 620);
    RaisedButton("Close", body, {1, 1}, {110, 110}, {-40, -20}, "", ButtonStyle::Danger, [panel] { panel->ClosePanel(); },
                 "ui/close");
    panel->shelterInfoHolder_name = ShadowLabel(Rect("Name", body, {0.5f, 1}, {800, 80}, {0, -150}), "", type::Title,
                                                TextAnchor::MiddleCenter, colors::Cream, true);
    engine::RectTransform* level = Rect("NextLevel", body, {0.5f, 1}, {420, 90}, {0, -240});
    Picture(level, "ui/pill", true);
    Label(Rect("Caption", level, {0, 0.5f}, {240, 80}, {150, 0}), "LEVEL", type::Heading, TextAnchor::MiddleCenter,
          colors::Parchment)->fontStyle = engine::FontStyle::Bold;
    engine::RectTransform* star = Rect("Star", level, {1, 0.5f}, {120, 120}, {-80, 0});
    Picture(star, "shelter/ui/level_star");
    panel->shelterInfoHolder_lvl = ShadowLabel(Fill("Value", star, 0, 0, 0, 8), "2", type::Heading, TextAnchor::MiddleCenter,
                                               colors::Ink, true);

    // Leaves 1060 - 360 - 330 = 370 of height between the level pill above and the requirement and
    // buttons below. The two rows use 30 to 180 and 180 to 330 of it, counted from the top.
    engine::RectTransform* gain = Well("Gain", body, 60, 360, 60, 330);
    // The text rows and the item grid share this well as alternatives; the panel holds the root of
    // each to show the one the upgrade calls for.
    engine::RectTransform* textPanel = Fill("TextInfo", gain);
    panel->textUpgradeInfoPanel = textPanel->gameObject();
    InfoRow(textPanel, "Row1", -105, panel->textUpgrade1Panel, panel->textUpgradesInfo1, panel->fillInfo1, panel->fillImage1);
    InfoRow(textPanel, "Row2", -255, panel->textUpgrade2Panel, panel->textUpgradesInfo2, panel->fillInfo2, panel->fillImage2);
    engine::RectTransform* itemsPanel = Fill("ItemsInfo", gain);
    panel->itemsUpgradeInfoPanel = itemsPanel->gameObject();
    panel->headerItems = ShadowLabel(Rect("Header", itemsPanel, {0.5f, 1}, {760, 60}, {0, -50}), "", type::Heading,
                                     TextAnchor::MiddleCenter, colors::Cream, true);
    engine::RectTransform* items = Rect("Items", itemsPanel, {0.5f, 1}, {780, 220}, {0, -200});
    // Four cells fit in a row: 4 * 180 + 3 * 16 = 768 of 780. The rect is 220 high, which is room
    // for one row of 200.
    auto* grid = items->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {180, 200};
    grid->spacing = {16, 16};
    grid->childAlignment = TextAnchor::UpperCenter;
    panel->itemsParent = items;
    // Has to match the id in RegisterRoomPopupTemplates.
    panel->itemIconPrefab = "ui/upgrade_item";
    // Both contents start hidden, so neither shows until the panel has picked one.
    itemsPanel->gameObject()->SetActive(false);
    textPanel->gameObject()->SetActive(false);

    panel->lvlRequiredText = ShadowLabel(Rect("Required", body, {0.5f, 0}, {800, 60}, {0, 300}), "", type::Body,
                                         TextAnchor::MiddleCenter, colors::Danger, true);
    // The label that states the required level is also the one that gets animated.
    panel->targetRequiredTextAnim = panel->lvlRequiredText;
    panel->upgradeText1 = ShadowLabel(Rect("UpgradeCaption", body, {0.5f, 0}, {360, 50}, {-200, 230}), "UPGRADE", type::Small,
                                      TextAnchor::MiddleCenter, colors::Cream, true);
    panel->instantText = ShadowLabel(Rect("InstantCaption", body, {0.5f, 0}, {360, 50}, {200, 230}), "INSTANT", type::Small,
                                     TextAnchor::MiddleCenter, colors::Teal, true);
    // The same upgrade is offered at two prices: coins on the left, gems for the instant one on
    // the right. The button captions are the price labels, and the words stand above as separate
    // labels.
    engine::Button* money = RaisedButton("UpgradeButton", body, {0.5f, 0}, {340, 130}, {-200, 130}, "0", ButtonStyle::Action,
                                         [panel] { panel->OnUpgradeClick(); }, "ui/coin");
    engine::Button* gems = RaisedButton("InstantButton", body, {0.5f, 0}, {340, 130}, {200, 130}, "0", ButtonStyle::Premium,
                                        [panel] { panel->OnInstantUpgradeClick(); }, "ui/gem");
    panel->upgradeButton = money;
    panel->premiumUpgradeButton = gems;
    panel->moneyPriceHolder = ButtonCaption(money);
    panel->premiumPriceHolder = ButtonCaption(gems);
    panel->normalColor = engine::Color::white();
    panel->premiumColor = engine::Color::white();
    panel->lockColor = colors::Parchment.WithAlpha(0.45f);
    // The slide moves the window alone, so the dimmed background stays in place.
    panel->targetOpenAnim = body;
    panel->initOpenPos = start;
    panel->maxOpenPos = over;
    panel->openAnimSpeed = 6;
}

// The size equals the grid's cell. The well takes the upper 150 and leaves 50 for the name, which
// is 44 high.
engine::GameObject* BuildUpgradeItem(engine::Transform* parent) {
    engine::RectTransform* root = Rect("UpgradeItem", parent, {0.5f, 0.5f}, {180, 200});
    auto* entry = root->gameObject()->AddComponent<ItemIconPanel_UI>();
    engine::RectTransform* well = Rect("Well", root, {0.5f, 1}, {150, 150}, {0, -75});
    Picture(well, "ui/slot", true);
    entry->icon = Picture(Rect("Icon", well, {0.5f, 0.5f}, {120, 120}), "");
    entry->icon->preserveAspect = true;
    entry->name = Label(Rect("Name", root, {0.5f, 0}, {180, 44}, {0, 22}), "", type::Small - 6, TextAnchor::MiddleCenter,
                        colors::Cream);
    return root->gameObject();
}

// The room panels of the production rooms register with the room mediator; the panels themselves
// come with their rooms.
void BuildRoomPanels() {
    // Most of these objects carry just a component and no widgets.
    engine::GameObject* panels = engine::GameObject::Create("RoomPanels");
    engine::GameObject::Create("ShelterCrafting", panels->transform())->AddComponent<ShelterCrafting_UI>();
    engine::GameObject::Create("ShelterWorkshop", panels->transform())->AddComponent<ShelterWorkshop_UI>();
    engine::GameObject::Create("Distillery", panels->transform())->AddComponent<Distillery_UI>();
    engine::GameObject::Create("RepairWorkshop", panels->transform())->AddComponent<RepairWorkshop_UI>();
    // The radio station is the exception: its whole window is built here, on a canvas of its own,
    // so the plain parent is enough.
    BuildRadioStationPanel(panels->transform());
    engine::GameObject::Create("Gym", panels->transform())->AddComponent<Gym_UI>();
    engine::GameObject::Create("Garden", panels->transform())->AddComponent<Garden_UI>();
}

}  // namespace

// Covers the upgrade item only; the radio station's templates have their own registration.
void RegisterRoomPopupTemplates() { engine::Templates::Register("ui/upgrade_item", BuildUpgradeItem); }

// The three parts keep no pointers to one another here.
void BuildRoomPopups() {
    BuildActionPopup();
    BuildUpgradePanel();
    BuildRoomPanels();
}

}  // namespace game
