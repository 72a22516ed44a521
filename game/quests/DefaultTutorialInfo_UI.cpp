/*
 * Switches the panels of the tutorial window, fills their texts and reports the player's
 * confirmation. Show closes the panels, so a caller opens the one it wants after Show(true), not
 * before. References left unset are skipped by the two helpers.
 */
#include "game/quests/DefaultTutorialInfo_UI.h"

#include "game/frame/AudioManager.h"

namespace {
void ShowPanel(engine::GameObject* panel, bool value) {
    if (panel) panel->SetActive(value);
}
void Write(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

// Both buttons end here, so closing counts as confirming. The callback is tested first because
// calling an empty std::function throws.
void DefaultTutorialInfo_UI::ConfirmWithClick() {
    AudioManager& audio = AudioManager::instance();
    if (audio.allAudio) audio.PlaySound(audio.allAudio->button_click);
    if (onConfirmClick) onConfirmClick();
}

void DefaultTutorialInfo_UI::OnConfirmClick() { ConfirmWithClick(); }
void DefaultTutorialInfo_UI::OnCloseClick() { ConfirmWithClick(); }

void DefaultTutorialInfo_UI::Show(bool value) {
    CloseAllPanels();
    gameObject()->SetActive(value);
}

void DefaultTutorialInfo_UI::CloseAllPanels() {
    for (engine::GameObject* panel : {defaultPanel.get(), tipPanel.get(), welcomePanel.get(), bunkardPanel.get()})
        ShowPanel(panel, false);
}

void DefaultTutorialInfo_UI::ClearTaskList() {
    if (!taskListElementParent) return;
    // Counts down so that the remaining indices stay valid even if a child leaves the list at
    // once: with three children the order is 2, 1, 0.
    for (int i = taskListElementParent->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(taskListElementParent->GetChild(i)->gameObject());
}

void DefaultTutorialInfo_UI::SetHeaderText(const std::string& text) {
    Write(headerText_defaultPanel.get(), text);
    Write(headerText_welcomePanel.get(), text);
}

void DefaultTutorialInfo_UI::SetMainText(const std::string& text) {
    for (engine::Text* label : {mainText_deafaulPanel.get(), mainText_tipPanel.get(), mainText_welcomePanel.get(),
                                mainText_bunkardPanel.get()})
        Write(label, text);
}

void DefaultTutorialInfo_UI::OpenDefaultPanel() { ShowPanel(defaultPanel.get(), true); }
void DefaultTutorialInfo_UI::OpenTipPanel() { ShowPanel(tipPanel.get(), true); }
void DefaultTutorialInfo_UI::OpenWelcomePanel() { ShowPanel(welcomePanel.get(), true); }
void DefaultTutorialInfo_UI::OpenBunkardPanel() { ShowPanel(bunkardPanel.get(), true); }
