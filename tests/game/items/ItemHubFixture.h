#pragma once
// The real game, loaded, with the item hub's containers from the main scene. Storage rooms come
// with the shelter, so a test adds the storage sections it needs through the hub directly, or makes
// them again before a later run's load as the rooms would.
#include <functional>
#include <string>
#include <vector>

#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/items/EquipmentManager.h"
#include "tests/support/LaterRunTest.h"

namespace testing_support {

class ItemHubTest : public LaterRunTest {
protected:

    // The same, with the storage rooms' batches (section, cells, unlocked) made again before the
    // saved containers are loaded, as the rooms do when the shelter is restored.
    struct Room {
        StorageType section;
        int cells;
        int unlocked;
    };
    void StartLaterRunWithRooms(const std::vector<Room>& rooms, const std::function<void(PlayerData&)>& edit = {}) {
        WriteLaterRunSave(edit);
        StartWithRooms(rooms);
    }
    // Starts (or restarts) the run already on disk, making the rooms before the load.
    void StartWithRooms(const std::vector<Room>& rooms, bool restart = false) {
        GameHarness::SetTutorialFinished();
        if (restart) game.Restart();
        else game.Start();
        ASSERT_TRUE(game.StepUntil([] { return EquipmentManager::HasInstance() && EquipmentManager::instance().isReady; }));
        ASSERT_FALSE(GameManager::instance().isLoad);
        for (const Room& room : rooms) AddRoom(room.section, room.cells, room.unlocked);
        ASSERT_TRUE(game.RunUntilLoaded());
    }

    static EquipmentManager& Hub() { return EquipmentManager::instance(); }
    static StorageController& Storage() { return *Hub().storageController; }
    static BackPackController& Backpack() { return *Hub().backPackController; }
    static OnHandController& Hands() { return *Hub().onHandController; }
    static PlayerData& Data() { return UserPreferences::instance().playerData; }
    static const ItemData* Item(const std::string& id) { return GameDataManager::instance().GetItemDataById(id); }

    // A storage room's batch: `cells` locked cells of the section, `unlocked` of them opened.
    static void AddRoom(StorageType section, int cells, int unlocked) {
        Hub().AddNewSlots(section, cells);
        if (unlocked > 0) Hub().UnlockSlots(section, unlocked);
    }

    // The units of each cell, in list order (0 for a free cell).
    static std::vector<int> Units(const std::vector<engine::Ref<SlotItem>>& cells) {
        std::vector<int> units;
        for (const auto& cell : cells) units.push_back(cell && !cell->free ? cell->ItemsCount() : 0);
        return units;
    }
    // The units of the cells of a chain, from its head.
    static std::vector<int> ChainUnits(SlotItem* head) {
        std::vector<int> units;
        for (SlotItem* cell = head; cell; cell = cell->localRightNeighber.get()) units.push_back(cell->free ? 0 : cell->ItemsCount());
        return units;
    }
    // Puts units straight into a cell, as a load would.
    static void Put(SlotItem* cell, const std::string& id, int count, float condition = 1) {
        cell->free = false;
        cell->holdItem = Item(id);
        cell->SetItemsCount(count);
        cell->itemCondition = condition;
        cell->Refresh();
    }
};

}  // namespace testing_support
