#include "game/frame/UserPreferences.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/json/Json.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/persistence/SettingsStore.h"
#include "game/frame/DES.h"
#include "game/frame/GameConfig.h"
#include "game/frame/TimeText.h"

namespace {

// The record in a file's plain text, or nothing when the text holds no record at all ("null", or
// nothing but white space). Malformed JSON and wrong field types throw.
std::optional<PlayerData> ParsePlayerData(const std::string& json) {
    if (json.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    const engine::Json parsed = engine::json_detail::Parse(json);
    if (parsed.is_null()) return std::nullopt;
    PlayerData data;
    engine::json_detail::FromValue(parsed, data);
    return data;
}

// The shown wall time of a "MM/dd/yyyy HH:mm:ss" save date as one comparable number; nothing for
// a text in another form (another device's format), which then counts as the oldest.
std::optional<int64_t> SaveDateKey(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &month, &day, &year, &hour, &minute, &second, &end) != 6)
        return std::nullopt;
    return ((((static_cast<int64_t>(year) * 13 + month) * 32 + day) * 24 + hour) * 60 + minute) * 60 + second;
}

// True when `a` was saved after `b`: by the save date, then (within one second) by the logout time
// that every save writes to the tenth of a microsecond.
bool SavedLater(const PlayerData& a, const PlayerData& b) {
    const auto dateA = SaveDateKey(a.saveDate), dateB = SaveDateKey(b.saveDate);
    if (dateA != dateB) return dateA > dateB;
    const auto logoutA = TimeText::Read(a.playerSaveData.lastTimeLogout);
    const auto logoutB = TimeText::Read(b.playerSaveData.lastTimeLogout);
    return logoutA > logoutB;
}

std::string TraceOf(const std::exception& e) {
    if (const auto* ours = dynamic_cast<const engine::Exception*>(&e)) return ours->StackTrace();
    return engine::CurrentStackTrace();
}

}  // namespace

std::string UserPreferences::DESKey() { return GameConfig::SaveCipherKey(); }

void UserPreferences::Awake() {
    // The record must outlive every scene: a fresh save manager would start from the defaults.
    Singleton<UserPreferences>::Awake();
    int index = engine::SettingsStore::GetInt(SaveIndexKey, 0);
    if (index < 0 || index >= saveBackupCount) {
        engine::Debug::LogError("The stored " + std::string(SaveIndexKey) + " " + std::to_string(index) +
                                " names no save file; starting from 0");
        index = 0;
    }
    actualSaveIndex = index;
}

SaveFileInfo UserPreferences::Load(const std::function<void(const SaveFileInfo&)>& onError) {
    const std::vector<FilePathData> candidates = GetAllSaveFilesFromNewest();
    SaveFileInfo info;
    auto fail = [&](const std::string& path, const std::string& text) {
        info.isError = true;
        info.errorText = text;
        info.errorFilePath = path;
        if (onError) onError(info);
    };

    // Whole records refused only for their count. That happens when a save stopped part-way (a
    // kill, a full disk) or the settings store was lost: the files themselves are sound, so this
    // is no corruption to report, and the newest of them is the progress to continue from.
    std::vector<std::pair<PlayerData, FilePathData>> refused;

    for (size_t i = 0; i < candidates.size(); ++i) {
        const FilePathData& candidate = candidates[i];
        engine::Debug::Log("Processing file: " + candidate.path);
        if (candidate.path.empty() || !engine::Files::IsPathRooted(candidate.path)) {
            engine::Debug::LogError("Invalid file path: i - " + std::to_string(i));
            continue;
        }
        if (!engine::Files::Exists(candidate.path)) continue;

        info.isError = false;
        info.filePath = candidate.path;
        try {
            std::optional<PlayerData> record = Decode(engine::Files::ReadAllText(candidate.path));
            if (!record) {
                fail(candidate.path, "Failed to deserialize player data from JSON.");
                engine::Debug::LogError("Error: Failed to deserialize player data from JSON.");
                continue;
            }
            info.saveTime = record->saveDate;
            const int storedProgress = engine::SettingsStore::GetInt(SaveProgressKey, 0);
            if (storedProgress == record->saveProgress) {
                playerData = std::move(*record);
                SetActualSaveIndex(candidate.index);
                return info;
            }
            engine::Debug::Log("skipped save progress, expected " + std::to_string(record->saveProgress) + ", got " +
                               std::to_string(storedProgress));
            refused.emplace_back(std::move(*record), candidate);
        } catch (const std::exception& e) {
            fail(candidate.path, e.what());
            engine::Debug::LogError(std::string("Error: ") + e.what());
            engine::Debug::LogError("Stack Trace: " + TraceOf(e));
        }
    }

    if (refused.empty()) {
        engine::Debug::Log("User Preferences Not Exist");
        return info;
    }
    // The newest by its own save time; on a tie the one tried first (nearest the stored index).
    auto newest = refused.begin();
    for (auto it = refused.begin(); it != refused.end(); ++it)
        if (SavedLater(it->first, newest->first)) newest = it;
    engine::Debug::Log("No save file carries the stored save progress; taking the newest record: " + newest->second.path);
    info.isError = false;
    info.filePath = newest->second.path;
    info.saveTime = newest->first.saveDate;
    playerData = std::move(newest->first);
    SetActualSaveIndex(newest->second.index);
    return info;
}

