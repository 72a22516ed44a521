// The first expedition of a brand-new game, played by taps as a player plays it: consent, the
// tutorial location, explore, the fight with the bash and the flashbang, the found items, the loot
// box, the comic, and home to the shelter with empty hands; the finish stored, saving on again and a
// restart straight into the shelter. And a kill in the middle: the next start runs it all again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/frontend/ScriptRunner.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "game/expeditions/ExpeditionsManager.h"
#include "game/expeditions/fight/FightController.h"
#include "game/expeditions/LocationController.h"
#include "game/expeditions/LocationPlayerMove.h"
#include "game/expeditions/SkillsModel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UserPreferences.h"
#include "game/items/BackPackController.h"
#include "game/items/EquipmentManager.h"
#include "game/items/OnHandController.h"
#include "game/items/SlotItem.h"
#include "game/player/AnimationController.h"
#include "game/player/PlayerManager.h"
#include "game/quests/ExpeditionTutorial.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;

constexpr const char* kExploreButton = "LocationPanel/Body/ExploreButtons/ExploreButton";
constexpr const char* kRetreatInExplore = "LocationPanel/Body/ExploreButtons/RetreatButton";
constexpr const char* kExploreArrow = "LocationPanel/Body/ExploreButtons/ExploreButton/ExploreArrow";
constexpr const char* kFightArrow = "LocationPanel/Body/FightArrow";
constexpr const char* kBashButton = "LocationPanel/Body/SkillsPanel/BashButton";
constexpr const char* kMolotovButton = "LocationPanel/Body/SkillsPanel/MolotovButton";
constexpr const char* kFlashbangButton = "LocationPanel/Body/SkillsPanel/FlashbangButton";
constexpr const char* kBashArrow = "LocationPanel/Body/SkillsPanel/BashButton/TutorialArrow";
constexpr const char* kFlashbangArrow = "LocationPanel/Body/SkillsPanel/FlashbangButton/TutorialArrow";
constexpr const char* kTakeButton = "LocationWindows/WinPanel/Panel/Window/ConfirmButton";
constexpr const char* kTakeArrow = "LocationWindows/WinPanel/Panel/Window/ConfirmButton/TakeArrow";
constexpr const char* kTakeAllButton = "EquipmentScreen/Window/Containers/FoundArea/FoundPanel/TakeAllButton";
constexpr const char* kTakeAllArrow = "EquipmentScreen/Window/Containers/FoundArea/FoundPanel/TakeAllButton/TakeAllArrow";
constexpr const char* kLeaveButton = "EquipmentScreen/Window/Containers/FoundArea/FoundPanel/LeaveButton";
constexpr const char* kLootBox = "LocationWorld/PickItems/LootBox";
constexpr const char* kLootboxArrow = "LocationPanel/Body/LootboxArrow";
constexpr const char* kComicSkip = "Comic/SkipButton";

const std::vector<std::string> kProgressIds = {
    "tutorial:progress:expedition-1-enemyEncountered", "tutorial:progress:expedition-2-bash",
    "tutorial:progress:expedition-3-stun",             "tutorial:progress:expedition-4-rewards",
    "tutorial:progress:expedition-5-room",             "tutorial:progress:expedition-6-lootbox",
    "tutorial:progress:expedition-6-comicEnd",
};

bool Shown(const char* path) {
    const engine::GameObject* object = GameHarness::Find(path);
    return object && object->activeInHierarchy();
}

bool LoadingScreen() { return engine::SceneManager::GetSceneByName("Loading") != nullptr; }

bool Interactable(const char* path) {
    const engine::GameObject* object = GameHarness::Find(path);
    const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->interactable;
}

// What the hands hold, as "id xcount" lines in slot order.
std::vector<std::string> Hands() {
    std::vector<std::string> held;
    OnHandController* hands = EquipmentManager::instance().onHandController.get();
    if (!hands) return held;
    for (const auto& slot : hands->slots)
        if (slot && slot->holdItem) held.push_back(slot->holdItem->Id + " x" + std::to_string(slot->ItemsCount()));
    return held;
}

// The item in the equipped weapon cell, "" when it is empty.
std::string Weapon() {
    const WeaponItemData* weapon = EquipmentManager::instance().GetEquipedWeapon();
    return weapon ? weapon->Id : "";
}

int BackpackItems() {
    int count = 0;
    if (BackPackController* backpack = EquipmentManager::instance().backPackController.get())
        for (const auto& slot : backpack->slots)
            if (slot && slot->holdItem) count += slot->ItemsCount();
    return count;
}

