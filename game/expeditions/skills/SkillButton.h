#pragma once
// One fight skill's button: the skill's icon, its ammunition ("x3"), a cover while any skill acts
// and a radial cover that drains while its own cooldown runs. A click uses the skill through the
// skill controller unless the button is busy or cooling down; a use without ammunition shakes it.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/data/ItemEnums.h"

class SkillController;
struct ItemData;

class SkillButton : public engine::Component {
public:
    // --- set by the panel's builder ---------------------------------------------------------------
    engine::Ref<engine::Button> Button;
    SpecialItemType specialItemType = SpecialItemType::None;
    engine::Ref<engine::Image> skillIcon;
    const ItemData* itemData = nullptr;
    engine::Ref<engine::Image> disabledOverlay;  // radial, drains from 1 to 0 over the cooldown
    engine::Ref<engine::GameObject> busyCover;
    engine::Ref<engine::Text> ammoCounter;
    engine::Ref<SkillController> skillController;  // the scene's when unset

    SpecialItemType GetSpecialItemType() const { return specialItemType; }
    bool IsLocked() const { return isCoolingDown || isBusy; }
    bool IsCoolingDown() const { return isCoolingDown; }
    bool IsBusy() const { return isBusy; }

    // The button's click.
    void UseItem();
    void OnCooldownSet(SpecialItemType type, float seconds);
    void OnSkillUseFinished();
    void OnAnySkillInUse();
    void OnAmmoChanged(SpecialItemType type, int ammo);
    void OnSkillUseFail(SpecialItemType type);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Subscribe();

    bool isCoolingDown = false;
    bool isBusy = false;
    bool subscribed_ = false;
    engine::Tween cooldownTween;
};
