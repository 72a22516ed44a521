// The shipped content: every rule of the game has data to act on, the data agrees with the
// skeletons it names, and the first session and the first week have what they need.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/json/Json.h"
#include "engine/persistence/Files.h"
#include "game/frame/data/GameDataLoader.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/ShelterKinds.h"
#include "tests/support/EngineTest.h"

namespace {

// Reads the data through the same loader as the game and checks it by walking the bundle. Items,
// rooms and enemies are compared by pointer throughout: two rows mean the same item when they
// point at the same loaded object. The loader keeps ownership, and the fixture just borrows the
// bundle for the length of a test.
class ContentTest : public testing_support::EngineTest {
protected:
    // Loaded after the runtime reset of SetUp, which forgets any data loaded before it.
    void SetUp() override {
        EngineTest::SetUp();
        bundle_ = &GameDataLoader::Get();
    }
    const GameDataBundle& Data() const { return *bundle_; }

    // Picks by C++ class, so classes derived from T are included, in the order of the item list.
    // ItemsOfType below picks by the type field instead, for kinds told apart by their data and
    // not by a class asked for here.
    template <class T>
    std::vector<const T*> ItemsOf() const {
        std::vector<const T*> out;
        const GameDataBundle& data = Data();
        for (const ItemData* item : data.itemsGameData.items)
            if (const auto* kind = dynamic_cast<const T*>(item)) out.push_back(kind);
        return out;
    }
    std::vector<const ItemData*> ItemsOfType(ItemType type) const {
        std::vector<const ItemData*> out;
        const GameDataBundle& data = Data();
        for (const ItemData* item : data.itemsGameData.items)
            if (item->type == type) out.push_back(item);
        return out;
    }
    // Gives the first room of the type, or null. Callers pass the result straight to dynamic_cast,
    // which keeps null as null, so one ASSERT_NE covers both a missing room and a room of the
    // wrong class.
    const ShelterData* Room(ShelterType type) const {
        const GameDataBundle& data = Data();
        for (const ShelterData* room : data.sheltersGameData.shelters)
            if (room->type == type) return room;
        return nullptr;
    }
    const GameDataBundle* bundle_ = nullptr;

