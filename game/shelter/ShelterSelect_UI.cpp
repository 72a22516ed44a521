/*
 * Drives the popup for one selected room. OpenSelectPanel stores the room, fills the labels, shows
 * one of two button sets, places the popup and rebuilds the action buttons' listeners; LateUpdate
 * then projects the stored world point to the screen again. The click handlers work on the stored
 * room and look it up anew at each click, so a room that has gone in the meantime is noticed.
 * Destroying takes two steps, a question to the player and then DestroyAction as its answer.
 */
#include "game/shelter/ShelterSelect_UI.h"

#include "engine/core/Debug.h"
#include "engine/ui/UiSystem.h"
#include "game/frame/AudioManager.h"
#include "game/frame/NotificationsManager.h"
#include "game/player/PlayerManager.h"
#include "game/shelter/ICraftingShelter.h"
#include "game/shelter/RoomMechnicsManager.h"
#include "game/shelter/ScalePulse.h"
#include "game/shelter/Shelter.h"
#include "game/shelter/SheltersManager.h"

namespace {

Notifications_UI* Popup() { return NotificationsManager::instance().notifications_UI.get(); }

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void ShowButtons(const engine::Ref<engine::Button>& button, bool visible, bool interactable) {
    if (!button) return;
    button->gameObject()->SetActive(visible);
    button->interactable = interactable;
}

}  // namespace

// The switch has no default, so a compiler with switch warnings on can point out a kind added
// without a label. The return after it covers a value outside the enum.
std::string ShelterSelect_UI::ActionLabel(ShelterType type) {
    switch (type) {
    case ShelterType::Garden: return "PLANT";
    case ShelterType::Kitchen: return "COOK";
    case ShelterType::Gym: return "TRAIN";
    case ShelterType::GunsmithWorkshop: return "CRAFT";
    case ShelterType::Bedroom: return "SLEEP";
    case ShelterType::Pharmacy: return "MEDICINES";
    case ShelterType::Fridge: return "CHECK";
    case ShelterType::Storage: return "CHECK";
    case ShelterType::Distillery: return "CHECK";
    case ShelterType::RepairWorkshop: return "REPAIR";
    case ShelterType::RadioStation: return "OFFERS";
    case ShelterType::PowerGenerator: return "";
    case ShelterType::ClothingWorkshop: return "CRAFT";
    case ShelterType::Workshop: return "CRAFT";
    case ShelterType::WeaponStorage: return "CHECK";
    case ShelterType::Other: return "OTHER";
    }
    return "";
}

// The test goes by the enum's numeric value, so reordering ShelterType or adding a kind past 14
// changes the result. A kind with value 15 would get a button that plays its sound and closes the
// popup but does not call ShelterAction.
bool ShelterSelect_UI::HasRoomAction(ShelterType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value <= 14 && type != ShelterType::PowerGenerator;
}

void ShelterSelect_UI::Awake() {
    // Taken before OpenAnim has run for the first time. Every opening animation gets this same
    // scale, so a pulse cut off halfway cannot become the new resting size.
    if (animTargetOpen) initScaleOpen = animTargetOpen->localScale();
    if (errorMessage) errorMessage->gameObject()->SetActive(false);
    SheltersManager::instance().RegisterShelterSellectUi(this);
    CloseSelectPanel();
}

void ShelterSelect_UI::PlayClickSound() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}

