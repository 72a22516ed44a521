/*
 * Keeps the saved rows of built rooms and finds them by a linear scan for the identifier.
 * SaveShelter makes that identifier, and later reads and changes reach the row through it. Times
 * are held as text, written and parsed through TimeText. An unknown identifier is no error: the
 * readers fall back to a default and the writers leave the rows as they are.
 */
#include "game/frame/ShelterSaveDataStore.h"

#include <fmt/format.h>

#include "game/frame/TimeText.h"
#include "game/frame/data/ShelterData.h"

std::string ShelterSaveDataStore::SaveShelter(const ShelterData& shelterData) {
    ShelterSaveModel row;
    // Made before the row is appended, so the new room is not in its own count: the first room of
    // a name starts at 0.
    row.uniqueID = GenerateNextId(shelterData);
    row.shelterDataId = shelterData.Id;
    row.startBuildTime = TimeText::Write(engine::DateTime::UtcNow());
    row.startUpgradeTime = TimeText::MinValueText;
    row.isUpgrade = false;
    row.lvl = 0;
    data.push_back(row);
    return row.uniqueID;
}

std::string ShelterSaveDataStore::GenerateNextId(const ShelterData& shelterData) const {
    int count = 0;
    for (const auto& row : data) {
        // Without a '#', find gives npos and the whole identifier is compared as the name.
        const std::string head = row.uniqueID.substr(0, row.uniqueID.find('#'));
        if (head == shelterData.shelterName) ++count;
    }
    const engine::DateTime now = engine::DateTime::UtcNow();
    // After a removal the count can repeat within the same second; the count is raised until the
    // identifier is free, since two rows with one identifier would share their level and jobs.
    std::string id;
    do {
        // The third Garden on day 15 at second 7 gets "Garden#2157". The numbers are not padded,
        // so day 1 at second 57 gives the same text; First therefore checks the finished text. The
        // clock was read once, so just the count changes between tries.
        id = fmt::format("{0}#{1}{2}{3}", shelterData.shelterName, count++, now.Day(), now.Second());
    } while (First(id));
    return id;
}

// The pointer goes into `data` and is good just until a row is added or removed.
const ShelterSaveModel* ShelterSaveDataStore::First(const std::string& id) const {
    for (const auto& row : data)
        if (row.uniqueID == id) return &row;
    return nullptr;
}

engine::DateTime ShelterSaveDataStore::GetStartBuildTime(const std::string& id) const {
    const ShelterSaveModel* row = First(id);
    if (!row) return engine::DateTime::MinValue();
    // A text that does not parse gives the same result as a missing row.
    return TimeText::Read(row->startBuildTime).value_or(engine::DateTime::MinValue());
}

engine::DateTime ShelterSaveDataStore::GetStartUpgradeTime(const std::string& id) const {
    const ShelterSaveModel* row = First(id);
    if (!row) return engine::DateTime::MinValue();
    return TimeText::Read(row->startUpgradeTime).value_or(engine::DateTime::MinValue());
}

void ShelterSaveDataStore::SetBuildTime(const std::string& id, const engine::DateTime& time) {
    for (auto& row : data)
        if (row.uniqueID == id) row.startBuildTime = TimeText::Write(time);
}

void ShelterSaveDataStore::SetStartUpgradeTime(const std::string& id, const engine::DateTime& time) {
    for (auto& row : data)
        if (row.uniqueID == id) row.startUpgradeTime = TimeText::Write(time);
}

void ShelterSaveDataStore::SetLvL(const std::string& id, int lvl) {
    for (auto& row : data)
        if (row.uniqueID == id) row.lvl = lvl;
}

void ShelterSaveDataStore::SetIsUpgrade(const std::string& id, bool value) {
    for (auto& row : data) {
        if (row.uniqueID != id) continue;
        row.isUpgrade = value;
        return;
    }
}

bool ShelterSaveDataStore::IsUpgrade(const std::string& id) const {
    const ShelterSaveModel* row = First(id);
    return row && row->isUpgrade;
}

void ShelterSaveDataStore::RemoveShelter(const std::string& id) {
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it->uniqueID != id) continue;
        data.erase(it);
        return;
    }
}
