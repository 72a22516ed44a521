/*
 * Drives a popup that has several layouts on one canvas and shows one at a time. Each opening
 * method goes through Open, which enables the canvas and swaps the layout, then fills in the
 * labels and stores the callbacks for the buttons. The layouts share one pair of callbacks and
 * there is no queue, so opening a popup replaces the one on screen. Start makes the component
 * reachable through NotificationsManager and listens for the player's death until OnDestroy.
 */
#include "game/frame/Notifications_UI.h"

#include "game/frame/AudioManager.h"
#include "game/frame/HelpAnimFunc.h"
#include "game/frame/NotificationsManager.h"
#include "game/player/PlayerManager.h"

void Notifications_UI::Start() {
    initScaleOpen = {1, 1, 1};
    if (myCanvas) myCanvas->setEnabled(false);
    NotificationsManager::instance().RegisterNotificationUI(this);
    PlayerManager::instance().ListenPlayerDeath(this);
}

void Notifications_UI::OnDestroy() {
    // The player manager may already be gone when the scene is torn down, so its existence is
    // tested before it is used.
    if (PlayerManager::HasInstance()) PlayerManager::instance().UnlistenPlayerDeath(this);
}

void Notifications_UI::HideAllPanels() {
    for (engine::GameObject* panel : {panel_Notification1.get(), panel_Notification2.get(), panel_Notification3.get(),
                                      panel_Notification4.get(), panel_special_Notification1.get()})
        if (panel) panel->SetActive(false);
}

void Notifications_UI::Write(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void Notifications_UI::Open(engine::GameObject* layout) {
    if (myCanvas) myCanvas->setEnabled(true);
    // All layouts are hidden before the wanted one is shown, because the click handlers close only
    // the canvas and leave the last layout active.
    HideAllPanels();
    if (!layout) return;
    layout->SetActive(true);
    // The pop starts and ends at the normal scale of 1 and swells to maxScaleAnimOpen in between.
    StartCoroutine(HelpAnimFunc::PopScale(layout->transform(), initScaleOpen, maxScaleAnimOpen, openAnimSpeed));
}

void Notifications_UI::OpenNotification(const std::string& header, const std::string& contentInfo, Callback decline,
                                        Callback confirm) {
    Open(panel_Notification1.get());
    Write(header_Notification1.get(), header);
    Write(contentInfo_Notification1.get(), contentInfo);
    onDecline = std::move(decline);
    onConfirm = std::move(confirm);
}

void Notifications_UI::OpenNotification(const std::string& header, const std::string& contentInfo,
                                        const std::string& declinName, const std::string& confirmName,
                                        Callback decline, Callback confirm) {
    Open(panel_Notification1.get());
    Write(header_Notification1.get(), header);
    Write(contentInfo_Notification1.get(), contentInfo);
    Write(redButtonText_Notification1.get(), declinName);
    Write(greenButonText_Notification1.get(), confirmName);
    onDecline = std::move(decline);
    onConfirm = std::move(confirm);
}

void Notifications_UI::OpenNotification(const std::string& header, Callback decline, Callback confirm) {
    Open(panel_Notification2.get());
    Write(header_Notification2.get(), header);
    onDecline = std::move(decline);
    onConfirm = std::move(confirm);
}

void Notifications_UI::OpenNotification(const std::string& header, const std::string& declinName,
                                        const std::string& confirmName, Callback decline, Callback confirm) {
    Open(panel_Notification2.get());
    Write(header_Notification2.get(), header);
    Write(redButtonText_Notification2.get(), declinName);
    Write(greenButonText_Notification2.get(), confirmName);
    onDecline = std::move(decline);
    onConfirm = std::move(confirm);
}

// The type of the fourth argument tells this overload from the one that takes two callbacks: here
// it is the content text.
void Notifications_UI::OpenNotification(const std::string& headerBold, const std::string& header, Callback confirm,
                                        const std::string& contentInfo) {
    Open(panel_Notification3.get());
    Write(headerBold_Notification3.get(), headerBold);
    Write(header_Notification3.get(), header);
    Write(contentInfo_Notification3.get(), contentInfo);
    onConfirm = std::move(confirm);
}

void Notifications_UI::OpenNotification(const std::string& header, Callback confirm) {
    Open(panel_Notification4.get());
    Write(header_Notification4.get(), header);
    onConfirm = std::move(confirm);
}

void Notifications_UI::OpenSpecialNotification(const std::string& header, Callback decline, Callback confirm) {
    Open(panel_special_Notification1.get());
    Write(header_special_Notification1.get(), header);
    onDecline = std::move(decline);
    onConfirm = std::move(confirm);
}

void Notifications_UI::OnConfirmClick() {
    // Closed before the callback runs. In the other order, a popup opened by the callback would
    // have its canvas switched off straight away.
    if (myCanvas) myCanvas->setEnabled(false);
    // A copy: the callback may open the next popup and store new callbacks.
    const Callback confirm = onConfirm;
    if (confirm) confirm();
}

void Notifications_UI::OnDeclineClick() {
    if (myCanvas) myCanvas->setEnabled(false);
    // Copied as in OnConfirmClick: a popup opened from inside the callback assigns onDecline,
    // which would replace the function while it is still running.
    const Callback decline = onDecline;
    if (decline) decline();
}

void Notifications_UI::PlayClickAudio() {
    AudioManager& audio = AudioManager::instance();
    // allAudio is handed over during loading; while there is none, the click stays silent.
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
}

// Closes the popup without running either callback, for when the question no longer needs an
// answer. Unlike the click handlers it hides the layouts as well.
void Notifications_UI::ForceCloseNotification() {
    if (myCanvas) myCanvas->setEnabled(false);
    HideAllPanels();
}
