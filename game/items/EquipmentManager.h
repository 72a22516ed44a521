#pragma once
// The item hub: the one manager through which every subsystem adds, removes, counts, shows and saves
// items, and the table of known recipes.
//
// Built so far: the start-up (main-scene action and `isReady`), the recipes table with its save and
// load, and the load and save steps the game manager calls. Still to come with the items issue: the
// four containers (storage, backpack, hands, found items) and their registration, which the
// readiness routine waits for; the add rule behind AddToStorage and AddToBackpack; the removal
// queue and the ageing tick; and the container loads and saves, which until then leave the saved
// rows untouched so that a save written by this build keeps every item.
#include <string>
#include <utility>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/items/ItemCountTable.h"

struct ItemData;

class EquipmentManager : public Singleton<EquipmentManager> {
public:
    bool isReady = false;
    // Recipe id -> count known, in the order learnt.
    std::vector<std::pair<std::string, int>> recipes;

    // Registers the main-scene action, which runs the readiness routine.
    void InitEquipmentManager();

    void LoadStorage();
    void LoadRecipes();
    void LoadBackpack();
    void LoadOnHand();
    void SaveStorage();
    void SaveBacpack();
    void SaveRecipes();
    void SaveOnHand();

    // Units not placed; with no containers yet, nothing is placed.
    int AddToStorage(const ItemData* item, int count, bool addFromQuestInExpedition);
    int AddToBackpack(const ItemData* item, int count, float condition, bool canAddToFountItems);
    void RemoveItemsFromBackPack(const ItemCountTable& itemsToRemove, bool tempDisabledGatherItems);
    void AddItemsToBackpack(const ItemCountTable& itemsToAdd, bool tempDisabledGatherItems);

    void AddRecipe(const std::string& id, int count);
    bool HaveRecipe(const std::string& id) const;
    int GetRecipeCount(const std::string& id) const;

private:
    engine::Routine AfterAsignVariables();
    engine::RoutineHandle readyRoutine_;
};
