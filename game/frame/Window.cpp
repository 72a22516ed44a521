/*
 * Switches a window's game object on and off, calling the subclass hooks around the switch and
 * recording the visibility.
 */
#include "game/frame/Window.h"

#include "engine/runtime/GameObject.h"

void Window::Awake() {
    isVisible_ = true;
    Initialize();
    if (!isVisibleOnActivation) Hide();
}

void Window::Show() {
    OnWillShow();
    gameObject()->SetActive(true);
    isVisible_ = true;
    OnShow();
}

void Window::Hide() {
    OnWillHide();
    gameObject()->SetActive(false);
    isVisible_ = false;
}
