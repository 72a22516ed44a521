#pragma once
// The real game, loaded in the shelter with the survivor's HUD and panels, on a save whose shelter
// tutorial is finished (so the stats have no 0.3 floor) and whose stats the test chooses.
#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/frame/data/PlayerStats.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"
#include "tests/game/items/ItemHubFixture.h"

namespace testing_support {

class SurvivorTest : public ItemHubTest {
protected:
    // The saved stats: restored as saved when the logout time lies a moment before the start.
    struct Stats {
        float food = 0.8f;
        float energy = 0.9f;
        float health = 1;
        float preparedness = 1;
    };

    void StartShelter(Stats stats, const std::function<void(PlayerData&)>& edit = {}) {
        StartLaterRun([&](PlayerData& data) {
            data.HasFinishedTutorial = true;
            data.playerSaveData.hungerAmount = stats.food;
            data.playerSaveData.energyAmount = stats.energy;
            data.playerSaveData.healthAmount = stats.health;
            data.playerSaveData.preparednessAmount = stats.preparedness;
            data.playerSaveData.SetLogoutTime(engine::DateTime::Now().AddSeconds(-1));
            if (edit) edit(data);
        });
    }
    void StartShelter() { StartShelter(Stats{}); }

    static PlayerManager& Player() { return PlayerManager::instance(); }
    static const PlayerStats& Rules() { return *Player().playerStats; }
    static Player_UI& Hud() { return *Player().player_UI; }
    static std::string HudText(const std::string& bar, const std::string& label) {
        return GameHarness::TextAt("PlayerHUD/Top/" + bar + "/Bar/Numbers/" + label).value_or("");
    }
};

}  // namespace testing_support
