#pragma once
// The item kinds that add fields to ItemData.
#include <string>

#include "engine/core/Event.h"
#include "game/frame/data/AnimationData.h"
#include "game/frame/data/AudioData.h"
#include "game/frame/data/ItemData.h"
#include "game/frame/data/ItemEventData.h"
#include "game/frame/data/PlayerSkinSettings.h"

struct WeaponItemData : ItemData {
    std::string weaponImage;                       // sprite name
    const AudioData* audioData = nullptr;          // shot or swing sound
    const FightAnimationData* animationData = nullptr;
    std::string prefab;                            // template of the weapon view on the hand
    float cooldown = 2;                            // seconds between attacks
    float dmgValue = 0;                            // damage, a fraction of a full health bar

    void UseItem(float addPercent, int count, bool playSound = true) const override;
};

struct ArmorItemData : ItemData {
    const PlayerSkinSettings* skin = nullptr;  // the outfit worn
    float reduceDmgValue = 0;
};

struct BackpackItemData : ItemData {
    const ItemData* nextBackpackUpgrade = nullptr;  // the backpack the workshop crafts next
    int extraAvaliableSlotsCount = 0;

    // A worn backpack gives 5 + its extra slots; 5 without one.
    static int SlotsCount(const BackpackItemData* worn) { return 5 + (worn ? worn->extraAvaliableSlotsCount : 0); }
};

struct ItemSkillData : ItemData {
    SpecialItemType specialItemType = SpecialItemType::None;
};

struct ItemFoodRestoreData : ItemData {
    const FoodAnimationData* animationData = nullptr;
    float foodRestoreAmount = 0;
    float loseHpWhenSpoiledAmount = 0;
    static inline engine::Event<const ItemFoodRestoreEventData&> OnFoodItemUsed;

    void UseItem(float addPercent, int count, bool playSound = true) const override;
};

struct ItemEnergyRestoreData : ItemData {
    float energyRestoreAmount = 0;
    const FoodAnimationData* animationData = nullptr;
    static inline engine::Event<const ItemEnergyRestoreEventData&> OnEnergyRestoreItemUsed;

    void UseItem(float addPercent, int count, bool playSound) const override;
};

struct ItemHealthRestoreData : ItemData {
    float healthRestoreAmount = 0;
    static inline engine::Event<const ItemHealthRestoreEventData&> OnHealthRestoreItemUsed;

    void UseItem(float addPercent, int count, bool playSound = true) const override;
};
