#pragma once
// Quest groups and missions.
//
// Built so far: the current group index and its settings-store key, loaded once per run and saved
// after the save file. Still to come with the quests issue: the groups, their quests' progress keys
// and the panels (the tasks panel is never open yet).
#include "game/frame/Singleton.h"

class QuestsController : public Singleton<QuestsController> {
public:
    static constexpr const char* ActualQuestGroupKey = "ACTUAL_QUEST_GROUP";

    int actualQuestGroup = 0;
    bool isLoaded = false;

    // Once per run.
    void Load();
    // Only once loaded.
    void Save();
    // Opens the quests panel, which comes with the quests issue.
    void OpenPanelUI() {}
    bool IsPanelOpen() const { return false; }
    void ClosePanelUI() {}
};
