// The survivor's stat core: start-up, the stats and their setters, the tick, item use, damage, the
// travel drop, the predict overlays and the HUD refresh.
#include "game/player/PlayerManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/Notifications.h"
#include <fmt/format.h>
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/PlayerStats.h"
#include "game/items/EquipmentManager.h"
#include "game/player/AnimationController.h"
#include "game/player/PlayerShelterMovement.h"
#include "game/player/PlayerStatsDetails_UI.h"
#include "game/player/Player_UI.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/services/RemoteConfigManager.h"
#include "game/shelter/Shelter.h"

using GameBuffs::PlayerAttributes::AttributeData;

namespace {

// HasInstance is asked first, so the controller is looked up on a manager known to exist.
// StatsTick uses the answer to skip its work while a location is open.
bool LocationRunning() {
    return ExpeditionsManager::HasInstance() && ExpeditionsManager::instance().actualLocationController != nullptr;
}

// A missing attribute reads as 0, so the getters can be called before InitializeAttributeSets has
// built the sets.
float Read(const AttributeData* attribute) { return attribute ? attribute->Get() : 0; }

// A write without an attribute is dropped silently; a stat set before the sets exist is lost.
void Write(AttributeData* attribute, float value) {
    if (attribute) attribute->Set(value);
}

}  // namespace

// --- start-up and events -------------------------------------------------------------------------

void PlayerManager::InitPlayerManager() {
    // The order matters: playerStats must be set before the remote config step receives it, and
    // that step comes before InitializeAttributeSets, which copies two rates out of playerStats.
    playerStats = GameDataManager::instance().GetPlayerData();
    RCPlayerLogic(playerStats).TryChangeStatsFromRC();
    GameManager::instance().RegisterOnMainSceneRun([this] { OnMainSceneRun(); });
    if (playerStats) defaultSkin = actualSkin = playerStats->defaultPlayerSkinSettings;
    InitializeAttributeSets();
    SubscribeItemEvents();
}

void PlayerManager::InitializeAttributeSets() {
    using namespace GameBuffs::PlayerAttributes;
    // A repeated call keeps the buff system it already has, so the bounds handler is added once.
    // The three attribute sets below, by contrast, are built anew on each call.
    if (!BuffsSystem) {
        BuffsSystem = gameObject()->GetComponent<GameBuffs::Systems::GameBuffsSystem>();
        if (!BuffsSystem) BuffsSystem = gameObject()->AddComponent<GameBuffs::Systems::GameBuffsSystem>();
        BuffsSystem->onBuffsChanged.Add([this] { KeepStatsInBounds(); }, this);
    }
    PlayerMainStatsSet = std::make_shared<PlayerMainStats>(BuffsSystem.get());
    PlayerStatsParametersSet = std::make_shared<PlayerStatsParameters>(BuffsSystem.get());
    if (playerStats) {
        PlayerStatsParametersSet->GetEnergyLossRate()->Set(playerStats->lossEnergyRateOnline);
        PlayerStatsParametersSet->GetHungerGrowRate()->Set(playerStats->lossHungerRateOnline);
    }
    PlayerUpgradesParametersSet = std::make_shared<PlayerUpgradesParameters>(BuffsSystem.get());
    // The earlier observation watches an attribute of the replaced set, so it is ended before the
    // new set's attribute is observed.
    enduranceObservation_.Dispose();
    // Endurance is the variable part of maximum health, so a change rescales the health bar
    // although health itself stays put. With health 0.6, endurance going from 0 to 0.2 moves the
    // bar from 0.6 to 0.5.
    enduranceObservation_ = engine::Reactive::ObserveEveryValueChanged(
        PlayerUpgradesParametersSet->TrainingEnduranceShared(), [](const AttributeData& a) { return a.Get(); },
        [this](float value) {
            engine::Debug::Log(fmt::format("Training changed: {0}", value));
            UpdatePlayerStatsDisplay();
        },
        [this] {
            engine::Debug::Log("Completed training obs.");
            UpdatePlayerStatsDisplay();
        });
    enduranceObservation_.AddTo(this);
}

