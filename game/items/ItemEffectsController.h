#pragma once
// Plays what the player sees when the survivor eats, drinks, heals or takes an energy item: a
// short skeletal animation, the food or drink in the hand, sounds, and the bar that fills from the
// stat's old value to its new one. It plays on one target character: by default the survivor
// figure of the equipment screen (the shelter's own survivor comes with the shelter walking); the
// location's walker takes it over while an expedition runs and gives it back.
//
// The target skeleton is a world skeleton or a canvas one, and the hand sprite a world sprite or a
// canvas image; a canvas hand image is kept on the skeleton's hand bone while it shows.
#include <functional>
#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/frame/data/AnimationData.h"
#include "game/frame/data/AudioData.h"
#include "game/frame/data/ItemEnums.h"
#include "game/items/ItemEffect.h"
#include "game/player/IArmorChangeLisener.h"

class ItemEffectsController : public engine::Component, public IArmorChangeLisener {
public:
    static constexpr float BarDelay = 1.4f;
    static constexpr float EatingBarSpeed = 0.4f;
    static constexpr float OtherBarSpeed = 0.7f;

    // The target.
    engine::Ref<engine::Component> skeletonAnimation;   // a SkeletonAnimation or a SkeletonGraphic
    engine::Ref<engine::Component> foodSpriteRenderer;  // a SpriteRenderer or an Image
    engine::Ref<ItemEffect> healingEffect;
    engine::Ref<ItemEffect> eatingEffect;
    engine::Ref<ItemEffect> energyEffect;
    std::function<void()> onPlayEffect;
    // The defaults, remembered when the component starts.
    engine::Ref<engine::Component> defaultSkeletonAnimation;
    engine::Ref<engine::Component> defaultFoodSpriteRenderer;
    engine::Ref<ItemEffect> defaultHealingEffect;
    engine::Ref<ItemEffect> defaultEatingEffect;
    engine::Ref<ItemEffect> defaultEnergyEffect;

    std::string eatinhAnimation = "eating/eating - standing";
    std::string drinkingAnimation = "drinking/drinking - standing";
    std::string idleAnimation = "idle/idle";
    std::string healingAnim = "healing/healing - standing2";
    std::string energyAnimation = "drinking/drinking - standing";
    std::string handBoneName = "hand_right";

    bool isEffectPLay = false;
    float effectTimer = 0;
    float effectDuration = 5;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void StopAll(bool idle);
    void ClearAll();
    void PlayItemEffectType(const FoodAnimationData* data, ItemEffectType type, float startPercent, float targetPercent,
                            bool playSound);
    void PlayItemEffectType(const FoodAnimationData* data, ItemEffectType type, float startPercent, float targetPercent,
                            float startPercent2, float targetPercent2, bool playSound);
    void PlayItemHealthEffect(float startPercent, float targetPercent);
    void PlayFoodAnimationEffect(const FoodAnimationData* data);
    void SetNewItemEffectTarget(engine::Component* skeleton, engine::Component* foodSprite, ItemEffect* healing,
                                ItemEffect* eating, ItemEffect* energy, std::function<void()> playCallback);
    void SetDefauktItemEffectTarget();
    void UpdateArmorDisplay();
    void OnChangeArmor(const PlayerSkinSettings* oldSkin, const PlayerSkinSettings* newSkin) override;

    void PlayEatingAnimation();
    void PlayDrinkingAnimation();
    void PlayEnergyAnimation();
    void PlayHealAnim();
    void PlayIdleAnim();

    engine::SkeletonInstance* TargetSkeleton() const;
    bool HandSpriteShown() const;
    engine::SpritePtr HandSprite() const;

private:
    // Whether the target may play animations: not while the survivor walks on a location.
    static bool AnimationsAllowed();
    void SwitchAnimation(const std::string& name, bool loop);
    void HideSlot(const std::string& slotName);
    void ShowHandSprite(bool value);
    void SetHandSprite(const std::string& sprite);
    engine::Routine EatingSprites(const FoodAnimationData* data);
    engine::Routine DrinkingSprites(const FoodAnimationData* data);
    void PlayBar(ItemEffect* effect, float startPercent, float targetPercent, float speed);
    void PlaySoundLater(const AudioData* sound);
};
