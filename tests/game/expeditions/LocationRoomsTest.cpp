// The buff giver's offers, the choice room's draw, and the quest giver's queues and hand-ins.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/SimulatedAds.h"
#include "game/expeditions/FinishWindowController.h"
#include "game/expeditions/LocationElement_UI.h"
#include "game/expeditions/MapController.h"
#include "game/expeditions/Map_UI.h"
#include "game/expeditions/buffs/BuffButtonController.h"
#include "game/expeditions/buffs/BuffLogic.h"
#include "game/expeditions/choice/RandomChoiceGenerator.h"
#include "game/frame/GameDataManager.h"
#include "game/frame/data/QuestData.h"
#include "game/player/PlayerCurrency.h"
#include "tests/game/expeditions/LocationRoomsFixture.h"

namespace testing_support {

namespace {

// Builds one buff row. With `percent` true the value is a share, so Buff(50, true) means 50
// percent; with false it is a flat amount, as in Buff(2, false).
BuffSettings::BuffModel Buff(float value, bool percent) {
    BuffSettings::BuffModel buff;
    buff.IncreaseValue = value;
    buff.IsValuePercent = percent;
    return buff;
}

// A giver of the tests' own: what it asks for and what it pays.
std::unique_ptr<QuestData> MakeQuest(std::vector<ItemCraftingMaterials> required,
                                     std::vector<ItemCraftingMaterials> reward) {
    // The caller owns the quest, and the tests hand the panel only a raw pointer to it, so the
    // returned pointer has to stay alive for as long as the panel shows the quest.
    auto quest = std::make_unique<QuestData>();
    // The id is fixed, so quests built here share one saved record per location. A second hand-in
    // within a test meets the record left by the first.
    quest->Id = "q_test_giver";
    quest->questName = "Test Giver";
    quest->questText = "Bring me something.";
    quest->requiredItems = std::move(required);
    quest->rewardItems = std::move(reward);
    return quest;
}

using Pair = std::pair<const LootBoxData*, const LootBoxData*>;

}  // namespace

// --- buffs ----------------------------------------------------------------------------------------

TEST_F(LocationRoomsTest, BuffOffersHoldDifferentKindsAndNeverAKindAlreadyTaken) {
    // Takes the first buff of each offer until no kind is left, checking that every offer holds
    // distinct kinds and skips those already taken.
    StartShelterRun();
    // A fixed seed makes the offers the same on every run.
    engine::Random::InitState(7);
    BuffLogic logic(GameDataManager::instance().GetBuffSettings());
    std::set<Enums::BuffType> taken;
    for (int round = 0; round < 6; ++round) {
        const BuffOffer offer = logic.GetRandomBuffs();
        // There are six kinds and one is taken per round, so rounds 0 to 3 offer three buffs,
        // round 4 offers two (6 - 4) and round 5 a single one.
        ASSERT_EQ(offer.size(), static_cast<size_t>(std::min(3, 6 - round))) << "round " << round;
        std::set<Enums::BuffType> kinds;
        for (const auto& [kind, buff] : offer) {
            EXPECT_EQ(taken.count(kind), 0u) << Enums::ToString(kind) << " was taken before";
            kinds.insert(kind);
        }
        EXPECT_EQ(kinds.size(), offer.size());
        logic.ApplyReward(offer.front().first, offer.front().second);
        taken.insert(offer.front().first);
        // Each reward also lands in the manager's own collection, which grows by one per round
        // because no kind repeats.
        EXPECT_EQ(Manager().RandomBuffModel.size(), taken.size());
    }
    // With all six kinds taken the offer is empty, not a repeat of an earlier kind.
    EXPECT_TRUE(logic.GetRandomBuffs().empty());
}

// The text starts with a plus sign and drops needless decimals, so 3 gives "+3 " and 12.5 gives
// "+12.5%". The trailing space of a flat value takes the place of the percent sign and is part of
// the expected string.
TEST(BuffText, ShowsTheValueWithAPercentSignOrASpace) {
    const struct {
        float value;
        bool percent;
        const char* text;
    } cases[] = {{12.5f, true, "+12.5%"}, {3, false, "+3 "}, {10, true, "+10%"}, {0.5f, false, "+0.5 "}};
    for (const auto& c : cases) EXPECT_EQ(BuffLogic::RewardText(Buff(c.value, c.percent)), c.text);
}

// Shows the panel once with a normal draw, then swaps in a logic that has only two kinds left, so
// that the third button gets no new offer. The ammunition check at the end is independent of the
// panel.
TEST_F(LocationRoomsTest, ButtonsWithoutANewOfferKeepWhatTheyShowedAndTheAmmoBuffIsTruncated) {
    StartShelterRun();
    Travel("suburbs");
    BuffLogic logic(Manager().BuffSettings);
    for (Enums::BuffType kind : {Enums::BuffType::Attack, Enums::BuffType::Defence, Enums::BuffType::SkillDamage})
        logic.ApplyReward(kind, Buff(5, true));
    // Three buffs are held by now but none of them is for ammunition capacity, and a kind that is
    // not held counts as 0.
    EXPECT_EQ(Manager().TryGetCurrentAmmoCapacityBuffChange(), 0);
    Panel().ShowBuffPanel();
    game.Step();
    BuffPanelController& panel = BuffPanel();
    // Remembered before the second draw, to be compared with the same button afterwards.
    const std::string third = panel._buttons[2]->BuffText->text;
    // Four of the six kinds are marked as taken in this logic, which leaves exactly two to offer.
    auto remaining = std::make_unique<BuffLogic>(Manager().BuffSettings);
    for (Enums::BuffType kind : {Enums::BuffType::Attack, Enums::BuffType::Defence, Enums::BuffType::SkillDamage,
                                 Enums::BuffType::ResourcesGather})
        remaining->ApplyReward(kind, Buff(5, true));
    // Clearing the manager's collection does not bring the four kinds back, as the offer of two
    // below shows: the logic does not rely on this collection for what was taken. It also leaves
    // the collection empty for the ammunition buff added at the end.
    Manager().RandomBuffModel.clear();
    // The panel takes ownership here, so `remaining` must not be used after this call.
    panel.SetBuffLogic(std::move(remaining));
    panel.GenerateRandomBuffs();
    ASSERT_EQ(panel.OfferShown().size(), 2u);
    EXPECT_EQ(panel._buttons[0]->BuffTypeModel.first, panel.OfferShown()[0].first);
    EXPECT_EQ(panel._buttons[1]->BuffTypeModel.first, panel.OfferShown()[1].first);
    // Only buttons with an entry in the offer are rewritten; the third keeps its old text instead
    // of being blanked.
    EXPECT_EQ(panel._buttons[2]->BuffText->text, third);

    Manager().RandomBuffModel.emplace(Enums::BuffType::MaxAmmoCapacity, Buff(2.9f, false));
    // 2.9 becomes 2: the fraction is cut off, where rounding would give 3.
    EXPECT_EQ(Manager().TryGetCurrentAmmoCapacityBuffChange(), 2);
}

// Each case starts from three bandages on the trip's record. 50 percent of 3 is 1.5, cut to 1; a
// flat 2 is paid per unit found, 3 * 2 = 6; with no free cell the bonus is 0.
TEST_F(LocationRoomsTest, TheGatheringBuffPutsItsBonusIntoTheBackpackAndTheFinishWindowCountsWhatFitted) {
    StartShelterRun();
    Travel("suburbs");
    const struct {
        BuffSettings::BuffModel buff;
        bool backpackFull;
        int extra;
    } cases[] = {{Buff(50, true), false, 1}, {Buff(2, false), false, 6}, {Buff(50, true), true, 0}};
    auto* finish = Panel()._levelCompletedWindow->GetComponent<FinishWindowController>();
    for (const auto& c : cases) {
        // Removes the bonus and filler of the previous case, so that the backpack count below is
        // the bonus of this case alone.
        EmptyAll();
        if (c.backpackFull) FillBackpackAndHands("rope");
        // Emplacing a kind that is already present would keep the old buff, so the previous case's
        // entry has to go first.
        Manager().RandomBuffModel.clear();
        Manager().RandomBuffModel.emplace(Enums::BuffType::ResourcesGather, c.buff);
        // The three bandages are only written to the record and never put in the backpack, which
        // is why the backpack is expected to hold just the extra ones.
        Manager().AcquiredEquipmentInExpedition.FoundItems = {{Item("bandage"), 3}};
        finish->TryApplyBuffToGatheredResources();
        EXPECT_EQ(Hub().GetItemCountFromBackpack("bandage"), c.extra);
        // The record grows by what really fitted: 4, then 9, and still 3 when the backpack is
        // full.
        EXPECT_EQ(Manager().AcquiredEquipmentInExpedition.CountOf(Item("bandage")), 3 + c.extra);
        EXPECT_FALSE(Manager().AcquiredEquipmentInExpedition.ChangeItemsOnFinish);
    }
}

// --- the choice room's draw -----------------------------------------------------------------------

class ChoiceDraw : public ::testing::Test {
protected:
    // The boxes stay empty because the draws are told apart by address alone.
    LootBoxData a, b, c;
    // The rows keep pointers to the boxes, so the boxes must outlive any generator built from the
    // list; as fixture members they do.
    static std::vector<LootBoxExtendedData> Weighted(std::initializer_list<std::pair<const LootBoxData*, float>> rows) {
        std::vector<LootBoxExtendedData> list;
        for (const auto& [box, weight] : rows) list.push_back({box, weight});
        return list;
    }
};

// Draws 4000 pairs and counts only the first box of each. The second is drawn with the first
// excluded, so its frequencies would not follow the plain weights.
TEST_F(ChoiceDraw, PairsAreDrawnByWeightWithoutTheSameBoxTwice) {
    engine::Random::InitState(11);
    RandomChoiceGenerator generator(Weighted({{&a, 10}, {&b, 30}, {&c, 60}}), {});
    std::map<const LootBoxData*, int> first;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const auto [one, two] = generator.GetTwoRandomLootBoxData();
        ASSERT_NE(one, nullptr);
        ASSERT_NE(two, nullptr);
        ASSERT_NE(one, two);
        ++first[one];
    }
    // The weights add up to 100, so the expected shares are 10/100, 30/100 and 60/100. The
    // tolerance of 0.03 is several times the spread expected over 4000 draws.
    EXPECT_NEAR(first[&a] / double(draws), 0.1, 0.03);
    EXPECT_NEAR(first[&b] / double(draws), 0.3, 0.03);
    EXPECT_NEAR(first[&c] / double(draws), 0.6, 0.03);
}

