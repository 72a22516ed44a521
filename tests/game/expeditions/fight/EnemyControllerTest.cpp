// One enemy: its health stays within its bounds and its bar follows it, a hit shows the damage
// dealt (not the health removed), touching it twice starts one fight, and after a won fight it is
// out of the walker's way with its body left on the ground.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/towerdefense/DamageCanvas.h"
#include "game/towerdefense/DamageText.h"
#include "tests/game/expeditions/fight/FightFixture.h"

namespace {

using testing_support::FightTest;
using testing_support::GameHarness;

class EnemyControllerTest : public FightTest {
protected:
    // The number shown last over the enemy.
    static std::string LastNumber(const EnemyController* enemy) {
        engine::Transform* canvas = enemy->animationController->damageCanvas->transform();
        for (int i = canvas->childCount() - 1; i >= 0; --i)
            if (auto* number = canvas->GetChild(i)->gameObject()->GetComponent<DamageText>()) return number->text->text;
        return "";
    }
};

TEST_F(EnemyControllerTest, HealthStaysWithinItsBoundsAndTheNumberShowsTheDamageDealt) {
    struct Case {
        float health;
        float hit;
        float left;
        const char* shown;
    };
    const Case cases[] = {
        {0.2f, 0.3f, 0.0f, "-30"},   // more than is left: 0, and the blow's own number
        {0.0f, 0.1f, 0.0f, "-10"},   // a hit on a fallen enemy still shows
        {0.3f, 0.0f, 0.3f, "0"},     // nothing dealt, still a number
        {0.2f, -5.0f, 0.5f, "500"},  // a negative hit heals, up to full health
    };
    EnemyController* enemy = Place("looter");  // 0.5 full health
    ASSERT_FLOAT_EQ(enemy->fullHp, 0.5f);
    for (const Case& c : cases) {
        enemy->actualHealth = c.health;
        EXPECT_FLOAT_EQ(enemy->DoDmg(c.hit, false), c.left) << c.hit;
        EXPECT_FLOAT_EQ(enemy->fillImage->fillAmount, c.left / 0.5f) << c.hit;
        EXPECT_EQ(LastNumber(enemy), c.shown) << c.hit;
    }
}

TEST_F(EnemyControllerTest, AnEnemyIsMetOnceAndGetsOutOfTheWayAfterItsFight) {
    EnemyController* enemy = Place("scavenger");
    EXPECT_FALSE(enemy->hpBar->activeSelf()) << "hidden until the fight";
    EXPECT_FLOAT_EQ(enemy->fillImage->fillAmount, 1);
    enemy->StartFight();
    enemy->StartFight();
    EXPECT_EQ(location.found, 1);
    EXPECT_TRUE(enemy->fight);
    EXPECT_TRUE(enemy->hpBar->activeSelf());
    enemy->DeactivateEnemy();
    EXPECT_FALSE(enemy->hpBar->activeSelf());
    EXPECT_FALSE(enemy->boxCollider2D->enabled());
    EXPECT_TRUE(enemy->art->activeInHierarchy());
}

TEST_F(EnemyControllerTest, EveryLocationEnemyWearsItsOwnLook) {
    std::set<const EnemyData*> enemies;
    for (const LocationSettingsData* location : GameDataLoader::Get().locationGameData.locations) {
        for (const auto& e : location->locationEnemys) enemies.insert(e.enemy);
        for (const auto& b : location->bosess) enemies.insert(b.enemy);
    }
    ASSERT_FALSE(enemies.empty());
    std::set<std::string> looks;
    for (const EnemyData* data : enemies) {
        EnemyController* enemy = Place(data->Id);
        ASSERT_NE(enemy, nullptr) << data->Id;
        const engine::Skin* skin = enemy->animationController->skeletonAnimation->Skeleton()->Skin();
        ASSERT_NE(skin, nullptr) << data->Id;
        EXPECT_EQ(skin->Name(), data->Id);
        EXPECT_TRUE(looks.insert(data->enemyPrefab).second) << data->Id << " shares its look";
        enemy->DeleteEnemy();
    }
    game.Step();
    EXPECT_FALSE(GameHarness::Logged("has no skin"));
}

}  // namespace
