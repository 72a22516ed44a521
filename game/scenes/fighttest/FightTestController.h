#pragma once
// What the fight-test scene's buttons do: it drives every fight operation of the two fighters the
// way the fights will (spawn set-up, attacks with their landing callback, hits, bashes with the
// alert, thrown items, the flashbang's stun, med-kits, win and loss), deals the damage so the red
// flash and the numbers show, and plays the sounds. The scene builder makes the widgets and fills
// the fields; this component only reacts.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/data/EnemyData.h"
#include "game/frame/data/ItemKinds.h"

class AnimationController;

namespace game {

class FightTestController : public engine::Component {
public:
    engine::Ref<engine::Transform> arena;  // where the fighters stand
    engine::Vector3 survivorPosition{-0.8f, 0, 0};
    engine::Vector3 enemyPosition{0.8f, 0, 0};
    std::vector<const WeaponItemData*> weapons;  // the survivor's choice, "fist" first
    std::vector<const EnemyData*> enemies;
    std::vector<engine::Ref<engine::Image>> weaponChips;  // one per weapon, lit when chosen
    engine::Ref<engine::Text> matchupLabel;
    engine::Ref<engine::Text> enemyLabel;
    engine::Ref<engine::Text> timingLabel;
    engine::Ref<engine::Text> statusLabel;
    engine::Color chipColor;
    engine::Color chosenChipColor;

    void SelectWeapon(int index);
    void SelectEnemy(int index);
    void NextEnemy(int step) { SelectEnemy(enemyIndex_ + step); }
    void NewFight();

    void SurvivorAttack();
    void EnemyAttack();
    void SurvivorBash();
    void EnemyBash();
    void ThrowGrenade();
    void ThrowMolotov();
    void ThrowFlashbang();
    void UseMedkit();
    void Win();
    void Lose();
    // Plays every operation in turn with each weapon, over and over, until pressed again.
    void ToggleDemo();

    AnimationController* survivor() const { return survivor_.get(); }
    AnimationController* enemy() const { return enemy_.get(); }
    const WeaponItemData* weapon() const { return weapons.empty() ? nullptr : weapons[static_cast<size_t>(weaponIndex_)]; }
    const EnemyData* enemyData() const { return enemies.empty() ? nullptr : enemies[static_cast<size_t>(enemyIndex_)]; }
    int hitsLanded() const { return hitsLanded_; }
    bool demoRunning() const { return demo_.IsRunning(); }

    void Start() override;

private:
    enum class Throw { None, Grenade, Molotov, Flashbang };

    void SpawnSurvivor();
    void SpawnEnemy();
    void PrepareSurvivorWeapon();
    bool Busy() const;
    void Attack(AnimationController* attacker, AnimationController* defender, WeaponType kind, float damage,
                const AudioData* hitSound, const std::string& who);
    void Land(AnimationController* target, float damage, bool special, const AudioData* hitSound);
    void OnThrowEvent();
    engine::Routine Bash(bool byEnemy);
    engine::Routine SpecialThenGuard(SpecialItemType kind, bool forSurvivor, Throw thrown);
    engine::Routine Flashbang();
    engine::Routine Fly(Throw thrown);
    engine::Routine WinRoutine();
    engine::Routine LoseRoutine();
    engine::Routine Demo();
    void RefreshLabels();
    void SetStatus(const std::string& text);
    float SurvivorDamage() const;
    float EnemyDamage() const;
    const AudioData* Sound(const char* name) const;

    engine::Ref<AnimationController> survivor_;
    engine::Ref<AnimationController> enemy_;
    int weaponIndex_ = 0;
    int enemyIndex_ = 0;
    int hitsLanded_ = 0;
    Throw pendingThrow_ = Throw::None;
    bool fightOver_ = false;
    engine::RoutineHandle demo_;
    engine::Tween stunTimer_;
};

}  // namespace game