// The tutorial-progress events sent so far, in order.
std::vector<std::string> ProgressSent() {
    std::vector<std::string> ids;
    for (const engine::AnalyticsEvent& event : GameHarness::AnalyticsEvents())
        if (event.id.rfind("tutorial:progress:", 0) == 0) ids.push_back(event.id);
    return ids;
}

FightController* Fight() {
    LocationController* location = ExpeditionsManager::instance().actualLocationController.get();
    return location ? location->fightController.get() : nullptr;
}

class FirstExpeditionTest : public testing_support::GameTest {
protected:
    // A tap on an object of the location's world, landing where the pointer would on its collider.
    bool TapInTheWorld(const std::string& path) {
        std::string error;
        if (!engine::ScriptRunner::BeginText("tap " + path + "\n", "tap.script", &error)) return false;
        return game.StepUntil([] { return !engine::ScriptRunner::IsRunning(); }, 30) && !game.Logged("script failed");
    }
    // A new game up to the explore arrow of the tutorial location.
    void StartNewGame() {
        game.Start();
        ASSERT_TRUE(game.AcceptConsent());
        ToTheExploreArrow();
    }
    void ToTheExploreArrow() {
        ASSERT_TRUE(game.StepUntil([] { return Shown(kExploreArrow) && !LoadingScreen(); }, 1200));
    }
    // Steps 1 and 2: explore, three hits, the bash, three more hits.
    void ExploreAndBash() {
        ASSERT_TRUE(game.Tap(kExploreButton));
        ASSERT_TRUE(game.StepUntil([] { return Shown(kBashArrow); }, 60 * 30));
    }
    void FlashbangUntilWon() {
        ASSERT_TRUE(game.Tap(kBashButton));
        ASSERT_TRUE(game.StepUntil([] { return Shown(kFlashbangArrow); }, 60 * 30));
        ASSERT_TRUE(game.Tap(kFlashbangButton));
        ASSERT_TRUE(game.StepUntil([] { return Shown(kTakeArrow); }, 60 * 120));
    }
    void TakeTheFinds() {
        game.StepSeconds(1.5);  // the win panel's experience bar fills first
        ASSERT_TRUE(game.Tap(kTakeButton));
        ASSERT_TRUE(game.StepUntil([] { return Shown(kTakeAllArrow); }, 120));
        EXPECT_FALSE(Interactable(kLeaveButton));
        ASSERT_TRUE(game.Tap(kTakeAllButton));
        ASSERT_TRUE(game.StepUntil([] { return Shown(kExploreArrow); }, 180));
    }
    void OpenTheBox() {
        ASSERT_TRUE(game.Tap(kExploreButton));
        ASSERT_TRUE(game.StepUntil([] { return Shown(kLootboxArrow); }, 60 * 20));
        ASSERT_TRUE(TapInTheWorld(kLootBox));
        ASSERT_TRUE(game.StepUntil([] { return Shown(kComicSkip); }, 60 * 20));
    }
};

// The comic watched to its end, or skipped at once: the same arrival either way.
enum class Comic { Watched, Skipped };

class FirstExpeditionPlayTest : public FirstExpeditionTest, public testing::WithParamInterface<Comic> {};

