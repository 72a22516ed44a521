// The bytes of settings.json: the store either reads them or moves the file aside, and in both
// cases goes on working: a value set and saved reads back after a reload.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/persistence/SettingsStore.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "holdout-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        engine::DataFolder::SetPath(pattern);
        return pattern;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = Folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry);
    engine::Debug::ClearEntries();
    engine::Files::WriteAllText(engine::SettingsStore::FilePath(), std::string(reinterpret_cast<const char*>(data), size));

    engine::SettingsStore::Reload();
    (void)engine::SettingsStore::GetInt("SaveIndex", 0);
    (void)engine::SettingsStore::GetString("SKILLS_DATA_KEY", "");
    engine::SettingsStore::SetInt("SaveProgres", 9);
    if (!engine::SettingsStore::Save()) std::abort();
    engine::SettingsStore::Reload();
    if (engine::SettingsStore::GetInt("SaveProgres", -1) != 9) std::abort();
    return 0;
}