// Covers the lists that cannot give a weighted pair. A single candidate fills both places, the one
// case where the two boxes may be equal, and an empty list gives two null pointers that a caller
// has to expect.
TEST_F(ChoiceDraw, FallbacksShowTheSingleBoxTwiceOrTheTwoHeaviest) {
    RandomChoiceGenerator single(Weighted({{&a, 50}}), {});
    EXPECT_EQ(single.GetTwoRandomLootBoxData(), Pair(&a, &a));
    RandomChoiceGenerator weightless(Weighted({{&a, 0}, {&b, 0}, {&c, 0}}), {});
    // With a total weight of 0 nothing can be drawn by weight, yet two different boxes still come
    // back.
    const auto [one, two] = weightless.GetTwoRandomLootBoxData();
    EXPECT_NE(one, nullptr);
    EXPECT_NE(two, nullptr);
    EXPECT_NE(one, two);
    RandomChoiceGenerator nothing({}, {});
    EXPECT_EQ(nothing.GetTwoRandomLootBoxData(), Pair(nullptr, nullptr));
}

// Checks the real location data rather than made-up lists: every listed location with a choice
// room must be able to fill both places by a weighted draw, without the fallbacks.
TEST_F(LocationRoomsTest, EveryChoiceLocationHasTwoUsableCandidatesAndResourcesBecomeBoxesOfTheirRange) {
    StartShelterRun();
    for (const std::string id : {"suburbs", "dark_forest", "junkyard", "old_mine", "abandoned_fort", "wasteland", "crash_site"}) {
        const LocationSettingsData* location = Location(id);
        // Locations without a choice room are skipped, since nothing requires loot candidates of
        // them.
        if (std::find(location->ExpeditionRooms.begin(), location->ExpeditionRooms.end(), Enums::ExpeditionRoom::Choice) ==
            location->ExpeditionRooms.end())
            continue;
        RandomChoiceGenerator generator(location->locationLootWithProbability, location->lootResources);
        int usable = 0;
        // A candidate counts only if it has a box, the box can drop something and its weight is
        // above 0.
        for (const LootBoxExtendedData& entry : generator.Candidates())
            if (entry.LootBoxData && !entry.LootBoxData->dropItems.empty() && entry.PercentProbability > 0) ++usable;
        EXPECT_GE(usable, 2) << id;
        ASSERT_EQ(generator.Candidates().size(),
                  location->locationLootWithProbability.size() + location->lootResources.size());
        // Candidates keep the order of their sources, loot boxes first and resources after them,
        // so the last candidate is the box made from the last resource row. This needs the
        // location to have at least one resource.
        const LootBoxData* resource = generator.Candidates().back().LootBoxData;
        const LootResourceExtendedData& row = location->lootResources.back();
        ASSERT_EQ(resource->dropItems.size(), 1u);
        EXPECT_EQ(resource->dropItems.front().minDropAmount, row.MinDropAmount);
        EXPECT_EQ(resource->dropItems.front().maxDropAmount, row.MaxDropAmount);
        EXPECT_EQ(resource->lootBox_Prefab, row.ResourceLootData->LootResourcesPrefab);
    }
}

