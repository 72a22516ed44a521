/*
 * Builds a location's interface on three canvases: the main panel, the windows shown over it, and
 * a layer for loot in flight. Location_UI is the hub: the builders either fill its fields
 * themselves or return a part that BuildLocationPanel stores there, so later code reaches the
 * parts through the panel. Repeated cells are registered as templates, and the panel and windows
 * hold their names, so RegisterLocationPanelTemplates has to run before such a cell is needed. The
 * order of building also sets the drawing order, as later siblings cover earlier ones.
 */
#include "game/scenes/expeditions/LocationPanel.h"

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UiParticleSystem.h"
#include "game/expeditions/ExploreButtonController.h"
#include "game/expeditions/FinishWindowController.h"
#include "game/expeditions/ItemOnEndController.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/TravelItemsAnimator.h"
#include "game/expeditions/fight/WinPanel_UI.h"
#include "game/expeditions/skills/SkillsPanel_UI.h"
#include "game/items/ItemDetails_UI.h"
#include "game/items/SlotItem.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/expeditions/FightSlotsPanel.h"
#include "game/scenes/expeditions/LocationRoomPanels.h"
#include "game/scenes/expeditions/LocationTutorialArrows.h"
#include "game/scenes/expeditions/SkillsPanelPlacement.h"
#include "game/scenes/fight/SkillsPanel.h"
#include "game/scenes/fight/WinPanel.h"
#include "game/scenes/items/ItemDetailsPanel.h"
#include "game/scenes/items/SlotItemTemplate.h"
#include "game/scenes/main/ShelterUiParts.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using namespace ui;

// The three canvases stack in this order. The windows cover the panel, and flying loot covers
// everything of the location, including the death and lose-resources panels at 62 and 64.
constexpr int kPanelSortingOrder = 2;
constexpr int kWindowsSortingOrder = 30;
constexpr int kFlyingSortingOrder = 90;

// A copy of a hand cell: the inventory cell, made a hand-slot copy that remembers its source.
engine::GameObject* BuildHandSlot(engine::Transform* parent) {
    engine::GameObject* cell = engine::Templates::Instantiate(SlotItemTemplateName, parent);
    // If no cell could be made the result is null, and a cell without a SlotItem is returned
    // unchanged. Callers must be ready for either.
    SlotItem* plain = cell ? cell->GetComponent<SlotItem>() : nullptr;
    if (!plain) return cell;
    // The new component takes over the same child objects the plain one points at. The references
    // have to be copied before the plain one is destroyed, and a further part added to the
    // inventory cell needs its own line here to reach hand copies.
    auto* copy = cell->AddComponent<SlotItemHoldItem>();
    copy->myRectTransform = plain->myRectTransform;
    copy->iconRectTransform = plain->iconRectTransform;
    copy->itemIconImage = plain->itemIconImage;
    copy->itemIconAspectRatio = plain->itemIconAspectRatio;
    copy->itemCountText = plain->itemCountText;
    copy->conditionBar = plain->conditionBar;
    copy->conditionStatusFillImage = plain->conditionStatusFillImage;
    copy->repairInfo = plain->repairInfo;
    copy->repairText = plain->repairText;
    copy->readyInfo = plain->readyInfo;
    copy->inRepairInfo = plain->inRepairInfo;
    copy->repairProgressImage = plain->repairProgressImage;
    copy->lockInfo = plain->lockInfo;
    // Switched off first, so the plain component is out of action at once, whatever moment the
    // destruction takes effect.
    plain->setEnabled(false);
    engine::Object::Destroy(plain);
    return cell;
}

