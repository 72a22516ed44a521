/*
 * Lays out the four item containers of the equipment screen, storage, backpack, hands and finds,
 * in one area and connects each to its controller. Each builder makes a panel over the whole area,
 * places its parts by distances from the top, and records what others need in a shared
 * ItemContainers. The finds come last because they use the storage, backpack and hands recorded
 * before. Finds and storage occupy the same upper space, so they are alternatives, while backpack
 * and hands stay below both. Only the hand, weapon and armour cells are created here; the other
 * grids start empty and their controllers get the slot template's name.
 */
#include "game/scenes/items/ItemContainers.h"

#include <string>

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "game/items/BackPackController.h"
#include "game/items/CustomGridLayoutGroup.h"
#include "game/items/EquipmentManager.h"
#include "game/items/EventsCatcher.h"
#include "game/items/OnHandController.h"
#include "game/items/StorageController.h"
#include "game/items/YouFoundController.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/items/SlotItemTemplate.h"
#include "game/scenes/quests/TutorialArrow.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

// Size and gap feed nearly every measure below, so a change here moves the panels too; check the
// total height against the area afterwards.
constexpr float kCell = 144;
constexpr float kGap = 18;
constexpr int kColumns = 5;
// Five cells and four gaps: 5 * 144 + 4 * 18 = 792.
constexpr float kGridWidth = kColumns * kCell + (kColumns - 1) * kGap;
constexpr float kHandCell = 132;
constexpr float kHandGap = 14;
// Distances from the top of the area, panel after panel.
constexpr float kStorageTop = 130;
// Three rows and two gaps give 468. The 3 is repeated in the storage grid's constraint count, and
// the two must agree.
constexpr float kStorageHeight = 3 * kCell + 2 * kGap;
// Each distance builds on the one before: dots at 130 + 468 + 14 = 612, the backpack heading at
// 664, its cells at 714 and the band at 714 + 306 + 16 = 1036.
constexpr float kDotsTop = kStorageTop + kStorageHeight + 14;
constexpr float kBackpackHeadingTop = kDotsTop + 52;
constexpr float kBackpackTop = kBackpackHeadingTop + 50;
constexpr float kBackpackHeight = 2 * kCell + kGap;
constexpr float kBandTop = kBackpackTop + kBackpackHeight + 16;
// The band is the lowest part and ends at 1036 + 340 = 1376.
constexpr float kBandHeight = 340;
// Two rows, 306 high. That leaves room for the buttons and the warning before the backpack
// heading.
constexpr float kFoundHeight = 2 * kCell + kGap;

engine::RectTransform* Heading(engine::Transform* parent, const std::string& name, const std::string& text, float top,
                               float x = 0, float width = kGridWidth, TextAnchor anchor = TextAnchor::MiddleLeft) {
    // Top is a positive distance downwards, while positions count upwards from the parent's top
    // edge. The 25 is half the height, as the rectangle is placed by its centre: a top of 664
    // gives y -689.
    engine::RectTransform* rect = Rect(name, parent, {0.5f, 1}, {width, 50}, {x, -top - 25});
    ShadowLabel(rect, text, type::Small, anchor, colors::Parchment, true);
    return rect;
}

// A well behind a grid, in the shelter's look and in the expedition's (one shown at a time).
void Backgrounds(engine::Transform* parent, const std::string& name, float top, float height, engine::GameObject** shelter,
                 engine::GameObject** expedition) {
    // The well reaches 18 past the cells on every side. For the backpack, top 714 and height 306
    // put its centre at y -867.
    engine::RectTransform* well = Rect(name, parent, {0.5f, 1}, {kGridWidth + 36, height + 36}, {0, -top - height / 2});
    Picture(well, "ui/slot", true, engine::Color::white().WithAlpha(0.55f))->raycastTarget = false;
    // Same size and place as the first well, so switching between the two changes only the colour.
    engine::RectTransform* cold = Rect(name + "Location", parent, {0.5f, 1}, {kGridWidth + 36, height + 36}, {0, -top - height / 2});
    Picture(cold, "ui/slot", true, engine::Color::FromRgba8(150, 176, 200, 150))->raycastTarget = false;
    // The shelter's look is the starting state; whoever shows one of the pair must hide the other.
    cold->gameObject()->SetActive(false);
    *shelter = well->gameObject();
    *expedition = cold->gameObject();
}

// A viewport that clips its cells, and the grid of cells under it, tagged with its container's tag.
engine::RectTransform* Viewport(engine::Transform* parent, const std::string& name, float top, float height) {
    // Four units more than the cells on each side keep the outer cells from being cut at their
    // edges.
    engine::RectTransform* viewport =
        Rect(name + "View", parent, {0.5f, 1}, {kGridWidth + 8, height + 8}, {0, -top - height / 2});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    return viewport;
}

