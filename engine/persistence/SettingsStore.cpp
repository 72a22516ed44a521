#include "engine/persistence/SettingsStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/json/Json.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"

namespace engine {
namespace {

struct StoreState {
    bool loaded = false;
    bool dirty = false;
    // Set when the file on disk could be neither read nor moved aside: writing would then
    // destroy the only copy of whatever it holds.
    bool writeBlocked = false;
    std::string path;
    Json values = Json::object();
};

StoreState& State() {
    static StoreState state;
    return state;
}

// A damaged file is never deleted: it goes to the first free name of settings.json.damaged,
// settings.json.damaged.1, ...
bool MoveAside(const std::string& path, std::string& movedTo) {
    for (int i = 0; i < 1000; ++i) {
        movedTo = path + ".damaged" + (i == 0 ? std::string() : "." + std::to_string(i));
        if (Files::Exists(movedTo)) continue;
        return std::rename(path.c_str(), movedTo.c_str()) == 0;
    }
    return false;
}

void StartEmptyAfterDamage(StoreState& state, const std::string& reason) {
    std::string movedTo;
    if (MoveAside(state.path, movedTo)) {
        Debug::LogError("Settings file '" + state.path + "' is damaged (" + reason + "); moved it to '" + movedTo +
                        "' and started with empty settings.");
    } else {
        state.writeBlocked = true;
        Debug::LogError("Settings file '" + state.path + "' is damaged (" + reason +
                        ") and could not be moved aside: " + std::strerror(errno) +
                        ". Started with empty settings that will not be saved over it.");
    }
}

StoreState& Loaded() {
    StoreState& state = State();
    if (state.loaded) return state;
    state = StoreState{};
    state.loaded = true;
    state.path = SettingsStore::FilePath();

    std::string text;
    if (!Files::TryReadAllText(state.path, text)) {
        if (errno != ENOENT) {
            state.writeBlocked = true;
            Debug::LogError("Could not read settings file '" + state.path + "': " + std::strerror(errno) +
                            ". Started with empty settings that will not be saved over it.");
        }
        return state;
    }
    Json parsed;
    try {
        parsed = Json::parse(text);
    } catch (const Json::exception& e) {
        StartEmptyAfterDamage(state, e.what());
        return state;
    }
    if (!parsed.is_object()) {
        StartEmptyAfterDamage(state, std::string("expected a JSON object, found ") + parsed.type_name());
        return state;
    }
    // Values of other kinds are kept as they are and written back; reading them answers the default.
    state.values = std::move(parsed);
    return state;
}

}  // namespace

std::string SettingsStore::FilePath() { return Files::Combine(DataFolder::Path(), FileName); }

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    const Json& values = Loaded().values;
    const auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    if (it->is_number_unsigned()) {
        const auto value = it->get<uint64_t>();
        return value <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(value)
                                                                               : defaultValue;
    }
    const auto value = it->get<int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
               ? static_cast<int>(value)
               : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    StoreState& state = Loaded();
    state.values[key] = value;
    state.dirty = true;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    const Json& values = Loaded().values;
    const auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    StoreState& state = Loaded();
    state.values[key] = value;
    state.dirty = true;
}

bool SettingsStore::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void SettingsStore::DeleteKey(const std::string& key) {
    StoreState& state = Loaded();
    if (state.values.erase(key) > 0) state.dirty = true;
}

void SettingsStore::DeleteAll() {
    StoreState& state = Loaded();
    state.values = Json::object();
    state.dirty = true;
}

bool SettingsStore::Save() {
    StoreState& state = State();
    if (!state.loaded || !state.dirty) return true;
    if (state.writeBlocked) {
        Debug::LogError("Settings not saved: '" + state.path + "' could not be read or moved aside at load.");
        return false;
    }
    try {
        // Invalid UTF-8 in a text is replaced rather than failing the whole save.
        Files::WriteAllTextAtomic(state.path, state.values.dump(2, ' ', false, Json::error_handler_t::replace));
        state.dirty = false;
        return true;
    } catch (const Exception& e) {
        Debug::LogError(std::string("Could not save settings: ") + e.what());
        return false;
    }
}

void SettingsStore::Reload() {
    State() = StoreState{};
    Loaded();
}

void SettingsStore::Reset() { State() = StoreState{}; }

}  // namespace engine
