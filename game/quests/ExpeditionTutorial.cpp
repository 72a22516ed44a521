#include "game/quests/ExpeditionTutorial.h"

#include "engine/persistence/SettingsStore.h"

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
