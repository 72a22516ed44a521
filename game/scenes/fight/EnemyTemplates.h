#pragma once
// The enemies as a designer would author them: one template per enemy look, "enemies/<skeleton>/<look>"
// (the `enemyPrefab` of the enemy definitions). Each is the enemy's object with its EnemyController
// and the collider the walker meets, its body (a fighter of the skeleton in that look, facing left)
// and the health bar over its head, hidden until a fight starts.
#include <string>
#include <vector>

namespace game {

struct EnemyLook {
    const char* skeleton;
    const char* look;  // the skeleton's skin
};

// Every shipped look.
const std::vector<EnemyLook>& EnemyLooks();
std::string EnemyTemplateName(const EnemyLook& look);

void RegisterEnemyTemplates();

}  // namespace game
