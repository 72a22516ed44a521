/*
 * Carries a skill use from the button to the fight and back, with usePending_ as its state.
 * UseSkill books the item out, sets the flag and calls the fight, whose static events then drive
 * the rest. A use that takes effect spends ammunition and stays pending, the end of the action
 * clears the flag and starts the cooldown, and a refusal clears it and returns the item. Levels
 * and ammunition are kept in the skills model, limits and times come from the settings, and the
 * visit's buffs adjust capacity and cooldown.
 */
#include "game/expeditions/skills/SkillController.h"

#include "game/expeditions/CurrentLocationItemsFound.h"
#include "game/expeditions/SkillsModel.h"
#include "game/expeditions/fight/FightController.h"
#include "game/frame/AudioManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/data/SkillsSettings.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/services/GameAnalyticsManager.h"

namespace {

// A shared static table lets Buffs return a reference even when there is no fight or location to
// ask.
const RandomBuffTable& NoBuffs() {
    static const RandomBuffTable empty;
    return empty;
}

}  // namespace

void SkillController::Start() {
    // The lists are static and outlive any scene: a controller that went without its OnDestroy
    // (a torn-down world) must not be called.
    engine::Ref<SkillController> self(this);
    FightController::SkillUsed.Add([self](SpecialItemType type) {
        if (SkillController* c = self.get()) c->OnSkillUsed(type);
    }, this);
    FightController::SkillStateFinished.Add([self] {
        if (SkillController* c = self.get()) c->OnSkillStateFinished();
    }, this);
    FightController::SkillUseRefused.Add([self](SpecialItemType type) {
        if (SkillController* c = self.get()) c->OnSkillUseRefused(type);
    }, this);
}

void SkillController::OnDestroy() {
    FightController::SkillUsed.RemoveOwner(this);
    FightController::SkillStateFinished.RemoveOwner(this);
    FightController::SkillUseRefused.RemoveOwner(this);
}

// The result is null when neither source exists, so callers test it before they look up a setup.
const SkillsSettings* SkillController::Settings() const {
    if (skillsSettings) return skillsSettings;
    return GameManager::HasInstance() ? GameManager::instance().skillsSettings : nullptr;
}

SkillsModel* SkillController::Model() const {
    return GameManager::HasInstance() ? GameManager::instance().skillsModel.get() : nullptr;
}

// Looked up at each call and not stored, so a buff gained during the visit counts from the next
// initialization or cooldown.
const RandomBuffTable& SkillController::Buffs() const {
    const FightController* fight = fightController.get();
    return fight && fight->location ? fight->location->RandomBuffModel() : NoBuffs();
}

// A buff value of 2.9 adds 2, and a missing buff adds 0.
int SkillController::AmmoCapacityBuffChange(const RandomBuffTable& buffs) {
    const auto found = buffs.find(Enums::BuffType::MaxAmmoCapacity);
    return found == buffs.end() ? 0 : static_cast<int>(found->second.IncreaseValue);
}

// A buff value of 25 gives a factor of 0.75, and a missing buff gives 1.
float SkillController::CooldownBuffChange(const RandomBuffTable& buffs) {
    const auto found = buffs.find(Enums::BuffType::SkillCooldownReduction);
    return found == buffs.end() ? 1.0f : (100 - found->second.IncreaseValue) / 100;
}

void SkillController::InitializeSkill(SpecialItemType type) {
    if (!ExpeditionTutorial::IsTutorialFinished()) return;
    // Sent before the checks below, so the button becomes ready even if the skill has no setup or
    // there is no model.
    SkillCooldownSet.Invoke(type, 0);
    const SkillsSettings* settings = Settings();
    const SkillsSettings::SkillSetup* setup = settings ? settings->GetSkillSetup(type) : nullptr;
    SkillsModel* model = Model();
    if (!setup || !model) return;
    SkillData& data = model->GetSkillData(type);
    const int capacity = setup->GetCurrentAmmoCapacity(data.level, AmmoCapacityBuffChange(Buffs()));
    // The data is a reference into the model, so the cap changes the record itself: with a
    // capacity of 5, a stored 7 becomes 5 and a stored 3 stays.
    if (data.ammo > capacity) data.ammo = capacity;
    AmmoChanged.Invoke(type, setup->hasAmmo ? data.ammo : -1);
}

