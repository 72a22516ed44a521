// Death, respawn and revive: one death sequence per death, its listeners and its panel.
#include <algorithm>

#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/LocationDeathPanelUI.h"
#include "game/expeditions/LoseResourcesPanelUI.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/items/EquipmentManager.h"
#include "game/player/DeathPanel_UI.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"
#include "game/services/GameAnalyticsManager.h"

namespace {

PlayerData& Data() { return UserPreferences::instance().playerData; }

bool LocationRunning() {
    return ExpeditionsManager::HasInstance() && ExpeditionsManager::instance().actualLocationController != nullptr;
}

}  // namespace

// An unknown listener is ignored. One call takes out one entry, so a listener entered twice has to
// leave twice.
void PlayerManager::UnlistenPlayerDeath(IPlayerDeathListener* listener) {
    const auto it = std::find(playerDeathListeners.begin(), playerDeathListeners.end(), listener);
    if (it != playerDeathListeners.end()) playerDeathListeners.erase(it);
}

void PlayerManager::TellDeathListeners(void (IPlayerDeathListener::*told)()) {
    // A copy: a listener may leave or register while it is told.
    const auto listeners = playerDeathListeners;
    // Only the pointer is compared before the call, so a listener that was destroyed after it left
    // is never dereferenced.
    for (IPlayerDeathListener* listener : listeners) {
        // One that left while an earlier one was told is not told any more.
        if (std::find(playerDeathListeners.begin(), playerDeathListeners.end(), listener) == playerDeathListeners.end())
            continue;
        (listener->*told)();
    }
}

// Starts the death once. isDeathInit turns further calls away until InitPlayerRespawn or
// InitPLayerRevive clears it.
void PlayerManager::InitPlayerDeath(bool delay) {
    if (isDeathInit) return;
    PlayerData& data = Data();
    // A survivor saved dead dies again at load: that death was counted when it happened.
    const bool newDeath = !data.isDead;
    // A death already recorded keeps its flag, so DeathSequence picks the panel by where the
    // survivor died, not by where the game stands now. It has to be set before the sequence
    // starts.
    if (newDeath) data.isDeadInLocation = LocationRunning();
    data.isDead = true;
    if (newDeath) {
        // Counted before it is sent, so the first death reports 1.
        data.deathsCount += 1;
        GameAnalyticsManager::instance().SendPlayerDeathsCountEvent(data.deathsCount);
    }
    isDeathInit = true;
    AudioManager& audio = AudioManager::instance();
    const AudioData* loop = audio.allAudio ? audio.allAudio->niskie_statystyki_loop : nullptr;
    if (loop && !loop->clips.empty()) audio.PauseMusic(audio.GetClip(loop->clips.front()));
    isLowStatsSoundPlaying = false;
    if (player_UI) player_UI->AnimPrepardnesTimer(false);
    StartCoroutine(DeathSequence(delay));
}

// Listeners hear OnPlayerDie at once and AwakeRespawn after two seconds, or straight after it when
// delay is false. The panel opens last, when both rounds are done.
engine::Routine PlayerManager::DeathSequence(bool delay) {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->game_over);
    TellDeathListeners(&IPlayerDeathListener::OnPlayerDie);
    if (delay) co_await engine::Seconds(2);
    TellDeathListeners(&IPlayerDeathListener::AwakeRespawn);
    DeathPanel_UI* panel = GameManager::instance().deathPanel_UI.get();
    if (Data().isDeadInLocation) {
        ExpeditionsManager& expeditions = ExpeditionsManager::instance();
        // The first death of a visit brings the counter to 1 and opens the location panel with its
        // offer; the next brings it to 2 and opens the lose-resources panel.
        expeditions.DeathCounter += 1;
        // The second death of a visit skips the revive offer.
        if (expeditions.DeathCounter >= 2) {
            if (LoseResourcesPanelUI* lose = GameManager::instance().loseResourcesPanelUI.get()) lose->Open();
        } else if (LocationDeathPanelUI* location = GameManager::instance().locationDeathPanelUI.get()) {
            location->Open();
        } else if (panel) {
            panel->Open(false);
        }
        co_return;
    }
    if (panel) panel->Open(true);
}

// Brings the survivor back after a death. With changeStats the stats are refilled and energy takes
// the given value; without it they stay as they were, apart from a health of zero.
void PlayerManager::InitPlayerRespawn(float energyRespawn, bool changeStats) {
    isDeathInit = false;
    if (changeStats) {
        AddHealth(1);
        AddFood(1);
        SetEnergy(energyRespawn);
        SetPreparedness(1);
    } else if (GetHealthAmount() == 0) {
        // A health of exactly zero is lifted a little, so that he does not come back with none.
        AddHealth(0.1f);
    }
    UpdatePlayerStatsDisplay();
    EquipmentManager::instance().CloseAll();
    // Cleared before the listeners are told, so that they find him alive.
    Data().isDead = false;
    // Returns at once when the pack was already taken or used, so later respawns do not restart
    // its countdown. A revive does not offer the pack.
    TryInitRecoveryPack();
    if (player_UI) player_UI->AnimPrepardnesTimer(false);
    TellDeathListeners(&IPlayerDeathListener::OnPlayerRespawn);
}

// The other way out of a death: it adds a fixed 100 to health, food and energy, and listeners hear
// OnPlayerRevive instead of OnPlayerRespawn.
void PlayerManager::InitPLayerRevive() {
    isDeathInit = false;
    AddHealth(100);
    AddFood(100);
    AddEnergy(100);
    SetPreparedness(1);
    UpdatePlayerStatsDisplay();
    EquipmentManager::instance().CloseAll();
    Data().isDead = false;
    if (player_UI) player_UI->AnimPrepardnesTimer(false);
    TellDeathListeners(&IPlayerDeathListener::OnPlayerRevive);
}
