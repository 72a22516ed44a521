// Reading of the expedition side: locations, loot, enemies, quests, buffs, skills.
#include <algorithm>

#include "game/frame/data/BuffSettings.h"
#include "game/frame/data/DataTableSpec.h"
#include "game/frame/data/ExpeditionsSettings.h"
#include "game/frame/data/ItemKinds.h"
#include "game/frame/data/LocationSettingsData.h"
#include "game/frame/data/SkillsSettings.h"
#include "game/frame/data/SpecialWeaponsSettings.h"

namespace {

// LocationLVLDificulty has no ToString overload beside its declaration, so this local function
// supplies the names that ReadLocation hands to EntryReader::Enum. An unlisted value gives an
// empty string.
const char* DifficultyName(LocationLVLDificulty value) {
    switch (value) {
        case LocationLVLDificulty::Low: return "Low";
        case LocationLVLDificulty::Medium: return "Medium";
        case LocationLVLDificulty::Hard: return "Hard";
    }
    return "";
}

// Row reader shared by both drop lists of a loot box. Each amount has its own limits of 1 and
// 10000, and the pair is compared only after both are read: 3 and 3 passes, 3 and 2 is reported
// against maxDropAmount.
void ReadDrop(EntryReader& e, LocationItemData& row) {
    e.Ref("item", row.item, "items", Need::Required);
    e.Int("minDropAmount", row.minDropAmount, Need::Required, 1, 10000);
    e.Int("maxDropAmount", row.maxDropAmount, Need::Required, 1, 10000);
    if (row.maxDropAmount < row.minDropAmount) e.Report("maxDropAmount", "must not be below minDropAmount");
}

void ReadLootBox(EntryReader& r, LootBoxData& d) {
    r.Text("lootBox_Prefab", d.lootBox_Prefab, Need::Required);
    r.Ref("sound_click_LootBox", d.sound_click_LootBox, "audio");
    r.Rows<LocationItemData>("dropItems", d.dropItems, Need::Required, ReadDrop, 1);
    r.Rows<LocationItemData>("AdDropItems", d.AdDropItems, Need::Optional, ReadDrop);
    // The chance is a fraction, so one quarter is written 0.25 here, whereas PercentProbability in
    // ReadLocation runs up to 100.
    r.Float("chanceToDrop", d.chanceToDrop, Need::Required, 0, 1);
    r.Text("LootName", d.LootName);
}

void ReadResourceLoot(EntryReader& r, ResourceLootData& d) {
    r.Text("LootResourcesPrefab", d.LootResourcesPrefab, Need::Required);
    r.Ref("SoundClickLootBox", d.SoundClickLootBox, "audio");
    r.Ref("Resource", d.Resource, "items", Need::Required);
    r.Text("LootName", d.LootName);
}

// Reads one enemy in an order that matters in three places: the damage limits are compared after
// both are read, ovverideAnimations is read before the fields whose need depends on it, and the
// FromRC copies come last. Copying earlier would take the values from before the read.
void ReadEnemy(EntryReader& r, EnemyData& d) {
    r.Text("enemyName", d.enemyName, Need::Required);
    r.Float("cooldown", d.cooldown, Need::Optional, 0.1, 60);
    // The lower limit is above zero, so a health of 0 falls outside the accepted range, while a
    // damage of 0 is allowed.
    r.Float("enemyHealth", d.enemyHealth, Need::Required, 0.01, 100);
    r.Float("minDmg", d.minDmg, Need::Required, 0, 1);
    r.Float("maxDmg", d.maxDmg, Need::Required, 0, 1);
    if (d.maxDmg < d.minDmg) r.Report("maxDmg", "must not be below minDmg");
    r.Float("bashProbabilityPerTurn", d.bashProbabilityPerTurn, Need::Optional, 0, 1);
    r.Text("enemyPrefab", d.enemyPrefab, Need::Required);
    r.Ref("weapon", d.weapon, "items");
    r.OwnedList<EnemySpecialItemUseSettings>("specialItems", d.specialItems, Need::Optional,
                                             [](EntryReader& e, EnemySpecialItemUseSettings& s) {
                                                 // &ToString names a whole overload set; the type of
                                                 // s.type selects the SpecialItemType version.
                                                 e.Enum("type", s.type, &ToString, Need::Required);
                                                 e.Int("count", s.count, Need::Required, 0, 100);
                                                 e.Float("chanceToUse", s.chanceToUse, Need::Optional, 0, 1);
                                             });
    r.Int("exp", d.exp, Need::Required, 0, 1000000);
    r.Rows<ItemCraftingMaterials>("dropItems", d.dropItems, Need::Optional, ReadMaterials);
    r.Ref("being_hit_audio", d.being_hit_audio, "audio");
    r.Bool("ovverideAnimations", d.ovverideAnimations);
    // The flag turns the hit, idle and death texts and the attack animation settings into required
    // fields. With the flag off they may be left out, so an enemy without overrides needs none of
    // them.
    const Need animations = d.ovverideAnimations ? Need::Required : Need::Optional;
    r.Text("overrideAttackAnim", d.overrideAttackAnim);
    r.Text("overrideHitAnim", d.overrideHitAnim, animations);
    r.Text("overrideIdleAnim", d.overrideIdleAnim, animations);
    r.Text("overrideDeathAnim", d.overrideDeathAnim, animations);
    r.Owned<AnimationSettings>("OverrideAttackAnimationSettings", d.OverrideAttackAnimationSettings, animations,
                               [](EntryReader& e, AnimationSettings& s) {
                                   e.Text("AnimationName", s.AnimationName, Need::Required);
                                   e.Float("ActionTimeFromStart", s.ActionTimeFromStart, Need::Required, 0, 10);
                               });
    r.Ref("attack_audio", d.attack_audio, "audio");
    // Until remote configuration runs, the fights see the authored values.
    d.enemyHealthFromRC = d.enemyHealth;
    d.minDmgFromRC = d.minDmg;
    d.maxDmgFromRC = d.maxDmg;
    d.expFromRC = d.exp;
}

// Required and rewarded items both go through ReadMaterials, the row reader that also serves an
// enemy's dropItems, so a change to that row format reaches quests and enemies together.
void ReadQuest(EntryReader& r, QuestData& d) {
    r.Text("npcPrefab", d.npcPrefab, Need::Required);
    r.Sprite("npc_icon", d.npc_icon);
    r.Text("questName", d.questName, Need::Required);
    r.Text("questText", d.questText, Need::Required);
    r.Bool("guaranteedSpawn", d.guaranteedSpawn);
    r.Rows<ItemCraftingMaterials>("requiredItems", d.requiredItems, Need::Required, ReadMaterials, 1);
    r.Rows<ItemCraftingMaterials>("rewardItems", d.rewardItems, Need::Required, ReadMaterials, 1);
}

// Works in two stages: first it reads the fields and row lists, then it checks that the lists fit
// the rooms named in ExpeditionRooms. The second stage has to stay below the reads, since it
// counts entries in lists that are empty until then. Findings go to Report and reading goes on, so
// one pass can show several problems of the same location.
void ReadLocation(EntryReader& r, LocationSettingsData& d) {
    r.Enum("locationLVLDificulty", d.locationLVLDificulty, &DifficultyName, Need::Required);
    r.Sprite("darkIcon", d.darkIcon);
    r.Sprite("normalIcon", d.normalIcon, Need::Required);
    r.Refs("locationsNeedToUnlock", d.locationsNeedToUnlock, "locations");
    // The test compares addresses, which works because the loader creates the location objects
    // before it reads their fields: a location that names its own Id gets a pointer to d itself.
    // The index goes into the path, so a second entry is reported as locationsNeedToUnlock[1].
    for (size_t i = 0; i < d.locationsNeedToUnlock.size(); ++i)
        if (d.locationsNeedToUnlock[i] == &d)
            r.Report("locationsNeedToUnlock[" + std::to_string(i) + "]", "a location cannot unlock itself");
    r.Ref("locationAudioData", d.locationAudioData, "audio");
    r.Ref("footstepsAudioData", d.footstepsAudioData, "audio");
    r.Float("totalLostEnergy", d.totalLostEnergy, Need::Required, 0, 1);
    r.Float("totalLostHunger", d.totalLostHunger, Need::Required, 0, 1);
    r.Bool("applayRiskWhenLocationEnd", d.applayRiskWhenLocationEnd);
    r.Float("startRiskValue", d.startRiskValue, Need::Required, 0, 1);
    r.Float("increaseRiskAfterKillEnemy", d.increaseRiskAfterKillEnemy, Need::Optional, 0, 1);
    r.Float("increaseRiskWhenNoFindEnemy", d.increaseRiskWhenNoFindEnemy, Need::Optional, 0, 1);
    r.Text("seneName", d.seneName, Need::Required);
    r.Text("centerPartAR", d.centerPartAR, Need::Required);
    r.Text("loopPartAr", d.loopPartAr, Need::Required);
    r.Int("totalPickUpItems", d.totalPickUpItems);
    r.Float("distanceBetweenSpawnItems", d.distanceBetweenSpawnItems);
    r.Refs("locationLootNormal", d.locationLootNormal, "lootBoxes");
    r.Refs("locationLootPremium", d.locationLootPremium, "lootBoxes");
    r.Int("startPremiumLootPos", d.startPremiumLootPos, Need::Optional, 0, 1000);
    r.Int("iterratoionPremiumLootPosValue", d.iterratoionPremiumLootPosValue, Need::Optional, 0, 1000);
    // Each row pairs a reference to a loot box with a percentage. A percentage of 0 is accepted
    // here, but such a row does not count as a candidate in the Choice check below.
    r.Rows<LootBoxExtendedData>("locationLootWithProbability", d.locationLootWithProbability, Need::Optional,
                                [](EntryReader& e, LootBoxExtendedData& row) {
                                    e.Ref("LootBoxData", row.LootBoxData, "lootBoxes", Need::Required);
                                    e.Float("PercentProbability", row.PercentProbability, Need::Required, 0, 100);
                                });
    r.Rows<LootResourceExtendedData>("lootResources", d.lootResources, Need::Optional,
                                     [](EntryReader& e, LootResourceExtendedData& row) {
                                         e.Ref("ResourceLootData", row.ResourceLootData, "resourceLoot", Need::Required);
                                         e.Int("MinDropAmount", row.MinDropAmount, Need::Required, 1, 10000);
                                         e.Int("MaxDropAmount", row.MaxDropAmount, Need::Required, 1, 10000);
                                         // Same rule as in ReadDrop: equal amounts pass, and a
                                         // maximum below the minimum is reported on the maximum.
                                         if (row.MaxDropAmount < row.MinDropAmount)
                                             e.Report("MaxDropAmount", "must not be below MinDropAmount");
                                         e.Float("PercentProbability", row.PercentProbability, Need::Required, 0, 100);
                                     });
    r.Float("distanceBetweenSpawnEnemys", d.distanceBetweenSpawnEnemys);
    r.Int("minEnemySpawnCount", d.minEnemySpawnCount);
    r.Int("maxEnemySpawnCount", d.maxEnemySpawnCount);
    r.Rows<LocationEnemyData>("locationEnemys", d.locationEnemys, Need::Required,
                              [](EntryReader& e, LocationEnemyData& row) { e.Ref("enemy", row.enemy, "enemies", Need::Required); },
                              1);
    r.Rows<EnemysExpeditionPosition>("bosess", d.bosess, Need::Optional, [](EntryReader& e, EnemysExpeditionPosition& row) {
        // Positions start at 1, not 0. The upper limit of 1000 is only a coarse one; the check
        // against GetMaxTripCount below applies the location's own limit.
        e.Int("position", row.position, Need::Required, 1, 1000);
        e.Ref("enemy", row.enemy, "enemies", Need::Required);
    });
    r.Refs("locationQuests", d.locationQuests, "quests");
    r.Texts("buffNpcPrefabs", d.buffNpcPrefabs);
    // The qualified name is needed because the plain ToString overloads outside the namespace do
    // not cover ExpeditionRoom.
    r.Enums("ExpeditionRooms", d.ExpeditionRooms, &Enums::ToString, Need::Required);

    // What the run assumes of a location's data.
    using Room = Enums::ExpeditionRoom;
    // Counts how many rooms of one kind the location lists. std::count returns a signed number,
    // which is why the number of bosses is cast to long before the two are compared.
    const auto count = [&](Room room) { return std::count(d.ExpeditionRooms.begin(), d.ExpeditionRooms.end(), room); };
    // Has limits this check to a list that is present but empty; a missing one is already covered
    // by Need::Required above.
    if (r.Has("ExpeditionRooms") && d.ExpeditionRooms.empty()) r.Report("ExpeditionRooms", "needs at least 1 room");
    // Loot boxes and buff givers are demanded only when a room of the matching kind occurs, so a
    // location without PremiumItem rooms may leave locationLootPremium empty.
    if (count(Room::NormalItem) > 0 && d.locationLootNormal.empty())
        r.Report("locationLootNormal", "needs at least 1 box for the NormalItem rooms");
    if (count(Room::PremiumItem) > 0 && d.locationLootPremium.empty())
        r.Report("locationLootPremium", "needs at least 1 box for the PremiumItem rooms");
    if (count(Room::Buff) > 0 && d.buffNpcPrefabs.empty())
        r.Report("buffNpcPrefabs", "needs at least 1 buff giver for the Buff rooms");
    // Surplus bosses are accepted, too few are not: 2 Boss rooms with 1 boss are reported, 2 rooms
    // with 3 bosses pass.
    if (count(Room::Boss) > static_cast<long>(d.bosess.size()))
        r.Report("bosess", "has " + std::to_string(d.bosess.size()) + " bosses for " + std::to_string(count(Room::Boss)) +
                               " Boss rooms");
    // A position equal to GetMaxTripCount still passes. With a count of 10, a boss at 10 is
    // accepted and one at 11 is reported under its own index.
    for (size_t i = 0; i < d.bosess.size(); ++i)
        if (d.bosess[i].position > d.GetMaxTripCount())
            r.Report("bosess[" + std::to_string(i) + "].position",
                     "value " + std::to_string(d.bosess[i].position) + " is beyond the " +
                         std::to_string(d.GetMaxTripCount()) + " rooms");
    // Boxes and resources are counted together, and each comparison adds 1 when the percentage is
    // above zero. Boxes with 40 and 0 plus a resource with 10 give 2 and pass; without the
    // resource the count is 1. The problem is filed under locationLootWithProbability whichever
    // list falls short.
    if (count(Room::Choice) > 0) {
        int usable = 0;
        for (const auto& box : d.locationLootWithProbability) usable += box.PercentProbability > 0;
        for (const auto& resource : d.lootResources) usable += resource.PercentProbability > 0;
        if (usable < 2) r.Report("locationLootWithProbability", "a location with Choice rooms needs 2 candidates with a weight");
    }
}

// The six buff lists share one row format, so a local helper takes the key and the target list. A
// new list needs one more call here with its key in the data. Keys are given as text, so renaming
// a member does not rename its key.
void ReadBuffSettings(EntryReader& r, BuffSettings& d) {
    const auto read = [&](const char* key, std::vector<BuffSettings::BuffModel>& list) {
        r.Rows<BuffSettings::BuffModel>(key, list, Need::Required, [](EntryReader& e, BuffSettings::BuffModel& m) {
            e.Enum("BuffQuality", m.BuffQuality, &Enums::ToString, Need::Required);
            // The limits of 0 and 1000 apply whether IsValuePercent is set or not, since the flag
            // is read afterwards and does not alter them.
            e.Float("IncreaseValue", m.IncreaseValue, Need::Required, 0, 1000);
            e.Bool("IsValuePercent", m.IsValuePercent);
            e.Text("UiDescription", m.UiDescription, Need::Required);
        }, 1);
    };
    read("_attack", d._attack);
    read("_defence", d._defence);
    read("_resourcesGather", d._resourcesGather);
    read("_skillDamage", d._skillDamage);
    read("_maxAmmoCapacity", d._maxAmmoCapacity);
    read("_skillCooldownReduction", d._skillCooldownReduction);
}

// Reads the skill list with the upgrades nested inside each skill. Checks on a single skill run in
// its row reader, once its upgrades are in; the search for duplicates needs the whole list and
// runs at the end.
void ReadSkills(EntryReader& r, SkillsSettings& d) {
    r.Float("enemyBashDamageMultiplier", d.enemyBashDamageMultiplier, Need::Optional, 0, 100);
    r.Rows<SkillsSettings::SkillSetup>("skillSetups", d.skillSetups, Need::Required, [](EntryReader& e, SkillsSettings::SkillSetup& s) {
        e.Enum("specialItemType", s.specialItemType, &ToString, Need::Required);
        e.Ref("itemData", s.itemData, "items", Need::Required);
        e.Bool("hasAmmo", s.hasAmmo);
        e.Text("description", s.description, Need::Required);
        e.Int("initialAmmo", s.initialAmmo, Need::Optional, 0, 1000);
        // hasAmmo has to be read before this line, because it decides whether a bullet price is
        // required or optional.
        e.Int("bulletPrice", s.bulletPrice, s.hasAmmo ? Need::Required : Need::Optional);
        e.Rows<SkillsSettings::SkillUpgrade>("skillUpgrades", s.skillUpgrades, Need::Required,
                                             [](EntryReader& u, SkillsSettings::SkillUpgrade& up) {
                                                 u.Int("upgradePrice", up.upgradePrice, Need::Required);
                                                 u.Int("cooldownDuration", up.cooldownDuration, Need::Required, 0, 3600);
                                                 u.Float("skillEffectDuration", up.skillEffectDuration, Need::Optional, 0, 3600);
                                                 u.Float("actualDamageMultiplier", up.actualDamageMultiplier, Need::Optional, 0, 100);
                                                 u.Int("ammoCapacity", up.ammoCapacity, Need::Optional, 0, 1000);
                                                 u.Bool("hasAmmo", up.hasAmmo);
                                                 u.Bool("isFlashbang", up.isFlashbang);
                                                 u.Bool("isBash", up.isBash);
                                             },
                                             1);
        // The editor's display flags follow the setup.
        s.RefreshDrawer();
        // GetMaxAmmoCapacity is asked only after the upgrades have been read. With a largest
        // capacity of 5, an initialAmmo of 5 passes and 6 is reported; a skill without ammunition
        // is not checked.
        if (s.hasAmmo && s.initialAmmo > s.GetMaxAmmoCapacity())
            e.Report("initialAmmo", "value " + std::to_string(s.initialAmmo) + " is above the largest ammunition capacity");
    }, 1);
    // emplace refuses a key that is already in the map, so the first skill of a type is kept and
    // later ones are reported. If entries 0 and 2 are both Molotov, the problem names
    // skillSetups[2].specialItemType.
    std::map<SpecialItemType, size_t> seen;
    for (size_t i = 0; i < d.skillSetups.size(); ++i)
        if (!seen.emplace(d.skillSetups[i].specialItemType, i).second)
            r.Report("skillSetups[" + std::to_string(i) + "].specialItemType",
                     std::string("duplicate skill ") + ToString(d.skillSetups[i].specialItemType));
}

// One entry describes one special item type. That no two entries share a type cannot be seen from
// here; CheckAcrossEntries in GameDataLoader.cpp tests it after the fields of all entries are
// read.
void ReadSpecialWeapon(EntryReader& r, SpecialWeaponsSettings& d) {
    r.Enum("type", d.type, &ToString, Need::Required);
    r.Float("dmgOrHealthRegen", d.dmgOrHealthRegen, Need::Required, 0, 1);
    r.Bool("workOverTimer", d.workOverTimer);
    r.Float("workTime", d.workTime, Need::Optional, 0, 600);
    r.Float("ticksTime", d.ticksTime, Need::Optional, 0, 600);
    // A workTime of 5 with a ticksTime of 0 is reported, while a workTime of 0 needs no interval.
    if (d.workTime > 0 && d.ticksTime <= 0) r.Report("ticksTime", "an effect that lasts needs a tick interval");
}

// itemsNeedToPvp is filled with references into the items table, so an entry in the data is an
// item's Id and not a copy of the item.
void ReadExpeditionsSettings(EntryReader& r, ExpeditionsSettings& d) {
    r.Float("travelAnimationTime", d.travelAnimationTime, Need::Required, 0, 600);
    r.Refs("itemsNeedToPvp", d.itemsNeedToPvp, "items");
}

}  // namespace

