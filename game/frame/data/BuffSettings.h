#pragma once
// The buff choices of the expeditions, one list per buff kind.
#include <map>
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ExpeditionEnums.h"

struct BuffSettings : BaseScriptableObject {
    struct BuffModel {
        Enums::BuffQuality BuffQuality = Enums::BuffQuality::Normal;
        float IncreaseValue = 0;
        bool IsValuePercent = false;
        std::string UiDescription;
    };

    std::vector<BuffModel> _attack;
    std::vector<BuffModel> _defence;
    std::vector<BuffModel> _resourcesGather;
    std::vector<BuffModel> _skillDamage;
    std::vector<BuffModel> _maxAmmoCapacity;
    std::vector<BuffModel> _skillCooldownReduction;

    // A new table over the lists themselves (not copies); None has no entry.
    std::map<Enums::BuffType, const std::vector<BuffModel>*> GetBuffSettings() const;
};