void PlayerManager::SubscribeItemEvents() {
    // Without this guard a second call would register the handlers again, and one used item would
    // be applied twice.
    if (itemEventsSubscribed_) return;
    itemEventsSubscribed_ = true;
    ItemFoodRestoreData::OnFoodItemUsed.Add([this](const ItemFoodRestoreEventData& d) { OnFoodItemUsed(d); }, this);
    ItemEnergyRestoreData::OnEnergyRestoreItemUsed.Add(
        [this](const ItemEnergyRestoreEventData& d) { OnEnergyRestoreItemUsed(d); }, this);
    ItemHealthRestoreData::OnHealthRestoreItemUsed.Add([this](const ItemHealthRestoreEventData& d) { OnHealthItemUsed(d); },
                                                       this);
}

void PlayerManager::UnsubscribeItemEvents() {
    // The handlers capture this and sit in events that outlive the object, so they must be gone
    // before it is destroyed. Removal goes by the owner that was passed to Add; clearing the flag
    // lets SubscribeItemEvents register again.
    ItemFoodRestoreData::OnFoodItemUsed.RemoveOwner(this);
    ItemEnergyRestoreData::OnEnergyRestoreItemUsed.RemoveOwner(this);
    ItemHealthRestoreData::OnHealthRestoreItemUsed.RemoveOwner(this);
    itemEventsSubscribed_ = false;
}

void PlayerManager::OnMainSceneRun() { StartCoroutine(WaitForPlayerUI()); }

engine::Routine PlayerManager::WaitForPlayerUI() {
    // RegisterPlayerUI fills player_UI and so ends this wait. Until then isReady stays false and
    // Update does not run the tick.
    co_await engine::Until([this] { return static_cast<bool>(player_UI); });
    WhenManagerIsReady();
}

void PlayerManager::Start() {
    engine::Notifications::CancelAllDisplayedNotifications();
    CancelAllNotifications();
    engine::NotificationChannel channel;
    channel.id = "sleeping_notifi";
    channel.name = "Sleeping Notification";
    channel.description = "Inform about energy status";
    channel.importance = engine::Importance::Default;
    engine::Notifications::RegisterNotificationChannel(channel);
}

void PlayerManager::OnDestroy() {
    UnsubscribeItemEvents();
    enduranceObservation_.Dispose();
}

// --- reading ------------------------------------------------------------------------------------

AttributeData* PlayerManager::Hunger() const { return PlayerMainStatsSet ? PlayerMainStatsSet->GetHungerAmount() : nullptr; }
// Like its neighbours, null until InitializeAttributeSets has run. That method replaces the set,
// so fetch the pointer afresh rather than keeping it.
AttributeData* PlayerManager::Energy() const { return PlayerMainStatsSet ? PlayerMainStatsSet->GetEnergyAmount() : nullptr; }
AttributeData* PlayerManager::Health() const { return PlayerMainStatsSet ? PlayerMainStatsSet->GetHealthAmount() : nullptr; }

float PlayerManager::GetHungerAmount() const { return Read(Hunger()); }
float PlayerManager::GetEnergyAmount() const { return Read(Energy()); }
float PlayerManager::GetHealthAmount() const { return Read(Health()); }

// Endurance 0.25 gives a maximum of 1.25. Without the upgrades set the result is 1, which keeps
// the bar divisions valid before start-up.
float PlayerManager::GetMaxHealthAmount() const {
    const AttributeData* endurance = PlayerUpgradesParametersSet ? PlayerUpgradesParametersSet->GetTrainingEndurance() : nullptr;
    return Read(endurance) + 1;
}

// The floor keeps a new player alive through the first expedition. It ends with it: the next start
// marks `HasFinishedTutorial` from the stored finish, and the run in which it ends must not wait
// for that start.
float PlayerManager::MinValueForParams() const {
    const bool floorEnded = UserPreferences::instance().playerData.HasFinishedTutorial || ExpeditionTutorial::IsTutorialFinished();
    // The floor also holds off death in the tick: preparedness written under it is at least 0.3,
    // which StatsTick turns into 30, well above its limit of 0.
    return floorEnded ? 0.0f : 0.3f;
}

int64_t PlayerManager::GetTimeToFullSleep() const { return playerStats ? playerStats->timeToFullRestoreEnergySleepOffline : 0; }
float PlayerManager::GetBaseDmgValue() const { return playerStats ? playerStats->baseDmgValueFromRC : 0; }

// --- setting ------------------------------------------------------------------------------------