// Makes a grid that does not scroll and has no cells yet. Rows only sets the height, two rows
// giving 306; the layout itself fixes the columns, so an eleventh cell would start a third row
// outside the viewport.
engine::RectTransform* Grid(engine::Transform* parent, const std::string& name, const std::string& tag, float top, int rows) {
    const float height = rows * kCell + (rows - 1) * kGap;
    engine::RectTransform* grid = Rect(name, Viewport(parent, name, top, height), {0.5f, 1}, {kGridWidth, height},
                                       {0, -height / 2 - 4});
    grid->gameObject()->setTag(tag);
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // The layout sets the size of its cells, so the template's own size does not matter here.
    layout->cellSize = {kCell, kCell};
    layout->spacing = {kGap, kGap};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    return grid;
}

// One section tab: its unselected and selected looks, and its count.
struct SectionTab {
    // Info is the unselected look and select the selected one. They are separate objects, to be
    // switched as a pair.
    engine::GameObject* info = nullptr;
    engine::GameObject* select = nullptr;
    engine::Text* count = nullptr;
};

SectionTab MakeSectionTab(engine::Transform* parent, const std::string& name, const std::string& caption, float x,
                          std::function<void()> onClick) {
    SectionTab tab;
    // The centre is half the height below the top, so the tab touches the parent's top edge. Tabs
    // are 272 wide and 290 apart, which leaves 18 between them.
    engine::RectTransform* rect = Rect(name, parent, {0.5f, 1}, {272, 112}, {x, -56});
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    engine::RectTransform* info = Fill("Info", rect, 0, 0, 0, 22);
    // The button's graphic is the unselected picture, while the button itself sits on the tab's
    // root and so stays active whichever look is shown.
    button->targetGraphic = Picture(info, "ui/tab_inactive_left", true);
    ShadowLabel(Fill("Caption", info, 10, 30, 10, 4), caption, type::Small, TextAnchor::MiddleCenter, colors::Parchment, true);
    engine::RectTransform* select = Fill("Select", rect);
    Picture(select, "ui/tab_active", true);
    ShadowLabel(Fill("Caption", select, 10, 40, 10, 8), caption, type::Small + 4, TextAnchor::MiddleCenter,
                engine::Color::white(), true);
    // The count is a sibling of both looks and is made after them, so it stays visible over either
    // one.
    engine::RectTransform* count = Fill("Count", rect, 10, 2, 10, 72);
    tab.count = Label(count, "", 24, TextAnchor::MiddleCenter, colors::Amber);
    tab.info = info->gameObject();
    tab.select = select->gameObject();
    // A new tab looks unselected. No section is selected here; that is left to the controller's
    // select calls.
    select->gameObject()->SetActive(false);
    return tab;
}

