// Reading of the item definitions and the small assets they use.
#include <algorithm>

#include "game/frame/data/DataTableSpec.h"
#include "game/frame/data/ItemKinds.h"

namespace {

void ReadAudio(EntryReader& r, AudioData& d) {
    r.Texts("clips", d.clips, Need::Required);
    // A list that is present but has no rows is a problem of its own, so it is checked apart from
    // the required field.
    if (d.clips.empty()) r.Report("clips", "needs at least 1 clip");
    r.Float("volume", d.volume, Need::Optional, 0, 1);
}

void ReadAllAudio(EntryReader& r, AllAudio& d) {
    r.Float("inGameVolume", d.inGameVolume, Need::Optional, 0, 1);
    r.Float("msc_loop_vol", d.msc_loop_vol, Need::Optional, 0, 1);
    r.Text("msc_loop", d.msc_loop);
    // An entry left out names the sound of its own name.
    for (const auto& [entryName, member] : AllAudio::Entries()) {
        // A name that is written out goes through Ref, so a wrong one is reported instead of being
        // quietly replaced by the sound named after the entry.
        if (r.Has(entryName)) {
            r.Ref(entryName, d.*member, "audio", Need::Required);
        } else {
            // The cast gives nullptr both when no such sound exists and when the object found is
            // not an AudioData, so one check below covers both cases.
            d.*member = dynamic_cast<const AudioData*>(r.Tables().Find("audio", entryName));
            if (!(d.*member)) r.Report(entryName, "missing required field (no sound '" + std::string(entryName) + "' either)");
        }
    }
}

void ReadSkin(EntryReader& r, PlayerSkinSettings& d) {
    r.Text("skeletonDataAsset", d.skeletonDataAsset);
    r.Text("initialPath", d.initialPath);
    // Slot and attachment are required by name in each row, while their indexes are not marked as
    // required.
    r.Rows<PlayerSkinDataRow>("data", d.data, Need::Required, [](EntryReader& e, PlayerSkinDataRow& row) {
        e.Int("slotIndex", row.slotIndex);
        e.Text("slotName", row.slotName, Need::Required);
        e.Int("attachmentIndex", row.attachmentIndex);
        e.Text("attachmentName", row.attachmentName, Need::Required);
    }, 1);
}

// Shared by both attacks of a fight animation, so a changed range or field applies to the first
// and the second alike.
void ReadAnimationSettings(EntryReader& e, AnimationSettings& s) {
    e.Text("AnimationName", s.AnimationName, Need::Required);
    e.Float("ActionTimeFromStart", s.ActionTimeFromStart, Need::Required, 0, 10);
}

void ReadFightAnimation(EntryReader& r, FightAnimationData& d) {
    r.Enum("weaponType", d.weaponType, &ToString, Need::Required);
    r.Bool("isMeleeFight", d.isMeleeFight);
    r.Sprites("hitFrames", d.hitFrames);
    r.Sprites("muzzleFlashFrames", d.muzzleFlashFrames);
    r.Text("hit", d.hit, Need::Required);
    r.Text("attack", d.attack, Need::Required);
    r.Text("attack2", d.attack2);
    r.Text("load", d.load);
    r.Text("hold", d.hold, Need::Required);
    r.Owned<AnimationSettings>("AttackAnimationSettings", d.AttackAnimationSettings, Need::Required, ReadAnimationSettings);
    r.Owned<AnimationSettings>("AttackAnimationSettings2", d.AttackAnimationSettings2, Need::Optional,
                               ReadAnimationSettings);
    // The second attack is optional, but its name and its settings belong together: an entry with
    // attack2 and no AttackAnimationSettings2 is reported. The check has to follow both reads, as
    // it compares their results.
    if (!d.attack2.empty() && !d.AttackAnimationSettings2)
        r.Report("AttackAnimationSettings2", "missing required field (attack2 is set)");
}

void ReadFoodAnimation(EntryReader& r, FoodAnimationData& d) {
    r.Enum("eatType", d.eatType, &ToString, Need::Required);
    r.Sprites("frames", d.frames, Need::Required);
}

void ReadPlayerAnimation(EntryReader& r, PlayerAnimationData& d) { r.Text("animName", d.animName, Need::Required); }

void ReadRecipe(EntryReader& r, RecipeData& d) { r.Text("recipeName", d.recipeName); }

void ReadBuffEffect(EntryReader& r, BuffEffectSO& d) {
    r.Record("BasicEffect", Need::Required, [&](EntryReader& e) {
        e.Rows<AttributeModifierInfo>("AttributeModifierInfos", d.BasicEffect.AttributeModifierInfos, Need::Required,
                                      [](EntryReader& m, AttributeModifierInfo& info) {
                                          m.Text("AttributeName", info.AttributeName, Need::Required);
                                          const auto& kinds = AttributeKindNames();
                                          // An empty name is left to the required check on the
                                          // field, so a missing AttributeName is not also reported
                                          // as an unknown attribute.
                                          if (!info.AttributeName.empty() &&
                                              std::find(kinds.begin(), kinds.end(), info.AttributeName) == kinds.end())
                                              m.Report("AttributeName", "unknown attribute \"" + info.AttributeName + "\"");
                                          m.Float("ModifierValue", info.ModifierValue, Need::Required, -1000, 1000);
                                          // A zero is reported only when the field is really
                                          // there; a missing one is already covered by
                                          // Need::Required and would otherwise be listed twice.
                                          if (info.ModifierValue == 0 && m.Has("ModifierValue"))
                                              m.Report("ModifierValue", "must not be 0");
                                          // The lambda supplies the names the data may use for a
                                          // modifier type, so a value added to the enumeration
                                          // needs a case here before an entry can select it.
                                          m.Enum<AttributeModifierType>(
                                              "ModifierType", info.ModifierType,
                                              [](AttributeModifierType t) -> const char* {
                                                  switch (t) {
                                                      case AttributeModifierType::Addition: return "Addition";
                                                      case AttributeModifierType::Multiplication: return "Multiplication";
                                                      case AttributeModifierType::Division: return "Division";
                                                      case AttributeModifierType::Override: return "Override";
                                                  }
                                                  // Reached only for a value without a case, and it
                                                  // follows the ToString convention of returning an
                                                  // empty name.
                                                  return "";
                                              },
                                              Need::Required);
                                      },
                                      1);
        // The longest buff is one week: 7 * 24 * 3600 = 604800 seconds. The shortest is one
        // second, so a buff with no duration is refused.
        e.Int64("DurationInSeconds", d.BasicEffect.DurationInSeconds, Need::Required, 1, 7 * 24 * 3600);
    });
}

// Reads the fields common to all item kinds. ReadItem calls it before the fields of the particular
// kind, whose checks on type and storageType rely on the values set here.
void ReadItemBase(EntryReader& r, ItemData& d) {
    // MakeItem has already used this field to choose the object's type, so it is only passed over
    // here.
    r.Skip("kind");
    r.Text("itemName", d.itemName);
    r.Sprite("icon", d.icon, Need::Required);
    r.Int("requireLvL", d.requireLvL, Need::Optional, 0, 100);
    r.Enum("storageType", d.storageType, &ToString, Need::Required);
    r.Enum("type", d.type, &ToString, Need::Required);
    r.Bool("isStackable", d.isStackable);
    // isStackable must be read before this line, because it decides both the need and the lower
    // limit. A stackable item must give a stackSize from 1 to 1000000; for any other item the
    // field may be left out or be 0.
    r.Int("stackSize", d.stackSize, d.isStackable ? Need::Required : Need::Optional, d.isStackable ? 1 : 0, 1000000);
    r.Bool("haveCondition", d.haveCondition);
    r.Float("conditionLose", d.conditionLose, Need::Optional, 0, 1);
    r.Bool("isCraftable", d.isCraftable);
    r.Bool("isUsable", d.isUsable);
    r.Bool("isUnlock", d.isUnlock);
    r.Bool("canRepair", d.canRepair);
    r.Int("repairTime", d.repairTime, Need::Optional, 0, 7 * 24 * 3600);
    r.Int("repairPrice", d.repairPrice);
    r.Int("repairPremiumPrice", d.repairPremiumPrice);
    r.Int("storedIndex", d.storedIndex);
    r.Int("timeToCraft", d.timeToCraft, Need::Optional, 0, 7 * 24 * 3600);
    r.Int("priceToSkipCraft", d.priceToSkipCraft);
    r.Int("timeToDisassemble", d.timeToDisassemble, Need::Optional, 0, 7 * 24 * 3600);
    r.Int("priceToSkipDisassemble", d.priceToSkipDisassemble);
    r.Rows<ItemCraftingMaterials>("disassembleItems", d.disassembleItems, Need::Optional, ReadMaterials);
    r.Ref("returnItem", d.returnItem, "items");
    r.Rows<ItemCraftingMaterials>("craftingMaterials", d.craftingMaterials, Need::Optional, ReadMaterials);
    r.Rows<RecipesCraftingMaterials>("recipes", d.recipes, Need::Optional, ReadRecipeRow);
    r.Ref("BuffEffect", d.BuffEffect, "buffEffects");
    // Either list is enough, so an item crafted from recipes alone passes. Both lists must have
    // been read by now, or a sound item would be reported.
    if (d.isCraftable && d.craftingMaterials.empty() && d.recipes.empty())
        r.Report("craftingMaterials", "a craftable item needs ingredients or recipes");
    if (d.canRepair && !d.haveCondition) r.Report("canRepair", "only an item with a condition can be repaired");
}

// Creates the object whose type the later reading depends on: ReadItem looks at the dynamic type,
// not at the kind text. A new kind therefore needs a line here and, if it adds fields, a branch
// there.
std::unique_ptr<BaseScriptableObject> MakeItem(EntryReader& r) {
    std::string kind = "Item";
    // The text starts as "Item", so an entry without a kind becomes a plain ItemData. The
    // comparisons below are exact, so "weapon" in lower case is reported as unknown.
    r.Text("kind", kind);
    if (kind == "Item") return std::make_unique<ItemData>();
    if (kind == "Weapon") return std::make_unique<WeaponItemData>();
    if (kind == "Armor") return std::make_unique<ArmorItemData>();
    if (kind == "Backpack") return std::make_unique<BackpackItemData>();
    if (kind == "Skill") return std::make_unique<ItemSkillData>();
    if (kind == "Food") return std::make_unique<ItemFoodRestoreData>();
    if (kind == "Energy") return std::make_unique<ItemEnergyRestoreData>();
    if (kind == "Health") return std::make_unique<ItemHealthRestoreData>();
    r.Report("kind", "unknown item kind \"" + kind +
                         "\" (Item, Weapon, Armor, Backpack, Skill, Food, Energy or Health)");
    return nullptr;
}

void ReadItem(EntryReader& r, BaseScriptableObject& object) {
    // The cast is unchecked and relies on MakeItem, which creates nothing but ItemData and types
    // derived from it.
    auto& d = static_cast<ItemData&>(object);
    ReadItemBase(r, d);
    // The kinds derive directly from ItemData and not from one another, so at most one branch
    // matches and their order does not matter. A plain item matches none and keeps just the common
    // fields.
    if (auto* w = dynamic_cast<WeaponItemData*>(&d)) {
        r.Sprite("weaponImage", w->weaponImage);
        r.Ref("audioData", w->audioData, "audio");
        r.Ref("animationData", w->animationData, "fightAnimations", Need::Required);
        r.Text("prefab", w->prefab);
        // The lower limit keeps some time between attacks: 0.1 is accepted, 0 is not.
        r.Float("cooldown", w->cooldown, Need::Optional, 0.1, 60);
        r.Float("dmgValue", w->dmgValue, Need::Required, 0, 1);
        // The kind and the type are separate fields of the entry, so they could disagree. A weapon
        // must match in both type and storage section, while armour below is checked for its type
        // alone.
        if (d.type != ItemType::Weapon) r.Report("type", "a weapon must have the type Weapon");
        if (d.storageType != StorageType::Weapon) r.Report("storageType", "a weapon belongs to the Weapon section");
    } else if (auto* a = dynamic_cast<ArmorItemData*>(&d)) {
        r.Ref("skin", a->skin, "skins", Need::Required);
        r.Float("reduceDmgValue", a->reduceDmgValue, Need::Required, 0, 1);
        if (d.type != ItemType::Armor) r.Report("type", "an armour must have the type Armor");
    } else if (auto* b = dynamic_cast<BackpackItemData*>(&d)) {
        r.Ref("nextBackpackUpgrade", b->nextBackpackUpgrade, "items");
        // SlotsCount adds 5 to this value, so the range 0 to 40 gives a worn backpack between 5
        // and 45 slots.
        r.Int("extraAvaliableSlotsCount", b->extraAvaliableSlotsCount, Need::Required, 0, 40);
        // The reference is compared by address with the object being read, which shows whether the
        // entry names itself.
        if (b->nextBackpackUpgrade == b) r.Report("nextBackpackUpgrade", "a backpack cannot upgrade to itself");
    } else if (auto* s = dynamic_cast<ItemSkillData*>(&d)) {
        r.Enum("specialItemType", s->specialItemType, &ToString, Need::Required);
        // None is a listed value of the enumeration and also the field's default, so reading the
        // field does not rule it out; this check does.
        if (s->specialItemType == SpecialItemType::None) r.Report("specialItemType", "a skill item needs a fight skill");
    } else if (auto* f = dynamic_cast<ItemFoodRestoreData*>(&d)) {
        r.Ref("animationData", f->animationData, "foodAnimations", Need::Required);
        r.Float("foodRestoreAmount", f->foodRestoreAmount, Need::Required, 0, 1);
        // Optional, unlike the restored amount, since it only matters for food eaten spoiled.
        r.Float("loseHpWhenSpoiledAmount", f->loseHpWhenSpoiledAmount, Need::Optional, 0, 1);
    } else if (auto* en = dynamic_cast<ItemEnergyRestoreData*>(&d)) {
        r.Float("energyRestoreAmount", en->energyRestoreAmount, Need::Required, 0, 1);
        r.Ref("animationData", en->animationData, "foodAnimations", Need::Required);
    } else if (auto* h = dynamic_cast<ItemHealthRestoreData*>(&d)) {
        r.Float("healthRestoreAmount", h->healthRestoreAmount, Need::Required, 0, 1);
    }
}

}  // namespace

