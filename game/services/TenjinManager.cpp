/*
 * Connects to the attribution service and forwards purchase and start events to it. TenjinConnect
 * loads the key into api_Key, and the senders use that field as their gate: while it is empty,
 * nothing goes to attribution.
 */
#include "game/services/TenjinManager.h"

#include "engine/core/Debug.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "game/frame/GameConfig.h"
#include "game/frame/data/ShopOffers.h"
#include "game/shop/Purchaser.h"

namespace {
engine::Attribution& Service(const std::string& apiKey) { return engine::Attribution::getInstance(apiKey); }
}  // namespace

void TenjinManager::Start() { TenjinConnect(); }

void TenjinManager::OnApplicationPause(bool paused) {
    if (!paused) TenjinConnect();
}

void TenjinManager::TenjinConnect() {
    // The key is looked up once and kept. If the lookup throws, api_Key stays empty and the next
    // return from a pause tries again.
    if (api_Key.empty()) {
        try {
            api_Key = GameConfig::AttributionApiKey();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Install attribution not connected: ") + e.what());
            return;
        }
    }
    engine::Attribution& instance = Service(api_Key);
    // Store type and privacy options are set before Connect so that the connection uses them.
    instance.SetAppStoreType(engine::AppStoreType::googleplay);
    instance.OptIn();
    instance.OptOutParams({"locale"});
    instance.Connect();
}

void TenjinManager::SendStartGameEvent(int count) {
    if (!api_Key.empty()) Service(api_Key).SendEvent("StartGame", std::to_string(count));
    // Sent even without an attribution key.
    engine::Analytics::CustomEvent("StartGame", static_cast<double>(count), 1, "");
}

void TenjinManager::SendBuyBeginnerPackage(int index) {
    const IAPSettings* settings = Purchaser::instance().iapSettings;
    // The index must name an existing set; with two sets, 0 and 1 pass while -1 and 2 send
    // nothing.
    if (api_Key.empty() || !settings || index < 0 || index >= static_cast<int>(settings->beginnerPackSets.size())) return;
    const BeginnerPackSet* set = settings->beginnerPackSets[static_cast<size_t>(index)];
    if (set) Service(api_Key).SendEvent("IAP_beginnerPackage", set->publicPackageName);
}

void TenjinManager::SendBuyGemsEvent(const std::string& offerName, int count) {
    if (!api_Key.empty()) Service(api_Key).SendEvent("IAP_gems_" + offerName, std::to_string(count));
}

void TenjinManager::SendBuyItemEvent(const std::string& itemName) {
    if (!api_Key.empty()) Service(api_Key).SendEvent("IAP_specialOffer", itemName);
}

void TenjinManager::SendBuyRecoveryPackage() {
    if (!api_Key.empty()) Service(api_Key).SendEvent("IAP_recoveryPackage");
}
