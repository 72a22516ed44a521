#pragma once
// The fight skills of a location: the skill buttons talk to it. It checks and spends ammunition,
// asks the fight controller to act, and tells the buttons when every skill is busy, when a skill's
// cooldown starts, what ammunition to show and when a use fails. One lives with each location's
// scene (and with the fight arena); the fight controller's static events allow one at a time.
//
// The ammunition is spent when the action takes effect (`FightController::SkillUsed`), and the
// cooldown starts when the action is over (`FightController::SkillStateFinished`), not when the
// button is pressed. A use the fight refuses or gives up before it took effect
// (`FightController::SkillUseRefused`) frees the buttons again with nothing spent and no cooldown.
// Actions the fight's consumables bar starts raise the same fight events; they spend no skill
// ammunition and start no cooldown.
#include "engine/core/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/expeditions/fight/IFightLocation.h"
#include "game/frame/data/ItemEnums.h"

class FightController;
class SkillsModel;
struct ItemData;
struct SkillData;
struct SkillsSettings;

class SkillController : public engine::Component {
public:
    // A skill's cooldown starts (seconds); 0 makes the skill ready at once.
    engine::Event<SpecialItemType, float> SkillCooldownSet;
    // The ammunition to show; -1 for a skill without ammunition.
    engine::Event<SpecialItemType, int> AmmoChanged;
    // A skill has just been used: every button is busy.
    engine::Event<> AnySkillInUse;
    // The used skill's action is over (or came to nothing): the buttons are free.
    engine::Event<> SkillUseFinished;
    // A skill cannot be used (no ammunition).
    engine::Event<SpecialItemType> SkillUseFail;

    // The skills definition the cooldowns are read from; the game manager's when unset.
    const SkillsSettings* skillsSettings = nullptr;
    SpecialItemType currentSpecialItemType = SpecialItemType::None;
    // The fight the skills act in (set with the scene).
    engine::Ref<FightController> fightController;

    // Prepares one skill button: ready, its ammunition capped to the capacity and shown.
    void InitializeSkill(SpecialItemType type);
    // A use from the button, which has checked that it is neither cooling down nor busy.
    void UseSkill(SpecialItemType type, const ItemData* item);
    bool CanUseSkill(SpecialItemType type);
    void SpendAmmo(SpecialItemType type);
    void SetSkillNoCooldown(SpecialItemType type);
    // Shows a count without changing the record.
    void SetAmmo(SpecialItemType type, int ammo);

    // The expedition buffs' changes: the capacity bonus (the buff's value truncated) and the
    // cooldown factor ((100 - value) / 100), with none when the visit has no such buff.
    static int AmmoCapacityBuffChange(const RandomBuffTable& buffs);
    static float CooldownBuffChange(const RandomBuffTable& buffs);

    void Start() override;
    void OnDestroy() override;

private:
    const SkillsSettings* Settings() const;
    SkillsModel* Model() const;
    const RandomBuffTable& Buffs() const;
    void OnSkillUsed(SpecialItemType type);
    void OnSkillStateFinished();
    void OnSkillUseRefused(SpecialItemType type);

    // The last use was handed to the fight and has not taken effect or ended yet.
    bool usePending_ = false;
    const ItemData* currentItem_ = nullptr;
};
