// The survivor's stats in the save with the catch-up of the time away; sleep and the energy
// notification.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/sdk/Notifications.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/PlayerStats.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerShelterMovement.h"
#include "game/player/PlayerStatsDetails_UI.h"

namespace {

PlayerData& Data() { return UserPreferences::instance().playerData; }

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

// --- the save -----------------------------------------------------------------------------------

void PlayerManager::SavePlayerStats() {
    // Stats and logout time are stored together, because the next load charges the time since that
    // logout against these very values.
    PlayerSaveData& saved = Data().playerSaveData;
    saved.SaveBasicParameters(GetEnergyAmount(), GetHealthAmount(), GetHungerAmount());
    saved.SavePrepardnes(_preparednessAmount);
    saved.SaveLvLData(playerLvL, playerExp);
    saved.SetLogoutTime(engine::DateTime::Now());
}

// Level and experience are taken as saved, while the stats go through SetUpPlayerStats, which adds
// the effect of the time away. Only after that is it known whether he is dead.
void PlayerManager::LoadPlayerData() {
    const PlayerSaveData& saved = Data().playerSaveData;
    playerLvL = saved.lvl;
    playerExp = saved.exp;
    SetUpPlayerStats();
    // No delay here: the death panel follows without the two-second wait.
    if (_preparednessAmount <= 0 && !isUnkillable) InitPlayerDeath(false);
}

// Takes one of two ways: the start values from playerStats, or the saved values with the offline
// loss or sleep applied.
void PlayerManager::SetUpPlayerStats() {
    const PlayerSaveData& saved = Data().playerSaveData;
    const engine::DateTime now = engine::DateTime::Now();
    const engine::DateTime logout = saved.GetLogoutTime();
    // A clock at or before the saved logout gives no time away, and the start values are used.
    const bool away = logout < now;
    engine::Debug::Log(fmt::format("Debug time {0} ------ {1}  {2}", now.ToString(), logout.ToString(), BoolText(away)));
    const float min = MinValueForParams();
    if (!away || !Data().HasFinishedTutorial || !playerStats) {
        if (playerStats) {
            SetHunger(playerStats->startHungerAmount);
            SetEnergy(playerStats->startEnergyAmount);
            SetHealth(playerStats->startHealthAmountFromRC);
            _preparednessAmount = std::clamp(playerStats->preparednessAmount, min, 1.0f);
        }
        UpdatePlayerStatsDisplay();
        return;
    }
    SetHunger(saved.hungerAmount);
    SetEnergy(saved.energyAmount);
    SetHealth(saved.healthAmount);
    _preparednessAmount = std::clamp(saved.preparednessAmount, min, 1.0f);
    // Read back through the getters after the setters, so the catch-up starts from the amounts
    // really in force.
    const float f0 = GetHungerAmount();
    const float e0 = GetEnergyAmount();
    const float t = static_cast<float>((now - logout).TotalSeconds());

    // Hunger falls with time but stops at the offline minimum. With a minimum of 0.2 and a loss of
    // 0.0001 a second, 0.5 becomes 0.4 after 1000 seconds and 0.2 after 5000. A value already
    // under the minimum, say 0.1, is left alone rather than raised.
    if (f0 >= playerStats->minHungerWhenOffline) {
        SetHunger(f0 - playerStats->lossHungerRateOffline * t);
        if (GetHungerAmount() < playerStats->minHungerWhenOffline) SetHunger(playerStats->minHungerWhenOffline);
    }
    SetHunger(std::clamp(GetHungerAmount(), 0.0f, 1.0f));

    // With a bedroom sleep time, the time away counts as sleep and energy rises instead of
    // falling. CheckSkleep skips a dead survivor, whose energy then stays as saved.
    if (BedroomSleepTime() > 0) {
        CheckSkleep();
    } else if (e0 >= playerStats->minEnergyWhenOffline) {
        SetEnergy(e0 - playerStats->lossEnergyRateOffline * t);
        if (GetEnergyAmount() < playerStats->minEnergyWhenOffline) SetEnergy(playerStats->minEnergyWhenOffline);
    }
    SetEnergy(std::clamp(GetEnergyAmount(), 0.0f, GetMaxEnergyAmount()));
    UpdatePlayerStatsDisplay();
}

// --- sleep --------------------------------------------------------------------------------------

void PlayerManager::ResetActions() {
    // This stops every coroutine of the manager, including a DeathSequence still waiting to open
    // its panel.
    StopAllCoroutines();
    isSleep = false;
    if (PlayerShelterMovement* walker = playerShelterMovement.get()) walker->ResetCallBacks();
}

// The reset comes first because it clears the walker's callbacks. The idle walk is a coroutine of
// the walker itself, so stopping those of the manager does not touch it.
void PlayerManager::WakeUp() {
    ResetActions();
    if (PlayerShelterMovement* walker = playerShelterMovement.get()) walker->StartIdleWalking();
}

// Treats BedroomSleepTime as the seconds needed to fill an empty bar: the present energy is turned
// into seconds already slept, the time since the saved logout is added, and the sum is turned back
// into energy. With a sleep time of 3600, a quarter-full bar and 1800 seconds away, (900 + 1800) /
// 3600 gives 0.75 of the maximum.
void PlayerManager::ApplySleepCatchUp() {
    const float sleepTime = BedroomSleepTime();
    if (sleepTime <= 0) return;
    const float t = static_cast<float>((engine::DateTime::Now() - Data().playerSaveData.GetLogoutTime()).TotalSeconds());
    const float max = GetMaxEnergyAmount();
    const float fraction = (GetEnergyAmount() / max * sleepTime + t) / sleepTime;
    // The clamp holds a long absence at a full bar and a clock set back at no less than empty.
    SetEnergy(max * std::clamp(fraction, 0.0f, 1.0f));
}

void PlayerManager::CheckSkleep() {
    if (Data().isDead || BedroomSleepTime() <= 0) return;
    ApplySleepCatchUp();
}

void PlayerManager::CheckSleepAppFocus() {
    const bool locationRunning =
        ExpeditionsManager::HasInstance() && ExpeditionsManager::instance().actualLocationController != nullptr;
    // On a location, dead or without a bedroom sleep time he is not asleep, so nothing is caught
    // up and the open windows stay.
    if (locationRunning || Data().isDead || BedroomSleepTime() <= 0) return;
    engine::Debug::Log(fmt::format("Energy bar actual percent on sleep: {0}", GetEnergyAmount() / GetMaxEnergyAmount()));
    ApplySleepCatchUp();
    if (NotificationsManager::HasInstance())
        if (Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get()) popup->ForceCloseNotification();
    if (playerStatsDetails_UI) playerStatsDetails_UI->ClosePanel();
    EquipmentManager::instance().CloseAll();
    ExpeditionsManager::instance().CloseMapUI();
}

void PlayerManager::RefreshEnergyStats() {
    const float sleepTime = BedroomSleepTime();
    if (sleepTime <= 0) return;
    const float t = static_cast<float>((engine::DateTime::Now() - Data().playerSaveData.GetLogoutTime()).TotalSeconds());
    const float max = GetMaxEnergyAmount();
    // The logged percent is the unclamped fraction, taken before the energy changes, so it can
    // exceed 1 after a long sleep.
    engine::Debug::Log(fmt::format("Refreshing stats energy: current: {0}, full bar: {1}, percent: {2} ", GetEnergyAmount(),
                                   max, (GetEnergyAmount() / max * sleepTime + t) / sleepTime));
    ApplySleepCatchUp();
}

// --- the energy notification --------------------------------------------------------------------

void PlayerManager::CancelAllNotifications() {
    engine::Notifications::CancelAllNotifications();
    engine::Notifications::CancelAllDisplayedNotifications();
    engine::Notifications::CancelAllScheduledNotifications();
}

void PlayerManager::SendSleepNotifi() {
    const float sleepTime = BedroomSleepTime();
    if (sleepTime <= 0 || !playerStats) return;
    // Seconds until the bar is full, plus 45. Half a bar with a sleep time of 3600 gives 1845, and
    // a full bar still waits 45.
    const double wait = std::floor((1 - GetEnergyAmount() / GetMaxEnergyAmount()) * sleepTime + 45);
    engine::Notification notification;
    notification.title = playerStats->sleepNotifi_tittle;
    notification.text = playerStats->sleepNotifi_description;
    notification.fireTime = engine::DateTime::Now().AddSeconds(wait);
    const int id = engine::Notifications::SendNotification(notification, "sleeping_notifi");
    // Once the system confirms the schedule, everything is cancelled and the same notification is
    // sent again, which leaves just this one pending. Without that confirmation the earlier ones
    // are not touched.
    if (engine::Notifications::CheckScheduledNotificationStatus(id) != engine::NotificationStatus::Scheduled) return;
    engine::Notifications::CancelAllNotifications();
    engine::Notifications::SendNotification(notification, "sleeping_notifi");
}
