#pragma once
// The game's one modal popup for refusals, warnings and yes-or-no questions. Five prepared layouts
// share one canvas; exactly one is shown at a time. Each open operation enables the canvas, hides
// every layout, shows its own with a short pop of its scale, writes its texts and stores the
// callbacks it takes (the others keep what was stored before). A confirm or decline closes the
// popup and then runs its callback; a missing callback only closes it.
//
// Layouts: 1 header, content and two buttons; 2 header and two buttons; 3 bold header, header,
// content and one confirm button; 4 a header and one confirm button; special: a header and two
// buttons. Pass `Notifications_UI::Callback()` for "no callback".
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/player/IPlayerDeathListener.h"

class Notifications_UI : public engine::Component, public IPlayerDeathListener {
public:
    using Callback = std::function<void()>;

    // Set by the scene builder.
    engine::Ref<engine::Canvas> myCanvas;
    engine::Ref<engine::GameObject> panel_Notification1;
    engine::Ref<engine::Text> header_Notification1;
    engine::Ref<engine::Text> contentInfo_Notification1;
    engine::Ref<engine::Text> redButtonText_Notification1;
    engine::Ref<engine::Text> greenButonText_Notification1;
    engine::Ref<engine::GameObject> panel_Notification2;
    engine::Ref<engine::Text> header_Notification2;
    engine::Ref<engine::Text> redButtonText_Notification2;
    engine::Ref<engine::Text> greenButonText_Notification2;
    engine::Ref<engine::GameObject> panel_Notification3;
    engine::Ref<engine::Text> headerBold_Notification3;
    engine::Ref<engine::Text> header_Notification3;
    engine::Ref<engine::Text> contentInfo_Notification3;
    engine::Ref<engine::GameObject> panel_Notification4;
    engine::Ref<engine::Text> header_Notification4;
    engine::Ref<engine::GameObject> panel_special_Notification1;
    engine::Ref<engine::Text> header_special_Notification1;
    engine::Vector3 maxScaleAnimOpen{1.08f, 1.08f, 1};
    float openAnimSpeed = 8;
    engine::Vector3 initScaleOpen{1, 1, 1};  // (1, 1, 1) once the component starts
    Callback onConfirm;
    Callback onDecline;

    void Start() override;
    void OnDestroy() override;

    // Layout 1.
    void OpenNotification(const std::string& header, const std::string& contentInfo, Callback onDecline,
                          Callback onConfirm);
    void OpenNotification(const std::string& header, const std::string& contentInfo, const std::string& declinName,
                          const std::string& confirmName, Callback onDecline, Callback onConfirm);
    // Layout 2.
    void OpenNotification(const std::string& header, Callback onDecline, Callback onConfirm);
    void OpenNotification(const std::string& header, const std::string& declinName, const std::string& confirmName,
                          Callback onDecline, Callback onConfirm);
    // Layout 3.
    void OpenNotification(const std::string& headerBold, const std::string& header, Callback onConfirm,
                          const std::string& contentInfo);
    // Layout 4.
    void OpenNotification(const std::string& header, Callback onConfirm);
    // The special layout (the broken-equipment warning).
    void OpenSpecialNotification(const std::string& header, Callback onDecline, Callback onConfirm);

    // Bound to the confirm and decline buttons.
    void OnConfirmClick();
    void OnDeclineClick();
    void PlayClickAudio();
    // Closes without running a callback.
    void ForceCloseNotification();

    bool IsOpen() const { return myCanvas && myCanvas->enabled(); }

    // IPlayerDeathListener
    void OnPlayerDie() override {}
    void OnPlayerRespawn() override { HideAllPanels(); }
    void OnPlayerRevive() override { HideAllPanels(); }
    void AwakeRespawn() override {}

private:
    void Open(engine::GameObject* layout);
    void HideAllPanels();
    static void Write(engine::Text* label, const std::string& text);
};
