// The armour worn: its skin told to the listeners old-first, its share of the damage, and the
// survivor figures dressed in it (the equipment screen's survivor through the item-use effects).
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "game/frame/data/ItemKinds.h"
#include "game/items/ItemEffectsController.h"
#include "game/player/PlayerStatsDetails_UI.h"
#include "tests/game/player/SurvivorFixture.h"

namespace {

using testing_support::SurvivorTest;

// Stores the skins as bare pointers, so the tests compare them by identity. The log lives on the
// test's stack and has to be unregistered before the test ends.
struct SkinLog : IArmorChangeLisener {
    std::vector<std::pair<const PlayerSkinSettings*, const PlayerSkinSettings*>> changes;
    void OnChangeArmor(const PlayerSkinSettings* oldSkin, const PlayerSkinSettings* newSkin) override {
        changes.emplace_back(oldSkin, newSkin);
    }
};

// Gives null when the id belongs to an item that is not armour, and the tests read the result's
// fields without checking it.
const ArmorItemData* Armour(const char* id) {
    return dynamic_cast<const ArmorItemData*>(GameDataManager::instance().GetItemDataById(id));
}

// Puts one piece on through the equipment manager and drops whatever the call reports back in its
// last three arguments. The tests follow it with RefreshArmorInfo before they look at the result.
void Wear(const ItemData* armour) {
    const ItemData* pushedOut = nullptr;
    float pushedCondition = 1;
    int pushedCount = 0;
    EquipmentManager::instance().AddToOnHand(armour, 1, 1, pushedOut, pushedCondition, pushedCount);
}

// An unknown slot and an empty one both come back as "", so a "" only means something next to a
// check that finds an attachment in the same slot.
std::string Attachment(engine::SkeletonInstance* skeleton, const std::string& slot) {
    const engine::Slot* s = skeleton->Skeleton()->FindSlot(slot);
    return s && s->Attachment() ? s->Attachment()->name : "";
}

TEST_F(SurvivorTest, TheListenersHearTheOldSkinThenTheNewAndOnlyOnAChange) {
    StartShelter();
    SkinLog log;
    Player().RegisterListener(&log);
    Player().RegisterListener(&log);  // registered twice, told twice
    // Read before the armour goes on, because it is both the old skin of the first change and the
    // new skin of the last.
    const PlayerSkinSettings* plain = Player().GetDefaultSkin();
    const ArmorItemData* riot = Armour("riot_gear");
    Wear(riot);
    Player().RefreshArmorInfo();
    // One change of skin, told once for each of the two registrations.
    ASSERT_EQ(log.changes.size(), 2u);
    EXPECT_EQ(log.changes[0], std::make_pair(plain, riot->skin));
    EXPECT_EQ(Player().GetActualSkin(), riot->skin);
    EXPECT_FLOAT_EQ(Player().reduceDmgValue, riot->reduceDmgValue);
    // The same armour again changes the reduction only.
    Player().RefreshArmorInfo();
    EXPECT_EQ(log.changes.size(), 2u);
    // Off again: back to the plain look, and no share absorbed.
    Hands().armorSlot->ClearSlot(false);
    Player().RefreshArmorInfo();
    ASSERT_EQ(log.changes.size(), 4u);
    // Entries 2 and 3 belong to the taking off, and the last one must name the riot skin as the
    // old one.
    EXPECT_EQ(log.changes[3], std::make_pair(riot->skin, plain));
    EXPECT_FLOAT_EQ(Player().reduceDmgValue, 0);
    Player().RefreshArmorInfo();
    EXPECT_EQ(log.changes.size(), 4u);
    // One removal for each registration, so that no pointer to the local log is left behind.
    Player().UnregisterListener(&log);
    Player().UnregisterListener(&log);
}

TEST_F(SurvivorTest, TheEquipmentScreensSurvivorWearsTheArmourAndTakesItOffAgain) {
    StartShelter();
    ItemEffectsController& effects = *Hub().itemEffectsController;
    engine::SkeletonInstance* figure = effects.TargetSkeleton();
    ASSERT_TRUE(figure);
    // The bare head at the start shows that the helmet found later comes from the armour.
    EXPECT_EQ(Attachment(figure, "head_attachment"), "");
    Wear(Armour("riot_gear"));
    Player().RefreshArmorInfo();
    EXPECT_EQ(Attachment(figure, "head_attachment"), "armor/riot/helmet");
    EXPECT_EQ(Attachment(figure, "torso"), "armor/riot/torso");
    Hands().armorSlot->ClearSlot(false);
    Player().RefreshArmorInfo();
    EXPECT_EQ(Attachment(figure, "head_attachment"), "");
    // The torso slot returns to its plain attachment, while the head slot has none to return to
    // and must be emptied.
    EXPECT_EQ(Attachment(figure, "torso"), "torso");
    // The details panel's preview, dressed from its setup pose, keeps no helmet either.
    Wear(Armour("riot_gear"));
    Player().RefreshArmorInfo();
    Player().playerStatsDetails_UI->RefreshInfo();
    // Fetched once and used again after the second RefreshInfo, so the test relies on the panel
    // keeping the same graphic.
    engine::SkeletonGraphic* preview = Player().playerStatsDetails_UI->skeletonGraphic.get();
    EXPECT_EQ(Attachment(preview, "head_attachment"), "armor/riot/helmet");
    Hands().armorSlot->ClearSlot(false);
    Player().RefreshArmorInfo();
    Player().playerStatsDetails_UI->RefreshInfo();
    EXPECT_EQ(Attachment(preview, "head_attachment"), "");
}

}  // namespace
