#pragma once
// Enumerations of the item definitions, stored as 32-bit integers with these values.
#include <cstdint>

enum class ItemType : int32_t {
    Food = 0,
    Weapon = 1,
    Armor = 2,
    Materials = 3,
    FoodIngredients = 4,
    PlantSeeds = 5,
    Various = 6,
    ForDisassembly = 7,
};

enum class StorageType : int32_t {
    Storage = 0,
    Weapon = 1,
    Fridge = 2,
    None = 3,
    Currency = 4,
    Skill = 5,
};

// The fight skills.
enum class SpecialItemType : int32_t {
    Medkit = 0,
    Granade = 1,
    Molotov = 2,
    None = 3,
    Bash = 100,
    Flashbang = 200,
};

enum class WeaponType : int32_t {
    ShotGun = 0,
    Machete = 1,
    Revolver = 2,
    Ak47 = 3,
    Hands = 4,
};

enum class EatType : int32_t {
    Eating = 0,
    Drinking = 1,
};

// Which use effect plays.
enum class ItemEffectType : int32_t {
    EatingEffect = 0,
    HealingEffect = 1,
    EnergyEffect = 2,
};

// The enumeration's own name of a value ("Granade"); "" for a value it does not list.
const char* ToString(ItemType value);
const char* ToString(StorageType value);
const char* ToString(SpecialItemType value);
const char* ToString(WeaponType value);
const char* ToString(EatType value);