    static engine::Json Skeleton(const std::string& name) {
        return engine::Json::parse(engine::Files::ReadAllText(std::string(HOLDOUT_ASSETS_DIR) + "/skeletons/" + name + ".json"));
    }
    // Everything a player can come by without cheats: loot, rewards, trades, shop, harvests,
    // salvage and whatever a crafting room lists.
    std::set<const ItemData*> Obtainable() const {
        const GameDataBundle& data = Data();
        std::set<const ItemData*> got;
        const auto addRows = [&](const std::vector<ItemCraftingMaterials>& rows) {
            for (const auto& row : rows) got.insert(row.item);
        };
        for (const LocationSettingsData* location : data.locationGameData.locations) {
            // A copy, so that the premium and weighted boxes can be added to it without touching
            // the loaded location.
            std::vector<const LootBoxData*> boxes = location->locationLootNormal;
            boxes.insert(boxes.end(), location->locationLootPremium.begin(), location->locationLootPremium.end());
            for (const auto& weighted : location->locationLootWithProbability) boxes.push_back(weighted.LootBoxData);
            for (const LootBoxData* box : boxes) {
                for (const auto& drop : box->dropItems) got.insert(drop.item);
                for (const auto& drop : box->AdDropItems) got.insert(drop.item);
            }
            for (const auto& resource : location->lootResources) got.insert(resource.ResourceLootData->Resource);
            for (const auto& e : location->locationEnemys) addRows(e.enemy->dropItems);
            for (const auto& boss : location->bosess) addRows(boss.enemy->dropItems);
            for (const QuestData* quest : location->locationQuests) addRows(quest->rewardItems);
        }
        for (const OfferData* offer : data.offersGameData.offers)
            for (const auto& row : offer->itemsToBuy) got.insert(row.item);
        const IAPSettings* shop = data.iapSettings;
        for (const auto* tab : {&shop->equipmentOffers, &shop->drinksOffers, &shop->cookingOffers, &shop->medicinesOffers,
                                &shop->foodsOffers, &shop->seedsOffers, &shop->resourcesOffers})
            for (const ItemOffer_iap* offer : *tab) got.insert(offer->item);
        for (const ShelterData* room : data.sheltersGameData.shelters) {
            // Asks for the list at level 1, while EveryCraftingRoomMakesSomethingNewAtEachLevel
            // checks the list at the top level against this set. Something crafted from a higher
            // level on is in the set if another source gives it.
            if (const auto* crafting = dynamic_cast<const CraftingShelterData*>(room))
                for (const ItemData* item : crafting->RefreshCraftList(1)) got.insert(item);
        }
        // Harvests, salvage and the next backpacks follow from what is already obtainable.
        for (size_t before = 0; before != got.size();) {
            before = got.size();
            // Walks a copy, so a pass covers just the items known when it began and those it
            // inserts wait for the next one. Each pointer is followed here, so the rows gathered
            // above must all name an item.
            for (const ItemData* item : std::vector<const ItemData*>(got.begin(), got.end())) {
                if (item->type == ItemType::PlantSeeds && item->returnItem) got.insert(item->returnItem);
                for (const auto& part : item->disassembleItems) got.insert(part.item);
                if (const auto* pack = dynamic_cast<const BackpackItemData*>(item))
                    if (pack->nextBackpackUpgrade) got.insert(pack->nextBackpackUpgrade);
            }
        }
        return got;
    }
};

TEST_F(ContentTest, ItemsOfEveryKind) {
    const GameDataBundle& data = Data();
    std::set<WeaponType> weaponTypes;
    // The weapon type sits in the animation data, so weapons that share an animation set share a
    // type. Five distinct types have to turn up.
    for (const WeaponItemData* weapon : ItemsOf<WeaponItemData>()) weaponTypes.insert(weapon->animationData->weaponType);
    EXPECT_EQ(weaponTypes.size(), 5u);
    // Looked up by its id "fist"; the name checked below is a separate field with a capital
    // letter.
    const auto* fist = data.FindAs<WeaponItemData>("items", "fist");
    ASSERT_NE(fist, nullptr);
    EXPECT_EQ(fist->name, "Fist");  // the fights recognise bare hands by this asset name
    EXPECT_EQ(fist->animationData->weaponType, WeaponType::Hands);

    const auto armours = ItemsOf<ArmorItemData>();
    EXPECT_GE(armours.size(), 4u);
    for (const ArmorItemData* armour : armours) EXPECT_NE(armour->skin, nullptr) << armour->Id;

    std::set<SpecialItemType> skills;
    for (const ItemSkillData* skill : ItemsOf<ItemSkillData>()) skills.insert(skill->specialItemType);
    // Compared as a whole set: a skill type without an item fails, and so does an item of a type
    // not listed here. Several items of one type count once.
    EXPECT_EQ(skills, (std::set<SpecialItemType>{SpecialItemType::Medkit, SpecialItemType::Granade, SpecialItemType::Molotov,
                                                 SpecialItemType::Bash, SpecialItemType::Flashbang}));

    const auto foods = ItemsOf<ItemFoodRestoreData>();
    EXPECT_GE(foods.size(), 8u);
    EXPECT_TRUE(std::any_of(foods.begin(), foods.end(),
                            [](const ItemFoodRestoreData* f) { return f->animationData->eatType == EatType::Drinking; }));
    EXPECT_GE(ItemsOfType(ItemType::PlantSeeds).size(), 3u);
    EXPECT_GE(ItemsOf<ItemEnergyRestoreData>().size(), 4u);
    EXPECT_GE(ItemsOf<ItemHealthRestoreData>().size(), 4u);
    EXPECT_GE(ItemsOfType(ItemType::Materials).size(), 12u);
    EXPECT_GE(ItemsOfType(ItemType::ForDisassembly).size(), 1u);
    const ItemData* money = data.FindAs<ItemData>("items", "money");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->storageType, StorageType::Currency);
}