// A cell of the finish and lose-resources windows.
engine::GameObject* BuildEndItem(engine::Transform* parent, bool lost) {
    // The flag changes the object's name, the slot picture and the colour of the count. The layout
    // and the component are the same, so lost and kept items are filled in the same way.
    engine::RectTransform* cell = Rect(lost ? "LostItem" : "EndItem", parent, {0.5f, 0.5f}, {150, 150});
    Picture(cell, lost ? "ui/slot_lost" : "ui/slot", true);
    engine::Image* icon = Picture(Fill("Icon", cell, 22, 26, 22, 16), "");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    engine::Text* count = ShadowLabel(Fill("Count", cell, 10, 8, 14, 90), "x0", type::Small, TextAnchor::LowerRight,
                                      lost ? colors::Danger : colors::Cream, true);
    auto* view = cell->gameObject()->AddComponent<ItemOnEndController>();
    view->ItemImage = icon;
    view->TextOnItem = count;
    return cell->gameObject();
}

// Margins run left, bottom, right, top. Four columns need 4 * 150 + 3 * 16 = 648 units of width; a
// larger column count has to be checked against the window it goes into.
engine::RectTransform* Grid(const std::string& name, engine::Transform* parent, float left, float bottom, float right,
                            float top, int columns) {
    engine::RectTransform* rect = Fill(name, parent, left, bottom, right, top);
    auto* grid = rect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {150, 150};
    grid->spacing = {16, 16};
    grid->constraintCount = columns;
    grid->childAlignment = TextAnchor::MiddleCenter;
    return rect;
}

// Carries the parts of the bar from BuildExpBar to the finish window's fields. The pointers own
// nothing; the objects belong to the window's hierarchy.
struct ExpBar {
    // The experience held before the gain, drawn on top.
    engine::Image* before = nullptr;
    // The level of the bar once the gain is added; it shows only where it reaches beyond the
    // first.
    engine::Image* after = nullptr;
    engine::Text* gain = nullptr;
    engine::Text* level = nullptr;
};

// The distance y is counted downward from the parent's top edge and given as a positive number; it
// is negated for the layout, where up is positive.
ExpBar BuildExpBar(engine::Transform* parent, float y) {
    ExpBar bar;
    engine::RectTransform* row = Rect("ExpBar", parent, {0.5f, 1}, {720, 120}, {0, -y});
    bar.level = ShadowLabel(Rect("Level", row, {0, 0.5f}, {170, 70}, {85, 0}), "LVL 1", type::Heading,
                            TextAnchor::MiddleLeft, colors::Amber, true);
    engine::RectTransform* track = Rect("Track", row, {1, 0.5f}, {520, 48}, {-260, 0});
    Picture(track, "ui/bar_background", true)->raycastTarget = false;
    // A horizontally filled image shows a part of its picture according to fillAmount, from 0 to
    // 1, instead of being stretched. Both strips start at 0, empty.
    const auto fill = [&](const std::string& name, engine::Color color) {
        engine::Image* image = Picture(Fill(name, track, 4, 4, 4, 4), "ui/bar_fill", false, color);
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Horizontal;
        image->fillAmount = 0;
        image->raycastTarget = false;
        return image;
    };
    // Made before the "Earned" strip, so that one is drawn over it. With 0.4 earned and 0.7 after
    // the gain, teal covers the first 0.4 and amber shows from there to 0.7. Swapping the two
    // lines would hide the earned part under the amber.
    bar.after = fill("Gain", colors::Amber);
    bar.before = fill("Earned", colors::Teal);
    bar.gain = ShadowLabel(Rect("Gain", row, {1, 0}, {300, 44}, {-150, -14}), "", type::Small, TextAnchor::MiddleRight,
                           colors::Cream, true);
    return bar;
}

