#pragma once
// The key-value settings store: ints and texts kept as one JSON object in settings.json in the
// data folder. Loaded on first use; written (atomically) only by Save. Main thread only.
#include <cstddef>
#include <string>

namespace engine {

class SettingsStore {
public:
    static constexpr const char* FileName = "settings.json";
    // A larger file is taken for damage: the game keeps a few small records here.
    static constexpr size_t MaxFileBytes = 16u << 20;

    // A key holding the other kind of value answers the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store when it has unsaved changes. A failed write is logged and the changes
    // stay in memory, so a later Save can try again. False when the changes could not be written.
    static bool Save();
    // Forgets what is in memory (unsaved changes included) and reads the file again.
    static void Reload();
    // Forgets everything; the file is read again on next use.
    static void Reset();

    static std::string FilePath();  // settings.json in DataFolder::Path()
};

}  // namespace engine
