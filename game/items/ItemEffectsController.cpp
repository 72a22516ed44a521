/*
 * Plays an item use on whichever character is the current target, and puts that character back to
 * rest afterwards. PlayItemEffectType first stops what was playing, then starts the bar, skeleton
 * animation, sound and hand sprite, and arms a timer that Update counts down to the final StopAll.
 * The target is a set of fields that can be swapped for another character's and restored from the
 * defaults saved in Start. The bars run their coroutines on their own components, while the hand
 * sprite sequences run on this one, so StopAll has to end both.
 */
#include "game/items/ItemEffectsController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/AudioManager.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/Player_UI.h"

namespace {

// The instance check comes first, so instance() is not reached when there is no expeditions
// manager.
bool LocationRunning() {
    return ExpeditionsManager::HasInstance() && ExpeditionsManager::instance().actualLocationController != nullptr;
}

const AllAudio* Sounds() { return AudioManager::instance().allAudio; }

}  // namespace

// --- start and target ---------------------------------------------------------------------------

void ItemEffectsController::Start() {
    // The defaults are copied from the current target, so a target set before Start runs would be
    // remembered as the default.
    defaultSkeletonAnimation = skeletonAnimation;
    defaultFoodSpriteRenderer = foodSpriteRenderer;
    defaultHealingEffect = healingEffect;
    defaultEatingEffect = eatingEffect;
    defaultEnergyEffect = energyEffect;
    PlayerManager::instance().RegisterListener(this);
    EquipmentManager::instance().RegisterItemEffectsController(this);
    StopAll(true);
    ClearAll();
}

void ItemEffectsController::OnDestroy() {
    // The manager may already be gone when the scene is torn down, hence the check before
    // unregistering.
    if (PlayerManager::HasInstance()) PlayerManager::instance().UnregisterListener(this);
}

// The target is stored as a plain component because a world and a canvas skeleton share only the
// SkeletonInstance interface. The result is null when the target is empty or is not a skeleton.
engine::SkeletonInstance* ItemEffectsController::TargetSkeleton() const {
    return dynamic_cast<engine::SkeletonInstance*>(skeletonAnimation.get());
}

bool ItemEffectsController::AnimationsAllowed() {
    return !(LocationRunning() && ExpeditionsManager::instance().IsSurvivorWalkingOnLocation());
}

void ItemEffectsController::SetNewItemEffectTarget(engine::Component* skeleton, engine::Component* foodSprite,
                                                   ItemEffect* healing, ItemEffect* eating, ItemEffect* energy,
                                                   std::function<void()> playCallback) {
    skeletonAnimation = skeleton;
    foodSpriteRenderer = foodSprite;
    healingEffect = healing;
    eatingEffect = eating;
    energyEffect = energy;
    onPlayEffect = std::move(playCallback);
    // Called after the swap, so the new target's bars are hidden and its skeleton goes to idle. It
    // also ends a running hand sprite sequence, which would otherwise go on to put its next frame
    // on the new target's sprite.
    StopAll(true);
}

// Relies on Start having saved the defaults; before that it would leave the target empty.
void ItemEffectsController::SetDefauktItemEffectTarget() {
    skeletonAnimation = defaultSkeletonAnimation;
    foodSpriteRenderer = defaultFoodSpriteRenderer;
    healingEffect = defaultHealingEffect;
    eatingEffect = defaultEatingEffect;
    energyEffect = defaultEnergyEffect;
    onPlayEffect = nullptr;
}

void ItemEffectsController::UpdateArmorDisplay() {
    if (engine::SkeletonInstance* skeleton = TargetSkeleton()) PlayerManager::ApllayActualArmor(skeleton->Skeleton());
}

void ItemEffectsController::OnChangeArmor(const PlayerSkinSettings* oldSkin, const PlayerSkinSettings* newSkin) {
    PlayerManager::ChangeArmor(TargetSkeleton(), oldSkin, newSkin);
}

