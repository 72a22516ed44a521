// Reading of the room definitions, garden plants and terrain obstacles.
#include "game/frame/data/DataTableSpec.h"
#include "game/frame/data/GardenPlantAsset.h"
#include "game/frame/data/ShelterKinds.h"
#include "game/frame/data/TerrainObstacleData.h"

namespace {

// Equals 604800 seconds, the upper bound handed to the reader for build, upgrade and offer renewal
// times and for the time reductions in the rows.
constexpr int kWeek = 7 * 24 * 3600;

// Reads the four fields that every room kind's rows share. It takes the base ShelterUpgradeRow, so
// the row readers below pass their own derived row straight in and add only their extra fields.
void ReadCommonRow(EntryReader& e, ShelterUpgradeRow& row) {
    e.Int("skipPrice", row.skipPrice, Need::Required);
    e.Int("skipPricePremium", row.skipPricePremium, Need::Required);
    e.Int("upgradeTime", row.upgradeTime, Need::Required, 0, kWeek);
    e.Int("playerLvlRequired", row.playerLvlRequired, Need::Required, 0, 100);
}

// One reader serves every row type derived from SpaceUpgradeRow; what the added count means
// (garden slots, storage slots, rooms) is decided by the room class that sums it, not here.
void ReadSpaceRow(EntryReader& e, SpaceUpgradeRow& row) {
    e.Int("addSpaceCount", row.addSpaceCount, Need::Required, 0, 100);
    ReadCommonRow(e, row);
}

// Row order matters: the items of row i join the craft list from room level i + 2, so row 0
// belongs to level 2, and what a level 1 room can craft stands in craftingItems instead.
void ReadCraftingRow(EntryReader& e, CraftingUpgradeRow& row) {
    e.Refs("newItems", row.newItems, "items", Need::Required);
    ReadCommonRow(e, row);
}

// Shared by the garden, the distillery and the repair workshop. The closing 1 is the least number
// of rows, so a room of these kinds must define at least one slot.
void ReadSlots(EntryReader& r, std::vector<SlotsData>& slots) {
    r.Rows<SlotsData>("slotsData", slots, Need::Required, [](EntryReader& e, SlotsData& s) {
        e.Int("lvlRequired", s.lvlRequired, Need::Optional, 0, 100);
        e.Bool("isPremium", s.isPremium);
        // isPremium has to be read before this line, because its value decides whether the price
        // is a required field. Swapping the two reads would make the choice from the default flag.
        e.Int("premiumPrice", s.premiumPrice, s.isPremium ? Need::Required : Need::Optional);
    }, 1);
}

// The settings record with its rows; every kind but Other can be upgraded, so needs a row.
template <class Row>
void ReadSettings(EntryReader& r, UpgradeSettingsOf<Row>& settings, void (*readRow)(EntryReader&, Row&)) {
    // Fills the settings object nested in the room, so it needs an Id made here. readRow is a
    // plain function pointer, which means callers can pass only lambdas that capture nothing.
    r.Record("upgradesSettings", Need::Required, [&](EntryReader& e) {
        // Built from the outer reader's entry name, so an entry "kitchen" gives
        // "kitchen.upgradesSettings" and the settings of two differently named rooms never share
        // an Id.
        settings.Id = r.Entry() + ".upgradesSettings";
        settings.name = settings.Id;
        e.template Rows<Row>("rows", settings.rows, Need::Required, [&](EntryReader& row, Row& out) { readRow(row, out); },
                             1);
    });
}

// Row must derive from SpaceUpgradeRow. The lambda is needed because a pointer to ReadSpaceRow,
// which takes the base row, does not convert to a pointer to a function taking Row&; <Row> is
// spelled out because a lambda gives nothing to deduce it from.
template <class Row>
void ReadSpaceSettings(EntryReader& r, UpgradeSettingsOf<Row>& settings) {
    ReadSettings<Row>(r, settings, [](EntryReader& e, Row& row) { ReadSpaceRow(e, row); });
}

// Data must be the concrete room class: upgradesSettings is declared in CraftingShelterDataWith,
// not in the CraftingShelterData base, and the row type is taken from its rows vector.
template <class Data>
void ReadCrafting(EntryReader& r, Data& d) {
    r.Refs("craftingItems", d.craftingItems, "items", Need::Required);
    using Row = typename decltype(d.upgradesSettings.rows)::value_type;
    ReadSettings<Row>(r, d.upgradesSettings, [](EntryReader& e, Row& row) { ReadCraftingRow(e, row); });
    // Runs after the references are read, since it looks at the items themselves. Each unsuitable
    // item gets its own report with its position, such as "craftingItems[1]" for the second, so
    // one pass lists them all.
    for (size_t i = 0; i < d.craftingItems.size(); ++i)
        if (!d.craftingItems[i]->isCraftable)
            r.Report("craftingItems[" + std::to_string(i) + "]", "'" + d.craftingItems[i]->Id + "' is not craftable");
}

// The start size and the rows' addSpaceCount add up to the section's capacity: a start of 10 with
// rows of 5 and 10 gives a MaxCapacity of 25.
template <class Data>
void ReadStorageSection(EntryReader& r, Data& d) {
    r.Int("startStorageSize", d.startStorageSize, Need::Optional, 1, 200);
    ReadSpaceSettings(r, d.upgradesSettings);
}

// Picks the branch by the object's real class, which MakeRoomOfType chose. No class tested here
// derives from another, so at most one branch can match and their order is free. A plain
// ShelterData (type Other) matches none and reads nothing more.
void ReadRoomKind(EntryReader& r, ShelterData& base) {
    if (auto* d = dynamic_cast<GardenShelterData*>(&base)) {
        r.Refs("itemsToPlant", d->itemsToPlant, "items", Need::Required);
        for (size_t i = 0; i < d->itemsToPlant.size(); ++i)
            if (!d->itemsToPlant[i]->returnItem)
                r.Report("itemsToPlant[" + std::to_string(i) + "]", "the seed '" + d->itemsToPlant[i]->Id + "' has no returnItem");
        ReadSlots(r, d->slotsData);
        ReadSpaceSettings(r, d->upgradesSettings);
    } else if (auto* k = dynamic_cast<KitchenShelterData*>(&base)) {
        ReadCrafting(r, *k);
    } else if (auto* g = dynamic_cast<GunsmithWorkshopData*>(&base)) {
        ReadCrafting(r, *g);
    } else if (auto* p = dynamic_cast<PharmacyShelterData*>(&base)) {
        ReadCrafting(r, *p);
    } else if (auto* c = dynamic_cast<ClothingWorkshopShelterData*>(&base)) {
        ReadCrafting(r, *c);
    } else if (auto* w = dynamic_cast<WorkshopShelterData*>(&base)) {
        ReadCrafting(r, *w);
    } else if (auto* gym = dynamic_cast<GymShelterData*>(&base)) {
        r.Ref("playerUpgradeSettings", gym->playerUpgradeSettings, "trainings");
        ReadSettings<GymUpgradeRow>(r, gym->upgradesSettings, [](EntryReader& e, GymUpgradeRow& row) { ReadCommonRow(e, row); });
    } else if (auto* bed = dynamic_cast<RestShelterData*>(&base)) {
        r.Float("timeToFullRestoreEnergy", bed->timeToFullRestoreEnergy);
        ReadSettings<BedroomUpgradeRow>(r, bed->upgradesSettings, [](EntryReader& e, BedroomUpgradeRow& row) {
            e.Float("timeToRestoreEnergyLessBy", row.timeToRestoreEnergyLessBy, Need::Required, 0, kWeek);
            ReadCommonRow(e, row);
        });
    } else if (auto* f = dynamic_cast<FridgeShelterData*>(&base)) {
        ReadStorageSection(r, *f);
    } else if (auto* s = dynamic_cast<StorageShelterData*>(&base)) {
        ReadStorageSection(r, *s);
    } else if (auto* ws = dynamic_cast<WeaponStorageShelterData*>(&base)) {
        ReadStorageSection(r, *ws);
    } else if (auto* dis = dynamic_cast<DistilleryShelterData*>(&base)) {
        r.Ref("returnItem", dis->returnItem, "items", Need::Required);
        ReadSlots(r, dis->slotsData);
        ReadSettings<DistilleryUpgradeRow>(r, dis->upgradesSettings, [](EntryReader& e, DistilleryUpgradeRow& row) {
            ReadSpaceRow(e, row);
            // A list inside a row: each entry pairs a skill with its level limit at that room
            // level, which DistilleryUpgradeRow::MaxSkillLevel looks up.
            e.Rows<SkillLabUpgrade>("skillLabUpgrades", row.skillLabUpgrades, Need::Required,
                                    [](EntryReader& u, SkillLabUpgrade& lab) {
                                        u.Enum("specialItemType", lab.specialItemType, &ToString, Need::Required);
                                        u.Int("maxLevel", lab.maxLevel, Need::Required, 0, 100);
                                    });
        });
    } else if (auto* rep = dynamic_cast<RepairShelterData*>(&base)) {
        ReadSlots(r, rep->slotsData);
        ReadSpaceSettings(r, rep->upgradesSettings);
    } else if (auto* radio = dynamic_cast<RadioStationShelterData*>(&base)) {
        r.Float("timerToResetOffer", radio->timerToResetOffer, Need::Required, 1, kWeek);
        r.Refs("offers", radio->offers, "offers", Need::Required);
        ReadSettings<RadioStationUpgradeRow>(r, radio->upgradesSettings, [](EntryReader& e, RadioStationUpgradeRow& row) {
            e.Refs("newOffers", row.newOffers, "offers", Need::Required);
            e.Float("reduceOffersRefreshTimeBy", row.reduceOffersRefreshTimeBy, Need::Required, 0, kWeek);
            ReadCommonRow(e, row);
        });
        // Must follow ReadSettings, as it needs the base time and all the reductions. With a base
        // of 3600, reductions of 1200 and 1200 leave 1200 and pass; a third 1200 leaves 0 and is
        // reported.
        if (radio->OfferRefreshTimeAtLevel(radio->TopLevel()) <= 0)
            r.Report("upgradesSettings", "the offer renewal time must stay positive at the top level");
    } else if (auto* power = dynamic_cast<PowerGenerationShelterData*>(&base)) {
        r.Int("addSlotsToShelterCount", power->addSlotsToShelterCount, Need::Required, 0, 100);
        ReadSpaceSettings(r, power->upgradesSettings);
    }
}

// Has to stay in step with ReadRoomKind: a class made here without a branch there would have its
// own fields left unread. Other creates the base class itself, so ShelterData cannot become
// abstract.
std::unique_ptr<ShelterData> MakeRoomOfType(ShelterType type) {
    switch (type) {
        case ShelterType::Garden: return std::make_unique<GardenShelterData>();
        case ShelterType::Kitchen: return std::make_unique<KitchenShelterData>();
        case ShelterType::Gym: return std::make_unique<GymShelterData>();
        case ShelterType::GunsmithWorkshop: return std::make_unique<GunsmithWorkshopData>();
        case ShelterType::Bedroom: return std::make_unique<RestShelterData>();
        case ShelterType::Pharmacy: return std::make_unique<PharmacyShelterData>();
        case ShelterType::Fridge: return std::make_unique<FridgeShelterData>();
        case ShelterType::Storage: return std::make_unique<StorageShelterData>();
        case ShelterType::Distillery: return std::make_unique<DistilleryShelterData>();
        case ShelterType::RepairWorkshop: return std::make_unique<RepairShelterData>();
        case ShelterType::RadioStation: return std::make_unique<RadioStationShelterData>();
        case ShelterType::PowerGenerator: return std::make_unique<PowerGenerationShelterData>();
        case ShelterType::ClothingWorkshop: return std::make_unique<ClothingWorkshopShelterData>();
        case ShelterType::Workshop: return std::make_unique<WorkshopShelterData>();
        case ShelterType::WeaponStorage: return std::make_unique<WeaponStorageShelterData>();
        case ShelterType::Other: return std::make_unique<ShelterData>();
    }
    // Reached only when the value matches no case, as with the -1 that MakeRoom starts from.
    return nullptr;
}

// First of two steps for a room entry: the type field decides which class to create, so it is read
// before any other field. Returns nullptr when the type is missing or matches no room.
std::unique_ptr<BaseScriptableObject> MakeRoom(EntryReader& r) {
    if (!r.Has("type")) {
        r.Report("type", "missing required field");
        return nullptr;
    }
    // Starts outside the valid values on purpose. If Enum leaves it unchanged, MakeRoomOfType
    // returns nullptr; a start of 0 would quietly turn an unknown type into a Garden.
    ShelterType type = static_cast<ShelterType>(-1);
    r.Enum("type", type, &ToString, Need::Required);
    std::unique_ptr<ShelterData> room = MakeRoomOfType(type);
    // Set here because ReadRoom skips the field, yet its distillery check reads d.type.
    if (room) room->type = type;
    return room;
}

// Second step: fills the object MakeRoom created, first the fields common to all rooms, then those
// of its kind.
void ReadRoom(EntryReader& r, BaseScriptableObject& object) {
    // The unchecked cast relies on the rooms table pairing this function with MakeRoom, which
    // creates nothing but ShelterData objects.
    auto& d = static_cast<ShelterData&>(object);
    r.Skip("type");  // read when the entry was made
    r.Sprite("icon", d.icon, Need::Required);
    r.Sprite("simple_icon", d.simple_icon);
    r.Text("shelterName", d.shelterName, Need::Required);
    r.Text("description", d.description);
    r.Int("totalCount", d.totalCount, Need::Required, 1, 20);
    r.Int("requireLvL", d.requireLvL, Need::Required, 0, 100);
    r.Int("buildTimeSec", d.buildTimeSec, Need::Required, 0, kWeek);
    r.Int("price", d.price, Need::Required);
    r.Int("speedUpBuildPrice", d.speedUpBuildPrice, Need::Required);
    r.Int("startLvl", d.startLvl);
    r.Text("roomPrefab", d.roomPrefab, Need::Required);
    r.Ref("audioData", d.audioData, "audio");
    r.Ref("footStepsAudioData", d.footStepsAudioData, "audio");
    ReadRoomKind(r, d);
    // Placed after ReadRoomKind, which loads the rows. The distillery's top level is its row count
    // minus 1, so no rows would give -1, while three rows give 2.
    if (d.type == ShelterType::Distillery && d.UpgradeRowCount() < 1)
        r.Report("upgradesSettings", "the distillery needs a row for each of its levels");
}

void ReadPlant(EntryReader& r, GardenPlantAsset& d) {
    r.Ref("referencItem", d.referencItem, "items", Need::Required);
    r.Sprites("animSprites", d.animSprites, Need::Required);
    if (d.animSprites.empty()) r.Report("animSprites", "needs at least 1 picture");
    r.Int("startLoopFrame", d.startLoopFrame, Need::Optional, 0, 1000);
    // Skipped for an empty list, which has already been reported above. Frames count from 0: with
    // 4 pictures, 3 is the last accepted value and 4 is reported.
    if (!d.animSprites.empty() && d.startLoopFrame >= static_cast<int>(d.animSprites.size()))
        r.Report("startLoopFrame", "value " + std::to_string(d.startLoopFrame) + " is beyond the last picture");
}

void ReadObstacle(EntryReader& r, TerrainObstacleData& d) {
    r.Text("obstacleName", d.obstacleName);
    r.Int("destroyMoneyCost", d.destroyMoneyCost, Need::Required);
    r.Int("destroyGemsConst", d.destroyGemsConst, Need::Required);
    r.Text("prefab", d.prefab, Need::Required);
}

void ReadObstacleSettings(EntryReader& r, TerrainObstacleSettings& d) {
    r.Rows<TerrainObstacleSettingRow>("settings", d.settings, Need::Required, [](EntryReader& e, TerrainObstacleSettingRow& row) {
        e.Int("spawnHeight", row.spawnHeight, Need::Required, 1, 1000);
        e.Ref("terrainObstacle", row.terrainObstacle, "obstacles", Need::Required);
    });
    // The registry turns the rows into a table by depth, so a depth may appear once only.
    std::map<int, size_t> firstAt;
    for (size_t i = 0; i < d.settings.size(); ++i) {
        // emplace leaves an existing entry alone and returns it, so it->second stays the first row
        // with that depth. For depths 5, 8, 5 the report is on settings[2] and points to
        // settings[0].
        const auto [it, added] = firstAt.emplace(d.settings[i].spawnHeight, i);
        if (!added)
            r.Report("settings[" + std::to_string(i) + "].spawnHeight",
                     "duplicate obstacle height " + std::to_string(d.settings[i].spawnHeight) + " (also settings[" +
                         std::to_string(it->second) + "])");
    }
}

}  // namespace

// The rooms table is set up by hand because its make function chooses among classes; the other
// tables hold one class each. Table names are also lookup keys: "obstacles" must match the name
// ReadObstacleSettings passes to Ref.
void AddShelterTables(std::vector<TableSpec>& specs) {
    TableSpec rooms;
    rooms.table = "rooms";
    rooms.make = MakeRoom;
    rooms.read = ReadRoom;
    specs.push_back(std::move(rooms));
    specs.push_back(MakeTable<GardenPlantAsset>("gardenPlants", false, ReadPlant));
    specs.push_back(MakeTable<TerrainObstacleData>("obstacles", false, ReadObstacle));
    specs.push_back(MakeTable<TerrainObstacleSettings>("obstacleSettings", true, ReadObstacleSettings));
}
