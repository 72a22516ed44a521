#pragma once
// A fight on a later run's loaded game: the survivor (armed from its hands) against an enemy made
// from its template, with a stand-in location that sets the fight up as a location does and records
// what the fight tells it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/Files.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/expeditions/fight/EnemyController.h"
#include "game/expeditions/fight/FightController.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/items/EquipmentManager.h"
#include "game/player/AnimationController.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/characters/FighterTemplates.h"
#include "game/services/RemoteConfigManager.h"
#include "tests/support/LaterRunTest.h"

namespace testing_support {

class FakeFightLocation : public IFightLocation {
public:
    FightController* fight = nullptr;
    AnimationController* survivor = nullptr;
    int found = 0;
    std::vector<EnemyController*> wins;
    int deaths = 0;
    std::vector<SlotItem*> confirmed;
    int confirms = 0;
    bool walkerFighting = false;
    RandomBuffTable buffs;

    // As the location run does when the survivor touches an enemy.
    void WhenFindEnemy(EnemyController* enemy) override {
        ++found;
        fight->SetActualEnemy(enemy);
        fight->SetEnemyAnimationController(enemy->animationController.get());
        const WeaponItemData* weapon = EquipmentManager::instance().GetEquipedWeapon();
        survivor->SetWeapon(weapon, weapon ? weapon->audioData : nullptr, 0);
        fight->SetPlayerAnimationController(survivor);
        fight->StartFight();
    }
    void WhenWin(EnemyController* enemy) override { wins.push_back(enemy); }
    void WhenDeath() override { ++deaths; }
    void WhenConfirmEndFight(const std::vector<SlotItem*>& slots) override {
        ++confirms;
        confirmed = slots;
    }
    void SetWalkerFight(bool value) override { walkerFighting = value; }
    const RandomBuffTable& RandomBuffModel() const override { return buffs; }
};

class FightTest : public LaterRunTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        LaterRunTest::SetUp();
        engine::Analytics::SetConsent(true);
        StartLaterRun();
        if (HasFatalFailure()) return;
        FinishSetUp();
    }
    // The fight controller, the stand-in location and the survivor, once the game is loaded.
    void FinishSetUp() {
        // The loading scene goes a few frames after the load, with whatever was made in it.
        ASSERT_TRUE(game.StepUntil([] { return !engine::SceneManager::GetSceneByName("Loading"); }));
        fight = engine::GameObject::Create("FightController")->AddComponent<FightController>();
        fight->location = &location;
        location.fight = fight;
        engine::GameObject* go = engine::Templates::Instantiate("characters/survivor", nullptr, engine::Vector3{-0.8f, 0, 0});
        survivor = go->GetComponent<AnimationController>();
        location.survivor = survivor;
    }

    static const ItemData* Item(const std::string& id) { return GameDataManager::instance().TryGetItemDataById(id); }
    static const WeaponItemData* Weapon(const std::string& id) { return dynamic_cast<const WeaponItemData*>(Item(id)); }
    static const EnemyData* Enemy(const std::string& id) { return GameDataLoader::Get().FindAs<EnemyData>("enemies", id); }
    static PlayerManager& Player() { return PlayerManager::instance(); }

    // Puts the weapon into the survivor's hands.
    static void Equip(const std::string& id) {
        const ItemData* pushedOut = nullptr;
        float condition = 1;
        int count = 0;
        EquipmentManager::instance().AddToOnHand(Item(id), 1, 1, pushedOut, condition, count);
    }

    // The remote configuration the service would deliver, fetched and taken.
    void FetchRemote(const std::string& json) {
        engine::Files::WriteAllText(engine::Files::Combine(engine::DataFolder::Path(), engine::RemoteConfig::RemoteFileName),
                                    json);
        engine::RemoteConfig::FetchConfigs();
        game.Step(3);
        RemoteConfigManager::instance().SetRCData();
        RCPlayerLogic(Player().playerStats).TryChangeStatsFromRC();
    }

    // Places the enemy as a location does (definition, health, weapon in guard), not yet met.
    EnemyController* Place(const std::string& id, float x = 0.8f) {
        const EnemyData* data = Enemy(id);
        EXPECT_NE(data, nullptr) << id;
        engine::GameObject* go = engine::Templates::Instantiate(data->enemyPrefab, nullptr, engine::Vector3{x, 0, 0});
        auto* enemy = go->GetComponent<EnemyController>();
        enemy->location = &location;
        enemy->SetEnemyData(data);
        enemy->InitEnemy();
        AnimationController* body = enemy->animationController.get();
        body->SetWeapon(data->weapon, data->weapon->audioData, game::kEnemySortingOffset);
        body->DisplayWeapon(true);
        body->PlayIdleWeaponAnim();
        return enemy;
    }

    // Places the enemy and lets the survivor touch it.
    EnemyController* Meet(const std::string& id) {
        EnemyController* enemy = Place(id);
        enemy->StartFight();
        return enemy;
    }

    void Seconds(double s) { game.StepSeconds(s); }

    FakeFightLocation location;
    FightController* fight = nullptr;
    AnimationController* survivor = nullptr;
};

}  // namespace testing_support