TEST_F(ContentTest, BackpacksFormAChainFromTheWorkshop) {
    const auto* workshop = dynamic_cast<const WorkshopShelterData*>(Room(ShelterType::Workshop));
    ASSERT_NE(workshop, nullptr);
    const BackpackItemData* pack = nullptr;
    for (const ItemData* item : workshop->craftingItems)
        if ((pack = dynamic_cast<const BackpackItemData*>(item))) break;
    ASSERT_NE(pack, nullptr) << "the workshop offers no first backpack";
    int chain = 0;
    // The first backpack is held to this starting value too, so it must give at least 6 slots.
    int slots = 5;
    for (; pack; pack = dynamic_cast<const BackpackItemData*>(pack->nextBackpackUpgrade)) {
        ++chain;
        EXPECT_GT(BackpackItemData::SlotsCount(pack), slots) << pack->Id << " gives no more room than the one before";
        slots = BackpackItemData::SlotsCount(pack);
        // Ends the test if the upgrades lead back to an earlier pack, where the loop would
        // otherwise run for ever. It also caps a proper chain at ten packs.
        ASSERT_LE(chain, 10) << "the backpack chain loops";
    }
    EXPECT_GE(chain, 3);
}

TEST_F(ContentTest, EveryRoomKindWithItsRows) {
    const GameDataBundle& data = Data();
    std::set<ShelterType> kinds;
    for (const ShelterData* room : data.sheltersGameData.shelters) {
        // Recorded before the skip below, so a room of type Other counts towards the 16 kinds
        // although its rows are not checked.
        kinds.insert(room->type);
        if (room->type == ShelterType::Other) continue;
        EXPECT_GE(room->UpgradeRowCount(), 3) << room->Id;
        EXPECT_LE(room->UpgradeRowCount(), 5) << room->Id;
        // Times are in seconds and rows count from 0, so row 0 is the first upgrade and
        // GetRoomMaxLvl() - 1 the last.
        EXPECT_LT(room->GetUpgradeTime(0), 3600) << room->Id << ": the first upgrade should take minutes";
        EXPECT_GE(room->GetUpgradeTime(room->GetRoomMaxLvl() - 1), 3600) << room->Id << ": the last upgrade should take hours";
        // Starts at 1 because each row is compared with the one before it. Time and price must
        // rise strictly, while the required level may stay the same from one row to the next.
        for (int row = 1; row < room->GetRoomMaxLvl(); ++row) {
            EXPECT_GT(room->GetUpgradeTime(row), room->GetUpgradeTime(row - 1)) << room->Id << " row " << row;
            EXPECT_GT(room->GetUpgradePrice(row), room->GetUpgradePrice(row - 1)) << room->Id << " row " << row;
            EXPECT_GE(room->GetRequiredUpgradeLvl(row), room->GetRequiredUpgradeLvl(row - 1)) << room->Id << " row " << row;
        }
    }
    EXPECT_EQ(kinds.size(), 16u);
}

TEST_F(ContentTest, EveryCraftingRoomMakesSomethingNewAtEachLevel) {
    const GameDataBundle& data = Data();
    // Worked out once for the whole test, since it walks all the locations, offers, shop tabs and
    // rooms.
    const std::set<const ItemData*> obtainable = Obtainable();
    for (const ShelterData* room : data.sheltersGameData.shelters) {
        const auto* crafting = dynamic_cast<const CraftingShelterData*>(room);
        if (!crafting) continue;
        EXPECT_FALSE(crafting->craftingItems.empty()) << room->Id;
        for (int row = 0; row < crafting->UpgradeRowCount(); ++row)
            EXPECT_FALSE(crafting->CraftingRow(row)->newItems.empty()) << room->Id << " row " << row;
        // The list at the top level is the one that shows what the room can make once fully
        // upgraded, so materials of late items are checked as well.
        for (const ItemData* item : crafting->RefreshCraftList(crafting->TopLevel())) {
            EXPECT_TRUE(item->isCraftable) << item->Id;
            EXPECT_TRUE(item->recipes.empty()) << item->Id << " needs recipes, which only the cheats hand out";
            for (const auto& material : item->craftingMaterials)
                EXPECT_TRUE(obtainable.count(material.item)) << item->Id << " needs " << material.item->Id
                                                             << ", which nothing hands out";
        }
    }
}

