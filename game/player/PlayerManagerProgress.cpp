// Level and experience with the level-up panel, the trained values, and the armour.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/UserPreferences.h"
#include "game/frame/data/GameSettings.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/RootGameData.h"
#include "game/items/EquipmentManager.h"
#include "game/player/Levelup_UI.h"
#include "game/player/PlayerManager.h"

// --- level and experience ------------------------------------------------------------------------

int64_t PlayerManager::GetMaxXpForLvl(int lvl) {
    // Far beyond any total a game reaches, and small enough that sums of it cannot wrap.
    constexpr float kCap = 1e15f;
    float need = 1000;
    // Each level needs 30 percent more than the one before, cut to a whole number: 1000, 1300,
    // 1690. A level below 2 needs 1000, and the loop stops at the cap, so a huge level costs few
    // steps.
    for (int n = 2; n <= lvl && need < kCap; ++n) need = std::trunc(need * 0.3f + need);
    // The last step can overshoot the cap, so the result is limited once more before the
    // conversion.
    return static_cast<int64_t>(std::min(need, kCap));
}

// playerExp is the total ever gained, and the level is worked out from it afresh each time. With
// 2300 in all, the threshold 1000 is passed and 2300 is just reached, so the level is 3 and the
// next threshold 3990. This method opens no panel.
void PlayerManager::AddXP(int64_t xp) {
    playerExp += xp;
    int level = 1;
    int64_t need = GetMaxXpForLvl(1);
    int64_t threshold = need;
    while (threshold <= playerExp) {
        ++level;
        need = GetMaxXpForLvl(level);
        threshold += need;
    }
    playerLvL = level;
    const GameSettings* settings = GameSettings::Instance();
    // Reaching the configured level only ever switches the option off; nothing here turns it on
    // again.
    if (settings && playerLvL >= settings->playerLevelToSwitchOffWithoutAdsOption)
        UserPreferences::instance().playerData.isWithoutRewardedAdOn = false;
}

// Gives the experience still missing for the next level, not the total. At level 3 with 2500
// gained, 1000 + 1300 + 1690 - 2500 leaves 1490. The sum must follow the same steps as the
// threshold in AddXP.
int64_t PlayerManager::GetXp() const {
    int64_t total = 0;
    for (int n = 1; n <= playerLvL; ++n) total += GetMaxXpForLvl(n);
    return std::max<int64_t>(total - playerExp, 0);
}

void PlayerManager::DisplayLevelupPanel(int lvl) {
    Levelup_UI* panel = levelup_UI_Referencess.get();
    if (!panel || panel->IsShown()) {
        // Shown once the panel is there, or once the player has confirmed the level on show.
        pendingLevelups.push_back(lvl);
        // The first request starts the load; those that come while it runs only join the queue.
        if (!isLevelUpPanelInit) LoadLevelupPanel();
        return;
    }
    OpenLevelupPanel(lvl);
}

void PlayerManager::OpenLevelupPanel(int lvl) {
    Levelup_UI* panel = levelup_UI_Referencess.get();
    if (!panel) return;
    panel->SetPanel(lvl);
    panel->Display(true);
}

// Shows one waiting level per closing, in the order they were asked for. The entry is taken out
// before the panel opens, so it cannot be shown twice.
void PlayerManager::OnLevelupPanelClosed() {
    if (pendingLevelups.empty()) return;
    const int next = pendingLevelups.front();
    pendingLevelups.pop_front();
    OpenLevelupPanel(next);
}

void PlayerManager::LoadLevelupPanel() {
    if (engine::Scene* main = engine::SceneManager::GetSceneByName("MainGameScene")) engine::SceneManager::SetActiveScene(main);
    const GameDataManager& data = GameDataManager::instance();
    const InGameSettingsGameData* settings = data.inGameSettingsGameData;
    if (settings && settings->gameUiPanelsAddresses) levelup_UI_Addreess = settings->gameUiPanelsAddresses->levelupUI;
    // Set before the load begins, so that no second panel is requested while this one is on its
    // way.
    isLevelUpPanelInit = true;
    levelup_UI_Handle = engine::Addressables::LoadAssetAsync(levelup_UI_Addreess);
    // The callbacks may run after the manager is gone; the reference they hold then tests false
    // and they stop.
    const engine::Ref<PlayerManager> self(this);
    levelup_UI_Handle.OnCompleted([self](const engine::AssetHandle& loaded) {
        if (!self || loaded.Status() != engine::AsyncOperationStatus::Succeeded) return;
        engine::Addressables::InstantiateAsync(self->levelup_UI_Addreess).OnCompleted([self](const engine::AssetHandle& made) {
            engine::GameObject* object = made.InstantiatedObject();
            if (!self || !object) return;
            Levelup_UI* panel = object->GetComponentInChildren<Levelup_UI>(true);
            self->levelup_UI_Referencess = panel;
            // Only the oldest waiting level is shown here. The rest follow through
            // OnLevelupPanelClosed.
            if (!panel || self->pendingLevelups.empty()) return;
            const int lvl = self->pendingLevelups.front();
            self->pendingLevelups.pop_front();
            panel->Display(true);
            panel->SetPanel(lvl);
        });
    });
}

