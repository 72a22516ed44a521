#include "game/scenes/items/ItemContainers.h"

#include <string>

#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "game/items/BackPackController.h"
#include "game/items/EquipmentManager.h"
#include "game/items/OnHandController.h"
#include "game/items/StorageController.h"
#include "game/items/YouFoundController.h"
#include "game/scenes/UiParts.h"
#include "game/scenes/items/SlotItemTemplate.h"

namespace game {

namespace {

using engine::TextAnchor;
using namespace ui;

constexpr float kCell = 144;
constexpr float kGap = 18;
constexpr int kColumns = 5;
constexpr float kGridWidth = kColumns * kCell + (kColumns - 1) * kGap;
constexpr float kHandCell = 124;
constexpr float kHandGap = 12;
// Distances from the top of the area, panel after panel.
constexpr float kStorageTop = 130;
constexpr float kStorageHeight = 3 * kCell + 2 * kGap;
constexpr float kBackpackHeadingTop = kStorageTop + kStorageHeight + 24;
constexpr float kBackpackTop = kBackpackHeadingTop + 54;
constexpr float kBackpackHeight = 2 * kCell + kGap;
constexpr float kHandsHeadingTop = kBackpackTop + kBackpackHeight + 20;
constexpr float kHandsTop = kHandsHeadingTop + 54;

engine::RectTransform* Heading(engine::Transform* parent, const std::string& name, const std::string& text, float top) {
    engine::RectTransform* rect = Rect(name, parent, {0.5f, 1}, {kGridWidth, 50}, {0, -top - 25});
    ShadowLabel(rect, text, type::Small, TextAnchor::MiddleLeft, colors::Parchment, true);
    return rect;
}

// A grid of cells under a parent tagged with its container's tag.
engine::RectTransform* Grid(engine::Transform* parent, const std::string& name, const std::string& tag, float top,
                            int rows) {
    const float height = rows * kCell + (rows - 1) * kGap;
    engine::RectTransform* viewport = Rect(name + "View", parent, {0.5f, 1}, {kGridWidth + 8, height + 8}, {0, -top - height / 2});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* grid = Rect(name, viewport, {0.5f, 1}, {kGridWidth, height}, {0, -height / 2 - 4});
    grid->gameObject()->setTag(tag);
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {kCell, kCell};
    layout->spacing = {kGap, kGap};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    return grid;
}

// One section tab: its unselected and selected looks, and its count.
struct SectionTab {
    engine::GameObject* info = nullptr;
    engine::GameObject* select = nullptr;
    engine::Text* count = nullptr;
};

SectionTab MakeSectionTab(engine::Transform* parent, const std::string& name, const std::string& caption, float x,
                          std::function<void()> onClick) {
    SectionTab tab;
    engine::RectTransform* rect = Rect(name, parent, {0.5f, 1}, {272, 112}, {x, -56});
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    engine::RectTransform* info = Fill("Info", rect, 0, 0, 0, 22);
    button->targetGraphic = Picture(info, "ui/tab_inactive_left", true);
    ShadowLabel(Fill("Caption", info, 10, 30, 10, 4), caption, type::Small, TextAnchor::MiddleCenter, colors::Parchment, true);
    engine::RectTransform* select = Fill("Select", rect);
    Picture(select, "ui/tab_active", true);
    ShadowLabel(Fill("Caption", select, 10, 40, 10, 8), caption, type::Small + 4, TextAnchor::MiddleCenter,
                engine::Color::white(), true);
    engine::RectTransform* count = Fill("Count", rect, 10, 2, 10, 72);
    tab.count = Label(count, "", 24, TextAnchor::MiddleCenter, colors::Amber);
    tab.info = info->gameObject();
    tab.select = select->gameObject();
    select->gameObject()->SetActive(false);
    return tab;
}

StorageController* BuildStorage(engine::Transform* area) {
    engine::RectTransform* panel = Fill("StoragePanel", area);
    auto* storage = panel->gameObject()->AddComponent<StorageController>();
    storage->storagePanel = panel->gameObject();
    storage->slotItemPrefab = SlotItemTemplateName;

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

    engine::RectTransform* grid = Grid(panel, "StorageSlots", EquipmentManager::STORAGETAG, kStorageTop, 3);
    storage->slotsParent = grid;

    // Shown over the grid while the chosen section has no room.
    engine::RectTransform* noRoom =
        Rect("NoSuitableRoomPanel", panel, {0.5f, 1}, {kGridWidth, kStorageHeight}, {0, -kStorageTop - kStorageHeight / 2});
    Picture(noRoom, "ui/slot", true);
    Picture(Rect("Lock", noRoom, {0.5f, 1}, {110, 110}, {0, -90}), "ui/lock");
    ShadowLabel(Fill("Text", noRoom, 40, 170, 40, 150), "Build a room for this section first", type::Body,
                TextAnchor::MiddleCenter, colors::Parchment);
    storage->buildStorageButton = RaisedButton("BuildStorageButton", noRoom, {0.5f, 0}, {440, 120}, {0, 90},
                                               "Build room", ButtonStyle::Action, [storage] { storage->OnBuildStorageClick(); });
    storage->noSuitableRoomPanel = noRoom->gameObject();
    noRoom->gameObject()->SetActive(false);
    return storage;
}

BackPackController* BuildBackpack(engine::Transform* area) {
    engine::RectTransform* panel = Fill("BackpackPanel", area);
    auto* backpack = panel->gameObject()->AddComponent<BackPackController>();
    backpack->backPackPanel = panel->gameObject();
    backpack->slotItemPrefab = SlotItemTemplateName;
    Heading(panel, "BackpackHeading", "BACKPACK", kBackpackHeadingTop);
    backpack->slotsParent = Grid(panel, "BackpackSlots", EquipmentManager::BACKPACKTAG, kBackpackTop, 2);
    return backpack;
}

SlotItem* MakeHandCell(engine::Transform* parent, const std::string& name, float x, float side) {
    engine::GameObject* go = engine::Templates::Instantiate(SlotItemTemplateName, parent);
    go->setName(name);
    go->setTag(EquipmentManager::ONHANDTAG);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->setSizeDelta({side, side});
    rect->setAnchoredPosition({x + side / 2, 0});
    return go->GetComponent<SlotItem>();
}

OnHandController* BuildHands(engine::Transform* area) {
    constexpr float side = kHandCell;
    constexpr float gap = kHandGap;
    constexpr float handsWidth = 4 * side + 3 * gap;
    constexpr float equippedWidth = 2 * side + gap;
    constexpr float rowWidth = handsWidth + 36 + equippedWidth;
    engine::RectTransform* panel = Fill("HandsPanel", area);
    auto* hands = panel->gameObject()->AddComponent<OnHandController>();
    hands->onHandPanel = panel->gameObject();
    hands->slotItemPrefab = SlotItemTemplateName;
    Heading(panel, "HandsHeading", "HANDS", kHandsHeadingTop);
    ShadowLabel(Rect("EquippedHeading", panel, {0.5f, 1}, {kGridWidth + 40, 50}, {0, -kHandsHeadingTop - 25}), "WEAPON & ARMOUR",
                type::Small, TextAnchor::MiddleRight, colors::Parchment, true);
    engine::RectTransform* row = Rect("HandRow", panel, {0.5f, 1}, {rowWidth, side}, {0, -kHandsTop - side / 2});
    // The hand cells stand under their own parent; the weapon and armour cells under another.
    engine::RectTransform* handSlots = Rect("HandSlots", row, {0, 0.5f}, {handsWidth, side}, {handsWidth / 2, 0});
    handSlots->gameObject()->setTag("EQ_onhand_right");
    hands->slotsParent = handSlots;
    for (int i = 0; i < 4; ++i)
        hands->slots.emplace_back(MakeHandCell(handSlots, "HandSlot" + std::to_string(i), i * (side + gap), side));
    engine::RectTransform* equipped = Rect("Equipped", row, {1, 0.5f}, {equippedWidth, side}, {-equippedWidth / 2, 0});
    equipped->gameObject()->setTag(EquipmentManager::ONHANDTAG);
    hands->weaponSlot = MakeHandCell(equipped, "WeaponSlot", 0, side);
    hands->armorSlot = MakeHandCell(equipped, "ArmorSlot", side + gap, side);
    return hands;
}

}  // namespace

ItemContainers BuildItemContainers(engine::RectTransform* area) {
    ItemContainers containers;
    containers.storage = BuildStorage(area);
    containers.backpack = BuildBackpack(area);
    containers.hands = BuildHands(area);
    engine::RectTransform* found = Fill("FoundPanel", area);
    found->gameObject()->setTag(EquipmentManager::YOUFOUNDTAG);
    containers.found = found->gameObject()->AddComponent<YouFoundController>();
    return containers;
}

}  // namespace game
