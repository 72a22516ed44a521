#pragma once
// The install-attribution SDK stand-in. Connections and events go to the analytics sink
// (kind "attribution"), so nothing is recorded without the player's consent (Analytics::SetConsent);
// the API key identifies the instance and is never written anywhere.
#include <string>
#include <vector>

namespace engine {

enum class AppStoreType { unspecified, googleplay, amazon, other };

class Attribution {
public:
    // One instance per API key, kept for the run.
    static Attribution& getInstance(const std::string& apiKey);

    void SetAppStoreType(AppStoreType type);
    void OptIn();
    void OptOut();
    // These parameters are left out of what the instance reports.
    void OptOutParams(const std::vector<std::string>& names);
    void Connect();
    void SendEvent(const std::string& name);
    void SendEvent(const std::string& name, const std::string& value);

    AppStoreType appStoreType() const { return storeType_; }
    bool optedIn() const { return optedIn_; }
    const std::vector<std::string>& optedOutParams() const { return optedOutParams_; }
    int connectCount() const { return connects_; }

    static void Reset();  // forgets every instance

private:
    void Record(const std::string& action, const std::string& name, const std::string* value);

    int index_ = 0;  // order of creation, to tell instances apart without showing the key
    AppStoreType storeType_ = AppStoreType::unspecified;
    bool optedIn_ = false;
    std::vector<std::string> optedOutParams_;
    int connects_ = 0;
};

}  // namespace engine