// The count is drawn when the box is shown, and opening the box must pay that same number instead
// of drawing again.
TEST_F(LocationRoomsTest, AResourceBoxShowsItsDrawnCountAndGivesExactlyThatWhenOpened) {
    StartShelterRun();
    Travel("suburbs");
    EmptyAll();
    // Returns the same box for both places, so the test knows what the first button holds whatever
    // the random state. It owns the box and has to outlive the panel's use of it.
    struct OnlyResource : IRandomChoiceGenerator {
        std::unique_ptr<LootBoxData> box;
        std::pair<const LootBoxData*, const LootBoxData*> GetTwoRandomLootBoxData() override { return {box.get(), box.get()}; }
    } only;
    // A copy, so the range set below does not change the location's own data.
    LootResourceExtendedData resource = Location("suburbs")->lootResources.front();
    resource.MinDropAmount = 2;
    resource.MaxDropAmount = 5;
    only.box = resource.GetLootBoxData();
    Panel().ShowChoiceRoomPanel(&only);
    game.Step();
    LootBox* box = ChoicePanel().Item1();
    ASSERT_NE(box, nullptr);
    // The upper bound is exclusive: a range of 2 to 5 gives 2, 3 or 4.
    EXPECT_GE(box->ResourcesNumber, 2);
    EXPECT_LT(box->ResourcesNumber, 5);
    const int count = box->ResourcesNumber;
    const std::string itemId = resource.ResourceLootData->Resource->Id;
    EXPECT_EQ(GameHarness::TextAt("LocationPanel/Body/ChoicePanel/Window/FirstBox/Count"), "x" + std::to_string(count));
    const int before = Manager().GetTripCount("suburbs");
    ChoicePanel().FirstButtonCommand();
    game.Step(3);
    EXPECT_FALSE(ChoicePanel()._secondButton->gameObject()->activeSelf() && Panel().choicePanel_UI->activeSelf());
    // Choosing a box completes the room, which moves the trip forward by exactly one.
    EXPECT_EQ(Manager().GetTripCount("suburbs"), before + 1);
    EXPECT_EQ(InFoundArea(itemId), count);
}