// --- stopping -----------------------------------------------------------------------------------

void ItemEffectsController::StopAll(bool idle) {
    for (ItemEffect* effect : {healingEffect.get(), eatingEffect.get(), energyEffect.get()})
        if (effect) effect->StopEffect();
    if (idle) PlayIdleAnim();
    // Ends the hand sprite sequences, which are the coroutines started on this component; the bars
    // have stopped theirs in StopEffect.
    StopAllCoroutines();
}

void ItemEffectsController::ClearAll() {
    for (ItemEffect* effect : {healingEffect.get(), eatingEffect.get(), energyEffect.get()})
        if (effect) effect->ClearEffect();
    PlayIdleAnim();
    StopAllCoroutines();
}

// --- one item use -------------------------------------------------------------------------------

void ItemEffectsController::PlayBar(ItemEffect* effect, float startPercent, float targetPercent, float speed) {
    // The empty callback means these bars report nothing; PlayItemHealthEffect is the one that
    // passes a listener.
    if (effect) effect->PlayEffect(startPercent, targetPercent, BarDelay, speed, {});
}

void ItemEffectsController::PlaySoundLater(const AudioData* sound) {
    // Uses the same delay as the bars, so the sound starts as the fill begins to move.
    if (sound) AudioManager::instance().PlayWithDelaySound(sound, false, BarDelay);
}

void ItemEffectsController::PlayItemEffectType(const FoodAnimationData* data, ItemEffectType type, float startPercent,
                                               float targetPercent, bool playSound) {
    // While the survivor walks on a location, the bar and sound still play, but the skeleton keeps
    // its walking animation and no food appears in the hand. The same flag keeps StopAll from
    // forcing idle.
    const bool allowed = AnimationsAllowed();
    // Must come before anything is started below, because it would stop the new bar and hand
    // sprite sequence as well.
    StopAll(allowed);
    if (onPlayEffect) onPlayEffect();
    isEffectPLay = true;
    effectTimer = 0;
    const AllAudio* sounds = Sounds();
    const bool drinking = data && data->eatType == EatType::Drinking;
    switch (type) {
    case ItemEffectType::EatingEffect:
        // The bar waits 1.4 seconds and fills in 1 / 0.4 = 2.5, so it ends at about 3.9 seconds,
        // inside the default effectDuration of 5. The other speed, 0.7, ends at about 2.8.
        PlayBar(eatingEffect.get(), startPercent, targetPercent, EatingBarSpeed);
        if (drinking) {
            if (allowed) PlayDrinkingAnimation();
        } else if (allowed) {
            PlayEatingAnimation();
        }
        if (playSound && sounds) PlaySoundLater(drinking ? sounds->picie : sounds->jedzenie);
        if (data && allowed) PlayFoodAnimationEffect(data);
        break;
    case ItemEffectType::HealingEffect:
        PlayBar(healingEffect.get(), startPercent, targetPercent, OtherBarSpeed);
        if (allowed) PlayHealAnim();
        if (playSound && sounds) PlaySoundLater(sounds->picie);
        break;
    case ItemEffectType::EnergyEffect:
        PlayBar(energyEffect.get(), startPercent, targetPercent, OtherBarSpeed);
        if (allowed) PlayEnergyAnimation();
        // Without food data the bar and animation started above are the whole effect. With data
        // they are replaced below by the eating or drinking version.
        if (!data) break;
        if (drinking) {
            // Restarts the same bar at the slower speed; PlayEffect drops the fill started a few
            // lines earlier, so only this one runs.
            PlayBar(energyEffect.get(), startPercent, targetPercent, EatingBarSpeed);
            if (allowed) PlayDrinkingAnimation();
            if (playSound && sounds) PlaySoundLater(sounds->picie);
            if (allowed) PlayFoodAnimationEffect(data);
        } else {
            PlayBar(energyEffect.get(), startPercent, targetPercent, OtherBarSpeed);
            if (playSound && sounds) PlaySoundLater(sounds->jedzenie);
            if (allowed) {
                // Takes over track 0 from the energy animation set above, so the survivor is seen
                // eating rather than drinking.
                PlayEatingAnimation();
                PlayFoodAnimationEffect(data);
            }
        }
        break;
    }
}