void ShelterSelect_UI::OpenSelectPanel(bool isExtend, Shelter* forShelter, engine::RectTransform*) {
    if (!forShelter) return;
    // The popup is opened many times but must be registered as a listener once; the flag keeps
    // later openings from adding it again.
    if (!listensToDeath_) {
        PlayerManager::instance().ListenPlayerDeath(this);
        listensToDeath_ = true;
    }
    CloseErrorMessage();
    SheltersManager::instance().CloseUpgradeShelter();
    currrentShelter = forShelter;
    SetLabel(shelterInfoHolderName, forShelter->shelterName);
    SetLabel(shelterInfoHolderLvl, std::to_string(forShelter->currentLvl));
    // Both sets are hidden before one is shown, because the previous room may have left the other
    // set on.
    if (extendSelectButtons) extendSelectButtons->SetActive(false);
    if (standardSelectButtons) standardSelectButtons->SetActive(false);
    gameObject()->SetActive(true);
    if (engine::GameObject* buttons = isExtend ? extendSelectButtons.get() : standardSelectButtons.get())
        buttons->SetActive(true);
    followTrnasform = forShelter->transform();
    canvasRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (forShelter->currentLvl > forShelter->GetRoomMaxLvl()) DisableUpgradeButton();
    else EnableUpgradeButton();
    SetupPos();
    SetupActionButton();
    // A pulse still running from the last opening is stopped first; otherwise two coroutines would
    // set the scale of the same transform at once.
    StopAllCoroutines();
    OpenAnim();
}

void ShelterSelect_UI::CloseSelectPanel() { gameObject()->SetActive(false); }

void ShelterSelect_UI::CloseErrorMessage() {
    if (errorMessage) errorMessage->gameObject()->SetActive(false);
}

void ShelterSelect_UI::DisplayErrorMessage(const std::string& text) {
    if (!errorMessage) return;
    errorMessage->text = text;
    errorMessage->gameObject()->SetActive(true);
}

void ShelterSelect_UI::EnableUpgradeButton() {
    ShowButtons(upgradeButtonStandard, true, true);
    ShowButtons(upgradeButtonExtend, true, true);
    if (upgradeButtonText1) upgradeButtonText1->color = activColor;
    if (upgradeButtonText2) upgradeButtonText2->color = activColor;
}

// Hides the upgrade button in both sets and also makes it non-interactable, so EnableUpgradeButton
// has to restore both states and the text colour for the next room.
void ShelterSelect_UI::DisableUpgradeButton() {
    ShowButtons(upgradeButtonStandard, false, false);
    ShowButtons(upgradeButtonExtend, false, false);
    if (upgradeButtonText1) upgradeButtonText1->color = deacticColor;
    if (upgradeButtonText2) upgradeButtonText2->color = deacticColor;
}

void ShelterSelect_UI::SetupPos() {
    // The popup was hidden until now: its canvas takes the screen's size before it is measured,
    // so that it stands over the room from its first frame.
    engine::UiSystem::UpdateCanvases();
    const engine::RectTransform* self = canvasRectTransform.get();
    if (!self || transform()->childCount() == 0) return;
    const engine::Rect r = self->rect();
    // Half the canvas size: a canvas of 1080 by 1920 gives an offset of 540 and 960.
    offset = {r.width * 0.5f, r.height * 0.5f};
    const engine::Vector3 p = followTrnasform ? followTrnasform->position() : engine::Vector3{};
    // The first child is the part that gets placed, so the order of the popup's children matters.
    // The room's x and y are copied here once; z is dropped.
    worldPosPair = {dynamic_cast<engine::RectTransform*>(transform()->GetChild(0)), {p.x, p.y}};
    worldPosPair.RecalcWorldToScreen(offset, self);
}

// Projects the point copied in SetupPos again, which keeps the popup over the room while the view
// moves. The room's transform is not read here, so a room that changed its own position would need
// SetupPos again.
void ShelterSelect_UI::LateUpdate() {
    // Half the popup's size again: the canvas may only now have its size (the popup opened hidden).
    if (const engine::RectTransform* self = canvasRectTransform.get()) {
        const engine::Rect r = self->rect();
        offset = {r.width * 0.5f, r.height * 0.5f};
    }
    worldPosPair.RecalcWorldToScreen(offset, canvasRectTransform.get());
}