void BuildStorage(engine::RectTransform* area, ItemContainers& out) {
    engine::RectTransform* panel = Fill("StoragePanel", area);
    // The controller sits on the panel it is given as storagePanel, so hiding the panel also
    // deactivates the controller's object.
    auto* storage = panel->gameObject()->AddComponent<StorageController>();
    storage->storagePanel = panel->gameObject();
    storage->slotItemPrefab = SlotItemTemplateName;
    // Kept for BuildFound, which hands this panel to the finds controller as storageElements.
    out.storageArea = panel;

    // Returns a click handler for one section, with the type copied into it. A type other than
    // Storage or Weapon selects the food section, so a new section needs its own branch here.
    const auto select = [storage](StorageType type) {
        return [storage, type] {
            storage->PlayClickAudio();
            if (type == StorageType::Storage) storage->SelectStorage();
            else if (type == StorageType::Weapon) storage->SelectWeapon();
            else storage->SelectFood();
        };
    };
    engine::RectTransform* tabs = Rect("SectionTabs", panel, {0.5f, 1}, {kGridWidth + 40, 112}, {0, -56});
    const SectionTab general = MakeSectionTab(tabs, "StorageTab", "Storage", -290, select(StorageType::Storage));
    const SectionTab weapons = MakeSectionTab(tabs, "WeaponTab", "Weapons", 0, select(StorageType::Weapon));
    const SectionTab food = MakeSectionTab(tabs, "FridgeTab", "Fridge", 290, select(StorageType::Fridge));
    storage->storageInfo = general.info;
    storage->storageSelect = general.select;
    storage->storageCount = general.count;
    storage->weaponInfo = weapons.info;
    storage->weaponSelect = weapons.select;
    storage->weaponCount = weapons.count;
    storage->foodInfo = food.info;
    storage->foodSelect = food.select;
    storage->foodCount = food.count;

    // Made before the viewport, so the wells lie behind the cells.
    Backgrounds(panel, "StorageBackground", kStorageTop, kStorageHeight, &out.storageBackground,
                &out.storageLocationBackground);
    // The page strip: pages of 5 columns stand side by side and the strip slides under the viewport.
    engine::RectTransform* viewport = Viewport(panel, "StorageSlots", kStorageTop, kStorageHeight);
    // Anchored to the viewport's left edge, so that further pages extend to the right. The centre
    // at x 792 / 2 + 4 = 400 puts the first page 4 units inside the viewport, and y -238 does the
    // same at the top.
    engine::RectTransform* strip =
        Rect("StorageSlots", viewport, {0, 1}, {kGridWidth, kStorageHeight}, {kGridWidth / 2 + 4, -kStorageHeight / 2 - 4});
    strip->gameObject()->setTag(EquipmentManager::STORAGETAG);
    auto* grid = strip->gameObject()->AddComponent<CustomGridLayoutGroup>();
    // This must match the size and gap of the viewport, or the page would no longer show whole
    // columns. One page is 5 x 3 = 15 cells.
    grid->setCellSize({kCell, kCell});
    grid->setSpacing({kGap, kGap});
    grid->setConstraint(CustomGridLayoutGroup::Constraint::FixedRowCount);
    grid->setConstraintCount(3);
    grid->setStartAxis(CustomGridLayoutGroup::Axis::Horizontal);
    storage->slotsParent = strip;
    out.storageStrip = strip;
    out.storageGrid = grid;
    // Over the cells: the touches of the storage go to its gesture detector first.
    engine::RectTransform* catcher = Fill("EventsCatcher", viewport);
    // The panel is fully transparent but takes raycasts. As a later child of the viewport it
    // covers the cells, and it does not move when the strip slides.
    Panel(catcher, engine::Color::white().WithAlpha(0))->raycastTarget = true;
    out.storageCatcher = catcher->gameObject()->AddComponent<EventsCatcher>();

    // Two rows of dots at one place, one for the storage and one for the location; the storage row
    // is visible first.
    out.pageDots = Rect("PageDots", panel, {0.5f, 1}, {kGridWidth, 40}, {0, -kDotsTop - 20});
    out.locationPageDots = Rect("LocationPageDots", panel, {0.5f, 1}, {kGridWidth, 40}, {0, -kDotsTop - 20});
    out.locationPageDots->gameObject()->SetActive(false);
    // Lies exactly over the third row: 130 + 2 * 162 = 454 from the top, one cell high, so its
    // centre is at 526.
    out.belowStrip = Rect("BelowStrip", panel, {0.5f, 1}, {kGridWidth, kCell}, {0, -kStorageTop - 2 * (kCell + kGap) - kCell / 2});

    // Shown over the grid while the chosen section has no room.
    engine::RectTransform* noRoom =
        Rect("NoSuitableRoomPanel", panel, {0.5f, 1}, {kGridWidth, kStorageHeight}, {0, -kStorageTop - kStorageHeight / 2});
    // This picture keeps its raycasts, so the cells and the catcher under it get no touches while
    // the panel is shown.
    Picture(noRoom, "ui/slot", true);
    // Its words and button stay in the top two rows: on a trip the third row holds the location's
    // strip with the travel button, drawn over this panel.
    constexpr float kTwoRows = 2 * kCell + kGap;
    engine::RectTransform* content = Rect("Content", noRoom, {0.5f, 1}, {kGridWidth, kTwoRows}, {0, -kTwoRows / 2});
    Picture(Rect("Lock", content, {0.5f, 1}, {96, 96}, {0, -64}), "ui/lock");
    // The lock ends 112 below the top, where the text begins; the text gets the 82 units left
    // between the two insets of 112.
    ShadowLabel(Fill("Text", content, 40, 112, 40, 112), "Build a room for this section first", type::Body,
                TextAnchor::MiddleCenter, colors::Parchment);
    storage->buildStorageButton = RaisedButton("BuildStorageButton", content, {0.5f, 0}, {440, 110}, {0, 64}, "Build room",
                                               ButtonStyle::Action, [storage] { storage->OnBuildStorageClick(); });
    storage->noSuitableRoomPanel = noRoom->gameObject();
    noRoom->gameObject()->SetActive(false);
    // The no-room panel was made later and would cover the location's strip with its travel
    // button. Moving the strip to the end puts it on top again.
    out.belowStrip->SetAsLastSibling();
    out.storage = storage;
}

