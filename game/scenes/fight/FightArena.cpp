/*
 * Runs a series of duels on one spot: it spawns the survivor, places one enemy of the list at a
 * time and plays the location's part toward the fight code. Go walks the survivor up and starts
 * the enemy's fight; WhenFindEnemy arms the survivor and starts the fight controller; WhenWin and
 * WhenDeath show the outcome. After a win WhenConfirmEndFight brings the next enemy through
 * PlaceEnemy, which also resets the survivor, while TryAgain goes on with the same one.
 */
#include "game/scenes/fight/FightArena.h"

#include <fmt/format.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Templates.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "game/expeditions/fight/EnemyController.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/fight/FightSlotsController_UI.h"
#include "game/expeditions/fight/WinPanel_UI.h"
#include "game/expeditions/skills/SkillsPanel_UI.h"
#include "game/frame/AudioManager.h"
#include "game/items/EquipmentManager.h"
#include "game/player/AnimationController.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/characters/FighterTemplates.h"

namespace game {

namespace {

// The survivor's walk: 0.9 world units a second keeps its feet planted.
constexpr float kWalkSpeed = 0.9f;

// May be null, so callers test it before reading a clip.
const AllAudio* Sounds() { return AudioManager::instance().GetAllAudio(); }

}  // namespace

void FightArena::Start() {
    // The survivor's HUD in its location layout: only the bars.
    PlayerManager::instance().SetFightUI();
    if (fightController) fightController->SetLocation(this);
    if (winPanel) winPanel->location = this;
    // The survivor has to come first: PlaceEnemy places nobody without one.
    SpawnSurvivor();
    PlaceEnemy();
}

// The controller and the win panel hold a pointer to this arena, cleared here so that they do not
// call into a destroyed object.
void FightArena::OnDestroy() {
    if (fightController) fightController->SetLocation(nullptr);
    if (winPanel) winPanel->location = nullptr;
}

void FightArena::SpawnSurvivor() {
    engine::GameObject* go = engine::Templates::Instantiate("characters/survivor", world.get());
    survivor_ = go ? go->GetComponent<AnimationController>() : nullptr;
    if (!survivor_) return;
    go->transform()->setLocalPosition({survivorStartX, 0, 0});
    // Dressed in the armour the survivor wears.
    if (engine::SkeletonAnimation* skeleton = survivor_->skeletonAnimation.get())
        PlayerManager::ApllayActualArmor(skeleton->Skeleton());
}

void FightArena::PlaceEnemy() {
    if (enemy_) enemy_->DeleteEnemy();
    enemy_ = nullptr;
    if (enemies.empty() || !survivor_) return;
    // The index must lie inside the list. NextEnemy and WhenConfirmEndFight wrap it before they
    // call here.
    const EnemyData* data = enemies[static_cast<size_t>(enemyIndex_)];
    engine::GameObject* go = engine::Templates::Instantiate(data->enemyPrefab, world.get());
    enemy_ = go ? go->GetComponent<EnemyController>() : nullptr;
    if (!enemy_) return;
    go->transform()->setLocalPosition({enemyX, 0, 0});
    // As a location places it: the definition, then its health and looks, then its weapon in guard.
    enemy_->location = this;
    enemy_->SetEnemyData(data);
    enemy_->InitEnemy();
    if (AnimationController* body = enemy_->animationController.get(); body && data->weapon) {
        body->SetWeapon(data->weapon, data->weapon->audioData, kEnemySortingOffset);
        body->DisplayWeapon(true);
        body->PlayIdleWeaponAnim();
    }
    RefreshPlate();
    // A walk still under way reads enemy_ afresh each frame, so it would carry on toward the new
    // enemy.
    walk_.Stop();
    // The survivor waits at the roadside, bare-handed, for "FIGHT!".
    survivor_->ResetBlockedAnimationState();
    // The equipped weapon is put in hand only in WhenFindEnemy.
    survivor_->SetWeapon(nullptr, nullptr, 0);
    survivor_->transform()->setLocalPosition({survivorStartX, 0, 0});
    survivor_->PlayIdleAnim();
    if (choiceButtons) choiceButtons->SetActive(true);
    ShowSkills(false);
    // The consumables bar comes with the fight, counted then.
    if (fightSlots) fightSlots->gameObject()->SetActive(false);
}

// Shows the panel in both states; only the lock differs, so the skills can be seen but not used
// before the fight.
void FightArena::ShowSkills(bool fighting) {
    SkillsPanel_UI* panel = skillsPanel.get();
    if (!panel) return;
    if (!panel->IsVisible()) panel->Show();
    panel->LockWhenNotFighting(!fighting);
}

void FightArena::Go() {
    // Ignores a press while a walk or a fight is on, which would start a second walk. An enemy
    // here also means there is a survivor, since PlaceEnemy needs one.
    if (!enemy_ || enemy_->fight || walk_.IsRunning()) return;
    if (choiceButtons) choiceButtons->SetActive(false);
    walk_ = StartCoroutine(WalkToEnemy());
}

engine::Routine FightArena::WalkToEnemy() {
    engine::Ref<AnimationController> walker = survivor_;
    engine::Transform* t = walker->transform();
    walker->PlayWalkAnim();
    // Either fighter may be destroyed between frames, so both are tested before `t` is read. At 60
    // frames a second a step is 0.9 / 60 = 0.015 units.
    while (walker && enemy_ && t->localPosition().x < survivorFightX) {
        t->setLocalPosition(t->localPosition() + engine::Vector3{kWalkSpeed * engine::Time::deltaTime(), 0, 0});
        co_await engine::NextFrame();
    }
    // The loop also ends when a fighter is gone, and then no fight may start.
    if (!walker || !enemy_) co_return;
    walker->PlayIdleAnim();
    enemy_->StartFight();
}

void FightArena::NextEnemy(int step) {
    if (enemies.empty() || walkerFighting_ || walk_.IsRunning() || (enemy_ && enemy_->fight)) return;
    const int n = static_cast<int>(enemies.size());
    // The remainder takes the sign of the left side in C++, so n is added before the second one:
    // from 0 with step -1 and n = 5, -1 becomes 4.
    enemyIndex_ = ((enemyIndex_ + step) % n + n) % n;
    PlaceEnemy();
}

void FightArena::RefreshPlate() {
    const EnemyData* data = enemy_ ? enemy_->enemyData : nullptr;
    if (enemyName) enemyName->text = data ? data->name : "";
    // Health is stored in hundredths of what is shown: 0.5 reads as 50 HP, with fractions cut off.
    if (enemyInfo && data)
        enemyInfo->text = fmt::format("{}  \u2022  {} HP  \u2022  {} XP", data->weapon ? data->weapon->name : "Fist",
                                      static_cast<int>(data->enemyHealthFromRC * 100), data->expFromRC);
}

// --- the location's side of the fight ------------------------------------------------------------

void FightArena::WhenFindEnemy(EnemyController* enemy) {
    FightController* fight = fightController.get();
    if (!fight || !enemy || !survivor_) return;
    // The controller is given the enemy, both animation controllers and the weapon in hand before
    // StartFight below.
    fight->SetActualEnemy(enemy);
    fight->SetEnemyAnimationController(enemy->animationController.get());
    const WeaponItemData* weapon = EquipmentManager::instance().GetEquipedWeapon();
    if (weapon)
        survivor_->SetWeapon(weapon, weapon->audioData, 0);
    else
        survivor_->SetWeapon(nullptr, Sounds() ? Sounds()->walka : nullptr, 0);
    fight->SetPlayerAnimationController(survivor_.get());
    if (Sounds()) AudioManager::instance().PlayMusic(Sounds()->fight_shortLoop, true);
    PlayerManager::instance().ActivPlayerFightUI(true);
    if (FightSlotsController_UI* slots = fightSlots.get()) {
        slots->gameObject()->SetActive(true);
        slots->RefreshInfoAboutFightSlots();
        slots->HideAdButtons(true);
    }
    fight->StartFight();
    fight->SetCanUseSpecialItemFromAd(true);
    ShowSkills(true);
}

void FightArena::WhenWin(EnemyController* enemy) {
    AudioManager& audio = AudioManager::instance();
    if (Sounds()) {
        // Paused by name, which has to match the clip started in WhenFindEnemy.
        audio.PauseMusic("fight_shortLoop");
        audio.PlayMusic(Sounds()->fight_win);
    }
    PlayerManager::instance().ActivPlayerFightUI(false);
    if (winPanel && enemy && enemy->enemyData) winPanel->DisplayWinInfo(enemy->enemyData->expFromRC, enemy->enemyData->dropItems);
}

void FightArena::WhenDeath() {
    AudioManager::instance().PauseMusic("fight_shortLoop");
    PlayerManager::instance().ActivPlayerFightUI(false);
    // Started on the survivor, not on the arena, so the routine belongs to the object it animates.
    if (survivor_) survivor_->StartCoroutine(survivor_->PLayDeathAnimCourentine());
    if (defeatBanner) defeatBanner->SetActive(true);
}

void FightArena::WhenConfirmEndFight(const std::vector<SlotItem*>&) {
    // No found-items area here: the drop goes straight into the backpack.
    if (winPanel) winPanel->AddDropToBackpack();
    PlayerManager::instance().ActivPlayerFightUI(true);
    // The panel closes after this; the next enemy of the list steps up.
    if (enemies.empty()) return;
    // After the last enemy the list starts over; with a single one, the same enemy comes again.
    enemyIndex_ = (enemyIndex_ + 1) % static_cast<int>(enemies.size());
    PlaceEnemy();
}

void FightArena::TryAgain() {
    if (defeatBanner) defeatBanner->SetActive(false);
    PlayerManager& player = PlayerManager::instance();
    // Health is refilled before the fight resumes, so the survivor does not re-enter it at zero.
    // PlaceEnemy is not called, so the enemy stays.
    player.SetHealth(player.GetMaxHealthAmount());
    player.UpdatePlayerStatsDisplay();
    if (fightController) fightController->StartFightAfterDie();
    player.ActivPlayerFightUI(true);
    ShowSkills(true);
}

}  // namespace game
