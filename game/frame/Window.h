#pragma once
// Base of windows with show and hide and the hooks before and after each. A window runs
// `Initialize` when it is created and then hides itself unless `isVisibleOnActivation`.
#include "engine/runtime/Component.h"

class Window : public engine::Component {
public:
    bool isVisibleOnActivation = false;  // set by the scene builder

    bool IsVisible() const { return isVisible_; }

    void Awake() override;
    // OnWillShow, activate, IsVisible, OnShow.
    void Show();
    // OnWillHide, deactivate, IsVisible; no hook after hiding.
    void Hide();

protected:
    virtual void OnWillHide() {}
    virtual void OnWillShow() {}
    virtual void OnShow() {}
    virtual void Initialize() {}

private:
    bool isVisible_ = false;
};
