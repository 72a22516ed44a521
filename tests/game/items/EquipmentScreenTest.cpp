// The equipment screen worked with the mouse: storage items picked up by a hold and dropped in the
// backpack, a weapon swapped on the hands, the drop rules of each area, the paged storage strip
// with its swipe thresholds and dots, taps that open details or a lock notice, the travel
// button's checks, and food that keeps spoiling however often the screen opens.
#include <gtest/gtest.h>

#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/InformationsInGame.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/items/CustomGridLayoutGroup.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/shelter/SheltersManager.h"
#include "game/shelter/SheltersTower_UI.h"
#include "tests/game/items/EquipmentScreenFixture.h"

namespace {

using testing_support::EquipmentScreenTest;
using testing_support::GameHarness;

constexpr const char* kBuildButton = "ShelterTowerUI/CreatorOverlay/BuildPanel/BuildButton";

Notifications_UI& Popup() { return *NotificationsManager::instance().notifications_UI; }

TEST_F(EquipmentScreenTest, AHeldStorageItemGoesToTheBackpackAndOnToTheHandsSwappingTheWeapon) {
    OpenScreen();
    Hub().AddToStorageType(Item("machete"), 1, 0.8f, StorageType::Weapon);
    const ItemData* gone = nullptr;
    float goneCondition = 1;
    int goneCount = 0;
    Hub().AddToOnHand(Item("knife"), 1, 0.5f, gone, goneCondition, goneCount);
    Storage().SelectWeapon();
    game.Step();
    SlotItem* machete = StorageCell(30);
    ASSERT_EQ(machete->holdItem, Item("machete"));
    Drag(machete, BackpackCell(0), HoldSeconds() + 0.2);
    EXPECT_EQ(BackpackCell(0)->holdItem, Item("machete"));
    EXPECT_FLOAT_EQ(BackpackCell(0)->itemCondition, 0.8f);
    EXPECT_TRUE(StorageCell(30)->free);
    EXPECT_FALSE(Screen().IsDrag());
    // Onto the weapon cell: the knife comes back where the machete was, with its own condition.
    Drag(BackpackCell(0), Hands().weaponSlot.get());
    EXPECT_EQ(static_cast<const ItemData*>(Hub().GetEquipedWeapon()), Item("machete"));
    EXPECT_EQ(BackpackCell(0)->holdItem, Item("knife"));
    EXPECT_FLOAT_EQ(BackpackCell(0)->itemCondition, 0.5f);
}

TEST_F(EquipmentScreenTest, DropRulesOfTheAreas) {
    OpenScreen(4, 0, 1);
    // Food on the hands: nothing is placed and nothing removed.
    Hub().AddToBackpack(Item("apple"), 3, 1, false);
    Drag(BackpackCell(0), Hands().slots[0].get());
    EXPECT_EQ(BackpackCell(0)->ItemsCount(), 3);
    EXPECT_TRUE(Hands().slots[0]->free);
    // Twenty beans on the storage: what the fridge cell cannot hold goes to the general section.
    const int stack = Item("canned_beans")->stackSize;
    Backpack().GetSlots()[1]->SetItem(Item("canned_beans"));
    Backpack().GetSlots()[1]->SetItemsCount(stack + 5);
    Drag(Backpack().GetSlots()[1].get(), StorageCell(0));
    game.Step();
    EXPECT_EQ(Storage().GetFridgeSlots()[0]->ItemsCount(), stack);
    EXPECT_EQ(Storage().GetStorageSlots()[0]->ItemsCount(), 5);
    // A drop on nothing changes nothing.
    Drag(Centre(BackpackCell(0)), engine::Vector2{5, 5});
    EXPECT_EQ(BackpackCell(0)->ItemsCount(), 3);
}

TEST_F(EquipmentScreenTest, AQuickTapOpensDetailsAndAHoldPicksTheItemUp) {
    OpenScreen();
    Hub().AddToStorageType(Item("wood"), 5, 1, StorageType::Storage);
    SlotItem* wood = StorageCell(0);
    Press(Centre(wood));
    game.StepSeconds(HoldSeconds() * 0.5);
    Release(Centre(wood));
    game.Step();
    EXPECT_TRUE(Details().IsOpen());
    EXPECT_EQ(Details().acutalItemData, Item("wood"));
    Details().ClosePanel();
    Press(Centre(wood));
    game.StepSeconds(HoldSeconds() + 0.1);
    EXPECT_TRUE(Screen().IsDrag());
    Release(Centre(BackpackCell(2)));
    game.Step();
    EXPECT_FALSE(Screen().IsDrag());
    EXPECT_FALSE(Details().IsOpen());
    EXPECT_EQ(Backpack().GetFirstSlotItem()->holdItem, Item("wood"));
}

// Nothing of the shelter behind (its build position, the rooms' overlays) comes over the open
// screen: with the build position behind any cell of the shown page or the hands, the pointer
// still reaches the cell.
TEST_F(EquipmentScreenTest, TheOpenScreenIsOverEverythingOfTheShelterBehindIt) {
    OpenScreen(15);
    std::vector<const engine::Component*> cells;
    for (int i = 0; i < 15; ++i) cells.push_back(StorageCell(i));
    cells.push_back(Screen().transform()->Find("Window/Containers/HandsPanel/Band/Equipped/WeaponSlot"));
    SheltersTower_UI* overlays = SheltersManager::instance().sheltersTower_UI.get();
    ASSERT_NE(overlays, nullptr);
    for (const engine::Component* cell : cells) {
        ASSERT_NE(cell, nullptr);
        const engine::Vector2 centre = Centre(cell);
        // The build button's centre onto the cell's: placed once, then moved by how far it missed.
        engine::Vector2 aim = centre;
        for (int pass = 0; pass < 2; ++pass) {
            const engine::Vector3 world = engine::Camera::main()->ScreenToWorldPoint({aim.x, aim.y, 10});
            overlays->RepositionShelterCreatorUI({world.x, world.y});
            game.Step();
            aim = aim + (centre - Centre(GameHarness::Find(kBuildButton)->transform()));
        }
        ASSERT_LT((Centre(GameHarness::Find(kBuildButton)->transform()) - centre).magnitude(), 20.0f);
        const auto hits = engine::EventSystem::RaycastAllAt(centre);
        ASSERT_FALSE(hits.empty()) << cell->gameObject()->name();
        EXPECT_TRUE(hits.front().gameObject->transform()->IsChildOf(Screen().transform()))
            << cell->gameObject()->name() << " is covered by " << hits.front().gameObject->name();
    }
}

TEST_F(EquipmentScreenTest, SwipesTurnPagesPastAFifthOfAPageAndNeverPastTheEnds) {
    OpenScreen(45);
    for (const char* id : {"wood", "nails", "rope"}) Hub().AddToStorageType(Item(id), 1, 1, StorageType::Storage);
    ASSERT_EQ(Swiper().totalPages, 3);
    ASSERT_EQ(Screen().storePagesInfo.size(), 3u);
    // The strip follows from where the finger crossed the detector's threshold: a swipe covers
    // that much more than the part of a page it turns by.
    const float threshold = GameSettings::Instance()->dragTresholdInStorage;
    const engine::Vector2 start = Centre(StorageCell(4));
    const auto swipe = [&](float pages) {
        const float distance = (pages > 0 ? 1 : -1) * threshold + pages * PageWidth();
        const engine::Vector2 end = start - engine::Vector2{distance, 0};
        Press(start);
        MoveTo(start, end, 60);
        Release(end);
        game.StepSeconds(0.7);
    };
    swipe(0.18f);
    EXPECT_EQ(Swiper().currentPage, 1);
    swipe(0.22f);
    EXPECT_EQ(Swiper().currentPage, 2);
    EXPECT_TRUE(Screen().storePagesInfo[1]->IsActiv());
    EXPECT_FALSE(Screen().storePagesInfo[0]->IsActiv());
    EXPECT_NEAR(Swiper().content->anchoredPosition().x, Swiper().startAnchorPosition.x - Swiper().oneViewWidth, 0.01);
    swipe(0.5f);
    swipe(0.5f);  // past the last page: back onto it
    EXPECT_EQ(Swiper().currentPage, 3);
    swipe(-0.5f);
    EXPECT_EQ(Swiper().currentPage, 2);
    // The swipe began on an item and ended over it again: no details for that.
    EXPECT_FALSE(Details().IsOpen());
    EXPECT_FALSE(Screen().IsDrag());
}

TEST_F(EquipmentScreenTest, TapsOnEmptyCellsShowTheLockNoticeOrNothing) {
    OpenScreen(0, 0, 0);
    AddRoom(StorageType::Storage, 10, 5);
    Storage().SelectStorage();
    game.Step();
    Tap(StorageCell(2));  // empty, unlocked
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_FALSE(Details().IsOpen());
    Tap(StorageCell(7));  // locked
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().header_Notification4->text, GameManager::instance().informations->popup_lock_storage);
}