void ItemEffectsController::PlayItemEffectType(const FoodAnimationData* data, ItemEffectType type, float startPercent,
                                               float targetPercent, float startPercent2, float targetPercent2,
                                               bool playSound) {
    // Has to run first, since its StopAll would hide the healing bar started on the next line.
    // With HealingEffect as the type, both calls use the same bar and the second pair of values
    // wins.
    PlayItemEffectType(data, type, startPercent, targetPercent, playSound);
    PlayBar(healingEffect.get(), startPercent2, targetPercent2, OtherBarSpeed);
}

void ItemEffectsController::PlayItemHealthEffect(float startPercent, float targetPercent) {
    if (ItemEffect* effect = healingEffect.get())
        effect->PlayEffect(startPercent, targetPercent, BarDelay, OtherBarSpeed, [](float percent) {
            if (Player_UI* hud = PlayerManager::instance().player_UI.get()) hud->SetEHealthBar(percent);
        });
    PlayHealAnim();
}

void ItemEffectsController::Update() {
    if (!isEffectPLay) return;
    effectTimer += engine::Time::deltaTime();
    // The timer covers the whole use, so effectDuration must outlast the longest part: the eating
    // frames end at 4.1 seconds and the slow bar at about 3.9. Anything still running at this
    // point is cut off.
    if (effectTimer < effectDuration) return;
    effectTimer = 0;
    isEffectPLay = false;
    // Fighting counts here but not in AnimationsAllowed: an item used in a fight does play its
    // animation, yet its end must not push the fighter into idle.
    const bool busyOnLocation = LocationRunning() && (ExpeditionsManager::instance().IsSurvivorWalkingOnLocation() ||
                                                      ExpeditionsManager::instance().IsSurvivorFightingOnLocation());
    StopAll(!busyOnLocation);
}

// --- animations ---------------------------------------------------------------------------------

void ItemEffectsController::SwitchAnimation(const std::string& name, bool loop) {
    // Does nothing when the target has no skeleton or animation state, so callers need not check.
    engine::SkeletonInstance* skeleton = TargetSkeleton();
    engine::AnimationState* state = skeleton ? skeleton->AnimationState() : nullptr;
    if (!state) return;
    // At once, without blending from what played before.
    if (engine::TrackEntry* entry = state->SetAnimation(0, name, loop)) entry->MixDuration = 0;
}

// Makes a slot transparent through its alpha and leaves its attachment in place. It hides the food
// or drink drawn on the skeleton, because the separate hand sprite shows the actual item. A
// skeleton without that slot is left as it is.
void ItemEffectsController::HideSlot(const std::string& slotName) {
    engine::SkeletonInstance* skeleton = TargetSkeleton();
    engine::Skeleton* pose = skeleton ? skeleton->Skeleton() : nullptr;
    engine::Slot* slot = pose ? pose->FindSlot(slotName) : nullptr;
    if (!slot) return;
    engine::Color color = slot->GetColor();
    color.a = 0;
    slot->SetColor(color);
}

void ItemEffectsController::PlayEatingAnimation() {
    ShowHandSprite(true);
    SwitchAnimation(eatinhAnimation, false);
    HideSlot("food_right_hand");
}

// Unlike eating, this does not show the hand sprite; DrinkingSprites does so when it sets the
// first frame.
void ItemEffectsController::PlayDrinkingAnimation() {
    SwitchAnimation(drinkingAnimation, false);
    HideSlot("drink_right_hand");
}

void ItemEffectsController::PlayEnergyAnimation() {
    ShowHandSprite(true);
    SwitchAnimation(drinkingAnimation, false);
    HideSlot("drink_right_hand");
}

