/*
 * Activates the social SDK at once if it is already initialized; otherwise initializes it and
 * activates from the completion callback, for both start-up and resume.
 */
#include "game/services/FbInit.h"

#include "engine/runtime/GameObject.h"
#include "engine/sdk/Social.h"

void FbInit::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    ActivateOrInitialize();
}

void FbInit::OnApplicationPause(bool paused) {
    if (!paused) ActivateOrInitialize();
}

void FbInit::ActivateOrInitialize() {
    if (engine::Social::IsInitialized()) engine::Social::ActivateApp();
    else engine::Social::Init([] { engine::Social::ActivateApp(); });
}
