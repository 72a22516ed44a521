#include "game/quests/ExpeditionTutorial.h"

#include "engine/persistence/SettingsStore.h"
#include "engine/runtime/Runtime.h"

namespace {

// The event outlives every component; a runtime reset destroys its listeners without callbacks.
const bool kResetRegistered = [] {
    engine::Runtime::AddResetHook([] {
        ExpeditionTutorial::OnTakeAllClicked.Clear();
        ExpeditionTutorial::OnComicEnd.Clear();
    });
    return true;
}();

}  // namespace

bool ExpeditionTutorial::IsTutorialFinished() { return engine::SettingsStore::GetInt(TutorialKey, 0) > 0; }

void ExpeditionTutorial::SetExpeditionTutorialFinished() {
    engine::SettingsStore::SetInt(TutorialKey, 1);
    engine::SettingsStore::Save();
}

engine::AssetHandle ExpeditionTutorial::LoadComic() {
    comicHandle = engine::Addressables::LoadAssetAsync(ComicAddress);
    return comicHandle;
}

void ExpeditionTutorial::InitTutorial() { tutorialRanThisRun = true; }
