/*
 * Keeps one button in step with the skill controller. A click passes the busy and cooldown flags
 * on its way to UseSkill, and the answer comes back through the controller's events, which set the
 * flags, covers and counter or start a shake. Events that carry a skill type are compared with
 * specialItemType, while the busy and finished events act on every subscribed button. Awake has to
 * subscribe before OnEnable calls InitializeSkill, because that call answers only through those
 * events.
 */
#include "game/expeditions/skills/SkillButton.h"

#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "game/expeditions/skills/SkillController.h"
#include "game/frame/AudioManager.h"
#include "game/frame/data/ItemData.h"
#include "game/quests/ExpeditionTutorial.h"

namespace {

// How far the button rocks about its back axis when a use fails.
constexpr float kFailShakeDegrees = 15.0f;

}  // namespace

void SkillButton::Awake() {
    if (!skillController) skillController = engine::Runtime::FindObjectOfType<SkillController>(true);
    if (skillIcon && itemData) skillIcon->sprite = engine::Sprites::Get(itemData->icon);
    Subscribe();
}

// The flag keeps a second call from adding the handlers twice. They capture the raw pointer, so
// each is registered with this as its owner, which is how OnDestroy takes them off again.
void SkillButton::Subscribe() {
    SkillController* controller = skillController.get();
    if (!controller || subscribed_) return;
    subscribed_ = true;
    controller->SkillCooldownSet.Add([this](SpecialItemType type, float seconds) { OnCooldownSet(type, seconds); }, this);
    controller->SkillUseFinished.Add([this] { OnSkillUseFinished(); }, this);
    controller->AnySkillInUse.Add([this] { OnAnySkillInUse(); }, this);
    controller->AmmoChanged.Add([this](SpecialItemType type, int ammo) { OnAmmoChanged(type, ammo); }, this);
    controller->SkillUseFail.Add([this](SpecialItemType type) { OnSkillUseFail(type); }, this);
}

// Once the tutorial is finished, InitializeSkill answers with a zero cooldown, so showing the
// button again also ends a cooldown in progress. The second call clears a busy state left from
// before.
void SkillButton::OnEnable() {
    if (SkillController* controller = skillController.get()) controller->InitializeSkill(specialItemType);
    OnSkillUseFinished();
}

void SkillButton::OnDestroy() {
    cooldownTween.Kill();
    if (SkillController* controller = skillController.get()) {
        controller->SkillCooldownSet.RemoveOwner(this);
        controller->SkillUseFinished.RemoveOwner(this);
        controller->AnySkillInUse.RemoveOwner(this);
        controller->AmmoChanged.RemoveOwner(this);
        controller->SkillUseFail.RemoveOwner(this);
    }
}

void SkillButton::UseItem() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
    if (isCoolingDown || isBusy) return;
    if (SkillController* controller = skillController.get()) controller->UseSkill(specialItemType, itemData);
    // Raised even when the use above failed for lack of ammunition, but not for a click stopped by
    // the lock.
    if (ExpeditionTutorial::OnSkillButtonClicked.HasListeners()) ExpeditionTutorial::OnSkillButtonClicked.Invoke(specialItemType);
}

void SkillButton::OnAnySkillInUse() {
    isBusy = true;
    if (busyCover) busyCover->SetActive(true);
}

void SkillButton::OnSkillUseFinished() {
    isBusy = false;
    if (busyCover) busyCover->SetActive(false);
}

void SkillButton::OnAmmoChanged(SpecialItemType type, int ammo) {
    if (type != specialItemType || !ammoCounter) return;
    // A count of -1 blanks the label, 0 shows "x0" and 3 shows "x3".
    ammoCounter->text = ammo < 0 ? "" : "x" + std::to_string(ammo);
}

void SkillButton::OnCooldownSet(SpecialItemType type, float seconds) {
    if (type != specialItemType) return;
    // The old tween has to go first, or its completion would clear isCoolingDown in the middle of
    // the new cooldown.
    cooldownTween.Kill();
    if (seconds <= 0) {
        // Ready at once, with no drain to watch.
        isCoolingDown = false;
        if (disabledOverlay) disabledOverlay->fillAmount = 0;
        return;
    }
    isCoolingDown = true;
    engine::Ref<engine::Image> overlay = disabledOverlay;
    if (overlay) overlay->fillAmount = 1;
    // With linear easing the fill is the share of time left: 2 seconds into a cooldown of 8 it
    // stands at 0.75.
    cooldownTween = engine::Tweens::Float(1, 0, seconds, [overlay](float fill) {
                        if (overlay) overlay->fillAmount = fill;
                    })
                        .SetEase(engine::Ease::Linear)
                        .SetLink(this)
                        .OnComplete([this] { isCoolingDown = false; });
}

void SkillButton::OnSkillUseFail(SpecialItemType type) {
    if (type != specialItemType) return;
    engine::Transform* button = Button ? Button->transform() : transform();
    // A failure can arrive while the last shake still runs. Stopping it and restoring the rest
    // pose keeps the new shake from starting at a tilted angle.
    engine::Tweens::Kill(button);
    button->setLocalEulerAngles({0, 0, 0});
    if (ammoCounter) {
        engine::Transform* counter = ammoCounter->transform();
        engine::Tweens::Kill(counter);
        counter->setLocalScale({1, 1, 1});
        counter->setLocalEulerAngles({0, 0, 0});
        engine::Tweens::ShakeScale(counter, 0.3f, 1, 10, 90, true);
    }
    engine::Tweens::ShakeRotation(button, 0.2f, engine::Vector3{0, 0, -1} * kFailShakeDegrees, 10, 90, true);
}