TEST_P(FirstExpeditionPlayTest, ANewGameIsPlayedStepByStepToTheShelterWithEmptyHands) {
    StartNewGame();
    ExpeditionTutorial& tutorial = ExpeditionTutorial::instance();
    EXPECT_TRUE(tutorial.didTutorialRun);
    // The bat is equipped, not merely carried: the fight takes the weapon cell's.
    EXPECT_EQ(Weapon(), "baseball_bat");
    EXPECT_TRUE(Hands().empty());
    // One arrow at a time: the explore button's; the fight's comes with the fight.
    game.Step();
    EXPECT_FALSE(Shown(kFightArrow));
    EXPECT_FALSE(Interactable(kRetreatInExplore));
    ASSERT_TRUE(game.Tap(kExploreButton));
    ASSERT_TRUE(game.StepUntil([] { return Shown(kFightArrow); }, 60 * 30));
    EXPECT_FALSE(Shown(kExploreArrow));
    ASSERT_TRUE(game.StepUntil([] { return Shown(kBashArrow); }, 60 * 30));
    // The survivor swings the bat, drawn in his hands, and strikes with its damage.
    const WeaponItemData* bat = EquipmentManager::instance().GetEquipedWeapon();
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(ExpeditionsManager::instance().actualLocationController->locationPlayerMove->animationController->currentWeapon, bat);
    EXPECT_FLOAT_EQ(Fight()->GetActualPlayerDmg(), bat->dmgValue);
    // One arrow at a time: the one over the enemy gives way to the bash button's.
    game.Step();
    EXPECT_TRUE(Shown(kBashArrow));
    EXPECT_FALSE(Shown(kFightArrow));
    // The fight waits for the bash; the other skills cannot be used and their clicks change nothing.
    EXPECT_TRUE(Fight()->IsPaused());
    EXPECT_TRUE(Interactable(kBashButton));
    EXPECT_FALSE(Interactable(kMolotovButton));
    EXPECT_FALSE(Interactable(kFlashbangButton));
    (void)game.Tap(kFlashbangButton);
    game.Step(30);
    EXPECT_TRUE(Shown(kBashArrow));
    EXPECT_EQ(ProgressSent(), (std::vector<std::string>{kProgressIds[0]}));

    FlashbangUntilWon();
    EXPECT_TRUE(Fight()->IsFightFinished());
    // The one flashbang offered was thrown; the skill lists were emptied by the steps that used them.
    EXPECT_EQ(GameManager::instance().skillsModel->GetSkillData(SpecialItemType::Flashbang).ammo, 0);
    EXPECT_FALSE(ExpeditionTutorial::OnSkillButtonClicked.HasListeners());
    EXPECT_FALSE(ExpeditionTutorial::OnDoDamage.HasListeners());
    TakeTheFinds();
    EXPECT_FALSE(Interactable(kRetreatInExplore));
    OpenTheBox();
    EXPECT_FALSE(ExpeditionTutorial::OnExploreClicked.HasListeners());
    EXPECT_FALSE(ExpeditionTutorial::OnLootboxClicked.HasListeners());
    // The box only completes the step: no looting panel, nothing of it in the backpack.
    EXPECT_EQ(GameHarness::Find("LootingPanel/YouFound"), nullptr);

    if (GetParam() == Comic::Skipped) {
        ASSERT_TRUE(game.Tap(kComicSkip));
    }
    ASSERT_TRUE(game.StepUntil([] { return ExpeditionTutorial::IsTutorialFinished(); }, 60 * 180));
    ASSERT_TRUE(game.StepUntil([&] { return !tutorial.comicAnimatorReference; }, 60 * 10));
    EXPECT_EQ(GameHarness::Find("Comic"), nullptr);
    EXPECT_EQ(ExpeditionsManager::instance().actualLocationController.get(), nullptr);
    EXPECT_TRUE(Hands().empty());
    EXPECT_EQ(BackpackItems(), 0);
    EXPECT_EQ(engine::SettingsStore::GetInt("expedition_tutorial", 0), 1);
    EXPECT_EQ(ProgressSent(), kProgressIds);
    EXPECT_TRUE(UserPreferences::instance().playerData.music);
    EXPECT_TRUE(UserPreferences::instance().playerData.sound);
    EXPECT_EQ(Weapon(), "");
    // The first expedition's floor under the stats ended with it, in this run.
    PlayerManager::instance().SetHealth(0.1f);
    EXPECT_FLOAT_EQ(PlayerManager::instance().GetHealthAmount(), 0.1f);
    PlayerManager::instance().SetHealth(1);

    // Saving is on again: the autosave writes a file, and the next start goes to the shelter.
    const int before = GameHarness::NewestSaveIndex();
    game.StepSeconds(361);
    EXPECT_NE(GameHarness::NewestSaveIndex(), before);
    const PlayerData saved = GameHarness::ReadSave(GameHarness::NewestSaveIndex());
    for (const ItemSaveDataModel& row : saved.savedOnHandItems.GetSlotsData()) EXPECT_EQ(row.itemDataId, "");
    EXPECT_EQ(saved.savedOnHandItems.GetWeapon(), nullptr);

    game.Restart();
    ASSERT_TRUE(game.RunUntilLoaded());
    ASSERT_TRUE(game.StepUntil([] { return !LoadingScreen(); }, 60));
    EXPECT_FALSE(ExpeditionTutorial::instance().didTutorialRun);
    EXPECT_TRUE(UserPreferences::instance().playerData.HasFinishedTutorial);
    EXPECT_EQ(ExpeditionsManager::instance().actualLocationController.get(), nullptr);
    EXPECT_NE(GameHarness::Find("SheltersTower"), nullptr);
    EXPECT_TRUE(Hands().empty());
}

INSTANTIATE_TEST_SUITE_P(Comic, FirstExpeditionPlayTest, testing::Values(Comic::Watched, Comic::Skipped),
                         [](const testing::TestParamInfo<Comic>& run) {
                             return run.param == Comic::Watched ? "Watched" : "Skipped";
                         });

