/*
 * Serves the build settings from a JSON object on disk, one string per key. The parsed object is
 * cached with its path, and every getter goes through Text, which throws on a missing key or a
 * value that is not a string. The save key is checked for its form as well, and CheckSaveCipherKey
 * turns what that throws into a bool and a message.
 */
#include "game/frame/GameConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/Errors.h"
#include "engine/json/Json.h"
#include "engine/persistence/Files.h"

namespace {

struct CachedConfig {
    std::string path;
    engine::Json json;
};

// Read once per assets folder; tests may point the game at another folder.
const engine::Json& Config() {
    static CachedConfig cache;
    const std::string path = engine::Resources::PathOf(GameConfig::FileName);
    if (cache.path != path) {
        std::string text;
        if (!engine::Files::TryReadAllText(path, text)) throw engine::IOException("Cannot read the game settings " + path);
        try {
            engine::Json json = engine::Json::parse(text);
            if (!json.is_object()) throw engine::FormatException("not a JSON object");
            cache.json = std::move(json);
        } catch (const std::exception& e) {
            throw engine::FormatException("The game settings " + path + " are not valid: " + e.what());
        }
        // Set last, so a failed read or parse leaves the old path and object as a pair and the
        // next call tries the file again.
        cache.path = path;
    }
    return cache.json;
}

std::string Text(const char* key) {
    const engine::Json& json = Config();
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string())
        throw engine::FormatException(std::string("The game settings ") + engine::Resources::PathOf(GameConfig::FileName) +
                                      " have no text \"" + key + "\"");
    return it->get<std::string>();
}

}  // namespace

std::string GameConfig::SaveCipherKey() {
    std::string key = Text("saveCipherKey");
    // size() counts bytes, so eight letters of which one is an accented UTF-8 letter make nine
    // bytes and fail here.
    bool ascii = key.size() == 8;
    for (unsigned char c : key) ascii = ascii && c >= 0x20 && c < 0x7F;
    if (!ascii)
        throw engine::FormatException(std::string("The game settings ") + engine::Resources::PathOf(FileName) +
                                      ": \"saveCipherKey\" must be exactly 8 printable ASCII characters");
    return key;
}

std::string GameConfig::PrivacyPolicyUrl() { return Text("privacyPolicyUrl"); }

std::string GameConfig::AdsAppKey() { return Text("adsAppKey"); }

std::string GameConfig::AttributionApiKey() { return Text("attributionApiKey"); }

bool GameConfig::CheckSaveCipherKey(std::string* error) {
    try {
        (void)SaveCipherKey();
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}
