/*
 * Starts the real game from a test scene and stocks it once the save has loaded. The scene builder
 * creates one lasting object and moves on to "Loading"; the component on that object waits for the
 * game manager's load flag, then adds storage cells, fills them from the table, fills the backpack
 * and hands, and refreshes what the screens show. Cells come before goods, and refreshes come
 * after both.
 */
#include "game/scenes/survivortest/SurvivorTestScene.h"

#include "engine/core/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Scene.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/GameManager.h"
#include "game/items/EquipmentManager.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {

const ItemData* Item(const char* id) { return GameDataManager::instance().TryGetItemDataById(id); }

// One table row: the item's id, how many, its condition and the storage section it goes to. The
// ids must match the game's item data, since Item looks them up by that text.
struct Stock {
    const char* id;
    int count;
    float condition;
    StorageType section;
};

// What three rooms' worth of storage holds in a survivor's fourth week.
constexpr Stock kStorage[] = {
    {"wood", 38, 1, StorageType::Storage},        {"nails", 50, 1, StorageType::Storage},
    {"scrap_metal", 12, 1, StorageType::Storage}, {"cloth", 6, 1, StorageType::Storage},
    {"rope", 3, 1, StorageType::Storage},         {"duct_tape", 2, 1, StorageType::Storage},
    {"bandage", 4, 1, StorageType::Storage},      {"medkit", 3, 1, StorageType::Storage},
    {"energy_bar", 6, 1, StorageType::Storage},   {"energy_drink", 2, 1, StorageType::Storage},
    {"painkillers", 2, 1, StorageType::Storage},  {"electronics", 2, 1, StorageType::Storage},
    {"metal_parts", 5, 1, StorageType::Storage},  {"plastic", 7, 1, StorageType::Storage},
    {"spring", 4, 1, StorageType::Storage},       {"fuel", 1, 1, StorageType::Storage},
    {"chemicals", 2, 1, StorageType::Storage},    {"leather", 3, 1, StorageType::Storage},
    {"knife", 1, 0.62f, StorageType::Weapon},     {"machete", 1, 0.8f, StorageType::Weapon},
    {"revolver", 1, 1, StorageType::Weapon},      {"baseball_bat", 1, 0.45f, StorageType::Weapon},
    {"scrap_vest", 1, 0.5f, StorageType::Weapon}, {"riot_gear", 1, 1, StorageType::Weapon},
    {"canned_beans", 7, 1, StorageType::Fridge},  {"bottled_water", 9, 1, StorageType::Fridge},
    {"apple", 5, 0.8f, StorageType::Fridge},      {"bread", 3, 0.9f, StorageType::Fridge},
    {"tomato", 4, 1, StorageType::Fridge},        {"jerky", 6, 1, StorageType::Fridge},
    {"raw_meat", 2, 0, StorageType::Fridge},
};

class SurvivorTestStocker : public engine::Component {
public:
    // The stocking runs as a coroutine because the save is not yet loaded when this component
    // starts.
    void Start() override { StartCoroutine(StockWhenLoaded()); }

private:
    engine::Routine StockWhenLoaded() {
        // HasInstance is tested first, so instance() is not reached while the manager does not
        // exist yet.
        co_await engine::Until([] { return GameManager::HasInstance() && GameManager::instance().isLoad; });
        EquipmentManager& hub = EquipmentManager::instance();
        // Each section gets more cells than are unlocked: 40 against 36, 15 against 12 and 20
        // against 16. The table's 18, 6 and 7 entries therefore fit with room left even if each
        // takes a cell of its own.
        hub.AddNewSlots(StorageType::Storage, 40);
        hub.UnlockSlots(StorageType::Storage, 36);
        hub.AddNewSlots(StorageType::Weapon, 15);
        hub.UnlockSlots(StorageType::Weapon, 12);
        hub.AddNewSlots(StorageType::Fridge, 20);
        hub.UnlockSlots(StorageType::Fridge, 16);
        for (const Stock& s : kStorage) hub.AddToStorageType(Item(s.id), s.count, s.condition, s.section);
        hub.AddToBackpack(Item("apple"), 3, 0.7f, false);
        hub.AddToBackpack(Item("wood"), 12, 1, false);
        hub.AddToOnHand(Item("bandage"), 2, 1);
        // This overload takes variables for an item displaced from the hand; the routine does not
        // read them afterwards.
        const ItemData* pushedOut = nullptr;
        float pushedCondition = 1;
        int pushedCount = 0;
        hub.AddToOnHand(Item("knife"), 1, 0.9f, pushedOut, pushedCondition, pushedCount);
        hub.AddToOnHand(Item("leather_jacket"), 1, 1, pushedOut, pushedCondition, pushedCount);
        hub.RefreshAllEquipment();
        hub.UpdateInformationAboutStoredItems();
        PlayerManager& player = PlayerManager::instance();
        player.RefreshArmorInfo();
        // A hungry survivor, so that eating shows.
        player.SetHunger(0.3f);
        // Comes after SetHunger so that the display picks up the 0.3.
        player.UpdatePlayerStatsDisplay();
        engine::Debug::Log("SurvivorTest stocked");
    }
};

void BuildSurvivorTestScene(engine::Scene&) {
    engine::GameObject* stocker = engine::GameObject::Create("SurvivorTestStocker");
    // Must precede LoadScene: otherwise the object would go with this scene, and its waiting
    // coroutine with it.
    engine::GameObject::DontDestroyOnLoad(stocker);
    stocker->AddComponent<SurvivorTestStocker>();
    engine::SceneManager::LoadScene("Loading");
}

}  // namespace

void RegisterSurvivorTestScene() { engine::SceneManager::RegisterBuilder("SurvivorTest", BuildSurvivorTestScene); }

}  // namespace game