// Both panels redraw only after the advertisement has run, so the test swaps in counting
// generators and steps the game until the extra draw is seen.
TEST_F(LocationRoomsTest, AWatchedAdvertisementDrawsANewBuffOfferAndANewPairOfBoxes) {
    // The simulated provider has an advertisement to show and plays it without input, so the waits
    // below can finish within their 600 steps.
    engine::Ads::SetProvider(std::make_unique<engine::SimulatedAdsProvider>(engine::AdFill::Fill,
                                                                            engine::AdPresentation::Automatic));
    StartShelterRun();
    Travel("suburbs");
    struct Counting : IRandomChoiceGenerator {
        LootBoxData box;
        int draws = 0;
        std::pair<const LootBoxData*, const LootBoxData*> GetTwoRandomLootBoxData() override {
            ++draws;
            return {&box, &box};
        }
    } counting;
    counting.box.lootBox_Prefab = "loot/crate";
    Panel().ShowChoiceRoomPanel(&counting);
    game.Step();
    // Opening the panel draws one pair by itself; the advertisement has to add the second.
    ASSERT_EQ(counting.draws, 1);
    ChoicePanel().RegenerateLootsCommand();
    ASSERT_TRUE(game.StepUntil([&] { return counting.draws == 2; }, 600));
    game.Step(2);
    EXPECT_NE(ChoicePanel().Item1(), nullptr);

    Panel().ShowBuffPanel();
    game.Step();
    // The panel owns its buff logic, so the counter lives in the test and is reached through a
    // pointer. The empty offer also exercises a redraw with nothing to show.
    struct CountingBuffs : IBuffLogic {
        int* draws;
        explicit CountingBuffs(int* d) : draws(d) {}
        BuffOffer GetRandomBuffs() override {
            ++*draws;
            return {};
        }
        void ApplyReward(Enums::BuffType, const BuffSettings::BuffModel&) override {}
    };
    int buffDraws = 0;
    BuffPanel().SetBuffLogic(std::make_unique<CountingBuffs>(&buffDraws));
    BuffPanel().RegenerateBufsCommand();
    ASSERT_TRUE(game.StepUntil([&] { return buffDraws == 1; }, 600));
}

