/*
 * Keeps one enemy's health, health bar, collider and special item counts in step during an
 * expedition. InitEnemy derives this state from the definition that SetEnemyData stored, so it has
 * to run after it. Damage flows through DoDmg, which updates health, bar, hit display and tutorial
 * event together and returns what is left, so a caller can react to a kill. Item counts live here
 * and not in the definition, so using an item leaves the definition untouched.
 */
#include "game/expeditions/fight/EnemyController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "game/expeditions/fight/IFightLocation.h"
#include "game/frame/AudioManager.h"
#include "game/player/AnimationController.h"
#include "game/quests/ExpeditionTutorial.h"
#include "game/services/RemoteConfigManager.h"

void EnemyController::Awake() {
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
}

void EnemyController::SetEnemyData(const EnemyData* data) {
    RCEnemiesLogic(data).TryChangeStatsFromRC();
    enemyData = data;
}

void EnemyController::InitEnemy() {
    HideHpBar();
    // Without a definition, both values are zero and the enemy counts as dead from the start.
    actualHealth = fullHp = enemyData ? enemyData->enemyHealthFromRC : 0;
    if (enemyData && enemyData->ovverideAnimations && animationController) {
        animationController->OverrideAttackAudio(enemyData->attack_audio);
        if (enemyData->OverrideAttackAnimationSettings)
            animationController->OverrideAttackAnim(*enemyData->OverrideAttackAnimationSettings);
        animationController->OverrideHitAnim(enemyData->overrideHitAnim);
        animationController->OverrideDeathAnim(enemyData->overrideDeathAnim);
        animationController->OverrideIdleAnim(enemyData->overrideIdleAnim);
    }
    // Cleared first, so that initialising the enemy again restores the full counts.
    specialItemsCount.clear();
    if (enemyData)
        for (const EnemySpecialItemUseSettings* entry : enemyData->specialItems) {
            if (HaveEntry(entry)) {
                // The same entry twice is a fault of the definition; the first count stands.
                engine::Debug::LogError("EnemyController: special item listed twice in " + enemyData->Id);
                continue;
            }
            specialItemsCount.emplace_back(entry, entry->count);
        }
    DisplayHp(1);
}

void EnemyController::StartFight() {
    if (fight) return;
    // Set before the location is told, so a call that comes back here during WhenFindEnemy does
    // nothing.
    fight = true;
    if (location) location->WhenFindEnemy(this);
}

void EnemyController::DisplayEnemy() {
    if (art) art->SetActive(true);
}

void EnemyController::HideEnemy() {
    if (art) art->SetActive(false);
}

void EnemyController::DisplayHpBar() {
    if (hpBar) hpBar->SetActive(true);
}

void EnemyController::HideHpBar() {
    if (hpBar) hpBar->SetActive(false);
}

void EnemyController::DisplayHp(float fraction) {
    if (fillImage) fillImage->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
}

float EnemyController::DoDmg(float value, bool isSpecialAttackDamage) {
    // Healing arrives as a negative value and plays no hit sound.
    if (value > 0 && enemyData && enemyData->being_hit_audio) AudioManager::instance().PlaySound(enemyData->being_hit_audio);
    const float full = enemyData ? enemyData->enemyHealthFromRC : fullHp;
    // With full health 40 and 30 left, a hit of 50 gives 0 and a value of -20 gives 40. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    actualHealth = std::clamp(actualHealth - value, 0.0f, std::max(full, 0.0f));
    // The check on fullHp avoids dividing by zero and shows an empty bar instead.
    DisplayHp(fullHp > 0 ? actualHealth / fullHp : 0);
    if (animationController) animationController->ShowDamage(value, isSpecialAttackDamage);
    if (ExpeditionTutorial::OnDoDamage.HasListeners()) ExpeditionTutorial::OnDoDamage.Invoke();
    return actualHealth;
}

void EnemyController::DeactivateEnemy() {
    HideHpBar();
    if (boxCollider2D) boxCollider2D->setEnabled(false);
}

void EnemyController::DeleteEnemy() { engine::Object::Destroy(gameObject()); }

// Returns entries that still have uses left, in the definition's order; used-up entries stay in
// the list with their count.
std::vector<const EnemySpecialItemUseSettings*> EnemyController::GetSpecialItemToDrow() const {
    std::vector<const EnemySpecialItemUseSettings*> result;
    for (const auto& [entry, count] : specialItemsCount)
        if (count > 0) result.push_back(entry);
    return result;
}

// Tells whether the entry is listed at all, even with no uses left, which is what the duplicate
// check needs. HaveItem asks for a remaining count.
bool EnemyController::HaveEntry(const EnemySpecialItemUseSettings* entry) const {
    return std::any_of(specialItemsCount.begin(), specialItemsCount.end(),
                       [entry](const auto& row) { return row.first == entry; });
}

bool EnemyController::HaveItem(const EnemySpecialItemUseSettings* entry) const {
    for (const auto& [e, count] : specialItemsCount)
        if (e == entry) return count > 0;
    return false;
}

// The count is not held at zero: a negative one reads as used up in HaveItem and
// GetSpecialItemToDrow. An entry that is not listed is ignored.
void EnemyController::RemoveItem(const EnemySpecialItemUseSettings* entry, int count) {
    for (auto& row : specialItemsCount)
        if (row.first == entry) row.second -= count;
}