// Lays out the location's picture and name with two pills below, for the rooms and the risk. The
// texts are first values; the panel gets references to the labels so that they can be rewritten.
void BuildHeader(Location_UI* panel, engine::Transform* root) {
    engine::RectTransform* header = Rect("Header", root, {0.5f, 1}, {1040, 250}, {0, -420});
    Picture(header, "ui/frame", true);
    engine::RectTransform* iconWell = Rect("IconWell", header, {0, 0.5f}, {200, 200}, {122, 0});
    Picture(iconWell, "ui/slot", true);
    engine::RectTransform* iconArea = Fill("IconArea", iconWell, 14, 14, 14, 14);
    engine::Image* icon = Picture(Rect("Icon", iconArea, {0.5f, 0.5f}, {170, 170}), "");
    icon->preserveAspect = true;
    engine::Text* name = ShadowLabel(Rect("Name", header, {0, 1}, {780, 80}, {640, -66}), "", type::Title,
                                     TextAnchor::MiddleLeft, colors::Cream, true);
    engine::RectTransform* rooms = Rect("Rooms", header, {0, 0}, {330, 78}, {410, 66});
    Picture(rooms, "ui/pill", true);
    Picture(Rect("Icon", rooms, {0, 0.5f}, {60, 60}, {36, 0}), "ui/icon_room")->raycastTarget = false;
    engine::Text* trips = ShadowLabel(Fill("Value", rooms, 70, 2, 14, 0), "0/0", type::Number, TextAnchor::MiddleCenter,
                                      colors::Amber, true);
    game::shelter::FitToWidth(trips, 28);  // "COMPLETED" is wider than the pill at the number size
    // Placed 360 to the right of the rooms pill; as both are 330 wide, 30 remains between them.
    // Widening either pill takes from that gap.
    engine::RectTransform* risk = Rect("Risk", header, {0, 0}, {330, 78}, {770, 66});
    Picture(risk, "ui/pill", true);
    Picture(Rect("Icon", risk, {0, 0.5f}, {60, 60}, {36, 0}), "ui/icon_danger")->raycastTarget = false;
    engine::Text* riskText = ShadowLabel(Fill("Value", risk, 70, 2, 14, 0), "0% Risk", type::Body,
                                         TextAnchor::MiddleCenter, colors::Danger, true);
    panel->header = header->gameObject();
    panel->locationImage = icon;
    panel->locationName = name;
    panel->tripsCount = trips;
    panel->riskText = riskText;
}

// Builds the hand slots and two button rows, one for exploring and one for fighting. Both rows
// have the same anchor, size and offset, so only one should be active at a time; the panel
// receives each row as an object it can switch.
void BuildBottom(Location_UI* panel, engine::Transform* root) {
    engine::RectTransform* slotsBar = Rect("Hands", root, {0.5f, 0}, {760, 200}, {0, 420});
    Picture(slotsBar, "ui/frame", true);
    engine::RectTransform* slots = Fill("Slots", slotsBar, 20, 20, 20, 20);
    auto* row = slots->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 24;
    row->childAlignment = TextAnchor::MiddleCenter;
    // The layout group only places the cells. With size control and forced expansion off, each
    // hand slot keeps the size its template gives it, and the group stays centred however few
    // there are.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // The frame is the object to show or hide, while the cells go under the inner row. Putting
    // cells straight into the frame would leave them without a layout.
    panel->slotsObject = slotsBar->gameObject();
    panel->slotsParent = slots;
    panel->slotTemplate = HandSlotTemplate;

    engine::RectTransform* explore = Rect("ExploreButtons", root, {0.5f, 0}, {1080, 200}, {0, 180});
    engine::Button* go = RaisedButton("ExploreButton", explore, {0.5f, 0.5f}, {540, 170}, {150, 0}, "EXPLORE",
                                      ButtonStyle::Action, [panel] { panel->OnExploreClick(); }, "ui/icon_explore");
    // Runs the same two calls as the retreat button of the fight row: the click sound, then
    // OnRetreatClick. A change to one most likely belongs in the other.
    engine::Button* home = RaisedButton("RetreatButton", explore, {0, 0.5f}, {340, 150}, {210, 0}, "HOME",
                                        ButtonStyle::Neutral, [panel] {
                                            panel->PlayClickAudio();
                                            panel->OnRetreatClick();
                                        }, "ui/icon_home");
    panel->exploreButtons = explore->gameObject();
    panel->exploreButoon = go;
    panel->RetreatButtonInExplore = home->gameObject();

    engine::RectTransform* fight = Rect("FightButtons", root, {0.5f, 0}, {1080, 200}, {0, 180});
    // Shares the name "RetreatButton" with the home button of the exploring row, so a search by
    // name has to include the parent, "FightButtons" or "ExploreButtons".
    engine::Button* flee = RaisedButton("RetreatButton", fight, {0, 0.5f}, {420, 150}, {250, 0}, "RETREAT",
                                        ButtonStyle::Danger, [panel] {
                                            panel->PlayClickAudio();
                                            panel->OnRetreatClick();
                                        });
    // Stands beside the retreat button and tells what retreating costs, as an icon and a count.
    engine::RectTransform* price = Rect("Price", fight, {0, 0.5f}, {230, 100}, {590, 0});
    Picture(price, "ui/pill", true);
    engine::Image* lostIcon = Picture(Rect("ItemIcon", price, {0, 0.5f}, {80, 80}, {50, 0}), "");
    lostIcon->preserveAspect = true;
    // Lies in the same place as the item icon, so just one of the two should show: the coin for
    // money, the icon for an item. The panel has a reference to each.
    engine::RectTransform* coin = Rect("MoneyIcon", price, {0, 0.5f}, {70, 70}, {50, 0});
    Picture(coin, "ui/coin");
    engine::Text* lostCount = ShadowLabel(Fill("Count", price, 96, 2, 12, 0), "x1", type::Number, TextAnchor::MiddleLeft,
                                          colors::Danger, true);
    panel->fightButtons = fight->gameObject();
    panel->RetreatButtonInFight = flee->gameObject();
    panel->retreatLostItemIcon = lostIcon;
    panel->moneyIcon = coin->gameObject();
    panel->retreatLostCountText = lostCount;
}

