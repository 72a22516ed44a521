/*
 * Shows a snapshot of the survivor's state on a canvas that starts hidden. RefreshInfo pulls
 * level, experience, armour and weapon from the player and equipment managers and hands the items
 * to the display methods, which write to whichever widgets are set. OpenPanel refreshes first,
 * then enables the canvas and starts a short scale pop as a coroutine. Nothing here polls, so a
 * change made while the panel is open appears at the next RefreshInfo.
 */
#include "game/player/PlayerStatsDetails_UI.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/frame/GameManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/frame/data/InformationsInGame.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/PlayerStats.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"

namespace {

// Rounds down, not to the nearest: 0.125 gives "12". The caller adds the percent sign where one is
// wanted.
std::string Percent(float value) { return std::to_string(static_cast<int>(std::floor(value * 100))); }

void PlayOnTrack0(engine::SkeletonGraphic* skeleton, const std::string& name, bool loop) {
    engine::AnimationState* state = skeleton ? skeleton->AnimationState() : nullptr;
    if (!state) return;
    // At once, without blending from what played before.
    if (engine::TrackEntry* entry = state->SetAnimation(0, name, loop)) entry->MixDuration = 0;
}

}  // namespace

void PlayerStatsDetails_UI::Awake() {
    // Captured before any pop has touched the scale, because OpenAnimation both starts from this
    // value and returns to it.
    if (animTargetOpen) initScaleOpen = animTargetOpen->localScale();
    PlayerManager::instance().RegisterPlayerStatsDetailsUI(this);
}

void PlayerStatsDetails_UI::Start() {
    if (myCanvas) myCanvas->setEnabled(false);
}

void PlayerStatsDetails_UI::OpenPanel() {
    RefreshInfo();
    if (myCanvas) myCanvas->setEnabled(true);
    // Reopening during a pop would otherwise leave two coroutines writing different scales to the
    // same target.
    if (openAnim_) StopCoroutine(openAnim_);
    openAnim_ = StartCoroutine(OpenAnimation());
}

void PlayerStatsDetails_UI::ClosePanel() {
    if (myCanvas) myCanvas->setEnabled(false);
}

engine::Routine PlayerStatsDetails_UI::OpenAnimation() {
    float t = 0;
    if (animTargetOpen) animTargetOpen->setLocalScale(initScaleOpen);
    // The first unit of t grows the target and the second shrinks it. With the default scales t =
    // 1.5 gives 1.03, and at the default speed of 7 the whole pop lasts about 0.29 seconds.
    while (t < 2) {
        t += engine::Time::deltaTime() * openAnimSpeed;
        if (animTargetOpen) {
            if (t < 1) animTargetOpen->setLocalScale(engine::Vector3::Lerp(initScaleOpen, maxScaleAnimOpen, t));
            else if (t < 2) animTargetOpen->setLocalScale(engine::Vector3::Lerp(maxScaleAnimOpen, initScaleOpen, t - 1));
        }
        co_await engine::NextFrame();
    }
    // The step that takes t to 2 or beyond sets no scale in the loop, so the exact resting scale
    // is restored here.
    if (animTargetOpen) animTargetOpen->setLocalScale(initScaleOpen);
}

void PlayerStatsDetails_UI::RefreshInfo() {
    PlayerManager& player = PlayerManager::instance();
    if (skeletonGraphic) PlayerManager::ApllayActualArmor(skeletonGraphic->Skeleton());
    // Level 0 is shown as 1. Only the label is adjusted; the experience lookup below gets the raw
    // level.
    const int level = player.playerLvL == 0 ? 1 : player.playerLvL;
    if (lvlText) lvlText->text = "Level " + std::to_string(level);
    if (progressExpBar) {
        const auto need = static_cast<float>(PlayerManager::GetMaxXpForLvl(player.playerLvL));
        // The fill is the share still missing: 25 of 100 experience gives 0.75. The casts keep the
        // division from being an integer one.
        progressExpBar->fillAmount = 1 - static_cast<float>(player.GetXp()) / need;
    }
    const EquipmentManager& hub = EquipmentManager::instance();
    const WeaponItemData* weapon = hub.GetEquipedWeapon();
    DisplayWeaponGraphics(weapon);
    DisplayStats(weapon, hub.GetEquipedArmor());
}

void PlayerStatsDetails_UI::HideAllWeapons() {
    for (engine::Image* picture : {revolver.get(), shotgun.get(), ak47.get(), machete.get()})
        if (picture) picture->gameObject()->SetActive(false);
}

void PlayerStatsDetails_UI::DisplayWeaponGraphics(const WeaponItemData* weapon) {
    // Clearing all the pictures first means at most one is visible, whatever weapon was shown
    // before.
    HideAllWeapons();
    if (!weapon) {
        PlayOnTrack0(skeletonGraphic.get(), idleAnimation, false);
        return;
    }
    PlayOnTrack0(skeletonGraphic.get(), winAnimation, true);
    // A weapon without animation data counts as Hands: the win pose still plays, but no picture
    // appears.
    const WeaponType type = weapon->animationData ? weapon->animationData->weaponType : WeaponType::Hands;
    engine::Image* picture = nullptr;
    switch (type) {
    case WeaponType::ShotGun: picture = shotgun.get(); break;
    case WeaponType::Machete: picture = machete.get(); break;
    case WeaponType::Revolver: picture = revolver.get(); break;
    case WeaponType::Ak47: picture = ak47.get(); break;
    case WeaponType::Hands: break;
    }
    if (!picture) return;
    picture->gameObject()->SetActive(true);
    picture->sprite = engine::Sprites::Get(weapon->weaponImage);
}

void PlayerStatsDetails_UI::DisplayStats(const WeaponItemData* weapon, const ArmorItemData* armor) {
    if (gunValue) gunValue->text = weapon ? Percent(weapon->dmgValue) : "0";
    if (armorValue) armorValue->text = armor ? Percent(armor->reduceDmgValue) + "%" : "0%";
    const PlayerManager& player = PlayerManager::instance();
    // Without player stats the base is 0 and strength shows training alone. A base of 0.5 with
    // 0.25 trained shows "75".
    const float base = player.playerStats ? player.playerStats->baseDmgValueFromRC : 0;
    if (strengthValue) strengthValue->text = Percent(base + player.trainingStrength);
}

void PlayerStatsDetails_UI::OnPreppardnesInfoClick() {
    const InformationsInGame* texts = GameManager::instance().informations;
    Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get();
    if (popup && texts) popup->OpenNotification(texts->popup_preparedness_info, Notifications_UI::Callback());
}

#if defined(HOLDOUT_DEV_TOOLS) && HOLDOUT_DEV_TOOLS
void PlayerStatsDetails_UI::AddExpCheat() {
    // The experience must be added before the refresh, which is what reads it.
    PlayerManager::instance().AddXP(1000);
    RefreshInfo();
}
#endif