// Adds the expedition layouts to the shared list and is the only function here visible to other
// files. The flag is true for tables that hold exactly one entry, which the loader enforces and
// then fetches with SingleAs. The table names are shared text: they must match the keys of the
// manifest, the table arguments of Ref and Refs, and the names used in Assemble. Fields are read
// in the order of this list, but references may point at later tables because the objects are
// created first.
void AddExpeditionTables(std::vector<TableSpec>& specs) {
    specs.push_back(MakeTable<LootBoxData>("lootBoxes", false, ReadLootBox));
    specs.push_back(MakeTable<ResourceLootData>("resourceLoot", false, ReadResourceLoot));
    specs.push_back(MakeTable<EnemyData>("enemies", false, ReadEnemy));
    specs.push_back(MakeTable<QuestData>("quests", false, ReadQuest));
    specs.push_back(MakeTable<LocationSettingsData>("locations", false, ReadLocation));
    specs.push_back(MakeTable<BuffSettings>("buffSettings", true, ReadBuffSettings));
    specs.push_back(MakeTable<SkillsSettings>("skillsSettings", true, ReadSkills));
    specs.push_back(MakeTable<SpecialWeaponsSettings>("specialWeapons", false, ReadSpecialWeapon));
    specs.push_back(MakeTable<ExpeditionsSettings>("expeditionsSettings", true, ReadExpeditionsSettings));
}
