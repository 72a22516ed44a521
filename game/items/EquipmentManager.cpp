#include "game/items/EquipmentManager.h"

#include "game/expeditions/ExpeditionsManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"

void EquipmentManager::InitEquipmentManager() {
    GameManager::instance().RegisterOnMainSceneRun([this] {
        if (readyRoutine_) StopCoroutine(readyRoutine_);
        readyRoutine_ = StartCoroutine(AfterAsignVariables());
    });
}

engine::Routine EquipmentManager::AfterAsignVariables() {
    // The waits for the four containers come with them; with none yet the hub is ready at once.
    isReady = true;
    co_return;
}

void EquipmentManager::LoadStorage() {}
void EquipmentManager::LoadBackpack() {}
void EquipmentManager::LoadOnHand() {}
void EquipmentManager::SaveStorage() {}
void EquipmentManager::SaveBacpack() {}
void EquipmentManager::SaveOnHand() {}

void EquipmentManager::LoadRecipes() {
    for (const auto& row : UserPreferences::instance().playerData.savedRecipes.GetData()) AddRecipe(row.recipeId, row.count);
}

void EquipmentManager::SaveRecipes() {
    auto& store = UserPreferences::instance().playerData.savedRecipes;
    for (const auto& [id, count] : recipes) store.SaveRow({id, count});
}

int EquipmentManager::AddToStorage(const ItemData* item, int count, bool addFromQuestInExpedition) { return count; }

int EquipmentManager::AddToBackpack(const ItemData* item, int count, float condition, bool canAddToFountItems) {
    return count;
}

void EquipmentManager::RemoveItemsFromBackPack(const ItemCountTable& itemsToRemove, bool tempDisabledGatherItems) {
    auto& tally = ExpeditionsManager::instance().AcquiredEquipmentInExpedition;
    const bool held = tally.ChangeItemsOnFinish;
    if (tempDisabledGatherItems) tally.ChangeItemsOnFinish = true;
    // The units themselves leave the backpack once the backpack exists (items issue).
    if (tempDisabledGatherItems) tally.ChangeItemsOnFinish = held;
}

void EquipmentManager::AddItemsToBackpack(const ItemCountTable& itemsToAdd, bool tempDisabledGatherItems) {
    auto& tally = ExpeditionsManager::instance().AcquiredEquipmentInExpedition;
    const bool held = tally.ChangeItemsOnFinish;
    if (tempDisabledGatherItems) tally.ChangeItemsOnFinish = true;
    for (const auto& [item, count] : itemsToAdd)
        if (count != 0) AddToBackpack(item, count, 1.0f, true);
    if (tempDisabledGatherItems) tally.ChangeItemsOnFinish = held;
}

void EquipmentManager::AddRecipe(const std::string& id, int count) {
    for (auto& [known, total] : recipes) {
        if (known != id) continue;
        total += count;
        return;
    }
    recipes.emplace_back(id, count);
}

bool EquipmentManager::HaveRecipe(const std::string& id) const {
    for (const auto& entry : recipes)
        if (entry.first == id) return true;
    return false;
}

int EquipmentManager::GetRecipeCount(const std::string& id) const {
    for (const auto& entry : recipes)
        if (entry.first == id) return entry.second;
    return 0;
}
