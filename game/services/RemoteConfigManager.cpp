/*
 * Keeps one model of overrides for the player and one for enemies, and turns them into effective
 * stats. The manager fills the models from defaults or, after a fetch, from the remote settings;
 * the two logic classes read them when constructed, pick override or definition value per stat,
 * and write the result to the definition. Fill the models before constructing a logic object,
 * since it keeps its own copy of what it found.
 */
#include "game/services/RemoteConfigManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/frame/data/EnemyData.h"
#include "game/frame/data/PlayerStats.h"

namespace {

// Parses one remote setting into a model. A missing key is read as an empty object, and a parse
// failure is logged.
template <class Model>
Model ReadModel(const char* key) {
    Model model;
    std::string error;
    if (!engine::TryFromJson(engine::RemoteConfig::GetJson(key, "{}"), model, &error)) {
        engine::Debug::LogError(std::string("Remote setting ") + key + " is unreadable; keeping the defaults: " + error);
        // A new model, because the failed parse may have filled part of the first one.
        return Model{};
    }
    return model;
}

// The comparison is exact: -1 keeps the definition's value, while -0.5 or 0 counts as an override.
bool Overrides(float value) { return value != RemoteConfiguration::Constants::InitialValue; }
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void RemoteConfigManager::TemporaryDisableRC() {
    SetPalyerToUseDefaultValues();
    SetEnemiesoUseDefaultValues();
    IsInitialized = true;
}

void RemoteConfigManager::SetDefaultValues() {
    SetPalyerToUseDefaultValues();
    SetEnemiesoUseDefaultValues();
}

engine::Task<> RemoteConfigManager::Initialization() {
    // Set before the first wait, so readers find default models while the services start.
    SetDefaultValues();
    if (engine::Reachability::IsInternetReachable()) {
        const bool started = co_await InitializeRemoteConfigAsync();
        // Nothing is fetched after a failed start. Offline, the start is skipped but the fetch
        // below is still requested.
        if (!started) co_return;
    }
    // Removing this owner first keeps a second call from applying each response twice; the handler
    // is attached before the fetch so that its completion is not missed.
    engine::RemoteConfig::FetchCompleted().RemoveOwner(this);
    engine::RemoteConfig::FetchCompleted().Add([this](const engine::ConfigResponse& r) { ApplyRemoteSettings(r); }, this);
    engine::RemoteConfig::FetchConfigs();
}

engine::Task<bool> RemoteConfigManager::InitializeRemoteConfigAsync() {
    const bool started =
        co_await engine::ServicesCore::InitializeAsync(engine::InitializationOptions().SetEnvironmentName("production"));
    if (!started) co_return false;
    if (!engine::Authentication::IsSignedIn()) {
        const bool signedIn = co_await engine::Authentication::SignInAnonymouslyAsync();
        if (!signedIn) co_return false;
    }
    co_return true;
}

void RemoteConfigManager::ApplyRemoteSettings(const engine::ConfigResponse& response) {
    // Set whatever the origin, so a response that brings only defaults also counts as initialised.
    IsInitialized = true;
    switch (response.requestOrigin) {
        case engine::ConfigOrigin::Default:
            engine::Debug::Log("No settings loaded this session; using default values.");
            SetDefaultValues();
            break;
        case engine::ConfigOrigin::Cached:
            engine::Debug::Log("No settings loaded this session; using cached values from prevoius session.");
            SetPlayerRCData();
            SetEnemyRCData();
            break;
        case engine::ConfigOrigin::Remote:
            engine::Debug::Log("New settings loaded this session.");
            SetPlayerRCData();
            SetEnemyRCData();
            break;
    }
}

void RemoteConfigManager::SetRCData() {
    SetPlayerRCData();
    SetEnemyRCData();
}

void RemoteConfigManager::SetPlayerRCData() {
    playerModel_ = ReadModel<::RCPlayerModel>(RemoteConfiguration::Constants::PlayerSettingsKey);
}

void RemoteConfigManager::SetEnemyRCData() {
    enemiesModel_ = ReadModel<::RCEnemiesModel>(RemoteConfiguration::Constants::EnemiesSettingsKey);
}

void RemoteConfigManager::SetPalyerToUseDefaultValues() { playerModel_ = ::RCPlayerModel{}; }
void RemoteConfigManager::SetEnemiesoUseDefaultValues() { enemiesModel_ = ::RCEnemiesModel{}; }

void RemoteConfigManager::OnDestroy() { engine::RemoteConfig::FetchCompleted().RemoveOwner(this); }

// The model is copied, so settings fetched later need a new object to take effect.
RCPlayerLogic::RCPlayerLogic(const PlayerStats* playerStats)
    : playerStats_(playerStats), model_(RemoteConfigManager::instance().RCPlayerModel()) {}

void RCPlayerLogic::TryChangeStatsFromRC() {
    TryChangeHealthFromRC();
    TryChangeDamageFromRC();
}

void RCPlayerLogic::TryChangeHealthFromRC() {
    if (!playerStats_) return;
    const float value = Overrides(model_.StartHealthAmount) ? model_.StartHealthAmount : playerStats_->startHealthAmount;
    // The clamp covers both sources: an override of 1.5 becomes 1, and -0.5 becomes 0.
    playerStats_->SetStartHealthAmountFromRC(Clamp01(value));
}

void RCPlayerLogic::TryChangeDamageFromRC() {
    if (!playerStats_) return;
    const float value = Overrides(model_.BaseDmgValue) ? model_.BaseDmgValue : playerStats_->baseDmgValue;
    playerStats_->SetBaseDmgValueFromRC(Clamp01(value));
}

RCEnemiesLogic::RCEnemiesLogic(const EnemyData* enemyData) : enemyData_(enemyData) {
    const auto& enemies = RemoteConfigManager::instance().RCEnemiesModel().Enemies;
    if (!enemyData_ || !enemies) return;
    // The first entry with the name wins. Without a match model_ stays empty and each stat falls
    // back to the definition.
    for (const auto& enemy : *enemies) {
        if (enemy.EnemyName != enemyData_->enemyName) continue;
        model_ = enemy;
        return;
    }
}

void RCEnemiesLogic::TryChangeStatsFromRC() {
    TryChangeHealthPoints();
    TryChangeMinDmg();
    TryChangeMaxDmg();
    TryChangeExp();
}

void RCEnemiesLogic::TryChangeHealthPoints() {
    if (!enemyData_) return;
    // The result goes to a separate field, so the base value stays available for another pass.
    // Health is not clamped, unlike the damage values.
    enemyData_->enemyHealthFromRC = model_ && Overrides(model_->EnemyHealth) ? model_->EnemyHealth : enemyData_->enemyHealth;
}

void RCEnemiesLogic::TryChangeMinDmg() {
    if (!enemyData_) return;
    enemyData_->minDmgFromRC = Clamp01(model_ && Overrides(model_->MinDmg) ? model_->MinDmg : enemyData_->minDmg);
}

void RCEnemiesLogic::TryChangeMaxDmg() {
    if (!enemyData_) return;
    enemyData_->maxDmgFromRC = Clamp01(model_ && Overrides(model_->MaxDmg) ? model_->MaxDmg : enemyData_->maxDmg);
}

void RCEnemiesLogic::TryChangeExp() {
    if (!enemyData_) return;
    enemyData_->expFromRC = model_ && model_->Exp != -1 ? model_->Exp : enemyData_->exp;
}
