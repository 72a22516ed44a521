#pragma once
// The survivor's stat rules and rates. Stats are fractions of a full bar (1).
#include <cstdint>
#include <string>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/PlayerSkinSettings.h"

struct PlayerStats : BaseScriptableObject {
    float startHungerAmount = 0;
    float lossHungerRateOnline = 0;   // per stat tick in the shelter
    float lossHungerRateOffline = 0;  // per second away
    float minHungerWhenOffline = 0;
    float lossHungerRateWhenSleep = 0;
    float startEnergyAmount = 0;
    float lossEnergyRateOnline = 0;
    float lossEnergyRateOffline = 0;
    float minEnergyWhenOffline = 0;
    int64_t timeToFullRestoreEnergySleepOffline = 0;  // seconds of a full sleep in a level-1 bedroom
    int refillStartPrice = 0;
    int refillIncrementPrice = 0;
    int refillMaxPrice = 0;
    int maxAdRefillCount = 0;
    int timeToResetAdReffill = 0;
    std::string sleepNotifi_tittle = "Wake up!";
    std::string sleepNotifi_description = "Your energy is fully restored";
    float startHealthAmount = 0;
    float lossHealthRate = 0;
    float minHealthWhenOffline = 0;
    float preparednessAmount = 0;
    float lossPreparednessRate = 0;
    float percentToStartPreparednessRegenForAllStats = 0;
    float baseDmgValue = 0;
    const PlayerSkinSettings* defaultPlayerSkinSettings = nullptr;
    int startMoneyValue = 0;
    int startPremiumValue = 0;
    int addToMoneyPerLvlValue = 0;
    int addToPremiumPerLvlValue = 0;

    // Set at run time by remote configuration: the values in use.
    mutable float startHealthAmountFromRC = 0;
    mutable float baseDmgValueFromRC = 0;

    void SetStartHealthAmountFromRC(float value) const { startHealthAmountFromRC = value; }
    float GetStartHealthAmountFromRC() const { return startHealthAmountFromRC; }
    void SetBaseDmgValueFromRC(float value) const { baseDmgValueFromRC = value; }
    float GetBaseDmgValueFromRC() const { return baseDmgValueFromRC; }

    // Gems price of the next bedroom energy refill: clamp(start + refills × increment, 0, max).
    int GetRefillPrice(int refillsBought) const;
    // Level-up rewards for reaching `newLevel`.
    int LevelUpMoney(int newLevel) const { return startMoneyValue + newLevel * addToMoneyPerLvlValue; }
    int LevelUpGems(int newLevel) const { return startPremiumValue + newLevel * addToPremiumPerLvlValue; }
};
