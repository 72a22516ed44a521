#pragma once
// Animation data of fights, eating effects and idle spots. Animation names are the texts the
// skeletons must hold.
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemEnums.h"

struct AnimationSettings : BaseScriptableObject {
    std::string AnimationName;
    float ActionTimeFromStart = 0;  // seconds into the animation at which the hit or action lands
};

struct FightAnimationData : BaseScriptableObject {
    WeaponType weaponType = WeaponType::ShotGun;
    bool isMeleeFight = false;
    std::vector<std::string> hitFrames;         // sprite names
    std::vector<std::string> muzzleFlashFrames; // sprite names
    std::string hit;
    std::string attack;
    std::string attack2;  // a second attack animation when set
    std::string load;
    std::string hold;
    const AnimationSettings* AttackAnimationSettings = nullptr;
    const AnimationSettings* AttackAnimationSettings2 = nullptr;
};

struct FoodAnimationData : BaseScriptableObject {
    EatType eatType = EatType::Eating;
    std::vector<std::string> frames;  // sprite names of the eating or drinking effect
};

struct PlayerAnimationData : BaseScriptableObject {
    std::string animName;
};