// --- quests ---------------------------------------------------------------------------------------

TEST_F(LocationRoomsTest, ADeclinedQuestComesBeforeNeverStartedOnesAndAQuestRoomWithoutQuestsIsAnEnemy) {
    // A quest saved as not complete counts as started and goes to the taken list, which is served
    // before the available one.
    StartShelterRun();
    // Saved before the trip begins, so the location sorts its quests with this row already in
    // place.
    Manager().SaveQuestData({"suburbs", "q_old_neighbor", false});
    Travel("suburbs");
    ASSERT_EQ(Run()->takenQuest.size(), 1u);
    EXPECT_EQ(Run()->takenQuest.front()->Id, "q_old_neighbor");
    ASSERT_EQ(Run()->avaliableQuests.size(), 1u);
    EXPECT_EQ(Run()->avaliableQuests.front()->Id, "q_hungry_kid");
    SkipToRoom(3);
    ASSERT_NE(QuestGiverAhead(), nullptr);
    ASSERT_NE(Run()->actualQuestData, nullptr);
    EXPECT_EQ(Run()->actualQuestData->Id, "q_old_neighbor");

    // Meeting it and declining keeps it started for the next visit.
    WalkOn();
    ASSERT_TRUE(QuestPanel().IsOpen());
    QuestPanel().OnDenyClick();
    game.Step(2);
    EXPECT_FALSE(QuestPanel().IsOpen());
    EXPECT_EQ(Panel().actualSetup, "ExploreSetup");
    EXPECT_TRUE(Manager().IsQuestStarted("q_old_neighbor"));
    EXPECT_FALSE(Manager().IsQuestCompleted("q_old_neighbor"));

    Manager().SaveQuestData({"suburbs", "q_old_neighbor", true});
    Manager().SaveQuestData({"suburbs", "q_hungry_kid", true});
    // Sorts the quests again from the saved rows; completed ones belong to neither list.
    Run()->UpdateQuestData();
    EXPECT_TRUE(Run()->takenQuest.empty());
    EXPECT_TRUE(Run()->avaliableQuests.empty());
    SkipToRoom(3);
    EXPECT_EQ(QuestGiverAhead(), nullptr);
    // The holders were emptied before the room was spawned, so the one child is the enemy that
    // replaces the quest giver.
    EXPECT_EQ(Run()->enemyHolder->childCount(), 1);
    EXPECT_NE(EnemyAhead(), nullptr);
}

