#pragma once
// The survivor: the four stats and their once-a-second tick in the shelter, item use, damage and
// the travel drop (PlayerManager.cpp); death, respawn and revive (PlayerManagerDeath.cpp); level,
// experience and the level-up panel, the trained values and the armour (PlayerManagerProgress.cpp);
// the stats in the save with the catch-up of the time away, sleep and the energy notification
// (PlayerManagerPersistence.cpp); the shop's beginner and recovery package offers
// (PlayerManagerPacks.cpp).
//
// Stats are fractions of a full bar. Food, energy and health are buffable attributes (the buff
// system's PlayerMainStats): reading gives the buffed value while a buff holds, writing keeps the
// buff's offset. Every write clamps into the stat's range, whose floor is 0.3 until the shelter
// tutorial is finished (so nobody dies in it) and 0 afterwards; a buff never takes a stat out of
// its range either.
//
// A death loaded from the save (the survivor was saved dead) is not counted again. A level-up
// that arrives while the panel is still loading or on show waits its turn, and each shown level
// pays its reward once.
//
// Still to come with the bedroom: its sleep time (BedroomSleepTime is 0, "no bedroom", so the
// sleep catch-ups and the energy notification do nothing), going to bed (GoToSleepSkipWalk) and
// the sleep panel.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonInstance.h"
#include "engine/assets/Addressables.h"
#include "engine/reactive/Reactive.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/frame/Singleton.h"
#include "game/frame/TimerListener.h"
#include "game/frame/data/ItemEventData.h"
#include "game/player/AttributesSet.h"
#include "game/player/GameBuffsSystem.h"
#include "game/player/IArmorChangeLisener.h"
#include "game/player/IPlayerDeathListener.h"
#include "game/player/IPlayerTrainingListener.h"
#include "game/player/UpgradesController.h"

class AnimationController;
class Levelup_UI;
class PlayerStatsDetails_UI;
class PlayerShelterMovement;
class Player_UI;
class Shelter;
class SpecialPacks_UI;
struct PlayerSkinSettings;
struct PlayerStats;
struct ShelterData;

class PlayerManager : public Singleton<PlayerManager> {
public:
    // --- level and experience -------------------------------------------------------------------
    int playerLvL = 1;
    int64_t playerExp = 0;  // cumulative; 64 bits, so that it cannot wrap
    bool isUnkillable = false;
    engine::Ref<Levelup_UI> levelup_UI_Referencess;
    std::string levelup_UI_Addreess;
    engine::AssetHandle levelup_UI_Handle;
    bool isLevelUpPanelInit = false;
    // Levels waiting to be shown, oldest first.
    std::deque<int> pendingLevelups;

    // --- attributes, stats and panels ---------------------------------------------------------
    int onHandUnlockSlotsCount = 1;
    std::shared_ptr<GameBuffs::PlayerAttributes::PlayerMainStats> PlayerMainStatsSet;
    std::shared_ptr<GameBuffs::PlayerAttributes::PlayerStatsParameters> PlayerStatsParametersSet;
    std::shared_ptr<GameBuffs::PlayerAttributes::PlayerUpgradesParameters> PlayerUpgradesParametersSet;
    engine::Ref<GameBuffs::Systems::GameBuffsSystem> BuffsSystem;
    float _preparednessAmount = 0;
    bool isInjured = false;  // never used
    engine::Ref<Player_UI> player_UI;
    engine::Ref<PlayerStatsDetails_UI> playerStatsDetails_UI;
    bool isReady = false;
    const PlayerStats* playerStats = nullptr;
    float statsTimer = 0;
    bool isLowStatsSoundPlaying = false;
    engine::Ref<AnimationController> animationController;
    // The survivor's figure walking in the shelter; it registers itself when it is created.
    engine::Ref<PlayerShelterMovement> playerShelterMovement;
    UpgradesController upgradesController;
    float hungerLostPercent = 1;  // read by nothing
    float energyLostPercent = 1;  // factor of the tick's energy loss
    const ShelterData* actualShelterData = nullptr;
    engine::Ref<Shelter> actualShelter;  // the room in use; gone with the room
    bool isSleep = false;
    bool restorePrepardnes = false;  // never used

