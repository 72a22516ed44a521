/*
 * Holds one progress record per skill, taken from a saved container or built from the settings,
 * and adds records on demand.
 */
#include "game/expeditions/SkillsModel.h"

#include "game/frame/data/SkillsSettings.h"

namespace {
int InitialAmmo(const SkillsSettings* settings, SpecialItemType type) {
    if (!settings) return 0;
    const SkillsSettings::SkillSetup* setup = settings->GetSkillSetup(type);
    return setup ? setup->initialAmmo : 0;
}
}  // namespace

SkillsModel::SkillsModel(const SkillsSettings* skillsSettings, std::optional<SkillsDataContainer> container)
    : skillsSettings_(skillsSettings) {
    // A given container is taken as it is, even when empty; skills it lacks get their record at
    // the first GetSkillData call.
    if (container) {
        dataContainer_ = std::move(*container);
        return;
    }
    if (!skillsSettings_) return;
    for (const auto& setup : skillsSettings_->skillSetups)
        dataContainer_.skillDatas.push_back({setup.specialItemType, setup.initialAmmo, 0});
}

SkillData& SkillsModel::GetSkillData(SpecialItemType type) {
    for (auto& data : dataContainer_.skillDatas)
        if (data.specialItemType == type) return data;
    // A skill without a setup, or a model without settings, starts with 0 ammunition.
    dataContainer_.skillDatas.push_back({type, InitialAmmo(skillsSettings_, type), 0});
    return dataContainer_.skillDatas.back();
}
