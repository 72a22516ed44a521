#pragma once
// A game test that starts a later run: a save on disk with the consent given and the first
// expedition finished, loaded up to the moment the game is marked loaded.
#include <functional>

#include "engine/persistence/SettingsStore.h"
#include "tests/support/GameHarness.h"

namespace testing_support {

class LaterRunTest : public GameTest {
protected:
    // Writes the save (changed by `edit`), then starts the game and loads it.
    void StartLaterRun(const std::function<void(PlayerData&)>& edit = {}) {
        WriteLaterRunSave(edit);
        GameHarness::SetTutorialFinished();
        game.Start();
        ASSERT_TRUE(game.RunUntilLoaded());
    }
    static void WriteLaterRunSave(const std::function<void(PlayerData&)>& edit) {
        PlayerData data;
        data.rodoActepted = true;
        data.firstRun = false;
        data.saveProgress = 9;
        // A survivor alive and well, as a run that ended in the shelter leaves one (all zeros is a
        // dead survivor, whose death panel covers the shelter).
        data.playerSaveData.hungerAmount = 0.8f;
        data.playerSaveData.energyAmount = 0.9f;
        data.playerSaveData.healthAmount = 1;
        data.playerSaveData.preparednessAmount = 1;
        if (edit) edit(data);
        GameHarness::WriteSave(0, data);
        engine::SettingsStore::SetInt("SaveProgres", 9);
    }
};

}  // namespace testing_support