TEST_F(ContentTest, ProductionRoomsHaveWhatTheyWorkOn) {
    const GameDataBundle& data = Data();
    const auto* garden = dynamic_cast<const GardenShelterData*>(Room(ShelterType::Garden));
    ASSERT_NE(garden, nullptr);
    std::set<const ItemData*> planted;
    // Growth pictures are filed under the grown plant, not under the seed, so the check below goes
    // through the seed's returnItem.
    for (const GardenPlantAsset* plant : data.gardenPlants) planted.insert(plant->referencItem);
    for (const ItemData* seed : garden->itemsToPlant) {
        EXPECT_GT(seed->timeToCraft, 0) << seed->Id;
        EXPECT_TRUE(planted.count(seed->returnItem)) << seed->Id << " grows a plant without growth pictures";
    }
    const auto* radio = dynamic_cast<const RadioStationShelterData*>(Room(ShelterType::RadioStation));
    ASSERT_NE(radio, nullptr);
    EXPECT_FALSE(radio->offers.empty());
    // Upgrading the radio must pay off: new offers come sooner at the top level than at level 1.
    EXPECT_LT(radio->OfferRefreshTimeAtLevel(radio->TopLevel()), radio->OfferRefreshTimeAtLevel(1));
    const auto* distillery = dynamic_cast<const DistilleryShelterData*>(Room(ShelterType::Distillery));
    ASSERT_NE(distillery, nullptr);
    // The skill lab's limits rise with the room and reach every skill's top level.
    for (const SkillsSettings::SkillSetup& skill : data.skillsSettings->skillSetups) {
        // Starting at -1 lets the first row allow level 0. With three skill upgrades, limits of 0,
        // 1, 1, 3 pass, while 0, 2, 1, 3 fail at the third row. Without any rows it stays -1 and
        // the final comparison fails.
        int previous = -1;
        for (const DistilleryUpgradeRow& row : distillery->upgradesSettings.rows) {
            EXPECT_GE(row.MaxSkillLevel(skill.specialItemType), previous);
            previous = row.MaxSkillLevel(skill.specialItemType);
        }
        // Equality, not just enough: a limit above the number of upgrades would promise levels
        // that the skill does not have.
        EXPECT_EQ(previous, static_cast<int>(skill.skillUpgrades.size())) << ToString(skill.specialItemType);
    }
    const auto* bedroom = dynamic_cast<const RestShelterData*>(Room(ShelterType::Bedroom));
    ASSERT_NE(bedroom, nullptr);
    // However far the bedroom is upgraded, a full rest must still take some time.
    EXPECT_GT(bedroom->RestoreTimeAtLevel(data.commonGameData.playerData->timeToFullRestoreEnergySleepOffline,
                                          bedroom->TopLevel()),
              0);
    const auto* generator = dynamic_cast<const PowerGenerationShelterData*>(Room(ShelterType::PowerGenerator));
    ASSERT_NE(generator, nullptr);
    EXPECT_GT(generator->RoomSpaceAtLevel(1), 0);
    EXPECT_GE(data.commonGameData.terrainObstacleSettings->settings.size(), 3u);
}

