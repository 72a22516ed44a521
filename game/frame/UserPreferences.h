#pragma once
// The save manager. It owns the live PlayerData, which every subsystem changes in place through
// UserPreferences::instance().playerData, and moves it to and from three rotating save files in the
// data folder: "Save_<i>_.dat" holding one line of Base64 text of the DES-CBC ciphertext (PKCS #7,
// key = initialisation vector = the configured 8-character key) of the record's UTF-8 JSON. The
// settings store keeps the newest file's index under "SaveIndex"; a file is accepted at load when
// the save-progress count it carries equals "SaveProgres", which the game manager's save writes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/PlayerData.h"
#include "game/frame/SaveFileInfo.h"
#include "game/frame/Singleton.h"

class UserPreferences : public Singleton<UserPreferences> {
public:
    static inline const std::string userPreferencesFile = "Save_";
    static constexpr int saveBackupCount = 3;
    static constexpr const char* SaveIndexKey = "SaveIndex";
    static constexpr const char* SaveProgressKey = "SaveProgres";

    int actualSaveIndex = 0;
    PlayerData playerData;  // the defaults until a file is loaded; never absent

    // The cipher key from the build settings (assets/config/holdout.json); throws when unusable.
    static std::string DESKey();

    // Reads "SaveIndex" when the manager is created.
    void Awake() override;

    // Loads the newest acceptable file into `playerData`; `onError` hears of every file that is
    // damaged (cannot be read, deciphered or parsed). When no file carries the stored save progress
    // (a save stopped part-way, or the settings store was lost), the record saved last by its own
    // save time is taken, and that is not reported as damage.
    SaveFileInfo Load(const std::function<void(const SaveFileInfo&)>& onError);
    // Stamps `saveDate` with the local time and writes the next file.
    void SaveToFile();
    // Writes the next file whole, then stores its index. Throws IOException when the file cannot
    // be written; the index then still names the newest whole file.
    void SaveLocal();
    // Writes the live record to the next file at once, outside the game manager's save: for a
    // change that may not wait (the privacy consent). Throws IOException on failure.
    void SaveRecordNow();
    void SetActualSaveIndex(int index);
    int IncrementActualSaveIndex();
    std::vector<FilePathData> GetAllSaveFilesFromNewest() const;
    static std::string GetUserPreferenceFile(int index);
    static std::string GetUserPreferenceFilePath(int index);
    // Deletes each of the three files that exists.
    void Remove();
    // Rooms and panels call it and rely on nothing.
    void Save() {}

    // The file text of a record: what SaveLocal writes.
    static std::string Encode(const PlayerData& data);
    // The record in a file's text; nothing when the text holds no record ("null", or only white
    // space). Throws on text that is not Base64, a bad cipher padding, malformed JSON or a field
    // of the wrong type.
    static std::optional<PlayerData> Decode(const std::string& fileText);
};