// The backpack has two rows of five and neither pages nor a catcher, so touches reach its cells
// directly.
void BuildBackpack(engine::RectTransform* area, ItemContainers& out) {
    engine::RectTransform* panel = Fill("BackpackPanel", area);
    auto* backpack = panel->gameObject()->AddComponent<BackPackController>();
    backpack->backPackPanel = panel->gameObject();
    backpack->slotItemPrefab = SlotItemTemplateName;
    Heading(panel, "BackpackHeading", "BACKPACK", kBackpackHeadingTop);
    Backgrounds(panel, "BackpackBackground", kBackpackTop, kBackpackHeight, &out.backpackBackground,
                &out.backpackLocationBackground);
    backpack->slotsParent = Grid(panel, "BackpackSlots", EquipmentManager::BACKPACKTAG, kBackpackTop, 2);
    out.backpack = backpack;
}

// Makes one fixed cell from the slot template, overriding its name, tag, anchors, size and
// position. The template must be registered by now, its root must have a RectTransform, since the
// cast is unchecked, and SlotItem must sit on that root.
SlotItem* MakeHandCell(engine::Transform* parent, const std::string& name, engine::Vector2 centre) {
    engine::GameObject* go = engine::Templates::Instantiate(SlotItemTemplateName, parent);
    go->setName(name);
    go->setTag(EquipmentManager::ONHANDTAG);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setSizeDelta({kHandCell, kHandCell});
    rect->setAnchoredPosition(centre);
    return go->GetComponent<SlotItem>();
}

void BuildHands(engine::RectTransform* area, ItemContainers& out) {
    // The hands panel also fills the whole area, but its content lies in the band at the bottom.
    engine::RectTransform* panel = Fill("HandsPanel", area);
    auto* hands = panel->gameObject()->AddComponent<OnHandController>();
    hands->onHandPanel = panel->gameObject();
    hands->slotItemPrefab = SlotItemTemplateName;
    // The band is placed by its centre, 1036 + 170 = 1206 below the top. It is 832 wide: 440 for
    // the survivor and 380 for the hand cells, with 12 between them.
    engine::RectTransform* band = Rect("Band", panel, {0.5f, 1}, {kGridWidth + 40, kBandHeight}, {0, -kBandTop - kBandHeight / 2});

    // The survivor between his weapon and his armour.
    engine::RectTransform* doll = Rect("Equipped", band, {0, 0.5f}, {440, kBandHeight}, {220, 0});
    // The area around the survivor carries the same tag as the weapon and armour cells on it.
    doll->gameObject()->setTag(EquipmentManager::ONHANDTAG);
    Picture(Rect("Floor", doll, {0.5f, 0}, {300, 70}, {0, 40}), "effects/shadow")->raycastTarget = false;
    // Left empty here and filled later by the screen. As it is made before the weapon and armour
    // cells, the survivor is drawn behind them even though he is added afterwards.
    out.survivorStage = Rect("SurvivorStage", doll, {0.5f, 0}, {170, 300}, {0, 180});
    hands->weaponSlot = MakeHandCell(doll, "WeaponSlot", {-150, -20});
    hands->armorSlot = MakeHandCell(doll, "ArmorSlot", {150, -20});
    ShadowLabel(Rect("WeaponCaption", doll, {0.5f, 0.5f}, {180, 40}, {-150, -112}), "WEAPON", 24, TextAnchor::MiddleCenter,
                colors::Parchment, true);
    ShadowLabel(Rect("ArmorCaption", doll, {0.5f, 0.5f}, {180, 40}, {150, -112}), "ARMOUR", 24, TextAnchor::MiddleCenter,
                colors::Parchment, true);

    // The hand cells stand under their own parent; the weapon and armour cells under another.
    engine::RectTransform* handSide = Rect("HandSide", band, {1, 0.5f}, {380, kBandHeight}, {-190, 0});
    Heading(handSide, "HandsHeading", "HANDS", 8, 0, 300, TextAnchor::MiddleCenter);
    engine::RectTransform* handSlots = Rect("HandSlots", handSide, {0.5f, 0.5f}, {2 * kHandCell + kHandGap, 2 * kHandCell + kHandGap},
                                            {0, -24});
    // This parent has a tag of its own, different from that of the cells in it, so code that
    // compares tags must handle both.
    handSlots->gameObject()->setTag("EQ_onhand_right");
    hands->slotsParent = handSlots;
    // Half the distance between two cell centres: (132 + 14) / 2 = 73, so the centres are 146
    // apart.
    const float step = (kHandCell + kHandGap) / 2;
    // The order sets the slot index: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    // Reordering these would move each slot to another place.
    const engine::Vector2 places[] = {{-step, step}, {step, step}, {-step, -step}, {step, -step}};
    for (int i = 0; i < 4; ++i) hands->slots.emplace_back(MakeHandCell(handSlots, "HandSlot" + std::to_string(i), places[i]));
    out.hands = hands;
}