// The two action buttons serve every room, so the listeners of the previous room are removed
// before new ones are added; without that, one tap would also run the earlier room's action. The
// sound and the close are added for each kind of room, the action itself only where HasRoomAction
// allows it.
void ShelterSelect_UI::SetupActionButton() {
    Shelter* room = currrentShelter.get();
    if (!room) return;
    engine::Button* standard = actionButton.get();
    engine::Button* extended = actionButtonExtend.get();
    for (engine::Button* button : {standard, extended}) {
        if (!button) continue;
        button->gameObject()->SetActive(true);
        button->onClick.RemoveAllListeners();
    }
    const auto click = [this] { PlayClickSound(); };
    const auto close = [this] { CloseSelectPanel(); };
    if (extended) extended->onClick.AddListener(click);
    if (standard) standard->onClick.AddListener(click);
    if (standard) standard->onClick.AddListener(close);
    if (extended) extended->onClick.AddListener(close);
    const ShelterType type = room->GetType();
    if (HasRoomAction(type)) {
        // The listener holds its own reference to this room instead of reading currrentShelter, so
        // the button stays tied to the room it was set up for. The reference is tested at the
        // click because the room may be gone by then.
        engine::Ref<Shelter> target = room;
        const auto act = [target] {
            if (Shelter* r = target.get()) r->ShelterAction();
        };
        if (extended) extended->onClick.AddListener(act);
        if (standard) standard->onClick.AddListener(act);
    }
    // The loop above has just switched both buttons on, so they are switched off here; the next
    // room opened gets them back from the same loop.
    if (type == ShelterType::PowerGenerator) {
        if (standard) standard->gameObject()->SetActive(false);
        if (extended) extended->gameObject()->SetActive(false);
    }
    SetLabel(actionButtonTextExtend, ActionLabel(type));
    SetLabel(actionButtonText, ActionLabel(type));
}

void ShelterSelect_UI::OpenAnim() {
    if (animTargetOpen) StartCoroutine(ScalePulse(animTargetOpen, initScaleOpen, maxScaleAnimOpen, openAnimSpeed, false));
}

void ShelterSelect_UI::OnUpgradeClick() {
    PlayClickSound();
    SheltersManager::instance().OpenUpgradeShelter(currrentShelter.get());
    CloseSelectPanel();
}

void ShelterSelect_UI::ShowNotEmpty() {
    if (Notifications_UI* popup = Popup()) popup->OpenNotification(NotEmptyText, nullptr);
}

void ShelterSelect_UI::OnDestroyClick() {
    PlayClickSound();
    Shelter* room = currrentShelter.get();
    if (!room) return;
    // Asked before the question is shown, so the player is not made to confirm something that
    // cannot be done. DestroyAction still checks the result of DestroyShelter, since the room's
    // state may change while the question is open.
    if (!room->CanDestroyShelter()) {
        ShowNotEmpty();
        return;
    }
    if (Notifications_UI* popup = Popup()) popup->OpenNotification(ConfirmDestroyText, nullptr, [this] { DestroyAction(); });
}

void ShelterSelect_UI::DestroyAction() {
    Shelter* room = currrentShelter.get();
    if (!room) return;  // already destroyed by an earlier confirmation
    if (room->DestroyShelter()) {
        // Cleared on success so that a repeated confirmation stops at the null check above,
        // whether or not the room object has been released yet.
        currrentShelter = nullptr;
        CloseSelectPanel();
    } else {
        ShowNotEmpty();
    }
}

void ShelterSelect_UI::OnCraftingClick() {
    PlayClickSound();
    // A cross-cast from the room to an interface that some rooms implement. It gives null both for
    // a room without that interface and for no room at all, so both cases end in the logged error.
    auto* crafting = dynamic_cast<ICraftingShelter*>(currrentShelter.get());
    if (!crafting) {
        engine::Debug::LogError("ShelterSelect_UI: the crafting button belongs to a room that does not craft");
        return;
    }
    RoomMechnicsManager::instance().OpenCrafting(crafting);
}
