/*
 * Four getters share one pattern: each fetches its row through the virtual UpgradeRow, so one body
 * serves every room kind. The base version returns nullptr, which makes the answers 0. A row can
 * also hold 0 itself, so 0 does not prove that the row is absent.
 */
#include "game/frame/data/ShelterData.h"

int ShelterData::GetUpgradePrice(int lvl) const {
    const ShelterUpgradeRow* row = UpgradeRow(lvl);
    return row ? row->skipPrice : 0;
}

int ShelterData::GetUpgradePremiumPrice(int lvl) const {
    const ShelterUpgradeRow* row = UpgradeRow(lvl);
    return row ? row->skipPricePremium : 0;
}

int ShelterData::GetUpgradeTime(int lvl) const {
    const ShelterUpgradeRow* row = UpgradeRow(lvl);
    return row ? row->upgradeTime : 0;
}

int ShelterData::GetRequiredUpgradeLvl(int lvl) const {
    const ShelterUpgradeRow* row = UpgradeRow(lvl);
    return row ? row->playerLvlRequired : 0;
}