TEST_F(ContentTest, LocationsRiseInDifficultyAlongAnUnlockChain) {
    const GameDataBundle& data = Data();
    std::vector<const LocationSettingsData*> map;
    // The tutorial location stands outside the unlock chain, so it is left out here and has a test
    // of its own below.
    for (const LocationSettingsData* location : data.locationGameData.locations)
        if (location->Id != "crash_site") map.push_back(location);
    // Asserted, not expected, because front() and back() are used on the list further down.
    ASSERT_GE(map.size(), 5u);
    EXPECT_TRUE(map.front()->locationsNeedToUnlock.empty());
    std::set<Enums::ExpeditionRoom> roomKinds;
    std::set<const EnemyData*> enemies, bosses;
    for (size_t i = 0; i < map.size(); ++i) {
        if (i > 0) {
            // The order in the data is the order of the chain: each location needs exactly the one
            // listed before it. The count is asserted first so that reading element 0 is valid.
            ASSERT_EQ(map[i]->locationsNeedToUnlock.size(), 1u) << map[i]->Id;
            EXPECT_EQ(map[i]->locationsNeedToUnlock[0], map[i - 1]) << map[i]->Id;
            // Neighbours may share a difficulty, but the energy cost has to grow with every step
            // along the map.
            EXPECT_GE(map[i]->locationLVLDificulty, map[i - 1]->locationLVLDificulty) << map[i]->Id;
            EXPECT_GT(map[i]->totalLostEnergy, map[i - 1]->totalLostEnergy) << map[i]->Id;
        }
        roomKinds.insert(map[i]->ExpeditionRooms.begin(), map[i]->ExpeditionRooms.end());
        for (const auto& e : map[i]->locationEnemys) enemies.insert(e.enemy);
        for (const auto& b : map[i]->bosess) bosses.insert(b.enemy);
        EXPECT_FALSE(map[i]->locationQuests.empty()) << map[i]->Id;
    }
    // Room kinds, enemies and bosses are counted over the map locations alone; what appears just
    // in the tutorial does not help to reach these numbers.
    EXPECT_EQ(roomKinds.size(), 7u) << "some room kind of an expedition is never used";
    EXPECT_GE(enemies.size(), 10u);
    EXPECT_GE(bosses.size(), 3u);
    EXPECT_GE(data.questGameData.quests.size(), 8u);
    EXPECT_EQ(map.back()->locationLVLDificulty, LocationLVLDificulty::Hard);
}

TEST_F(ContentTest, TheFirstExpeditionMeetsAnEnemyThenAPremiumBox) {
    const GameDataBundle& data = Data();
    const auto* tutorial = data.FindAs<LocationSettingsData>("locations", "crash_site");
    ASSERT_NE(tutorial, nullptr);
    // The scripted first expedition places an enemy whenever there is no ordinary box, and a
    // premium box on the trip before startPremiumLootPos.
    EXPECT_TRUE(tutorial->locationLootNormal.empty());
    EXPECT_FALSE(tutorial->locationLootPremium.empty());
    EXPECT_EQ(tutorial->startPremiumLootPos, 2);
    EXPECT_TRUE(tutorial->bosess.empty());
    EXPECT_TRUE(tutorial->locationQuests.empty());
    // The script counts three blows, a bash and three more blows before the flashbang: the enemy
    // must still stand by then, whatever early weapon the survivor holds.
    ASSERT_EQ(tutorial->locationEnemys.size(), 1u);
    // Reading element 0 relies on the assertion above that there is exactly one enemy.
    const float health = tutorial->locationEnemys[0].enemy->enemyHealth;
    for (const WeaponItemData* weapon : ItemsOf<WeaponItemData>()) {
        // Early weapons are those usable up to level 3; bare hands are left out by their asset
        // name.
        if (weapon->requireLvL > 3 || weapon->name == "Fist") continue;
        // Six ordinary blows plus one bash, which deals the weapon's damage times the multiplier.
        // With damage 10 and a multiplier of 2 that makes 60 + 20 = 80, and the enemy needs more
        // than 80 health, since exactly 80 would leave it dead.
        const float blows = 6 * weapon->dmgValue + data.skillsSettings->enemyBashDamageMultiplier * weapon->dmgValue;
        EXPECT_GT(health, blows) << weapon->Id;
    }
}

