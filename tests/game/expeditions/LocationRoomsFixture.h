#pragma once
// Location trips that meet the buff giver, the choice room and the quest giver: helpers to walk to
// a room of the location's list, to empty the survivor's containers and to put items in them.
#include <cstdlib>
#include <string>

#include "engine/frontend/Screenshot.h"
#include "game/expeditions/buffs/BuffNpcController.h"
#include "game/expeditions/buffs/BuffPanelController.h"
#include "game/expeditions/choice/ChoiceRoomController.h"
#include "game/expeditions/choice/ChoiceRoomPanelController.h"
#include "game/expeditions/quests/QuestNpcController.h"
#include "game/expeditions/quests/QuestPanel_UI.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/Notifications_UI.h"
#include "game/items/BackPackController.h"
#include "game/items/OnHandController.h"
#include "game/items/StorageController.h"
#include "tests/game/expeditions/ExpeditionFixture.h"

namespace testing_support {

class LocationRoomsTest : public ExpeditionTest {
protected:
    static QuestPanel_UI& QuestPanel() { return *Panel().questPanel_UI; }
    static BuffPanelController& BuffPanel() {
        return *Panel().buffPanel_UI->GetComponent<BuffPanelController>();
    }
    static ChoiceRoomPanelController& ChoicePanel() {
        return *Panel().choicePanel_UI->GetComponent<ChoiceRoomPanelController>();
    }
    static QuestNpcController* QuestGiverAhead() { return Ahead<QuestNpcController>(Run()->questNpcHolder.get()); }
    static BuffNpcController* BuffGiverAhead() { return Ahead<BuffNpcController>(Run()->questNpcHolder.get()); }
    static ChoiceRoomController* ChoiceAhead() { return Ahead<ChoiceRoomController>(Run()->pickItemHolder.get()); }

    // Puts the next event of the location's list at `room` (the event that lay ahead is removed).
    void SkipToRoom(int room) {
        for (engine::Transform* holder : {Run()->pickItemHolder.get(), Run()->enemyHolder.get(), Run()->questNpcHolder.get()})
            for (int i = holder->childCount() - 1; i >= 0; --i) engine::Object::Destroy(holder->GetChild(i)->gameObject());
        game.Step();
        Manager().SetTripCount(Run()->locationSett->Id, room);
        Run()->SpawnNextEvent();
    }

    // Takes the finds; what does not fit is left behind, and the containers are emptied again so
    // the next room starts clear.
    void TakeAllAndEmpty() {
        TakeAll();
        if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get()) popup->ForceCloseNotification();
        if (Hub().youFoundController->youFoundPanel && Hub().youFoundController->youFoundPanel->activeInHierarchy()) {
            Hub().youFoundController->OnLeaveClick();
            game.Step(2);
        }
        EmptyAll();
    }

    static void EmptyAll() {
        for (const auto* cells : {&Backpack().GetSlots(), &Hands().GetSlots(), &Storage().GetSlots()})
            for (const auto& cell : *cells)
                if (cell && !cell->free) cell->ClearSlot(false);
        Hub().UpdateInformationAboutStoredItems();
        if (Run()) Run()->RefreshLocationEquipment();
    }
    // Fills every free cell of the backpack and the hands with a stack of a filler item.
    static void FillBackpackAndHands(const std::string& filler) {
        for (const auto* cells : {&Backpack().GetSlots(), &Hands().GetSlots()})
            for (const auto& cell : *cells)
                if (cell && cell->free && !cell->isSlotLock) Put(cell.get(), filler, 1);
        if (Run()) Run()->RefreshLocationEquipment();
    }
    static SlotItem* FreeCell(const std::vector<engine::Ref<SlotItem>>& cells) {
        for (const auto& cell : cells)
            if (cell && cell->free && !cell->isSlotLock) return cell.get();
        return nullptr;
    }
    static int InStorage(const std::string& id) {
        int units = 0;
        for (const auto& cell : Storage().GetSlots())
            if (cell && !cell->free && cell->holdItem && cell->holdItem->Id == id) units += cell->ItemsCount();
        return units;
    }
    static int InFoundArea(const std::string& id) {
        int units = 0;
        for (const auto& cell : Hub().youFoundController->slots)
            if (cell && !cell->free && cell->holdItem && cell->holdItem->Id == id) units += cell->ItemsCount();
        return units;
    }

    // With HOLDOUT_ROOM_SHOTS naming a folder, the frame is written there as NAME.png.
    static void Shot(const std::string& name) {
        if (const char* folder = std::getenv("HOLDOUT_ROOM_SHOTS"))
            engine::Screenshot::Write(std::string(folder) + "/" + name + ".png");
    }
};

}  // namespace testing_support