// Defined outside the unnamed namespace, as is ReadRecipeRow, because both are declared in a
// header and are used above before their definitions.
void ReadMaterials(EntryReader& r, ItemCraftingMaterials& row) {
    // The item has to be read first, since the default section below is taken from it. Without an
    // item the row keeps its initial section, Storage.
    r.Ref("item", row.item, "items", Need::Required);
    r.Int("count", row.count, Need::Required, 1, 100000);
    // Left out, the section is the item's own.
    if (row.item) row.storageType = row.item->storageType;
    // Runs last so that a section written in the row wins. For an item kept in the Fridge, a row
    // without storageType gets Fridge, and a row that says Weapon gets Weapon.
    r.Enum("storageType", row.storageType, &ToString);
}

void ReadRecipeRow(EntryReader& r, RecipesCraftingMaterials& row) {
    r.Ref("recipe", row.recipe, "recipes", Need::Required);
    r.Int("count", row.count, Need::Required, 1, 1000);
}

// The table names are the keys that the Ref and Find calls above use, such as "audio", "skins" or
// "buffEffects", so renaming a table means changing those calls too.
void AddItemTables(std::vector<TableSpec>& specs) {
    specs.push_back(MakeTable<AudioData>("audio", false, ReadAudio));
    specs.push_back(MakeTable<AllAudio>("allAudio", true, ReadAllAudio));
    specs.push_back(MakeTable<PlayerSkinSettings>("skins", false, ReadSkin));
    specs.push_back(MakeTable<FightAnimationData>("fightAnimations", false, ReadFightAnimation));
    specs.push_back(MakeTable<FoodAnimationData>("foodAnimations", false, ReadFoodAnimation));
    specs.push_back(MakeTable<PlayerAnimationData>("playerAnimations", false, ReadPlayerAnimation));
    specs.push_back(MakeTable<RecipeData>("recipes", false, ReadRecipe));
    specs.push_back(MakeTable<BuffEffectSO>("buffEffects", false, ReadBuffEffect));
    // Filled in by hand because MakeTable is given one fixed type per table, while the entries of
    // this one become different types, chosen by MakeItem.
    TableSpec items;
    items.table = "items";
    items.make = MakeItem;
    items.read = ReadItem;
    specs.push_back(std::move(items));
}