// A skill whose setup has no ammunition passes without a count, but a missing setup or model makes
// any skill unusable.
bool SkillController::CanUseSkill(SpecialItemType type) {
    const SkillsSettings* settings = Settings();
    const SkillsSettings::SkillSetup* setup = settings ? settings->GetSkillSetup(type) : nullptr;
    SkillsModel* model = Model();
    if (!setup || !model) return false;
    return !setup->hasAmmo || model->GetSkillData(type).ammo > 0;
}

// Takes one unit without looking at the count, so the caller must know that it is above zero. From
// 0 it would reach -1, which the buttons show as a skill without ammunition.
void SkillController::SpendAmmo(SpecialItemType type) {
    const SkillsSettings* settings = Settings();
    const SkillsSettings::SkillSetup* setup = settings ? settings->GetSkillSetup(type) : nullptr;
    SkillsModel* model = Model();
    if (!setup || !setup->hasAmmo || !model) return;
    SkillData& data = model->GetSkillData(type);
    data.ammo -= 1;
    AmmoChanged.Invoke(type, data.ammo);
}

void SkillController::SetSkillNoCooldown(SpecialItemType type) { SkillCooldownSet.Invoke(type, 0); }

void SkillController::SetAmmo(SpecialItemType type, int ammo) { AmmoChanged.Invoke(type, ammo); }

void SkillController::UseSkill(SpecialItemType type, const ItemData* item) {
    AudioManager& audio = AudioManager::instance();
    if (!CanUseSkill(type)) {
        if (audio.allAudio) audio.PlaySound(audio.allAudio->sound_fail);
        SkillUseFail.Invoke(type);
        return;
    }
    // The item is booked out before the fight is asked, because a refusal may come during that
    // call and adds it back. The type, item and pending flag must be set by then too, since the
    // handlers compare against them.
    if (item) CurrentLocationItemsFound::AddItemData(item, -1);
    currentSpecialItemType = type;
    currentItem_ = item;
    usePending_ = true;
    // The busy signal has to precede the call to the fight. An immediate refusal then raises
    // SkillUseFinished last and leaves the buttons free.
    AnySkillInUse.Invoke();
    // A refusal comes back at once through SkillUseRefused and clears the pending use.
    if (FightController* fight = fightController.get()) fight->UsePlayerSpecialItem(type);
    else OnSkillUseRefused(type);
    // A refused use has already cleared the flag and is not reported.
    if (usePending_) GameAnalyticsManager::instance().SendSkillUseEvent(type);
}

void SkillController::OnSkillUsed(SpecialItemType type) {
    // Only a use of the skill buttons is paid with the skill's ammunition: the fight's consumables
    // bar acts through the same fight events with an item of its own.
    if (!usePending_ || type != currentSpecialItemType) return;
    const SkillsSettings* settings = Settings();
    const SkillsSettings::SkillSetup* setup = settings ? settings->GetSkillSetup(type) : nullptr;
    SkillsModel* model = Model();
    // The count is tested again before spending, and the use stays pending because the action has
    // yet to finish.
    if (setup && setup->hasAmmo && model && model->GetSkillData(type).ammo > 0) SpendAmmo(type);
}

void SkillController::OnSkillStateFinished() {
    // The end of a consumables-bar action neither frees the buttons nor starts a skill's cooldown.
    if (!usePending_) return;
    usePending_ = false;
    const SkillsSettings* settings = Settings();
    const SkillsSettings::SkillSetup* setup = settings ? settings->GetSkillSetup(currentSpecialItemType) : nullptr;
    SkillsModel* model = Model();
    // Without a model the level counts as 0, and without a setup the cooldown is 0, which makes
    // the skill ready at once.
    const int level = model ? model->GetSkillData(currentSpecialItemType).level : 0;
    const float cooldown = setup ? setup->GetCurrentCooldown(level, CooldownBuffChange(Buffs())) : 0;
    SkillUseFinished.Invoke();
    SkillCooldownSet.Invoke(currentSpecialItemType, cooldown);
}

// UseSkill also calls this directly when there is no fight controller. The type check keeps the
// refusal of a different action from returning the pending skill's item.
void SkillController::OnSkillUseRefused(SpecialItemType type) {
    if (!usePending_ || type != currentSpecialItemType) return;
    usePending_ = false;
    // Nothing was used: the found-items tally gets its item back and the buttons are free.
    if (currentItem_) CurrentLocationItemsFound::AddItemData(currentItem_, 1);
    SkillUseFinished.Invoke();
}
