/*
 * Reads the quest group index from the settings store at the first Load and writes it back on
 * Save.
 */
#include "game/quests/QuestsController.h"

#include "engine/persistence/SettingsStore.h"

void QuestsController::Load() {
    if (isLoaded) return;
    actualQuestGroup = engine::SettingsStore::GetInt(ActualQuestGroupKey, 0);
    isLoaded = true;
}

void QuestsController::Save() {
    // Before Load the member still holds its default 0, which would overwrite the stored index.
    if (!isLoaded) return;
    engine::SettingsStore::SetInt(ActualQuestGroupKey, actualQuestGroup);
}
