#pragma once
// A later run's loaded game with a storage room, ready to set out: helpers that start a trip,
// walk to the next event and finish the room that lies there, as the player's taps would.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/GameObject.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/Location_UI.h"
#include "game/expeditions/LootBox.h"
#include "game/expeditions/Looting_UI.h"
#include "game/expeditions/fight/EnemyController.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/fight/WinPanel_UI.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/items/YouFoundController.h"
#include "game/player/PlayerManager.h"
#include "tests/game/items/ItemHubFixture.h"

namespace testing_support {

class ExpeditionTest : public ItemHubTest {
protected:
    void StartShelterRun(const std::function<void(PlayerData&)>& edit = {}) {
        StartLaterRunWithRooms({{StorageType::Storage, 30, 30}}, edit);
        engine::Analytics::SetConsent(true);
    }

    static ExpeditionsManager& Manager() { return ExpeditionsManager::instance(); }
    static const LocationSettingsData* Location(const std::string& id) {
        return GameDataManager::instance().GetLocationSettingsDataByID(id);
    }
    static LocationController* Run() { return Manager().actualLocationController.get(); }
    static Location_UI& Panel() { return *Run()->location_UI; }
    static LocationPlayerMove& Walker() { return *Run()->locationPlayerMove; }

    // Travels and waits until the location's run has started.
    void Travel(const std::string& id) {
        Manager().StartTrip(Location(id));
        ASSERT_TRUE(game.StepUntil([] { return Run() != nullptr && Run()->locationSett != nullptr; }, 1200));
        game.Step(2);
    }
    // The explore button once the camera has settled, then the walk up to the next event.
    void WalkOn() {
        ASSERT_TRUE(game.StepUntil([] { return Walker().CanExplore(); }, 600));
        Panel().OnExploreClick();
        ASSERT_TRUE(Walker().isMove);
        ASSERT_TRUE(game.StepUntil([] { return !Walker().isMove; }, 60 * 30));
    }
    template <class T>
    static T* Ahead(engine::Transform* holder) {
        for (int i = holder->childCount() - 1; i >= 0; --i)
            if (T* found = holder->GetChild(i)->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
    static LootBox* BoxAhead() { return Ahead<LootBox>(Run()->pickItemHolder.get()); }
    static EnemyController* EnemyAhead() { return Ahead<EnemyController>(Run()->enemyHolder.get()); }

    // Wins the running fight at once and claims the drop.
    void WinFight() {
        EnemyController* enemy = Run()->fightController->ActualEnemy();
        ASSERT_NE(enemy, nullptr);
        enemy->DoDmg(enemy->fullHp, false);
        ASSERT_TRUE(game.StepUntil([] { return Panel().winPanel_UI->IsOpen(); }, 600));
        ASSERT_TRUE(game.StepUntil([] { return !Panel().winPanel_UI->IsBarAnimating(); }, 600));
        Panel().winPanel_UI->OnConfirmClick();
        game.Step(2);
    }
    // Opens the box lying at the survivor's feet; a box with an advertisement part is taken
    // without it.
    void OpenBox() {
        LootBox* box = Walker().GetCurrentLootBox();
        ASSERT_NE(box, nullptr);
        box->OnClickLootBox();
        game.Step(3);
        if (Looting_UI* panel = Manager().looting_UI_Referencess.get(); panel && panel->IsOpen()) panel->TakeNormal();
        game.Step(2);
    }
    void TakeAll() {
        Hub().youFoundController->OnTakeAllClick();
        game.Step(2);
    }
};

}  // namespace testing_support
