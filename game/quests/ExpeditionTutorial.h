#pragma once
// The scripted first expedition. A new game does not open in the shelter: the survivor stands on
// the tutorial location and is walked through it one step at a time (explore, hit, bash, flashbang
// until the fight is won, take the found items, the next room, the loot box, the intro comic), then
// comes home with empty hands and backpack. Whether it is finished gates the start-up branch,
// saving, the daily calendar, skills, fights and loot boxes.
//
// Nothing of the expedition is saved while it runs, so a run that ends before the finish starts the
// whole script again at the next start: the hands are refilled from `_initialItems`, not added to.
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/frame/Singleton.h"
#include "game/frame/data/ItemData.h"
#include "game/frame/data/ItemEnums.h"

class ComicAnimator;
class LocationController;
class Location_UI;
class SkillController;
struct LocationSettingsData;

class ExpeditionTutorial : public Singleton<ExpeditionTutorial> {
public:
    static constexpr const char* TutorialKey = "expedition_tutorial";
    static inline const std::string ComicAddress = "Comic";

    // Raised once, when the script ends.
    static inline engine::Event<> OnExpeditionTutorialFinished;
    // The location panels report the player's actions through these.
    static inline engine::Event<> OnExploreClicked;
    static inline engine::Event<> OnFightClicked;
    // Raised by a skill button after its use was tried, succeeded or not.
    static inline engine::Event<SpecialItemType> OnSkillButtonClicked;
    // Each time an enemy takes damage.
    static inline engine::Event<> OnDoDamage;
    static inline engine::Event<> OnLootboxClicked;
    // Raised by the comic when its pages are over and when it is skipped.
    static inline engine::Event<> OnComicEnd;
    // Raised when the found-items area's take-all button is used.
    static inline engine::Event<> OnTakeAllClicked;

    // What the survivor holds in the hands at the start; set with the main scene.
    std::vector<ItemCraftingMaterials> _initialItems;
    // The location of the first expedition; set with the main scene.
    const LocationSettingsData* TutorialLocation = nullptr;
    std::string comicAnimator = ComicAddress;
    engine::Ref<ComicAnimator> comicAnimatorReference;
    engine::AssetHandle comicAssetReferenceHandle;
    bool didTutorialRun = false;

    // True once the settings-store integer "expedition_tutorial" (default 0) is above 0.
    static bool IsTutorialFinished();
    static bool HasFinishedExpeditionTutorial() { return IsTutorialFinished(); }
    // Empties the backpack and the hands (when the item hub exists), raises
    // OnExpeditionTutorialFinished and stores the finish.
    static void SetExpeditionTutorialFinished();
    // Only the stored mark, flushed at once (a record found finished restores it with this).
    static void StoreFinish();

    // Starts loading the comic's asset by its address and returns the handle.
    engine::AssetHandle LoadComic();
    // Marks that the script ran in this run and starts it.
    void InitTutorial();

    // Every skill button of the current location's skills panel becomes non-interactable.
    void DisableSkillButtons();
    // The first button of that skill becomes interactable, its busy state cleared.
    void EnableSkillButton(SpecialItemType type);

    void OnDestroy() override;

private:
    engine::Routine MainRoutine();
    engine::Routine StartTutorial();
    engine::Routine UntilFirstEnemyEncounter();
    engine::Routine BashSkillTutorial();
    engine::Routine StunSkillTutorial();
    engine::Routine ClaimRewards();
    engine::Routine GoToNextRoom();
    engine::Routine ClaimLootbox();
    engine::Routine DisplayComicAndWaitForEnd();
    // Releases the comic once it has hidden itself, its music and sound back on first.
    engine::Routine ReleaseComicWhenHidden();
    void ReleaseComic();

    static LocationController* Location();
    static Location_UI* Panel();
    static SkillController* Skills();
    // Lets the button on the object (or the object's own button) take taps or not.
    static void SetInteractable(engine::GameObject* object, bool value);
    static void ShowArrow(engine::GameObject* arrow, bool value);
    static void SetAmmo(SpecialItemType type, int ammo);
    static void SetSkillNoCooldown(SpecialItemType type);
    static void SetFoundLeaveButtonInteractable(bool value);
    static void SetTakeAllArrow(bool value);
    static void HideAllArrows();

    int hits_ = 0;
    bool clicked_ = false;
};
