#include "game/player/PlayerManager.h"

#include "engine/core/DateTime.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/GameSettings.h"
#include "game/services/RemoteConfigManager.h"

void PlayerManager::InitPlayerManager() {
    playerStats = GameDataManager::instance().GetPlayerData();
    RCPlayerLogic(playerStats).TryChangeStatsFromRC();
    // The wait for the HUD comes with the HUD.
    GameManager::instance().RegisterOnMainSceneRun([this] { isReady = true; });
}

void PlayerManager::SavePlayerStats() {
    auto& saved = UserPreferences::instance().playerData.playerSaveData;
    saved.SaveBasicParameters(energy, health, hunger);
    saved.SavePrepardnes(preparedness);
    saved.SaveLvLData(playerLvL, playerExp);
    saved.SetLogoutTime(engine::DateTime::Now());
}

void PlayerManager::LoadPlayerData() {
    const auto& saved = UserPreferences::instance().playerData.playerSaveData;
    playerLvL = saved.lvl;
    playerExp = saved.exp;
    energy = saved.energyAmount;
    health = saved.healthAmount;
    hunger = saved.hungerAmount;
    preparedness = saved.preparednessAmount;
}

void PlayerManager::UnlistenPlayerDeath(IPlayerDeathListener* listener) {
    for (auto it = playerDeathListeners.begin(); it != playerDeathListeners.end(); ++it) {
        if (*it != listener) continue;
        playerDeathListeners.erase(it);
        return;
    }
}

int PlayerManager::GetMaxXpForLvl(int lvl) {
    int need = 1000;
    for (int n = 2; n <= lvl; ++n) need = static_cast<int>(static_cast<float>(need) * 0.3f + static_cast<float>(need));
    return need;
}

void PlayerManager::AddXP(int64_t xp) {
    playerExp += xp;
    int level = 1;
    int64_t threshold = 1000;
    while (threshold <= playerExp) {
        ++level;
        threshold += GetMaxXpForLvl(level);
    }
    playerLvL = level;
    const GameSettings* settings = GameSettings::Instance();
    if (settings && playerLvL >= settings->playerLevelToSwitchOffWithoutAdsOption)
        UserPreferences::instance().playerData.isWithoutRewardedAdOn = false;
}
