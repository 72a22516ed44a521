// save_probe DATA_DIR: how each of the three save files in the folder reads, one line per file:
//
//   0 whole 639045792000000000     (the UTC ticks of the record's logout time, written by every save)
//   1 missing
//   2 damaged <why>
//
// The kill test compares what the game loads after a kill with the newest whole record on disk.
#include <cstdio>
#include <exception>
#include <string>

#include "engine/json/Json.h"
#include "engine/persistence/Files.h"
#include "game/frame/DES.h"
#include "game/frame/PlayerData.h"
#include "game/frame/TimeText.h"
#include "game/frame/UserPreferences.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_probe DATA_DIR\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (int index = 0; index < UserPreferences::saveBackupCount; ++index) {
        const std::string path = engine::Files::Combine(folder, UserPreferences::GetUserPreferenceFile(index));
        if (!engine::Files::Exists(path)) {
            std::printf("%d missing\n", index);
            continue;
        }
        try {
            const std::string json = DES::DecryptFromBase64(engine::Files::ReadAllText(path), UserPreferences::DESKey());
            const auto record = engine::FromJson<PlayerData>(json);
            const auto logout = TimeText::Read(record.playerSaveData.lastTimeLogout);
            std::printf("%d whole %lld\n", index, logout ? static_cast<long long>(logout->UtcTicks()) : 0LL);
        } catch (const std::exception& e) {
            std::printf("%d damaged %s\n", index, e.what());
        }
    }
    return 0;
}
