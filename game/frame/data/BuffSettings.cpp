/*
 * Maps each buff kind to its list by pointer, so the BuffSettings object must outlive the returned
 * map, though the map itself is rebuilt per call.
 */
#include "game/frame/data/BuffSettings.h"

std::map<Enums::BuffType, const std::vector<BuffSettings::BuffModel>*> BuffSettings::GetBuffSettings() const {
    return {
        {Enums::BuffType::Attack, &_attack},
        {Enums::BuffType::Defence, &_defence},
        {Enums::BuffType::ResourcesGather, &_resourcesGather},
        {Enums::BuffType::SkillDamage, &_skillDamage},
        {Enums::BuffType::MaxAmmoCapacity, &_maxAmmoCapacity},
        {Enums::BuffType::SkillCooldownReduction, &_skillCooldownReduction},
    };
}