void PlayerManager::SetHunger(float value) {
    const float min = MinValueForParams();
    // The floor is tested first and wins over the maximum. With the 0.3 floor, 0.1 is stored as
    // 0.3 and 1.4 as 1.
    Write(Hunger(), value < min ? min : std::min(value, GexMaxHungerAmount()));
}

void PlayerManager::SetEnergy(float value) {
    const float min = MinValueForParams();
    // The upper bound is the same sum as GetMaxEnergyAmount; with trainingCondition 0.2 energy can
    // reach 1.2.
    Write(Energy(), value < min ? min : std::min(value, trainingCondition + 1));
}

void PlayerManager::SetHealth(float value) {
    const float min = MinValueForParams();
    Write(Health(), value < min ? min : std::min(value, GetMaxHealthAmount()));
}

void PlayerManager::SetPreparedness(float value) {
    // Preparedness is a plain field, not an attribute, so buffs do not act on it and its maximum
    // stays 1 whatever is trained.
    _preparednessAmount = value;
    const float min = MinValueForParams();
    _preparednessAmount = _preparednessAmount < min ? min : std::min(_preparednessAmount, 1.0f);
}

// The percentage is a share of the trained maximum: 0.5 with trainingCondition 0.2 sets 0.6.
// SetEnergy still applies the floor, so 0 may end as 0.3.
void PlayerManager::SetPercentEnergyAmount(float percent) { SetEnergy(std::clamp(percent, 0.0f, 1.0f) * GetMaxEnergyAmount()); }

void PlayerManager::LerpEnergyToValueFromInTime(float start, float end, float t) {
    // A t outside 0 to 1 is held at the nearer end. From 0.4 to 1 at t 0.5 the energy becomes 0.7.
    SetEnergy(start + (end - start) * std::clamp(t, 0.0f, 1.0f));
    UpdatePlayerStatsDisplay();
}

// --- changing -----------------------------------------------------------------------------------

void PlayerManager::AddFood(float value) {
    SetHunger(GetHungerAmount() + value);
    // The second write starts from what the getter returns, buffs included. Its lower bound of 0
    // does not undo the 0.3 floor, because SetHunger applies that again. The other add and consume
    // methods follow the same pattern.
    SetHunger(std::clamp(GetHungerAmount(), 0.0f, GexMaxHungerAmount()));
    UpdatePlayerStatsDisplay();
}

// A negative value takes health away without the armour reduction or the hit sound of
// ConsumeHealth; spoiled food relies on this.
void PlayerManager::AddHealth(float value) {
    SetHealth(GetHealthAmount() + value);
    SetHealth(std::clamp(GetHealthAmount(), 0.0f, GetMaxHealthAmount()));
    UpdatePlayerStatsDisplay();
}

bool PlayerManager::AddEnergy(float value) {
    SetEnergy(GetEnergyAmount() + value);
    SetEnergy(std::clamp(GetEnergyAmount(), 0.0f, GetMaxEnergyAmount()));
    UpdatePlayerStatsDisplay();
    // True tells the caller that the bar is full after the gain, including when it was full
    // before.
    return GetEnergyAmount() >= GetMaxEnergyAmount();
}

void PlayerManager::ConsumeFood(float value) {
    SetHunger(GetHungerAmount() - value);
    SetHunger(std::clamp(GetHungerAmount(), 0.0f, GexMaxHungerAmount()));
    UpdatePlayerStatsDisplay();
}

void PlayerManager::ConsumeEnergy(float value) {
    SetEnergy(GetEnergyAmount() - value);
    SetEnergy(std::clamp(GetEnergyAmount(), 0.0f, GetMaxEnergyAmount()));
    UpdatePlayerStatsDisplay();
}

// Returns the health left and does not start a death itself, so reacting to a result of 0 is up to
// the caller.
float PlayerManager::ConsumeHealth(float value, AnimationController* animation, bool isSpecialDamage) {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->bunkard_being_hit);
    // reduceDmgValue is the share taken off: 0.25 turns a hit of 0.2 into 0.15.
    const float damage = (1 - reduceDmgValue) * value;
    SetHealth(GetHealthAmount() - damage);
    // The number shown is the reduced damage before clamping. A hit of 0.15 on 0.1 health still
    // shows 0.15.
    if (animation) animation->ShowDamage(damage, isSpecialDamage);
    SetHealth(std::clamp(GetHealthAmount(), 0.0f, GetMaxHealthAmount()));
    UpdatePlayerStatsDisplay();
    return GetHealthAmount();
}

