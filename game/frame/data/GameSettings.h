#pragma once
// The global settings definition, the built-in resource "GameSettings".
#include "game/frame/data/SingletonScriptableObject.h"

struct GameSettings : SingletonScriptableObject<GameSettings> {
    bool debug = false;
    float clickOnShelterSensitiv = 0.01f;
    int totalRoomsCount = 0;
    int skipTimeForAdValue = 0;  // seconds a rewarded advertisement takes off a running timer
    int revivePrice = 100;       // gems
    float addConditionByAd = 0;
    float reatreatPercentMoneyLost = 0;
    float holdTimeToStartDragItemInStorage = 1;
    float dragTresholdInStorage = 100;
    bool isTutorialEnd = false;
    float maxFoodValue = 1;
    float maxShieldValue = 1;
    float maxAmmoValue = 1;
    float maxHealthValue = 1;
    float spawnItemDistance = 1;
    float spawnEnemyDistance = 1;
    float spawnNpcDistance = 1;
    int playerLevelToSwitchOffWithoutAdsOption = 2;
};