// Nothing of the first expedition is saved, so a kill in its middle starts it again from the
// beginning: the hands hold the initial items once, not twice, and each step is reported once.
TEST_F(FirstExpeditionTest, AKillInTheMiddleRunsTheScriptAgainWithNothingDuplicated) {
    StartNewGame();
    ExploreAndBash();
    FlashbangUntilWon();
    TakeTheFinds();
    ASSERT_EQ(ProgressSent().size(), 4u);
    game.Kill();

    game.Start();
    EXPECT_FALSE(GameHarness::ConsentShown());
    ToTheExploreArrow();
    EXPECT_EQ(Weapon(), "baseball_bat");
    EXPECT_TRUE(Hands().empty());
    EXPECT_EQ(BackpackItems(), 0);
    EXPECT_EQ(engine::SettingsStore::GetInt("expedition_tutorial", 0), 0);
    const size_t sentBefore = ProgressSent().size();
    ExploreAndBash();
    FlashbangUntilWon();
    TakeTheFinds();
    OpenTheBox();
    ASSERT_TRUE(game.Tap(kComicSkip));
    ASSERT_TRUE(game.StepUntil([] { return ExpeditionTutorial::IsTutorialFinished(); }, 60 * 10));
    const std::vector<std::string> sent = ProgressSent();
    EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(sentBefore), sent.end()), kProgressIds);
    EXPECT_TRUE(Hands().empty());
}

// The real program, headless, played by the script the README gives: every step by a tap, the
// comic skipped, and a quit in the shelter that writes the first save of the game.
TEST_F(FirstExpeditionTest, TheProgramPlaysTheFirstExpeditionFromAScript) {
    const std::string script = GameHarness::DataFolder() + "/first.script";
    std::ofstream(script) << "wait 2\n"
                             "tap RODO_Info/Window/AgreeButton\n"
                             "wait 5\n"
                             "tap LocationPanel/Body/ExploreButtons/ExploreButton\n"
                             "wait 9\n"
                             "tap LocationPanel/Body/SkillsPanel/BashButton\n"
                             "wait 8\n"
                             "tap LocationPanel/Body/SkillsPanel/FlashbangButton\n"
                             "wait 25\n"
                             "expect-log FC -- EndFight\n"
                             "tap LocationWindows/WinPanel/Panel/Window/ConfirmButton\n"
                             "wait 2\n"
                             "tap EquipmentScreen/Window/Containers/FoundArea/FoundPanel/TakeAllButton\n"
                             "wait 2\n"
                             "tap LocationPanel/Body/ExploreButtons/ExploreButton\n"
                             "wait 6\n"
                             "tap LocationWorld/PickItems/LootBox\n"
                             "wait 5\n"
                             "tap Comic/SkipButton\n"
                             "wait 3\n"
                             "quit\n";
    std::string output;
    ASSERT_EQ(testing_support::RunHoldout("--headless --data-dir '" + GameHarness::DataFolder() +
                                              "' --now 2026-12-26T09:00:00.0000000+00:00 --script '" + script + "'",
                                          &output),
              0)
        << output;
    std::ifstream settings(GameHarness::DataFolder() + "/settings.json");
    const std::string stored((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("\"expedition_tutorial\": 1"), std::string::npos) << stored;
    ASSERT_TRUE(GameHarness::SaveFileExists(2));
    const PlayerData saved = GameHarness::ReadSave(2);
    for (const ItemSaveDataModel& row : saved.savedOnHandItems.GetSlotsData()) EXPECT_EQ(row.itemDataId, "");
    for (const ItemSaveDataModel& row : saved.savedBackPackItems.GetData()) EXPECT_EQ(row.itemDataId, "");
}

}  // namespace

TEST_F(FirstExpeditionTest, TheOverlayCameraDrawsTheLocationIntoAScreenSizedPictureUntilItIsClosed) {
    StartNewGame();
    LocationPlayerMove* walker = ExpeditionsManager::instance().actualLocationController->locationPlayerMove.get();
    ASSERT_NE(walker, nullptr);
    ASSERT_TRUE(walker->tutorialCamera && walker->tutorialCamera->enabled());
    const std::shared_ptr<engine::RenderTexture> picture = walker->GetTutorialCameraRenderTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(walker->tutorialCamera->targetTexture, picture);
    EXPECT_EQ(picture->width, engine::Screen::width());
    EXPECT_EQ(picture->height, engine::Screen::height());
    game.Step(2);
    EXPECT_NE(picture->texture, nullptr);  // drawn into
    walker->CloseTutorialView();
    EXPECT_FALSE(walker->tutorialCamera->enabled());
}
