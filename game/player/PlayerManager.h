#pragma once
// The survivor: stats, level, training, sleep and death.
//
// Built so far: the start-up (main-scene action and `isReady`), level and experience with AddXP,
// the training levels through UpgradesController, and the stat values carried through load and save
// as the save holds them. Still to come with the player issue: the stat rules and tick, the offline
// catch-up of LoadPlayerData, the HUD (whose registration the main-scene action will wait for),
// armour, trained values, sleep and its notification, death and revival, and the shop packages.
#include <cstdint>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/player/IPlayerDeathListener.h"
#include "game/player/UpgradesController.h"

struct PlayerStats;

class PlayerManager : public Singleton<PlayerManager> {
public:
    bool isReady = false;
    int playerLvL = 1;
    int64_t playerExp = 0;
    float energy = 0;
    float health = 0;
    float hunger = 0;
    float preparedness = 0;
    const PlayerStats* playerStats = nullptr;
    UpgradesController upgradesController;
    // Usable hand cells: 1 at the start; the vigour training raises it with the player issue.
    int onHandUnlockSlotsCount = 1;
    // Told in registration order; registering twice means being told twice. The death sequence
    // that tells them comes with the player issue.
    std::vector<IPlayerDeathListener*> playerDeathListeners;

    void InitPlayerManager();

    // Writes the stats, level and experience into the save record, and now as the logout time.
    void SavePlayerStats();
    void LoadPlayerData();
    void RefreshArmorInfo() {}
    void RefreshTrainingUpgradesData() {}
    void CheckRocoveryPack() {}
    void CheckBeginnerPack() {}
    void CheckSleepAppFocus() {}
    void CancelAllNotifications() {}
    float GetEnergyAmount() const { return energy; }
    void ListenPlayerDeath(IPlayerDeathListener* listener) { playerDeathListeners.push_back(listener); }
    // Removes the first occurrence.
    void UnlistenPlayerDeath(IPlayerDeathListener* listener);
    void SendSleepNotifi() {}

    // Adds experience and recomputes the level from scratch.
    void AddXP(int64_t xp);
    // The experience a level asks for: 1000 at level 1, then 1.3 times the level before, truncated.
    static int GetMaxXpForLvl(int lvl);
};
