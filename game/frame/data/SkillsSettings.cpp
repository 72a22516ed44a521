/*
 * Looks up skill values by level and writes them into description texts. Each getter turns a level
 * into a row of skillUpgrades and falls back to a fixed result when there are no rows;
 * GetDescriptionForLevel calls these getters to replace the placeholders. RefreshDrawer passes the
 * setup's display flags down to its rows.
 */
#include "game/frame/data/SkillsSettings.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// The search resumes behind the inserted value, so a value that contains the key cannot cause an
// endless loop. The key must not be empty, since an empty one is found at every position.
void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

std::string F1(float value) { return fmt::format("{:.1f}", value); }

}  // namespace

void SkillsSettings::SkillUpgrade::SetDrawer(bool hasAmmoValue, bool isFlashbangValue, bool isBashValue) {
    hasAmmo = hasAmmoValue;
    isFlashbang = isFlashbangValue;
    isBash = isBashValue;
}

int SkillsSettings::SkillSetup::GetCurrentAmmoCapacity(int level, int tryIncreaseCapacityFromBuff) const {
    if (skillUpgrades.empty()) return tryIncreaseCapacityFromBuff;
    // With three rows, level 2 reads row 1, and level 3 and above read row 2.
    const int row = std::clamp(level - 1, 0, static_cast<int>(skillUpgrades.size()) - 1);
    return skillUpgrades[row].ammoCapacity + tryIncreaseCapacityFromBuff;
}

float SkillsSettings::SkillSetup::GetCurrentCooldown(int level, float trySkillCooldownReductionFromBuff) const {
    if (skillUpgrades.empty()) return 0;
    // Only the upper end is limited, so level must be 0 or more; past the last row the last one
    // keeps applying.
    const int row = std::min(level, static_cast<int>(skillUpgrades.size()) - 1);
    // The buff is a factor, not an amount to subtract: 20 seconds with 0.8 gives 16.
    return static_cast<float>(skillUpgrades[row].cooldownDuration) * trySkillCooldownReductionFromBuff;
}

float SkillsSettings::SkillSetup::GetCurrentSkillEffectDuration(int level) const {
    if (skillUpgrades.empty()) return 0;
    return skillUpgrades[std::min(level, static_cast<int>(skillUpgrades.size()) - 1)].skillEffectDuration;
}

float SkillsSettings::SkillSetup::GetCurrentActualDamageMultiplier(int level) const {
    if (skillUpgrades.empty()) return 0;
    return skillUpgrades[std::min(level, static_cast<int>(skillUpgrades.size()) - 1)].actualDamageMultiplier;
}

int SkillsSettings::SkillSetup::GetPriceToUpgrade(int level) const {
    if (level < 0 || level >= static_cast<int>(skillUpgrades.size())) return -1;
    return skillUpgrades[level].upgradePrice;
}

int SkillsSettings::SkillSetup::GetMaxAmmoCapacity() const {
    return skillUpgrades.empty() ? 0 : skillUpgrades.back().ammoCapacity;
}

std::string SkillsSettings::SkillSetup::GetDescriptionForLevel(int level) const {
    // Works on a copy, so the template keeps its placeholders for other levels. Buffs are left
    // out, as the getters run with their default arguments.
    std::string text = description;
    ReplaceAll(text, "{ammoCapacity}", std::to_string(GetCurrentAmmoCapacity(level)));
    ReplaceAll(text, "{cooldownDuration}", F1(GetCurrentCooldown(level)));
    ReplaceAll(text, "{actualDamageMultiplier}", F1(GetCurrentActualDamageMultiplier(level)));
    ReplaceAll(text, "{skillEffectDuration}", F1(GetCurrentSkillEffectDuration(level)));
    ReplaceAll(text, "{upgradePrice}", std::to_string(GetPriceToUpgrade(level)));
    return text;
}

void SkillsSettings::SkillSetup::RefreshDrawer() {
    for (SkillUpgrade& upgrade : skillUpgrades) upgrade.SetDrawer(hasAmmo, isFlashbang(), isBash());
}

// The pointer leads into skillSetups and is valid only while that vector is not resized.
const SkillsSettings::SkillSetup* SkillsSettings::GetSkillSetup(SpecialItemType specialItemType) const {
    for (const SkillSetup& setup : skillSetups)
        if (setup.specialItemType == specialItemType) return &setup;
    return nullptr;
}

void SkillsSettings::RefreshDrawer() {
    for (SkillSetup& setup : skillSetups) setup.RefreshDrawer();
}
