// The player data record and the stores hanging off it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/PlayerData.h"
#include "game/frame/data/ShopOffers.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::DateTime;

// A registry with a few hand-made definitions.
class SaveStoresTest : public testing_support::EngineTest {
protected:
    // The registry receives addresses of the fixture's own members, so they stay valid for the
    // whole test. The offer sets are null because the rotation tests need only how many there are:
    // 3 for gems, 2 for money and 3 beginner packs.
    void SetUp() override {
        EngineTest::SetUp();
        plank.Id = "plank";
        seed.Id = "seed";
        items.items = {&plank, &seed};
        for (int i = 0; i < 3; ++i) shop.gemsOfferSets.push_back(nullptr);
        for (int i = 0; i < 2; ++i) shop.moneyOfferSets.push_back(nullptr);
        for (int i = 0; i < 3; ++i) shop.beginnerPackSets.push_back(nullptr);
        settings.iAPSettings = &shop;
        GameDataManager::instance().InitGameData(&items, &offers, &shelters, &quests, &common, &settings, &locations);
    }
    // Stores save an item by its Id and find it again through the registry, so tests can compare
    // the decoded pointer with the address of these members.
    ItemData plank, seed;
    ItemsGameData items;
    OffersGameData offers;
    SheltersGameData shelters;
    QuestGameData quests;
    CommonGameData common;
    InGameSettingsGameData settings;
    LocationGameData locations;
    IAPSettings shop;
};

TEST_F(SaveStoresTest, FreshRecordHasTheNewGameValuesInDeclarationOrder) {
    const engine::Json json = engine::Json::parse(engine::ToJson(PlayerData{}));
    EXPECT_EQ(json["money"], 500);
    EXPECT_EQ(json["gems"], 235);
    for (const char* key : {"firstRun", "sound", "music", "dailyReward", "isWithoutRewardedAdOn"}) EXPECT_EQ(json[key], true) << key;
    EXPECT_EQ(json["rodoActepted"], false);
    EXPECT_EQ(json["playerSaveData"]["lvl"], 1);
    EXPECT_EQ(json["savedExpeditions"]["lastLocation"], 0);
    std::vector<std::string> keys;
    // The parsed JSON keeps the order of the text, so this list shows the order in which the
    // record writes its fields.
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    // The total and the fixed positions below work together: adding, removing or moving a field
    // shifts at least one of them. The assertion also guards the indexing that follows.
    ASSERT_EQ(keys.size(), 44u);
    EXPECT_EQ(keys.front(), "rodoActepted");
    EXPECT_EQ(keys[19], "playerSaveData");
    EXPECT_EQ(keys[30], "savedTimers");
    EXPECT_EQ(keys.back(), "adAddEnergyCount");
    const engine::Json survivor = json["playerSaveData"];
    EXPECT_EQ(survivor.size(), 28u);
    EXPECT_EQ(survivor.begin().key(), "energyAmount");
}

TEST_F(SaveStoresTest, TimeAccessorsOfAFreshRecordAndTheirRoundTrip) {
    PlayerSaveData data;
    // Unset times do not share one default: logout and beginner package read as the maximum, the
    // daily reward as now. The exact comparison with Now() needs a clock that stands still between
    // the two calls.
    EXPECT_EQ(data.GetLogoutTime(), DateTime::MaxValue());
    EXPECT_EQ(data.GetDailtRewardTime(), DateTime::Now());
    EXPECT_EQ(data.GetLastTimeBeginnerPackageTake(), DateTime::MaxValue());
    engine::Clock::SetLocalOffsetMinutes(60);
    // A tick is 100 nanoseconds, so this adds 0.1234567 seconds and uses all seven fraction
    // digits. Text with less precision would lose ticks on the way back.
    const DateTime when = DateTime::Now().AddTicks(1234567);
    data.SetLogoutTime(when);
    // Date and time take 19 characters, the point and seven digits another 8, so the offset starts
    // at position 27. The 60 minutes set above appear as +01:00.
    EXPECT_EQ(data.lastTimeLogout.substr(27), "+01:00");
    // Compares the instant in UTC, so the result does not depend on the local offset used for the
    // text.
    EXPECT_EQ(data.GetLogoutTime().UtcTicks(), when.UtcTicks());
    EXPECT_TRUE(engine::Debug::Contains("Logout time " + when.ToString()));
    data.SetDailtRewardTime(when);
    EXPECT_TRUE(engine::Debug::Contains("Daily Reward time " + when.ToString()));
}

