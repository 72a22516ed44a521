// A player's walk through the suburbs' quest, choice and buff rooms, and what the save keeps.
#include <gtest/gtest.h>

#include "game/expeditions/buffs/BuffButtonController.h"
#include "game/frame/data/QuestData.h"
#include "game/player/PlayerCurrency.h"
#include "tests/game/expeditions/LocationRoomsFixture.h"

namespace testing_support {

namespace {

const QuestSaveModel* SavedRow(const PlayerData& data, const std::string& questId) {
    for (const QuestSaveModel& row : data.savedExpeditions.questData)
        if (row.questId == questId) return &row;
    return nullptr;
}

}  // namespace

TEST_F(LocationRoomsTest, AWalkThroughTheSuburbsMeetsTheQuestGiverTheChoiceRoomAndTheBuffGiverAndTheSaveKeepsTheQuest) {
    StartShelterRun();
    Travel("suburbs");  // rooms: box, enemy, box, quest, enemy, choice, buff, premium box, enemy, boss
    EmptyAll();
    WalkOn();
    OpenBox();
    TakeAllAndEmpty();
    WalkOn();
    WinFight();
    TakeAllAndEmpty();
    WalkOn();
    OpenBox();
    TakeAllAndEmpty();
    EmptyAll();
    ASSERT_NE(FreeCell(Backpack().GetSlots()), nullptr);
    Put(FreeCell(Backpack().GetSlots()), "canned_beans", 2);
    Run()->RefreshLocationEquipment();

    // t = 3: the first quest of the suburbs.
    ASSERT_NE(QuestGiverAhead(), nullptr);
    WalkOn();
    EXPECT_EQ(Manager().GetTripCount("suburbs"), 4);
    ASSERT_TRUE(QuestPanel().IsOpen());
    EXPECT_EQ(Panel().actualSetup, "QuestPanelSetup");
    ASSERT_EQ(QuestPanel().questData->Id, "q_hungry_kid");
    EXPECT_TRUE(QuestPanel().canAccept);
    const QuestSaveModel* started = Manager().TryGetQuestForLocation("suburbs", "q_hungry_kid");
    ASSERT_NE(started, nullptr);
    EXPECT_FALSE(started->isComplete);
    game.Step(3);
    Shot("quest_panel");
    const int money = PlayerCurrency::Money();
    QuestPanel().OnAcceptClick();
    game.Step(4);
    EXPECT_FALSE(QuestPanel().IsOpen());
    EXPECT_EQ(Hub().GetItemCountFromBackpack("canned_beans"), 0);
    EXPECT_EQ(PlayerCurrency::Money(), money + 150);
    EXPECT_EQ(QuestPanel_UI::HeldOnLocation("cloth"), 5);
    EXPECT_TRUE(Manager().IsQuestCompleted("q_hungry_kid"));
    EXPECT_EQ(Data().completeMissionsCount, 1);
    Shot("quest_giver_met");

    // t = 4 an enemy, then t = 5 the choice room.
    WalkOn();
    WinFight();
    TakeAllAndEmpty();
    ASSERT_NE(ChoiceAhead(), nullptr);
    WalkOn();
    ASSERT_TRUE(Panel().choicePanel_UI->activeSelf());
    EXPECT_EQ(Panel().actualSetup, "ChoicePanelSetup");
    EXPECT_EQ(Manager().GetTripCount("suburbs"), 5);  // counted when a box is picked
    ASSERT_NE(ChoicePanel().Item1(), nullptr);
    ASSERT_NE(ChoicePanel().Item2(), nullptr);
    game.Step(3);
    Shot("choice_panel");
    ChoicePanel().FirstButtonCommand();
    game.Step(3);
    if (Looting_UI* looting = Manager().looting_UI_Referencess.get(); looting && looting->IsOpen()) {
        // The choice window gives the screen to the looting panel listing the chosen box.
        Shot("choice_looting");
        EXPECT_FALSE(GameHarness::Find("LocationPanel/Body/ChoicePanel/Window")->activeInHierarchy());
        looting->TakeNormal();
    }
    game.Step(3);
    EXPECT_EQ(Manager().GetTripCount("suburbs"), 6);
    EXPECT_FALSE(Panel().choicePanel_UI->activeSelf());
    TakeAllAndEmpty();
    Shot("choice_room_passed");

    // t = 6 the buff giver.
    ASSERT_NE(BuffGiverAhead(), nullptr);
    WalkOn();
    EXPECT_EQ(Manager().GetTripCount("suburbs"), 7);
    ASSERT_TRUE(Panel().buffPanel_UI->activeSelf());
    EXPECT_EQ(Panel().actualSetup, "BuffPanelSetup");
    ASSERT_EQ(BuffPanel().OfferShown().size(), 3u);
    game.Step(3);
    Shot("buff_panel");
    const Enums::BuffType taken = BuffPanel().OfferShown().front().first;
    BuffPanel()._buttons.front()->button->onClick.Invoke();
    game.Step(2);
    EXPECT_FALSE(Panel().buffPanel_UI->activeSelf());
    EXPECT_EQ(Panel().actualSetup, "ExploreSetup");
    EXPECT_EQ(Manager().RandomBuffModel.count(taken), 1u);
    Shot("buff_giver_met");
    // A second buff room of the visit shows the panel again, without the kind taken.
    Panel().ShowBuffPanel();
    game.Step();
    EXPECT_TRUE(BuffPanel()._buttons.front()->gameObject()->activeInHierarchy());
    for (const auto& [kind, buff] : BuffPanel().OfferShown()) EXPECT_NE(kind, taken);
    BuffPanel().AcceptCommand();
    EXPECT_FALSE(Panel().buffPanel_UI->activeSelf());
    EXPECT_EQ(engine::Analytics::DesignEvents(std::string("game:buff:pick:") + Enums::ToString(taken)).size(), 1u);

    // The quest rows live on in the save and come back on the next start.
    Run()->Retreat();
    game.Step(4);
    const PlayerData saved = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    const QuestSaveModel* row = SavedRow(saved, "q_hungry_kid");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isComplete);
    EXPECT_EQ(row->locationUniqId, "suburbs");
    EXPECT_EQ(SavedRow(saved, "q_old_neighbor"), nullptr);
    EXPECT_TRUE(Manager().RandomBuffModel.empty());

    StartWithRooms({{StorageType::Storage, 30, 30}}, true);
    EXPECT_TRUE(Manager().IsQuestCompleted("q_hungry_kid"));
    EXPECT_FALSE(Manager().IsQuestStarted("q_old_neighbor"));
    EXPECT_TRUE(Manager().GetAllQuests().empty());
}

}  // namespace testing_support