void UserPreferences::SaveToFile() {
    playerData.saveDate = engine::DateTime::Now().ToString();
    SaveLocal();
}

void UserPreferences::SaveLocal() {
    const int next = actualSaveIndex + 1 >= saveBackupCount ? 0 : actualSaveIndex + 1;
    const std::string path = GetUserPreferenceFilePath(next);
    // The file is written whole (beside the target, then renamed over it) before the index names
    // it: an index stored first would point at the oldest file after a kill, or a failed write.
    engine::Files::WriteAllTextAtomic(path, Encode(playerData));
    SetActualSaveIndex(next);
    engine::Debug::Log("Save " + path);
}

void UserPreferences::SaveRecordNow() {
    // The same marks on the settings store as the game manager's save: a count below 9 while the
    // file is being written, 9 once it is named, so that a kill in between is recognised.
    engine::SettingsStore::SetInt(SaveProgressKey, 0);
    if (!engine::SettingsStore::Save()) throw engine::IOException("The settings store could not be written.");
    playerData.saveProgress = 9;
    SaveToFile();
    engine::SettingsStore::SetInt(SaveProgressKey, 9);
    if (!engine::SettingsStore::Save()) throw engine::IOException("The settings store could not be written.");
}

std::optional<PlayerData> UserPreferences::Decode(const std::string& fileText) {
    return ParsePlayerData(DES::DecryptFromBase64(fileText, DESKey()));
}

std::string UserPreferences::Encode(const PlayerData& data) { return DES::EncryptToBase64(engine::ToJson(data), DESKey()); }

void UserPreferences::SetActualSaveIndex(int index) {
    actualSaveIndex = index;
    engine::SettingsStore::SetInt(SaveIndexKey, index);
    engine::SettingsStore::Save();
}

int UserPreferences::IncrementActualSaveIndex() {
    SetActualSaveIndex(actualSaveIndex + 1 >= saveBackupCount ? 0 : actualSaveIndex + 1);
    return actualSaveIndex;
}

std::vector<FilePathData> UserPreferences::GetAllSaveFilesFromNewest() const {
    std::vector<FilePathData> files;
    int index = actualSaveIndex;
    for (int i = 0; i < saveBackupCount; ++i) {
        files.push_back({GetUserPreferenceFilePath(index), index});
        index = index == 0 ? saveBackupCount - 1 : index - 1;
    }
    return files;
}

std::string UserPreferences::GetUserPreferenceFile(int index) { return userPreferencesFile + std::to_string(index) + "_.dat"; }

std::string UserPreferences::GetUserPreferenceFilePath(int index) {
    return engine::Files::Combine(engine::DataFolder::Path(), GetUserPreferenceFile(index));
}

void UserPreferences::Remove() {
    for (int i = 0; i < saveBackupCount; ++i) engine::Files::Delete(GetUserPreferenceFilePath(i));
}