// A buff that starts or ends can move a stat without going through a setter, so the ranges are
// enforced here as well. The health limit is read at this moment because it depends on endurance,
// an attribute too.
void PlayerManager::KeepStatsInBounds() {
    const float min = MinValueForParams();
    if (AttributeData* a = Hunger()) a->ClampInto(min, GexMaxHungerAmount());
    if (AttributeData* a = Energy()) a->ClampInto(min, GetMaxEnergyAmount());
    if (AttributeData* a = Health()) a->ClampInto(min, GetMaxHealthAmount());
    UpdatePlayerStatsDisplay();
}

engine::Routine PlayerManager::DropStatsOverTime(float dropTime, float totalEnergyAmount, float totalHungerAmount) {
    // Progress per second: a dropTime of 4 gives 0.25, so a frame of 0.02 seconds advances the
    // drop by 0.005.
    const float speed = 1 / dropTime;
    const float e0 = GetEnergyAmount();
    // Agility lowers the energy cost but not the food cost. A cost of 0.4 with agility 0.25
    // becomes 0.3, taking energy from 0.8 to 0.5.
    const float e1 = std::clamp(e0 - totalEnergyAmount * (1 - trainingAgility), 0.0f, GetMaxEnergyAmount());
    const float f0 = GetHungerAmount();
    const float f1 = std::clamp(f0 - totalHungerAmount, 0.0f, 1.0f);
    float progress = 0;
    while (progress < 1) {
        progress += engine::Time::deltaTime() * speed;
        // The last frame usually overshoots 1; the clamp makes the drop stop at the end values
        // instead of beyond them.
        const float t = std::clamp(progress, 0.0f, 1.0f);
        // Both stats are computed from the values at the start, so a change made to them elsewhere
        // during the drop is overwritten on the next frame. The setters keep the floor: a target
        // of 0.1 stops at 0.3 while it holds.
        SetEnergy(e0 + t * (e1 - e0));
        SetHunger(f0 + (f1 - f0) * t);
        ExpeditionsManager::instance().UpdateDisplayStats(GetEnergyAmount(), GetMaxEnergyAmount(), GetHealthAmount(),
                                                          GetMaxHealthAmount(), GetHungerAmount());
        co_await engine::NextFrame();
    }
}

// --- the tick -----------------------------------------------------------------------------------

void PlayerManager::Update() {
    // Time spent in one of these states is not counted, so no loss piles up to be applied
    // afterwards.
    if (!isReady || !GameManager::instance().isLoad || statsLocked) return;
    statsTimer += engine::Time::deltaTime();
    if (statsTimer < 1) return;
    StatsTick();
    // The remainder is dropped, not carried over: a single frame of 2.5 seconds costs one tick.
    statsTimer = 0;
}

void PlayerManager::StatsTick() {
    if (!playerStats || LocationRunning()) return;
    SetHunger(GetHungerAmount() - playerStats->lossHungerRateOnline);
    SetHunger(std::clamp(GetHungerAmount(), 0.0f, 1.0f));
    // Sleep suspends the energy loss alone; food keeps falling.
    if (!isSleep) {
        SetEnergy(GetEnergyAmount() - playerStats->lossEnergyRateOnline * energyLostPercent);
        SetEnergy(std::clamp(GetEnergyAmount(), 0.0f, GetMaxEnergyAmount()));
    }
    // One empty bar is enough. Health is not tested here; an empty bar wears down preparedness,
    // and that is what leads to death in the tick.
    if (GetHungerAmount() <= 0 || GetEnergyAmount() <= 0) {
        if (!isLowStatsSoundPlaying) StartLowStatsAlarm();
        SetPreparedness(_preparednessAmount - playerStats->lossPreparednessRate);
    }
    const float regen = playerStats->percentToStartPreparednessRegenForAllStats;
    // All three stats must reach the threshold. In between, preparedness stands still and a
    // running alarm goes on: with a threshold of 0.5, food at 0.1 neither costs nor restores any.
    if (GetHungerAmount() >= regen && GetEnergyAmount() >= regen && GetHealthAmount() >= regen) {
        if (isLowStatsSoundPlaying) StopLowStatsAlarm();
        SetPreparedness(_preparednessAmount + playerStats->lossPreparednessRate);
    }
    // Rounding down to whole percent means that anything below 1 percent counts as empty: 0.009
    // gives 0, while 0.012 gives 1 and survives.
    if (std::floor(_preparednessAmount * 100) <= 0 && !isUnkillable) InitPlayerDeath(false);
    UpdatePlayerStatsDisplay();
}

