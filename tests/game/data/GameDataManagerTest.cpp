// The data registry: strict and soft look-ups, look-ups by kind and by survivor level.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/ShelterKinds.h"
#include "tests/support/EngineTest.h"

namespace {

// Checks the registry that hands out the game's definitions by identifier, kind or level. One
// fixture feeds it the seven roots of the loaded bundle and mostly compares pointers, so the
// answers must be the bundle's own objects; the other feeds it small roots built by hand to reach
// duplicates and absent kinds. The registry is a singleton that is handed the addresses of those
// roots, so they must outlive its use, and InitGameData has to come before the look-ups; one test
// leaves it out on purpose.
class GameDataManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since this override replaces its SetUp and the
        // loader is used right after.
        EngineTest::SetUp();
        data = &GameDataLoader::Get();
        registry().InitGameData(&data->itemsGameData, &data->offersGameData, &data->sheltersGameData, &data->questGameData,
                                &data->commonGameData, &data->inGameSettingsGameData, &data->locationGameData);
    }
    static GameDataManager& registry() { return GameDataManager::instance(); }
    const GameDataBundle* data = nullptr;
};

TEST_F(GameDataManagerTest, StrictLookUpsFindOrFail) {
    EXPECT_EQ(registry().GetItemDataById("revolver"), data->Find("items", "revolver"));
    EXPECT_EQ(registry().GetOfferDataById("offer_farmer"), data->Find("offers", "offer_farmer"));
    EXPECT_EQ(registry().GetQuestDataById("q_hunter"), data->Find("quests", "q_hunter"));
    EXPECT_EQ(registry().GetLocationSettingsDataByID("junkyard"), data->Find("locations", "junkyard"));
    EXPECT_EQ(registry().GetShelterDataById("gym"), data->Find("rooms", "gym"));
    EXPECT_EQ(registry().GetSpecialItemSetting(SpecialItemType::Molotov)->type, SpecialItemType::Molotov);

    EXPECT_THROW(registry().GetItemDataById("laser_rifle"), engine::KeyNotFoundException);
    // A strict miss does two things: it throws, and it logs a line naming the identifier that was
    // asked for.
    EXPECT_TRUE(engine::Debug::Contains("GameDataManager: no item with the identifier 'laser_rifle'"));
    EXPECT_THROW(registry().GetOfferDataById("nope"), engine::KeyNotFoundException);
    EXPECT_THROW(registry().GetQuestDataById("nope"), engine::KeyNotFoundException);
    EXPECT_THROW(registry().GetLocationSettingsDataByID("nope"), engine::KeyNotFoundException);
    EXPECT_THROW(registry().GetShelterDataById("nope"), engine::KeyNotFoundException);
    // The shipped data has a setting for Molotov but none for Bash, so a valid enum value can
    // still miss.
    EXPECT_THROW(registry().GetSpecialItemSetting(SpecialItemType::Bash), engine::KeyNotFoundException);
}

TEST_F(GameDataManagerTest, SoftLookUpsAnswerNothing) {
    EXPECT_EQ(registry().TryGetItemDataById(""), nullptr);
    EXPECT_EQ(registry().TryGetItemDataById("laser_rifle"), nullptr);
    EXPECT_EQ(registry().TryGetItemDataById("wood"), data->Find("items", "wood"));
    // Unlike the strict look-ups, a soft miss must leave the log empty, so callers can probe for
    // an item without noise.
    EXPECT_TRUE(engine::Debug::Entries().empty());
}

TEST_F(GameDataManagerTest, LookUpsByKind) {
    const ShelterData* garden = registry().GetShelterData(ShelterType::Garden);
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(garden->Id, "garden");
    // Addresses are compared to show that the registry returns the root's own list by reference
    // and not a copy.
    EXPECT_EQ(&registry().GetAllShelters(), &data->sheltersGameData.shelters);
    EXPECT_EQ(&registry().GetAllItems(), &data->itemsGameData.items);

    std::vector<const ItemData*> craftable = registry().GetCraftableItems();
    EXPECT_FALSE(craftable.empty());
    for (const ItemData* item : craftable) EXPECT_TRUE(item->isCraftable) << item->Id;
    std::vector<const ItemData*> again = registry().GetCraftableItems();
    EXPECT_EQ(again, craftable);
    // Both arrays are alive at this point and not empty, so different addresses prove separate
    // storage; a caller may change its list without touching the next one.
    EXPECT_NE(again.data(), craftable.data());  // a new array each call
}

TEST_F(GameDataManagerTest, RoomsForAPlayerLevelMatchItExactly) {
    for (int level = 1; level <= 8; ++level) {
        std::vector<const ShelterData*> expected;
        // Built in the order of the root's list. Vector equality compares order too, so the
        // registry has to keep that order.
        for (const ShelterData* room : data->sheltersGameData.shelters)
            if (room->requireLvL == level) expected.push_back(room);
        EXPECT_EQ(registry().GetSheltersForPlayerLvl(level), expected) << level;
    }
    for (const ShelterData* room : registry().GetSheltersForPlayerLvl(3)) EXPECT_EQ(room->requireLvL, 3);
    // Guards the loop above, which would also pass if no level had a room at all.
    EXPECT_FALSE(registry().GetSheltersForPlayerLvl(1).empty());
}