void ItemEffectsController::PlayHealAnim() {
    ShowHandSprite(false);
    SwitchAnimation(healingAnim, false);
}

void ItemEffectsController::PlayIdleAnim() {
    ShowHandSprite(false);
    SwitchAnimation(idleAnimation, true);
}

// --- the hand sprite ----------------------------------------------------------------------------

void ItemEffectsController::ShowHandSprite(bool value) {
    if (engine::Component* sprite = foodSpriteRenderer.get()) sprite->setEnabled(value);
}

bool ItemEffectsController::HandSpriteShown() const {
    const engine::Component* sprite = foodSpriteRenderer.get();
    return sprite && sprite->enabled();
}

// Null means that the target has no sprite holder of either kind, or that the holder has no
// picture.
engine::SpritePtr ItemEffectsController::HandSprite() const {
    if (const auto* image = dynamic_cast<const engine::Image*>(foodSpriteRenderer.get())) return image->sprite;
    if (const auto* world = dynamic_cast<const engine::SpriteRenderer*>(foodSpriteRenderer.get())) return world->sprite;
    return nullptr;
}

void ItemEffectsController::SetHandSprite(const std::string& sprite) {
    ShowHandSprite(true);
    engine::SpritePtr picture = engine::Sprites::Get(sprite);
    if (auto* image = dynamic_cast<engine::Image*>(foodSpriteRenderer.get())) image->sprite = picture;
    else if (auto* world = dynamic_cast<engine::SpriteRenderer*>(foodSpriteRenderer.get())) world->sprite = picture;
}

void ItemEffectsController::LateUpdate() {
    // A canvas skeleton has no bone followers: its hand image is put on the hand here.
    auto* image = dynamic_cast<engine::Image*>(foodSpriteRenderer.get());
    // Both casts succeed only for a canvas target, so a world skeleton leaves here at once.
    auto* skeleton = dynamic_cast<engine::SkeletonGraphic*>(skeletonAnimation.get());
    if (!image || !skeleton || !image->enabled()) return;
    engine::Skeleton* pose = skeleton->Skeleton();
    const engine::Bone* bone = pose ? pose->FindBone(handBoneName) : nullptr;
    auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
    // The position computed below is in the skeleton's local space, so it fits only an image that
    // is a direct child of the skeleton. An image with any other parent stays where it was placed.
    if (!bone || !rect || rect->parent() != skeleton->transform()) return;
    const engine::Vector3 local = skeleton->SkeletonToLocal({bone->WorldX(), bone->WorldY()});
    rect->setLocalPosition(local);
}

void ItemEffectsController::PlayFoodAnimationEffect(const FoodAnimationData* data) {
    if (!data) return;
    // The sequence reads data again after each wait, so the data must stay alive until it ends or
    // StopAll stops it.
    if (data->eatType == EatType::Drinking) StartCoroutine(DrinkingSprites(data));
    else StartCoroutine(EatingSprites(data));
}

engine::Routine ItemEffectsController::EatingSprites(const FoodAnimationData* data) {
    // All three frames are required; with fewer, no food picture is set. They appear at 0.1, 2.1
    // and 3.1 seconds, and the hand is emptied at 4.1.
    if (data->frames.size() < 3) co_return;
    co_await engine::Seconds(0.1);
    SetHandSprite(data->frames[0]);
    co_await engine::Seconds(2);
    SetHandSprite(data->frames[1]);
    co_await engine::Seconds(1);
    SetHandSprite(data->frames[2]);
    co_await engine::Seconds(1);
    ShowHandSprite(false);
}

engine::Routine ItemEffectsController::DrinkingSprites(const FoodAnimationData* data) {
    // One frame is enough here and later ones are ignored: it shows from 0.1 to 3.1 seconds.
    if (data->frames.empty()) co_return;
    co_await engine::Seconds(0.1);
    SetHandSprite(data->frames[0]);
    co_await engine::Seconds(3);
    ShowHandSprite(false);
}
