#pragma once
// The tutorial info window with four panel variants (default, tip, welcome and the mascot's), each
// with a header and a main text, and an optional list of quest lines.
#include <functional>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DefaultTutorialInfo_UI : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Transform> taskListElementParent;
    std::string taskListElementPrefab;  // the template of a quest line
    engine::Ref<engine::GameObject> defaultPanel;
    engine::Ref<engine::Text> mainText_deafaulPanel;
    engine::Ref<engine::Text> headerText_defaultPanel;
    engine::Ref<engine::GameObject> tipPanel;
    engine::Ref<engine::Text> mainText_tipPanel;
    engine::Ref<engine::Text> headerText_tipPanel;
    engine::Ref<engine::GameObject> welcomePanel;
    engine::Ref<engine::Text> mainText_welcomePanel;
    engine::Ref<engine::Text> headerText_welcomePanel;
    engine::Ref<engine::GameObject> bunkardPanel;
    engine::Ref<engine::Text> mainText_bunkardPanel;
    engine::Ref<engine::Text> headerText_bunkardPanel;
    std::function<void()> onConfirmClick;  // set by code only

    void OnConfirmClick();
    void OnCloseClick();
    // Hides the four panels, then shows or hides the window.
    void Show(bool value);
    void CloseAllPanels();
    void ClearTaskList();
    // The header of the default and the welcome panel.
    void SetHeaderText(const std::string& text);
    // The main text of all four panels.
    void SetMainText(const std::string& text);
    void OpenDefaultPanel();
    void OpenTipPanel();
    void OpenWelcomePanel();
    void OpenBunkardPanel();

private:
    void ConfirmWithClick();
};