// Shared by the "again" and "next" buttons, which differ in place, caption and command. The
// command is a member pointer copied into the handler together with the controller, for example
// &FinishWindowController::ExploreNextCommand.
engine::GameObject* ExploreButton(FinishWindowController* finish, engine::Transform* window, const std::string& name,
                                  float x, const std::string& caption, void (FinishWindowController::*command)()) {
    engine::Button* button = RaisedButton(name, window, {0.5f, 0}, {270, 230}, {x, 150}, caption, ButtonStyle::Action,
                                          [finish, command] { (finish->*command)(); });
    // Sits on the button's own object and holds both cost labels, so the costs can be filled in
    // from the object this function returns.
    auto* costs = button->gameObject()->AddComponent<ExploreButtonController>();
    engine::RectTransform* row = Rect("Costs", button->transform(), {0.5f, 1}, {250, 60}, {0, -46});
    Picture(Rect("EnergyIcon", row, {0, 0.5f}, {44, 44}, {24, 0}), "ui/icon_energy")->raycastTarget = false;
    costs->SleepCostText = ShadowLabel(Rect("Energy", row, {0, 0.5f}, {80, 50}, {86, 0}), "", type::Small,
                                       TextAnchor::MiddleLeft, colors::Cream, true);
    // The food pair repeats the energy pair shifted by 116: the icon goes from 24 to 140 and the
    // label from 86 to 202. Moving one pair means moving the other by as much.
    Picture(Rect("FoodIcon", row, {0, 0.5f}, {44, 44}, {140, 0}), "ui/icon_food")->raycastTarget = false;
    costs->HungryCostText = ShadowLabel(Rect("Food", row, {0, 0.5f}, {80, 50}, {202, 0}), "", type::Small,
                                        TextAnchor::MiddleLeft, colors::Cream, true);
    return button->gameObject();
}