// Must run after the other three builders, because it dereferences the storage panel, the backpack
// and the hands taken from out.
void BuildFound(engine::RectTransform* area, ItemContainers& out) {
    // The controller stays active (the hub waits for it); its content shows only while looting.
    auto* found = Fill("FoundArea", area)->gameObject()->AddComponent<YouFoundController>();
    engine::RectTransform* panel = Fill("FoundPanel", found->transform());
    engine::RectTransform* tab = Rect("FoundTab", panel, {0.5f, 1}, {360, 112}, {-250, -56});
    Picture(tab, "ui/tab_active", true);
    ShadowLabel(Fill("Caption", tab, 10, 40, 10, 8), "YOU FOUND", type::Small + 4, TextAnchor::MiddleCenter,
                engine::Color::white(), true);
    // The finds exist only on a trip, so there is just the expedition's well and no pair to
    // switch.
    engine::RectTransform* background = Rect("FoundBackground", panel, {0.5f, 1}, {kGridWidth + 36, kFoundHeight + 36},
                                             {0, -kStorageTop - kFoundHeight / 2});
    Picture(background, "ui/slot", true, engine::Color::FromRgba8(150, 176, 200, 150))->raycastTarget = false;
    engine::RectTransform* grid = Grid(panel, "FoundSlots", EquipmentManager::YOUFOUNDTAG, kStorageTop, 2);
    // The whole area takes drops, also where it has no cell yet.
    Panel(grid, engine::Color::white().WithAlpha(0))->raycastTarget = true;
    // 130 + 306 + 30 = 466. The buttons end at 586 and the warning at 641, just above the backpack
    // heading at 664.
    const float buttonsTop = kStorageTop + kFoundHeight + 30;
    out.takeAllButton = RaisedButton("TakeAllButton", panel, {0.5f, 1}, {380, 120}, {200, -buttonsTop - 60}, "Take all",
                                     ButtonStyle::Action, [found] { found->OnTakeAllClick(); });
    // The buttons are 380 wide and centred 400 apart, which leaves 20 between them.
    engine::Button* leave = RaisedButton("LeaveButton", panel, {0.5f, 1}, {380, 120}, {-200, -buttonsTop - 60}, "Leave",
                                         ButtonStyle::Neutral, [found] { found->OnLeaveClick(); });
    // A child of the button, so it moves and hides together with it.
    engine::GameObject* arrow = BuildTutorialArrow("TakeAllArrow", out.takeAllButton->transform(), {0.5f, 1}, {0, 10});
    engine::RectTransform* warning = Rect("Warning", panel, {0.5f, 1}, {kGridWidth, 50}, {0, -buttonsTop - 150});
    found->warnningText = ShadowLabel(warning, "", type::Small, TextAnchor::MiddleCenter, colors::Danger, true);
    found->youFoundPanel = panel->gameObject();
    found->youFoundSelect = tab->gameObject();
    found->foundItemBackground = background->gameObject();
    found->slotsParent = grid;
    found->slotItemPrefab = SlotItemTemplateName;
    found->TakeAllArrow = arrow;
    found->LeaveButton = leave;
    found->storageElements = out.storageArea->gameObject();
    found->backPackBackround = out.backpackBackground;
    found->backPackPanel = static_cast<engine::RectTransform*>(out.backpack->transform());
    found->onHandPanel = static_cast<engine::RectTransform*>(out.hands->transform());
    // Position and panel are the same transform, so moving a panel also changes what these two
    // fields read.
    found->backPackPos = found->backPackPanel;
    found->onhandPos = found->onHandPanel;
    panel->gameObject()->SetActive(false);
    out.found = found;
}

}  // namespace

// The order of calls is fixed by what BuildFound needs, and it also sets the drawing order: each
// panel is a later sibling, so the finds are drawn over the rest. The result holds pointers into
// the tree just built under area and is valid only while that tree exists.
ItemContainers BuildItemContainers(engine::RectTransform* area) {
    ItemContainers containers;
    BuildStorage(area, containers);
    BuildBackpack(area, containers);
    BuildHands(area, containers);
    BuildFound(area, containers);
    return containers;
}

}  // namespace game