TEST_F(ContentTest, TheFirstSessionBuildsRoomsAndLevelsUp) {
    const GameDataBundle& data = Data();
    // The shelter tutorial builds a power generator, then starts three more rooms, from the
    // 500 money a new game starts with.
    std::vector<int> levelOnePrices;
    // Stays -1 when no power generator can be built at level 1, which the assertion below turns
    // into a failure.
    int generator = -1;
    for (const ShelterData* room : data.sheltersGameData.shelters) {
        if (room->requireLvL > 1) continue;
        if (room->type == ShelterType::PowerGenerator) generator = room->price;
        else levelOnePrices.push_back(room->price);
    }
    ASSERT_GE(generator, 0);
    ASSERT_GE(levelOnePrices.size(), 3u);
    // Sorted so that the first three are the cheapest. The check is therefore that some choice of
    // three rooms is affordable, not that any choice is: a generator at 200 and rooms at 100 each
    // come to exactly 500 and pass.
    std::sort(levelOnePrices.begin(), levelOnePrices.end());
    EXPECT_LE(generator + levelOnePrices[0] + levelOnePrices[1] + levelOnePrices[2], 500);
    // Room for the generator and the three others.
    EXPECT_GE(data.gameSettings->totalRoomsCount, 4);

    // The tutorial fight and one pass of the first location reach level 2 (1000 experience).
    const LocationSettingsData* first = data.FindAs<LocationSettingsData>("locations", "suburbs");
    ASSERT_NE(first, nullptr);
    // A high starting value that the first enemy's experience replaces.
    int weakest = 1 << 30;
    for (const auto& e : first->locationEnemys) weakest = std::min(weakest, e.enemy->exp);
    const int enemyRooms = static_cast<int>(
        std::count(first->ExpeditionRooms.begin(), first->ExpeditionRooms.end(), Enums::ExpeditionRoom::Enemy));
    // A low estimate: every enemy room is taken to hold the weakest enemy of the location. If the
    // tutorial enemy gave 200, four enemy rooms 150 each and a boss 250, the sum would be 200 +
    // 600 + 250 = 1050, just enough.
    int experience = data.FindAs<EnemyData>("enemies", "tutorial_raider")->exp + enemyRooms * weakest;
    for (const auto& boss : first->bosess) experience += boss.enemy->exp;
    EXPECT_GE(experience, 1000);
}

TEST_F(ContentTest, TrainingsCoverEveryAttribute) {
    const GameDataBundle& data = Data();
    std::set<PLayerUpgradeEnum> trained;
    for (const PlayerSingleUpgrade* upgrade : data.commonGameData.playerUpgrade->upgrade) {
        trained.insert(upgrade->upgrade);
        // At least five upgrade groups for each attribute; the set then shows that eight different
        // attributes have a training, however many entries share one.
        EXPECT_GE(upgrade->group.size(), 5u) << ToString(upgrade->upgrade);
    }
    EXPECT_EQ(trained.size(), 8u);
}

