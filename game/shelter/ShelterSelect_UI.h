/*
 * Declares a popup component that holds one room and two parallel sets of widgets, standard and
 * extended, which are filled alike while one set is shown. Widget references may be left empty, as
 * the methods test them before use. OpenSelectPanel is the entry point and sets the state that the
 * click handlers and LateUpdate rely on.
 */
#pragma once
// The room's action popup, opened by a tap on a room: the room's name and level, the room's own
// action (a label per room kind), the upgrade panel and, for the deepest room (the extended set),
// the destroy action. It follows the room while the camera scrolls.
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/data/ShelterData.h"
#include "game/player/IPlayerDeathListener.h"
#include "game/shelter/RectWorldPosPair.h"

class Shelter;

class ShelterSelect_UI : public engine::Component, public IPlayerDeathListener {
public:
    static constexpr const char* NotEmptyText = "You cannot destroy the room because it is not empty";
    static constexpr const char* ConfirmDestroyText = "Do you really want to destroy this room?";

    engine::Ref<engine::GameObject> extendSelectButtons;
    engine::Ref<engine::GameObject> standardSelectButtons;
    engine::Ref<engine::Text> shelterInfoHolderName;
    engine::Ref<engine::Text> shelterInfoHolderLvl;
    engine::Ref<engine::Text> actionButtonTextExtend;
    engine::Ref<engine::Text> actionButtonText;
    engine::Ref<engine::Button> actionButton;
    engine::Ref<engine::Button> actionButtonExtend;
    engine::Ref<engine::Text> errorMessage;
    engine::Ref<engine::Button> upgradeButtonStandard;
    engine::Ref<engine::Button> upgradeButtonExtend;
    engine::Color activColor = engine::Color::white();
    engine::Color deacticColor = engine::Color::white();
    engine::Ref<engine::Text> upgradeButtonText1;
    engine::Ref<engine::Text> upgradeButtonText2;
    // Closing the popup does not clear this; only a successful DestroyAction does. Use IsOpen, not
    // this reference, to tell whether the popup is showing.
    engine::Ref<Shelter> currrentShelter;
    engine::Ref<engine::Transform> followTrnasform;
    engine::Ref<engine::RectTransform> canvasRectTransform;
    // The popup's first child paired with the room's world position as it was when SetupPos ran.
    RectWorldPosPair worldPosPair;
    // Half the canvas size, measured again in LateUpdate because the size may settle after
    // opening.
    engine::Vector2 offset;
    engine::Ref<engine::GameObject> sleepButtonTutorial;
    engine::Ref<engine::GameObject> sleepButtonParentTutorial;
    engine::Ref<engine::GameObject> destroyButtonTutoriaal;
    engine::Ref<engine::GameObject> tutorialArrow;
    engine::Ref<engine::Transform> animTargetOpen;
    engine::Vector3 maxScaleAnimOpen{1.06f, 1.06f, 1};
    float openAnimSpeed = 8;
    // The resting scale of animTargetOpen, read in Awake; it stays at 1 when there is no target.
    engine::Vector3 initScaleOpen{1, 1, 1};

    // The label and whether the action runs the room's action, by room kind.
    static std::string ActionLabel(ShelterType type);
    static bool HasRoomAction(ShelterType type);

    void Awake() override;
    void LateUpdate() override;

    // isExtend chooses the extended button set over the standard one. A null room leaves the popup
    // as it is.
    void OpenSelectPanel(bool isExtend, Shelter* forShelter, engine::RectTransform* canvasRect);
    void CloseSelectPanel();
    // Reads the object's own active flag, so there is no separate open state to keep in step.
    bool IsOpen() const { return gameObject()->activeSelf(); }
    void CloseErrorMessage();
    void DisplayErrorMessage(const std::string& text);
    void EnableUpgradeButton();
    void DisableUpgradeButton();
    void SetupPos();
    void SetupActionButton();
    void OnUpgradeClick();
    void OnDestroyClick();
    void DestroyAction();
    void OnCraftingClick();
    void PlayClickSound();

    void OnPlayerDie() override {}
    // Respawn and revive close the popup, while the death itself leaves it open.
    void OnPlayerRespawn() override { CloseSelectPanel(); }
    void OnPlayerRevive() override { CloseSelectPanel(); }
    void AwakeRespawn() override {}

private:
    void OpenAnim();
    void ShowNotEmpty();
    // Set by the first OpenSelectPanel and not reset afterwards.
    bool listensToDeath_ = false;
};