// Quests are saved per location, so the same id can have several rows. The list of open quests has
// to merge them and leave out completed ones.
TEST_F(LocationRoomsTest, AllQuestsListEachOpenQuestOnceAndStateChangesKeepTheRowsLocation) {
    StartShelterRun();
    Manager().locationQuestSave.clear();
    Manager().SaveQuestData({"suburbs", "q_hungry_kid", false});
    Manager().SaveQuestData({"suburbs", "q_old_neighbor", true});
    Manager().SaveQuestData({"dark_forest", "q_ranger", false});
    // Written straight into the map to give q_hungry_kid a second open row under another location.
    Manager().locationQuestSave["junkyard"]["q_hungry_kid"] = {"junkyard", "q_hungry_kid", false};
    std::vector<std::string> open;
    for (const QuestSaveModel& row : Manager().GetAllQuests()) open.push_back(row.questId);
    // Of the four rows q_old_neighbor is complete and q_hungry_kid is there twice, which leaves
    // two ids. The row of dark_forest comes ahead of those of junkyard and suburbs, hence q_ranger
    // first.
    EXPECT_EQ(open, (std::vector<std::string>{"q_ranger", "q_hungry_kid"}));
    EXPECT_TRUE(ExpeditionsManager::HaveQuestId(Manager().GetAllQuests(), "q_ranger"));
    EXPECT_FALSE(ExpeditionsManager::HaveQuestId(Manager().GetAllQuests(), "q_old_neighbor"));

    // Completes q_ranger under a location other than the one it was started in. Looking it up in
    // dark_forest must not give a completed row, while the check by id alone must report it as
    // completed.
    Manager().SaveQuestData({"suburbs", "q_ranger", true});
    EXPECT_TRUE(Manager().TryGetQuestForLocation("dark_forest", "q_ranger") == nullptr ||
                !Manager().TryGetQuestForLocation("dark_forest", "q_ranger")->isComplete);
    EXPECT_TRUE(Manager().IsQuestCompleted("q_ranger"));
    // The loop keeps the last saved row with this id, so the latest state is the one compared.
    const QuestSaveModel* saved = nullptr;
    for (const QuestSaveModel& row : Data().savedExpeditions.questData)
        if (row.questId == "q_ranger") saved = &row;
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isComplete);
}

// The marker follows the location's first quest only. Refresh reads the saved state at the moment
// of the call, so it is repeated after every change.
TEST_F(LocationRoomsTest, TheMapMarksALocationWhoseFirstQuestIsStartedAndGreysItsGiverOnceCompleted) {
    StartShelterRun();
    LocationElement_UI* suburbs = nullptr;
    for (const auto& rect : Manager().mapController->map_UI->locations)
        if (auto* button = rect->gameObject()->GetComponent<LocationElement_UI>();
            button && button->locationSettings && button->locationSettings->Id == "suburbs")
            suburbs = button;
    ASSERT_NE(suburbs, nullptr);
    Manager().locationQuestSave.clear();
    suburbs->Refresh();
    EXPECT_FALSE(suburbs->questContainer->activeSelf());
    Manager().SaveQuestData({"suburbs", "q_old_neighbor", false});  // not the first quest
    suburbs->Refresh();
    EXPECT_FALSE(suburbs->questContainer->activeSelf());
    Manager().SaveQuestData({"suburbs", "q_hungry_kid", false});
    suburbs->Refresh();
    EXPECT_TRUE(suburbs->questContainer->activeSelf());
    EXPECT_FALSE(suburbs->markCompletedQuest->activeSelf());
    // No material means the portrait is drawn in its normal colours while the quest is open.
    EXPECT_EQ(suburbs->npcPortrait->material, nullptr);
    Manager().SaveQuestData({"suburbs", "q_hungry_kid", true});
    suburbs->Refresh();
    EXPECT_TRUE(suburbs->markCompletedQuest->activeSelf());
    EXPECT_EQ(suburbs->npcPortrait->material, engine::Material::Grayscale());
}

