#pragma once
// One enemy standing on a location: its definition, its health with the bar over its head, its
// skeleton, its collider and the special items its definition gives it. The location run spawns it
// ahead of the survivor (`SetEnemyData`, then `InitEnemy`); the walker shows it and calls
// `StartFight` when it touches it; the fight controller deals damage to it and removes it after the
// fight. An enemy that wins stays where it stands. Every hit it takes is told to the first
// expedition's script.
#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "game/frame/data/EnemyData.h"

class AnimationController;
class IFightLocation;

class EnemyController : public engine::Component {
public:
    bool fight = false;  // a fight with this enemy has been started; set once
    float actualHealth = 0;
    float fullHp = 0;
    const EnemyData* enemyData = nullptr;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::GameObject> hpBar;
    engine::Ref<engine::GameObject> art;
    engine::Ref<AnimationController> animationController;
    engine::Ref<engine::Transform> movingObject;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    // Remaining count of each special item of the definition, in the definition's order.
    std::vector<std::pair<const EnemySpecialItemUseSettings*, int>> specialItemsCount;
    bool isColid = false;
    // The location run the enemy stands on; set by the location when it spawns the enemy.
    IFightLocation* location = nullptr;

    void Awake() override;

    // Remote configuration's values onto the definition first, then the definition is kept.
    void SetEnemyData(const EnemyData* data);
    void InitEnemy();
    // The first call tells the location this enemy was met (which starts the fight); later calls do
    // nothing.
    void StartFight();
    void DisplayEnemy();
    void HideEnemy();
    void DisplayHpBar();
    void HideHpBar();
    void DisplayHp(float fraction);
    // Takes damage (a negative value heals, up to full health) and returns the health left.
    float DoDmg(float value, bool isSpecialAttackDamage);
    float GetCurrentHp() const { return actualHealth; }
    // After a won fight: bar hidden and collider off, so the walker no longer meets it; the body
    // stays on the ground.
    void DeactivateEnemy();
    void DeleteEnemy();
    std::vector<const EnemySpecialItemUseSettings*> GetSpecialItemToDrow() const;
    bool HaveItem(const EnemySpecialItemUseSettings* entry) const;
    void RemoveItem(const EnemySpecialItemUseSettings* entry, int count);

private:
    bool HaveEntry(const EnemySpecialItemUseSettings* entry) const;
};