TEST_F(EquipmentScreenTest, TheExpeditionLayoutPagesTenCellsSideBySide) {
    OpenScreen(23);
    Storage().SetLocationCells(true);
    Storage().SelectStorage();
    game.Step();
    CustomGridLayoutGroup& grid = *Swiper().contentGridLayout;
    EXPECT_EQ(grid.custom_columns, 5);
    EXPECT_EQ(grid.custom_rows, 2);
    EXPECT_EQ(Swiper().totalPages, 3);
    EXPECT_EQ(grid.CellPosition(13), (engine::Vector2{8, 0}));
    const float step = grid.cellSize().x + grid.spacing().x;
    auto* first = static_cast<engine::RectTransform*>(StorageCell(0)->transform());
    auto* thirteenth = static_cast<engine::RectTransform*>(StorageCell(13)->transform());
    EXPECT_NEAR(thirteenth->anchoredPosition().x - first->anchoredPosition().x, 8 * step, 0.01);
    EXPECT_NEAR(thirteenth->anchoredPosition().y, first->anchoredPosition().y, 0.01);
    Storage().SetLocationCells(false);
    EXPECT_EQ(grid.custom_rows, 3);
}

TEST_F(EquipmentScreenTest, TheTravelButtonRefusesRepairAndBrokenGearAndAsksOnLowStats) {
    OpenScreen();
    const LocationSettingsData* location = GameDataManager::instance().GetLocationSettingsDataByID("suburbs");
    Hub().OpenLocationEquipment(true, location, false);
    game.Step();
    EXPECT_TRUE(Screen().locationElement->activeSelf());
    EXPECT_FALSE(Screen().backArrowButton->activeSelf());
    EXPECT_EQ(Screen().locationName->text, location->name);
    const ItemData* gone = nullptr;
    float condition = 1;
    int count = 0;
    Hub().AddToOnHand(Item("knife"), 1, 0, gone, condition, count);
    Screen().OnTravelClick();
    EXPECT_EQ(Popup().header_Notification4->text, "Your equipment is broken, replace or repair it!");
    Popup().ForceCloseNotification();
    Hands().weaponSlot->isRepair = true;
    Screen().OnTravelClick();
    EXPECT_EQ(Popup().header_Notification4->text,
              "One of the equipped items is under repair! Before you leave, take it to your backpack");
    Popup().ForceCloseNotification();
    Hands().weaponSlot->isRepair = false;
    Hands().weaponSlot->itemCondition = 1;
    Player().SetEnergy(0.2f);
    Screen().OnTravelClick();
    EXPECT_EQ(Popup().header_Notification2->text, "Your parameters are low, do you really want to do this?");
    EXPECT_TRUE(Screen().IsOpen());
    Popup().OnConfirmClick();
    EXPECT_FALSE(Screen().IsOpen());
    // With the stats above a fifth the trip starts at once.
    Hub().OpenLocationEquipment(true, location, false);
    Player().SetEnergy(0.21f);
    Player().SetHealth(0.5f);
    Screen().OnTravelClick();
    EXPECT_FALSE(Screen().IsOpen());
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(EquipmentScreenTest, ALocationWithEveryTripMadeReadsCompleted) {
    OpenScreen();
    const LocationSettingsData* location = GameDataManager::instance().GetLocationSettingsDataByID("suburbs");
    ExpeditionsManager::instance().SetTripCount(location->Id, 0);
    ExpeditionsManager::instance().SetTripCount(location->Id, location->GetMaxTripCount());
    Hub().OpenLocationEquipment(true, location, true);
    EXPECT_EQ(Screen().tripsCount->text, "COMPLETED");
    ExpeditionsManager::instance().SetTripCount(location->Id, 1);
    Hub().OpenLocationEquipment(true, location, true);
    EXPECT_EQ(Screen().tripsCount->text, "1/" + std::to_string(location->GetMaxTripCount()));
}

TEST_F(EquipmentScreenTest, FoodKeepsSpoilingWhileTheScreenKeepsOpening) {
    OpenScreen();
    Hub().AddToBackpack(Item("bread"), 1, 1, false);
    const float lose = Item("bread")->conditionLose;
    ASSERT_GT(lose, 0);
    const float before = BackpackCell(0)->itemCondition;
    // Opened every four seconds for twenty seconds: four or five ageing ticks of five seconds.
    for (int i = 0; i < 5; ++i) {
        Screen().CloseEquipment();
        Hub().OpenEquipment(StorageType::Storage);
        game.StepSeconds(4);
    }
    const float ticks = (before - BackpackCell(0)->itemCondition) / lose;
    EXPECT_GE(ticks, 3.5f);
    EXPECT_LE(ticks, 5.5f);
}

}  // namespace
