#pragma once
// The fight skills' levels and ammunition. The game manager keeps the container as JSON under the
// settings-store key "SKILLS_DATA_KEY" and rebuilds the model from it at every start.
#include <optional>
#include <vector>

#include "engine/json/Json.h"
#include "game/frame/data/ItemEnums.h"

struct SkillsSettings;

struct SkillData {
    SpecialItemType specialItemType = SpecialItemType::None;
    int ammo = 0;
    int level = 0;
};
HOLDOUT_JSON(SkillData, specialItemType, ammo, level)

struct SkillsDataContainer {
    std::vector<SkillData> skillDatas;
};
HOLDOUT_JSON(SkillsDataContainer, skillDatas)

class SkillsModel {
public:
    // With no container, a fresh one: one record per skill setup, its initial ammunition, level 0.
    SkillsModel(const SkillsSettings* skillsSettings, std::optional<SkillsDataContainer> container);

    // The saved progress of a skill, created with its initial ammunition when missing. The reference
    // stays valid until the next record is created.
    SkillData& GetSkillData(SpecialItemType type);
    const SkillsDataContainer& GetDataContainer() const { return dataContainer_; }
    const SkillsSettings* GetSettings() const { return skillsSettings_; }

private:
    const SkillsSettings* skillsSettings_ = nullptr;
    SkillsDataContainer dataContainer_;
};
