#pragma once
// The fight skills per level. Skill levels count from 0; the shown level is level + 1.
#include <string>
#include <vector>

#include "game/frame/data/BaseScriptableObject.h"
#include "game/frame/data/ItemData.h"
#include "game/frame/data/ItemEnums.h"

struct SkillsSettings : BaseScriptableObject {
    struct SkillUpgrade {
        int upgradePrice = 0;       // money to raise the skill from this level
        int cooldownDuration = 0;   // seconds
        float skillEffectDuration = 0;
        float actualDamageMultiplier = 0;
        int ammoCapacity = 0;
        bool hasAmmo = false;       // editor display only
        bool isFlashbang = false;
        bool isBash = false;

        void SetDrawer(bool hasAmmoValue, bool isFlashbangValue, bool isBashValue);
    };

    struct SkillSetup {
        SpecialItemType specialItemType = SpecialItemType::None;
        const ItemData* itemData = nullptr;
        bool hasAmmo = false;
        std::string description;  // template with {ammoCapacity}, {cooldownDuration}, ...
        int initialAmmo = 0;
        int bulletPrice = 0;      // money per unit of ammunition
        std::vector<SkillUpgrade> skillUpgrades;

        bool isFlashbang() const { return specialItemType == SpecialItemType::Flashbang; }
        bool isBash() const { return specialItemType == SpecialItemType::Bash; }

        // Lags one row behind the others: levels 0 and 1 both read row 0.
        int GetCurrentAmmoCapacity(int level, int tryIncreaseCapacityFromBuff = 0) const;
        float GetCurrentCooldown(int level, float trySkillCooldownReductionFromBuff = 1.0f) const;
        float GetCurrentSkillEffectDuration(int level) const;
        float GetCurrentActualDamageMultiplier(int level) const;
        // -1 when level is at or beyond the rows (no further upgrade).
        int GetPriceToUpgrade(int level) const;
        int GetMaxAmmoCapacity() const;
        std::string GetDescriptionForLevel(int level) const;
        void RefreshDrawer();
    };

    float enemyBashDamageMultiplier = 2;
    std::vector<SkillSetup> skillSetups;

    // The first setup of that skill, or nullptr.
    const SkillSetup* GetSkillSetup(SpecialItemType specialItemType) const;
    void RefreshDrawer();
};
