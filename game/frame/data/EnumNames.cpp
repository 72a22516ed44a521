/*
 * Turns enumeration values into constant C strings and supplies a fixed list of attribute names.
 * The ToString overloads work alike: a switch returns a literal spelled like the enumerator, and a
 * value outside the switch falls through to an empty string, so a caller never gets null. The
 * literals last for the whole run and need no freeing. The expedition readers pass several of
 * these functions to EntryReader::Enum, so changing a string also changes what the data side works
 * with. The overloads for expedition types sit in namespace Enums, the others are global.
 */
#include "game/frame/data/ItemEnums.h"

#include "game/frame/data/BuffEffectBase.h"
#include "game/frame/data/ExpeditionEnums.h"
#include "game/frame/data/PlayerUpgrade.h"
#include "game/frame/data/ShelterData.h"

// Without a default case, a compiler that warns about unhandled enumerators can point here when
// ItemType gains a value. Until a case is added, the new value yields an empty string.
const char* ToString(ItemType value) {
    switch (value) {
        case ItemType::Food: return "Food";
        case ItemType::Weapon: return "Weapon";
        case ItemType::Armor: return "Armor";
        case ItemType::Materials: return "Materials";
        case ItemType::FoodIngredients: return "FoodIngredients";
        case ItemType::PlantSeeds: return "PlantSeeds";
        case ItemType::Various: return "Various";
        case ItemType::ForDisassembly: return "ForDisassembly";
    }
    return "";
}

// Names are unique only within one enumeration: "Weapon" is also an ItemType name, while "Storage"
// and "Fridge" are ShelterType names too. The text alone does not tell which type it came from.
const char* ToString(StorageType value) {
    switch (value) {
        case StorageType::Storage: return "Storage";
        case StorageType::Weapon: return "Weapon";
        case StorageType::Fridge: return "Fridge";
        case StorageType::None: return "None";
        case StorageType::Currency: return "Currency";
        case StorageType::Skill: return "Skill";
    }
    return "";
}

// Serves two uses: the readers pass its address for enemy items, skills and special weapons, and
// the duplicate messages call it directly. None has the real name "None", which keeps it apart
// from the empty string of an unlisted value.
const char* ToString(SpecialItemType value) {
    switch (value) {
        case SpecialItemType::Medkit: return "Medkit";
        case SpecialItemType::Granade: return "Granade";
        case SpecialItemType::Molotov: return "Molotov";
        case SpecialItemType::None: return "None";
        case SpecialItemType::Bash: return "Bash";
        case SpecialItemType::Flashbang: return "Flashbang";
    }
    return "";
}

const char* ToString(WeaponType value) {
    switch (value) {
        case WeaponType::ShotGun: return "ShotGun";
        case WeaponType::Machete: return "Machete";
        case WeaponType::Revolver: return "Revolver";
        case WeaponType::Ak47: return "Ak47";
        case WeaponType::Hands: return "Hands";
    }
    return "";
}

const char* ToString(EatType value) {
    switch (value) {
        case EatType::Eating: return "Eating";
        case EatType::Drinking: return "Drinking";
    }
    return "";
}

const char* ToString(ShelterType value) {
    switch (value) {
        case ShelterType::Garden: return "Garden";
        case ShelterType::Kitchen: return "Kitchen";
        case ShelterType::Gym: return "Gym";
        case ShelterType::GunsmithWorkshop: return "GunsmithWorkshop";
        case ShelterType::Bedroom: return "Bedroom";
        case ShelterType::Pharmacy: return "Pharmacy";
        case ShelterType::Fridge: return "Fridge";
        case ShelterType::Storage: return "Storage";
        case ShelterType::Distillery: return "Distillery";
        case ShelterType::RepairWorkshop: return "RepairWorkshop";
        case ShelterType::RadioStation: return "RadioStation";
        case ShelterType::PowerGenerator: return "PowerGenerator";
        case ShelterType::ClothingWorkshop: return "ClothingWorkshop";
        case ShelterType::Workshop: return "Workshop";
        case ShelterType::WeaponStorage: return "WeaponStorage";
        case ShelterType::Other: return "Other";
    }
    return "";
}

const char* ToString(PLayerUpgradeEnum value) {
    switch (value) {
        case PLayerUpgradeEnum::Vigor: return "Vigor";
        case PLayerUpgradeEnum::Strength: return "Strength";
        case PLayerUpgradeEnum::Condition: return "Condition";
        case PLayerUpgradeEnum::Endurance: return "Endurance";
        case PLayerUpgradeEnum::Agility: return "Agility";
        case PLayerUpgradeEnum::Speed: return "Speed";
        case PLayerUpgradeEnum::Dexterity: return "Dexterity";
        case PLayerUpgradeEnum::Luck: return "Luck";
    }
    return "";
}

const char* ToString(LostParamEnum value) {
    switch (value) {
        case LostParamEnum::Energy: return "Energy";
        case LostParamEnum::Health: return "Health";
        case LostParamEnum::Food: return "Food";
    }
    return "";
}

namespace Enums {

// Code outside the namespace has to write &Enums::ToString when it passes the address, because
// argument-dependent lookup works for calls but not for taking a function's address.
const char* ToString(ExpeditionRoom value) {
    switch (value) {
        case ExpeditionRoom::NormalItem: return "NormalItem";
        case ExpeditionRoom::PremiumItem: return "PremiumItem";
        case ExpeditionRoom::Quest: return "Quest";
        case ExpeditionRoom::Enemy: return "Enemy";
        case ExpeditionRoom::Boss: return "Boss";
        case ExpeditionRoom::Buff: return "Buff";
        case ExpeditionRoom::Choice: return "Choice";
    }
    return "";
}

const char* ToString(BuffQuality value) {
    switch (value) {
        case BuffQuality::Normal: return "Normal";
        case BuffQuality::Epic: return "Epic";
        case BuffQuality::Legendary: return "Legendary";
    }
    return "";
}

// None has the value 0, so a zero-initialised BuffType prints as "None" and not as an empty
// string.
const char* ToString(BuffType value) {
    switch (value) {
        case BuffType::None: return "None";
        case BuffType::Attack: return "Attack";
        case BuffType::Defence: return "Defence";
        case BuffType::ResourcesGather: return "ResourcesGather";
        case BuffType::SkillDamage: return "SkillDamage";
        case BuffType::MaxAmmoCapacity: return "MaxAmmoCapacity";
        case BuffType::SkillCooldownReduction: return "SkillCooldownReduction";
    }
    return "";
}

}  // namespace Enums

// The list is built on the first call and shared by later ones, so callers get a reference to the
// same vector and no strings are copied. The reference holds until static objects are destroyed at
// exit.
const std::vector<std::string>& AttributeKindNames() {
    static const std::vector<std::string> names = {
        "GameBuffs.PlayerAttributes.HealthAmount",   "GameBuffs.PlayerAttributes.EnergyAmount",
        "GameBuffs.PlayerAttributes.HungerAmount",   "GameBuffs.PlayerAttributes.EnergyLossRate",
        "GameBuffs.PlayerAttributes.HungerGrowRate", "GameBuffs.PlayerAttributes.TrainingEndurance",
    };
    return names;
}