TEST_F(ContentTest, SkinsAndAnimationsExistInTheSkeletons) {
    const GameDataBundle& data = Data();
    const engine::Json survivor = Skeleton("survivor");
    // Searches all skins of the survivor, since an attachment may be defined in any of them. A
    // skin need not have the slot, so its presence is checked before it is opened.
    const auto hasAttachment = [&](const std::string& slot, const std::string& attachment) {
        for (const auto& [skin, slots] : survivor.at("skins").items())
            if (slots.contains(slot) && slots.at(slot).contains(attachment)) return true;
        return false;
    };
    ASSERT_NE(data.commonGameData.playerData->defaultPlayerSkinSettings, nullptr);
    // The default look comes first and the skins of the armours follow, so both go through the
    // same check.
    std::vector<const PlayerSkinSettings*> skins{data.commonGameData.playerData->defaultPlayerSkinSettings};
    for (const ArmorItemData* armour : ItemsOf<ArmorItemData>()) skins.push_back(armour->skin);
    for (const PlayerSkinSettings* skin : skins)
        for (const PlayerSkinDataRow& row : skin->data)
            EXPECT_TRUE(hasAttachment(row.slotName, row.attachmentName)) << skin->Id << ": " << row.slotName << "/" << row.attachmentName;

    const engine::Json& animations = survivor.at("animations");
    for (const WeaponItemData* weapon : ItemsOf<WeaponItemData>()) {
        const FightAnimationData* a = weapon->animationData;
        // A weapon may leave some of these names empty, and just the ones it fills in must exist
        // in the survivor's skeleton.
        for (const std::string* name : {&a->hit, &a->attack, &a->hold, &a->attack2})
            if (!name->empty()) {
                EXPECT_TRUE(animations.contains(*name)) << weapon->Id << ": " << *name;
            }
    }
    for (const PlayerAnimationData* idle : data.playerAnimations)
        EXPECT_TRUE(animations.contains(idle->animName)) << idle->Id;

    // A set, because the same enemy can appear in several locations and needs checking once.
    std::set<const EnemyData*> enemies;
    for (const LocationSettingsData* location : data.locationGameData.locations) {
        for (const auto& e : location->locationEnemys) enemies.insert(e.enemy);
        for (const auto& b : location->bosess) enemies.insert(b.enemy);
    }
    for (const EnemyData* enemy : enemies) {
        const std::string prefix = "enemies/";
        // rfind with position 0 can match at the very start alone, so this asks whether the name
        // begins with the prefix.
        ASSERT_EQ(enemy->enemyPrefab.rfind(prefix, 0), 0u) << enemy->Id;
        // "enemies/<skeleton>/<look>": the skeleton, worn in its skin of that look.
        const std::string rest = enemy->enemyPrefab.substr(prefix.size());
        const size_t slash = rest.find('/');
        ASSERT_NE(slash, std::string::npos) << enemy->Id;
        const engine::Json skeleton = Skeleton(rest.substr(0, slash));
        // "enemies/brute/winter" would need brute.json with a skin called "winter". The text is
        // split at the first slash after the prefix, and everything behind it is the skin's name.
        EXPECT_TRUE(skeleton.at("skins").contains(rest.substr(slash + 1))) << enemy->Id;
        // Asserted for enemies with their own animations too, although the weapon is read below
        // just for those without.
        ASSERT_NE(enemy->weapon, nullptr) << enemy->Id << ": every enemy names a weapon (\"Fist\" for bare hands)";
        // An enemy with its own animations must name all four in its skeleton, with no empty name
        // let through. Otherwise its skeleton needs the attack animation of its weapon, which for
        // the survivor is looked up in a different skeleton.
        if (enemy->ovverideAnimations) {
            for (const std::string* name : {&enemy->overrideHitAnim, &enemy->overrideIdleAnim, &enemy->overrideDeathAnim,
                                            &enemy->OverrideAttackAnimationSettings->AnimationName})
                EXPECT_TRUE(skeleton.at("animations").contains(*name)) << enemy->Id << ": " << *name;
        } else {
            EXPECT_TRUE(skeleton.at("animations").contains(enemy->weapon->animationData->attack)) << enemy->Id;
        }
    }
}

TEST_F(ContentTest, SettingsForTheFrame) {
    const GameDataBundle& data = Data();
    // Every sound of the table plays the clip of its own name.
    for (const auto& [entry, member] : AllAudio::Entries()) {
        // Each entry pairs a name with a pointer to a member of the audio table, so a sound added
        // to the entries is checked here without a change to the test.
        const AudioData* sound = data.audio->*member;
        ASSERT_NE(sound, nullptr) << entry;
        // Compares the whole list, so a sound with a second clip fails as well as one with a wrong
        // clip.
        EXPECT_EQ(sound->clips, std::vector<std::string>{entry});
    }
    EXPECT_FALSE(data.cheatsGameData->cheatsSettings.enableCheats);
    EXPECT_EQ(data.inGameSettingsGameData.gameUiPanelsAddresses->rodo_info, "rodo_info_panel");
    EXPECT_FALSE(data.iapSettings->beginnerPackSets.empty());
    EXPECT_FALSE(data.iapSettings->recoveryPackItems.empty());
    // These two special items need a settings entry of their own type; the order and number of the
    // other entries do not matter.
    for (SpecialItemType needed : {SpecialItemType::Medkit, SpecialItemType::Molotov}) {
        const auto& all = data.itemsGameData.specialWeaponsSettings;
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const SpecialWeaponsSettings* s) { return s->type == needed; }))
            << ToString(needed);
    }
}

}  // namespace