// Runs one quest through both hand-ins. The two differ in which containers they take from and
// where they pay: accept uses the hands and backpack, get uses every container and pays into the
// storage.
TEST_F(LocationRoomsTest, TheHandInFromTheLocationWaitsUntilTheHandsAndBackpackHoldEverythingAsked) {
    StartShelterRun();
    Travel("suburbs");
    EmptyAll();
    const std::unique_ptr<QuestData> owned = MakeQuest({{Item("bandage"), 3}}, {{Item("cloth"), 5}});
    // Two in the storage and one in the backpack make the three asked, but only one of them is
    // carried.
    Put(FreeCell(Storage().GetSlots()), "bandage", 2);
    Put(FreeCell(Backpack().GetSlots()), "bandage", 1);
    Panel().SetupQuestPanel(owned.get());
    game.Step();
    // All containers are counted for the numbers shown...
    EXPECT_EQ(GameHarness::TextAt("LocationPanel/Body/QuestPanel/Main/Window/Wants/QuestItem/Held/Value"), "3/3");
    EXPECT_TRUE(QuestPanel().canGet);
    // ...but the hand-in from the location takes only from the hands and the backpack.
    EXPECT_FALSE(QuestPanel().canAccept);
    EXPECT_FALSE(QuestPanel().acceptButtonImage->GetComponent<engine::Button>()->interactable);
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse:
    // nothing is taken, paid or recorded.
    QuestPanel().OnAcceptClick();
    game.Step(4);
    EXPECT_TRUE(QuestPanel().IsOpen());
    EXPECT_EQ(InStorage("bandage"), 2);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("bandage"), 1);
    EXPECT_EQ(QuestPanel_UI::HeldOnLocation("cloth"), 0);
    EXPECT_EQ(Manager().TryGetQuestForLocation("suburbs", owned->Id), nullptr);

    // The hand-in from every container takes the storage's too and pays into the storage.
    QuestPanel().OnGetClick();
    game.Step(4);
    EXPECT_FALSE(QuestPanel().IsOpen());
    EXPECT_EQ(InStorage("bandage") + Hub().GetItemCountFromBackpack("bandage"), 0);
    EXPECT_EQ(InStorage("cloth"), 5);
    ASSERT_NE(Manager().TryGetQuestForLocation("suburbs", owned->Id), nullptr);
    EXPECT_TRUE(Manager().TryGetQuestForLocation("suburbs", owned->Id)->isComplete);

    // With the hands and backpack holding it all, the location's hand-in pays into the backpack.
    Put(FreeCell(Hands().GetSlots()), "bandage", 1);
    Put(FreeCell(Backpack().GetSlots()), "bandage", 2);
    // The cells were filled directly, so the location's hand copies have to be brought up to date
    // before the panel looks at them.
    Run()->RefreshLocationEquipment();
    Panel().SetupQuestPanel(owned.get());
    ASSERT_TRUE(QuestPanel().canAccept);
    QuestPanel().OnAcceptClick();
    game.Step(4);
    EXPECT_EQ(QuestPanel_UI::HeldOnLocation("bandage"), 0);
    // The five cloth from the earlier hand-in lie in the storage, so these five are the new
    // payment alone.
    EXPECT_EQ(Hub().GetItemCountFromBackpack("cloth"), 5);
    EXPECT_EQ(Panel().GetItemCount("bandage"), 0);  // the hand copies follow the hands
}