    // --- death --------------------------------------------------------------------------------
    std::vector<IPlayerDeathListener*> playerDeathListeners;
    bool isDeathInit = false;
    TimerListenerPtr recoveryPackageTimerListener = std::make_shared<TimerListener>();
    TimerListenerPtr beginnerPackageTimerListener = std::make_shared<TimerListener>();

    // --- armour -------------------------------------------------------------------------------
    const PlayerSkinSettings* defaultSkin = nullptr;
    const PlayerSkinSettings* actualSkin = nullptr;
    float reduceDmgValue = 0;
    std::vector<IArmorChangeLisener*> changeArmoListeners;

    // --- trained values -----------------------------------------------------------------------
    float trainingStrength = 0;
    float trainingCondition = 0;
    float trainingVigor = 0;
    float trainingAgility = 0;
    float trainingSpeed = 0;
    float trainingDexterity = 0;
    float trainingLuck = 0;
    int additionalDropItemsCount = 0;
    std::vector<IPlayerTrainingListener*> trainingListeners;
    bool statsLocked = false;

    // --- start-up and events ------------------------------------------------------------------
    void InitPlayerManager();
    void InitializeAttributeSets();
    void SubscribeItemEvents();
    void UnsubscribeItemEvents();
    void OnMainSceneRun();
    void WhenManagerIsReady() { isReady = true; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- reading ------------------------------------------------------------------------------
    float HungerAmount() const { return GetHungerAmount(); }
    float EnergyAmount() const { return GetEnergyAmount(); }
    float HealthAmount() const { return GetHealthAmount(); }
    float GetHungerAmount() const;
    float GetEnergyAmount() const;
    float GetHealthAmount() const;
    float PreparednessAmount() const { return _preparednessAmount; }
    float GexMaxHungerAmount() const { return 1; }
    float GetMaxEnergyAmount() const { return trainingCondition + 1; }
    float GetMaxHealthAmount() const;
    // 0.3 while the first expedition is played, 0 from its end on; read at every write.
    float MinValueForParams() const;
    bool IsEnergyFull() const { return GetEnergyAmount() >= GetMaxEnergyAmount(); }
    int64_t GetTimeToFullSleep() const;
    float GetBaseDmgValue() const;
    const PlayerStats* GetPlayerStats() const { return playerStats; }

    // --- setting (clamped into the stat's range, no HUD refresh) ------------------------------
    void SetHunger(float value);
    void SetEnergy(float value);
    void SetHealth(float value);
    void SetPreparedness(float value);
    void SetPercentEnergyAmount(float percent);
    void LerpEnergyToValueFromInTime(float start, float end, float t);

    // --- changing (then clamped to 0 .. maximum once more and shown) --------------------------
    void AddFood(float value);
    void AddHealth(float value);
    bool AddEnergy(float value);
    void ConsumeFood(float value);
    void ConsumeEnergy(float value);
    // Damage less the armour's share; shows the number on the controller when one is given.
    float ConsumeHealth(float value, AnimationController* animation, bool isSpecialDamage);
    // Expedition travel: energy and food fall linearly over `dropTime` seconds.
    engine::Routine DropStatsOverTime(float dropTime, float totalEnergyAmount, float totalHungerAmount);

    // --- HUD ----------------------------------------------------------------------------------
    void DisplayPredictHealth(float add);
    void DisplayPredictEnergy(float add);
    void DisplayPredictHunger(float add);
    void DisplayPredictLoseHealth(float lose);
    void HideAllPredict();
    void UpdatePlayerStatsDisplay();
    void RegisterPlayerUI(Player_UI* ui);
    void ActivPlayerUi(bool value);
    void ActivPlayerFightUI(bool value);
    void SetFightUI();
    void RegisterPlayerStatsDetailsUI(PlayerStatsDetails_UI* ui);
    void SetPlayerAnimationController(AnimationController* controller);
    void SetPlayerShelterMovementScript(PlayerShelterMovement* movement);

    // --- the room in use ----------------------------------------------------------------------
    void ChangeShelter(Shelter* shelter, const ShelterData* data);
    void LeaveShelter(Shelter* shelter, const ShelterData* data);

    // --- death, respawn and revive ------------------------------------------------------------
    void ListenPlayerDeath(IPlayerDeathListener* listener) { playerDeathListeners.push_back(listener); }
    void UnlistenPlayerDeath(IPlayerDeathListener* listener);
    void InitPlayerDeath(bool delay);
    void InitPlayerRespawn(float energyRespawn, bool changeStats);
    void InitPLayerRevive();

    // --- level and experience -----------------------------------------------------------------
    // Adds experience and recomputes the level from scratch (several levels at once, or fewer).
    void AddXP(int64_t xp);
    // Experience still missing to the next level, at least 0.
    int64_t GetXp() const;
    // A level's requirement: 1000 at level 1 (and below), then 1.3 times the level before,
    // truncated, in single precision; capped far above any reachable total rather than wrapping.
    static int64_t GetMaxXpForLvl(int lvl);
    void DisplayLevelupPanel(int lvl);
    // The level-up panel's confirm: shows the next waiting level, if any.
    void OnLevelupPanelClosed();

    // --- training -----------------------------------------------------------------------------
    void RefreshTrainingUpgradesData();
    void ListenPlayerTraining(IPlayerTrainingListener* listener) { trainingListeners.push_back(listener); }

    // --- armour -------------------------------------------------------------------------------
    void RegisterListener(IArmorChangeLisener* listener) { changeArmoListeners.push_back(listener); }
    void UnregisterListener(IArmorChangeLisener* listener);
    void RefreshArmorInfo();
    const PlayerSkinSettings* GetActualSkin() const { return actualSkin; }
    const PlayerSkinSettings* GetDefaultSkin() const { return defaultSkin; }
    // The default skin, then the skin in use, onto a skeleton; rows it lacks are skipped.
    static void ApllayActualArmor(engine::Skeleton* skeleton);
    // The old skin's slots back to their setup pose, then the new skin's attachments.
    static void ChangeArmor(engine::SkeletonInstance* skeletonAnimation, const PlayerSkinSettings* oldSkin,
                            const PlayerSkinSettings* newSkin);

    // --- the save and the time away -----------------------------------------------------------
    void SavePlayerStats();
    void LoadPlayerData();
    void SetUpPlayerStats();

    // --- sleep and the energy notification ----------------------------------------------------
    void ResetActions();
    void WakeUp();
    void GoToSleepSkipWalk() {}
    void CheckSkleep();
    void CheckSleepAppFocus();
    void RefreshEnergyStats();
    void CancelAllNotifications();
    void SendSleepNotifi();
    // Seconds to fill an empty bar in the bedroom; 0 without a bedroom.
    float BedroomSleepTime() const { return 0; }

    // --- shop packages ------------------------------------------------------------------------
    // The recovery pack is offered once, after the first respawn, for a while; the beginner packs
    // one at a time, each for a while, then the next not yet granted, until all are granted.
    // While a pack is on offer every check resumes it; only a passed timer or a grant moves the
    // series on, so a pack is never skipped unseen.
    engine::Ref<SpecialPacks_UI> specialPacks_UI;
    void TryInitRecoveryPack();
    void CheckRocoveryPack();
    void OnOneTikTimerRecoveryPackage(float seconds, float fraction, const std::string& timerId);
    void OnPassTimerRecoveryPackage(const std::string& timerId);
    void TryInitBeginnerPack();
    void CheckBeginnerPack();
    void OnOneTikTimerBeginnerPackage(float seconds, float fraction, const std::string& timerId);
    void OnPassTimerBeginnerPackage(const std::string& timerId);

private:
    void OnFoodItemUsed(const ItemFoodRestoreEventData& data);
    void OnEnergyRestoreItemUsed(const ItemEnergyRestoreEventData& data);
    void OnHealthItemUsed(const ItemHealthRestoreEventData& data);
    void StatsTick();
    void StartLowStatsAlarm();
    void StopLowStatsAlarm();
    // Keeps food, energy and health within their ranges after a buff starts or ends.
    void KeepStatsInBounds();
    engine::Routine WaitForPlayerUI();
    engine::Routine DeathSequence(bool delay);
    void OpenLevelupPanel(int lvl);
    void LoadLevelupPanel();
    // The bedroom catch-up: the time away counts as sleep.
    void ApplySleepCatchUp();
    void TellDeathListeners(void (IPlayerDeathListener::*told)());
    GameBuffs::PlayerAttributes::AttributeData* Hunger() const;
    GameBuffs::PlayerAttributes::AttributeData* Energy() const;
    GameBuffs::PlayerAttributes::AttributeData* Health() const;

    engine::Subscription enduranceObservation_;
    bool itemEventsSubscribed_ = false;
};
