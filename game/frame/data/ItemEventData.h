/*
 * Bundles what one item use carries into a single argument for the restore events. The base record
 * holds the count, the percentage, the sound flag and the buff, and each derived record adds the
 * amounts of its kind. Deconstruct returns the fields by value as a tuple, ready for structured
 * bindings. Animation and buff are borrowed pointers, so copying a record does not copy what they
 * point to.
 */
#pragma once
// The records an item use sends to the survivor.
#include <tuple>

#include "game/frame/data/BuffEffectBase.h"

// Only pointers to this type are stored, so the declaration is enough here.
struct FoodAnimationData;

struct ItemEventData {
    int Amount = 0;         // the count used
    float AddPercent = 1;   // 1 for a sound item, below 1 for a spoiled one
    bool PlaySound = true;
    const BuffEffectBase* BuffEffect = nullptr;

    ItemEventData(int amount, float addPercent, bool playSound, const BuffEffectBase* buffEffect)
        : Amount(amount), AddPercent(addPercent), PlaySound(playSound), BuffEffect(buffEffect) {}
    // Not virtual: the derived versions hide it, so a call through an ItemEventData reference
    // yields just these four values.
    auto Deconstruct() const { return std::tuple(Amount, AddPercent, PlaySound, BuffEffect); }
};

struct ItemFoodRestoreEventData : ItemEventData {
    float FoodRestoreAmount = 0;
    float LoseHpWhenSpoiledAmount = 0;  // health lost when AddPercent is below 1
    const FoodAnimationData* AnimationData = nullptr;

    // The numeric arguments convert to each other implicitly, so swapped ones still compile; keep
    // to the order amount, percentage, food, health loss.
    ItemFoodRestoreEventData(int amount, float addPercent, float foodRestoreAmount, float loseHpWhenSpoiledAmount,
                             const FoodAnimationData* animationData, bool playSound, const BuffEffectBase* buffEffect)
        : ItemEventData(amount, addPercent, playSound, buffEffect),
          FoodRestoreAmount(foodRestoreAmount),
          LoseHpWhenSpoiledAmount(loseHpWhenSpoiledAmount),
          AnimationData(animationData) {}
    auto Deconstruct() const {
        return std::tuple(Amount, AddPercent, FoodRestoreAmount, LoseHpWhenSpoiledAmount, AnimationData, PlaySound,
                          BuffEffect);
    }
};

struct ItemEnergyRestoreEventData : ItemEventData {
    float EnergyRestoreAmount = 0;
    const FoodAnimationData* AnimationData = nullptr;

    ItemEnergyRestoreEventData(int amount, float addPercent, float energyRestoreAmount,
                               const FoodAnimationData* animationData, bool playSound, const BuffEffectBase* buffEffect)
        : ItemEventData(amount, addPercent, playSound, buffEffect),
          EnergyRestoreAmount(energyRestoreAmount),
          AnimationData(animationData) {}
    auto Deconstruct() const {
        return std::tuple(Amount, AddPercent, EnergyRestoreAmount, AnimationData, PlaySound, BuffEffect);
    }
};

struct ItemHealthRestoreEventData : ItemEventData {
    float HealthRestoreAmount = 0;

    // The health amount comes first here, unlike the other two records.
    ItemHealthRestoreEventData(float healthRestoreAmount, int amount, float addPercent, bool playSound,
                               const BuffEffectBase* buffEffect)
        : ItemEventData(amount, addPercent, playSound, buffEffect), HealthRestoreAmount(healthRestoreAmount) {}
    // The tuple puts the health amount third, although the constructor takes it first.
    auto Deconstruct() const { return std::tuple(Amount, AddPercent, HealthRestoreAmount, PlaySound, BuffEffect); }
};
