#pragma once
// Build settings of the game, kept in assets/config/holdout.json rather than in the code:
//   saveCipherKey     the save files' key, 8 ASCII characters (every build that must read earlier
//                     saves uses the same value)
//   privacyPolicyUrl  the privacy-policy page the consent panels open
//   adsAppKey         the advertising SDK's application key
//   attributionApiKey the install-attribution service's API key
#include <string>

class GameConfig {
public:
    static constexpr const char* FileName = "config/holdout.json";

    // Throws engine::Exception naming the file and what is wrong with the value. The message never
    // holds the key itself.
    static std::string SaveCipherKey();
    static std::string PrivacyPolicyUrl();
    static std::string AdsAppKey();
    static std::string AttributionApiKey();
    // True when the key can be used; otherwise `error` says why.
    static bool CheckSaveCipherKey(std::string* error);
};
