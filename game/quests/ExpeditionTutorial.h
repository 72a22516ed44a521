#pragma once
// The scripted first expedition. Whether it is finished gates the start-up branch, saving, the daily
// calendar, skills, fights and loot boxes.
//
// Built so far: the finished flag, the comic load the start-up waits for, and InitTutorial's mark.
// Still to come with the first-expedition script: the script itself (which unloads the loading
// scene, creates the comic from its asset, starts it and goes on when it raises OnComicEnd).
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/Event.h"
#include "game/frame/Singleton.h"
#include "game/frame/data/ItemEnums.h"

class ExpeditionTutorial : public Singleton<ExpeditionTutorial> {
public:
    static constexpr const char* TutorialKey = "expedition_tutorial";
    static inline const std::string ComicAddress = "Comic";

    // Raised by a skill button after its use was tried, succeeded or not.
    static inline engine::Event<SpecialItemType> OnSkillButtonClicked;
    // Raised when the found-items area's take-all button is used.
    static inline engine::Event<> OnTakeAllClicked;
    // Raised by the comic when its pages are over and when it is skipped.
    static inline engine::Event<> OnComicEnd;

    bool tutorialRanThisRun = false;
    engine::AssetHandle comicHandle;

    // True once the settings-store integer "expedition_tutorial" (default 0) is above 0.
    static bool IsTutorialFinished();
    // Marks the first expedition finished in the settings store.
    static void SetExpeditionTutorialFinished();

    // Starts loading the comic's asset by its address and returns the handle.
    engine::AssetHandle LoadComic();
    // Marks that the tutorial ran in this run and starts the first-expedition script.
    void InitTutorial();
};
