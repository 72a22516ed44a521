// The loading screen as a player sees it: the message of a damaged save file can be read, over
// the consent panel and after the loading screen has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/frontend/Screenshot.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/render/Texture.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/LoadGame.h"
#include "game/scenes/loading/SaveErrorNotice.h"
#include "tests/support/GameHarness.h"

namespace {

using game::SaveErrorNotice;
using testing_support::GameHarness;

class LoadingSceneTest : public testing_support::GameTest {
protected:
    static void WriteSaves(bool consented, std::initializer_list<int> damaged) {
        PlayerData data;
        data.rodoActepted = consented;
        data.firstRun = false;
        data.saveProgress = 9;
        GameHarness::WriteSave(0, data);
        engine::SettingsStore::SetInt("SaveProgres", 9);
        engine::SettingsStore::SetInt("SaveIndex", 2);
        for (int index : damaged) GameHarness::WriteSaveText(index, "#damaged#");
    }

    // The screen rectangle of a widget, pixels from the bottom-left.
    static engine::Rect ScreenRect(const std::string& path) {
        auto* rect = dynamic_cast<engine::RectTransform*>(GameHarness::Find(path)->transform());
        engine::Vector3 c[4];
        rect->GetWorldCorners(c);
        return engine::Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
    }

    // The brightest red channel inside a screen rectangle of the frame as drawn.
    int BrightestRedIn(const engine::Rect& r) {
        const std::string file = dataDir.File("frame.png");
        EXPECT_TRUE(engine::Screenshot::Write(file));
        const auto shot = engine::Texture::Load(file);
        int brightest = 0;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
                brightest = std::max(brightest, static_cast<int>(shot->At(x, shot->height - 1 - y) >> 24));
        return brightest;
    }
};

TEST_F(LoadingSceneTest, TheDamagedSaveMessageShowsOverTheConsentPanel) {
    // Every file damaged: a new game, which asks for consent first.
    WriteSaves(false, {0, 1, 2});
    game.Start();
    game.Step(30);
    ASSERT_TRUE(game.ConsentShown());
    ASSERT_EQ(GameHarness::TextAt("Canvas/ErrorText"), LoadGame::CorruptedSaveText);
    const engine::Rect message = ScreenRect("Canvas/ErrorText");
    // Beside the consent window, not under it, and drawn over the panel's shade: its light
    // letters are bright on the frame.
    EXPECT_FALSE(message.Overlaps(ScreenRect("RODO_Info/Window")));
    EXPECT_GT(BrightestRedIn(message), 200);
}

TEST_F(LoadingSceneTest, TheDamagedSaveMessageStaysUpUntilItCanBeRead) {
    // A later run (the first expedition done) whose newest file is damaged: an older one loads,
    // and the loading screen goes as soon as the game is loaded.
    GameHarness::SetTutorialFinished();
    WriteSaves(true, {2});
    game.Start();
    game.Step(2);
    ASSERT_EQ(GameHarness::TextAt("Canvas/ErrorText"), LoadGame::CorruptedSaveText);
    ASSERT_TRUE(game.RunUntilLoaded());
    ASSERT_TRUE(game.StepUntil([] { return engine::SceneManager::GetSceneByName("Loading") == nullptr; }));
    const std::string carried = std::string(SaveErrorNotice::CarriedName) + "/ErrorText";
    // Still on screen, over the game, with its text.
    ASSERT_NE(GameHarness::Find(carried), nullptr);
    EXPECT_EQ(GameHarness::TextAt(carried), LoadGame::CorruptedSaveText);
    EXPECT_GT(BrightestRedIn(ScreenRect(carried)), 200);
    // Gone once it has been up for its time.
    game.StepSeconds(SaveErrorNotice::ShownSeconds);
    EXPECT_EQ(GameHarness::Find(carried), nullptr);
}

}  // namespace