TEST_F(SaveStoresTest, BeginnerPackageRotationSkipsClaimedSets) {
    PlayerSaveData data;
    data.actualBeginnerPackage = 2;
    data.ClaimBeginnerPackage(0);
    // From 2 the rotation wraps to 0, finds that set claimed and goes on to 1.
    EXPECT_TRUE(data.IncrementBeginnerPackageRotation());
    EXPECT_EQ(data.actualBeginnerPackage, 1);
    data.ClaimBeginnerPackage(1);
    data.ClaimBeginnerPackage(2);
    // With all three sets claimed there is nowhere to go: the call returns false and the current
    // set stays 1.
    EXPECT_FALSE(data.IncrementBeginnerPackageRotation());
    EXPECT_EQ(data.actualBeginnerPackage, 1);
}

TEST_F(SaveStoresTest, ShopRotationWrapsAtTheNumberOfSets) {
    PlayerSaveData data;
    std::vector<int> gems, money;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(data.IncrementShopRotation());
        gems.push_back(data.GetActualShopRotationGems());
        money.push_back(data.GetActualShopRotationMoney());
    }
    // One call advances both rotations, each wrapping at its own number of sets. Three gem sets
    // give 1, 2, 0, 1, while two money sets give 1, 0, 1, 0.
    EXPECT_EQ(gems, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(money, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(SaveStoresTest, ExpeditionQuestRowsUpdateInPlaceAndTutorialResetKeepsRows) {
    ExpeditionsSaveDataStore store;
    store.SaveQuestRow({"Forest", "q1", false});
    store.SaveQuestRow({"Lake", "q1", true});
    store.SaveQuestRow({"Forest", "q2", false});
    // A quest row is found by its quest id alone, not by location and id together. The second q1
    // therefore overwrites the first in its old place, and only q2 adds a row.
    ASSERT_EQ(store.GetQuestData().size(), 2u);
    EXPECT_EQ(store.GetQuestData()[0].locationUniqId, "Lake");
    EXPECT_TRUE(store.GetQuestData()[0].isComplete);
    store.SaveLocationRow({"Forest", 4, 2, 0.3f});
    // Sets the trip count of 4 back to 0 but leaves the loot position and the risk, so the
    // location row itself survives.
    store.ClearDataTutorial();
    ASSERT_EQ(store.GetLocationData().size(), 1u);
    EXPECT_EQ(store.GetLocationData()[0].tripCount, 0);
    EXPECT_EQ(store.GetLocationData()[0].nextLootPos, 2);
    EXPECT_FLOAT_EQ(store.GetLocationData()[0].expeditionRisk, 0.3f);
    // Empties the location rows only; both quest rows remain.
    store.Clear();
    EXPECT_TRUE(store.GetLocationData().empty());
    EXPECT_EQ(store.GetQuestData().size(), 2u);
    EXPECT_FLOAT_EQ(LocationSaveModel{}.expeditionRisk, -1.0f);
}

TEST_F(SaveStoresTest, RecipeRowsKeepTheirFirstCount) {
    RecipeSaveDataStore store;
    store.SaveRow({"saw", 1});
    // The row for this recipe exists already, so the call changes nothing. Unlike the quest rows
    // above, a repeated save is no update.
    store.SaveRow({"saw", 5});
    ASSERT_EQ(store.GetData().size(), 1u);
    EXPECT_EQ(store.GetData()[0].count, 1);
}

TEST_F(SaveStoresTest, HandsStoreReadsUnsetAndEmptyRecordsAsNoItem) {
    ItemSaveDataOnHand hands;
    ItemSaveDataModel knife;
    knife.itemDataId = "knife";
    hands.SaveWeapon(knife);
    hands.Clear();
    EXPECT_EQ(hands.GetWeapon(), nullptr);
    // An empty object and null both read as no item, so callers have a single test to make: a null
    // pointer.
    const auto read = engine::FromJson<ItemSaveDataOnHand>(R"({"slotsData":[],"armorData":{},"weaponData":null})");
    EXPECT_EQ(read.GetArmor(), nullptr);
    EXPECT_EQ(read.GetWeapon(), nullptr);
    // Writing is stricter than reading: an empty hand comes out as null, not as an empty object.
    EXPECT_EQ(engine::ToJson(ItemSaveDataOnHand{}), R"({"slotsData":[],"armorData":null,"weaponData":null})");
}

TEST_F(SaveStoresTest, RoomIdentifiersCountRoomsOfTheSameName) {
    ShelterData garden;
    garden.Id = "garden_def";
    garden.shelterName = "Garden";
    // The identifier contains digits taken from the clock, so a fixed time is needed to expect an
    // exact text.
    engine::Clock::SetUtcNow(DateTime::Utc(2026, 12, 5, 10, 0, 7));
    ShelterSaveDataStore store;
    const std::string first = store.SaveShelter(garden);
    EXPECT_EQ(first, "Garden#057");
    // The first digit after the # is the number of rooms of that name already stored, 0 and then
    // 1. The rest is equal because the clock has not moved, so here the count alone keeps the two
    // apart.
    EXPECT_EQ(store.SaveShelter(garden), "Garden#157");
    const ShelterSaveModel& row = store.GetShelters()[0];
    EXPECT_EQ(row.shelterDataId, "garden_def");
    EXPECT_EQ(row.startBuildTime, "2026-12-05T10:00:07.0000000Z");
    EXPECT_EQ(row.startUpgradeTime, "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(store.GetStartUpgradeTime(first), DateTime::MinValue());
    // An unknown room gives the same minimum time as a room whose upgrade has not started, so the
    // time by itself cannot tell a caller which it was.
    EXPECT_EQ(store.GetStartBuildTime("nothing"), DateTime::MinValue());
    EXPECT_EQ(store.GetStartBuildTime(first), DateTime::Utc(2026, 12, 5, 10, 0, 7));
}

TEST_F(SaveStoresTest, FirstRowOnlyForUpgradeFlagEveryRowForLevel) {
    ShelterSaveDataStore store;
    // Two rows with one identifier show which setters stop at the first match.
    store.data = {{"R#0", "d", "", "", false, 0}, {"R#0", "d", "", "", false, 0}};
    store.SetIsUpgrade("R#0", true);
    store.SetLvL("R#0", 3);
    EXPECT_TRUE(store.data[0].isUpgrade);
    EXPECT_FALSE(store.data[1].isUpgrade);
    EXPECT_EQ(store.data[0].lvl, 3);
    EXPECT_EQ(store.data[1].lvl, 3);
    // Removes a single row per call, even though both carry the identifier.
    store.RemoveShelter("R#0");
    EXPECT_EQ(store.data.size(), 1u);
}

TEST_F(SaveStoresTest, CraftingJobsDecodeOnceIntoSharedListsAndNeverTwice) {
    CraftingDataStore store;
    store.SaveCraftingData({true, false, "t1", &plank}, 0, "Workshop#0");
    store.SaveCraftingData({false, false, "t2", &plank}, 1, "Workshop#0");
    store.SaveCraftingData({true, false, "t3", &plank}, 0, "Kitchen#0");
    // Saving jobs does not mark the store as decoded; the first read below does the decoding.
    EXPECT_FALSE(store.isDecode);
    EXPECT_EQ(engine::Json::parse(engine::ToJson(store))["isDecode"], false);
    CraftingJobList workshop;
    ASSERT_TRUE(store.GetCraftingDataFor("Workshop#0", workshop));
    ASSERT_EQ(workshop->size(), 2u);
    // The saved row names the item by Id, and decoding turns it back into the registry's own
    // object.
    EXPECT_EQ((*workshop)[0].item, &plank);
    EXPECT_EQ((*workshop)[1].timerId, "t2");
    // The room changes its own list; asking again hands out the same list.
    workshop->pop_back();
    CraftingJobList again;
    store.GetCraftingDataFor("Workshop#0", again);
    // This compares the two handles, not their contents: both callers share one list, so the
    // removal made by one is seen by the other.
    EXPECT_EQ(again, workshop);
    // A save, then a room set up later: the earlier room's list does not gain its jobs twice.
    store.ResetData();
    store.SaveCraftingData((*workshop)[0], 0, "Workshop#0");
    CraftingJobList kitchen;
    // The kitchen's row went with ResetData() and was not saved again, so the answer is false. The
    // caller still gets an empty list it can use, not a null one.
    EXPECT_FALSE(store.GetCraftingDataFor("Kitchen#0", kitchen));
    EXPECT_TRUE(kitchen->empty());
    EXPECT_EQ(workshop->size(), 1u);
}

TEST_F(SaveStoresTest, SavedJobOfAnItemTheDataLostIsDroppedWithAnError) {
    CraftingDataStore store;
    // Rows are planted directly, as if read from a save. The Id "gone" is not in the registry,
    // while "plank" is.
    store.savedData = {{"Workshop#0", "gone", "t", false, true}, {"Workshop#0", "plank", "t2", false, true}};
    CraftingJobList jobs;
    // One unknown item does not fail the room: its other job is still handed out.
    ASSERT_TRUE(store.GetCraftingDataFor("Workshop#0", jobs));
    EXPECT_EQ(jobs->size(), 1u);
    EXPECT_TRUE(engine::Debug::Contains("Saved crafting job of room Workshop#0 names an unknown item 'gone' and is dropped"));
}

TEST_F(SaveStoresTest, DisassemblyDecodeDoesNotReadTheCountBack) {
    WorkshopDataStore store;
    InShelterDisassembleData job;
    job.inAction = true;
    job.count = 4;
    job.collectedSlots = {true, false};
    job.timerId = "t";
    job.itemData = &plank;
    store.SaveDisassembleData(job, "Workshop#0");
    DisassembleJobList jobs;
    ASSERT_TRUE(store.GetDisassembleData("Workshop#0", jobs));
    ASSERT_EQ(jobs->size(), 1u);
    // The count comes back as 0 although 4 was saved. The saved row keeps its 4, as the last check
    // shows, so code that needs the number has to take it from there.
    EXPECT_EQ((*jobs)[0].count, 0);
    EXPECT_EQ((*jobs)[0].collectedSlots, (std::vector<bool>{true, false}));
    EXPECT_EQ(store.savedData[0].count, 4);
}

TEST_F(SaveStoresTest, SlotStoresRebuildTablesPerRoom) {
    InShelterSlotsTable beds;
    auto bed = std::make_shared<InShelterSlotsData>();
    bed->index = 1;
    bed->inAction = true;
    bed->isCollected = false;
    bed->itemData = &seed;
    beds[1] = bed;
    GardenSaveDataStore garden;
    garden.SaveDardenSlots(beds, "Garden#0");
    InShelterSlotsTable read;
    // The only saved bed belongs to Garden#0, so another garden gets false and not that garden's
    // bed.
    EXPECT_FALSE(garden.GetGardenSlotsFor("Garden#1", read));
    ASSERT_TRUE(garden.GetGardenSlotsFor("Garden#0", read));
    EXPECT_EQ(read.at(1)->itemData, &seed);
    EXPECT_TRUE(read.at(1)->inAction);

    DistilleryDataStore distillery;
    // Both rows claim index 1 of the same room and differ in their last flag and timer. A table
    // holds one slot per index, so they end up as a single entry.
    distillery.data = {{1, true, "", false, false, true, "D#0", "old", 0, 0}, {1, true, "", false, false, false, "D#0", "new", 0, 0}};
    ASSERT_TRUE(distillery.GetDistillarySlotsFor("D#0", read));
    EXPECT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at(1)->timerId, "new");  // a later row of the same index wins
}

TEST_F(SaveStoresTest, OffersStoreAnswersWhetherItWasEverReset) {
    OffersDataStore store;
    std::vector<OffersSaveModel> rows;
    // False means the store has not been reset yet, not that this radio has no offers. After a
    // reset the same question gives true with an empty list, so a caller must check both the
    // result and the rows.
    EXPECT_FALSE(store.GetSaveOfferData("Radio#0", rows));
    store.ResetData();
    EXPECT_TRUE(store.GetSaveOfferData("Radio#0", rows));
    EXPECT_TRUE(rows.empty());
}

}  // namespace
