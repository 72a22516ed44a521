// The operations the definitions derive from their fields: upgrade rows by level, capacities,
// top levels, craft lists, skill getters, description templates, prices and item use.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/frame/data/BuffSettings.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/PlayerStats.h"
#include "game/frame/data/ShelterKinds.h"
#include "game/frame/data/SkillsSettings.h"
#include "tests/support/EngineTest.h"

namespace {

// Adds nothing to EngineTest; TEST_F needs a fixture class, and its name groups these tests.
class DefinitionRulesTest : public testing_support::EngineTest {};

// Builds one fridge row from positional numbers so that tables stay on one line. All five
// parameters are ints, so swapped arguments still compile; keep the order space, price, gems,
// seconds, level.
FridgeUpgradeRow SpaceRow(int space, int price, int gems, int seconds, int level) {
    FridgeUpgradeRow row;
    row.addSpaceCount = space;
    row.skipPrice = price;
    row.skipPricePremium = gems;
    row.upgradeTime = seconds;
    row.playerLvlRequired = level;
    return row;
}

// Row 0 holds the cost of leaving level 1, so callers pass level - 1. With two rows, level 2 reads
// row 1 and costs 400, while level 3 asks for row 2, which does not exist, and gets 0 from every
// getter instead of an out-of-range read.
TEST_F(DefinitionRulesTest, UpgradeRowsAreReadByLevelMinusOne) {
    FridgeShelterData fridge;
    fridge.upgradesSettings.rows = {SpaceRow(5, 100, 3, 60, 2), SpaceRow(5, 400, 9, 3600, 5)};
    struct Case {
        int level;
        int price, gems, seconds, required;
    };
    for (const Case& c : {Case{1, 100, 3, 60, 2}, Case{2, 400, 9, 3600, 5}, Case{3, 0, 0, 0, 0}, Case{9, 0, 0, 0, 0}}) {
        EXPECT_EQ(fridge.GetUpgradePrice(c.level - 1), c.price) << c.level;
        EXPECT_EQ(fridge.GetUpgradePremiumPrice(c.level - 1), c.gems) << c.level;
        EXPECT_EQ(fridge.GetUpgradeTime(c.level - 1), c.seconds) << c.level;
        EXPECT_EQ(fridge.GetRequiredUpgradeLvl(c.level - 1), c.required) << c.level;
    }
    // Index -1 is what level 0 would produce; it gives 0 like an index past the end.
    EXPECT_EQ(fridge.GetUpgradePrice(-1), 0);
    // For the fridge, GetRoomMaxLvl equals the number of rows, while TopLevel is the level reached
    // after the last upgrade, one higher.
    EXPECT_EQ(fridge.GetRoomMaxLvl(), 2);
    EXPECT_EQ(fridge.TopLevel(), 3);  // upgrades offered at levels 1 and 2
}

// A level's capacity is the start size plus the space of each row already passed, that is, the
// rows with an index below level - 1. Level 3 passes both rows: 10 + 5 + 5 = 20. Level 7 finds no
// further rows and stays at 20, which is also MaxCapacity.
TEST_F(DefinitionRulesTest, CapacitiesAddThePassedRows) {
    FridgeShelterData fridge;  // start size 10 unless authored
    EXPECT_EQ(fridge.CapacityAtLevel(1), 10);
    EXPECT_EQ(fridge.MaxCapacity(), 10);
    fridge.upgradesSettings.rows = {SpaceRow(5, 0, 0, 0, 0), SpaceRow(5, 0, 0, 0, 0)};
    EXPECT_EQ(fridge.CapacityAtLevel(1), 10);
    EXPECT_EQ(fridge.CapacityAtLevel(2), 15);
    EXPECT_EQ(fridge.CapacityAtLevel(3), 20);
    EXPECT_EQ(fridge.CapacityAtLevel(7), 20);
    EXPECT_EQ(fridge.MaxCapacity(), 20);
    EXPECT_EQ(fridge.Section(), StorageType::Fridge);

    // The same sum starting from addSlotsToShelterCount. The rows differ so that the order in
    // which they are added shows: 2, then 2 + 1 = 3, then 3 + 2 = 5.
    PowerGenerationShelterData generator;
    generator.addSlotsToShelterCount = 2;
    generator.upgradesSettings.rows.resize(2);
    generator.upgradesSettings.rows[0].addSpaceCount = 1;
    generator.upgradesSettings.rows[1].addSpaceCount = 2;
    EXPECT_EQ(generator.RoomSpaceAtLevel(1), 2);
    EXPECT_EQ(generator.RoomSpaceAtLevel(2), 3);
    EXPECT_EQ(generator.RoomSpaceAtLevel(3), 5);

    // Here passed rows are subtracted from a base time that the caller supplies. The reductions
    // accumulate: 28800 - 1800 = 27000 at level 2, and 27000 - 3600 = 23400 at level 3.
    RestShelterData bedroom;
    bedroom.upgradesSettings.rows.resize(2);
    bedroom.upgradesSettings.rows[0].timeToRestoreEnergyLessBy = 1800;
    bedroom.upgradesSettings.rows[1].timeToRestoreEnergyLessBy = 3600;
    EXPECT_EQ(bedroom.RestoreTimeAtLevel(28800, 1), 28800);
    EXPECT_EQ(bedroom.RestoreTimeAtLevel(28800, 2), 27000);
    EXPECT_EQ(bedroom.RestoreTimeAtLevel(28800, 3), 23400);

    // The radio subtracts in the same way, but from its own timerToResetOffer: 7200 - 900 = 6300
    // once the single row is passed.
    RadioStationShelterData radio;
    radio.timerToResetOffer = 7200;
    radio.upgradesSettings.rows.resize(1);
    radio.upgradesSettings.rows[0].reduceOffersRefreshTimeBy = 900;
    EXPECT_EQ(radio.OfferRefreshTimeAtLevel(1), 7200);
    EXPECT_EQ(radio.OfferRefreshTimeAtLevel(2), 6300);
}

// Three rows give the distillery a GetRoomMaxLvl of 2 and a TopLevel of 3, the same as a fridge
// with two rows. The general rule would give 3 and 4, so code that counts rows itself would be one
// level off for this room.
TEST_F(DefinitionRulesTest, TheDistilleryTopsOutOneLevelEarlier) {
    DistilleryShelterData distillery;
    distillery.upgradesSettings.rows.resize(3);
    distillery.upgradesSettings.rows[1].skillLabUpgrades = {{SpecialItemType::Bash, 2}};
    EXPECT_EQ(distillery.GetRoomMaxLvl(), 2);
    EXPECT_EQ(distillery.TopLevel(), 3);
    EXPECT_EQ(distillery.upgradesSettings.rows[1].MaxSkillLevel(SpecialItemType::Bash), 2);
    // An item type that the row does not list yields -1, which keeps it distinct from any real
    // level, 0 included.
    EXPECT_EQ(distillery.upgradesSettings.rows[1].MaxSkillLevel(SpecialItemType::Medkit), -1);

    // With no rows the room stays at level 1, and price lookups still answer 0, so callers need no
    // special case for such kinds.
    ShelterData other;  // a kind without rows
    EXPECT_EQ(other.GetRoomMaxLvl(), 0);
    EXPECT_EQ(other.TopLevel(), 1);
    EXPECT_EQ(other.GetUpgradePrice(0), 0);
}

// RefreshCraftList does more than return a list: it writes requiredRoomLvl and
// requiredRoomLvlReach into the items through the stored pointers. The items must therefore
// outlive the workshop's use of them, and an item's flags reflect the latest refresh.
TEST_F(DefinitionRulesTest, CraftListsWriteTheRoomLevelsOfTheirItems) {
    ItemData knife, rope, axe, gun;
    WorkshopShelterData workshop;
    workshop.craftingItems = {&knife, &rope};
    workshop.upgradesSettings.rows.resize(2);
    workshop.upgradesSettings.rows[0].newItems = {&axe};
    workshop.upgradesSettings.rows[1].newItems = {&gun};
    // Stale values are planted on a starting item to prove that the refresh overwrites them with 0
    // and true.
    knife.requiredRoomLvl = 5;
    knife.requiredRoomLvlReach = false;

    // The list holds the starting items first, then the new items row by row, including those not
    // yet reachable. Items in row i need level i + 2, because that row's upgrade leads there: axe
    // in row 0 needs 2, gun in row 1 needs 3.
    EXPECT_EQ(workshop.RefreshCraftList(1), (std::vector<const ItemData*>{&knife, &rope, &axe, &gun}));
    EXPECT_EQ(knife.requiredRoomLvl, 0);
    EXPECT_TRUE(knife.requiredRoomLvlReach);
    EXPECT_EQ(axe.requiredRoomLvl, 2);
    EXPECT_FALSE(axe.requiredRoomLvlReach);
    EXPECT_EQ(gun.requiredRoomLvl, 3);
    EXPECT_FALSE(gun.requiredRoomLvlReach);

    // The return value is ignored because only the flags written to the items matter here. An item
    // counts as reached when the room level equals its requirement, so the axe opens at exactly 2.
    workshop.RefreshCraftList(2);
    EXPECT_TRUE(axe.requiredRoomLvlReach);
    EXPECT_FALSE(gun.requiredRoomLvlReach);
    workshop.RefreshCraftList(3);
    EXPECT_TRUE(gun.requiredRoomLvlReach);
}

// Each field changes from row to row so that a getter reading the wrong row fails. Cooldown runs
// 10, 8, 6 and ammunition 2, 3, 4. The multipliers step by 0.25, which a float holds exactly, so
// the tests can compare them with plain equality.
SkillsSettings::SkillSetup ThreeLevelSkill() {
    SkillsSettings::SkillSetup setup;
    setup.specialItemType = SpecialItemType::Molotov;
    setup.hasAmmo = true;
    setup.description = "{ammoCapacity} rounds, {cooldownDuration} s, x{actualDamageMultiplier}, {skillEffectDuration} s, {upgradePrice}";
    for (int i = 0; i < 3; ++i) {
        SkillsSettings::SkillUpgrade row;
        row.upgradePrice = 100 * (i + 1);
        row.cooldownDuration = 10 - 2 * i;
        row.skillEffectDuration = 3.0f + i;
        row.actualDamageMultiplier = 1.5f + 0.25f * i;
        row.ammoCapacity = 2 + i;
        setup.skillUpgrades.push_back(row);
    }
    return setup;
}

TEST_F(DefinitionRulesTest, SkillGettersAndTheirRowRules) {
    const SkillsSettings::SkillSetup skill = ThreeLevelSkill();
    // Ammunition lags one row: levels 0 and 1 read row 0.
    struct Case {
        int level;
        int ammo;
        float cooldown, duration, multiplier;
        int price;
    };
    // Level 2 shows the lag: cooldown comes from row 2 (6) but ammunition from row 1 (3). From
    // level 3 on, every value stays at the last row, except the price, which becomes -1 because
    // nothing is left to buy.
    for (const Case& c : {Case{0, 2, 10, 3, 1.5f, 100}, Case{1, 2, 8, 4, 1.75f, 200}, Case{2, 3, 6, 5, 2.0f, 300},
                          Case{3, 4, 6, 5, 2.0f, -1}, Case{8, 4, 6, 5, 2.0f, -1}}) {
        EXPECT_EQ(skill.GetCurrentAmmoCapacity(c.level), c.ammo) << c.level;
        EXPECT_EQ(skill.GetCurrentCooldown(c.level), c.cooldown) << c.level;
        EXPECT_EQ(skill.GetCurrentSkillEffectDuration(c.level), c.duration) << c.level;
        EXPECT_EQ(skill.GetCurrentActualDamageMultiplier(c.level), c.multiplier) << c.level;
        EXPECT_EQ(skill.GetPriceToUpgrade(c.level), c.price) << c.level;
    }
    EXPECT_EQ(skill.GetCurrentAmmoCapacity(1, 2), 4);       // the buff bonus adds
    EXPECT_EQ(skill.GetCurrentCooldown(0, 0.75f), 7.5f);    // the buff factor scales
    EXPECT_EQ(skill.GetMaxAmmoCapacity(), 4);
    // Placeholders are filled with the getters' values for that level. Float fields keep one
    // decimal even when whole, as in 10.0, while integer fields have none. Past the last row the
    // price of -1 is printed as it is.
    EXPECT_EQ(skill.GetDescriptionForLevel(0), "2 rounds, 10.0 s, x1.5, 3.0 s, 100");
    EXPECT_EQ(skill.GetDescriptionForLevel(3), "4 rounds, 6.0 s, x2.0, 5.0 s, -1");
    EXPECT_FALSE(skill.isBash());
    EXPECT_FALSE(skill.isFlashbang());
}

TEST_F(DefinitionRulesTest, SkillSetupsAndEditorFlags) {
    SkillsSettings settings;
    settings.skillSetups = {ThreeLevelSkill(), ThreeLevelSkill()};
    settings.skillSetups[1].specialItemType = SpecialItemType::Flashbang;
    settings.skillSetups[1].hasAmmo = false;
    // The lookup returns the address of the element inside skillSetups, not a copy, so a pointer
    // kept by a caller dangles if the vector reallocates. A type without a setup gives nullptr.
    EXPECT_EQ(settings.GetSkillSetup(SpecialItemType::Molotov), &settings.skillSetups[0]);
    EXPECT_EQ(settings.GetSkillSetup(SpecialItemType::Flashbang), &settings.skillSetups[1]);
    EXPECT_EQ(settings.GetSkillSetup(SpecialItemType::Bash), nullptr);
    // RefreshDrawer pushes facts about the setup down into its rows: hasAmmo is copied, and
    // isFlashbang follows from specialItemType. The rows do not update by themselves, so it must
    // run after the setup changes.
    settings.RefreshDrawer();
    EXPECT_TRUE(settings.skillSetups[0].skillUpgrades[2].hasAmmo);
    EXPECT_TRUE(settings.skillSetups[1].skillUpgrades[0].isFlashbang);
    EXPECT_FALSE(settings.skillSetups[1].skillUpgrades[0].hasAmmo);
}

// The table maps each buff type to a pointer to the settings' own list. Two calls therefore give
// equal pointers, edits to a list show through either table, and the settings object must outlive
// both. BuffType::None has no entry, so at() on it would throw.
TEST_F(DefinitionRulesTest, BuffTablesShareTheLists) {
    BuffSettings settings;
    settings._attack.resize(2);
    const auto first = settings.GetBuffSettings();
    const auto second = settings.GetBuffSettings();
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(first.count(Enums::BuffType::None), 0u);
    EXPECT_EQ(first.at(Enums::BuffType::Attack), &settings._attack);
    EXPECT_EQ(first.at(Enums::BuffType::SkillCooldownReduction), &settings._skillCooldownReduction);
    EXPECT_EQ(second.at(Enums::BuffType::Defence), first.at(Enums::BuffType::Defence));
}

TEST_F(DefinitionRulesTest, LocationsAndLoot) {
    LocationSettingsData location;
    location.ExpeditionRooms = {Enums::ExpeditionRoom::Enemy, Enums::ExpeditionRoom::Boss};
    EXPECT_EQ(location.GetMaxTripCount(), 2);
    // Values are cast from int so that the loop can also try 3 and -1, which have no name and must
    // give an empty string.
    for (const auto& [value, name] : std::vector<std::pair<int, std::string>>{{0, "LOW"}, {1, "MEDIUM"}, {2, "HARD"}, {3, ""}, {-1, ""}}) {
        location.locationLVLDificulty = static_cast<LocationLVLDificulty>(value);
        EXPECT_EQ(location.GetLocationLvlDificultyName(), name) << value;
    }

    ItemData wood;
    AudioData click;
    ResourceLootData pile;
    pile.LootResourcesPrefab = "loot/resource_pile";
    pile.SoundClickLootBox = &click;
    pile.Resource = &wood;
    pile.LootName = "Wood Pile";
    LootResourceExtendedData weighted{&pile, 2, 5, 30};
    // The box is assembled from the pile and the amounts beside it: prefab, sound and item come
    // from the pile, 2 and 5 become the drop range. The fourth value, 30, does not become the
    // chance, which is 1, and the pile's LootName is not carried over.
    const auto box = weighted.GetLootBoxData();
    EXPECT_EQ(box->lootBox_Prefab, "loot/resource_pile");
    EXPECT_EQ(box->sound_click_LootBox, &click);
    ASSERT_EQ(box->dropItems.size(), 1u);
    EXPECT_EQ(box->dropItems[0].item, &wood);
    EXPECT_EQ(box->dropItems[0].minDropAmount, 2);
    EXPECT_EQ(box->dropItems[0].maxDropAmount, 5);
    EXPECT_TRUE(box->AdDropItems.empty());
    EXPECT_EQ(box->chanceToDrop, 1.0f);
    EXPECT_TRUE(box->LootName.empty());
}

TEST_F(DefinitionRulesTest, SurvivorPricesAndDefaults) {
    PlayerStats stats;
    EXPECT_EQ(stats.sleepNotifi_tittle, "Wake up!");
    EXPECT_EQ(stats.sleepNotifi_description, "Your energy is fully restored");
    stats.refillStartPrice = 5;
    stats.refillIncrementPrice = 10;
    stats.refillMaxPrice = 30;
    // The price is start + increment * count, held between 0 and the maximum. One refill gives 5 +
    // 10 = 15; nine would give 95 and are cut to 30. With a start of -20, one refill gives -10,
    // which is raised to 0.
    EXPECT_EQ(stats.GetRefillPrice(0), 5);
    EXPECT_EQ(stats.GetRefillPrice(1), 15);
    EXPECT_EQ(stats.GetRefillPrice(9), 30);
    stats.refillStartPrice = -20;
    EXPECT_EQ(stats.GetRefillPrice(1), 0);
    stats.startMoneyValue = 100;
    stats.addToMoneyPerLvlValue = 50;
    // The level multiplies the increment in full, without subtracting one: 100 + 50 * 3 = 250.
    EXPECT_EQ(stats.LevelUpMoney(3), 250);

    // A null backpack is valid input and means the basic 5 slots; a worn one adds its extra slots,
    // 5 + 3 = 8.
    EXPECT_EQ(BackpackItemData::SlotsCount(nullptr), 5);
    BackpackItemData pack;
    pack.extraAvaliableSlotsCount = 3;
    EXPECT_EQ(BackpackItemData::SlotsCount(&pack), 8);

    OfferData offer;
    offer.itemsToBuy = {{nullptr, 4, 10}};
    offer.itemsToSell = {{nullptr, 2, 30}, {nullptr, 7, 5}};
    // The getter returns the second value of the entry, not the larger number: 4 here, although 10
    // follows it.
    EXPECT_EQ(offer.GetBuyItemIndexMax(0), 4);
    EXPECT_EQ(offer.GetSellItemIndexMax(1), 7);
}

// Each use raises the shared OnItemUsed, and food, health and energy items also raise an event of
// their own kind. The events are static and the listeners capture local vectors by reference, so
// they must be dropped before anything raises these events after the test.
TEST_F(DefinitionRulesTest, UsingAnItemRaisesItsEvents) {
    std::vector<std::pair<const ItemData*, int>> used;
    ItemData::OnItemUsed.Add([&](const ItemData* item, int count) { used.push_back({item, count}); });

    ItemFoodRestoreData beans;
    beans.foodRestoreAmount = 0.25f;
    beans.loseHpWhenSpoiledAmount = 0.1f;
    FoodAnimationData eating;
    beans.animationData = &eating;
    // No one listens to the food event yet: only the shared event is raised.
    beans.UseItem(1, 2);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0], (std::pair<const ItemData*, int>{&beans, 2}));

    std::vector<ItemFoodRestoreEventData> eaten;
    ItemFoodRestoreData::OnFoodItemUsed.Add([&](const ItemFoodRestoreEventData& e) { eaten.push_back(e); });
    // The third argument travels unchanged into the event; the bandage below omits it and its
    // event carries true.
    beans.UseItem(0.25f, 1, false);
    ASSERT_EQ(eaten.size(), 1u);
    EXPECT_EQ(eaten[0].Deconstruct(), std::make_tuple(1, 0.25f, 0.25f, 0.1f, static_cast<const FoodAnimationData*>(&eating),
                                                      false, static_cast<const BuffEffectBase*>(nullptr)));
    BuffEffectSO buff;
    beans.BuffEffect = &buff;
    beans.UseItem(1, 1);
    // The event carries the address of the BasicEffect inside the buff, not of the buff itself, so
    // the buff must stay alive while listeners keep the event.
    EXPECT_EQ(eaten.back().BuffEffect, &buff.BasicEffect);

    std::vector<ItemHealthRestoreEventData> healed;
    ItemHealthRestoreData::OnHealthRestoreItemUsed.Add([&](const ItemHealthRestoreEventData& e) { healed.push_back(e); });
    ItemHealthRestoreData bandage;
    bandage.healthRestoreAmount = 0.15f;
    bandage.UseItem(1, 3);
    ASSERT_EQ(healed.size(), 1u);
    EXPECT_EQ(healed[0].Deconstruct(), std::make_tuple(3, 1.0f, 0.15f, true, static_cast<const BuffEffectBase*>(nullptr)));

    std::vector<ItemEnergyRestoreEventData> drunk;
    ItemEnergyRestoreData::OnEnergyRestoreItemUsed.Add([&](const ItemEnergyRestoreEventData& e) { drunk.push_back(e); });
    ItemEnergyRestoreData coffee;
    coffee.energyRestoreAmount = 0.2f;
    coffee.UseItem(0.5f, 1, true);
    ASSERT_EQ(drunk.size(), 1u);
    // The restore amount arrives unscaled: 0.2 beside a percentage of 0.5, not 0.1. Combining the
    // two is left to the listener.
    EXPECT_EQ(drunk[0].EnergyRestoreAmount, 0.2f);
    EXPECT_EQ(drunk[0].AddPercent, 0.5f);

    WeaponItemData pistol;
    pistol.UseItem(1, 1);
    EXPECT_EQ(used.back().first, &pistol);
    // Three uses of beans, then bandage, coffee and pistol make six shared events, so the specific
    // events never replace the shared one.
    EXPECT_EQ(used.size(), 6u);
}

// Static events outlive any single test, so Runtime::Reset has to empty them; otherwise a listener
// from one test would still run in the next. One event on the base item and one on a derived kind
// are checked.
TEST_F(DefinitionRulesTest, ARuntimeResetEmptiesTheItemEvents) {
    ItemData::OnItemUsed.Add([](const ItemData*, int) {});
    ItemFoodRestoreData::OnFoodItemUsed.Add([](const ItemFoodRestoreEventData&) {});
    engine::Runtime::Reset();
    EXPECT_FALSE(ItemData::OnItemUsed.HasListeners());
    EXPECT_FALSE(ItemFoodRestoreData::OnFoodItemUsed.HasListeners());
}

}  // namespace
