#include "game/frame/UserPreferences.h"

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/json/Json.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/persistence/SettingsStore.h"
#include "game/frame/DES.h"
#include "game/frame/GameConfig.h"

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

    // When no file is accepted, the newest record that decodes is the one kept: it holds the most
    // recent progress (taking the last one decoded would fall back to the oldest file).
    std::optional<PlayerData> newestDecoded;
    int newestDecodedIndex = 0;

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
            const std::string text = engine::Files::ReadAllText(candidate.path);
            const std::string json = DES::DecryptFromBase64(text, DESKey());
            std::optional<PlayerData> record = ParsePlayerData(json);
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
            const int carried = record->saveProgress;
            if (!newestDecoded) {
                newestDecoded = std::move(*record);
                newestDecodedIndex = candidate.index;
            }
            fail(candidate.path, "Skiped save progress");
            engine::Debug::Log("skipped save progress, expected " + std::to_string(carried) + ", got " +
                               std::to_string(storedProgress));
        } catch (const std::exception& e) {
            fail(candidate.path, e.what());
            engine::Debug::LogError(std::string("Error: ") + e.what());
            engine::Debug::LogError("Stack Trace: " + TraceOf(e));
        }
    }

    if (newestDecoded) {
        info.saveTime = newestDecoded->saveDate;
        playerData = std::move(*newestDecoded);
        SetActualSaveIndex(newestDecodedIndex);
    }
    engine::Debug::Log("User Preferences Not Exist");
    return info;
}

void UserPreferences::SaveToFile() {
    playerData.saveDate = engine::DateTime::Now().ToString();
    SaveLocal();
}

void UserPreferences::SaveLocal() {
    IncrementActualSaveIndex();
    const std::string path = GetUserPreferenceFilePath(actualSaveIndex);
    // Written beside the target and renamed over it, so a crash mid-write leaves the old file whole.
    engine::Files::WriteAllTextAtomic(path, Encode(playerData));
    engine::Debug::Log("Save " + path);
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