// Builds the window shown when a location is cleared: the money, the items, the experience bar and
// three ways on. It returns the outer object with the dimming, so switching that one shows or
// hides everything together.
engine::GameObject* BuildFinishWindow(engine::Transform* root) {
    engine::RectTransform* main = Fill("LevelCompleted", root);
    DimBackground(main);
    // Switched off before the controller is added, so the controller does not become active while
    // its fields are still unset. Unlike the death panel, the hidden object here is the one that
    // carries the component.
    main->gameObject()->SetActive(false);
    auto* finish = main->gameObject()->AddComponent<FinishWindowController>();
    engine::RectTransform* window = Window("Window", main, {0.5f, 0.5f}, {980, 1280}, {0, 40});
    TitleRibbon(window, "CLEARED!", 620);
    ShadowLabel(Rect("Caption", window, {0.5f, 1}, {820, 60}, {0, -150}), "You bring home", type::Body,
                TextAnchor::MiddleCenter, colors::Parchment);
    engine::RectTransform* money = Rect("Money", window, {0.5f, 1}, {300, 80}, {0, -220});
    Picture(money, "ui/pill", true);
    Picture(Rect("Icon", money, {0, 0.5f}, {64, 64}, {40, 0}), "ui/coin")->raycastTarget = false;
    engine::Text* moneyText = ShadowLabel(Fill("Value", money, 80, 2, 14, 0), "x0", type::Number,
                                          TextAnchor::MiddleCenter, colors::Amber, true);
    // The pill starts hidden on its own, apart from the window, so opening the window does not
    // show it. The controller is handed the text inside it rather than the pill.
    money->gameObject()->SetActive(false);
    // The area is 1280 - 600 - 280 = 400 high, which holds two rows (316), so eight items fit.
    engine::RectTransform* items = Grid("Items", window, 60, 600, 60, 280, 4);
    // 730 below the window's top is 550 above its bottom, just under the item grid, which ends at
    // 600.
    const ExpBar bar = BuildExpBar(window, 730);
    finish->itemCellTemplate = EndItemTemplate;
    finish->_itemsContainer = items;
    finish->_dolarValue = moneyText;
    finish->_fillExpCurrentImage = bar.before;
    finish->_fillExpAfterAddImage = bar.after;
    finish->_expInfoText = bar.gain;
    finish->_lvlInfoText = bar.level;
    // The three buttons stand at -300, 0 and 300 and are 270 wide, which leaves 30 between
    // neighbours. The home button is made separately because it has no costs to show.
    finish->_buttonAgain = ExploreButton(finish, window, "AgainButton", -300, "AGAIN", &FinishWindowController::ExploreAgainCommand);
    finish->_buttonNext = ExploreButton(finish, window, "NextButton", 0, "NEXT", &FinishWindowController::ExploreNextCommand);
    RaisedButton("ShelterButton", window, {0.5f, 0}, {270, 230}, {300, 150}, "HOME", ButtonStyle::Neutral,
                 [finish] { finish->BackToShelterCommand(); });
    return main->gameObject();
}

// Sets up 140 pieces that start along the top edge and fall: -90 degrees points down, and the
// spread and spin keep them from moving as one sheet. Unlike the loot stars it is not played here;
// it is returned so that the panel can start it.
engine::UiParticleSystem* BuildConfetti(engine::Transform* root) {
    engine::RectTransform* rect = Rect("Confetti", root, {0.5f, 1}, {1080, 10}, {0, 0});
    auto* confetti = rect->gameObject()->AddComponent<engine::UiParticleSystem>();
    confetti->burstCount = 140;
    confetti->fromTopEdge = true;
    confetti->directionDegrees = -90;
    confetti->spreadDegrees = 50;
    confetti->minSpeed = 150;
    confetti->maxSpeed = 520;
    confetti->gravity = 520;
    confetti->minLifetime = 2.2f;
    confetti->maxLifetime = 3.6f;
    confetti->minSize = 16;
    confetti->maxSize = 30;
    confetti->maxSpin = 540;
    confetti->palette = {colors::Amber, colors::Teal, colors::Danger, colors::Healthy, colors::Cream};
    return confetti;
}

}  // namespace

