#pragma once
// Enemies of the locations. The fights read the ...FromRC values, which remote configuration fills
// from the authored ones or its overrides.
#include <string>
#include <vector>

#include "game/frame/data/AnimationData.h"
#include "game/frame/data/AudioData.h"
#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemData.h"
#include "game/frame/data/ItemEnums.h"

struct WeaponItemData;

struct EnemySpecialItemUseSettings : BaseScriptableObject {
    SpecialItemType type = SpecialItemType::None;
    int count = 0;  // how many the enemy carries
    float chanceToUse = 0;
};

struct EnemyData : BaseScriptableObject {
    std::string enemyName;  // the key of the remote overrides
    float cooldown = 2.5f;  // seconds between attacks without a weapon
    float enemyHealth = 0;
    float minDmg = 0;
    float maxDmg = 0;
    float bashProbabilityPerTurn = 0.1f;
    std::string enemyPrefab;
    const WeaponItemData* weapon = nullptr;
    std::vector<const EnemySpecialItemUseSettings*> specialItems;
    int exp = 0;
    std::vector<ItemCraftingMaterials> dropItems;
    const AudioData* being_hit_audio = nullptr;
    bool ovverideAnimations = false;
    std::string overrideAttackAnim;
    std::string overrideHitAnim;
    std::string overrideIdleAnim;
    std::string overrideDeathAnim;
    const AnimationSettings* OverrideAttackAnimationSettings = nullptr;
    const AudioData* attack_audio = nullptr;

    // Set at run time by remote configuration.
    mutable float enemyHealthFromRC = 0;
    mutable float minDmgFromRC = 0;
    mutable float maxDmgFromRC = 0;
    mutable int expFromRC = 0;
};

struct LocationEnemyData {
    const EnemyData* enemy = nullptr;
};

struct EnemysExpeditionPosition {
    int position = 0;  // the trip number, from 1, on which the boss is met
    const EnemyData* enemy = nullptr;
};