// The room check comes before anything is taken, so a refused hand-in leaves the items and the
// panel as they were.
TEST_F(LocationRoomsTest, HandInsCheckTheRoomForTheRewardsFirst) {
    StartShelterRun();
    Travel("suburbs");
    EmptyAll();
    const std::unique_ptr<QuestData> owned = MakeQuest({{Item("bandage"), 2}}, {{Item("cloth"), 5}, {Item("rope"), 2}});
    // A full backpack and hands, the asked stack larger than asked: no cell would come free.
    Put(FreeCell(Backpack().GetSlots()), "bandage", 3);
    FillBackpackAndHands("scrap_metal");
    Panel().SetupQuestPanel(owned.get());
    QuestPanel().OnAcceptClick();
    game.Step(3);
    Notifications_UI* popup = NotificationsManager::instance().notifications_UI.get();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(QuestPanel().IsOpen());
    EXPECT_EQ(Hub().GetItemCountFromBackpack("bandage"), 3);
    // Closed here so that the later check proves the second hand-in raised no notification of its
    // own.
    popup->ForceCloseNotification();

    // The asked stack empties its cell and one more cell is free: two rows fit.
    EmptyAll();
    Put(FreeCell(Backpack().GetSlots()), "bandage", 2);
    FillBackpackAndHands("scrap_metal");
    // Searches from the back and frees a single filler cell. With the cell the bandages leave,
    // that makes two, one for the cloth and one for the rope.
    for (auto it = Backpack().GetSlots().rbegin(); it != Backpack().GetSlots().rend(); ++it)
        if (*it && !(*it)->isSlotLock && !(*it)->free && (*it)->holdItem == Item("scrap_metal")) {
            (*it)->ClearSlot(false);
            break;
        }
    Panel().SetupQuestPanel(owned.get());
    QuestPanel().OnAcceptClick();
    game.Step(4);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Hub().GetItemCountFromBackpack("cloth"), 5);
    EXPECT_EQ(Hub().GetItemCountFromBackpack("rope"), 2);
}

// The room check counts reward rows and not the stacks they split into, so a hand-in can pass it
// and still have units left over. Those must end up in the found items area.
TEST_F(LocationRoomsTest, RewardsThatFitNowhereWaitInTheFoundItemsAreaInsteadOfBeingLost) {
    StartShelterRun();
    Travel("suburbs");
    EmptyAll();
    // One row passes the room check, but its 120 units need three stacks of 50.
    const std::unique_ptr<QuestData> owned = MakeQuest({{Item("bandage"), 1}}, {{Item("wood"), 120}});
    Put(FreeCell(Backpack().GetSlots()), "bandage", 1);
    FillBackpackAndHands("scrap_metal");
    Panel().SetupQuestPanel(owned.get());
    ASSERT_TRUE(QuestPanel().canAccept);
    QuestPanel().OnAcceptClick();
    game.Step(4);
    const int carried = QuestPanel_UI::HeldOnLocation("wood");
    // The cell freed by the bandage takes one full stack of 50, and the other 70 units go to the
    // found items area.
    EXPECT_EQ(carried, 50);
    EXPECT_EQ(InFoundArea("wood"), 120 - carried);
    EXPECT_TRUE(Hub().youFoundController->youFoundPanel->activeInHierarchy());

    // The same from every container once the storage is full too.
    EmptyAll();
    // Clears the 70 units left by the first half, which would otherwise be counted again below.
    Hub().RestartYouFoundController();
    for (const auto& cell : Storage().GetSlots())
        if (cell && cell->free && !cell->isSlotLock) Put(cell.get(), "scrap_metal", 1);
    // Has to come before the filler: once the backpack is full there is no free cell to return.
    Put(FreeCell(Backpack().GetSlots()), "bandage", 1);
    FillBackpackAndHands("scrap_metal");
    Panel().SetupQuestPanel(owned.get());
    QuestPanel().OnGetClick();
    game.Step(4);
    // Only the total is fixed here, however the units are split between the containers; the next
    // check makes sure some of them did overflow.
    EXPECT_EQ(InStorage("wood") + QuestPanel_UI::HeldOnLocation("wood") + InFoundArea("wood"), 120);
    EXPECT_GT(InFoundArea("wood"), 0);
    EXPECT_TRUE(GameHarness::Logged("Add to on hand, this should not happened"));
}

}  // namespace testing_support