TEST_F(GameDataManagerTest, CommonDataAndSettings) {
    EXPECT_EQ(registry().GetPlayerData(), data->commonGameData.playerData);
    EXPECT_EQ(registry().GetPlayerUpgrade(), data->commonGameData.playerUpgrade);
    EXPECT_EQ(registry().GetExpeditionsSettings(), data->commonGameData.expeditionsSettings);
    EXPECT_EQ(registry().GetBuffSettings(), data->locationGameData.roomBuffSetings);
    EXPECT_EQ(registry().GetAllTerrainObstaclesData().size(), data->commonGameData.terrainObstacles.size());
    const auto byHeight = registry().GetTerrainObstaclesHeightDict();
    // Equal sizes mean that no two shipped rows share a height; with the loop below this pins down
    // the whole map.
    EXPECT_EQ(byHeight.size(), data->commonGameData.terrainObstacleSettings->settings.size());
    for (const TerrainObstacleSettingRow& row : data->commonGameData.terrainObstacleSettings->settings)
        EXPECT_EQ(byHeight.at(row.spawnHeight), row.terrainObstacle);
    EXPECT_EQ(registry().GetGameUiPanelsAddresses()->rodo_info, "rodo_info_panel");
    EXPECT_EQ(registry().GetIAPSettings(), data->iapSettings);
}

// Small hand-made roots for the rules the shipped data never breaks.
class GameDataManagerRulesTest : public testing_support::EngineTest {
protected:
    // The roots are fixture members so that their addresses stay valid for the whole test, after
    // Init has passed them to the registry.
    ItemsGameData items;
    OffersGameData offers;
    SheltersGameData shelters;
    QuestGameData quests;
    CommonGameData common;
    InGameSettingsGameData settings;
    LocationGameData locations;
    TerrainObstacleSettings obstacleRows;
    TerrainObstacleData rock;

    // Not part of SetUp, so that a test can fill the roots before the registry sees them, or never
    // call it.
    void Init() { GameDataManager::instance().InitGameData(&items, &offers, &shelters, &quests, &common, &settings, &locations); }
};

TEST_F(GameDataManagerRulesTest, TheFirstRoomOfAKindWins) {
    GardenShelterData small, big;
    small.Id = "garden_small";
    big.Id = "garden_big";
    small.type = big.type = ShelterType::Garden;
    // List order decides: the small garden stands first, so it answers for the kind and the big
    // one is passed over.
    shelters.shelters = {&small, &big};
    Init();
    EXPECT_EQ(GameDataManager::instance().GetShelterData(ShelterType::Garden), &small);
    // A kind without a room gives null, not the exception that a strict look-up by identifier
    // throws.
    EXPECT_EQ(GameDataManager::instance().GetShelterData(ShelterType::Kitchen), nullptr);
}

TEST_F(GameDataManagerRulesTest, ADuplicateIdentifierKeepsTheFirstDefinition) {
    ItemData a, b;
    a.Id = b.Id = "wood";
    items.items = {&a, &b};
    Init();
    EXPECT_EQ(GameDataManager::instance().GetItemDataById("wood"), &a);
    EXPECT_TRUE(engine::Debug::Contains("GameDataManager: duplicate item identifier 'wood'; the first one is kept"));
}

TEST_F(GameDataManagerRulesTest, TwoObstaclesAtOneHeightAreAFailure) {
    // The heights are 3, 5 and 3, so the third row collides with the first. All rows share one
    // obstacle, so only the height can cause the failure.
    obstacleRows.settings = {{3, &rock}, {5, &rock}, {3, &rock}};
    common.terrainObstacleSettings = &obstacleRows;
    Init();
    EXPECT_THROW(GameDataManager::instance().GetTerrainObstaclesHeightDict(), engine::ArgumentException);
    // Removing the last row leaves 3 and 5. There is no second Init, so the map has to be built
    // from the current rows at each call.
    obstacleRows.settings.pop_back();
    EXPECT_EQ(GameDataManager::instance().GetTerrainObstaclesHeightDict().size(), 2u);
}

TEST_F(GameDataManagerRulesTest, UseBeforeInitIsAnError) {
    // Relies on the singleton starting this test without roots. The list look-up returns a
    // reference and has nothing to refer to, so it throws, while the soft look-up can still answer
    // null.
    EXPECT_THROW(GameDataManager::instance().GetAllItems(), engine::Exception);
    EXPECT_EQ(GameDataManager::instance().TryGetItemDataById("wood"), nullptr);
}

}  // namespace