void PlayerManager::StartLowStatsAlarm() {
    AudioManager& audio = AudioManager::instance();
    // Missing audio data or an empty clip list skips the sound alone. The HUD animation and the
    // flag are still set, so the alarm starts once and can be stopped normally.
    const AudioData* loop = audio.allAudio ? audio.allAudio->niskie_statystyki_loop : nullptr;
    if (loop && !loop->clips.empty()) audio.PlayMusic(audio.GetClip(loop->clips.front()), loop->volume, true);
    if (player_UI) player_UI->AnimPrepardnesTimer(true);
    isLowStatsSoundPlaying = true;
}

void PlayerManager::StopLowStatsAlarm() {
    AudioManager& audio = AudioManager::instance();
    const AudioData* loop = audio.allAudio ? audio.allAudio->niskie_statystyki_loop : nullptr;
    // Pauses the same first clip that StartLowStatsAlarm played; the two must keep choosing alike.
    if (loop && !loop->clips.empty()) audio.PauseMusic(audio.GetClip(loop->clips.front()));
    isLowStatsSoundPlaying = false;
    if (player_UI) player_UI->AnimPrepardnesTimer(false);
}

// --- item use -----------------------------------------------------------------------------------

void PlayerManager::OnEnergyRestoreItemUsed(const ItemEnergyRestoreEventData& data) {
    // AddPercent scales the gain: 0.5 of a restore amount of 0.4 adds 0.2.
    const float gain = data.AddPercent * data.EnergyRestoreAmount;
    AddEnergy(gain);
    const float max = GetMaxEnergyAmount();
    // The effect gets its start and end as fractions of the bar, the start worked back from the
    // present value. With gain 0.2, Amount 2, energy now 0.9 and maximum 1, it runs from 0.5 to
    // 0.9.
    EquipmentManager::instance().PlayItemEffect(data.AnimationData, ItemEffectType::EnergyEffect,
                                                (GetEnergyAmount() - gain * static_cast<float>(data.Amount)) / max,
                                                GetEnergyAmount() / max, data.PlaySound);
}

void PlayerManager::OnFoodItemUsed(const ItemFoodRestoreEventData& data) {
    AddFood(data.FoodRestoreAmount);
    // Read before the buff is applied, so the fill shown for eating does not include what the buff
    // does to food.
    const float food = GetHungerAmount();
    // AddPercent does not scale the food gained; a value below 1 costs health instead.
    if (data.AddPercent < 1) AddHealth(-data.LoseHpWhenSpoiledAmount);
    if (data.BuffEffect && BuffsSystem) BuffsSystem->ApplyBuffToPlayer(*data.BuffEffect);
    // No division here, unlike energy and health, because the food maximum is fixed at 1.
    EquipmentManager::instance().PlayItemEffect(data.AnimationData, ItemEffectType::EatingEffect,
                                                food - data.FoodRestoreAmount * static_cast<float>(data.Amount), food,
                                                data.PlaySound);
}

void PlayerManager::OnHealthItemUsed(const ItemHealthRestoreEventData& data) {
    const float gain = data.AddPercent * data.HealthRestoreAmount;
    AddHealth(gain);
    const float max = GetMaxHealthAmount();
    EquipmentManager::instance().PlayItemEffect(nullptr, ItemEffectType::HealingEffect,
                                                (GetHealthAmount() - gain * static_cast<float>(data.Amount)) / max,
                                                GetHealthAmount() / max, data.PlaySound);
}

// --- predict overlays and the HUD ---------------------------------------------------------------

void PlayerManager::DisplayPredictHealth(float add) {
    // The sum is not clamped, so the overlay can receive more than 1 when the gain would overfill
    // the bar.
    if (player_UI) player_UI->SetHealthPredictBar((GetHealthAmount() + add) / GetMaxHealthAmount());
}

