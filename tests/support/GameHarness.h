#pragma once
// The real game, started headless inside a test. Derive the test from GameTest: each test gets a
// fresh engine, an empty temporary data folder, a simulated clock at 2026-12-26 09:00 (UTC, local
// offset 0), a seeded random source and seeded timer identifiers. `game` then starts the program
// from its "Loading" scene exactly as `holdout --headless` does, and steps it frame by frame.
//
//   TEST_F(MyGameTest, SomethingAfterStartUp) {
//       game.SetTutorialFinished();          // settings before the start, as a later run has them
//       game.Start();
//       ASSERT_TRUE(game.AcceptConsent());   // taps "Agree" on the consent panel
//       ASSERT_TRUE(game.RunUntilLoaded());  // every manager ready and the save loaded
//       game.StepSeconds(361);               // the autosave
//       EXPECT_TRUE(game.Logged("saving final9"));
//       PlayerData saved = game.ReadSave(game.NewestSaveIndex());
//   }
//
// Object paths are the names from the scene root, "RODO_Info/Window/AgreeButton".
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/Analytics.h"
#include "game/frame/PlayerData.h"
#include "tests/support/EngineTest.h"

namespace engine {
class GameObject;
}

namespace testing_support {

class GameHarness {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    // The headless screen of the next Start, the reference layout's 1080 x 1920 by default.
    void SetScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    // Registers the game and loads "Loading"; the start-up runs from the next frame on.
    void Start();
    // Ends this run as the program does (the application's quit, then every object goes), and
    // starts a new run on the same data folder and clock: a second start of the game.
    void Restart();
    // The application's quit, as when the window closes: managers save, objects are destroyed.
    void Quit();
    // Ends this run the way SIGKILL does: no quit reaches the game, nothing unsaved is written.
    // The data folder and the clock stay; call Start for the next run (files may be edited between).
    void Kill();

    // Frames of `dt` seconds; the simulated clock moves with them.
    void Step(int frames = 1, double dt = FrameSeconds);
    void StepSeconds(double seconds, double dt = FrameSeconds);
    // Steps until the condition holds (checked before each frame); false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // Moves the wall clock without running frames: time that passes while the game is closed.
    static void AdvanceClock(double seconds);

    // The consent panel is on screen.
    static bool ConsentShown();
    // Waits for the consent panel and taps its Agree button.
    bool AcceptConsent(int maxFrames = 120);
    // Steps until every manager is ready and the saved state is loaded (GameManager::isLoad).
    bool RunUntilLoaded(int maxFrames = 600);
    // The settings-store flag of a finished first expedition, as a later run finds it.
    static void SetTutorialFinished();

    // --- the screen ---------------------------------------------------------------------------
    static engine::GameObject* Find(const std::string& path);
    // Presses and releases the pointer on the centre of the widget through the event system (two
    // frames). False when the object is missing, inactive, or something else is hit there first.
    bool Tap(const std::string& path);
    // The text of the label at the path (or on its first child label); nullopt when there is none.
    static std::optional<std::string> TextAt(const std::string& path);

    // --- the log ------------------------------------------------------------------------------
    static bool Logged(std::string_view line);
    static std::vector<std::string> LogLines();
    // Position of the first line equal to `line` at or after `from`; -1 when absent.
    static int IndexOfLog(std::string_view line, int from = 0);
    // True when the lines appear in this order (others may stand between them).
    static bool LoggedInOrder(const std::vector<std::string>& lines);

    // --- analytics ----------------------------------------------------------------------------
    static const std::vector<engine::AnalyticsEvent>& AnalyticsEvents();

    // --- saved files --------------------------------------------------------------------------
    static std::string SaveFilePath(int index);
    static bool SaveFileExists(int index);
    static std::string ReadSaveText(int index);  // the Base64 text as stored
    static std::string ReadSaveJson(int index);  // deciphered
    static PlayerData ReadSave(int index);       // deciphered and parsed
    static void WriteSave(int index, const PlayerData& data);  // as the game writes it
    static void WriteSaveText(int index, const std::string& text);
    // The settings-store index of the newest file.
    static int NewestSaveIndex();
    static std::string DataFolder();

private:
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
};

// A test with a fresh engine and a game harness named `game`.
class GameTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    GameHarness game;
};

}  // namespace testing_support