// The two end-item templates share one builder, and the lambdas fix its flag, as a template
// builder receives just the parent. The finish window uses the ordinary cell and the
// lose-resources panel uses both.
void RegisterLocationPanelTemplates() {
    engine::Templates::Register(HandSlotTemplate, BuildHandSlot);
    engine::Templates::Register(EndItemTemplate, [](engine::Transform* parent) { return BuildEndItem(parent, false); });
    engine::Templates::Register(EndItemLostTemplate, [](engine::Transform* parent) { return BuildEndItem(parent, true); });
}

// The controller must not be null: its fightController is read for the skills panel, although the
// fight slots by themselves would accept a missing one. The fight controller may itself be null as
// far as those slots are concerned.
Location_UI* BuildLocationPanel(LocationController* controller, SkillController* skills) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("LocationPanel");
    ScreenCanvas(root, kPanelSortingOrder);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* panel = root->AddComponent<Location_UI>();
    // The part that panel->panel shows and hides. The root above it stays active, and so does the
    // Location_UI on it.
    engine::RectTransform* body = Fill("Body", root->transform());
    panel->panel = body->gameObject();
    BuildHeader(panel, body);
    BuildBottom(panel, body);
    AttachFightSlots(panel, body, controller);
    // Exploring, in the sky under the header, clear of the ground where boxes and enemies stand
    // and of the hand slots and buttons below; fighting, large in their place under the fighters.
    // Both places follow the world, which keeps its centre on every screen shape, or the bottom.
    panel->skillPanel = BuildSkillsPanel(body, skills, controller->fightController.get());
    auto* placement = body->gameObject()->AddComponent<SkillsPanelPlacement>();
    placement->panel = panel;
    // Read back from the panel, so skillPanel must have been assigned before this line.
    placement->skills = static_cast<engine::RectTransform*>(panel->skillPanel->transform());
    // Each place is an anchor, an offset and a scale. Exploring puts the skills 290 above the
    // middle at 0.8 of their size; fighting puts them 400 above the bottom edge at full size.
    placement->exploring = {{0.5f, 0.5f}, {0, 290}, 0.8f};
    placement->fighting = {{0.5f, 0}, {0, 400}, 1.0f};
    BuildLocationRoomPanels(panel, body);
    // Placed under the root rather than the body, so hiding the body leaves the details alone;
    // being made after the body, they are also drawn over it.
    panel->itemDetails_UI = BuildItemDetailsPanel(root->transform());

    // A separate root with its own canvas, so the windows sort above the panel and do not
    // disappear when the panel's body is hidden.
    engine::GameObject* windows = engine::GameObject::CreateWith<engine::RectTransform>("LocationWindows");
    ScreenCanvas(windows, kWindowsSortingOrder);
    windows->AddComponent<engine::GraphicRaycaster>();
    WinPanel_UI* win = BuildWinPanel(windows->transform());
    win->location = controller;
    panel->winPanel_UI = win;
    panel->_levelCompletedWindow = BuildFinishWindow(windows->transform());
    // Made after the win and finish windows on the same canvas, so the confetti falls in front of
    // them.
    panel->confetti = BuildConfetti(windows->transform());

    // This canvas gets no raycaster, so loot flying over the screen does not take taps meant for
    // the panels below.
    engine::GameObject* flying = engine::GameObject::CreateWith<engine::RectTransform>("LootFlight");
    ScreenCanvas(flying, kFlyingSortingOrder);
    auto* animator = flying->AddComponent<TravelItemsAnimator>();
    animator->travelItemTemplate = "ui/fly_item";
    // An empty marker without a picture; it only gives the animator a position, 120 below the
    // middle of the screen.
    animator->startPos = Rect("Start", flying->transform(), {0.5f, 0.5f}, {10, 10}, {0, -120});
    panel->travelItemsAnimator = animator;
    // Comes last because it is given nothing but the panel, and so depends on the fields filled
    // above.
    BuildLocationTutorialArrows(panel);
    return panel;
}

}  // namespace game