void PlayerManager::DisplayPredictEnergy(float add) {
    if (player_UI) player_UI->SetEnergyPredictBar((GetEnergyAmount() + add) / GetMaxEnergyAmount());
}

void PlayerManager::DisplayPredictHunger(float add) {
    if (player_UI) player_UI->SetHungerPredictBar(GetHungerAmount() + add);
}

void PlayerManager::DisplayPredictLoseHealth(float lose) {
    const float max = GetMaxHealthAmount();
    // This overlay is measured from the full end: the part already missing plus the coming loss.
    // With maximum 1.2, health 0.9 and a loss of 0.3 it gets 0.5.
    if (player_UI) player_UI->SetLoseHealthPredictBar((max - GetHealthAmount() + lose) / max);
}

void PlayerManager::HideAllPredict() {
    if (player_UI) player_UI->HideAllPredict();
}

void PlayerManager::UpdatePlayerStatsDisplay() {
    Player_UI* ui = player_UI.get();
    // The stat methods call this freely, also before a HUD is registered, so a missing panel
    // simply ends the refresh.
    if (!ui) return;
    ui->SetEHealthBar(GetHealthAmount() / GetMaxHealthAmount());
    ui->DisplayTextValue(PlayerStatType::Health, GetHealthAmount(), GetMaxHealthAmount());
    ui->SetEnergyBar(GetEnergyAmount() / GetMaxEnergyAmount());
    ui->DisplayTextValue(PlayerStatType::Energy, GetEnergyAmount(), GetMaxEnergyAmount());
    // Bars take fractions while the texts take the raw value with its maximum; for food the two
    // are the same number.
    ui->SetHungerBar(GetHungerAmount());
    ui->DisplayTextValue(PlayerStatType::Hunger, GetHungerAmount(), GexMaxHungerAmount());
    ui->SetPreparednessText(_preparednessAmount);
    ui->RefreshLevelText();
}

void PlayerManager::RegisterPlayerUI(Player_UI* ui) {
    // Null takes the panel away again. A real panel releases WaitForPlayerUI and gets its bars at
    // once; texts follow with the next full refresh.
    player_UI = ui;
    if (!ui) return;
    ui->SetEHealthBar(GetHealthAmount() / GetMaxHealthAmount());
    ui->SetEnergyBar(GetEnergyAmount() / GetMaxEnergyAmount());
    ui->SetHungerBar(GetHungerAmount());
}

void PlayerManager::RegisterPlayerStatsDetailsUI(PlayerStatsDetails_UI* ui) { playerStatsDetails_UI = ui; }
void PlayerManager::SetPlayerAnimationController(AnimationController* controller) { animationController = controller; }

void PlayerManager::SetPlayerShelterMovementScript(PlayerShelterMovement* movement) { playerShelterMovement = movement; }

void PlayerManager::ActivPlayerUi(bool value) {
    if (!player_UI) return;
    if (!value) {
        player_UI->Deactiv();
        return;
    }
    // The layout is chosen before the panel is activated, so a panel last used in a fight does not
    // come up with the fight layout.
    player_UI->DefaultSetup();
    player_UI->Activ();
}

void PlayerManager::ActivPlayerFightUI(bool value) {
    if (!player_UI) return;
    if (!value) {
        player_UI->Deactiv();
        return;
    }
    player_UI->FightSetup();
    player_UI->Activ();
}

// Switches the layout without activating the panel, unlike ActivPlayerFightUI.
void PlayerManager::SetFightUI() {
    if (player_UI) player_UI->FightSetup();
}

// --- the room in use ----------------------------------------------------------------------------

void PlayerManager::ChangeShelter(Shelter* shelter, const ShelterData* data) {
    // Choosing the room already in use must not end its use, so nothing happens, and the stored
    // data stays as it was.
    if (shelter == actualShelter.get()) return;
    // OnEndUse runs while the old room is still recorded as the one in use. The reference is empty
    // when that room is gone, and then there is nothing to end.
    if (Shelter* previous = actualShelter.get()) previous->OnEndUse();
    actualShelter = shelter;
    actualShelterData = data;
}

void PlayerManager::LeaveShelter(Shelter* shelter, const ShelterData* /*data*/) {
    // With a null room just the record is cleared.
    if (shelter) shelter->OnEndUse();
    actualShelter = nullptr;
    actualShelterData = nullptr;
}
