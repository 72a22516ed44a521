#pragma once
// The fight arena of the development scene "Fight": a location run cut down to its fights, so a
// fight can be watched and tested without a location. It stands in for the location on the fight's
// side: it places one enemy at a time on a wasteland road, walks the survivor up to it (touching it
// starts the fight, as on a location), shows the survivor's bars in their fight layout, opens the
// win panel with the enemy's experience and drop, puts the drop into the backpack on "TAKE" and
// places the next enemy of the list; after a death the survivor gets up again and the fight goes
// on. The skill buttons wait locked under the name plate and work once the fight is on. The arrows of the name plate choose the enemy and "FIGHT!" sends the survivor to it; they
// are hidden from then until the next enemy waits.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"
#include "game/expeditions/fight/IFightLocation.h"

class AnimationController;
class EnemyController;
class FightController;
class FightSlotsController_UI;
class SkillsPanel_UI;
class WinPanel_UI;
struct EnemyData;

namespace game {

class FightArena : public engine::Component, public IFightLocation {
public:
    engine::Ref<engine::Transform> world;  // where the fighters stand
    engine::Ref<FightController> fightController;
    engine::Ref<WinPanel_UI> winPanel;
    engine::Ref<SkillsPanel_UI> skillsPanel;
    // The consumables bar, shown here in every fight and counted at its start.
    engine::Ref<FightSlotsController_UI> fightSlots;
    engine::Ref<engine::Text> enemyName;
    engine::Ref<engine::Text> enemyInfo;
    engine::Ref<engine::GameObject> namePlate;
    engine::Ref<engine::GameObject> choiceButtons;  // the arrows and "FIGHT!"
    engine::Ref<engine::GameObject> defeatBanner;
    std::vector<const EnemyData*> enemies;
    float survivorStartX = -1.35f;
    float survivorFightX = -0.8f;
    float enemyX = 0.85f;

    void Start() override;
    void OnDestroy() override;

    // The name plate's arrows and its "FIGHT!" button.
    void NextEnemy(int step);
    void Go();
    // The defeat banner's button.
    void TryAgain();

    // --- the location's side of the fight ------------------------------------------------------
    void WhenFindEnemy(EnemyController* enemy) override;
    void WhenWin(EnemyController* enemy) override;
    void WhenDeath() override;
    void WhenConfirmEndFight(const std::vector<SlotItem*>& slots) override;
    void SetWalkerFight(bool value) override { walkerFighting_ = value; }
    const RandomBuffTable& RandomBuffModel() const override { return buffs_; }

    AnimationController* survivor() const { return survivor_.get(); }
    EnemyController* enemy() const { return enemy_.get(); }
    bool walkerFighting() const { return walkerFighting_; }
    bool walking() const { return walk_.IsRunning(); }
    int enemyIndex() const { return enemyIndex_; }

private:
    void SpawnSurvivor();
    void PlaceEnemy();
    void RefreshPlate();
    // The skill buttons: shown and locked while the survivor waits, usable in the fight.
    void ShowSkills(bool fighting);
    engine::Routine WalkToEnemy();

    engine::Ref<AnimationController> survivor_;
    engine::Ref<EnemyController> enemy_;
    engine::RoutineHandle walk_;
    int enemyIndex_ = 0;
    bool walkerFighting_ = false;
    RandomBuffTable buffs_;  // no expedition buffs in the arena
};

}  // namespace game