// --- training -----------------------------------------------------------------------------------

void PlayerManager::RefreshTrainingUpgradesData() {
    const UpgradesController& upgrades = upgradesController;
    trainingStrength = upgrades.GetUpgradeValue(PLayerUpgradeEnum::Strength);
    trainingCondition = upgrades.GetUpgradeValue(PLayerUpgradeEnum::Condition);
    // Endurance is kept in the parameter set rather than in a field here, so it is skipped when
    // the set is missing.
    if (PlayerUpgradesParametersSet)
        PlayerUpgradesParametersSet->GetTrainingEndurance()->Set(upgrades.GetUpgradeValue(PLayerUpgradeEnum::Endurance));
    trainingVigor = upgrades.GetUpgradeValue(PLayerUpgradeEnum::Vigor);
    trainingAgility = upgrades.GetUpgradeValue(PLayerUpgradeEnum::Agility);
    trainingSpeed = upgrades.GetUpgradeValue(PLayerUpgradeEnum::Speed);
    const float dexterity = upgrades.GetUpgradeValue(PLayerUpgradeEnum::Dexterity);
    // Compared before the field is overwritten, so listeners hear of a real change and not of
    // every refresh.
    const bool dexterityChanged = dexterity != trainingDexterity;
    trainingDexterity = dexterity;
    // Listeners are told midway: trainingLuck and the two counts below still hold the values of
    // the last refresh during the call.
    if (dexterityChanged) {
        const auto listeners = trainingListeners;
        for (IPlayerTrainingListener* listener : listeners)
            if (listener) listener->OnDexterityTrain(trainingDexterity);
    }
    trainingLuck = upgrades.GetUpgradeValue(PLayerUpgradeEnum::Luck);
    // One slot is open without any training, and each whole point of vigor adds another: 2.7 gives
    // 3. Luck is cut down the same way, but with nothing added.
    onHandUnlockSlotsCount = static_cast<int>(std::floor(trainingVigor)) + 1;
    additionalDropItemsCount = static_cast<int>(std::floor(trainingLuck));
}

// --- armour -------------------------------------------------------------------------------------

void PlayerManager::UnregisterListener(IArmorChangeLisener* listener) {
    const auto it = std::find(changeArmoListeners.begin(), changeArmoListeners.end(), listener);
    if (it != changeArmoListeners.end()) changeArmoListeners.erase(it);
}

void PlayerManager::RefreshArmorInfo() {
    const ArmorItemData* armor = EquipmentManager::HasInstance() ? EquipmentManager::instance().GetEquipedArmor() : nullptr;
    // Without armour the default skin counts as the one worn, so taking armour off is a change of
    // skin like any other.
    const PlayerSkinSettings* next = armor ? armor->skin : defaultSkin;
    if (next != actualSkin) {
        // Told before actualSkin is replaced, because each listener needs the old skin to clear
        // its slots. The list is copied in case a listener leaves meanwhile.
        const auto listeners = changeArmoListeners;
        for (IArmorChangeLisener* listener : listeners)
            if (listener) listener->OnChangeArmor(actualSkin, next);
    }
    actualSkin = next;
    // Refreshed even when the skin stays the same, since two armours may share a skin and differ
    // in protection.
    reduceDmgValue = armor ? armor->reduceDmgValue : 0;
}

namespace {

void ApplyRows(engine::Skeleton* skeleton, const PlayerSkinSettings* skin) {
    if (!skeleton || !skin) return;
    for (const PlayerSkinDataRow& row : skin->data) {
        // Rows whose slot or attachment this skeleton lacks are skipped, and the other rows still
        // apply.
        if (!skeleton->FindSlot(row.slotName) || !skeleton->GetAttachment(row.slotName, row.attachmentName)) continue;
        skeleton->SetAttachment(row.slotName, row.attachmentName);
    }
}

}  // namespace

void PlayerManager::ApllayActualArmor(engine::Skeleton* skeleton) {
    if (!skeleton) return;
    const PlayerManager& player = instance();
    // From the setup pose, so that a piece of an outfit worn before (a helmet) does not stay on.
    skeleton->SetSlotsToSetupPose();
    // The default skin goes on first and the worn one over it, so slots the outfit does not name
    // keep their default look.
    ApplyRows(skeleton, player.defaultSkin);
    ApplyRows(skeleton, player.actualSkin ? player.actualSkin : player.defaultSkin);
}

// Swaps one outfit for another without touching the rest: only slots named by the old skin return
// to the setup pose, then the new rows are applied. The default skin is not laid underneath,
// unlike in ApllayActualArmor.
void PlayerManager::ChangeArmor(engine::SkeletonInstance* skeletonAnimation, const PlayerSkinSettings* oldSkin,
                                const PlayerSkinSettings* newSkin) {
    engine::Skeleton* skeleton = skeletonAnimation ? skeletonAnimation->Skeleton() : nullptr;
    if (!skeleton) return;
    if (oldSkin)
        for (const PlayerSkinDataRow& row : oldSkin->data)
            if (engine::Slot* slot = skeleton->FindSlot(row.slotName)) slot->SetToSetupPose();
    ApplyRows(skeleton, newSkin);
}
