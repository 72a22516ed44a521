#pragma once
// Remote overrides of a few balance values of the survivor and of each enemy. In every model -1
// means "keep the definition's value". The start-up does not fetch: it puts the all-keep defaults in
// place (TemporaryDisableRC); the fetching path (Initialization) is complete all the same.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/Routine.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/frame/Singleton.h"

struct EnemyData;
struct PlayerStats;

namespace RemoteConfiguration {
struct Constants {
    static constexpr const char* PlayerSettingsKey = "PlayerSettings";
    static constexpr const char* EnemiesSettingsKey = "EnemiesSettings";
    static constexpr float InitialValue = -1;
};
}  // namespace RemoteConfiguration

struct RCPlayerModel {
    float StartHealthAmount = -1;
    float BaseDmgValue = -1;
};
HOLDOUT_JSON(RCPlayerModel, StartHealthAmount, BaseDmgValue)

struct RCEnemyModel {
    std::string EnemyName;
    float EnemyHealth = -1;
    float MinDmg = -1;
    float MaxDmg = -1;
    int Exp = -1;
};
HOLDOUT_JSON(RCEnemyModel, EnemyName, EnemyHealth, MinDmg, MaxDmg, Exp)

struct RCEnemiesModel {
    std::optional<std::vector<RCEnemyModel>> Enemies;  // missing unless the remote value has it
};
HOLDOUT_JSON(RCEnemiesModel, Enemies)

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    bool IsInitialized = false;

    const ::RCPlayerModel& RCPlayerModel() const { return playerModel_; }
    const ::RCEnemiesModel& RCEnemiesModel() const { return enemiesModel_; }

    // The default models, and initialised: what the start-up waits for.
    void TemporaryDisableRC();
    void SetDefaultValues();
    // Fetches from the service: defaults first; online, starts the services core and signs in; then
    // asks for a fetch, whose completion applies the values. A failed start keeps the defaults.
    engine::Task<> Initialization();
    engine::Task<bool> InitializeRemoteConfigAsync();
    void ApplyRemoteSettings(const engine::ConfigResponse& response);
    void SetRCData();
    void SetPlayerRCData();
    void SetEnemyRCData();
    void SetPalyerToUseDefaultValues();
    void SetEnemiesoUseDefaultValues();

    void OnDestroy() override;

private:
    ::RCPlayerModel playerModel_;
    ::RCEnemiesModel enemiesModel_;
};

// Writes the survivor's effective start health and base damage into the definition.
class RCPlayerLogic {
public:
    explicit RCPlayerLogic(const PlayerStats* playerStats);
    void TryChangeStatsFromRC();
    void TryChangeHealthFromRC();
    void TryChangeDamageFromRC();

private:
    const PlayerStats* playerStats_;
    ::RCPlayerModel model_;
};

// Writes one enemy's effective health, damage range and experience into its definition.
class RCEnemiesLogic {
public:
    explicit RCEnemiesLogic(const EnemyData* enemyData);
    void TryChangeStatsFromRC();
    void TryChangeHealthPoints();
    void TryChangeMinDmg();
    void TryChangeMaxDmg();
    void TryChangeExp();

private:
    const EnemyData* enemyData_;
    std::optional<RCEnemyModel> model_;  // the first override with the enemy's name
};
