/*
 * Keeps the settings as one process-wide JSON object that is read from disk when an accessor first
 * needs it and written back only on Save. Getters and setters go through Loaded(), which checks
 * the file's size, then whether it can be read, then its content, and leaves an empty object when
 * one of these fails. Setters change memory only and mark the state dirty; Save writes a dirty
 * state and then clears the mark. Save, Reload and Reset use State() directly, so they can act
 * without first causing a load. Nothing here locks the shared state.
 */
#include "engine/persistence/SettingsStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
    // Set by every setter, even when the new value equals the old one. Cleared by a successful
    // write or when the whole state is replaced.
    bool dirty = false;
    // Set when the file on disk could be neither read nor moved aside: writing would then
    // destroy the only copy of whatever it holds.
    bool writeBlocked = false;
    std::string path;
    // An object from the start rather than JSON null, so a store with no keys is written as {}.
    Json values = Json::object();
};

StoreState& State() {
    static StoreState state;
    return state;
}

// A damaged file is never deleted: it goes to the first free name of settings.json.damaged,
// settings.json.damaged.1, ...
bool MoveAside(const std::string& path, std::string& movedTo) {
    // The names tried end at .damaged.999. When all are taken the move counts as failed, and the
    // caller then blocks saving.
    for (int i = 0; i < 1000; ++i) {
        movedTo = path + ".damaged" + (i == 0 ? std::string() : "." + std::to_string(i));
        if (Files::Exists(movedTo)) continue;
        // Only the first free name is tried: a failed rename ends the search, since another name
        // in the same folder would hardly fare better.
        return std::rename(path.c_str(), movedTo.c_str()) == 0;
    }
    return false;
}

// Both branches leave values alone, because Loaded() has just reset it to an empty object. The
// state also stays clean, so no new file appears until a setting changes and Save is called.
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

// Checks, without building anything, that the text is one flat object of ints and texts: the only
// values this store writes. Anything else (nesting, other kinds, numbers beyond an int) is damage;
// stopping at the first nested value also keeps a deeply nested file from costing time or stack.
class FlatStoreCheck : public nlohmann::json_sax<Json> {
public:
    // Empty until a callback refuses a value or the parser reports a syntax error; Loaded() puts
    // it in the log message.
    std::string problem;

    bool null() override { return Refuse("a null value"); }
    bool boolean(bool) override { return Refuse("a true or false value"); }
    // The parser sends numbers with a minus sign here and the rest to number_unsigned, so
    // -2147483649 is refused here and 2147483648 there.
    bool number_integer(number_integer_t value) override {
        return InIntRange(value) || Refuse("an integer beyond the range of an int");
    }
    bool number_unsigned(number_unsigned_t value) override {
        return value <= static_cast<number_unsigned_t>(std::numeric_limits<int>::max()) ||
               Refuse("an integer beyond the range of an int");
    }
    // Numbers written with a point or an exponent arrive here even when whole, such as 1.0, and so
    // do integers too long for 64 bits.
    bool number_float(number_float_t, const string_t&) override { return Refuse("a number with a fraction"); }
    bool string(string_t&) override { return depth_ == 1 || Refuse("a text outside the object"); }
    bool binary(binary_t&) override { return Refuse("binary data"); }
    // The outer brace raises the depth to 1 and is accepted; a second one raises it to 2 and is
    // refused. A refusal does not wind the depth back, so one checker serves one parse.
    bool start_object(std::size_t) override { return ++depth_ == 1 || Refuse("a nested object"); }
    bool key(string_t&) override { return true; }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override { return Refuse(depth_ == 0 ? "an array instead of an object" : "a list"); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        problem = e.what();
        return false;
    }

private:
    static bool InIntRange(number_integer_t value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }
    // Always returns false, which both completes the callers' || expressions and tells the parser
    // to stop.
    bool Refuse(const char* what) {
        problem = std::string("expected an object of ints and texts, found ") + what;
        return false;
    }
    int depth_ = 0;
};

StoreState& Loaded() {
    StoreState& state = State();
    if (state.loaded) return state;
    state = StoreState{};
    // Marked before the file is looked at, so a missing or damaged file is handled and logged
    // once, not on each access, until Reload or Reset.
    state.loaded = true;
    state.path = SettingsStore::FilePath();

    // The error-code overload does not throw for a missing file; any size error falls through to
    // the read, which tells a missing file from an unreadable one. The size check comes first so
    // that a huge file is never read into memory. Exactly 16777216 bytes is still accepted.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(state.path, sizeError);
    if (!sizeError && size > SettingsStore::MaxFileBytes) {
        StartEmptyAfterDamage(state, "a file of " + std::to_string(size) + " bytes");
        return state;
    }
    std::string text;
    if (!Files::TryReadAllText(state.path, text)) {
        // No file is the normal state before the first save, so it is not logged and saving stays
        // allowed. The test relies on errno still holding the failed read's error.
        if (errno != ENOENT) {
            state.writeBlocked = true;
            Debug::LogError("Could not read settings file '" + state.path + "': " + std::strerror(errno) +
                            ". Started with empty settings that will not be saved over it.");
        }
        return state;
    }
    FlatStoreCheck check;
    if (!Json::sax_parse(text, &check)) {
        StartEmptyAfterDamage(state, check.problem.empty() ? "not a JSON object" : check.problem);
        return state;
    }
    // A second pass builds the values, now that the check has ruled out nesting. If a key occurs
    // twice, the last value wins.
    Json parsed = Json::parse(text);
    // A bare number such as 5 passes the check, because the number callbacks ignore the depth; it
    // is caught here.
    if (!parsed.is_object()) {
        StartEmptyAfterDamage(state, std::string("expected a JSON object, found ") + parsed.type_name());
        return state;
    }
    state.values = std::move(parsed);
    return state;
}

}  // namespace

std::string SettingsStore::FilePath() { return Files::Combine(DataFolder::Path(), FileName); }

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    const Json& values = Loaded().values;
    const auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    // Non-negative numbers read from the file are held as unsigned and those from SetInt as
    // signed, so both forms are handled. Comparing before the cast keeps an oversized value from
    // wrapping into a wrong int.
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

// Replaces whatever the key held, a text included.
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

// The bytes are kept in memory as given; invalid UTF-8 is replaced only in the text that Save
// writes, so it reads back changed after a reload.
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    StoreState& state = Loaded();
    state.values[key] = value;
    state.dirty = true;
}

bool SettingsStore::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void SettingsStore::DeleteKey(const std::string& key) {
    StoreState& state = Loaded();
    // Deleting an unknown key leaves the state clean, so it does not cause a write.
    if (state.values.erase(key) > 0) state.dirty = true;
}

// The next Save writes an empty object over the file; the file itself is not removed. A write
// block stays in force.
void SettingsStore::DeleteAll() {
    StoreState& state = Loaded();
    state.values = Json::object();
    state.dirty = true;
}

bool SettingsStore::Save() {
    StoreState& state = State();
    // With nothing loaded or nothing changed there is nothing to lose, so this succeeds even when
    // writing is blocked.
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

// Reads at once, where Reset waits for the next access. Both also lift a write block, which the
// new load sets again if the file still cannot be read or moved.
void SettingsStore::Reload() {
    State() = StoreState{};
    Loaded();
}

void SettingsStore::Reset() { State() = StoreState{}; }

}  // namespace engine
